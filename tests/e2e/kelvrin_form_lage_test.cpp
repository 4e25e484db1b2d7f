// Kelvrin.dll's form and position tolerance dialog (103) through the stand-in host: the characteristics list
// with its pictures, the chosen characteristic, and the options' range checks that write nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_form_lage_test {
namespace {

// Events and message boxes are cleared, so each test's counts are its own.
class KelvrinFormLage : public qv::test::E2eHostTest {
 protected:
  KelvrinFormLage() {
    qv::Events().Clear();
    qv::ClearMessageBoxes();
  }
  int32_t Run() { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 103"); }
};

TEST_F(KelvrinFormLage, ChosenCharacteristicIsShown) {
  // Rows 10, 6 and 0 of list 1017 put their name into field 1001, row 0 a run of blanks. After OK
  // with 0.05 in 1002, the dialog reopens with both fields empty and is cancelled.
  Script(R"({"steps": [{"dialog": 159, "actions": [
      {"select": 1017, "row": 10}, {"expect": 1001, "text": "Position"},
      {"select": 1017, "row": 6}, {"expect": 1001, "text": "Profil einer Fl\u00e4che"},
      {"select": 1017, "row": 0}, {"expect": 1001, "text": "                 "},
      {"set": 1002, "text": "0.05"}, {"ok": true}]},
      {"dialog": 159, "actions": [{"expect": 1001, "text": ""}, {"expect": 1002, "text": ""}, {"cancel": true}]}]})");
  Run();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "the second opening starts empty";
  EXPECT_EQ(host().Dump(false).find("group"), std::string::npos) << "nothing is drawn";
}

TEST_F(KelvrinFormLage, OptionsRefuseAPenOrWidthOutOfRangeAndWriteNothing) {
  const std::string before = ReadWorkFile("Kelvrin.ini");
  // In options dialog 174, pen 17 and then width 9 are each refused with a box the script
  // acknowledges. Pen 16 and width 8 are accepted, and OK closes the options.
  Script(R"({"steps": [{"dialog": 159, "actions": [{"click": 1013}, {"dialog": 174, "actions": [
      {"set": 1004, "text": "17"}, {"ok": true}, {"message": "ok"},
      {"set": 1004, "text": "16"}, {"set": 1011, "text": "9"}, {"ok": true}, {"message": "ok"},
      {"set": 1011, "text": "8"}, {"ok": true}]}, {"cancel": true}]}]})");
  Run();
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter an integer between 1 and 16.");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "Enter an integer between 1 and 8.");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  // The settings file is compared byte for byte with its content before the run.
  EXPECT_EQ(ReadWorkFile("Kelvrin.ini"), before) << "the options write nothing";
}

}  // namespace
}  // namespace kelvrin_form_lage_test
