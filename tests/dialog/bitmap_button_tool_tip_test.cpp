// CBitmapButton's pictures named after the button's caption, and CToolTipCtrl's tips with the user's actions
// relayed to it before the dialog handles them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/dialog/framework.h"
#include "platform/user_script.h"

namespace {

// Builds a dialog with an edit field and two owner-drawn buttons, one captioned and one blank, and
// runs it through a user script. OnInitDialog loads the buttons' pictures and registers two tips.
// PreTranslateMessage passes each message to the tips before counting clicks and handing it on.
const qv::DialogTemplate kWalls{212, "Wandstärken", {0, 0, 100, 60}, {
    {1001, qv::ControlKind::Edit},
    {1013, qv::ControlKind::PushButton, "Wands", BS_OWNERDRAW},
    {1021, qv::ControlKind::PushButton, "", BS_OWNERDRAW},
    {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
}};

class WallDialog : public CDialog {
 public:
  WallDialog() : CDialog(kWalls) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // AutoLoad derives four picture names from the caption: "Wands" gives WANDSU, WANDSD, WANDSF
    // and WANDSX.
    loaded = button.AutoLoad(1013, this);
    // Button 1021 has an empty caption, so AutoLoad returns FALSE.
    withoutCaption = other.AutoLoad(1021, this);
    tips.Create(this);
    tips.Activate(TRUE);
    tips.AddTool(GetDlgItem(1013), "Wand S abgreifen");
    tips.AddTool(GetDlgItem(1001), "Wandstärke S");
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* message) override {
    // The tips see each message before the dialog handles it; the test's script yields three
    // relayed messages.
    tips.RelayEvent(message);
    if (message->message == WM_LBUTTONDOWN) ++clicks;
    return CDialog::PreTranslateMessage(message);
  }
  CBitmapButton button, other;
  CToolTipCtrl tips;
  BOOL loaded = FALSE, withoutCaption = TRUE;
  int clicks = 0;
};

TEST(BitmapButtonToolTip, PicturesFollowTheCaptionAndActionsPassTheTips) {
  qv::UserScript::Instance().Load(nlohmann::json::parse(
      R"({"steps": [{"dialog": 212, "actions": [{"set": 1001, "text": "4"}, {"click": 1013}, {"ok": true}]}]})"));
  WallDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.loaded);
  EXPECT_EQ(dialog.button.UpPicture(), "WANDSU");
  EXPECT_EQ(dialog.button.DownPicture(), "WANDSD");
  EXPECT_EQ(dialog.button.FocusPicture(), "WANDSF");
  EXPECT_EQ(dialog.button.DisabledPicture(), "WANDSX");
  EXPECT_FALSE(dialog.withoutCaption) << "a button without a caption names no picture";
  EXPECT_TRUE(dialog.tips.IsActive());
  EXPECT_EQ(dialog.tips.GetToolCount(), 2);
  EXPECT_EQ(dialog.tips.TipOf(1001), "Wandstärke S");
  // 1002 has no tool registered, so its tip is empty.
  EXPECT_EQ(dialog.tips.TipOf(1002), "");
  EXPECT_EQ(dialog.tips.RelayedMessages(), 3);
  EXPECT_EQ(dialog.clicks, 1);
  qv::UserScript::Instance().Reset();
}

TEST(BitmapButtonToolTip, LoadBitmapsNeedsAnUpPicture) {
  CBitmapButton button;
  // Without an up picture loading fails; a focus picture that is not given stays empty.
  EXPECT_FALSE(button.LoadBitmaps(nullptr));
  EXPECT_TRUE(button.LoadBitmaps("WANDMU", "WANDMD"));
  EXPECT_EQ(button.DownPicture(), "WANDMD");
  EXPECT_EQ(button.FocusPicture(), "");
}

}  // namespace
