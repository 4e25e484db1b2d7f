// Command "100" of Ruvarodazizoru.dll on a component table of 100,000 records in 100 classes: from the start request
// to the browser's first page shown (its list of one class filled), the browser then closed by the user. Goal: under
// 50 ms on one core (the time of a one-record table taken off), with one query per fill and none per row. Then the
// browser opening on 1,000,000 records, 900,000 of them in the class shown, with the peak resident memory of the
// command (the process's, from just before it): the list holds the rows it shows, and nothing holds them beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "bench/peak_memory.h"
#include "platform/event_log.h"
#include "platform/odbc.h"
#include "platform/user_script.h"
#include "testhost/odbc_setup.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kLargeRecords = 1000000;
constexpr const char* kDataSource = "DSN=Quor_Ruvarodazizoru";

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The class of record i: one of 100, "K0".."K99".
constexpr const char* kHundredClasses = "'K' || (i % 100)";
// Nine records in ten in class "K1", the others in "K2".
constexpr const char* kNineInTenInK1 = "CASE WHEN i % 10 = 0 THEN 'K2' ELSE 'K1' END";

// A work folder whose data source holds `records` components of maker "X" in the classes `classOf` gives (an SQL
// expression of the record's number i), the last class "K1", and a host that has bound the library.
class Bench {
 public:
  explicit Bench(int records, const char* classOf = kHundredClasses) {
    const std::filesystem::path work = folder_.Work();
    std::ofstream(work / "kelvrin" / "Ruvarodazizoru.ini", std::ios::binary)
        << "[Standards]\r\nPfad=C:\\QUORVIS\\Mac\\\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
           "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=2\r\n1=K1\r\n2=K2\r\n"
           "[Last]\r\nHersteller=X\r\nKlasse=K1\r\nSort=Bezeichnung\r\n";
    std::ofstream(work / "odbc" / "odbc.ini", std::ios::binary)
        << "[Quor_Ruvarodazizoru]\r\nDriver=SQLite3\r\nDatabase=C:\\QUORVIS\\kelvrin\\bench.db\r\n";
    qv::ConfigureOdbcSources(work.string());
    std::string schema = ReadFile(std::filesystem::path(QV_BENCH_SOURCE_DIR) / "tools/catalogue/baugruppen.sql");
    schema.erase(schema.find_last_of(';') + 1);
    const std::string error = qv::OdbcExecute(kDataSource, {
        schema,
        "INSERT INTO Baugruppen (Bezeichnung, Einheit, Klasse, Hersteller, Herstellerartikelnummer, Artikelnummer, "
        "Werkstoff, Gewicht, Norm, Datei, gesperrt, Preis, Waehrungseinheit, Massstabsfaktor) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(records) + ") "
        "SELECT 'Bauteil ' || i, 'Stk', " + classOf + ", 'X', 'H-' || i, 'A-' || i, "
        "'S235JR', '1.5', 'DIN 580', '\\Teile\\T' || i || '.mac', 0, '9.90', 'EUR', '1' FROM n"});
    if (!error.empty()) std::fprintf(stderr, "bench database: %s\n", error.c_str());
    folder_.Host().Execute("CallDll \"C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll\"");
  }
  ~Bench() { qv::Events().SetSink(nullptr); }

  struct Figures {
    double ms = 0.0;  // processor time from the start request to the first page shown
    long queries = 0;
    int listed = 0;
    double beforeMb = 0.0;  // resident when the command began
    double peakMb = 0.0;    // of the whole command
  };

  // One run of "100" with a user who checks the number of rows listed and closes the browser.
  Figures Run() {
    const qv::OdbcTable expected = qv::OdbcQuery(
        kDataSource, "SELECT COUNT(*) FROM Baugruppen WHERE Klasse = 'K1' AND Hersteller = 'X' AND gesperrt = 0");
    const int rows = expected.ok && !expected.rows.empty() ? std::stoi(expected.rows[0][0]) : 0;
    qv::UserScript::Instance().Load(nlohmann::json::parse(
        R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15001, "rows": )" + std::to_string(rows) +
        R"(}, {"escape": true}]}]})"));
    qv::Events().Clear();
    Figures figures;
    double shown = 0.0;
    long queriesShown = 0;
    qv::Events().SetSink([&](const std::string& text) {
      if (shown == 0.0 && text.rfind("dialog opened: ", 0) == 0) {
        shown = qv::bench::CpuMilliseconds();
        queriesShown = qv::OdbcStatementCount();
      }
    });
    const long queries = qv::OdbcStatementCount();
    qv::bench::ResetPeakMemory();
    figures.beforeMb = qv::bench::ResidentMegabytes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100");
    figures.peakMb = qv::bench::PeakMegabytes();
    qv::Events().SetSink(nullptr);
    figures.ms = shown - begin;
    figures.queries = queriesShown - queries;
    // The user's check of the rows failed when the browser was not closed by the user: then -1.
    const bool closed = qv::Events().ToUtf8Text().find("dialog closed: Baugruppendatenbank") != std::string::npos;
    figures.listed = closed ? rows : -1;
    return figures;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

Bench::Figures BestOf(Bench& bench, int runs) {
  Bench::Figures best = bench.Run();  // the first run also loads the library's settings
  for (int i = 0; i < runs; ++i) {
    const Bench::Figures run = bench.Run();
    if (run.ms < best.ms) best = run;
  }
  return best;
}

void BM_ComponentBrowser(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ComponentBrowser)->Arg(1)->Arg(kRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Bench::Figures large;
  Bench::Figures small;
  {
    Bench bench(kRecords);
    large = BestOf(bench, 5);
  }
  {
    Bench bench(1);
    small = BestOf(bench, 5);
  }
  std::printf("rows=%d listed=%d queries=%ld ms=%.1f\n", kRecords, large.listed, large.queries, large.ms - small.ms);
  std::fflush(stdout);
  {
    Bench bench(kLargeRecords, kNineInTenInK1);
    const Bench::Figures figures = bench.Run();
    std::printf("rows=%d listed=%d queries=%ld ms=%.1f before_mb=%.0f peak_mb=%.0f\n", kLargeRecords,
                figures.listed, figures.queries, figures.ms, figures.beforeMb, figures.peakMb);
    std::fflush(stdout);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
