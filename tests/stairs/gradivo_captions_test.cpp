// The captions of the coupling's dialogs come from the language file, the key itself without one.
#include <gtest/gtest.h>

#include <string>

#include "platform/user_script.h"
#include "stairs/gradivo_setup.h"
#include "stairs/insert_view_dialog.h"
#include "stairs/no_gradivo.h"
#include "tests/support/temp_drive.h"

namespace {

// Keeps the caption the dialog shows once it has opened.
template <class Dialog>
class CaptionOf : public Dialog {
 public:
  CString caption;

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = Dialog::OnInitDialog();
    this->GetWindowText(caption);
    return result;
  }
};

template <class Dialog>
std::string ShownCaption() {
  qv::UserScript::Instance().Reset();
  CaptionOf<Dialog> dialog;
  dialog.DoModal();
  return dialog.caption;
}

TEST(GradivoCaptions, AreTheLanguageFilesTextsOrTheKey) {
  qv::test::TempDrive drive;  // the work folder C:\, where ".\Gradivokop\Gradivo_d.txt" is looked for
  EXPECT_EQ(ShownCaption<CNoGradivo>(), "1");
  EXPECT_EQ(ShownCaption<CGradivoSetup>(), "1");
  EXPECT_EQ(ShownCaption<CInsertView>(), "1");
  drive.Write("Gradivokop/Gradivo_d.txt", "[99]\r\n1=Gradivo - Kopplung\r\n[110]\r\n1=Gradivo - Setup\r\n");
  EXPECT_EQ(ShownCaption<CNoGradivo>(), "Gradivo - Kopplung");
  EXPECT_EQ(ShownCaption<CGradivoSetup>(), "Gradivo - Setup");
  qv::UserScript::Instance().Reset();
}

// Without a language file every text of the view insertion dialog is its key; the one column is 250 wide.
TEST(GradivoCaptions, InsertionDialogShowsTheKeysWithoutALanguageFile) {
  qv::test::TempDrive drive;
  qv::UserScript::Instance().Load(nlohmann::json::parse(R"({"steps": [{"dialog": 15018, "actions": [
      {"expect": 15019, "text": "2"}, {"expect": 1, "text": "4"}, {"expect": 2, "text": "5"},
      {"expect": 15010, "text": "6"}, {"expect": 15008, "rows": 0}, {"cancel": true}]}]})"));
  CaptionOf<CInsertView> dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.caption, "1");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  qv::UserScript::Instance().Reset();
}

}  // namespace
