// Command 114 of Kelvrin.dll writing its parts list as a CSV file: from a drawing of position balloons in scrambled
// order, sorted by position, and from a CSV file read back, on lists of 1,000, 10,000 and 100,000 positions. Goal:
// every position written, and ten times the positions about ten times the time (the list build, the sort and the
// work files linear or n log n). The time of a one-position list is taken off.
// Prints `source=... positions=N ms=T` per size and `ratio=R` for each tenfold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

// The k-th of `count` positions (0-based) in an order far from sorted: a step prime to the count.
int ScrambledPosition(int k, int count) {
  const long long step = count % 7919 == 0 ? 7907 : 7919;
  return static_cast<int>((static_cast<long long>(k) * step) % count) + 1;
}

// `count` balloons, each with its own position.
std::string Drawing(int count) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < count; ++k) {
    const std::string n = std::to_string(ScrambledPosition(k, count));
    text += "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n  info \"POS:" + n + "\"\n  info \"Bezeichnung:Teil " + n +
            "\"\n  info \"Anzahl:1\"\nend a=1,0,1,1,0,0\n";
  }
  return text;
}

// The list as the output writes it, `count` positions in order.
std::string Csv(int count) {
  std::string text =
      "Pos;Einheit;Bezeichnung;Norm;Sachnummer / Norm - Kurzbezeichnung;Gewicht;Werkstoff;Bemerkung;Zeichnung;"
      "DreiD;St\xFC" "ckliste;Ebene;Typ;Anzahl;\r\n";
  for (int k = 1; k <= count; ++k) {
    const std::string n = std::to_string(k);
    text += "\"" + n + "\";\"Stck\";\"Teil " + n + "\";\"DIN 1\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"1\";\"N\";\"1\";\r\n";
  }
  return text;
}

enum class Source { Drawing, Csv };

// A work folder with the drawing and the CSV file, and a host that has loaded the drawing.
class Bench {
 public:
  explicit Bench(int count) : count_(count) {
    std::ofstream(folder_.Work() / "teile.qvd", std::ios::binary) << Drawing(count);
    std::filesystem::create_directories(folder_.Work() / "prt");
    std::ofstream(folder_.Work() / "prt" / "liste.csv", std::ios::binary) << Csv(count);
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd");
  }

  // One run of the command from the source into "aus.csv", sorted by position; the processor time it took in ms.
  // A list that lost a position ends the program: no figure stands for a cut list.
  double Run(Source source) {
    const int sourceButton = source == Source::Drawing ? 1013 : 1014;
    nlohmann::json steps = nlohmann::json::array();
    steps.push_back({{"dialog", 228},
                     {"actions",
                      {{{"click", 1007}},
                       {{"click", 1012}},
                       {{"click", sourceButton}},
                       {{"check", 1020}, {"value", true}},
                       {{"check", 1022}, {"value", false}},
                       {{"ok", true}}}}});
    if (source == Source::Csv) steps.push_back({{"file", "C:\\QUORVIS\\prt\\liste.csv"}});
    steps.push_back({{"file", "C:\\QUORVIS\\prt\\aus.csv"}});
    qv::UserScript::Instance().Load({{"steps", steps}});
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    qv::ClearMessageBoxes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 114");
    const double ms = qv::bench::CpuMilliseconds() - begin;
    std::ifstream written(folder_.Work() / "prt" / "aus.csv", std::ios::binary);
    const long lines = std::count(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>(), '\n');
    if (lines != count_ + 1) {
      std::fprintf(stderr, "%d positions gave %ld lines\n", count_, lines);
      std::exit(1);
    }
    return ms;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
  int count_;
};

double Time(int count, Source source, int runs) {
  Bench bench(count);
  return qv::bench::BestOf([&] { return bench.Run(source); }, runs);
}

void BM_PartListCsv(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run(Source::Drawing);
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run(Source::Drawing));
  state.counters["positions"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PartListCsv)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (Source source : {Source::Drawing, Source::Csv}) {
    const char* name = source == Source::Drawing ? "drawing" : "csv";
    const double small = Time(1, source, 3);
    qv::bench::PrintScaling(std::string("source=") + name + " ", "positions", {1000, 10000, 100000}, [&](int count) {
      return Time(count, source, count >= 100000 ? 0 : 2) - small;
    });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
