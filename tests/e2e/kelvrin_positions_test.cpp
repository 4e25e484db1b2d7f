// Kelvrin.dll's position dialog (116) and position balloons (117) through the stand-in host.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ini_reader.h"

namespace kelvrin_positions_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\Kelvrin.dll ";
constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";
// "Größe" as the text form shows it (UTF-8).
#define SIZE_LABEL "Gr\xC3\xB6\xC3\x9F" "e"

std::string Part(const char* name, const std::string& lines, const std::string& members = "") {
  std::string text = std::string("group a=1,0,1,1,0,0 \"") + name + "\"\n";
  std::size_t from = 0;
  while (from < lines.size()) {
    const std::size_t end = lines.find('|', from);
    const std::string line = lines.substr(from, end == std::string::npos ? std::string::npos : end - from);
    text += "  info \"" + line + "\"\n";
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return text + members + "end a=1,0,1,1,0,0\n";
}

const std::string kScrew = "Bezeichnung:Schraube|Norm:DIN 912|" SIZE_LABEL ":M8x20";
const std::string kNut = "Bezeichnung:Mutter|Norm:DIN 934|" SIZE_LABEL ":M8";
// A balloon of the first screw, its number "12" 5.5 wide (2 characters of 2.5 and one gap of 0.5).
const std::string kBalloonNumber =
    "  text a=1,0,1,1,0,0 m16=2.5 height=3.5 m32=0.5 x=97.25 y=-2.8 width=5.5 \"12\"\n";

std::string Drawing(const std::string& parts) { return "quorvis-drawing 1\nelements\n" + parts; }

std::string ScrewsAndNut() {
  return Drawing(Part("Schraube1", kScrew, "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n") +
                 Part("Schraube2", kScrew) + Part("Mutter", kNut) + Part("POSNUM.MAC", "POS:12|" + kScrew,
                                                                          kBalloonNumber));
}

// The information lines a part gets from the write-back.
std::string Written(const char* pos, const char* designation, const char* norm, const char* size, int quantity) {
  return std::string("  info \"POS: ") + pos + "\"\n  info \"Einheit: Stck\"\n  info \"Typ: N\"\n" +
         "  info \"Ebene: 1\"\n  info \"Bezeichnung: " + designation + "\"\n  info \"Norm: " + norm + "\"\n" +
         "  info \"" SIZE_LABEL ": " + size + "\"\n  info \"Werkstoff: \"\n  info \"Gewicht: \"\n" +
         "  info \"Bemerkung: \"\n  info \"Zeichnung: \"\n  info \"Stueckliste: \"\n  info \"Anzahl:" +
         std::to_string(quantity) + "\"\n  info \"IDNR: \"\n";
}

class KelvrinPositions : public qv::test::E2eHostTest {
 protected:
  KelvrinPositions() { qv::ClearMessageBoxes(); }
  void Load(const std::string& text) {
    WriteWorkFile("teile.txt", text);
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  }
  int32_t Run(const char* number) { return host().Execute(std::string(kCall) + number); }
  // Command 116 with a user who accepts the position dialog as it opens.
  int32_t RunAccepted() {
    Script(R"({"steps": [{"dialog": 207, "actions": [{"ok": true}]}]})");
    return Run("116");
  }
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // The lines of the group named so, up to its first member or end.
  std::string GroupLines(const std::string& dump, const std::string& name, int occurrence = 0) {
    std::size_t at = 0;
    for (int k = 0; k <= occurrence; ++k) {
      at = dump.find("\"" + name + "\"\n", k == 0 ? 0 : at + 1);
      if (at == std::string::npos) return "(no group " + name + ")";
    }
    const std::size_t start = dump.find('\n', at) + 1;
    std::size_t end = start;
    while (dump.compare(end, 7, "  info ") == 0) end = dump.find('\n', end) + 1;
    return dump.substr(start, end - start);
  }
};

TEST_F(KelvrinPositions, EqualScrewsShareTheirNumberAndQuantity) {
  Load(ScrewsAndNut());
  EXPECT_EQ(RunAccepted(), 0);
  const std::string dump = host().Dump(false);
  const std::string screw = Written("1", "Schraube", "DIN 912", "M8x20", 2);
  EXPECT_EQ(GroupLines(dump, "Schraube1"), screw);
  EXPECT_EQ(GroupLines(dump, "Schraube2"), screw);
  EXPECT_EQ(GroupLines(dump, "POSNUM.MAC"), screw);
  EXPECT_EQ(GroupLines(dump, "Mutter"), Written("3", "Mutter", "DIN 934", "M8", 1));
  // The balloon's number is the screw's, centred where "12" was: 97.25 + 5.5/2 - 2.5/2.
  EXPECT_NE(dump.find("text a=1,0,1,1,0,0 m16=2.5 height=3.5 m32=0.5 x=98.75 y=-2.8 width=2.5 \"1\""),
            std::string::npos)
      << dump;
  const std::string columns = ReadWorkFile("kelvrin/column.cfg");
  EXPECT_EQ(columns, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n");
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Macros.txt"));
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Schrittweite", ""), "1");
}

TEST_F(KelvrinPositions, GroupNameWithAnUmlautIsWrittenBackAsTheDesignation) {
  // "Lager ä" (UTF-8 in the text form) has no designation: its name stands in and is written back as one.
  Load(Drawing(Part("Lager \xC3\xA4", "Norm:DIN 625")));
  EXPECT_EQ(RunAccepted(), 0);
  const std::string lines = GroupLines(host().Dump(false), "Lager \xC3\xA4");
  EXPECT_NE(lines.find("\"Bezeichnung: Lager \xC3\xA4\""), std::string::npos) << lines;
}

TEST_F(KelvrinPositions, GroupNamedLikeAPartSectionKeepsItsOwnData) {
  // Without information a part is keyed by its name: "2" and "1" name no part section of the work file.
  Load(Drawing(Part("2", "") + Part("1", "") + Part("3", "")));
  EXPECT_EQ(RunAccepted(), 0);
  const std::string dump = host().Dump(false);
  const struct {
    const char* name;
    const char* pos;
  } parts[] = {{"2", "1"}, {"1", "2"}, {"3", "3"}};
  for (const auto& p : parts) {
    const std::string lines = GroupLines(dump, p.name);
    EXPECT_NE(lines.find(std::string("\"POS: ") + p.pos + "\""), std::string::npos) << p.name << "\n" << lines;
    EXPECT_NE(lines.find(std::string("\"Bezeichnung: ") + p.name + "\""), std::string::npos) << p.name << "\n"
                                                                                            << lines;
    EXPECT_EQ(Count(lines, "POS:"), 1u) << lines;
  }
}

TEST_F(KelvrinPositions, WorkFileLeftByAnInterruptedRunIsNotRead) {
  Load("quorvis-drawing 1\nelements\ngroup #5 a=1,0,1,1,0,0 \"Platte\"\n  info \"Bezeichnung:Platte\"\n"
       "end #6 a=1,0,1,1,0,0\ngroup #7 a=1,0,1,1,0,0 \"Winkel\"\n  info \"Bezeichnung:Winkel\"\n"
       "end #8 a=1,0,1,1,0,0\n");
  WriteWorkFile("kelvrin/Macros.txt",
                "[1]\r\nmacid=5\r\nEbene=1\r\nName=Platte\r\nPOS=78\r\nBezeichnung=Alt2\r\n"
                "[2]\r\nmacid=7\r\nEbene=1\r\nName=Winkel\r\nPOS=79\r\nBezeichnung=Alt3\r\n");
  EXPECT_EQ(RunAccepted(), 0);
  const std::string dump = host().Dump(false);
  const std::string platte = GroupLines(dump, "Platte");
  EXPECT_NE(platte.find("\"POS: 1\"\n"), std::string::npos) << platte;
  EXPECT_NE(platte.find("\"Bezeichnung: Platte\"\n"), std::string::npos) << platte;
  EXPECT_NE(GroupLines(dump, "Winkel").find("\"POS: 2\"\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Alt"), std::string::npos) << dump;
}

TEST_F(KelvrinPositions, GainCountGoesToTheRepresentativeOnly) {
  Load(ScrewsAndNut());
  WritePrivateProfileStringA("Standards", "GAIN", "1", kProfile);
  EXPECT_EQ(RunAccepted(), 0);
  const std::string dump = host().Dump(false);
  EXPECT_NE(GroupLines(dump, "Schraube1").find("Anzahl:2\"\n  info \"AnzahlGAIN:2\"\n  info \"IDNR: \""),
            std::string::npos);
  EXPECT_NE(GroupLines(dump, "Schraube2").find("Anzahl:2\"\n  info \"AnzahlGAIN:0\"\n"), std::string::npos);
}

TEST_F(KelvrinPositions, LockedPartIsCountedButNeitherShownNumberedNorWritten) {
  Load(Drawing(Part("Schraube1", kScrew) + Part("Gesperrt", kScrew + "|Gesperrt:1") + Part("Mutter", kNut)));
  // Two rows only: the screw and the nut; a third row would be a fault of the script. The locked part uses up
  // no number.
  Script(R"({"steps": [{"dialog": 207, "actions": [{"select": 1018, "row": 1}, {"expect": 1001, "text": "2"},
      {"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(GroupLines(dump, "Schraube1"), Written("1", "Schraube", "DIN 912", "M8x20", 2));
  EXPECT_EQ(GroupLines(dump, "Gesperrt"), "  info \"Bezeichnung:Schraube\"\n  info \"Norm:DIN 912\"\n"
                                          "  info \"" SIZE_LABEL ":M8x20\"\n  info \"Gesperrt:1\"\n");
  EXPECT_EQ(GroupLines(dump, "Mutter"), Written("2", "Mutter", "DIN 934", "M8", 1));
}

TEST_F(KelvrinPositions, ReorderedColumnsComeBackAtTheNextOpening) {
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"dragheading": 1018, "from": 0, "to": 13}, {"ok": true}]},
      {"dialog": 207, "actions": [{"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string moved = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n0\r\n";
  EXPECT_EQ(ReadWorkFile("kelvrin/column.cfg"), moved);
  EXPECT_EQ(Run("116"), 0);
  EXPECT_EQ(ReadWorkFile("kelvrin/column.cfg"), moved);
}

TEST_F(KelvrinPositions, ColumnOrderOntoAFullDeviceIsSaid) {
  // "column.cfg" is a link to a device that takes no byte: opening it works, every write fails.
  std::filesystem::create_directories(work() / "kelvrin");
  std::filesystem::create_symlink("/dev/full", work() / "kelvrin" / "column.cfg");
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"ok": true}]}, {"message": "ok"}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::vector<std::string> boxes = ArgsOf(7);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("column.cfg"), std::string::npos) << boxes[0];
}

// A disk that does not take the part walk's "Macros.txt": the parts it lost are not offered as the drawing's. The
// failure is said once, no dialog opens and the drawing stays as it was.
TEST_F(KelvrinPositions, APartWalkTheDiskDoesNotTakeIsSaidAndNothingOffered) {
  Load(ScrewsAndNut());
  const std::string before = host().Dump(false);
  Script(R"({"steps": [{"message": "ok"}]})");
  {
    qv::test::FileSizeLimit fullDisk(100);
    EXPECT_EQ(Run("116"), 0);
  }
  const std::vector<std::string> boxes = ArgsOf(7);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Temp-Datei"), std::string::npos) << boxes[0];
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(host().Dump(false), before);
}

TEST_F(KelvrinPositions, StructureViewNumbersEveryPartInWalkOrder) {
  Load(ScrewsAndNut());
  WritePrivateProfileStringA("Einstellungen", "Startwert", "10", kProfile);
  WritePrivateProfileStringA("Einstellungen", "Schrittweite", "5", kProfile);
  Script(R"({"steps": [{"dialog": 207, "actions": [{"click": 1017}]},
      {"dialog": 207, "actions": [{"select": 1018, "row": 2}, {"expect": 1001, "text": "20"}, {"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(GroupLines(dump, "Schraube1"), Written("10", "Schraube", "DIN 912", "M8x20", 1));
  EXPECT_EQ(GroupLines(dump, "Schraube2"), Written("15", "Schraube", "DIN 912", "M8x20", 1));
  EXPECT_EQ(GroupLines(dump, "Mutter"), Written("20", "Mutter", "DIN 934", "M8", 1));
}

TEST_F(KelvrinPositions, GroupedViewReopensWithBlankNumbersAndCountedQuantities) {
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"click": 1019}]},
      {"dialog": 207, "actions": [{"select": 1018, "row": 0}, {"expect": 1001, "text": ""}, {"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(GroupLines(dump, "Schraube2"), Written("", "Schraube", "DIN 912", "M8x20", 2));
  EXPECT_EQ(GroupLines(dump, "Mutter"), Written("", "Mutter", "DIN 934", "M8", 1));
}

TEST_F(KelvrinPositions, ShiftByMinusThreeAddsThreeFromTheSelectedRowOn) {
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"select": 1018, "row": 1}, {"click": 1023},
      {"dialog": 245, "actions": [{"expect": 1001, "text": "1"}, {"set": 1001, "text": "-3"}, {"ok": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(GroupLines(dump, "Schraube1"), Written("1", "Schraube", "DIN 912", "M8x20", 2));
  EXPECT_EQ(GroupLines(dump, "Mutter"), Written("6", "Mutter", "DIN 934", "M8", 1));
}

TEST_F(KelvrinPositions, HelpAndSettingsOfTheDialog) {
  Load(ScrewsAndNut());
  qv::ClearHelpRequests();
  Script(R"({"steps": [{"dialog": 207, "actions": [{"f1": true}, {"click": 1020}, {"set": 1002, "text": "7"},
      {"leave": 1002}, {"cancel": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_NE(qv::HelpRequests().back().file.find("::/WordDocuments/dbinfoerzeugen.htm"), std::string::npos);
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "AutoMenge", ""), "1");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Startwert", ""), "7");
  EXPECT_EQ(Count(host().Dump(false), "info \"POS: "), 0u) << "Cancel writes nothing back";
}

// Start and step of the numbering are counts typed whole: "Nummerierung neu" refuses "12,5", "abc" or "" with the
// framework's message and numbers nothing; leaving a field keeps only a count in the settings.
TEST_F(KelvrinPositions, TypedStartAndStepAreTakenWholeOrRefused) {
  Load(ScrewsAndNut());
  WritePrivateProfileStringA("Einstellungen", "Startwert", "10", kProfile);
  WritePrivateProfileStringA("Einstellungen", "Schrittweite", "5", kProfile);
  for (const char* field : {"1002", "1003"}) {
    for (const char* text : {"12,5", "10 mm", "", "abc", "1e400", "2.5"}) {
      SCOPED_TRACE(std::string(field) + " \"" + text + "\"");
      qv::ClearMessageBoxes();
      Script((std::string(R"({"steps": [{"dialog": 207, "actions": [{"set": )") + field + R"(, "text": ")" + text +
              R"("}, {"leave": )" + field + R"(}, {"click": 1021}, {"message": "ok"}, {"select": 1018, "row": 2},
              {"expect": 1001, "text": "20"}, {"cancel": true}]}]})")
                 .c_str());
      EXPECT_EQ(Run("116"), 0);
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter an integer.");
      EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Startwert", ""), "10");
      EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Schrittweite", ""), "5");
    }
  }
  qv::ClearMessageBoxes();
  Script(R"({"steps": [{"dialog": 207, "actions": [{"set": 1002, "text": " 7 "}, {"leave": 1002}, {"click": 1021},
      {"select": 1018, "row": 2}, {"expect": 1001, "text": "17"}, {"cancel": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Startwert", ""), "7");
}

TEST_F(KelvrinPositions, StepZeroOnOkIsRefusedAndNothingIsWritten) {
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"set": 1003, "text": "0"}, {"ok": true}, {"message": "ok"},
      {"cancel": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter an integer between 1 and 9999.");
  EXPECT_EQ(Count(host().Dump(false), "info \"POS: "), 0u);
  EXPECT_FALSE(host().Called(14)) << "dbinf.tmp is not read back";
}

TEST_F(KelvrinPositions, SwapExchangesTheNumbersOfTwoRows) {
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"select": 1018, "row": 1}, {"click": 1022},
      {"expect": 1001, "text": "1"}, {"select": 1018, "row": 1}, {"expect": 1001, "text": "3"}, {"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(GroupLines(dump, "Schraube2"), Written("3", "Schraube", "DIN 912", "M8x20", 2));
  EXPECT_EQ(GroupLines(dump, "Mutter"), Written("1", "Mutter", "DIN 934", "M8", 1));
}

TEST_F(KelvrinPositions, NamesAndValuesOutsideAsciiCrossBackIntoTheDrawing) {
  // The group's OEM name stands in as the designation and comes back unchanged; a value typed in the dialog (ANSI)
  // is stored in OEM, "€" as the conversion gives it. The text form shows the OEM texts in UTF-8.
  const std::string name = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C";  // äöüßÄÖÜ
  const std::string typed = qv::OemToUtf8(qv::AnsiToOem("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80"));
  struct Case {
    const char* edit;  // the actions of the row dialog, or none
    std::string expected;
  } cases[] = {{nullptr, "  info \"Bezeichnung: " + name + "\"\n"},
               {R"({"dblclick": 1018, "row": 0}, {"dialog": 238, "actions": [
                   {"set": 1005, "text": "\u00e4\u00f6\u00fc\u00df\u00c4\u00d6\u00dc\u20ac"}, {"ok": true}]}, )",
                "  info \"" SIZE_LABEL ": " + typed + "\"\n"}};
  for (const Case& c : cases) {
    Load(Drawing(Part(name.c_str(), "Norm:DIN 625|" SIZE_LABEL ":M8")));
    Script((std::string(R"({"steps": [{"dialog": 207, "actions": [)") + (c.edit ? c.edit : "") +
            R"({"ok": true}]}]})").c_str());
    EXPECT_EQ(Run("116"), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    const std::string dump = host().Dump(false);
    EXPECT_NE(dump.find("\"" + name + "\"\n"), std::string::npos) << dump;
    const std::string lines = GroupLines(dump, name);
    EXPECT_NE(lines.find(c.expected), std::string::npos) << lines;
  }
}

TEST_F(KelvrinPositions, EditingARowWritesItsFieldsAndLock) {
  Load(ScrewsAndNut());
  Script(R"({"steps": [{"dialog": 207, "actions": [{"dblclick": 1018, "row": 0},
      {"dialog": 238, "actions": [{"expect": 1001, "text": "1"}, {"expect": 1002, "text": "2"},
        {"set": 1005, "text": "4711"}, {"check": 1022, "value": true}, {"ok": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Run("116"), 0);
  const std::string dump = host().Dump(false);
  const std::string lines = GroupLines(dump, "Schraube2");
  EXPECT_NE(lines.find("  info \"" SIZE_LABEL ": 4711\"\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("  info \"IDNR: 4711\"\n  info \"Gesperrt:1 4711\"\n"), std::string::npos) << lines;
}

TEST_F(KelvrinPositions, DesignationWithABracketKeepsEqualPartsInOneRow) {
  const std::string pipe = "Bezeichnung:Rohr [DN 50]|Norm:DIN 2448";
  Load(Drawing(Part("Rohr1", pipe) + Part("Rohr2", pipe)));
  EXPECT_EQ(RunAccepted(), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(Count(dump, "info \"POS: 1\""), 2u) << dump;
  EXPECT_EQ(Count(dump, "info \"Anzahl:2\""), 2u) << dump;
}

TEST_F(KelvrinPositions, NormIsTakenFromTheDesignation) {
  Load(Drawing(Part("Schraube", "Bezeichnung:Schraube DIN 912 ISO 4762")));
  EXPECT_EQ(RunAccepted(), 0);
  const std::string lines = GroupLines(host().Dump(false), "Schraube");
  EXPECT_NE(lines.find("Bezeichnung: Schraube\"\n  info \"Norm: ISO 4762\""), std::string::npos) << lines;
}

// Each step of the dialog that writes "Macros.txt", which the write-back and a reopened view read, with the disk full
// from the click that starts it: the user learns once that the file could not be written, the dialog ends, and no
// part takes what the file held before; a view does not open again on it. With room on the disk the same steps
// write the user's choice back into the parts.
TEST_F(KelvrinPositions, AnEditTheListCannotTakeEndsTheDialogWithoutWritingBack) {
  struct Case {
    const char* actions;   // the user's steps in the dialog, the last of them the one that writes
    const char* fullFrom;  // the event from which the disk is full
    bool reopens;          // the step opens the dialog again, whose own step then only OKs
    const char* part;
    const char* written;   // a line of the part after the write-back with room on the disk
  } cases[] = {
      {R"({"select": 1018, "row": 0}, {"click": 1070},
          {"dialog": 238, "actions": [{"set": 1001, "text": "7"}, {"ok": true}]})",
       R"(user: {"click":1070})", false, "Schraube1", "POS: 7"},
      {R"({"select": 1018, "row": 1}, {"click": 1022})", R"(user: {"click":1022})", false, "Mutter", "POS: 1"},
      {R"({"set": 1002, "text": "10"}, {"click": 1021})", R"(user: {"click":1021})", false, "Mutter", "POS: 11"},
      {R"({"select": 1018, "row": 1}, {"click": 1023},
          {"dialog": 245, "actions": [{"set": 1001, "text": "5"}, {"ok": true}]})",
       R"(user: {"click":1023})", false, "Mutter", "POS: 8"},
      {R"({"click": 1027})", R"(user: {"click":1027})", false, "Mutter", "Anzahl:1"},
      {R"({"click": 1017})", R"(user: {"click":1017})", true, "Schraube2", "POS: 2"},
      {R"({"click": 1019})", R"(user: {"click":1019})", true, "Mutter", "POS: \""},
      // The reopened structure view's rows write their designations and quantities as the dialog opens.
      {R"({"click": 1017})", "dialog closed:", true, "Schraube2", "POS: 2"},
  };
  const std::string nutOfFive = "Bezeichnung:Mutter|Norm:DIN 934|" SIZE_LABEL ":M8|Anzahl:5";
  const std::string parts =
      Drawing(Part("Schraube1", kScrew) + Part("Schraube2", kScrew) + Part("Mutter", nutOfFive));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    SCOPED_TRACE(c.fullFrom);
    // Each case numbers from 1 by 1, whatever the one before left.
    WritePrivateProfileStringA("Einstellungen", "Startwert", "1", kProfile);
    Load(parts);
    const std::string before = host().Dump(false);
    const std::string reopened = c.reopens ? R"(, {"dialog": 207, "actions": [{"ok": true}]})" : "";
    qv::ClearMessageBoxes();
    Script((R"({"steps": [{"dialog": 207, "actions": [)" + std::string(c.actions) + "]}" + reopened + "]}").c_str());
    {
      qv::test::FileSizeLimitFromEvent fullDisk(c.fullFrom, 64);
      EXPECT_EQ(Run("116"), 0);
      ASSERT_TRUE(fullDisk.Reached());
    }
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    std::vector<std::string> said;
    for (const qv::MessageBoxRecord& box : qv::MessageBoxes()) said.push_back(box.text);
    EXPECT_EQ(said, std::vector<std::string>{"Die Datei \".\\kelvrin\\Macros.txt\" kann nicht geschrieben werden."});
    EXPECT_TRUE(ArgsOf(7).empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), c.reopens ? 1u : 0u) << "no view opened again";
    EXPECT_EQ(host().Dump(false), before) << "nothing written back";
    EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Macros.txt"));

    qv::ClearMessageBoxes();
    const std::string ok = c.reopens ? "" : R"(, {"ok": true})";
    Script((R"({"steps": [{"dialog": 207, "actions": [)" + std::string(c.actions) + ok + "]}" + reopened + "]}")
               .c_str());
    EXPECT_EQ(Run("116"), 0);
    EXPECT_TRUE(qv::MessageBoxes().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    const std::string lines = GroupLines(host().Dump(false), c.part);
    EXPECT_NE(lines.find(std::string("  info \"") + c.written), std::string::npos) << lines;
  }
}

// The user ticks "Menge automatisch", sets start 10 and step 5 and opens the structure view. Kelvrin.ini keeps them
// for the next command only: with the disk full for it (but not for "Macros.txt") nothing is said, and the view opens
// with the user's start, step and quantity mode all the same, numbering from 10 by 5 and showing each equal screw's
// counted quantity. With room on the disk the profile takes them as well.
TEST_F(KelvrinPositions, AViewOpensAgainWithTheUsersStartStepAndQuantityMode) {
  for (const bool fullDisk : {true, false}) {
    SCOPED_TRACE(fullDisk ? "full disk" : "room on the disk");
    Load(ScrewsAndNut());
    const std::string before = ReadWorkFile("Kelvrin.ini");
    qv::ClearMessageBoxes();
    Script(R"({"steps": [{"dialog": 207, "actions": [{"click": 1020}, {"set": 1002, "text": "10"},
        {"set": 1003, "text": "5"}, {"click": 1017}]},
        {"dialog": 207, "actions": [{"expect": 1002, "text": "10"}, {"expect": 1003, "text": "5"},
                                    {"expect": 1020, "checked": true}, {"ok": true}]}]})");
    {
      // Below the profile, above the part list of this drawing.
      std::optional<qv::test::FileSizeLimitFromEvent> limit;
      if (fullDisk) limit.emplace(R"(user: {"click":1020})", 2048);
      EXPECT_EQ(Run("116"), 0);
      if (fullDisk) {
        ASSERT_TRUE(limit->Reached());
      }
    }
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_TRUE(qv::MessageBoxes().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    const std::string dump = host().Dump(false);
    EXPECT_EQ(GroupLines(dump, "Schraube1"), Written("10", "Schraube", "DIN 912", "M8x20", 2));
    EXPECT_EQ(GroupLines(dump, "Schraube2"), Written("15", "Schraube", "DIN 912", "M8x20", 2));
    EXPECT_EQ(GroupLines(dump, "Mutter"), Written("20", "Mutter", "DIN 934", "M8", 1));
    if (fullDisk) {
      EXPECT_EQ(ReadWorkFile("Kelvrin.ini"), before);
    } else {
      EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "AutoMenge", ""), "1");
      EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Startwert", ""), "10");
      EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "Schrittweite", ""), "5");
    }
  }
}

// Balloons of command 117: a part with a position, one whose first line is no position, and the circle choice.
// A value or a group name whose line breaks come with lines that look like a section, a lock or a position: the
// walk's work file, as the structure view (115) and the position dialog (116) read it, keeps each part in its own
// section with its line breaks as blanks (read by an INI reader of its own as the dialog opens). Every part is then
// shown, numbered and written back, none locked, none given a second position; a value the user left as it was
// goes back into the drawing as it was, line breaks and all.
TEST_F(KelvrinPositions, LineBreaksInValuesAndNamesAddNoSectionLockOrPosition) {
  const std::string plate = "Platte\\x0D\\x0A[3]\\x0D\\x0AGesperrt=1";  // the group's name in the text form
  const struct {
    const char* designation;  // in the text form
    const char* read;         // as the work file holds it
  } values[] = {
      {"Welle\\x0A[2]\\x0AGesperrt=1", "Welle [2] Gesperrt=1"},
      {"Welle\\x0D\\x0APOS: 99\\x0D\\x0AGesperrt:1", "Welle POS: 99 Gesperrt:1"},
  };
  const struct {
    const char* command;
    const char* script;
  } commands[] = {
      {"115", R"({"steps": [{"dialog": 135, "actions": [{"ok": true}]}]})"},
      {"116", R"({"steps": [{"dialog": 207, "actions": [{"expect": 1018, "rows": 3}, {"ok": true}]}]})"},
  };
  std::vector<std::string> copies;  // "Macros.txt" as each dialog opened
  for (const auto& v : values) {
    for (const auto& c : commands) {
      const std::string at = std::string(c.command) + ", " + v.read;
      Load(Drawing(Part("Welle", std::string("Bezeichnung:") + v.designation + "|Norm:DIN 1") +
                   Part(plate.c_str(), "") + Part("Mutter", "Bezeichnung:Mutter")));
      const std::filesystem::path copy = work() / ("Macros-" + std::to_string(copies.size()) + ".txt");
      copies.push_back(copy.string());
      qv::Events().SetSink([&](const std::string& event) {
        if (event.rfind("dialog opened:", 0) == 0 && !std::filesystem::exists(copy)) {
          std::filesystem::copy_file(work() / "kelvrin" / "Macros.txt", copy);
        }
      });
      Script(c.script);
      EXPECT_EQ(Run(c.command), 0) << at;
      qv::Events().SetSink(nullptr);
      if (std::string(c.command) != "116") continue;

      const std::string dump = host().Dump(false);
      std::string welle = Written("1", "@", "DIN 1", "", 1);
      welle.replace(welle.find("Bezeichnung: @"), 14, std::string("Bezeichnung:") + v.designation);
      EXPECT_EQ(GroupLines(dump, "Welle"), welle) << at;
      EXPECT_EQ(GroupLines(dump, plate), Written("2", "Platte [3] Gesperrt=1", "", "", 1)) << at;
      EXPECT_EQ(GroupLines(dump, "Mutter"), Written("3", "Mutter", "", "", 1)) << at;
    }
  }

  const std::vector<qv::test::PlatformIniRead> read = qv::test::ReadInisAsPlatform(copies);
  for (std::size_t k = 0; k < copies.size(); ++k) {
    const auto& v = values[k / std::size(commands)];
    const std::string at = std::string(commands[k % std::size(commands)].command) + ", " + v.read;
    const qv::test::PlatformIniRead& macros = read[k];
    ASSERT_TRUE(macros.read) << at;
    std::vector<std::string> parts;
    for (const std::string& head : macros.heads) {
      if (head != "Anzahl" && head.rfind("Gleichteil:", 0) != 0) parts.push_back(head);
    }
    EXPECT_EQ(parts, (std::vector<std::string>{"1", "2", "3"})) << at;
    EXPECT_EQ(macros.Value("1", "Name"), "Welle") << at;
    EXPECT_EQ(macros.Value("1", "Bezeichnung"), v.read) << at;
    EXPECT_EQ(macros.Value("2", "Name"), "Platte [3] Gesperrt=1") << at;
    EXPECT_EQ(macros.Value("3", "Name"), "Mutter") << at;
    for (const char* part : {"1", "2", "3"}) EXPECT_EQ(macros.Value(part, "Gesperrt"), "(none)") << at;
  }
}

class KelvrinBalloons : public KelvrinPositions {
 protected:
  KelvrinBalloons() {
    Load(Drawing(Part("Welle", "POS: 12|Bezeichnung:Welle", "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\n") +
                 Part("Blech", "Bezeichnung:Blech|POS:3", "  line a=1,0,1,1,0,0 x1=0 y1=50 x2=20 y2=50\n")));
  }
};

TEST_F(KelvrinBalloons, FirstLineGivesTheNumber) {
  Script(R"({"steps": [{"dialog": 240, "actions": [{"ok": true}]}, {"pick": [10, 0]}, {"point": [10, 0]},
      {"point": [40, 20]}]})");
  EXPECT_EQ(Run("117"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(GroupLines(dump, "POSNUM.MAC"), "  info \"POS: 12\"\n  info \"Bezeichnung:Welle\"\n");
  EXPECT_NE(dump.find("\"12\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("circle a=1,1,1,1,1,1 cx=40 cy=20 r=5"), std::string::npos) << dump;
  EXPECT_TRUE(host().Called(47, "flags=218"));
  EXPECT_TRUE(host().Called(64));
}

TEST_F(KelvrinBalloons, PartWhoseFirstLineIsNoPositionIsNotAccepted) {
  Script(R"({"steps": [{"dialog": 240, "actions": [{"ok": true}]}, {"pick": [10, 50]}, {"pick": [10, 0]},
      {"point": [10, 0]}, {"point": [40, 20]}]})");
  EXPECT_EQ(Run("117"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(Count(dump, "\"POSNUM.MAC\""), 1u);
  EXPECT_EQ(GroupLines(dump, "POSNUM.MAC"), "  info \"POS: 12\"\n  info \"Bezeichnung:Welle\"\n");
}

// The options' radii are evaluated by the host as they are left; a text it cannot evaluate stays as typed, never
// put back to a number the user did not type, and OK refuses it: nothing is stored.
TEST_F(KelvrinBalloons, ARadiusTheHostCannotEvaluateStaysAsTypedAndIsRefused) {
  WritePrivateProfileStringA("Einstellungen", "PosiKreisRadius", "5.000000", kProfile);
  Script(R"({"steps": [{"dialog": 240, "actions": [{"click": 1021},
      {"dialog": 243, "actions": [{"set": 1001, "text": "7,5"}, {"leave": 1001}, {"expect": 1001, "text": "7,5"},
                                  {"ok": true}, {"message": "ok"}, {"set": 1001, "text": "2*4"}, {"leave": 1001},
                                  {"expect": 1001, "text": "8.000000"}, {"cancel": true}]},
      {"cancel": true}]}]})");
  EXPECT_EQ(Run("117"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Einstellungen", "PosiKreisRadius", ""), "5.000000");
}

TEST_F(KelvrinBalloons, CircleChoiceTwoPlacesNothingAndKeepsPicking) {
  WritePrivateProfileStringA("Einstellungen", "PosiKreis", "2", kProfile);
  Script(R"({"steps": [{"dialog": 240, "actions": [{"ok": true}]}, {"pick": [10, 0]}, {"point": [10, 0]},
      {"point": [40, 20]}, {"pick": [10, 0]}, {"point": [10, 0]}, {"point": [60, 20]}]})");
  EXPECT_EQ(Run("117"), 0);
  EXPECT_EQ(Count(host().Dump(false), "POSNUM.MAC"), 0u);
  EXPECT_FALSE(host().Called(47));
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "both picks were taken";
}

}  // namespace
}  // namespace kelvrin_positions_test
