// The constant-gap dialog: the preset shown, a plain number taken on OK, anything else refused, Cancel ignored.
#include <gtest/gtest.h>

#include "metal/abstand_konstant_dialog.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

// Each test starts with an empty user script and no recorded message boxes. The destructor resets
// the script again, so steps a test leaves unused cannot carry over into the next test.
class AbstandKonstant : public ::testing::Test {
 protected:
  AbstandKonstant() {
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
  }
  ~AbstandKonstant() override { qv::UserScript::Instance().Reset(); }

  // Runs the dialog with a preset and the user's actions; returns the dialog's result.
  int Run(double preset, const char* actions, double* after) {
    // All actions go into one step for dialog template 4029, so DoModal plays them against this
    // dialog alone.
    qv::UserScript::Instance().Load(
        nlohmann::json::parse(std::string(R"({"steps": [{"dialog": 4029, "actions": )") + actions + "}]}"));
    CAbstandKonstantDlg dialog;
    // A freshly built dialog holds 0, so the value shown on opening comes only from the preset set
    // on the next line.
    EXPECT_EQ(dialog.m_abstand, 0.0);
    dialog.m_abstand = preset;
    int result = static_cast<int>(dialog.DoModal());
    *after = dialog.m_abstand;
    return result;
  }
};

TEST_F(AbstandKonstant, ShowsThePresetAndReturnsItUnchanged) {
  double gap = 0;
  EXPECT_EQ(Run(104.5, R"([{"expect": 4000, "text": "104.5"}, {"ok": true}])", &gap), IDOK);
  EXPECT_EQ(gap, 104.5);
  // One third is shown with 15 significant digits.
  EXPECT_EQ(Run(1.0 / 3, R"([{"expect": 4000, "text": "0.333333333333333"}, {"ok": true}])", &gap), IDOK);
}

TEST_F(AbstandKonstant, TakesAPlainNumber) {
  struct Case {
    const char* typed;
    double gap;
  } cases[] = {{"12.5", 12.5}, {" 80 ", 80}, {"-3", -3}, {"1e2", 100}};
  for (const Case& c : cases) {
    double gap = 0;
    std::string actions = std::string(R"([{"set": 4000, "text": ")") + c.typed + R"("}, {"ok": true}])";
    EXPECT_EQ(Run(7, actions.c_str(), &gap), IDOK) << c.typed;
    EXPECT_EQ(gap, c.gap) << c.typed;
  }
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(AbstandKonstant, RefusesAnythingButAPlainNumber) {
  for (const char* typed : {"12,5", "10+5", "abc", ""}) {
    // Cleared for each input, so the single message counted below belongs to that input alone.
    qv::ClearMessageBoxes();
    double gap = 0;
    std::string actions =
        std::string(R"([{"set": 4000, "text": ")") + typed + R"("}, {"ok": true}, {"message": "ok"}, {"cancel": true}])";
    EXPECT_EQ(Run(7, actions.c_str(), &gap), IDCANCEL) << typed;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << typed;
    EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
    EXPECT_EQ(gap, 7) << "the caller's value stays";
  }
}

TEST_F(AbstandKonstant, CancelLeavesTheCallersValue) {
  double gap = 0;
  EXPECT_EQ(Run(104.5, R"([{"set": 4000, "text": "99"}, {"cancel": true}])", &gap), IDCANCEL);
  EXPECT_EQ(gap, 104.5);
}

}  // namespace
