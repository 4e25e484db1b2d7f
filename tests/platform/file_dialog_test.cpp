// The save dialog's initial folder, its question before an existing file is named, and the flag for another
// extension than the default one.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/current_directory.h"
#include "platform/dialog/file_dialog.h"
#include "platform/message_box.h"
#include "platform/user_script.h"
#include "tests/platform/windows_drive.h"

namespace {

// The fixture makes prt with an existing alt.zip so an overwrite question can arise, sets
// C:\QUORVIS as current folder for the relative paths, and clears the recorded message boxes; the
// destructor resets the user script so no step leaks into the next test.
class SaveDialog : public ::testing::Test {
 protected:
  SaveDialog() {
    std::filesystem::create_directories(drive_.work() / "prt");
    std::ofstream(drive_.work() / "prt" / "alt.zip") << "PK";
    SetCurrentDirectoryA("C:\\QUORVIS");
    qv::ClearMessageBoxes();
  }
  ~SaveDialog() override { qv::UserScript::Instance().Reset(); }

  // The steps answer for the user: a "file" step names the file, a "message" step answers the next
  // message box.
  static void Steps(const char* json) { qv::UserScript::Instance().Load(nlohmann::json::parse(json)); }
  static CFileDialog ZipDialog() {
    CFileDialog dialog(FALSE, "zip", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       "*.zip|*.zip||");
    return dialog;
  }

  qv::test::WindowsDrive drive_;
};

TEST_F(SaveDialog, BareNameLiesInTheInitialFolderWithoutItsPattern) {
  Steps(R"({"steps": [{"file": "projekt"}]})");
  CFileDialog dialog(FALSE, "zip", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.zip|*.zip||");
  // The initial folder carries a pattern; the bare name resolves against .\prt under C:\QUORVIS,
  // the pattern dropped and zip added.
  dialog.m_ofn.lpstrInitialDir = ".\\prt\\*.zip";
  dialog.m_ofn.lpstrTitle = "ZIP-Archiv angeben";
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), "C:\\QUORVIS\\prt\\projekt.zip");
  EXPECT_FALSE(dialog.m_ofn.Flags & OFN_EXTENSIONDIFFERENT);
  EXPECT_TRUE(qv::MessageBoxes().empty()) << "a new file needs no question";
  EXPECT_EQ(qv::FileDialogs().back().title, "ZIP-Archiv angeben");
}

TEST_F(SaveDialog, ExistingFileIsNamedOnlyAfterYes) {
  struct Case {
    const char* steps;
    INT_PTR result;
    const char* path;
  } cases[] = {
      {R"({"steps": [{"file": "C:\\QUORVIS\\prt\\alt.zip"}, {"message": "yes"}]})", IDOK, "C:\\QUORVIS\\prt\\alt.zip"},
      {R"({"steps": [{"file": "C:\\QUORVIS\\prt\\alt.zip"}, {"message": "no"}, {"file": "C:\\QUORVIS\\prt\\neu.zip"}]})",
       IDOK, "C:\\QUORVIS\\prt\\neu.zip"},
      {R"({"steps": [{"file": "C:\\QUORVIS\\prt\\alt.zip"}, {"message": "no"}]})", IDCANCEL, ""},
      // Enter presses "No", the default button.
      {R"({"steps": [{"file": "C:\\QUORVIS\\prt\\alt.zip"}, {"message": "enter"}]})", IDCANCEL, ""},
  };
  // Each case clears the boxes and loads its own steps, so exactly one overwrite question is
  // expected per case; neu.zip in the second case does not exist and asks nothing.
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    Steps(c.steps);
    CFileDialog dialog(FALSE, "zip", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.zip|*.zip||");
    EXPECT_EQ(dialog.DoModal(), c.result) << c.steps;
    EXPECT_EQ(dialog.GetPathName(), c.path) << c.steps;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.steps;
    EXPECT_EQ(qv::MessageBoxes()[0].text, "alt.zip ist bereits vorhanden.\nMöchten Sie sie ersetzen?");
  }
}

TEST_F(SaveDialog, OtherExtensionIsFlagged) {
  // The two file steps feed two DoModal calls on one dialog: txt differs from zip, ZIP only in
  // case.
  Steps(R"({"steps": [{"file": "C:\\QUORVIS\\prt\\liste.txt"}, {"file": "C:\\QUORVIS\\prt\\b.ZIP"}]})");
  CFileDialog dialog(FALSE, "zip", nullptr, OFN_HIDEREADONLY, "*.zip|*.zip||");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.m_ofn.Flags & OFN_EXTENSIONDIFFERENT);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(dialog.m_ofn.Flags & OFN_EXTENSIONDIFFERENT) << "the extension compares without case";
}

}  // namespace
