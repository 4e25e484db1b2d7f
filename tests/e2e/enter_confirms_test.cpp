// Dialogs that do their work on a field as it is left (the host's evaluation of the typed number, a count or a
// length recomputed from it) give the same drawing and the same files whether the user clicks OK or presses Enter,
// which presses OK with the focus still in the field typed into. Each case runs its command twice from the same
// start, once confirmed each way. The perforated sheet's own dialog is pinned in rurirudova_test.cpp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/user_script.h"
#include "tests/support/e2e_host.h"

namespace enter_confirms_test {
namespace {

// The text of a drawing holding one horizontal dimension of 25 (handle 1), the fit calculation's pick.
constexpr const char* kDimension =
    "quorvis-drawing 1\nelements\n"
    "dim-horizontal #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=25 y2=0 lx1=0 ly1=10 lx2=25 ly2=10 value=25 height=5 m16=4 m32=1 "
    "tcolour=3 twidth=2 tpen=1\n";

// A spreadsheet-transfer profile of one table with one field, and the transfer's settings naming it.
constexpr const char* kTransferProfile =
    "[Datei]\r\nTabelle=1\r\nExcelvorlage=\r\n"
    "[Tabelle 1]\r\nBlatt=1\r\nAnzahl=1\r\nKopfzeile=1\r\nStartzeile=2\r\nZeilenAbstand=1\r\n"
    "Feld_1=Bezeichnung\r\nSpalte_1=A\r\n";
constexpr const char* kTransferSettings =
    "[Quorvis]\r\nBaugruppeninfo=1\r\nElementinfo=0\r\nBaugruppen-Level=0\r\n"
    "[Excel]\r\nneue Mappe=0\r\nVersion=13\r\nVorlage=.\\exl\\eins.exl\r\n";

struct Case {
  const char* dialog;
  std::vector<std::pair<const char*, const char*>> files;  // written into the work folder first
  const char* load;                                          // a host command that loads the start, or null
  const char* command;
  const char* before;  // the script's steps up to the dialog's confirmation
  const char* after;   // and after it
};

class EnterConfirms : public qv::test::E2eHostTest {
 protected:
  // The screw connection runs where the catalogue is installed.
  EnterConfirms() { setenv("VODADOZ", "C:\\VODADOZ", 1); }
  ~EnterConfirms() override { unsetenv("VODADOZ"); }

  // The work folder as it was taken: files made since removed, files changed or removed written back.
  void RestoreWorkFiles(const std::map<std::string, std::string>& taken) {
    const std::map<std::string, std::string> now = WorkFiles();
    for (const auto& [name, bytes] : now) {
      if (taken.count(name) == 0) std::filesystem::remove(work() / name);
    }
    for (const auto& [name, bytes] : taken) {
      const auto found = now.find(name);
      if (found == now.end() || found->second != bytes) WriteWorkFile(name, bytes);
    }
  }

  struct Outcome {
    std::string drawing;
    bool drawn;  // the command changed the drawing
    std::map<std::string, std::string> files;
    std::vector<std::string> messages;
  };
  Outcome Confirmed(const Case& c, const char* confirm) {
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    if (c.load != nullptr) {
      EXPECT_EQ(host().Execute(c.load), 1);
    }
    const std::string loaded = host().Dump(false);
    Script((std::string(R"({"steps": [)") + c.before + "{\"" + confirm + "\": true}" + c.after + "]}").c_str());
    host().Execute(c.command);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "a step was not taken";
    Outcome outcome{host().Dump(false), false, WorkFiles(), {}};
    outcome.drawn = outcome.drawing != loaded;
    for (const qv::MessageBoxRecord& box : qv::MessageBoxes()) outcome.messages.push_back(box.text);
    return outcome;
  }

  // Each case twice from the same start: the click on OK writes something, and Enter writes the same.
  void ExpectEnterAsOk(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.dialog);
      for (const auto& [name, bytes] : c.files) WriteWorkFile(name, bytes);
      const std::map<std::string, std::string> start = WorkFiles();
      const Outcome clicked = Confirmed(c, "ok");
      EXPECT_TRUE(clicked.drawn || !FileChanges(start, clicked.files).empty()) << "the click on OK did nothing";
      RestoreWorkFiles(start);
      const Outcome entered = Confirmed(c, "enter");
      EXPECT_EQ(entered.drawing, clicked.drawing);
      EXPECT_EQ(FileChanges(clicked.files, entered.files), std::vector<std::string>{});
      EXPECT_EQ(entered.messages, clicked.messages);
      RestoreWorkFiles(start);
    }
  }
};

TEST_F(EnterConfirms, StrevosGridAndDoubleGate) {
  ExpectEnterAsOk({
      {"grid: the left post's height recounts the bars", {}, nullptr, "CallDll C:\\QUORVIS\\Strevo.dll 100",
       R"({"dialog": 4000, "actions": [{"type": 4017, "text": "200"}, )", R"(]})"},
      {"double gate: the right leaf gives the left one the rest", {}, nullptr,
       "CallDll C:\\QUORVIS\\Strevo.dll 200", R"({"dialog": 4006, "actions": [{"type": 4044, "text": "1500"}, )",
       R"(]}, {"point": [0, 0]})"},
  });
}

TEST_F(EnterConfirms, HolePatternTheSheetsDiagonalAndTheTransferProfile) {
  ExpectEnterAsOk({
      {"Dadodaridi: the bolt circle's diameter", {}, nullptr, "CallDll C:\\QUORVIS\\Dadodaridi.dll",
       R"({"dialog": 3000, "actions": [{"type": 3006, "text": "30.12345678"}, )", R"(]}, {"point": [0, 0]})"},
      {"Rurirudova: the diagonal pitch", {}, nullptr, "CallDll C:\\QUORVIS\\Rurirudova.dll 100",
       R"({"dialog": 15000, "actions": [{"click": 15024}, {"click": 15031}, {"click": 15035},
           {"dialog": 15002, "actions": [{"type": 15000, "text": "20.12345"}, )",
       R"(]}, {"ok": true}]})"},
      {"Tabulor's profile editor: the header row proposes the first row",
       {{"exl/eins.exl", kTransferProfile}, {"exl/excelkop.ini", kTransferSettings}}, nullptr,
       "CallDll C:\\QUORVIS\\Tabulor.dll",
       R"({"dialog": 2002, "actions": [{"click": 2010}, {"dialog": 2003, "actions": [{"type": 2003, "text": "4"}, )",
       R"(]}, {"cancel": true}]})"},
  });
}

TEST_F(EnterConfirms, KelvrinsFeatureDialogs) {
  ExpectEnterAsOk({
      {"through hole: the diameter", {}, nullptr, "CallDll C:\\QUORVIS\\Kelvrin.dll 123",
       R"({"dialog": 253, "actions": [{"type": 1006, "text": "12.12345678"}, )",
       R"(]}, {"point": [20, 30]}, {"point": null})"},
      {"tapped hole: the run-out", {}, nullptr, "CallDll C:\\QUORVIS\\Kelvrin.dll 125",
       R"({"dialog": 256, "actions": [{"click": 1008}, {"check": 1022, "value": true}, {"set": 1010, "text": "118"},
           {"choose": 1006, "entry": "M10"}, {"type": 1002, "text": "10.12345678"}, )",
       R"(]}, {"point": [0, 0]}, {"point": [50, 0]}, {"point": null})"},
      {"keyway: the width", {}, nullptr, "CallDll C:\\QUORVIS\\Kelvrin.dll 122",
       R"({"dialog": 250, "actions": [{"choose": 1006, "entry": "30"}, {"type": 1001, "text": "8.12345678"}, )",
       R"(]}, {"point": [100, 100]})"},
      {"reference point: a diameter", {}, nullptr, "CallDll C:\\QUORVIS\\Kelvrin.dll 133",
       R"({"dialog": 272, "actions": [{"type": 1001, "text": "10.12345678"}, )", R"(]}, {"point": [0, 0]})"},
  });
}

TEST_F(EnterConfirms, KelvrinsScrewConnectionFitsAndBalloonOptions) {
  ExpectEnterAsOk({
      {"screw connection: a wall thickness", {}, nullptr, "CallDll C:\\QUORVIS\\Kelvrin.dll 110",
       R"({"dialog": 212, "actions": [{"type": 1001, "text": "2*2"}, )", R"(]})"},
      {"fit calculation: the nominal size", {{"start.qvd", kDimension}}, "MacLoad C:\\QUORVIS\\start.qvd",
       "CallDll C:\\QUORVIS\\Kelvrin.dll 134",
       R"({"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [{"choose": 1006, "entry": "H"},
           {"choose": 1010, "entry": "7"}, {"type": 1001, "text": "25.12345678"}, )",
       R"(]})"},
      {"balloon options: the circle's radius", {}, nullptr, "CallDll C:\\QUORVIS\\Kelvrin.dll 117",
       R"({"dialog": 240, "actions": [{"click": 1021}, {"dialog": 243, "actions": [{"type": 1001, "text": "2*4"}, )",
       R"(]}, {"cancel": true}]})"},
  });
}

}  // namespace
}  // namespace enter_confirms_test
