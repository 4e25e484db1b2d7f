// CPartlist (dialog 228): push-like radio groups kept exclusive by their handlers, the twelve [Partlist] keys
// preset and written on OK, the modes set from the checked buttons, the title-block dialog and F1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mech/partlist/partlist_dialog.h"
#include "platform/help.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace partlist_dialog_test {
namespace {

// The profile file whose [Partlist] section the dialog reads and writes.
constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";

class PartlistDialog : public qv::test::UiFixture {
 protected:
  // Reads a [Partlist] key; "(none)" shows that it was never written.
  std::string Key(const char* key) { return qv::ReadProfileString(kProfile, "Partlist", key, "(none)"); }
};

TEST_F(PartlistDialog, RadioGroupsAreExclusiveAndOkWritesTheTwelveKeys) {
  // Clicking 1008 then 1007 leaves only 1007 checked, and 1012 clears 1015, so each handler
  // unchecks the rest of its group.
  Script(R"({"steps": [{"dialog": 228, "actions": [
      {"click": 1008}, {"click": 1007}, {"expect": 1007, "checked": true}, {"expect": 1008, "checked": false},
      {"click": 1015}, {"click": 1012}, {"expect": 1015, "checked": false},
      {"click": 1014}, {"check": 1020, "value": true}, {"check": 1076, "value": true}, {"ok": true}]}]})");
  kelvrin::CPartlist dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.sortMode, 1);
  EXPECT_EQ(dialog.outputMode, 4);
  EXPECT_EQ(dialog.sourceMode, 2);
  EXPECT_EQ(dialog.evaluatePositions, 1);
  EXPECT_EQ(dialog.evaluateParts, 0);
  EXPECT_EQ(dialog.topLevelOnly, 1);
  // OK writes all twelve keys, in this order, into a section that held none.
  EXPECT_EQ(qv::ProfileKeys(kProfile, "Partlist"),
            (std::vector<std::string>{"PosNum", "Bauteil", "Ebene1", "SortPosi", "SortType", "SortLevel", "A4-PORT",
                                      "A4-LAND", "SFIELD", "File", "PRT", "CSV"}));
  // 1007, the last button clicked in its group, gives sortMode 1, SortPosi 1 and SortType 0.
  EXPECT_EQ(Key("SortPosi"), "1");
  EXPECT_EQ(Key("SortType"), "0");
  EXPECT_EQ(Key("File"), "1");
  EXPECT_EQ(Key("CSV"), "1");
  EXPECT_EQ(Key("PRT"), "0");
}

TEST_F(PartlistDialog, KeysPresetTheButtonsAndOkTakesTheModesFromThem) {
  WritePrivateProfileStringA("Partlist", "SortLevel", "1", kProfile);
  WritePrivateProfileStringA("Partlist", "A4-LAND", "1", kProfile);
  WritePrivateProfileStringA("Partlist", "PRT", "1", kProfile);
  WritePrivateProfileStringA("Partlist", "Bauteil", "1", kProfile);
  // Each key written above presets its button when the dialog opens; 1020 stays unchecked.
  Script(R"({"steps": [{"dialog": 228, "actions": [
      {"expect": 1009, "checked": true}, {"expect": 1011, "checked": true}, {"expect": 1013, "checked": true},
      {"expect": 1022, "checked": true}, {"expect": 1020, "checked": false}, {"ok": true}]}]})");
  kelvrin::CPartlist dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.sortMode, 3);
  EXPECT_EQ(dialog.outputMode, 2);
  EXPECT_EQ(dialog.sourceMode, 1);
  EXPECT_EQ(dialog.evaluateParts, 1);

  // Clears the steps left from the first dialog before the second is scripted.
  qv::UserScript::Instance().Reset();
  // Cancel after a click leaves SortLevel as it was written.
  Script(R"({"steps": [{"dialog": 228, "actions": [{"click": 1007}, {"cancel": true}]}]})");
  kelvrin::CPartlist cancelled;
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(Key("SortLevel"), "1") << "Cancel writes nothing";
}

TEST_F(PartlistDialog, TitleBlockButtonOpensForm229AndF1ItsPage) {
  // 1021 opens dialog 229 inside 228. Its OK stores Name in [Partlist] even though 228 is later
  // cancelled, and F1 in 228 asks for the page checked below.
  Script(R"({"steps": [{"dialog": 228, "actions": [{"click": 1021},
      {"dialog": 229, "actions": [{"set": 1002, "text": "Getriebe"}, {"ok": true}]}, {"f1": true}, {"cancel": true}]}]})");
  kelvrin::CPartlist dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Key("Name"), "Getriebe");
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_NE(qv::HelpRequests().back().file.find("stcklistenausgeben.htm"), std::string::npos);
}

}  // namespace
}  // namespace partlist_dialog_test
