// Command "103" of Ruvarodazizoru.dll: every group of the drawing looked up in the component table by its macro
// name and its information rewritten, on 10,000 groups against 10,000, 100,000 and 1,000,000 articles, and on 1,000
// groups against 1,000,000. The command opens the table whole before it looks the groups up; its record set walks
// the result as the data source hands it over. Goal: the processor time and the peak memory follow the drawing, not
// the table: about the same against each size of the table, a tenth for a tenth of the groups; the peak under
// 200 MB against 1,000,000 articles; 10,000 groups under 1 s on SQLite (wall time, the drawing's loading not
// counted). Each size prints its times, its peak resident memory (the process's, from just before the command) and
// the ratio of its processor time to the size's before. Runs on PostgreSQL when QV_TEST_POSTGRES names a server
// (bench/component_table.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/component_table.h"
#include "bench/peak_memory.h"
#include "platform/event_log.h"

namespace {

struct Size {
  int groups;
  int articles;
};
// In the order of the table's growth: each size adds the articles it has beyond the one before.
constexpr Size kSizes[] = {{10000, 10000}, {10000, 100000}, {10000, 1000000}, {1000, 1000000}};

constexpr const char* kSettings =
    "[Standards]\r\nPfad=C:\\QUORVIS\\Mac\\\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=1\r\n1=K\r\n";

// A drawing of `groups` groups placed from the macros "H-1.mac".."H-<articles>.mac" in turn.
std::string Drawing(const Size& size) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < size.groups; ++k) {
    text += "group a=1,0,1,1,0,0 \"H-" + std::to_string(k % size.articles + 1) + ".mac\"\n";
    text += "  info \"Bezeichnung:alt\"\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=10\nend a=1,0,1,1,0,0\n";
  }
  return text;
}

class Bench {
 public:
  Bench() : host_(kSettings) {}

  // The table of the size's articles and the size's drawing loaded: the table made anew when it holds more, else
  // grown by the articles it lacks.
  void Prepare(const Size& size) {
    if (size.articles < articles_) {
      qv::bench::RunOnComponentTable(host_.Connection(), {"DELETE FROM Baugruppen"});
      articles_ = 0;
    }
    if (size.articles > articles_) {
      qv::bench::RunOnComponentTable(host_.Connection(), {qv::bench::ArticlesStatement(articles_ + 1, size.articles)});
      articles_ = size.articles;
    }
    std::ofstream(host_.Work() / "parts.qvd", std::ios::binary) << Drawing(size);
    if (host_.Host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd") != 1) std::fprintf(stderr, "drawing not loaded\n");
  }

  struct Figures {
    qv::bench::CommandTimes times;
    double beforeMb = 0.0;  // resident when the command began
    double peakMb = 0.0;
    int updated = 0;  // groups whose information the command rewrote
  };

  Figures Run() {
    host_.Host().ClearCalls();
    qv::Events().Clear();
    Figures figures;
    qv::bench::ResetPeakMemory();
    figures.beforeMb = qv::bench::ResidentMegabytes();
    figures.times = host_.Run("103");
    figures.peakMb = qv::bench::PeakMegabytes();
    for (const qv::HostCall& call : host_.Host().Calls()) figures.updated += call.code == 11 ? 1 : 0;
    if (figures.updated == 0) std::fprintf(stderr, "%s\n", qv::Events().ToUtf8Text().c_str());
    return figures;
  }

 private:
  qv::bench::ComponentDatabaseHost host_;
  int articles_ = 0;
};

Bench* bench = nullptr;

// The fastest of `runs` runs, with the highest memory figures of them.
Bench::Figures BestOf(const Size& size, int runs) {
  bench->Prepare(size);
  Bench::Figures best = bench->Run();  // the first run also loads the library's settings
  for (int i = 1; i < runs; ++i) {
    const Bench::Figures run = bench->Run();
    const double peak = std::max(best.peakMb, run.peakMb);
    const double before = std::max(best.beforeMb, run.beforeMb);
    if (run.times.ms < best.times.ms) best = run;
    best.peakMb = peak;
    best.beforeMb = before;
  }
  return best;
}

void BM_ArticleUpdate(benchmark::State& state) {
  bench->Prepare({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  bench->Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench->Run());
  state.counters["groups"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ArticleUpdate)->Args({1000, 100})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  {
    Bench theBench;
    bench = &theBench;
    double previous = 0.0;
    for (const Size& size : kSizes) {
      const Bench::Figures figures = BestOf(size, 3);
      std::printf("backend=%s groups=%d articles=%d updated=%d ms=%.1f cpu_ms=%.1f before_mb=%.0f peak_mb=%.0f",
                  qv::bench::ComponentTableBackendName(), size.groups, size.articles, figures.updated,
                  figures.times.ms, figures.times.cpuMs, figures.beforeMb, figures.peakMb);
      if (previous > 0.0) std::printf(" cpu_ratio=%.2f", figures.times.cpuMs / previous);
      std::printf("\n");
      std::fflush(stdout);
      previous = figures.times.cpuMs;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench = nullptr;
  }
  return 0;
}
