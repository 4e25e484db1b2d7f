// Command 102 of Pormeda.dll (the structure tree, closed by the user as it opens) on drawings of 10,000 and
// 100,000 groups, an inner group in each outer one: the walk, the rows of the tree list and the hidden tree beside
// it. Goal: 100,000 groups under 1 s, and ten times the groups about ten times the time. The time of a one-group
// drawing is taken off. Prints `groups=N ms=T` per size and the ratio of the two.
// Then the user's click on the last row, whose item the dialog looks up in the hidden tree by walking it, at
// 10,000 and 100,000 rows: the click alone, from the click to the user's next action. Goal: under 50 ms at 100,000
// rows. Prints `click rows=N ms=T` per size and the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

constexpr const char* kCommand = "CallDll C:\\QUORVIS\\Pormeda.dll 102";

// `groups` groups in pairs, the second inside the first; every third with a position.
std::string Drawing(int groups) {
  return qv::bench::GroupsInPairs(groups, [](std::string& text, int k) {
    text += "group a=1,0,1,1,0,0 \"Teil" + std::to_string(k) + "\"\n";
    text += "  info \"Bezeichnung:Teil " + std::to_string(k) + "\"\n";
    text += "  info \"Norm:DIN " + std::to_string(100 + k % 50) + "\"\n";
    if (k % 3 == 0) text += "  info \"POS:" + std::to_string(k / 3 + 1) + "\"\n";
    text += "  line a=1,0,1,1,0,0 x1=0 y1=" + std::to_string(k) + " x2=10 y2=" + std::to_string(k) + "\n";
  });
}

// A work folder with the drawing, and a host that has loaded it.
class Bench {
 public:
  explicit Bench(int groups) {
    std::ofstream(folder_.Work() / "baum.qvd", std::ios::binary) << Drawing(groups);
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\baum.qvd");
  }

  // One run of the command, the dialog closed as it opens; the processor time it took in ms.
  double Run() { return RunWith(nlohmann::json::array({{{"cancel", true}}})); }

  // One run in which the user clicks the last of `rows` rows before closing the dialog; the click must reach the
  // hidden tree's item of that row, whose text the dialog shows. The processor time of the click in ms.
  double RunClickingLast(int rows) {
    const nlohmann::json click = {{"select", 15038}, {"row", rows - 1}};
    const nlohmann::json actions = nlohmann::json::array(
        {click, {{"expect", 15002}, {"text", "Teil" + std::to_string(rows - 1)}}, {{"cancel", true}}});
    return qv::bench::TimeOfAction(folder_.Host(), kCommand, 15008, actions, click);
  }

 private:
  double RunWith(const nlohmann::json& actions) {
    qv::UserScript::Instance().Load({{"steps", {{{"dialog", 15008}, {"actions", actions}}}}});
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    qv::ClearMessageBoxes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute(kCommand);
    return qv::bench::CpuMilliseconds() - begin;
  }

  qv::bench::HostOnTempFolder folder_;
};

double Time(int groups, int runs) {
  Bench bench(groups);
  return qv::bench::BestOf([&] { return bench.Run(); }, runs);
}

// The click on the last row of a drawing of one row per group.
double ClickTime(int rows) {
  Bench bench(rows);
  return qv::bench::BestOf([&] { return bench.RunClickingLast(rows); }, 2);
}

void BM_StructureTree(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["groups"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StructureTree)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const double empty = Time(1, 3);
  qv::bench::PrintScaling("", "groups", 10000, 100000, [&](int groups) { return Time(groups, 1) - empty; });
  qv::bench::PrintScaling("click ", "rows", 10000, 100000, ClickTime);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
