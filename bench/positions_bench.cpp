// Kelvrin.dll's position dialog (116, accepted as it opens) and structure view (115, opened and closed) on large
// drawings: the walk into the work file, the equal-part and numbering passes, the rows, the write-back. Goal:
// parts=5000 under 1 s for each command on one core, and the time growing linearly (the 5000 line under 6 times
// the 1000 line). The time of a one-part drawing is taken off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

constexpr int kSizes[] = {1000, 5000};

// `parts` groups of five information lines each; the first third are equal in pairs, the others all differ.
// The text form is UTF-8 ("Größe").
std::string Drawing(int parts) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < parts; ++k) {
    const int part = k < parts / 3 ? k / 2 : k;
    const std::string n = std::to_string(part);
    text += "group a=1,0,1,1,0,0 \"Teil" + std::to_string(k) + "\"\n";
    text += "  info \"Bezeichnung:Teil " + n + "\"\n";
    text += "  info \"Norm:DIN " + std::to_string(100 + part % 50) + "\"\n";
    text += "  info \"Gr\xC3\xB6\xC3\x9F" "e:M" + std::to_string(4 + part % 20) + "\"\n";
    text += "  info \"Werkstoff:S235\"\n";
    text += "  info \"Bemerkung:Nr. " + n + "\"\n";
    text += "  line a=1,0,1,1,0,0 x1=0 y1=" + std::to_string(k) + " x2=10 y2=" + std::to_string(k) + "\n";
    text += "end a=1,0,1,1,0,0\n";
  }
  return text;
}

// A work folder seeded from the shipped data with the drawing, and a host that has loaded it.
class Bench {
 public:
  explicit Bench(int parts) { std::ofstream(folder_.Work() / "teile.qvd", std::ios::binary) << Drawing(parts); }

  // One run of the command on the drawing as loaded; the processor time it took in ms (one thread, so the figure
  // does not depend on what else the machine runs).
  double Run(int command) {
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd");
    const char* script = command == 116 ? R"({"steps": [{"dialog": 207, "actions": [{"ok": true}]}]})"
                                        : R"({"steps": [{"dialog": 135, "actions": [{"cancel": true}]}]})";
    qv::UserScript::Instance().Load(nlohmann::json::parse(script));
    qv::Events().Clear();
    qv::ClearMessageBoxes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + std::to_string(command));
    return qv::bench::CpuMilliseconds() - begin;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

double BestOf(int parts, int command, int runs) {
  Bench bench(parts);
  double best = bench.Run(command);  // the first run also loads the library
  for (int i = 0; i < runs; ++i) best = std::min(best, bench.Run(command));
  return best;
}

void BM_Positions(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  const int command = static_cast<int>(state.range(1));
  bench.Run(command);
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run(command));
  state.counters["parts"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Positions)->Args({1000, 116})->Args({1000, 115})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int command : {116, 115}) {
    const double small = BestOf(1, command, 3);
    for (int parts : kSizes) {
      const double time = BestOf(parts, command, 2) - small;
      std::printf("command=%d parts=%d ms=%.1f\n", command, parts, time);
      std::fflush(stdout);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
