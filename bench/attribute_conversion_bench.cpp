// Command 121 of Kelvrin.dll (the attribute lines of every group converted through the scratch file) on drawings
// of 1,000 and 10,000 groups of six lines each. Goal: 10,000 groups under 0.5 s, and ten times the groups about ten
// times the time. The time of a one-group drawing is taken off. The figure is the wall time: the file system's work
// on the scratch file is most of what the command costs. Prints `groups=N ms=T` per size and the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"

namespace {

// `groups` groups whose lines start with '?' or "??".
std::string Drawing(int groups) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < groups; ++k) {
    const std::string n = std::to_string(k);
    text += "group a=1,0,1,1,0,0 \"Teil" + n + "\"\n  info \"?POS:" + n + "\"\n  info \"??Bezeichnung:Teil " + n +
            "\"\n  info \"?Norm:DIN 912\"\n  info \"Werkstoff:8.8\"\n  info \"?Bemerkung:verzinkt\"\n"
            "  info \"?Gewicht:0.1\"\n  line a=1,0,1,1,0,0 x1=0 y1=" + n + " x2=10 y2=" + n +
            "\nend a=1,0,1,1,0,0\n";
  }
  return text;
}

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A work folder with the drawing, and a host that loads it before each run.
class Bench {
 public:
  explicit Bench(int groups) {
    std::ofstream(folder_.Work() / "teile.qvd", std::ios::binary) << Drawing(groups);
  }

  // One run of the command on the drawing as loaded; the wall time it took in ms.
  double Run() {
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd");
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    qv::ClearMessageBoxes();
    const double begin = WallMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 121");
    return WallMilliseconds() - begin;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

double Time(int groups, int runs) {
  Bench bench(groups);
  return qv::bench::BestOf([&] { return bench.Run(); }, runs);
}

void BM_AttributeConversion(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["groups"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AttributeConversion)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const double empty = Time(1, 3);
  qv::bench::PrintScaling("", "groups", 1000, 10000, [&](int groups) { return Time(groups, 2) - empty; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
