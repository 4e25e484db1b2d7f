// A dialog's OK saves its settings in one replacement of the file: every command whose OK stores several keys,
// opened through the stand-in host and accepted, replaces its settings file once, so that a host ended at any moment
// leaves the old file or the new one, never some of the new values beside old ones. The file comes out whole: the
// section the OK writes (taken out before the run) holds all its keys, and the rest of the file, a comment and a
// section of another program included, stays byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/ini_document.h"
#include "tests/support/e2e_host.h"

namespace settings_one_write_test {
namespace {

constexpr const char* kBaugruppen = "PrtLoad C:\\QUORVIS\\prt\\baugruppen.prt";
constexpr const char* kMuster = "PrtLoad C:\\QUORVIS\\prt\\muster.prt";

// What another program keeps in the file; it stays where it is.
constexpr const char* kForeign = "; von Hand\r\n[Fremd]\r\nWert=1\r\n";

struct Case {
  const char* name;
  std::string command;
  const char* drawing;
  const char* script;  // UTF-8 JSON; null: the default user, who accepts each dialog once
  const char* file;    // under the work folder
  std::vector<std::string> sections;  // what the OK writes
  std::size_t keys;                   // how many keys the first holds afterwards
  // The first section is taken out of the file before the run, so that it holds only what the OK wrote; a grid's
  // dialog needs its section, as its defaults name no bar profile.
  bool takenOut = true;
};

std::string Kelvrin(const char* number) { return std::string("CallDll C:\\QUORVIS\\Kelvrin.dll ") + number; }
std::string Strevo(const char* number) { return std::string("CallDll C:\\QUORVIS\\Strevo.dll ") + number; }

const Case kCases[] = {
    {"StrevoStraightGrid", Strevo("100"), "PrtNew", nullptr, "Strevo.ini", {"Tor_Typ1"}, 29, false},
    {"StrevoSegmentalGrid", Strevo("101"), "PrtNew", nullptr, "Strevo.ini", {"Tor_Typ2"}, 27, false},
    {"StrevoSweptGrid", Strevo("102"), "PrtNew", nullptr, "Strevo.ini", {"Tor_Typ3"}, 29, false},
    {"StrevoStraightGate", Strevo("200"), "PrtNew", nullptr, "Strevo.ini", {"DoppelTor_Typ1"}, 34},
    {"StrevoArchedGate", Strevo("201"), "PrtNew", nullptr, "Strevo.ini", {"DoppelTor_Typ2"}, 35},
    {"StrevoSweptArchGate", Strevo("202"), "PrtNew", nullptr, "Strevo.ini", {"DoppelTor_Typ3"}, 33},
    {"StrevoFreeBarField", Strevo("300"), "PrtNew",
     R"({"steps": [{"contour": [[0, 0, 0], [0, 1000, 0], [0, 1000, 800], [0, 0, 800], [0, 0, 0]]},
                   {"dialog": 4013, "actions": [{"ok": true}]}]})",
     "Strevo.ini", {"PolygonFeld"}, 10},
    {"StrevoPolygonProfile", Strevo("400"), "PrtNew", R"({"steps": [{"dialog": 4022, "actions": [{"click": 4024}]}]})",
     "Strevo.ini", {"Polygon-Profil"}, 7},
    {"PormedaPartsList", "CallDll C:\\QUORVIS\\Pormeda.dll 100", kBaugruppen, nullptr, "kelvrin/db.ini",
     {"Pos", "Views", "View_Standard"}, 2},
    {"PormedaStructureTree", "CallDll C:\\QUORVIS\\Pormeda.dll 102", kBaugruppen, nullptr, "kelvrin/db.ini",
     {"Strukturbaum", "View_Standard"}, 4},
    {"Dadodaridi", "CallDll C:\\QUORVIS\\Dadodaridi.dll", "PrtNew", nullptr, "Dadodaridi.ini", {"Bohrbild"}, 12},
    {"Rurirudova", "CallDll C:\\QUORVIS\\Rurirudova.dll 100", "PrtNew", nullptr, "Rurirudova.ini", {"Lochblech"}, 26},
    {"KelvrinEdgeSymbol", Kelvrin("101"), "PrtNew", nullptr, "Kelvrin.ini", {"Kanten"}, 4},
    {"KelvrinWeldSymbol", Kelvrin("102"), "PrtNew", nullptr, "Kelvrin.ini", {"Schweisssymbol"}, 15},
    {"KelvrinSectionLine", Kelvrin("104"), "PrtNew", nullptr, "Kelvrin.ini", {"Schnitt"}, 2},
    {"KelvrinTableOfFits", Kelvrin("105"), kBaugruppen, nullptr, "Kelvrin.ini", {"TolTab"}, 2},
    {"KelvrinKeyway", Kelvrin("122"), "PrtNew",
     R"({"steps": [{"dialog": 250, "actions": [{"choose": 1006, "entry": "22"}, {"ok": true}]}, {"point": null}]})",
     "Kelvrin.ini", {"Nuten"}, 6},
    {"KelvrinThroughHole", Kelvrin("123"), "PrtNew",
     R"({"steps": [{"dialog": 253, "actions": [{"set": 1006, "text": "10"}, {"ok": true}]}, {"point": null}]})",
     "Kelvrin.ini", {"Durchgangsbohrung"}, 9},
    {"KelvrinCountersink", Kelvrin("124"), "PrtNew", nullptr, "Kelvrin.ini", {"Senkung"}, 7},
    {"KelvrinTappedHole", Kelvrin("125"), "PrtNew", nullptr, "Kelvrin.ini", {"Gewindebohrung"}, 11},
    {"KelvrinReferencePoint", Kelvrin("133"), "PrtNew", nullptr, "Kelvrin.ini", {"RefPunkte"}, 3},
    // Without a transfer profile the command ends once the start dialog's choices are saved.
    {"TabulorStart", "CallDll C:\\QUORVIS\\Tabulor.dll", kBaugruppen,
     R"({"steps": [{"dialog": 2002, "actions": [{"set": 2001, "text": ""}, {"ok": true}]}]})", "exl/excelkop.ini",
     {"Quorvis", "Excel"}, 3},
    // The progress window keeps its place.
    {"GradivoProgressWindow", "CallDll C:\\QUORVIS\\Gradivokop\\Gradivo.dll 200", "PrtNew", nullptr,
     "Gradivokop/Gradivo.ini", {"Settings"}, 2},
    {"PictavoSettings", "CallDll C:\\QUORVIS\\Pictavo.dll", kMuster, nullptr, "Pictavo.ini", {"Graphik"}, 9},
};

class SettingsOneWrite : public qv::test::E2eHostTest, public ::testing::WithParamInterface<Case> {
 protected:
  ~SettingsOneWrite() override { qv::SetFileReplacedRecorder({}); }
};

// The file's text without the sections.
std::string Without(const std::string& bytes, const std::vector<std::string>& sections) {
  qv::IniDocument document = qv::IniDocument::Parse(bytes);
  for (const std::string& section : sections) document.DeleteSection(section);
  return document.Serialize();
}

TEST_P(SettingsOneWrite, OkReplacesTheFileOnceAndWhole) {
  const Case& c = GetParam();
  host().Execute(c.drawing);
  const std::string shipped = ReadWorkFile(c.file);
  const std::string before = (c.takenOut ? Without(shipped, {c.sections.front()}) : shipped) + kForeign;
  WriteWorkFile(c.file, before);
  const std::filesystem::path settings = std::filesystem::canonical(work() / c.file);
  int replacements = 0;
  qv::SetFileReplacedRecorder([&](const std::string& path) {
    if (std::filesystem::path(path) == settings) ++replacements;
  });
  if (c.script != nullptr) Script(c.script);
  host().Execute(c.command);
  qv::SetFileReplacedRecorder({});

  EXPECT_EQ(replacements, 1);
  const std::string after = ReadWorkFile(c.file);
  EXPECT_EQ(qv::IniDocument::Parse(after).Keys(c.sections.front()).size(), c.keys);
  EXPECT_EQ(Without(after, c.sections), Without(before, c.sections));
  for (const std::string& error : host().Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(Commands, SettingsOneWrite, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace settings_one_write_test
