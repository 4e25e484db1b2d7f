// Ruvarodazizoru.dll's article import behind the options dialog of command "100": an article file of 1,000 and of
// 10,000 lines into a table holding the first half of their articles under upper-case numbers, so that half the
// lines change a record found in any case and half add one. Goal: 10,000 lines under 2 s on SQLite (wall time,
// from the file chosen to the browser closed, the browser's own opening included), about ten times 1,000 lines.
// Runs on PostgreSQL when QV_TEST_POSTGRES names a server (bench/component_table.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/component_table.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

constexpr int kSizes[] = {1000, 10000};

constexpr const char* kSettings =
    "[Standards]\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=1\r\n1=K\r\n[Last]\r\nKlasse=K\r\nHersteller=X\r\n";

// The export's header line: the 27 column names.
constexpr const char* kHeader =
    "Herstellerartikelnummer\tKlasse\tKlasse2\tDatei\tBezeichnung\tNorm\tEinheit\tWerkstoff\tGewicht\t"
    "Verzinkungsgewicht\tOberflaeche\tBemerkung\tHersteller\tHerstellerartikelnummer_gespiegelt\tArtikelnummer\t"
    "Artikelnummer_gespiegelt\tPreis\tWaehrungseinheit\tgesperrt\tID\tAnsicht\tMassstabfaktor\tEditID\tTiefe\t"
    "Breite\tHoehe\tSeite\r\n";

// The article file: "h-1".."h-<lines>" of maker X in class K.
std::string ArticleFile(int lines) {
  std::string text = kHeader;
  for (int i = 1; i <= lines; ++i) {
    text += "h-" + std::to_string(i) + "\tK\t\t\\Teile\\T" + std::to_string(i) + ".mac\tBauteil neu " +
            std::to_string(i) + "\tDIN 580\tStk\tS235JR\t1.5\t\t\t\tX\t\t\t\t9.90\tEUR\t0\t\t\t1\t\t\t\t\t\r\n";
  }
  return text;
}

class Bench {
 public:
  Bench() : host_(kSettings) {}

  void Prepare(int lines) {
    lines_ = lines;
    std::ofstream(host_.Work() / "Export.adb", std::ios::binary) << ArticleFile(lines);
  }

  struct Figures {
    qv::bench::CommandTimes times;
    long records = 0;  // records of maker X after the import
    std::size_t messages = 0;
  };

  // The table back to the first half of the articles, then one import.
  Figures Run() {
    qv::bench::RunOnComponentTable(host_.Connection(),
                                   {"DELETE FROM Baugruppen", qv::bench::ArticlesStatement(1, lines_ / 2)});
    qv::UserScript::Instance().Load(nlohmann::json::parse(
        R"({"steps": [{"dialog": 15000, "actions": [{"toolbar": 15046, "item": 8}, {"dialog": 15004, "actions": [)"
        R"({"click": 15027}, {"file": "C:\\QUORVIS\\Export.adb"}, {"cancel": true}]}]}]})"));
    qv::Events().Clear();
    qv::ClearMessageBoxes();
    Figures figures;
    figures.times = host_.Run("100");
    const qv::OdbcTable count =
        qv::OdbcQuery(host_.Connection(), "SELECT COUNT(*) FROM Baugruppen WHERE Hersteller = 'X'");
    figures.records = count.ok && !count.rows.empty() ? std::stol(count.rows[0][0]) : -1;
    figures.messages = qv::MessageBoxes().size();
    for (const auto& box : qv::MessageBoxes()) std::fprintf(stderr, "message: %s\n", box.text.c_str());
    return figures;
  }

 private:
  qv::bench::ComponentDatabaseHost host_;
  int lines_ = 0;
};

Bench* bench = nullptr;

Bench::Figures BestOf(int lines, int runs) {
  bench->Prepare(lines);
  Bench::Figures best = bench->Run();
  for (int i = 1; i < runs; ++i) {
    const Bench::Figures run = bench->Run();
    if (run.times.ms < best.times.ms) best = run;
  }
  return best;
}

void BM_ArticleImport(benchmark::State& state) {
  bench->Prepare(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bench->Run());
  state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ArticleImport)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Bench theBench;
  bench = &theBench;
  double previous = 0.0;
  for (const int lines : kSizes) {
    const Bench::Figures figures = BestOf(lines, 2);
    qv::bench::PrintSize("lines=" + std::to_string(lines) + " records=" + std::to_string(figures.records) +
                             " messages=" + std::to_string(figures.messages),
                         figures.times, &previous);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
