// Kelvrin.dll's position dialog (116, accepted as it opens) on drawings whose cost lies in the equal-part and
// numbering passes and in the rows' order: all parts equal (1,000 and 10,000), all parts distinct with their
// positions given from n down to 1 (3,000 and 30,000), and all parts distinct, the first half of the walk without a
// position and the second half holding 1 to n/2, the numbers the counter comes to first (3,000 and 30,000). Goals: 10,000 equal parts under 1 s with the process's peak
// memory under 200 MB, 30,000 distinct parts under 1 s (also half of them new), and ten times the parts about ten times the time. The time
// of a one-part drawing is taken off. Prints `kind=... parts=N ms=T` per size (and the peak memory of the equal
// parts) and the ratio of the two.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

enum class Kind { kEqual, kDistinct, kNewBeforeNumbered };

// `parts` groups of five information lines each: all alike, or each its own with the position parts - k, or each its
// own with no position in the first half and k - parts / 2 + 1 in the second.
std::string Drawing(int parts, Kind kind) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < parts; ++k) {
    const std::string n = kind == Kind::kEqual ? "1" : std::to_string(k);
    text += "group a=1,0,1,1,0,0 \"Teil" + std::to_string(k) + "\"\n";
    text += "  info \"Bezeichnung:Schraube " + n + "\"\n";
    text += "  info \"Norm:DIN 912\"\n";
    text += "  info \"Werkstoff:8.8\"\n";
    text += "  info \"Bemerkung:verzinkt\"\n";
    if (kind == Kind::kDistinct) text += "  info \"POS:" + std::to_string(parts - k) + "\"\n";
    if (kind == Kind::kNewBeforeNumbered && k >= parts / 2) {
      text += "  info \"POS:" + std::to_string(k - parts / 2 + 1) + "\"\n";
    }
    text += "  line a=1,0,1,1,0,0 x1=0 y1=" + std::to_string(k) + " x2=10 y2=" + std::to_string(k) + "\n";
    text += "end a=1,0,1,1,0,0\n";
  }
  return text;
}

// The process's peak resident memory so far in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A work folder with the drawing, and a host that loads it before each run.
class Bench {
 public:
  Bench(int parts, Kind kind) {
    std::ofstream(folder_.Work() / "teile.qvd", std::ios::binary) << Drawing(parts, kind);
  }

  // One run of command 116 on the drawing as loaded, the dialog accepted; the processor time it took in ms.
  double Run() {
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd");
    qv::UserScript::Instance().Load(
        nlohmann::json::parse(R"({"steps": [{"dialog": 207, "actions": [{"ok": true}]}]})"));
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    qv::ClearMessageBoxes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 116");
    return qv::bench::CpuMilliseconds() - begin;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

double Time(int parts, Kind kind, int runs) {
  Bench bench(parts, kind);
  return qv::bench::BestOf([&] { return bench.Run(); }, runs);
}

void BM_PositionNumbering(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)), Kind::kEqual);
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["parts"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PositionNumbering)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const double empty = Time(1, Kind::kEqual, 3);
  // The equal parts first, so that the peak memory is theirs.
  qv::bench::PrintScaling("kind=equal ", "parts", 1000, 10000, [&](int parts) {
    const double ms = Time(parts, Kind::kEqual, 1) - empty;
    std::printf("kind=equal parts=%d peak_mb=%.0f\n", parts, PeakMegabytes());
    return ms;
  });
  qv::bench::PrintScaling("kind=distinct ", "parts", 3000, 30000,
                          [&](int parts) { return Time(parts, Kind::kDistinct, 1) - empty; });
  qv::bench::PrintScaling("kind=new_before_numbered ", "parts", 3000, 30000,
                          [&](int parts) { return Time(parts, Kind::kNewBeforeNumbered, 1) - empty; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
