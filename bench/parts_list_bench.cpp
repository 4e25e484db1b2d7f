// Command 100 of Pormeda.dll on a large drawing: the walk, the numbering and the list dialog's set-up, then the
// list exported as CSV and the dialog closed by the user. Goal: parts=10000 under 100 ms on one core (the time of
// a one-part drawing taken off).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/user_script.h"

namespace {

constexpr int kParts = 10000;
constexpr int kDistinctParts = 2000;

// A drawing of `parts` part groups in pairs, an inner group nested in each outer one; 2000 distinct parts, a third
// of them with positions.
std::string Drawing(int parts) {
  return qv::bench::GroupsInPairs(parts, [](std::string& text, int k) {
    const int part = k % kDistinctParts;
    text += "group a=1,0,1,1,0,0 \"Teil" + std::to_string(part) + ".mac\"\n";
    text += "  info \"Bezeichnung:Teil " + std::to_string(part) + "\"\n";
    text += "  info \"Norm:DIN " + std::to_string(100 + part % 50) + "\"\n";
    if (part % 3 == 0) text += "  info \"POS:" + std::to_string(part / 3 + 1) + "\"\n";
  });
}

// A work folder with the drawing and the list settings, and a host that has loaded it.
class Bench {
 public:
  explicit Bench(int parts) {
    const std::filesystem::path work = folder_.Work();
    std::filesystem::create_directories(work / "kelvrin");
    std::ofstream(work / "kelvrin" / "db.ini", std::ios::binary)
        << "[Felder]\r\nAnz=8\r\n0=POS\r\n1=Anzahl\r\n3=Einheit\r\n7=Bezeichnung\r\n8=Norm\r\n"
           "[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n"
           "[View_Standard]\r\nAnz=5\r\n1=0\r\n2=1\r\n3=3\r\n4=7\r\n5=8\r\n";
    std::ofstream(work / "parts.qvd", std::ios::binary) << Drawing(parts);
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd");
  }

  // One run of the command with a user who exports the list as CSV and closes it; the processor time it took in ms (one thread, so
  // the figure does not depend on what else the machine runs).
  double Run() {
    qv::UserScript::Instance().Load(nlohmann::json::parse(R"({"steps": [{"dialog": 15000, "actions": [
        {"menu": 40008}, {"file": "C:\\QUORVIS\\list.csv"}, {"cancel": true}]}]})"));
    qv::Events().Clear();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Pormeda.dll 100");
    return qv::bench::CpuMilliseconds() - begin;
  }

  // The size of the exported CSV file in kB.
  double CsvKilobytes() const {
    std::error_code ignored;
    return static_cast<double>(std::filesystem::file_size(folder_.Work() / "list.csv", ignored)) / 1024.0;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

double BestOf(Bench& bench, int runs) {
  double best = bench.Run();  // the first run also loads the library
  for (int i = 0; i < runs; ++i) best = std::min(best, bench.Run());
  return best;
}

void BM_PartsList(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["parts"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PartsList)->Arg(1)->Arg(kParts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  double large = 0.0;
  double small = 0.0;
  double csvKb = 0.0;
  {
    Bench bench(kParts);
    large = BestOf(bench, 5);
    csvKb = bench.CsvKilobytes();
  }
  {
    Bench bench(1);
    small = BestOf(bench, 5);
  }
  std::printf("parts=%d ms=%.1f csv_kb=%.0f\n", kParts, large - small, csvKb);
  std::fflush(stdout);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
