// Kelvrin's forms of the position-symbol dialog (240), its options (243) and the assembly name (234).
#include <gtest/gtest.h>

#include <string>

#include "mech/baugruppenname_form.h"
#include "mech/positionssymbol_form.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";

class KelvrinForms : public qv::test::UiFixture {
 protected:
  std::string Setting(const char* key) { return qv::ReadProfileString(kProfile, "Einstellungen", key, "(none)"); }
};

TEST_F(KelvrinForms, PositionSymbolOkOnlyCloses) {
  Script(R"({"steps": [{"dialog": 240, "actions": [{"expect": 1007, "checked": true}, {"click": 1008}, {"ok": true}]}]})");
  kelvrin::CPositionssymbol dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.circleChoice, 0);
  EXPECT_EQ(Setting("PosiKreis"), "0");
  EXPECT_TRUE(host().Calls().empty()) << "nothing is placed";
}

TEST_F(KelvrinForms, OptionsCheckTheirRangesAndWriteNothingWhenRefused) {
  Script(R"({"steps": [{"dialog": 243, "actions": [{"expect": 1004, "text": "2"}, {"expect": 1037, "text": "2"},
      {"set": 1004, "text": "17"}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})");
  kelvrin::COptionPositionssymbol refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter an integer between 1 and 16.");
  EXPECT_TRUE(qv::ProfileKeys(kProfile, "Einstellungen").empty());

  qv::UserScript::Instance().Reset();
  Script(R"({"steps": [{"dialog": 243, "actions": [{"set": 1001, "text": "2*3.5"}, {"leave": 1001},
      {"expect": 1001, "text": "7.000000"}, {"set": 1010, "text": "16"}, {"ok": true}]}]})");
  kelvrin::COptionPositionssymbol accepted;
  EXPECT_EQ(accepted.DoModal(), IDOK);
  EXPECT_EQ(Setting("PosiKreisRadius"), "7.000000");
  EXPECT_EQ(Setting("Pen"), "15");
  EXPECT_EQ(Setting("PosNrTexthoehe"), "(none)");
  const std::vector<std::string> order = {"Group2", "Layer2", "Pen2", "Width2", "Style2", "Color2", "Group", "Layer",
                                          "Pen", "Width", "Style", "Color", "PosiKreisRadius", "BezugsKreisRadius",
                                          "FussKreis"};
  EXPECT_EQ(qv::ProfileKeys(kProfile, "Einstellungen"), order);
}

TEST_F(KelvrinForms, AssemblyNameOfAtMost255Characters) {
  const std::string typed = "   Welle" + std::string(300, 'x');
  Script((R"({"steps": [{"dialog": 234, "actions": [{"expect": 1037, "text": "Hilfe"}, {"type": 1001, "text": ")" +
          typed + R"("}, {"ok": true}]}]})").c_str());
  kelvrin::CBaugruppenname dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "Welle" + std::string(247, 'x'));
}

}  // namespace
