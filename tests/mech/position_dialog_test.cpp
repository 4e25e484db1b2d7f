// The position dialog's layout: the controls along the lower edge and the list follow the dialog's size.
#include <gtest/gtest.h>

#include <string>

#include "mech/positions/position_dialog.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Resizes the dialog to 800 by 400 once it is set up and records where the layout put the buttons,
// the step control and the list.
class SizedPosition : public CPosition {
 public:
  using CPosition::CPosition;
  BOOL OnInitDialog() override {
    CPosition::OnInitDialog();
    MoveWindow(0, 0, 800, 400);
    GetDlgItem(IDOK)->GetWindowRect(&ok);
    GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    GetDlgItem(kStep)->GetWindowRect(&step);
    GetDlgItem(kList)->GetWindowRect(&listRect);
    return TRUE;
  }
  // Zeroed, so a rectangle that was never captured reads as zeros.
  RECT ok{}, cancel{}, step{}, listRect{};
};

using PositionDialog = qv::test::UiFixture;

TEST_F(PositionDialog, ControlsFollowTheSize) {
  WriteWorkFile("Macros.txt", "[1]\nmacid=1\nName=A\n[Anzahl]\nAnzahl=1\n");
  SizedPosition dialog("C:\\QUORVIS\\Macros.txt");
  EXPECT_EQ(dialog.DoModal(), IDOK);  // the default user
  // Cancel's right edge sits 5 in from 800, with OK 10 to its left. Each is 75 wide and 25 high,
  // ending 10 above the bottom at 400, and the list ends 10 above OK.
  EXPECT_EQ(dialog.cancel.left, 720);
  EXPECT_EQ(dialog.cancel.right, 795);
  EXPECT_EQ(dialog.ok.left, 635);
  EXPECT_EQ(dialog.ok.right, 710);
  EXPECT_EQ(dialog.ok.top, 365);
  EXPECT_EQ(dialog.ok.bottom, 390);
  EXPECT_EQ(dialog.step.left, 375);
  EXPECT_EQ(dialog.step.right, 410);
  EXPECT_EQ(dialog.listRect.right, 795);
  EXPECT_EQ(dialog.listRect.bottom, 355);
  EXPECT_EQ(dialog.layoutReady, 0) << "OK ends the layout";
}

}  // namespace
