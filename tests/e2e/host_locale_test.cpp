// The libraries' main commands in a host whose C and C++ locales are a user's, set at its start before any library
// is loaded (qvhost --locale): a decimal comma and a point between thousands (German), Turkish case rules. Each row
// runs its commands in one qvhost per locale, on copies of one prepared work folder, at one fixed time (--clock):
// the drawing, every file below the work folder (settings, exports, the database), the transcript and the host's
// output are byte for byte those of the run in the "C" locale.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"
#include "tests/support/host_locale.h"
#include "tests/support/killed_host.h"

namespace host_locale_test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

// Any fixed moment: the dates the commands write (a stair project's, a mail's, a workbook's) are the same in each run.
constexpr std::time_t kClockSeconds = 1700000000;
const std::string kClock = std::to_string(kClockSeconds);

struct Row {
  const char* name;
  // The work folder before the commands, seeded from the shipped data by the fixture's host.
  std::function<void(const fs::path& work)> prepare;
  std::vector<std::string> commands;  // host commands, in order
  std::string script;                 // the user's answers (UTF-8 JSON)
};

// A failing row is named, not shown as bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

void NoPreparation(const fs::path&) {}

// A file of the tests' fixtures put into the work folder under the same name.
std::function<void(const fs::path&)> Fixture(std::string name) {
  return [name](const fs::path& work) {
    WriteBytes(work / name, ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/" + name));
  };
}

// A drawing in the host's text form put into the work folder.
std::function<void(const fs::path&)> Drawing(std::string name, std::string text) {
  return [name, text](const fs::path& work) { WriteBytes(work / name, text); };
}

// What one run left: every file below its work folder, the drawing, the transcript and the host's output, each with
// the folder's own path written "<work>".
struct Outcome {
  int exitCode = -1;
  Files files;
};

std::string WithoutFolder(std::string text, const std::string& folder) {
  for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
    text.replace(at, folder.size(), "<work>");
  }
  return text;
}

Outcome RunInLocale(const Row& row, const fs::path& prepared, const fs::path& scratch, const std::string& locale) {
  const fs::path folder = scratch / locale;
  const fs::path work = folder / "work";
  fs::create_directories(folder);
  qv::test::CopyWorkFolder(prepared, work);
  // Each copy's files of the one time the clock shows, as if the folder were the same: an archive keeps them.
  const auto fixed = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(kClockSeconds));
  for (const auto& entry : fs::recursive_directory_iterator(work)) {
    if (!entry.is_symlink() && entry.is_regular_file()) fs::last_write_time(entry.path(), fixed);
  }
  WriteBytes(folder / "user.json", row.script);
  std::vector<std::string> arguments = {"--quiet",           "--locale", locale, "--clock", kClock,
                                        "--user",            (folder / "user.json").string(),
                                        "--dump",            (folder / "drawing.txt").string(),
                                        "--log",             (folder / "log.txt").string()};
  for (const std::string& command : row.commands) arguments.push_back("-EXEC:" + command);
  const qv::test::HostRun run = qv::test::RunQvhost(work, arguments, -1, folder);
  Outcome outcome;
  outcome.exitCode = run.exitCode;
  outcome.files = qv::test::FilesBelow(work);
  const std::string own = fs::weakly_canonical(work).string();
  outcome.files["(output)"] = WithoutFolder(run.output, own);
  for (const char* file : {"drawing.txt", "log.txt"}) {
    outcome.files["(" + std::string(file) + ")"] = WithoutFolder(ReadBytes(folder / file), own);
  }
  return outcome;
}

// The first line where the texts differ, with its number.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t line = 1, at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
    if (expected[at] == '\n') ++line;
    ++at;
  }
  const auto lineAround = [&](const std::string& text) {
    const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
    return text.substr(from, std::min<std::size_t>(text.find('\n', from) - from, 300));
  };
  return "line " + std::to_string(line) + ":\n  C:      " + lineAround(expected) + "\n  locale: " + lineAround(actual);
}

class HostLocale : public qv::test::E2eHostTest, public ::testing::WithParamInterface<Row> {};

TEST_P(HostLocale, EverythingWrittenIsWhatTheCLocaleWrites) {
  const Row& row = GetParam();
  row.prepare(work());
  qv::test::TempFolder scratch;
  const Outcome c = RunInLocale(row, work(), scratch.path(), "C");
  ASSERT_EQ(c.exitCode, 0) << c.files.at("(output)") << c.files.at("(log.txt)");
  for (const char* locale : qv::test::kHostLocales) {
    SCOPED_TRACE(locale);
    const Outcome other = RunInLocale(row, work(), scratch.path(), locale);
    EXPECT_EQ(other.exitCode, 0) << other.files.at("(output)");
    for (const auto& [name, bytes] : c.files) {
      const auto found = other.files.find(name);
      if (found == other.files.end()) {
        ADD_FAILURE() << name << " is not written";
      } else if (found->second != bytes) {
        ADD_FAILURE() << name << " differs at " << FirstDifference(bytes, found->second);
      }
    }
    for (const auto& [name, bytes] : other.files) {
      EXPECT_EQ(c.files.count(name), 1u) << name << " is written only under the locale";
    }
  }
}

const Row kRows[] = {
    // The grids, gates, bar field, polygon profile and profile sketch, a size typed with decimals, each placed at a
    // point with decimals.
    {"Strevo",
     NoPreparation,
     {"CallDll C:\\QUORVIS\\Strevo.dll 90", "CallDll C:\\QUORVIS\\Strevo.dll 100", "CallDll C:\\QUORVIS\\Strevo.dll 101",
      "CallDll C:\\QUORVIS\\Strevo.dll 102", "CallDll C:\\QUORVIS\\Strevo.dll 200", "CallDll C:\\QUORVIS\\Strevo.dll 201",
      "CallDll C:\\QUORVIS\\Strevo.dll 202", "CallDll C:\\QUORVIS\\Strevo.dll 300", "CallDll C:\\QUORVIS\\Strevo.dll 400",
      "CallDll C:\\QUORVIS\\Strevo.dll 500"},
     R"({"steps": [
       {"dialog": "Optionen", "actions": [{"ok": true}]},
       {"dialog": "Gitter grade", "actions": [{"type": 4000, "text": "1234.5"}, {"check": 4031, "value": true},
         {"ok": true}]}, {"point": [12.5, 7.25]},
       {"dialog": "Gitter mit Stichbogen", "actions": [{"ok": true}]}, {"point": [2000.5, 0]},
       {"dialog": "Gitter mit geschweiften Bogen", "actions": [{"ok": true}]}, {"point": [4000.25, 0]},
       {"dialog": "gerades Doppeltor", "actions": [{"ok": true}]}, {"point": [0, 3000.5]},
       {"dialog": "Doppeltor mit Stichbogen", "actions": [{"ok": true}]}, {"point": [3000, 3000.5]},
       {"dialog": "Doppeltor mit Schweifbogen", "actions": [{"ok": true}]}, {"point": [6000, 3000.5]},
       {"contour": [[0, 0, 0], [0, 1000.5, 0], [0, 1000.5, 800.25], [0, 0, 800.25], [0, 0, 0]]},
       {"dialog": 4013, "actions": [{"ok": true}]},
       {"dialog": 4022, "actions": [{"click": 4025}]},
       {"contour": [[0, 0, 0], [0, 500.5, 0], [0, 500.5, 500], [0, 0, 500], [0, 0, 0]]},
       {"dialog": "Profile", "actions": [{"ok": true}]}, {"point": [-500.5, -250.75]}]})"},
    // Two drill patterns, a perforated sheet of a width with a decimal, then on a drawing of a dimension and a help
    // line: the theoretical frame and the new value of the dimension, the help-line settings, a construction line
    // and the help lines deleted.
    {"PatternsAndDrafting",
     Drawing("draft.qvd",
             "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n"
             "dim-horizontal a=1,2,3,1,7,8 x1=0 y1=0 x2=30.5 y2=0 lx1=0 ly1=2 lx2=30.5 ly2=2 value=30.5 m16=2.5 "
             "height=3.5 m32=0.5 tcolour=4 twidth=2 tpen=3 tx=10.25 ty=5 runx=5.5 risey=3.5 \"25.5\"\n"
             "line a=8,0,13,1,216,216 x1=0 y1=0.5 x2=10.25 y2=0.5\n"),
     {"CallDll C:\\QUORVIS\\Dadodaridi.dll", "CallDll C:\\QUORVIS\\Rurirudova.dll 100", "PrtLoad C:\\QUORVIS\\draft.qvd",
      "CallDll C:\\QUORVIS\\Dimvor.dll 104", "CallDll C:\\QUORVIS\\Dimvor.dll 113", "CallDll C:\\QUORVIS\\Lintaro.dll 1200",
      "CallDll C:\\QUORVIS\\Lintaro.dll 101", "CallDll C:\\QUORVIS\\Lintaro.dll 201"},
     R"({"steps": [
       {"dialog": 3000, "actions": [{"choose": 3000, "entry": "Gewindebohrung"}, {"choose": 3003, "entry": "M8"},
         {"ok": true}]}, {"point": [100.5, 50.25]},
       {"dialog": 3000, "actions": [{"choose": 3005, "entry": "Matrix 2"}, {"choose": 3000, "entry": "Bohrung"},
         {"set": 3003, "text": "8.5"}, {"ok": true}]}, {"point": [200.5, 20.25]},
       {"dialog": 3000, "actions": [{"cancel": true}]},
       {"dialog": "Lochblech", "actions": [{"type": 15000, "text": "600.5"}, {"ok": true}]},
       {"dialog": "Lochblech", "actions": [{"cancel": true}]},
       {"pick": [15.25, 0]}, {"pick": [15.25, 0]}]})"},
    // The symbols placed at points with decimals (surface, edge, weld, section line), the form tolerance's dialog,
    // a through hole, a tapped hole, an undercut and the reference points.
    {"KelvrinSymbolsAndFeatures",
     NoPreparation,
     {"CallDll C:\\QUORVIS\\Kelvrin.dll 100", "CallDll C:\\QUORVIS\\Kelvrin.dll 101", "CallDll C:\\QUORVIS\\Kelvrin.dll 102",
      "CallDll C:\\QUORVIS\\Kelvrin.dll 103", "CallDll C:\\QUORVIS\\Kelvrin.dll 104", "CallDll C:\\QUORVIS\\Kelvrin.dll 123",
      "CallDll C:\\QUORVIS\\Kelvrin.dll 125", "CallDll C:\\QUORVIS\\Kelvrin.dll 128", "CallDll C:\\QUORVIS\\Kelvrin.dll 133"},
     R"({"steps": [
       {"dialog": "Kelvrin- Oberfl\u00e4chentolerierung", "actions": [{"ok": true}]}, {"point": [10.5, 20.25]},
       {"dialog": "Kelvrin- Oberfl\u00e4chentolerierung", "actions": [{"cancel": true}]},
       {"dialog": "Kelvrin- Werkst\u00fcckkanten", "actions": [{"ok": true}]}, {"point": [30.5, 20.25]},
       {"dialog": "Kelvrin- Werkst\u00fcckkanten", "actions": [{"cancel": true}]},
       {"dialog": "Kelvrin- Schwei\u00dfn\u00e4hte", "actions": [{"ok": true}]}, {"point": [50.5, 20.25]},
       {"dialog": "Kelvrin- Schwei\u00dfn\u00e4hte", "actions": [{"cancel": true}]},
       {"dialog": 159, "actions": [{"select": 1017, "row": 10}, {"set": 1002, "text": "0.05"}, {"ok": true}]},
       {"dialog": 159, "actions": [{"cancel": true}]},
       {"dialog": 198, "actions": [{"ok": true}]}, {"point": [0.5, 0.25]}, {"point": null}, {"point": [0.5, 50.25]},
       {"point": [0.5, 150.75]}, {"point": null}, {"point": [30.5, 100.25]}, {"point": null},
       {"dialog": 198, "actions": [{"cancel": true}]},
       {"dialog": 253, "actions": [{"click": 1008}, {"set": 1006, "text": "10.5"}, {"ok": true}]},
       {"point": [200.5, 0.25]}, {"point": [250.5, 0.25]}, {"point": null},
       {"dialog": 256, "actions": [{"click": 1008}, {"check": 1020, "value": true}, {"set": 1001, "text": "1"},
         {"choose": 1006, "entry": "M10"}, {"ok": true}]},
       {"point": [300.5, 0.25]}, {"point": [350.5, 0.25]}, {"point": null},
       {"dialog": "Freistich DIN509", "actions": [{"click": 1}]}, {"point": [400.5, 0.25]}, {"point": [400.5, 5.25]},
       {"dialog": "Freistich Form E", "actions": [{"ok": true}]}, {"point": [400.5, 0.25]},
       {"dialog": "Kelvrin- Referenz- und Nullpunkte", "actions": [{"ok": true}]}, {"point": [500.5, 0.25]}]})"},
    // The fit calculation of a dimension of a decimal length (its fits written back, the annotation beside it), the
    // table of the fits, and the parts list of balloons (one of position 1.5) into a CSV file.
    {"KelvrinFitsAndPartsList",
     [](const fs::path& work) {
       Drawing("start.qvd", "quorvis-drawing 1\nelements\ndim-horizontal #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=25.5 y2=0 "
                            "lx1=0 ly1=10 lx2=25.5 ly2=10 value=25.5 height=5 m16=4 m32=1 tcolour=3 twidth=2 tpen=1\n")(work);
       Drawing("teile.txt", "quorvis-drawing 1\nelements\n"
                            "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n  info \"POS:2\"\n  info \"Bezeichnung:Welle\"\n"
                            "  info \"Anzahl:3\"\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\nend a=1,0,1,1,0,0\n"
                            "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n  info \"POS:1.5\"\n  info \"Bezeichnung:Schraube\"\n"
                            "  info \"Anzahl:4\"\n  line a=1,0,1,1,0,0 x1=0 y1=10 x2=20 y2=10\nend a=1,0,1,1,0,0\n")(work);
     },
     {"MacLoad C:\\QUORVIS\\start.qvd", "CallDll C:\\QUORVIS\\Kelvrin.dll 134", "CallDll C:\\QUORVIS\\Kelvrin.dll 105",
      "PrtLoad C:\\QUORVIS\\teile.txt", "CallDll C:\\QUORVIS\\Kelvrin.dll 114"},
     R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [
       {"choose": 1006, "entry": "H"}, {"choose": 1010, "entry": "7"}, {"choose": 1011, "entry": "g"},
       {"choose": 1012, "entry": "6"}, {"check": 1022, "value": true}, {"ok": true}]},
       {"dialog": 203, "actions": [{"ok": true}]}, {"point": [200.5, 100.25]}, {"dialog": 203, "actions": [{"cancel": true}]},
       {"dialog": 228, "actions": [{"click": 1007}, {"click": 1012}, {"click": 1013}, {"check": 1020, "value": true},
         {"check": 1022, "value": false}, {"ok": true}]}, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})"},
    // The parts list of a drawing with its exports (CSV, XML, Inform, the spreadsheet program, Sage with the
    // converter's workbook), the balloon of a part, the structure tree, the list output, the cut-out of an assembly,
    // the drawing's information and the information taken over, with the prompts that show positions.
    {"Pormeda",
     [](const fs::path& work) {
       Fixture("parts.qvd")(work);
       Fixture("sage.qvd")(work);
       std::string db = ReadBytes(work / "kelvrin" / "db.ini");
       db.insert(db.find("[Sage]\r\n") + 8, "Transfertyp=0\r\nNorm=1\r\nLaenge=11\r\nPreis=13\r\n");
       WriteBytes(work / "kelvrin" / "db.ini", db);
     },
     {"PrtLoad C:\\QUORVIS\\parts.qvd", "CallDll C:\\QUORVIS\\Pormeda.dll 100", "CallDll C:\\QUORVIS\\Pormeda.dll 101",
      "CallDll C:\\QUORVIS\\Pormeda.dll 102", "CallDll C:\\QUORVIS\\Pormeda.dll 103", "CallDll C:\\QUORVIS\\Pormeda.dll 104",
      "CallDll C:\\QUORVIS\\Pormeda.dll 105", "CallDll C:\\QUORVIS\\Pormeda.dll 106", "PrtLoad C:\\QUORVIS\\sage.qvd",
      "CallDll C:\\QUORVIS\\Pormeda.dll 100"},
     R"({"steps": [
       {"dialog": 15000, "actions": [{"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"menu": 40024},
         {"file": "C:\\QUORVIS\\out.xml"}, {"menu": 40037}, {"file": "C:\\QUORVIS\\inform.xml"}, {"text": "Halle 3"},
         {"menu": 40035}, {"dialog": 15039, "actions": [{"click": 15018},
           {"file": "C:\\QUORVIS\\kelvrin\\Stueckliste.epr"}, {"check": 1020, "value": true}, {"ok": true}]},
         {"message": "ok"}, {"ok": true}]},
       {"dialog": 15003, "actions": [{"ok": true}]}, {"pick": [10, 0]}, {"point": [40.5, 20.25]},
       {"point": [60.5, 20.25]},
       {"dialog": 15008, "actions": [{"ok": true}]},
       {"dialog": 15016, "actions": [{"click": 15018}]}, {"point": [300.5, 0.25]},
       {"dialog": 15001, "actions": [{"check": 1020, "value": true}, {"set": 15009, "text": "Rahmen"}, {"ok": true}]},
       {"pick": [10, 0]}, {"point": [5.5, 5.25, 0]}, {"dialog": 15001, "actions": [{"cancel": true}]},
       {"dialog": 15001, "actions": [{"ok": true}]},
       {"pick": [10, 0]}, {"dialog": 15001, "actions": [{"ok": true}]}, {"pick": [5, 50]},
       {"dialog": 15000, "actions": [{"menu": 40023}, {"message": "ok"}, {"cancel": true}]}]})"},
    // The component browser: an article inserted twice (turned, mirrored), the articles of a maker exported into an
    // article file (depth, width and height among its numbers) and read back into the database.
    {"ComponentBrowser",
     [](const fs::path& work) { qv::test::PrepareComponents(work); },
     {"CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100", "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100"},
     R"({"steps": [
       {"dialog": 15000, "actions": [{"toolbar": 15046, "item": 6}]}, {"point": [100.5, 100.25], "rotation": 0.5},
       {"point": [300.5, 100.25], "scale": [-1, 1]}, {"point": null},
       {"dialog": 15000, "actions": [{"toolbar": 15046, "item": 8}, {"dialog": 15004, "actions": [
         {"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "Nordblech"}, {"ok": true}]},
         {"file": "C:\\QUORVIS\\Export.adb"}, {"click": 15027}, {"file": "C:\\QUORVIS\\Export.adb"},
         {"cancel": true}]}]}]})"},
    // The image export of the sample drawing into a PNG picture by the raster converter (its margins handed over in
    // the converter's command), and the spreadsheet transfer of three assemblies, saved as a workbook.
    {"PictavoAndTabulor",
     NoPreparation,
     {"PrtLoad C:\\QUORVIS\\prt\\muster.prt", "CallDll C:\\QUORVIS\\Pictavo.dll", "PrtLoad C:\\QUORVIS\\prt\\baugruppen.prt",
      "CallDll C:\\QUORVIS\\Tabulor.dll"},
     R"({"steps": [
       {"dialog": 15000, "actions": [{"click": 15011}, {"set": 15015, "text": "30"}, {"ok": true}]},
       {"file": "C:\\QUORVIS\\muster.png"},
       {"dialog": 2002, "actions": [{"ok": true}]}]})"},
    // The stair project of the shipped prototype: the stair program's views converted from DXF by a second host
    // (under the first one's locale) and the elevation inserted at the scale's "MacIns"; then a drawing packed into
    // an archive and mailed.
    {"GradivoAndBundrel",
     [](const fs::path& work) { WriteBytes(work / "prt" / "projekt.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0')); },
     {"CallDll C:\\QUORVIS\\Gradivokop\\Gradivo.dll 100", "CallDll C:\\QUORVIS\\Bundrel.dll"},
     R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
       {"dialog": 15018, "actions": [{"select": 15008, "row": 1}, {"ok": true}]},
       {"dialog": 15018, "actions": [{"cancel": true}]},
       {"dialog": 15001, "actions": [{"check": 15011, "value": true}, {"ok": true}]},
       {"dialog": 15003, "actions": [{"click": 15015}, {"file": "C:\\QUORVIS\\prt\\plan.prt"}, {"click": 15014},
         {"file": "C:\\QUORVIS\\prt\\projekt.zip"}, {"message": "yes"}, {"ok": true}]}]})"},
};

INSTANTIATE_TEST_SUITE_P(Commands, HostLocale, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host_locale_test
