// The captions of the coupling's dialogs come from the language file, the key itself without one.
#include <gtest/gtest.h>

#include <string>

#include "platform/user_script.h"
#include "stairs/gradivo_setup.h"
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
  drive.Write("Gradivokop/Gradivo_d.txt", "[99]\r\n1=Gradivo - Kopplung\r\n[110]\r\n1=Gradivo - Setup\r\n");
  EXPECT_EQ(ShownCaption<CNoGradivo>(), "Gradivo - Kopplung");
  EXPECT_EQ(ShownCaption<CGradivoSetup>(), "Gradivo - Setup");
  qv::UserScript::Instance().Reset();
}

}  // namespace
