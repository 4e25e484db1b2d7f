// Command "103" of Ruvarodazizoru.dll: every group of the drawing looked up in the component table by its macro
// name and its information rewritten, on 10,000 groups over 1,000 articles and on 100,000 groups over 10,000
// articles (the command stops after 9,999 groups in both). Goal: 100,000 groups over 10,000 articles under 1 s on
// SQLite (wall time, the drawing's loading not counted), about as long as the smaller one. Runs on PostgreSQL when
// QV_TEST_POSTGRES names a server (bench/component_table.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/component_table.h"
#include "platform/event_log.h"

namespace {

struct Size {
  int groups;
  int articles;
};
constexpr Size kSizes[] = {{10000, 1000}, {100000, 10000}};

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

  // The table of the size's articles only and the size's drawing loaded.
  void Prepare(const Size& size) {
    qv::bench::RunOnComponentTable(host_.Connection(),
                                   {"DELETE FROM Baugruppen", qv::bench::ArticlesStatement(1, size.articles)});
    std::ofstream(host_.Work() / "parts.qvd", std::ios::binary) << Drawing(size);
    if (host_.Host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd") != 1) std::fprintf(stderr, "drawing not loaded\n");
  }

  struct Figures {
    qv::bench::CommandTimes times;
    int updated = 0;  // groups whose information the command rewrote
  };

  Figures Run() {
    host_.Host().ClearCalls();
    qv::Events().Clear();
    Figures figures;
    figures.times = host_.Run("103");
    for (const qv::HostCall& call : host_.Host().Calls()) figures.updated += call.code == 11 ? 1 : 0;
    if (figures.updated == 0) std::fprintf(stderr, "%s\n", qv::Events().ToUtf8Text().c_str());
    return figures;
  }

 private:
  qv::bench::ComponentDatabaseHost host_;
};

Bench* bench = nullptr;

Bench::Figures BestOf(const Size& size, int runs) {
  bench->Prepare(size);
  Bench::Figures best = bench->Run();  // the first run also loads the library's settings
  for (int i = 1; i < runs; ++i) {
    const Bench::Figures run = bench->Run();
    if (run.times.ms < best.times.ms) best = run;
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
  Bench theBench;
  bench = &theBench;
  double previous = 0.0;
  for (const Size& size : kSizes) {
    const Bench::Figures figures = BestOf(size, 3);
    qv::bench::PrintSize("groups=" + std::to_string(size.groups) + " articles=" + std::to_string(size.articles) +
                             " updated=" + std::to_string(figures.updated),
                         figures.times, &previous);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
