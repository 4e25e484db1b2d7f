// Bundrel.dll packing drawings as they are into one archive: 10, 100 and 1,000 drawings chosen on the wizard's
// second page, the first of them chosen once more under another spelling. Goal: 1,000 drawings under 1 s on one
// core, and ten times the drawings about ten times the time (each chosen file looked at once, not compared with
// every file before it).
// Prints `drawings=N ms=T` per size (the whole command: both pages, the list of files, packing) and `ratio=R` for
// each tenfold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

// A work folder with `count` small drawings in "prt", and a host on it.
class Bench {
 public:
  explicit Bench(int count) : count_(count) {
    std::filesystem::create_directories(folder_.Work() / "prt");
    for (int k = 1; k <= count; ++k) {
      std::ofstream(folder_.Work() / "prt" / ("plan" + std::to_string(k) + ".prt"), std::ios::binary)
          << "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=" << k << " y2=0\n";
    }
  }

  // One run of the wizard that packs every drawing as it is into "prt\projekt.zip"; the processor time it took in
  // ms. A run that did not pack every drawing once ends the program: no figure stands for a run that did not.
  double Run() {
    nlohmann::json page2 = nlohmann::json::array();
    const auto choose = [&page2](const std::string& file) {
      page2.push_back({{"click", 15015}});
      page2.push_back({{"file", file}});
    };
    for (int k = 1; k <= count_; ++k) choose("C:\\QUORVIS\\prt\\plan" + std::to_string(k) + ".prt");
    choose("C:\\QUORVIS\\PRT\\PLAN1.PRT");
    page2.push_back({{"click", 15014}});
    page2.push_back({{"file", "C:\\QUORVIS\\prt\\projekt.zip"}});
    page2.push_back({{"ok", true}});
    const nlohmann::json page1 = nlohmann::json::array({{{"check", 15018}, {"value", true}}, {{"ok", true}}});
    qv::UserScript::Instance().Load(
        {{"steps", {{{"dialog", 15001}, {"actions", page1}}, {{"dialog", 15003}, {"actions", page2}}}}});
    std::error_code ignored;
    std::filesystem::remove(folder_.Work() / "prt" / "projekt.zip", ignored);
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    qv::ClearMessageBoxes();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Bundrel.dll");
    const double ms = qv::bench::CpuMilliseconds() - begin;
    const std::string packed = std::to_string(count_) + " Datei(en) komprimiert";
    if (qv::MessageBoxes().empty() || qv::MessageBoxes().back().text != packed) {
      std::fprintf(stderr, "%d drawings: %s\n", count_,
                   qv::MessageBoxes().empty() ? "no report" : qv::MessageBoxes().back().text.c_str());
      std::exit(1);
    }
    return ms;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
  int count_;
};

double Time(int count, int runs) {
  Bench bench(count);
  return qv::bench::BestOf([&] { return bench.Run(); }, runs);
}

void BM_BundrelPack(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["drawings"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BundrelPack)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qv::bench::PrintScaling("", "drawings", {10, 100, 1000}, [](int count) { return Time(count, 2); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
