// Kelvrin's walks and work files: "Macros.txt" from the part walk, "STCK.INI" from the position walk, the group
// member callbacks, "column.cfg" and the lines of "dbinf.tmp".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostapi/host_functions.h"
#include "mech/positions/dbinf_file.h"
#include "mech/positions/part_walk.h"
#include "mech/positions/work_files.h"
#include "platform/profile.h"
#include "platform/scratch_file.h"
#include "tests/foundation/ui_fixture.h"

namespace part_walk_test {
namespace {

constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";
constexpr const char* kMacros = ".\\kelvrin\\Macros.txt";

// An assembly holding a screw, a skipped symbol, a balloon, a group whose name differs from a skipped one only by
// case, and a group without lines. Information entries are OEM; "\xC3\xBC" in the text form is "ü" (0x81).
constexpr const char* kDrawing =
    "quorvis-drawing 1\n"
    "elements\n"
    "group #1 a=1,0,1,1,0,0 \"Baugruppe\"\n"
    "  info \"POS:1\"\n"
    "  group #2 a=1,0,1,1,0,0 \"Schraube\"\n"
    "    info \"Norm:DIN 912:1995\"\n"
    "    info \"Bemerkung:gepr\xC3\xBC" "ft\"\n"
    "    info \"ohne Doppelpunkt\"\n"
    "    line #3 a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n"
    "  end #4 a=1,0,1,1,0,0\n"
    "end #5 a=1,0,1,1,0,0\n"
    "group #6 a=1,0,1,1,0,0 \"Kantensymbol.MAC\"\n"
    "  info \"POS:9\"\n"
    "end #7 a=1,0,1,1,0,0\n"
    "group #8 a=1,0,1,1,0,0 \"kantensymbol.MAC\"\n"
    "end #9 a=1,0,1,1,0,0\n"
    "group #10 a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
    "  info \"POS:1\"\n"
    "end #11 a=1,0,1,1,0,0\n";

class PartWalk : public qv::test::UiFixture {
 protected:
  PartWalk() { std::filesystem::create_directories(work() / "kelvrin"); }
  void Load(const char* text) {
    WriteWorkFile("teile.txt", text);
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\teile.txt"));
  }
  std::string Macros() { return ReadWorkFile("kelvrin/Macros.txt"); }
};

TEST_F(PartWalk, ListsEveryPartWithLevelNameAndConvertedLines) {
  Load(kDrawing);
  kelvrin::ListAllParts(kMacros);
  EXPECT_EQ(kelvrin::EntryCount, 4);
  EXPECT_EQ(Macros(),
            "[1]\r\nmacid=1\r\nEbene=1\r\nName=Baugruppe\r\nPOS=1\r\n"
            "[2]\r\nmacid=2\r\nEbene=2\r\nName=Schraube\r\nNorm=DIN 912:1995\r\nBemerkung=gepr\xFC" "ft\r\n"
            "ohne Doppelpunkt\r\n"
            "[3]\r\nmacid=8\r\nEbene=1\r\nName=kantensymbol.MAC\r\n"
            "[4]\r\nmacid=10\r\nEbene=1\r\nName=POSNUM.MAC\r\nPOS=1\r\n"
            "[Anzahl]\r\nAnz=4\r\n");
  EXPECT_EQ(kelvrin::WalkLevel, 0) << "every header has its end";
  EXPECT_TRUE(host().Called(11, "Lese 4"));
}

// A name or a value with line breaks stays on its key's line, a line break as a blank; a line that would open a
// section is written as a comment: every part keeps its own section.
TEST_F(PartWalk, LineBreaksAndSectionHeadsInAPartStayInItsSection) {
  Load("quorvis-drawing 1\nelements\n"
       "group #1 a=1,0,1,1,0,0 \"Welle\\x0A[2]\"\n"
       "  info \"Bezeichnung:Welle\\x0D\\x0A[2]\\x0AGesperrt=1\"\n"
       "  info \"[3]\"\n"
       "  info \" [Anzahl]x:1\"\n"
       "end #2 a=1,0,1,1,0,0\n"
       "group #3 a=1,0,1,1,0,0 \"Mutter\"\n  info \"POS:2\"\nend #4 a=1,0,1,1,0,0\n");
  kelvrin::ListAllParts(kMacros);
  EXPECT_EQ(Macros(),
            "[1]\r\nmacid=1\r\nEbene=1\r\nName=Welle [2]\r\nBezeichnung=Welle [2] Gesperrt=1\r\n;[3]\r\n; [Anzahl]x=1\r\n"
            "[2]\r\nmacid=3\r\nEbene=1\r\nName=Mutter\r\nPOS=2\r\n"
            "[Anzahl]\r\nAnz=2\r\n");
}

TEST_F(PartWalk, DrawingWithoutGroupsGivesNoSections) {
  Load("quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=0\n");
  kelvrin::ListAllParts(kMacros);
  EXPECT_EQ(Macros(), "[Anzahl]\r\nAnz=0\r\n");
}

// A part list that cannot be made is said once, whatever the number of groups, and no group is walked into it.
TEST_F(PartWalk, AMissingWorkFolderIsReportedOnceAndNoPartIsListed) {
  Load(kDrawing);
  WritePrivateProfileStringA("Standards", "TEMP", ".\\fehlt", kProfile);
  EXPECT_FALSE(kelvrin::ListAllParts(".\\fehlt\\Macros.txt"));
  int boxes = 0;
  for (const auto& call : host().Calls()) {
    if (call.code == 7) ++boxes;
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(host().Called(7, "Konnte Temp-Datei nicht"));
  EXPECT_EQ(kelvrin::EntryCount, 0);
}

TEST_F(PartWalk, PositionWalkTakesBalloonsPartsOrBoth) {
  const char* drawing =
      "quorvis-drawing 1\nelements\n"
      "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n  info \"POS:1\"\nend a=1,0,1,1,0,0\n"
      "group a=1,0,1,1,0,0 \"POSNUM.mac\"\n  info \"POS:2\"\nend a=1,0,1,1,0,0\n"
      "group a=1,0,1,1,0,0 \"Teil\"\n  info \"POS:3\"\nend a=1,0,1,1,0,0\n";
  struct Case {
    const char* posNum;
    const char* bauteil;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, "[1]\r\nPOS=1\r\n"},
      {"0", "1", "[1]\r\nPOS=2\r\n[2]\r\nPOS=3\r\n"},
      {"1", "1", "[1]\r\nPOS=1\r\n[2]\r\nPOS=2\r\n[3]\r\nPOS=3\r\n"},
      {"0", "0", "[1]\r\nPOS=1\r\n[2]\r\nPOS=2\r\n[3]\r\nPOS=3\r\n"},
  };
  Load(drawing);
  for (const Case& c : cases) {
    WritePrivateProfileStringA("Partlist", "PosNum", c.posNum, kProfile);
    WritePrivateProfileStringA("Partlist", "Bauteil", c.bauteil, kProfile);
    std::filesystem::remove(work() / "kelvrin" / "STCK.INI");
    kelvrin::ListAllPositions();
    EXPECT_EQ(ReadWorkFile("kelvrin/STCK.INI"), c.expected) << (c.posNum ? c.posNum : "-");
    EXPECT_FALSE(kelvrin::ListPositionsLost);
  }
}

TEST_F(PartWalk, CollectingAGroupStopsAtItsOwnEnd) {
  Load(kDrawing);
  kelvrin::ResetCollectedMembers();
  HostForEachElementFrom(-1, -1, 1, &kelvrin::CollectGroupMembersCallback, &kelvrin::WalkRecord(),
                         kelvrin::WalkInfoBuffer(), 0, kelvrin::kWalkInfoBytes);
  EXPECT_EQ(kelvrin::CollectedHandles, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(kelvrin::CollectedCount, 4);
  EXPECT_EQ(kelvrin::LastGroupHandle, 2);
  HostInvokeCallback(&kelvrin::ShowGroupMembersCallback, nullptr);
  EXPECT_TRUE(host().Called(23));
}

TEST_F(PartWalk, KeepingGroupHeadersLeavesTheLastOne) {
  Load(kDrawing);
  HostForEachElementFrom(-1, -1, 0, &kelvrin::KeepGroupHeaderCallback, &kelvrin::WalkRecord(),
                         kelvrin::WalkInfoBuffer(), 0, kelvrin::kWalkInfoBytes);
  EXPECT_EQ(kelvrin::LastGroupHandle, 10);
}

TEST_F(PartWalk, ColumnOrderIsAPermutationOfTheFourteenColumns) {
  struct Case {
    const char* file;
    bool valid;
  } cases[] = {
      {"13\n12\n11\n10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n0\n", true},
      {"0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\nmore\n", true},
      {"0\n1\n2\n3\n", false},
      {"0\n0\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n", false},
      {"0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n14\n", false},
      {"-1\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n", false},
  };
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/column.cfg", c.file);
    EXPECT_EQ(kelvrin::ReadColumnOrder(".\\kelvrin\\column.cfg").has_value(), c.valid) << c.file;
  }
  EXPECT_FALSE(kelvrin::ReadColumnOrder(".\\kelvrin\\fehlt.cfg").has_value());
  const std::vector<int> order = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  ASSERT_TRUE(kelvrin::WriteColumnOrder(".\\kelvrin\\column.cfg", order));
  EXPECT_EQ(ReadWorkFile("kelvrin/column.cfg").substr(0, 9), "1\r\n0\r\n2\r\n");
  EXPECT_EQ(kelvrin::ReadColumnOrder(".\\kelvrin\\column.cfg"), order);
}

// Each line ends in CR LF; a line break within a line (CR LF, a lone CR or LF) is a blank, so that each line stays
// one entry; a shorter content written over a longer one leaves nothing of it behind.
TEST_F(PartWalk, DbInfHoldsTheLinesInTheHostsTextForm) {
  struct Case {
    std::vector<std::string> lines;
    const char* bytes;
  } cases[] = {
      {{"POS: 12", "Bemerkung: a\nb", "", "IDNR: \n"}, "POS: 12\r\nBemerkung: a b\r\n\r\nIDNR:  \r\n"},
      {{"Bezeichnung: Welle\r\nPOS: 99\rGesperrt:1"}, "Bezeichnung: Welle POS: 99 Gesperrt:1\r\n"},
      {{"\n\nx"}, "  x\r\n"},
      {{}, ""},
  };
  qv::ScratchFile file;
  for (const Case& c : cases) {
    ASSERT_TRUE(kelvrin::WriteDbInfLines(file, kelvrin::DbInfPath(), c.lines));
    EXPECT_EQ(ReadWorkFile("kelvrin/dbinf.tmp"), c.bytes);
  }
}

TEST(DbInfLines, CaptureLinesInOemWithTheQuantityAsNumber) {
  kelvrin::CaptureValues v;
  v.position = "3";
  v.unit = "Stck";
  v.name = "Welle \xE4";  // "ä" in 1252
  v.remark = "a ";
  const std::vector<std::string> lines = kelvrin::CaptureLines(v);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "POS: 3");
  EXPECT_EQ(lines[3], "Anzahl: 0");
  EXPECT_EQ(lines[5], "Bezeichnung: Welle \x84");
  EXPECT_EQ(lines[10], "Bemerkung: a ");
  EXPECT_EQ(lines[12], "Stueckliste: ");
}

// A part of the position dialog: number 1, size M8, IDNR 4711, quantity 2, locked in the dialog.
kelvrin::PositionValues LockedPart() {
  kelvrin::PositionValues v;
  v.pos = "1";
  v.unit = "Stck";
  v.size = "M8";
  v.idnr = "4711";
  v.quantity = 2;
  v.lockedInDialog = true;
  return v;
}

TEST(DbInfLines, PositionLinesWithGainAndLock) {
  const kelvrin::PositionValues v = LockedPart();
  const std::vector<std::string> plain = kelvrin::PositionLines(v, false, 2);
  ASSERT_EQ(plain.size(), 15u);
  EXPECT_EQ(plain[6], "Gr\x94\xE1" "e: M8");
  EXPECT_EQ(plain[12], "Anzahl:2");
  EXPECT_EQ(plain[13], "IDNR: 4711");
  EXPECT_EQ(plain[14], "Gesperrt:1 4711");
  const std::vector<std::string> gain = kelvrin::PositionLines(v, true, 0);
  ASSERT_EQ(gain.size(), 16u);
  EXPECT_EQ(gain[13], "AnzahlGAIN:0");
}

std::string BlockText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + '\0';
  return text;
}

qv::MergedInfo IntoBlock(const std::vector<std::string>& block, const std::vector<std::string>& lines) {
  const std::string text = BlockText(block);
  return kelvrin::PartBlockWithLines(text.data(), static_cast<int32_t>(block.size()), text.size(), lines);
}

// Every line of the part capture and of the position dialog bears a name the write-back replaces: a part Kelvrin
// made alone takes its new lines byte for byte, and a line no longer due (GAIN, the lock) goes.
TEST(DbInfLines, APartOfKelvrinsLinesAloneTakesTheNewLinesByteForByte) {
  kelvrin::CaptureValues capture;
  capture.position = "3";
  capture.name = "Welle \xE4";
  kelvrin::PositionValues v = LockedPart();
  const std::vector<std::string> full = kelvrin::PositionLines(v, true, 2);
  v.lockedInDialog = false;
  const std::vector<std::string> plain = kelvrin::PositionLines(v, false, 0);
  struct Case {
    std::vector<std::string> block, lines;
  } cases[] = {{kelvrin::CaptureLines(capture), full}, {full, plain}, {plain, full}};
  for (const Case& c : cases) {
    const qv::MergedInfo merged = IntoBlock(c.block, c.lines);
    EXPECT_EQ(merged.text, BlockText(c.lines));
    EXPECT_EQ(merged.count, static_cast<int32_t>(c.lines.size()));
    EXPECT_FALSE(merged.cut);
  }
}

// A line that is the group's own entry of its name with blanks for its line breaks leaves the entry as it was; a
// value that differs, or an entry of the name after the first, takes the line.
TEST(DbInfLines, AnEntryWithLineBreaksTheLineStandsForStaysAsItWas) {
  kelvrin::PositionValues v;
  v.pos = "1";
  v.designation = "Welle POS: 99 Gesperrt:1";
  v.remark = "neu";
  const std::vector<std::string> lines = kelvrin::PositionLines(v, false, 0);
  const std::string designation = "bezeichnung :  Welle\r\nPOS: 99\nGesperrt:1 ";
  struct Case {
    std::vector<std::string> block;
    std::vector<std::string> kept;  // the entries that stand in for the lines of their names
  } cases[] = {
      {{designation, "Bemerkung:alt\nzwei"}, {designation}},
      {{"Bezeichnung:Welle", designation}, {}},
      {{"Bezeichnung:Welle\nPOS: 98"}, {}},
      {{"Hersteller:Nord\nblech", designation}, {designation}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& entry : c.block) {
      if (entry.rfind("Hersteller", 0) == 0) expected.push_back(entry);
    }
    for (const std::string& line : lines) {
      const bool standsIn = !c.kept.empty() && line.rfind("Bezeichnung", 0) == 0;
      expected.push_back(standsIn ? c.kept[0] : line);
    }
    EXPECT_EQ(IntoBlock(c.block, lines).text, BlockText(expected)) << c.block[0];
  }
}

TEST(DbInfLines, EntriesOfOtherLibrariesStayInFrontOfTheNewLines) {
  kelvrin::PositionValues v;
  v.pos = "1";
  const std::vector<std::string> lines = kelvrin::PositionLines(v, false, 0);
  // "Prüfmaß:äöüß" in OEM, as the drawing keeps it.
  const std::string umlauts = "Pr\x81" "fma\xE1:\x84\x94\x81\xE1";
  const qv::MergedInfo merged =
      IntoBlock({"Hersteller:Nordblech", "POS:3", "Laenge:1000.0", "Gr\x94\xE1" "e:M6", umlauts, "gewicht:2"}, lines);
  std::vector<std::string> expected = {"Hersteller:Nordblech", "Laenge:1000.0", umlauts};
  expected.insert(expected.end(), lines.begin(), lines.end());
  EXPECT_EQ(merged.text, BlockText(expected));
  EXPECT_FALSE(merged.cut);
}

}  // namespace
}  // namespace part_walk_test
