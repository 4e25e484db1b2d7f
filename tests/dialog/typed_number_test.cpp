// A number the user types: one reading for fields, combo box texts and cells, the decimal comma refused alike, and
// the refusal with the framework's message, the focus back on the control and nothing taken.
#include "dialog_fixture.h"

namespace {

const qv::DialogTemplate kTyped{
    102,
    "Eingaben",
    {0, 0, 160, 80},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
        {4000, qv::ControlKind::Edit},
        {4001, qv::ControlKind::Edit},
        {4007, qv::ControlKind::ComboBox, "", CBS_DROPDOWN, {}, {"10", "12", "kein Radius"}},
        {4010, qv::ControlKind::PushButton, "Nummerierung neu"},
    }};

using TypedNumber = DialogFixture;

TEST(TypedNumberReading, TakesAWholeNumberOfTheFieldsKindAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<double> number;
    std::optional<float> single;
    std::optional<int> count;
  } cases[] = {
      {"12.5", 12.5, 12.5f, std::nullopt},
      {" 40 ", 40, 40.0f, 40},
      {"-3e2", -300, -300.0f, std::nullopt},
      {"6", 6, 6.0f, 6},
      {"12,5", std::nullopt, std::nullopt, std::nullopt},  // the decimal comma, in every field alike
      {"10 mm", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt, std::nullopt},
      {"1e400", std::nullopt, std::nullopt, std::nullopt},
      {"1e39", 1e39, std::nullopt, std::nullopt},  // beyond a float
      {"6.5", 6.5, 6.5f, std::nullopt},            // a count takes whole numbers only
      {"1e1", 10, 10.0f, std::nullopt},
      {"7a", std::nullopt, std::nullopt, std::nullopt},
      {"2*500", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::ReadTypedNumber(c.text), c.number) << c.text;
    EXPECT_EQ(qv::ReadTypedFloat(c.text), c.single) << c.text;
    EXPECT_EQ(qv::ReadTypedCount(c.text), c.count) << c.text;
    // The rule is the strict exchange's reading.
    EXPECT_EQ(qv::ReadTypedNumber(c.text), qv::ParsePlainDouble(c.text)) << c.text;
  }
}

// A number kept as a combo box's text is refused on OK as a number field is; a list entry that is no number can be
// let through by the dialog before the check.
TEST_F(TypedNumber, TextHeldNumberIsRefusedOnOkWithTheFocusOnIt) {
  TestDialog dialog(kTyped);
  CString radius = "10";
  dialog.exchange = [&](CDataExchange* pDX) {
    DDX_CBString(pDX, 4007, radius);
    if (radius != "kein Radius") qv::DDV_TypedNumber(pDX, radius);
  };
  int focusAtF1 = 0;
  dialog.onF1 = [&](TestDialog&, const HELPINFO& info) { focusAtF1 = info.iCtrlId; };
  Script(R"([{"dialog": 102, "actions": [
      {"type": 4007, "text": "12,5"}, {"ok": true}, {"message": "ok"}, {"f1": true}, {"expect": 4007, "text": "12,5"},
      {"choose": 4007, "entry": "kein Radius"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(focusAtF1, 4007);
  EXPECT_EQ(radius, "kein Radius");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Enter a number."});
}

// A handler that reads a field outside the exchange refuses alike: the message once, the focus on the field with
// its text selected for retyping, and no value.
TEST_F(TypedNumber, HandlerReadingAFieldRefusesWithTheFocusAndTheTextSelected) {
  TestDialog dialog(kTyped);
  std::vector<std::string> taken;
  dialog.MapEvent(4010, qv::ControlEvent::Click, [&] {
    const std::optional<double> start = qv::TakeTypedNumber(dialog.m_hWnd, 4000);
    if (!start) return;
    const std::optional<int> step = qv::TakeTypedCount(dialog.m_hWnd, 4001);
    if (!step) return;
    taken.push_back(qv::FormatDialogDouble(*start) + "/" + qv::FormatDialogInt(*step));
  });
  int focusAtF1 = 0;
  int selectedEnd = -1;
  dialog.onF1 = [&](TestDialog& d, const HELPINFO& info) {
    focusAtF1 = info.iCtrlId;
    int start = -1;
    static_cast<CEdit*>(d.GetDlgItem(4001))->GetSel(start, selectedEnd);
  };
  Script(R"([{"dialog": 102, "actions": [
      {"set": 4000, "text": "10,5"}, {"set": 4001, "text": "5"}, {"click": 4010}, {"message": "ok"},
      {"set": 4000, "text": "10.5"}, {"set": 4001, "text": "2.5"}, {"click": 4010}, {"message": "ok"}, {"f1": true},
      {"set": 4001, "text": " 2 "}, {"click": 4010}, {"cancel": true}]}])");
  dialog.DoModal();
  EXPECT_EQ(taken, std::vector<std::string>{"10.5/2"});
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Enter a number.", "Enter an integer."}));
  EXPECT_EQ(focusAtF1, 4001);
  EXPECT_EQ(selectedEnd, 3);
}

}  // namespace
