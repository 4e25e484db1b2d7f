// Scroll bars and the mouse wheel: the range and the position kept inside it, the user's notifications with their
// codes and positions, the wheel's notches, and the faults of a script that scrolls what is no scroll bar.
#include "dialog_fixture.h"

namespace {

// Control 4000 is an edit box, so a script that scrolls it can be checked as a fault. Control 4001
// is the scroll bar.
const qv::DialogTemplate kRows{
    110,
    "Zeilen",
    {0, 0, 120, 80},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
        {4000, qv::ControlKind::Edit},
        {4001, qv::ControlKind::ScrollBar},
    }};

class ScrollingDialog : public TestDialog {
 public:
  ScrollingDialog() : TestDialog(kRows) {}
  std::vector<std::string> seen;

 protected:
  // Only SB_LINEDOWN and SB_THUMBTRACK move the bar. In the wheel test the position therefore goes
  // 0, 1 (linedown), 1, 1, 1, 7 (thumbtrack), and stays 7, because thumbposition 9 is only logged.
  // That matches the script's expected position of 7.
  void OnVScroll(UINT code, UINT position, CScrollBar* bar) override {
    seen.push_back("scroll " + std::to_string(code) + " " + std::to_string(position));
    if (bar != nullptr && code == SB_LINEDOWN) bar->SetScrollPos(bar->GetScrollPos() + 1);
    if (bar != nullptr && code == SB_THUMBTRACK) bar->SetScrollPos(static_cast<int>(position));
  }
  // Every wheel notification is logged with its delta and reported as handled.
  BOOL OnMouseWheel(UINT, short delta, POINT) override {
    seen.push_back("wheel " + std::to_string(delta));
    return TRUE;
  }
};

using ScrollBar = DialogFixture;

// Each SetScrollPos returns the previous position, and the new one is clamped to the range. With
// range 0..0, 3 becomes 0; with 0..14, 20 becomes 14; narrowing to 0..4 pulls 14 down to 4; and -2
// becomes 0.
TEST_F(ScrollBar, PositionStaysInsideTheRange) {
  TestDialog dialog(kRows);
  dialog.onInit = [](TestDialog& d) {
    auto* bar = static_cast<CScrollBar*>(d.GetDlgItem(4001));
    ASSERT_TRUE(bar->IsKindOf(RUNTIME_CLASS(CScrollBar)));
    int low = -1, high = -1;
    bar->GetScrollRange(&low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(bar->SetScrollPos(3), 0);
    EXPECT_EQ(bar->GetScrollPos(), 0) << "no range yet: the position stays 0";
    bar->SetScrollRange(0, 14);
    EXPECT_EQ(bar->SetScrollPos(20), 0);
    EXPECT_EQ(bar->GetScrollPos(), 14);
    bar->SetScrollRange(0, 4);
    EXPECT_EQ(bar->GetScrollPos(), 4) << "a smaller range moves the position in";
    EXPECT_EQ(bar->SetScrollPos(-2), 4);
    EXPECT_EQ(bar->GetScrollPos(), 0);
  };
  dialog.DoModal();
}

TEST_F(ScrollBar, UserScrollsAndTurnsTheWheel) {
  Script(R"([{"dialog": 110, "actions": [
      {"scroll": 4001, "code": "linedown"}, {"scroll": 4001, "code": "lineup"},
      {"scroll": 4001, "code": "pagedown"}, {"scroll": 4001, "code": "pageup"},
      {"scroll": 4001, "code": "thumbtrack", "pos": 7}, {"scroll": 4001, "code": "thumbposition", "pos": 9},
      {"scroll": 4001, "code": "endscroll"}, {"wheel": 2}, {"wheel": -1},
      {"expect": 4001, "position": 7}, {"ok": true}]}])");
  ScrollingDialog dialog;
  // The range must be set here, because with the initial 0..0 range every position would be
  // clamped to 0.
  dialog.onInit = [](TestDialog& d) { static_cast<CScrollBar*>(d.GetDlgItem(4001))->SetScrollRange(0, 10); };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The codes are the Win32 SB_ values: linedown 1, lineup 0, pagedown 3, pageup 2, thumbtrack 5,
  // thumbposition 4 and endscroll 8. Only the thumb codes carry a position. Each wheel notch gives
  // one notification of ±120, so 2 notches give two.
  const std::vector<std::string> expected = {"scroll 1 0", "scroll 0 0", "scroll 3 0",   "scroll 2 0",
                                             "scroll 5 7", "scroll 4 9", "scroll 8 0",   "wheel 120",
                                             "wheel 120",  "wheel -120"};
  EXPECT_EQ(dialog.seen, expected);
}

TEST_F(ScrollBar, ScriptFaults) {
  // The faults are: scrolling the edit box, an unknown code, a missing code, a wheel count that is
  // not a number, and expecting position 3 when the bar is at 0.
  const char* scripts[] = {
      R"([{"dialog": 110, "actions": [{"scroll": 4000, "code": "linedown"}]}])",
      R"([{"dialog": 110, "actions": [{"scroll": 4001, "code": "sideways"}]}])",
      R"([{"dialog": 110, "actions": [{"scroll": 4001}]}])",
      R"([{"dialog": 110, "actions": [{"wheel": "up"}]}])",
      R"([{"dialog": 110, "actions": [{"expect": 4001, "position": 3}]}])",
  };
  for (const char* script : scripts) {
    // The script is cleared before each case, so actions left by a failed script do not carry
    // over.
    qv::UserScript::Instance().Reset();
    Script(script);
    ScrollingDialog dialog;
    EXPECT_THROW(dialog.DoModal(), std::runtime_error) << script;
  }
}

}  // namespace
