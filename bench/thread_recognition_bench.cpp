// Dimvor.dll's diameter dimensions (108, every circle picked) and thread dimensions (109, every arc picked) with
// the thread recognition on, on drawings of 10,000 and 100,000 circles, every other one with a concentric arc.
// Goal: 100,000 circles under 0.3 s for each command, and ten times the circles about ten times the time. The time
// of a one-circle drawing is taken off. Prints `command=N circles=N ms=T` per size and the ratio of the two.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/user_script.h"

namespace {

// `circles` circles side by side, the even ones inside an arc of the same centre that makes them a thread.
std::string Drawing(int circles) {
  std::string text = "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n";
  for (int k = 0; k < circles; ++k) {
    const std::string centre = "cx=" + std::to_string(10 * k) + " cy=0";
    text += "circle a=1,0,1,1,0,0 " + centre + " r=4\n";
    if (k % 2 == 0) text += "arc a=1,0,1,1,0,0 " + centre + " r=5 start=0 end=4.7\n";
  }
  return text;
}

// A work folder with the drawing, and a host that loads it before each run.
class Bench {
 public:
  explicit Bench(int circles) {
    std::ofstream(folder_.Work() / "kreise.qvd", std::ios::binary) << Drawing(circles);
  }

  // One run of the command with the recognition on, every circle (108) or arc (109) picked at once; the processor
  // time it took in ms.
  double Run(int command) {
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\kreise.qvd");
    const int16_t picked = command == 108 ? kTypeCircle : kTypeArc;
    nlohmann::json handles = nlohmann::json::array();
    folder_.Host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == picked) handles.push_back(e.handle);
    });
    nlohmann::json script;
    script["steps"] = nlohmann::json::array(
        {{{"dialog", command == 108 ? "Durchmesserbemassung" : "Gewindebemassung"},
          {"actions", nlohmann::json::array({{{"click", 4}}})}},
         {{"pick", {{"handles", handles}}}}});
    qv::UserScript::Instance().Load(script);
    qv::Events().Clear();
    folder_.Host().ClearCalls();
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Dimvor.dll " + std::to_string(command));
    return qv::bench::CpuMilliseconds() - begin;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

double Time(int circles, int command, int runs) {
  Bench bench(circles);
  return qv::bench::BestOf([&] { return bench.Run(command); }, runs);
}

void BM_ThreadRecognition(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  const int command = static_cast<int>(state.range(1));
  bench.Run(command);
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run(command));
  state.counters["circles"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ThreadRecognition)->Args({10000, 108})->Args({10000, 109})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int command : {108, 109}) {
    const double empty = Time(1, command, 3);
    qv::bench::PrintScaling("command=" + std::to_string(command) + " ", "circles", 10000, 100000,
                            [&](int circles) { return Time(circles, command, 2) - empty; });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
