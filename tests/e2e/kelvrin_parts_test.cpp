// Kelvrin.dll's part capture (118) and attribute-line conversion (121) through the stand-in host.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_parts_test {
namespace {

// Prefix of the host command that calls into Kelvrin.dll; the number appended picks the function,
// so kCall + "118" runs the part capture and kCall + "121" the conversion of attribute lines.
constexpr const char* kCall = "CallDll C:\\QUORVIS\\Kelvrin.dll ";

// Each test loads a drawing through Load, scripts the user's answers with Script and then reads
// the result from the host's dump, its recorded calls and the files in the work directory.
class KelvrinParts : public qv::test::E2eHostTest {
 protected:
  // Message boxes are cleared for each fixture, so checks on qv::MessageBoxes() see only the boxes
  // of their own test.
  KelvrinParts() { qv::ClearMessageBoxes(); }
  void Load(const std::string& text) {
    WriteWorkFile("teile.txt", text);
    // A failed ASSERT here returns from Load only; the calling test goes on to its own checks.
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  }
  int32_t Run118() { return host().Execute(std::string(kCall) + "118"); }
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The next search starts at at + 1, so overlapping matches are each counted: "aa" in "aaa"
    // counts 2.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// The smallest drawing the tests need: one line element from (0,0) to (10,0).
constexpr const char* kOneLine =
    "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n";

TEST_F(KelvrinParts, CaptureMakesANamedGroupOfTheSelectedElements) {
  Load(kOneLine);
  // Field 1022 must be hidden, 1004 gives the designation and the group's name, 1005 the IDNR
  // padded with blanks, and 1007 a material with a non-ASCII letter; the pick at (5,0) then
  // selects the line.
  Script(R"({"steps": [{"dialog": 238, "actions": [{"expect": 1022, "visible": false},
      {"set": 1004, "text": "Welle 1"}, {"set": 1005, "text": "  4711 "}, {"set": 1007, "text": "Stahl \u00e4"},
      {"ok": true}]}, {"pick": [5, 0]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "118"), 0);
  const std::string dump = host().Dump(false);
  // The IDNR typed as "  4711 " shows as "4711 ": leading blanks go and the trailing one stays.
  // Fields left empty still get their line, so all 13 lines are present in this fixed order.
  EXPECT_NE(dump.find("group a=1,0,1,1,0,0 \"Welle 1.mac\"\n"
                      "  info \"POS: \"\n  info \"Einheit: Stck\"\n  info \"Typ: \"\n  info \"Anzahl: 0\"\n"
                      "  info \"Ebene: \"\n  info \"Bezeichnung: Welle 1\"\n  info \"Norm: \"\n"
                      "  info \"IDNR: 4711 \"\n  info \"Werkstoff: Stahl \xC3\xA4\"\n  info \"Gewicht: \"\n"
                      "  info \"Bemerkung: \"\n  info \"Zeichnung: \"\n  info \"Stueckliste: \"\n"
                      "  point a=1,0,1,1,0,0 x=0 y=0 style=2 size=0.0001 flag27=1\n"),
            std::string::npos)
      << dump;
  // The point carries its own point part: 0.0001, 2 and a last byte 1.
  const qv::Element* point = nullptr;
  // Every element is scanned and the last point found is kept; the drawing holds one point only.
  host().drawing().ForEach([&](const qv::Element& e) {
    if (e.type == kTypePoint) point = host().drawing().Find(e.handle);
  });
  ASSERT_NE(point, nullptr);
  ASSERT_EQ(point->record.size(), 28u);
  EXPECT_EQ(point->DoubleAt(16), 0.0001);
  // Bytes 24 and 25 are read as a little-endian 16-bit value, which matches the style=2 in the
  // dump.
  EXPECT_EQ(point->record[24] | (point->record[25] << 8), 2);
  EXPECT_EQ(point->record[27], 1);
  // A non-zero parent puts the point inside the new group and not at the drawing's top level.
  EXPECT_NE(point->parent, 0);
  EXPECT_EQ(Count(dump, "line "), 1u) << "the original is gone, its copy is in the group:\n" << dump;
  EXPECT_NE(dump.find("  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend"), std::string::npos) << dump;
  // These check that the host got calls 47, 25 and 64 with these arguments and that the run ends
  // with a "RegenAll" command.
  EXPECT_TRUE(host().Called(47, "flags=218"));
  EXPECT_TRUE(host().Called(25, "mask=-1 second=-1"));
  EXPECT_TRUE(host().Called(64));
  EXPECT_EQ(host().Commands().back(), "RegenAll");
  // The dump shows UTF-8; "ä" is OEM 0x84 in the work file.
  EXPECT_NE(ReadWorkFile("kelvrin/dbinf.tmp").find("Werkstoff: Stahl \x84\r\n"), std::string::npos);
}

// A designation pasted with line breaks whose lines look like a position and a lock: "dbinf.tmp" holds the 13
// lines, each a line of its own, and the group the 13 entries: one position, no lock. The designation is the value
// with blanks for its line breaks (or its first line, where the field keeps one line only).
// The part's group is named "<Benennung>.mac", and the host keeps 255 characters of a name: a longer Benennung is
// refused in the host's box before anything is written or selected; up to 251 characters the group takes it whole.
TEST_F(KelvrinParts, CaptureRefusesANameTheHostWouldCut) {
  // The lengths lie on both sides of the limit: 251 + ".mac" is 255 characters, so 250 and 251
  // pass while 252 and 300 are refused.
  for (const std::size_t length : {250u, 251u, 252u, 300u}) {
    SCOPED_TRACE(length);
    Load(kOneLine);
    // The recorded calls are cleared, so the Called() checks of each length see only that run.
    host().ClearCalls();
    const std::string name(length, 'W');
    const std::string dialog =
        R"({"dialog": 238, "actions": [{"set": 1004, "text": ")" + name + R"("}, {"ok": true}]})";
    const bool refused = length > 251;
    // A refused length has no pick step in its script, so Remaining() == 0 shows that the refusal
    // asks for no selection.
    Script((R"({"steps": [)" + dialog + (refused ? "]}" : R"(, {"pick": [5, 0]}]})")).c_str());
    EXPECT_EQ(Run118(), 0);
    EXPECT_TRUE(host().Errors().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    if (!refused) {
      EXPECT_TRUE(ArgsOf(kCodeMessageBox).empty());
      EXPECT_NE(host().Dump(false).find("group a=1,0,1,1,0,0 \"" + name + ".mac\"\n"), std::string::npos);
      continue;
    }
    // The message names the typed length, for example "252 Zeichen".
    EXPECT_EQ(ArgsOf(kCodeMessageBox),
              std::vector<std::string>{"caption=Fehler! text=Die Benennung ist zu lang: " + std::to_string(length) +
                                       " Zeichen, erlaubt sind 251."});
    EXPECT_FALSE(host().Called(kCodeInsertElementGroup));
    EXPECT_FALSE(host().Called(kCodeReadTextFile)) << "nothing written and read back";
    EXPECT_EQ(host().Dump(false).find("group "), std::string::npos);
  }
}

TEST_F(KelvrinParts, APastedDesignationWithLineBreaksSetsNoSecondPositionAndNoLock) {
  Load(kOneLine);
  // Field 1001 gives position 7. The designation mixes CRLF and bare LF breaks before lines shaped
  // like a position and a lock.
  Script(R"({"steps": [{"dialog": 238, "actions": [{"set": 1001, "text": "7"},
      {"set": 1004, "text": "Welle\r\nPOS: 99\nGesperrt:1"}, {"ok": true}]}]})");
  EXPECT_EQ(Run118(), 0);
  const std::string file = ReadWorkFile("kelvrin/dbinf.tmp");
  std::vector<std::string> names;
  std::string designation;
  // Every line of dbinf.tmp must end in CRLF; text after the last CRLF fails the ASSERT. A line's
  // name is its text up to the first colon.
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << file;
    const std::string line = file.substr(at, end - at);
    names.push_back(line.substr(0, line.find(':')));
    if (names.back() == "Bezeichnung") designation = line;
    at = end + 2;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"POS", "Einheit", "Typ", "Anzahl", "Ebene", "Bezeichnung", "Norm", "IDNR",
                                             "Werkstoff", "Gewicht", "Bemerkung", "Zeichnung", "Stueckliste"}));
  EXPECT_TRUE(designation == "Bezeichnung: Welle POS: 99 Gesperrt:1" || designation == "Bezeichnung: Welle")
      << designation;

  const std::string dump = host().Dump(false);
  // The group holds exactly 13 lines, none added for the "POS: 99" or "Gesperrt:1" inside the
  // designation.
  EXPECT_EQ(Count(dump, "  info \""), 13u) << dump;
  EXPECT_EQ(Count(dump, "  info \"POS"), 1u) << dump;
  // The position comes from field 1001 and not from the pasted text.
  EXPECT_NE(dump.find("  info \"POS: 7\"\n"), std::string::npos) << dump;
  EXPECT_EQ(Count(dump, "  info \"Gesperrt"), 0u) << dump;
  EXPECT_NE(dump.find("  info \"" + designation + "\"\n"), std::string::npos) << dump;
}

TEST_F(KelvrinParts, CaptureWithoutSelectionHoldsOnlyThePoint) {
  Load(kOneLine);
  // The script has no pick step, so nothing is selected and the group takes the point alone.
  Script(R"({"steps": [{"dialog": 238, "actions": [{"set": 1004, "text": "W\u00e4lle"}, {"ok": true}]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "118"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"W\xC3\xA4lle.mac\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("  point a=1,0,1,1,0,0 x=0 y=0"), std::string::npos) << dump;
  // The line stays outside the group, just before it in the dump.
  EXPECT_NE(dump.find("line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\ngroup"), std::string::npos) << dump;
}

TEST_F(KelvrinParts, CancelledCaptureWritesNothing) {
  Load(kOneLine);
  Script(R"({"steps": [{"dialog": 238, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "118"), 0);
  // After Cancel the host sees neither call 47 nor call 14.
  EXPECT_FALSE(host().Called(47));
  EXPECT_FALSE(host().Called(14));
}

TEST_F(KelvrinParts, CaptureWithoutAWorkFileMakesNoGroup) {
  Load(kOneLine);
  // TEMP points at a directory that does not exist, so the work file cannot be written; the script
  // answers the error box (call 7) with OK.
  WriteWorkFile("Kelvrin.ini", "[Standards]\r\nTEMP=.\\fehlt\r\n");
  Script(R"({"steps": [{"dialog": 238, "actions": [{"set": 1004, "text": "Welle"}, {"ok": true}]},
      {"message": "OK"}]})");
  EXPECT_EQ(Run118(), 0);
  EXPECT_TRUE(host().Called(7, "Fehler!"));
  EXPECT_FALSE(host().Called(47));
}

TEST_F(KelvrinParts, ConvertingRemovesOneQuestionMarkAndKeepsLongBlocks) {
  std::string drawing = "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Teil\"\n  info \"?POS:3\"\n"
                        "  info \"??X\"\n";
  const std::string longLine = "Bemerkung:" + std::string(190, 'x');
  // Each line is 10 + 190 = 200 characters, and 40 of them make the 8000 bytes that must come back
  // unsplit.
  for (int i = 0; i < 40; ++i) drawing += "  info \"" + longLine + "\"\n";  // 8000 bytes
  drawing += "  info \"Ende:1\"\nend a=1,0,1,1,0,0\n";
  Load(drawing);
  EXPECT_EQ(host().Execute(std::string(kCall) + "121"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("  info \"POS:3\"\n  info \"?X\"\n"), std::string::npos) << dump;
  EXPECT_EQ(Count(dump, longLine), 40u);
  EXPECT_NE(dump.find("  info \"Ende:1\"\nend"), std::string::npos);
  // The conversion ends with exactly one box.
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konvertierung beendet!");
}

// The scratch file is written over for each group: a group after a longer one takes its own lines only, and the
// last group's lines stay in the file.
TEST_F(KelvrinParts, EachGroupTakesItsOwnLinesAndTheLastStayInTheScratchFile) {
  // "Lang" has more and longer lines than "Kurz", so lines left over in the scratch file would
  // show up in the second group.
  const std::string remark = "Bemerkung:" + std::string(300, 'x');
  Load("quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Lang\"\n  info \"?" + remark +
       "\"\n  info \"?POS:1\"\n  info \"Norm:DIN 912\"\nend a=1,0,1,1,0,0\n"
       "group a=1,0,1,1,0,0 \"Kurz\"\n  info \"??POS:2\"\nend a=1,0,1,1,0,0\n");
  EXPECT_EQ(host().Execute(std::string(kCall) + "121"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"Lang\"\n  info \"" + remark + "\"\n  info \"POS:1\"\n  info \"Norm:DIN 912\"\nend"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("\"Kurz\"\n  info \"?POS:2\"\nend"), std::string::npos) << dump;
  // Only the last group's line is left, with its CRLF and its remaining "?".
  EXPECT_EQ(ReadWorkFile("kelvrin/Macros.txt"), "?POS:2\r\n");
}

// Lines that cannot be written whole are not read back into a group: each group says so and keeps its lines.
TEST_F(KelvrinParts, AScratchFileThatTakesNothingLeavesEveryGroupAsItWas) {
  const std::string drawing =
      "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"A\"\n  info \"?POS:1\"\nend a=1,0,1,1,0,0\n"
      "group a=1,0,1,1,0,0 \"B\"\n  info \"?POS:2\"\nend a=1,0,1,1,0,0\n";
  Load(drawing);
  const std::string before = host().Dump(false);
  // A link to /dev/full opens without error but fails every write.
  std::filesystem::create_symlink("/dev/full", work() / "kelvrin" / "Macros.txt");
  EXPECT_EQ(host().Execute(std::string(kCall) + "121"), 0);
  // The dump matches the one taken before the run, so no group lost or changed a line.
  EXPECT_EQ(host().Dump(false), before);
  // Two groups give two calls to 7, one for each group.
  EXPECT_EQ(ArgsOf(7).size(), 2u) << "one message a group";
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konvertierung beendet!");
}

}  // namespace
}  // namespace kelvrin_parts_test
