// Kelvrin's forms of the position-symbol dialog (240), its options (243), the assembly name (234) and the title
// block (229).
#include <gtest/gtest.h>

#include <string>

#include "mech/baugruppenname_form.h"
#include "mech/positionssymbol_form.h"
#include "mech/schriftkopf_form.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// The fixture's profile; Setting returns "(none)" for an absent key, so a key that was never
// written can be told apart from an empty value.
constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";

class KelvrinForms : public qv::test::UiFixture {
 protected:
  std::string Setting(const char* key) { return qv::ReadProfileString(kProfile, "Einstellungen", key, "(none)"); }
};

// The script expects control 1007 checked, clicks 1008 and presses OK; the result is circleChoice
// 0 with "0" written for PosiKreis, and no host call.
TEST_F(KelvrinForms, PositionSymbolOkOnlyCloses) {
  Script(R"({"steps": [{"dialog": 240, "actions": [{"expect": 1007, "checked": true}, {"click": 1008}, {"ok": true}]}]})");
  kelvrin::CPositionssymbol dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.circleChoice, 0);
  EXPECT_EQ(Setting("PosiKreis"), "0");
  EXPECT_TRUE(host().Calls().empty()) << "nothing is placed";
}

// 17 lies outside 1 to 16, so OK shows the range message; the script acknowledges it and cancels,
// and the refused dialog leaves the section empty.
TEST_F(KelvrinForms, OptionsCheckTheirRangesAndWriteNothingWhenRefused) {
  Script(R"({"steps": [{"dialog": 243, "actions": [{"expect": 1004, "text": "2"}, {"expect": 1037, "text": "2"},
      {"set": 1004, "text": "17"}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})");
  kelvrin::COptionPositionssymbol refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter an integer between 1 and 16.");
  EXPECT_TRUE(qv::ProfileKeys(kProfile, "Einstellungen").empty());

  // The script is reset so that the second dialog starts from fresh steps rather than leftovers of
  // the first.
  qv::UserScript::Instance().Reset();
  // "2*3.5" is worked out when the field is left and shown with six decimals as "7.000000"; the 16
  // typed into 1010 is stored as Pen 15.
  Script(R"({"steps": [{"dialog": 243, "actions": [{"set": 1001, "text": "2*3.5"}, {"leave": 1001},
      {"expect": 1001, "text": "7.000000"}, {"set": 1010, "text": "16"}, {"ok": true}]}]})");
  kelvrin::COptionPositionssymbol accepted;
  EXPECT_EQ(accepted.DoModal(), IDOK);
  EXPECT_EQ(Setting("PosiKreisRadius"), "7.000000");
  EXPECT_EQ(Setting("Pen"), "15");
  // A key the dialog does not write stays absent, while the fifteen keys it does write must appear
  // in exactly this order.
  EXPECT_EQ(Setting("PosNrTexthoehe"), "(none)");
  const std::vector<std::string> order = {"Group2", "Layer2", "Pen2", "Width2", "Style2", "Color2", "Group", "Layer",
                                          "Pen", "Width", "Style", "Color", "PosiKreisRadius", "BezugsKreisRadius",
                                          "FussKreis"};
  EXPECT_EQ(qv::ProfileKeys(kProfile, "Einstellungen"), order);
}

// Three blanks, "Welle" and 300 x make 308 characters; the edit keeps 255, and dropping the three
// leading blanks leaves "Welle" plus 247 x, 252 characters.
TEST_F(KelvrinForms, AssemblyNameOfAtMost255Characters) {
  const std::string typed = "   Welle" + std::string(300, 'x');
  Script((R"({"steps": [{"dialog": 234, "actions": [{"expect": 1037, "text": "Hilfe"}, {"type": 1001, "text": ")" +
          typed + R"("}, {"ok": true}]}]})").c_str());
  kelvrin::CBaugruppenname dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "Welle" + std::string(247, 'x'));
}

// The file's Name and a 200-character Checker are read in; the 25 typed characters come back as
// the first 19 and the 150 digits as 127.
TEST_F(KelvrinForms, TitleBlockReadsPartlistAndWritesItBackWithTheEditLimits) {
  WriteWorkFile("Test.ini", "[Partlist]\r\nName=Welle\r\nChecker=" + std::string(200, 'p') + "\r\n");
  const std::string name25 = "abcdefghijklmnopqrstuvwxy";
  Script((R"({"steps": [{"dialog": 229, "actions": [{"expect": 1002, "text": "Welle"},
      {"expect": 1005, "text": ")" + std::string(127, 'p') + R"("}, {"expect": 1037, "text": "18"},
      {"expect": 1043, "text": "24"}, {"set": 1003, "text": ")" + name25 + R"("},
      {"set": 1014, "text": ")" + std::string(150, '7') + R"("}, {"ok": true}]}]})").c_str());
  kelvrin::CSchriftkopf dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  auto stored = [](const char* key) { return qv::ReadProfileString(kProfile, "Partlist", key, "(none)"); };
  EXPECT_EQ(stored("Draftsman"), name25.substr(0, 19));
  EXPECT_EQ(stored("Number"), std::string(127, '7'));
  // The 200-character Checker read from the file is written back as 19 characters.
  EXPECT_EQ(stored("Checker"), std::string(19, 'p'));
  EXPECT_EQ(stored("Name"), "Welle");
  EXPECT_EQ(stored("Normman"), "");
  const std::vector<std::string> order = {"Name",      "Checker",   "Number", "Checkdate",
                                          "Draftsman", "Draftdate", "Normdate", "Normman"};
  // Name and Checker were already in the file and keep the first places; the other six keys are
  // appended after them.
  EXPECT_EQ(qv::ProfileKeys(kProfile, "Partlist"), order) << "keys already there keep their place";
  EXPECT_TRUE(qv::HelpRequests().empty());
}

// With no file, all eight keys are written empty in the dialog's own order, Number before Checker,
// unlike the order kept by the existing keys above.
TEST_F(KelvrinForms, TitleBlockOkWithEmptyEditsWritesEightEmptyValuesInItsOrder) {
  Script(R"({"steps": [{"dialog": 229, "actions": [{"ok": true}]}]})");
  kelvrin::CSchriftkopf dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> order = {"Name",      "Number",    "Checker",  "Checkdate",
                                          "Draftsman", "Draftdate", "Normdate", "Normman"};
  EXPECT_EQ(qv::ProfileKeys(kProfile, "Partlist"), order);
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Partlist", "Normman", "(none)"), "");
}

// Cancel after an edit must write no Partlist key at all.
TEST_F(KelvrinForms, TitleBlockCancelWritesNothing) {
  Script(R"({"steps": [{"dialog": 229, "actions": [{"set": 1002, "text": "x"}, {"cancel": true}]}]})");
  kelvrin::CSchriftkopf dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(qv::ProfileKeys(kProfile, "Partlist").empty());
}

}  // namespace
