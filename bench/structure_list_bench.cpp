// "Strukturliste" (button 15021) of the structure tree of Pormeda.dll (command 102): the user's click alone, from his
// click to his next action, on a drawing of parts each followed by its position balloon ("balloons": the list removes
// every balloon) and on one whose second half is one part placed again and again in a row, without balloons ("run":
// the list merges the run into one row). Each at ten times the rows of the other. Goal: ten times the rows at most 15
// times the time, and under 1 s at 10,000 parts. Prints `balloons rows=N ms=T` and `run rows=N ms=T` per size (the
// rows the tree shows when the user clicks) and the ratio of each pair.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"

namespace {

std::string Group(const std::string& name, const std::string& designation, int position, int y) {
  std::string text = "group a=1,0,1,1,0,0 \"" + name + "\"\n";
  text += "  info \"Bezeichnung:" + designation + "\"\n";
  if (position > 0) text += "  info \"POS:" + std::to_string(position) + "\"\n";
  text += "  line a=1,0,1,1,0,0 x1=0 y1=" + std::to_string(y) + " x2=10 y2=" + std::to_string(y) + "\n";
  return text + "end a=1,0,1,1,0,0\n";
}

// `parts` parts, each followed by its balloon, which carries the part's lines.
std::string BalloonDrawing(int parts) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < parts; ++k) {
    const std::string designation = "Teil " + std::to_string(k);
    text += Group("Teil" + std::to_string(k), designation, k + 1, k);
    text += Group("POSNUM.MAC", designation, k + 1, k);
  }
  return text;
}

// `parts` parts: the first half all different, the second half one part placed again and again.
std::string RunDrawing(int parts) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < parts; ++k) {
    text += k < parts / 2 ? Group("Teil" + std::to_string(k), "Teil " + std::to_string(k), 0, k)
                          : Group("Schraube", "Schraube M8", 0, k);
  }
  return text;
}

// A work folder with the drawing, and a host that has loaded it.
class Bench {
 public:
  Bench(const std::string& drawing, int rowsAfter) : rowsAfter_(rowsAfter) {
    std::ofstream(folder_.Work() / "liste.qvd", std::ios::binary) << drawing;
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\liste.qvd");
  }

  // One run of the command in which the user clicks "Strukturliste", checks the rows it leaves and closes the
  // dialog; the processor time of the click in ms.
  double Run() {
    const nlohmann::json click = {{"click", 15021}};
    const nlohmann::json actions = nlohmann::json::array(
        {click, {{"message", "ok"}}, {{"treelist", 15038}, {"rows", rowsAfter_}}, {{"cancel", true}}});
    return qv::bench::TimeOfAction(folder_.Host(), "CallDll C:\\QUORVIS\\Pormeda.dll 102", 15008, actions, click);
  }

 private:
  qv::bench::HostOnTempFolder folder_;
  int rowsAfter_;
};

// The click on a drawing of `rows` rows: parts with their balloons (half of the rows each), which leave the parts.
double BalloonsTime(int rows) {
  Bench bench(BalloonDrawing(rows / 2), rows / 2);
  return qv::bench::BestOf([&] { return bench.Run(); }, 10);
}

// The click on a drawing of `rows` parts whose second half is one part, which leaves the first half and one row.
double RunTime(int rows) {
  Bench bench(RunDrawing(rows), rows / 2 + 1);
  return qv::bench::BestOf([&] { return bench.Run(); }, 10);
}

void BM_StructureList(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  Bench bench(BalloonDrawing(parts), parts);
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["parts"] = static_cast<double>(parts);
}
BENCHMARK(BM_StructureList)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qv::bench::PrintScaling("balloons ", "rows", 2000, 20000, BalloonsTime);
  qv::bench::PrintScaling("run ", "rows", 1000, 10000, RunTime);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
