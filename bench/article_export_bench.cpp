// Ruvarodazizoru.dll's article export behind the options dialog of command "100": the 100,000 and the 1,000,000
// articles of a maker written to the article file (the browser opened on an empty class, so that its own list costs
// nothing). The export walks the maker's articles twice, once to count them and once to write them. Goal: the peak
// resident memory near what the browser holds before, whatever the number of articles (one record at a time plus the
// file's buffer), and the time about ten times as long for ten times the articles. Prints the times, the peak (the
// process's, from just before the command), the lines written and the ratio of the processor time to the size's
// before. Runs on PostgreSQL when QV_TEST_POSTGRES names a server (bench/component_table.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/component_table.h"
#include "bench/peak_memory.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

constexpr int kSizes[] = {100000, 1000000};

// The articles are in class "K"; the browser opens on the empty class "Leer".
constexpr const char* kSettings =
    "[Standards]\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=2\r\n1=Leer\r\n2=K\r\n"
    "[Last]\r\nKlasse=Leer\r\nHersteller=X\r\n";

class Bench {
 public:
  Bench() : host_(kSettings) {}

  // The table grown to the size's articles.
  void Prepare(int articles) {
    qv::bench::RunOnComponentTable(host_.Connection(), {qv::bench::ArticlesStatement(articles_ + 1, articles)});
    articles_ = articles;
  }

  struct Figures {
    qv::bench::CommandTimes times;
    double beforeMb = 0.0;  // resident when the command began
    double peakMb = 0.0;
    long lines = 0;  // of the file written, its header included
  };

  Figures Run() {
    std::filesystem::remove(host_.Work() / "Export.adb");
    qv::UserScript::Instance().Load(nlohmann::json::parse(
        R"({"steps": [{"dialog": 15000, "actions": [{"toolbar": 15046, "item": 8}, {"dialog": 15004, "actions": [)"
        R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "X"}, {"ok": true}]},)"
        R"( {"file": "C:\\QUORVIS\\Export.adb"}, {"cancel": true}]}]}]})"));
    qv::Events().Clear();
    qv::ClearMessageBoxes();
    Figures figures;
    qv::bench::ResetPeakMemory();
    figures.beforeMb = qv::bench::ResidentMegabytes();
    figures.times = host_.Run("100");
    figures.peakMb = qv::bench::PeakMegabytes();
    std::ifstream file(host_.Work() / "Export.adb", std::ios::binary);
    for (std::string line; std::getline(file, line);) ++figures.lines;
    for (const auto& box : qv::MessageBoxes()) {
      if (box.text != "Fertig!") std::fprintf(stderr, "message: %s\n", box.text.c_str());
    }
    return figures;
  }

 private:
  qv::bench::ComponentDatabaseHost host_;
  int articles_ = 0;
};

}  // namespace

int main() {
  Bench bench;
  double previous = 0.0;
  for (const int articles : kSizes) {
    bench.Prepare(articles);
    const Bench::Figures figures = bench.Run();
    std::printf("backend=%s articles=%d lines=%ld ms=%.1f cpu_ms=%.1f before_mb=%.0f peak_mb=%.0f",
                qv::bench::ComponentTableBackendName(), articles, figures.lines, figures.times.ms,
                figures.times.cpuMs, figures.beforeMb, figures.peakMb);
    if (previous > 0.0) std::printf(" cpu_ratio=%.2f", figures.times.cpuMs / previous);
    std::printf("\n");
    std::fflush(stdout);
    previous = figures.times.cpuMs;
  }
  return 0;
}
