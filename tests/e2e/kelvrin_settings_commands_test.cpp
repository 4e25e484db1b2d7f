// Kelvrin.dll's commands of attribute take-over (130-132), drawing-name text (127), catalogue configuration (126)
// and catalogue line attributes (113), run through the stand-in host.
#include <gtest/gtest.h>

#include <string>

#include "platform/help.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_settings_commands_test {
namespace {

// The trailing space lets the tests append the command number directly.
constexpr const char* kCall = "CallDll C:\\QUORVIS\\Kelvrin.dll ";
constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";

class KelvrinCommands : public qv::test::E2eHostTest {
 protected:
  // Help requests are recorded globally, so they are cleared before each test for the counts to
  // cover only that test.
  KelvrinCommands() { qv::ClearHelpRequests(); }

  // Returns the dump's line that starts with "current ", without its newline. This is the host's
  // current attribute set as the commands leave it.
  std::string Current() {
    const std::string dump = host().Dump(false);
    const std::size_t at = dump.find("current ");
    return dump.substr(at, dump.find('\n', at) - at);
  }
  // The drawing holds a single line from (0, 0) to (100, 0) with attributes 1,2,3,4,5,7, so the
  // picks at (50, 0) below land on it. The ASSERT only leaves this helper.
  void LoadLine() {
    WriteWorkFile("teil.qvd",
                  "quorvis-drawing 1\nelements\nline #1 a=1,2,3,4,5,7 x1=0 y1=0 x2=100 y2=0\n");
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\teil.qvd"));
  }
  // A missing key reads as "(none)", so an absent key is told apart from an empty value.
  std::string Profile(const char* section, const char* key) const {
    return qv::ReadProfileString(kProfile, section, key, "(none)");
  }
};

// With five fields marked unset, call 37 carries mask=1. Of the six values in the dump, only the
// last one changes, to the line's 7; the unset ones stay 0.
TEST_F(KelvrinCommands, GroupTakeOverLeavesUnsetFieldsUnset) {
  LoadLine();
  host().CurrentAttributes() = AttributeSet{0, 0, 0, 0, 0, 0, 0};
  host().MarkCurrentAttributesUnset(kFieldLayer | kFieldPen | kFieldLineStyle | kFieldColour | kFieldWidth);
  Script(R"({"steps": [{"pick": [50, 0]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "130"), 0);
  EXPECT_TRUE(host().Called(37, "mask=1"));
  EXPECT_EQ(Current(), "current a=0,0,0,0,0,7");
  EXPECT_TRUE(host().Called(64));
  EXPECT_TRUE(host().Called(8, "left=  right=  mode=0") || host().Called(8, "left=\x20 right=\x20 mode=0"));
}

// Every field is set, and mask=63 has its six low bits set, one for each value in the dump. Still,
// only the fifth value changes, from 6 to the line's 5.
TEST_F(KelvrinCommands, LayerTakeOverSendsEveryFieldThatIsSet) {
  LoadLine();
  host().CurrentAttributes() = AttributeSet{2, 3, 4, 5, 6, 8, 0};
  Script(R"({"steps": [{"pick": [50, 0]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "131"), 0);
  EXPECT_TRUE(host().Called(37, "mask=63"));
  EXPECT_EQ(Current(), "current a=2,3,4,5,5,8");
}

// Command 132 changes both the fifth and sixth values to the line's. The loop keeps the last call
// with code 11, because each later match overwrites lastPrompt.
TEST_F(KelvrinCommands, LayerAndGroupTakeOverEndsWithTheBasicSettingsPrompt) {
  LoadLine();
  host().CurrentAttributes() = AttributeSet{2, 3, 4, 5, 6, 8, 0};
  Script(R"({"steps": [{"pick": [50, 0]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "132"), 0);
  EXPECT_EQ(Current(), "current a=2,3,4,5,5,7");
  ASSERT_FALSE(host().Calls().empty());
  const qv::HostCall* lastPrompt = nullptr;
  for (const qv::HostCall& c : host().Calls()) {
    if (c.code == 11) lastPrompt = &c;
  }
  ASSERT_NE(lastPrompt, nullptr);
  EXPECT_EQ(lastPrompt->args, "Grundeinstellungen");
}

// Without a script the pick yields nothing. Call 37 is never made and the current attributes stay
// as they were set.
TEST_F(KelvrinCommands, CancelledPickChangesNothingAndClearsThePrompt) {
  LoadLine();
  host().CurrentAttributes() = AttributeSet{2, 3, 4, 5, 6, 8, 0};
  EXPECT_EQ(host().Execute(std::string(kCall) + "130"), 0);
  EXPECT_FALSE(host().Called(37));
  EXPECT_EQ(Current(), "current a=2,3,4,5,6,8");
}

// The drawing is saved first, so the typed name refers to an existing file. The two cursor moves
// become two previews of type 1 carrying the cursor coordinates, and the text lands at the clicked
// point.
TEST_F(KelvrinCommands, DrawingNameIsPlacedAtTheClickedPointWithAPreview) {
  LoadLine();
  ASSERT_TRUE(host().Save("C:\\QUORVIS\\welle.qvd"));
  Script(R"({"steps": [{"text": "C:\\QUORVIS\\welle.qvd"},
                       {"point": [30, 40], "cursor": [[10, 10], [20, 25]]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "127"), 0);
  EXPECT_TRUE(host().Called(46));
  ASSERT_EQ(host().Previews().size(), 2u);
  EXPECT_EQ(host().Previews()[0].type, 1);
  EXPECT_EQ(host().Previews()[0].values, (std::vector<double>{10, 10}));
  EXPECT_EQ(host().Previews()[1].values, (std::vector<double>{20, 25}));
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("x=30 y=40"), std::string::npos) << dump;
  // The dump escapes backslashes, so each one in the path shows up doubled in the quoted name.
  EXPECT_NE(dump.find("\"C:\\\\QUORVIS\\\\welle.qvd\""), std::string::npos) << dump;
  EXPECT_TRUE(host().Called(10));
}

// The script gives the name but no point, so no text element is placed and call 12 never happens.
TEST_F(KelvrinCommands, DrawingNameCancelledPlacesNothing) {
  Script(R"({"steps": [{"text": "Teil"}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "127"), 0);
  EXPECT_EQ(host().Dump(false).find("text "), std::string::npos);
  EXPECT_FALSE(host().Called(12));
}

// The [Standards] section holds VODADOZ=1 but there is no [VODADOZ] section. Dialog 271 starts
// with 1008 checked, and the click on 1007 is stored as Kopplung 2 even though the dialog is left
// with Escape.
TEST_F(KelvrinCommands, ConfigurationWithoutCouplingShows3DAndARadioClickIsKept) {
  WriteWorkFile("Kelvrin.ini", "[Standards]\r\nVODADOZ=1\r\nGAIN=2\r\n");
  Script(R"({"steps": [{"dialog": 271, "actions": [
      {"expect": 1008, "checked": true}, {"expect": 1007, "checked": false}, {"expect": 1020, "checked": false},
      {"click": 1007}, {"escape": true}]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "126"), 0);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors()[0];
  EXPECT_EQ(Profile("VODADOZ", "Kopplung"), "2");
  EXPECT_EQ(Profile("Standards", "GAIN"), "0") << "a stored 2 becomes 0 after a cancel";
}

// Without the VODADOZ key, controls 1046, 1007 and 1008 are hidden and only 1020 shows. F1 and the
// click on 1013 are expected to give the two help requests, the click on 1020 turns GAIN from 1 to
// 0, and Kopplung keeps its 5.
TEST_F(KelvrinCommands, ConfigurationWithoutTheCatalogueShowsOnlyGain) {
  WriteWorkFile("Kelvrin.ini", "[Standards]\r\nGAIN=1\r\n[VODADOZ]\r\nKopplung=5\r\n");
  Script(R"({"steps": [{"dialog": 271, "actions": [
      {"expect": 1046, "visible": false}, {"expect": 1007, "visible": false, "checked": false},
      {"expect": 1008, "visible": false, "checked": false}, {"expect": 1020, "checked": true, "visible": true},
      {"f1": true}, {"click": 1013}, {"click": 1020}, {"ok": true}]}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "126"), 0);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors()[0];
  EXPECT_EQ(Profile("Standards", "GAIN"), "0");
  EXPECT_EQ(Profile("VODADOZ", "Kopplung"), "5");
  ASSERT_EQ(qv::HelpRequests().size(), 2u);
  for (const qv::HelpRequest& r : qv::HelpRequests()) {
    EXPECT_EQ(r.file, "::/WordDocuments/konfigurationnormteilkupplung.htm") << "no help file named";
  }
}

TEST_F(KelvrinCommands, LineAttributesOkOnAnEmptyProfileWritesEveryKey) {
  WriteWorkFile("Kelvrin.ini", "");
  EXPECT_EQ(host().Execute(std::string(kCall) + "113"), 0);
  const char* sections[] = {"VODADOZ-VOLLLINIE-DICK", "VODADOZ-VOLLLINIE", "VODADOZ-GESTRICHELT", "VODADOZ-MITTE",
                            "VODADOZ-MITTE-DICK", "VODADOZ-PHANTOM", "VODADOZ-PHANTOM-DICK", "Schraffur",
                            "Bemassung", "VODADOZ-CONSTRUKTION"};
  // The ten sections together must end up with 66 keys after OK on an empty profile.
  std::size_t keys = 0;
  for (const char* s : sections) keys += qv::ProfileKeys(kProfile, s).size();
  EXPECT_EQ(keys, 66u);
  EXPECT_EQ(Profile("VODADOZ-CONSTRUKTION", "Pen"), "1");
  EXPECT_EQ(Profile("Bemassung", "tcol"), "0");
  EXPECT_EQ(Profile("Schraffur", "Lstyle"), "1");
  // Every pen sample drawn with the record's pen 0; 60 samples when the dialog opened.
  int pens = 0;
  for (const qv::SampleRequest& r : host().SampleRequests()) {
    if (r.field == 1) {
      ++pens;
      EXPECT_EQ(r.attributes.pen, 0);
    }
  }
  // 11 of the 60 sample requests are for field 1, and on an empty profile each of them uses pen 0.
  EXPECT_EQ(pens, 11);
  EXPECT_EQ(host().SampleRequests().size(), 60u);
  EXPECT_FALSE(host().Called(64)) << "no help page registered";
}

TEST_F(KelvrinCommands, LineAttributesCancelLeavesTheFileAlone) {
  // The file is compared byte for byte, so any write on cancel, even of the same values, would
  // fail the check.
  const std::string before = ReadWorkFile("Kelvrin.ini");
  // Clicks 15020 and 15074 each open a picker, answered by the two pen steps. Remaining() at 0
  // shows both were used.
  Script(R"({"steps": [{"dialog": 213, "actions": [{"click": 15020}, {"click": 15074}, {"cancel": true}]},
                       {"pen": 7}, {"pen": 9}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "113"), 0);
  EXPECT_EQ(ReadWorkFile("Kelvrin.ini"), before);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "both pickers opened";
}

TEST_F(KelvrinCommands, LineAttributesPickedValuesAreWrittenOnOk) {
  WriteWorkFile("Kelvrin.ini", "[Version]\r\nVersion=2004\r\n[VODADOZ-VOLLLINIE]\r\nPen=4\r\n");
  Script(R"({"steps": [{"dialog": 213, "actions": [{"click": 15081}, {"ok": true}]}, {"width": 6}]})");
  EXPECT_EQ(host().Execute(std::string(kCall) + "113"), 0);
  bool storedPen = false;
  // |= keeps the flag once any pen sample uses the stored pen 4 of VODADOZ-VOLLLINIE.
  for (const qv::SampleRequest& r : host().SampleRequests()) storedPen |= r.field == 1 && r.attributes.pen == 4;
  EXPECT_TRUE(storedPen) << "version 2004 draws the stored pen";
  // Click 15081 opens the picker answered with width 6. After OK that value is written as the twid
  // of "Bemassung", and the pen of VODADOZ-CONSTRUKTION becomes 4.
  EXPECT_EQ(Profile("VODADOZ-CONSTRUKTION", "Pen"), "4");
  EXPECT_EQ(Profile("Bemassung", "twid"), "6");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

}  // namespace
}  // namespace kelvrin_settings_commands_test
