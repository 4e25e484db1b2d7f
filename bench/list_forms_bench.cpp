// Command 103 of Pormeda.dll placing a stacked parts list: a header form and one row form per entry, each inserted
// from its macro file and filled, on drawings of 1,000 and 10,000 parts with distinct positions. Goal: 10,000 forms
// under 0.5 s, and ten times the forms about ten times the time (one row form a part: the list has room for all). The time of a one-part drawing is taken off.
// Prints `forms=N ms=T` per size and the ratio of the two.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"

namespace {

// `parts` parts, each with its own position.
std::string Drawing(int parts) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 1; k <= parts; ++k) {
    const std::string n = std::to_string(k);
    text += "group a=1,0,1,1,0,0 \"T" + n + "\"\n  info \"Bezeichnung:Teil " + n + "\"\n  info \"POS:" + n +
            "\"\n  line a=1,0,1,1,0,0 x1=0 y1=" + n + " x2=10 y2=" + n + "\nend a=1,0,1,1,0,0\n";
  }
  return text;
}

// A work folder with the drawing and rows 5 apart downwards, and a host that loads it before each run.
class Bench {
 public:
  explicit Bench(int parts) {
    std::ofstream(folder_.Work() / "teile.qvd", std::ios::binary) << Drawing(parts);
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd");
    WritePrivateProfileStringA("OVPartlist-Eintraege", "A4 hochkant_Versatzy", "-5", "C:\\QUORVIS\\Pormeda.ini");
  }

  // One run of the command, the stacked list placed at (0, 0) with room for every row; the processor time it took
  // in ms.
  double Run() {
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd");
    qv::UserScript::Instance().Load(nlohmann::json::parse(
        R"({"steps": [{"dialog": 15016, "actions": [{"click": 15019}]}, {"point": [0, 0]}, {"point": [0, -1e9]}]})"));
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    qv::ClearMessageBoxes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Pormeda.dll 103");
    return qv::bench::CpuMilliseconds() - begin;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

double Time(int parts, int runs) {
  Bench bench(parts);
  return qv::bench::BestOf([&] { return bench.Run(); }, runs);
}

void BM_ListForms(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["forms"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListForms)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const double empty = Time(1, 3);
  qv::bench::PrintScaling("", "forms", 1000, 10000, [&](int forms) { return Time(forms, 2) - empty; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
