// Tabulor.dll's transfer of a drawing's parts into a workbook through the stand-in host, with the workbook saved
// as the qvhost program saves it at its end: four fields per part (a text, the count of equal parts "%n", a
// material and a number), each cell written and named. Goal: parts=10000 under 1 s on one core (the time of a
// one-part drawing taken off), about ten times the time of parts=1000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/bench_host.h"
#include "platform/event_log.h"
#include "platform/spreadsheet.h"
#include "platform/user_script.h"

namespace {

constexpr int kSizes[] = {1000, 10000};
// Parts of one designation: each count "%n" is this one.
constexpr int kEqualParts = 10;

// A drawing of `parts` assemblies, every kEqualParts-th one equal.
std::string Drawing(int parts) {
  std::string text = "quorvis-drawing 1\nelements\n";
  const int distinct = std::max(1, parts / kEqualParts);
  for (int k = 0; k < parts; ++k) {
    const int part = k % distinct;
    text += "group a=1,0,1,1,0,0 \"Baugruppe " + std::to_string(part) + "\"\n";
    text += "  info \"Bezeichnung:Teil " + std::to_string(part) + "\"\n";
    text += "  info \"MAT_KENN:S235JR\"\n";
    text += "  info \"Gewicht:" + std::to_string(part % 97) + ",5\"\n";
    text += "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=10\nend a=1,0,1,1,0,0\n";
  }
  return text;
}

constexpr const char* kProfile =
    "[Datei]\r\nTabelle=1\r\nExcelvorlage=\r\n"
    "[Tabelle 1]\r\nBlatt=1\r\nAnzahl=4\r\nKopfzeile=1\r\nStartzeile=2\r\n"
    "Feld_1=Bezeichnung\r\nSpalte_1=A\r\nSpaltenkopf_1=Benennung\r\nFeldtyp_1=Text\r\n"
    "Feld_2=%n\r\nSpalte_2=B\r\nSpaltenkopf_2=Menge\r\nFeldtyp_2=Zahl\r\nFeldFormat_2=0\r\n"
    "Feld_3=MAT_KENN=\r\nSpalte_3=C\r\nSpaltenkopf_3=Werkstoff\r\n"
    "Feld_4=Gewicht\r\nSpalte_4=D\r\nSpaltenkopf_4=Gewicht\r\nFeldtyp_4=Zahl\r\nFeldFormat_4=0,00\r\n";

constexpr const char* kSettings =
    "[Quorvis]\r\nBaugruppeninfo=1\r\nElementinfo=0\r\nBaugruppen-Level=0\r\n"
    "[Excel]\r\nneue Mappe=0\r\nVersion=12\r\nVorlage=.\\exl\\bench.exl\r\n";

// A work folder with the drawing, the profile and the settings, and a host that has loaded the drawing.
class Bench {
 public:
  explicit Bench(int parts) {
    const std::filesystem::path work = folder_.Work();
    std::filesystem::create_directories(work / "exl");
    std::filesystem::create_directories(work / "saved");
    std::ofstream(work / "exl" / "bench.exl", std::ios::binary) << kProfile;
    std::ofstream(work / "exl" / "excelkop.ini", std::ios::binary) << kSettings;
    std::ofstream(work / "parts.qvd", std::ios::binary) << Drawing(parts);
    folder_.Host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd");
  }

  struct Figures {
    double ms = 0.0;      // processor time of the transfer and the save
    double saveMs = 0.0;  // of that, the save
    std::size_t cells = 0;
    std::size_t names = 0;
  };

  // One transfer, confirmed in the start dialog, into a new instance, and the workbook saved.
  Figures Run() {
    qv::ConfigureSpreadsheet(qv::SpreadsheetSetup{});
    qv::UserScript::Instance().Load(
        nlohmann::json::parse(R"({"steps": [{"dialog": 2002, "actions": [{"ok": true}]}]})"));
    qv::Events().Clear();
    Figures figures;
    const double begin = qv::bench::CpuMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\Tabulor.dll");
    const double transferred = qv::bench::CpuMilliseconds();
    const std::vector<std::string> saved = qv::SaveOpenWorkbooks((folder_.Work() / "saved").string());
    figures.ms = qv::bench::CpuMilliseconds() - begin;
    figures.saveMs = figures.ms - (transferred - begin);
    for (const qv::SpreadsheetInstance& instance : qv::SpreadsheetInstances()) {
      for (const qv::SpreadsheetWorkbook& book : instance.workbooks) {
        for (const qv::SpreadsheetSheet& sheet : book.sheets) figures.cells += sheet.cells.size();
        figures.names += book.names.size();
      }
    }
    if (saved.size() != 1) figures.names = 0;  // the save failed: no figure to trust
    return figures;
  }

 private:
  qv::bench::HostOnTempFolder folder_;
};

Bench::Figures BestOf(int parts, int runs) {
  Bench bench(parts);
  Bench::Figures best = bench.Run();  // the first run also loads the library
  for (int i = 1; i < runs; ++i) {
    const Bench::Figures run = bench.Run();
    if (run.ms < best.ms) best = run;
  }
  return best;
}

void BM_TabulorTransfer(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  bench.Run();
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run());
  state.counters["parts"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TabulorTransfer)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const double small = BestOf(1, 3).ms;
  double previous = 0.0;
  for (const int parts : kSizes) {
    const Bench::Figures figures = BestOf(parts, 3);
    const double ms = figures.ms - small;
    std::printf("parts=%d cells=%zu names=%zu ms=%.1f save_ms=%.1f", parts, figures.cells, figures.names, ms,
                figures.saveMs);
    if (previous > 0.0) std::printf(" ratio=%.1f", ms / previous);
    std::printf("\n");
    std::fflush(stdout);
    previous = ms;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
