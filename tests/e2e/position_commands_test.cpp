// Pormeda's position commands through the stand-in host: balloons (101), the assembly cut-out (104) and the
// information-block commands (105, 106), each run as "CallDll" with a scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace position_commands_test {
namespace {

constexpr const char* kProfile = "C:\\QUORVIS\\Pormeda.ini";

// Two parts: "Welle" with position 7 along y = 0, and a group without a position along y = 50.
constexpr const char* kParts =
    "quorvis-drawing 1\n"
    "elements\n"
    "group a=1,0,1,1,0,0 \"Welle\"\n"
    "  info \"POS:7\"\n"
    "  info \"Bezeichnung:Welle\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"Ohne\"\n"
    "  info \"Bezeichnung:Blech\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=50 x2=20 y2=50\n"
    "end a=1,0,1,1,0,0\n";

// Every test starts from kParts loaded into the host; the test expects 1 from PrtLoad.
class PositionCommands : public qv::test::E2eHostTest {
 protected:
  PositionCommands() {
    qv::ClearMessageBoxes();
    WriteWorkFile("teile.txt", kParts);
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  }
  // The command number follows the library path after one space, exactly as a user would type it.
  int32_t Run(const char* number) { return host().Execute(std::string("CallDll C:\\QUORVIS\\Pormeda.dll ") + number); }
  std::string Setting(const char* section, const char* key) {
    // "(none)" is the default returned for an absent key, so a test can tell a missing key from an
    // empty one.
    return qv::ReadProfileString(kProfile, section, key, "(none)");
  }
  // The calls of one code, in order.
  std::vector<std::string> CallsOf(int code) {
    std::vector<std::string> texts;
    for (const auto& call : host().Calls()) {
      if (call.code == code) texts.push_back(call.args);
    }
    return texts;
  }
  // The search restarts one character past each hit, so overlapping matches are counted; an empty
  // what counts text.size() + 1.
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(PositionCommands, BalloonForAPickedPart) {
  // The dialog is confirmed, the pick at (10, 0) lands on Welle's line, (0, 0) is the reference
  // point and (10, 0) the centre; the cursor entry at (20, 0) drives the preview.
  Script(R"({"steps": [{"dialog": 15003, "actions": [{"ok": true}]}, {"pick": [10, 0]},
      {"point": [0, 0]}, {"point": [10, 0], "cursor": [[20, 0]]}]})");
  EXPECT_EQ(Run("101"), 0);
  EXPECT_TRUE(host().Errors().empty());
  const std::string dump = host().Dump(false);
  const std::size_t balloon = dump.find("group a=1,0,1,1,0,0 \"POSNUM.MAC\"");
  ASSERT_NE(balloon, std::string::npos) << dump;
  const std::string group = dump.substr(balloon);
  // The number: height 5, 0.8 H below the centre, centred by the host's width at that height.
  EXPECT_NE(group.find("  info \"POS:7\"\n  info \"Bezeichnung:Welle\"\n  polyline a=1,1,1,1,1,1 p56=5 closed=0 "
                       "b66=5 b67=1\n    v 0 0 0\n    v 0 5 0\n  text a=1,1,1,1,1,1 m16=3.571428571 height=5 "
                       "m32=0.7142857143 oem80=255 oem82=255 x=8.214285714 y=-4 width=3.571428571 \"7\"\n"),
            std::string::npos)
      << group;
  EXPECT_NE(group.find("\"7\"\n  circle a=1,1,1,1,1,1 cx=10 cy=0 r=5\nend"), std::string::npos) << group;

  // The preview: the leader to the cursor's circle and the circle.
  ASSERT_GE(host().Previews().size(), 2u);
  // The preview leader ends at 15, that is, the cursor's x of 20 minus the radius of 5, and the
  // second preview is the circle (20, 0, 5) at the cursor.
  EXPECT_EQ(host().Previews()[0].type, 3);
  EXPECT_EQ(host().Previews()[0].values, (std::vector<double>{0, 0, 15, 0}));
  EXPECT_EQ(host().Previews()[1].values, (std::vector<double>{20, 0, 5}));

  EXPECT_EQ(CallsOf(306).size(), 1u);
  // count=3 matches the three elements of the group (polyline, text and circle); the info entries
  // are not counted.
  EXPECT_TRUE(host().Called(47, "name=POSNUM.MAC count=3"));
  EXPECT_NE(CallsOf(47).front().find("flags=218"), std::string::npos) << CallsOf(47).front();
  const std::vector<std::string> settings = CallsOf(110);
  ASSERT_EQ(settings.size(), 2u);
  // There are exactly two text-setting calls, and the last one puts back the host's own values.
  EXPECT_EQ(settings.back(), "height=3.5 width=2.5 spacing=0.5") << "the host's text settings restored last";
  // The insertion is not the final call, because the settings are restored after it.
  EXPECT_NE(host().Calls().back().code, 47);
}

TEST_F(PositionCommands, ReferenceEqualToCentreAndGroupsWithoutPosition) {
  // The second balloon's reference input is cancelled: it starts at the first balloon's centre.
  Script(R"({"steps": [{"dialog": 15003, "actions": [{"ok": true}]}, {"pick": [10, 50]}, {"pick": [10, 0]},
      {"point": [3, 3]}, {"point": [3, 3]}, {"pick": [10, 0]}]})");
  EXPECT_EQ(Run("101"), 0);
  const std::string dump = host().Dump(false);
  // There is one balloon in all: picking the group without a position adds none, and the script
  // ends before the last pick of Welle gets its points.
  EXPECT_EQ(Count(dump, "\"POSNUM.MAC\""), 1u) << dump;
  // Worked numbers: the reference (3, 3) equals the centre (3, 3), so the leader runs one radius
  // of 5 to the left, from (3, 3) to (−2, 3).
  EXPECT_NE(dump.find("    v 0 3 3\n    v 0 -2 3\n"), std::string::npos) << dump;
}

TEST_F(PositionCommands, CircleChoiceDecidesWhatIsInserted) {
  for (const char* choice : {"0", "2"}) {
    // The circle choice is written into the module profile before each run, and the script is
    // reset so each run starts at its first step.
    WritePrivateProfileStringA("Einstellungen", "PosiKreis", choice, kProfile);
    qv::UserScript::Instance().Reset();
    Script(R"({"steps": [{"dialog": 15003, "actions": [{"ok": true}]}, {"pick": [10, 0]},
        {"point": [0, 0]}, {"point": [10, 0]}, {"pick": [10, 0]}, {"point": [0, 0]}, {"point": [0, 20]}]})");
    // Only calls made after this index belong to this run.
    const std::size_t before = host().Calls().size();
    EXPECT_EQ(Run("101"), 0);
    int inserted = 0;
    for (std::size_t i = before; i < host().Calls().size(); ++i) {
      if (host().Calls()[i].code == 47) {
        ++inserted;
        // Each balloon inserted here has two elements, one fewer than the three of the default
        // run.
        EXPECT_NE(host().Calls()[i].args.find("count=2"), std::string::npos);
      }
    }
    // Choice "0" inserts both balloons; choice "2" inserts none, yet the script's second pick is
    // still consumed.
    EXPECT_EQ(inserted, std::string(choice) == "0" ? 2 : 0) << choice << ": picking goes on";
  }
}

TEST_F(PositionCommands, RadioThenCancelLeavesTheChoice) {
  // Radio 1008 is clicked and the dialog then cancelled; afterwards the stored PosiKreis reads "0"
  // and no balloon exists.
  Script(R"({"steps": [{"dialog": 15003, "actions": [{"click": 1008}, {"cancel": true}]}]})");
  EXPECT_EQ(Run("101"), 0);
  EXPECT_EQ(Setting("Einstellungen", "PosiKreis"), "0");
  EXPECT_EQ(host().Dump(false).find("POSNUM.MAC"), std::string::npos);
}

TEST_F(PositionCommands, CutOutGroupsEachSelectionWithTheBlock) {
  // Written under "POS" and read back under "Pos" at the end, so the lookup of this section does
  // not depend on its case.
  WritePrivateProfileStringA("POS", "CutOut", "0", "C:\\QUORVIS\\kelvrin\\db.ini");
  WriteWorkFile("lose.txt",
                "quorvis-drawing 1\nelements\n"
                "line a=1,0,1,1,0,0 x1=100 y1=0 x2=120 y2=0\n"
                "line a=1,0,1,1,0,0 x1=100 y1=10 x2=100 y2=10\n"
                "circle a=1,0,1,1,0,0 cx=200 cy=0 r=4\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\lose.txt"), 1);
  // Checkbox 1020 must be visible and unchecked, because CutOut is 0. The position becomes 3 and
  // the designation contains a non-ASCII letter. Each pick then hits one element, with (200, 4) on
  // top of the circle.
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"expect": 1020, "visible": true}, {"expect": 1020, "checked": false},
      {"set": 15002, "text": "3"}, {"set": 15009, "text": "Welle \u00d820"}, {"ok": true}]},
      {"pick": [110, 0]}, {"pick": [100, 10]}, {"pick": [200, 4]}]})");
  EXPECT_EQ(Run("104"), 0);
  EXPECT_TRUE(host().Errors().empty());
  const std::string dump = host().Dump(false);
  // Two groups, one for the line and one for the circle, each with the designation, POS:3 and
  // Anzahl:0; the designation appears in the dump as multi-byte text.
  EXPECT_EQ(Count(dump, "\"Welle \xC3\x98" "20\"\n  info \"POS:3\"\n  info \"Anzahl:0\""), 2u) << dump;
  EXPECT_NE(dump.find("info \"Bezeichnung:Welle \xC3\x98" "20\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("y1=10"), std::string::npos) << "the zero-length line is deleted";
  // The module profile gets no CutOut key; the value stays in db.ini.
  EXPECT_EQ(Setting("POS", "CutOut"), "(none)") << "the module profile is not where CutOut lives";
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\kelvrin\\db.ini", "Pos", "CutOut", ""), "0");
}

TEST_F(PositionCommands, CutOutWithAReferencePointInsertsTheMacroAndDeletesItsFile) {
  // With 1020 checked, a reference point (5, 5, 0) follows the pick; no designation is set, so the
  // name used is "Baugruppe".
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"check": 1020, "value": true}, {"ok": true}]},
      {"pick": [10, 0]}, {"point": [5, 5, 0]}]})");
  EXPECT_EQ(Run("104"), 0);
  EXPECT_TRUE(host().Errors().empty());
  // The macro is saved under that name, the host makes call 129, and the single code-27 call
  // carries flags=32.
  EXPECT_TRUE(host().Called(105, "file=Baugruppe"));
  EXPECT_TRUE(host().Called(129));
  ASSERT_EQ(CallsOf(27).size(), 1u);
  EXPECT_NE(CallsOf(27).front().find("flags=32"), std::string::npos) << CallsOf(27).front();
  EXPECT_FALSE(std::filesystem::exists(work() / "Baugruppe")) << "the macro file is gone";
  // The name appears twice in the dump, once for the group and once for the inserted macro.
  EXPECT_EQ(Count(host().Dump(false), "\"Baugruppe\""), 2u) << host().Dump(false);
}

TEST_F(PositionCommands, CutOutNeverOverwritesAFileOfTheName) {
  WriteWorkFile("Baugruppe", "mine");
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"check": 1020, "value": true}, {"ok": true}]},
      {"pick": [10, 0]}, {"point": [5, 5, 0]}, {"message": "ok"}]})");
  EXPECT_EQ(Run("104"), 0);
  EXPECT_EQ(ReadWorkFile("Baugruppe"), "mine");
  // Code 105 is never called, so the existing file keeps its content.
  EXPECT_FALSE(host().Called(105));
  EXPECT_EQ(qv::MessageBoxes().size(), 1u);
}

// The designation names the group and the macro file of a cut-out with a reference point, and it is the assembly's
// entry "Bezeichnung:<designation>", of which the host keeps 255 characters: 243 characters of it. A longer one is
// refused by the dialog before anything is selected or written: another assembly's macro file of the cut name stays
// byte for byte and no file is left. Up to 243 the cut-out goes as before, the entry whole.
TEST_F(PositionCommands, CutOutRefusesADesignationItsEntryCouldNotHold) {
  // The lengths sit around the limit of 243 and the host's 255.
  for (const std::size_t length : {242u, 243u, 244u, 255u, 256u, 300u}) {
    SCOPED_TRACE(length);
    // The string ends in 'Z', so for lengths over 255 the first 255 characters differ from the
    // whole designation.
    const std::string designation = std::string(length - 1, 'B') + "Z";
    const std::string cut = designation.substr(0, 255);
    // Reloading each time keeps groups from earlier lengths out of later dumps.
    WriteWorkFile("teile.txt", kParts);
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
    const bool refused = length > 243;
    // A file of the cut name is planted only for refused lengths, to show it is left byte for
    // byte.
    if (refused) WriteWorkFile(cut, "another assembly");
    // The file count is taken after planting, so any file added by the command shows up below.
    const auto files = std::distance(std::filesystem::directory_iterator(work()), {});
    qv::ClearMessageBoxes();
    host().ClearCalls();
    const std::string dialog =
        R"({"dialog": 15001, "actions": [{"check": 1020, "value": true}, {"set": 15009, "text": ")" + designation +
        (refused ? R"("}, {"ok": true}, {"message": "ok"}, {"cancel": true}]})" : R"("}, {"ok": true}]})");
    Script((R"({"steps": [)" + dialog + (refused ? "]}" : R"(, {"pick": [10, 0]}, {"point": [5, 5, 0]}]})")).c_str());
    EXPECT_EQ(Run("104"), 0);
    EXPECT_TRUE(host().Errors().empty());
    // All steps must be consumed, which proves the refusal box appeared and the dialog was
    // cancelled.
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work()), {}), files) << "no file left";
    if (!refused) {
      // The streamed message is only evaluated when the check fails, that is, when at least one
      // box exists, so index 0 is valid there.
      EXPECT_TRUE(qv::MessageBoxes().empty()) << qv::MessageBoxes()[0].text;
      EXPECT_TRUE(host().Called(105, "file=" + designation));
      const std::string dump = host().Dump(false);
      EXPECT_EQ(Count(dump, "\"" + designation + "\""), 2u) << "the group and the macro inserted";
      EXPECT_NE(dump.find("info \"Bezeichnung:" + designation + "\""), std::string::npos) << "the entry whole";
      continue;
    }
    EXPECT_EQ(ReadWorkFile(cut), "another assembly");
    EXPECT_FALSE(host().Called(105));
    EXPECT_FALSE(host().Called(129));
    // No text in the drawing contains the cut name, neither as a group nor as an entry.
    EXPECT_EQ(Count(host().Dump(false), cut), 0u) << "no group of the name";
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Das Feld \"Bezeichnung\" ist zu lang: " + std::to_string(length) + " Zeichen, erlaubt sind 243.");
  }
}

// A full disk at the macro save: said, the drawing stays as it was and no file of the name is left (the host leaves
// what it wrote of it), so that the same cut-out works once the disk has room.
TEST_F(PositionCommands, CutOutWhoseMacroCannotBeSavedLeavesNoFileAndWorksOnceTheDiskHasRoom) {
  // This designation has a non-ASCII letter and an apostrophe; the same script is used for both
  // runs.
  const char* script = R"({"steps": [{"dialog": 15001, "actions": [{"check": 1020, "value": true},
      {"set": 15009, "text": "Rahmen \u00d6'1"}, {"ok": true}]}, {"pick": [10, 0]}, {"point": [5, 5, 0]}]})";
  const std::string before = host().Dump(false);
  const auto files = std::distance(std::filesystem::directory_iterator(work()), {});
  Script(script);
  {
    // File writes are limited once the scripted point event has happened, so the macro save fails;
    // Reached confirms the limit was actually hit.
    qv::test::FileSizeLimitFromEvent fullDisk("point: ", 16);
    EXPECT_EQ(Run("104"), 0);
    EXPECT_TRUE(fullDisk.Reached());
  }
  // The save was attempted, yet the drawing equals the earlier dump and the file count is
  // unchanged.
  EXPECT_TRUE(host().Called(105));
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Fehler beim Speichern");
  EXPECT_EQ(host().Dump(false), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work()), {}), files) << "no file of the name";

  // The second run starts with empty boxes and calls, so its checks see only its own effects.
  qv::ClearMessageBoxes();
  host().ClearCalls();
  Script(script);
  EXPECT_EQ(Run("104"), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_TRUE(host().Called(129));
  EXPECT_EQ(CallsOf(27).size(), 1u);
  // Afterwards the file count is back to the start, so the macro file was removed again.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work()), {}), files) << "the macro file is gone";
}

TEST_F(PositionCommands, DrawingInfoHoldsExactlyTheConfiguredFields) {
  // The drawing info has a foreign field Fremd as well as POS:4 and Norm.
  WriteWorkFile("info.txt", "quorvis-drawing 1\nfileinfo \"Fremd:x\"\nfileinfo \"POS:4\"\nfileinfo \"Norm:DIN 1\"\nelements\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\info.txt"), 1);
  // For 105 the dialog is prefilled from the drawing's info, and checkbox 1020 is hidden.
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"expect": 15002, "text": "4"}, {"expect": 15010, "text": "DIN 1"},
      {"expect": 1020, "visible": false}, {"ok": true}]}]})");
  EXPECT_EQ(Run("105"), 0);
  const std::string dump = host().Dump(false);
  // All seven fields are written in a fixed order, the empty ones included, and the foreign field
  // is dropped.
  EXPECT_NE(dump.find("fileinfo \"POS:4\"\nfileinfo \"Anzahl:0\"\nfileinfo \"Einheit:\"\nfileinfo \"Typ:\"\n"
                      "fileinfo \"Gesperrt:\"\nfileinfo \"Bezeichnung:\"\nfileinfo \"Norm:DIN 1\"\n"),
            std::string::npos)
      << dump;
  EXPECT_EQ(dump.find("Fremd"), std::string::npos);
}

// The template's block goes into every further pick as it was, its position exactly: a position of sixteen digits is
// shown whole, so that OK gives it back unchanged.
TEST_F(PositionCommands, TakeOverWritesTheTemplatesBlockIntoEveryPick) {
  // 9007199254740991 is 2^53 − 1, the largest integer a double holds exactly together with every
  // integer below it.
  for (const std::string position : {"12", "9007199254740991"}) {
    SCOPED_TRACE(position);
    WriteWorkFile("vier.txt",
                  "quorvis-drawing 1\nelements\n"
                  "group a=1,0,1,1,0,0 \"A\"\n  info \"POS:" + position + "\"\n  info \"Bezeichnung:Vorlage\"\n"
                  "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n"
                  "group a=1,0,1,1,0,0 \"B\"\n  line a=1,0,1,1,0,0 x1=0 y1=20 x2=10 y2=20\nend a=1,0,1,1,0,0\n"
                  "group a=1,0,1,1,0,0 \"C\"\n  line a=1,0,1,1,0,0 x1=0 y1=40 x2=10 y2=40\nend a=1,0,1,1,0,0\n"
                  "group a=1,0,1,1,0,0 \"D\"\n  info \"Alt:1\"\n  line a=1,0,1,1,0,0 x1=0 y1=60 x2=10 y2=60\n"
                  "end a=1,0,1,1,0,0\n");
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\vier.txt"), 1);
    // Template A is picked first, and the dialog shows its position and Anzahl 0 before OK; B, C
    // and D are then picked.
    Script((R"({"steps": [{"pick": [5, 0]},
        {"dialog": 15001, "actions": [{"expect": 15002, "text": ")" + position +
            R"("}, {"expect": 15005, "text": "0"}, {"ok": true}]},
        {"pick": [5, 20]}, {"pick": [5, 40]}, {"pick": [5, 60]}]})")
               .c_str());
    EXPECT_EQ(Run("106"), 0);
    EXPECT_TRUE(host().Errors().empty());
    const std::string dump = host().Dump(false);
    const std::string block =
        "  info \"POS:" + position + "\"\n  info \"Anzahl:0\"\n  info \"Einheit:\"\n  info \"Typ:\"\n"
        "  info \"Gesperrt:\"\n  info \"Bezeichnung:Vorlage\"\n  info \"Norm:\"\n  info \"IDNR:\"\n";
    // Four identical blocks: the template's own and one for each of the three picks.
    EXPECT_EQ(Count(dump, block), 4u) << dump;
    // D's earlier entry Alt:1 is replaced, not kept.
    EXPECT_EQ(dump.find("Alt:1"), std::string::npos);
  }
}

// The capture keeps a position as the parts list keeps positions, in double precision: the number typed is the
// number the cut-out stores ([Pos] "PosNachkomma" decimals), up to the list's largest exact position; one beyond it
// is refused with the list's words, naming it, and nothing is cut out.
TEST_F(PositionCommands, ACutOutStoresThePositionTypedOrRefusesItNamed) {
  struct Case {
    const char* typed;
    const char* decimals;
    const char* stored;  // null: refused
  } cases[] = {
      {"16777217", "0", "POS:16777217"},
      {"12345678.5", "1", "POS:12345678.5"},
      {"9007199254740991", "0", "POS:9007199254740991"},
      {"9007199254740993", "0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WriteWorkFile("lose.txt", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=100 y1=0 x2=120 y2=0\n");
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\lose.txt"), 1);
    // PosNachkomma sets the number of decimals stored, and CutOut 0 leaves out the reference point
    // step.
    WritePrivateProfileStringA("Pos", "PosNachkomma", c.decimals, "C:\\QUORVIS\\kelvrin\\db.ini");
    WritePrivateProfileStringA("Pos", "CutOut", "0", "C:\\QUORVIS\\kelvrin\\db.ini");
    qv::ClearMessageBoxes();
    const std::string set = std::string(R"({"set": 15002, "text": ")") + c.typed + R"("}, {"ok": true})";
    // An accepted position is followed by one pick. A refused one acknowledges the box, checks
    // that the field still shows the typed text, then cancels.
    Script((R"({"steps": [{"dialog": 15001, "actions": [)" + set +
            (c.stored != nullptr ? R"(]}, {"pick": [110, 0]}]})"
                                 : R"(, {"message": "ok"}, {"expect": 15002, "text": ")" + std::string(c.typed) +
                                       R"("}, {"cancel": true}]}]})"))
               .c_str());
    EXPECT_EQ(Run("104"), 0);
    EXPECT_TRUE(host().Errors().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    const std::string dump = host().Dump(false);
    if (c.stored != nullptr) {
      EXPECT_TRUE(qv::MessageBoxes().empty());
      EXPECT_NE(dump.find(std::string("  info \"") + c.stored + "\"\n"), std::string::npos) << dump;
      continue;
    }
    // A refusal leaves no group in the drawing.
    EXPECT_EQ(dump.find("group "), std::string::npos) << dump;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Die Positionsnummer 9007199254740993 kann die Stückliste nicht genau halten: ihre Positionsnummern "
              "reichen bis 9007199254740991.");
  }
}

// Every text of the position capture becomes an entry of a part's block: a designation of 244 characters would make
// an entry of 256, and the extra field "IDNR" of 251 one of 256, more than an entry holds. The dialog refuses them,
// naming the field, before 105, 106 or 104 writes or selects anything; 243 characters are stored whole.
TEST_F(PositionCommands, ATextItsEntryCouldNotHoldIsRefusedByTheCapture) {
  struct Field {
    int id;
    std::string text;
    // Worked numbers: "Bezeichnung:" is 12 characters, so 244 + 12 = 256. "IDNR:" is 5, so 251 + 5
    // = 256. Both are one more than the 255 an entry holds.
    const char* said;
  } fields[] = {{15009, std::string(244, 'L'), "Das Feld \"Bezeichnung\" ist zu lang: 244 Zeichen, erlaubt sind 243."},
                {15011, std::string(251, 'I'), "Das Feld \"IDNR\" ist zu lang: 251 Zeichen, erlaubt sind 250."}};
  struct Command {
    const char* number;
    const char* drawing;  // loaded first; null: the two parts
    // Command 106 needs its template picked before its dialog opens; 105 and 104 open the dialog
    // first.
    const char* before;   // the steps before the dialog
  } commands[] = {{"105", nullptr, ""},
                  {"106", nullptr, R"({"pick": [5, 0]}, )"},
                  {"104", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=100 y1=0 x2=120 y2=0\n", ""}};
  // With CutOut 0, command 104's dialog starts with checkbox 1020 unchecked, as in
  // CutOutGroupsEachSelectionWithTheBlock.
  WritePrivateProfileStringA("POS", "CutOut", "0", "C:\\QUORVIS\\kelvrin\\db.ini");
  for (const Command& command : commands) {
    for (const Field& field : fields) {
      SCOPED_TRACE(std::string(command.number) + " " + std::to_string(field.id));
      WriteWorkFile("teile.txt", command.drawing != nullptr ? command.drawing : kParts);
      ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
      const std::string before = host().Dump(false);
      qv::ClearMessageBoxes();
      host().ClearCalls();
      // Each run sets the long field and position 5, presses OK, acknowledges the refusal box and
      // then cancels.
      Script((std::string(R"({"steps": [)") + command.before + R"({"dialog": 15001, "actions": [{"set": )" +
              std::to_string(field.id) + R"(, "text": ")" + field.text +
              R"("}, {"set": 15002, "text": "5"}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})")
                 .c_str());
      EXPECT_EQ(Run(command.number), 0);
      EXPECT_TRUE(host().Errors().empty());
      EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text, field.said);
      // The dump must equal the one taken right after loading, so nothing was written.
      EXPECT_EQ(host().Dump(false), before) << "nothing written";
      EXPECT_FALSE(host().Called(129));
    }
  }

  // 243 characters: the drawing's entry whole.
  WriteWorkFile("teile.txt", kParts);
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  qv::ClearMessageBoxes();
  const std::string designation(243, 'L');
  Script((R"({"steps": [{"dialog": 15001, "actions": [{"set": 15009, "text": ")" + designation +
          R"("}, {"set": 15002, "text": "5"}, {"ok": true}]}]})")
             .c_str());
  EXPECT_EQ(Run("105"), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  // Reads the host's drawing info directly rather than through a dump.
  const std::vector<std::string>& block = host().drawing().fileInfo;
  EXPECT_NE(std::find(block.begin(), block.end(), "Bezeichnung:" + designation), block.end());
  EXPECT_NE(std::find(block.begin(), block.end(), "POS:5"), block.end());
}

}  // namespace
}  // namespace position_commands_test

namespace position_commands_test {
namespace {

// Command 101 as a person runs it: qvhost with a script file, the parts loaded first, the calls written.
TEST(PositionCommandsProgram, BalloonThroughQvhostWithItsCalls) {
  qv::test::TempFolder folder;
  qv::test::WriteBytes(folder.path() / "work" / "teile.txt", kParts);
  // The cursor (12, 1) only moves the preview; the inserted circle is still centred on the point
  // (10, 0).
  qv::test::WriteBytes(folder.path() / "s.json",
                       R"({"steps": [{"dialog": 15003, "actions": [{"ok": true}]}, {"pick": [10, 0]},
                           {"point": [0, 0]}, {"point": [10, 0], "cursor": [[12, 1]]}]})");
  // The two -EXEC commands run in order, so the parts are loaded before the balloon command.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (folder.path() / "work").string() +
                              "' --user '" + (folder.path() / "s.json").string() + "' --calls '" +
                              (folder.path() / "calls.txt").string() + "' --dump '" +
                              (folder.path() / "dump.txt").string() +
                              "' -EXEC:\"PrtLoad C:\\QUORVIS\\teile.txt\" -EXEC:\"CallDll C:\\QUORVIS\\Pormeda.dll 101\""
                              " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string calls = qv::test::ReadBytes(folder.path() / "calls.txt");
  std::size_t scratch = 0;
  std::string lastTextSettings, insertion;
  std::istringstream lines(calls);
  // Each call line starts with its code and a tab; rfind with position 0 tests for that prefix,
  // and the last 110 and 47 lines are kept.
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("306\t", 0) == 0) ++scratch;
    if (line.rfind("110\t", 0) == 0) lastTextSettings = line;
    if (line.rfind("47\t", 0) == 0) insertion = line;
  }
  EXPECT_EQ(scratch, 1u) << calls;
  EXPECT_NE(insertion.find("name=POSNUM.MAC count=3"), std::string::npos) << insertion;
  EXPECT_NE(insertion.find("flags=218"), std::string::npos) << insertion;
  EXPECT_NE(lastTextSettings.find("height=3.5"), std::string::npos) << lastTextSettings;
  // The insertion comes before the last text-setting call, so the settings are restored after it.
  EXPECT_LT(calls.find("47\tHostInsertElementGroup"), calls.rfind("110\t"));
  EXPECT_NE(qv::test::ReadBytes(folder.path() / "dump.txt").find("a=1,1,1,1,1,1 cx=10 cy=0 r=5\nend"), std::string::npos);
}

}  // namespace
}  // namespace position_commands_test
