// Tab controls (tabs, selection, the user's choice with TCN_SELCHANGE), picture controls showing bitmap
// resources, and F1 in an application that enabled HTML help.
#include "dialog_fixture.h"

namespace {

// Tab 3005 starts with one template item, "Teilkreis". 3020 is a picture control.
const qv::DialogTemplate kTabs{
    3000,
    "Bohrbild",
    {0, 0, 300, 200},
    {
        {3005, qv::ControlKind::Tab, "", 0, {}, {"Teilkreis"}},
        {3020, qv::ControlKind::Picture},
        {3006, qv::ControlKind::Edit},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

using Tabs = DialogFixture;

TEST_F(Tabs, ItemsSelectionAndTheUsersChoice) {
  TestDialog dialog(kTabs);
  std::vector<int> chosen;
  dialog.onInit = [&](TestDialog& d) {
    auto* tabs = static_cast<CTabCtrl*>(d.GetDlgItem(3005));
    ASSERT_TRUE(tabs->IsKindOf(RUNTIME_CLASS(CTabCtrl)));
    EXPECT_EQ(tabs->GetItemCount(), 1) << "the template's items are the first tabs";
    EXPECT_EQ(tabs->GetCurSel(), 0);
    // Index 5 is past the end, so the tab is appended at index 1. Inserting "Matrix" at 1 then
    // pushes "Matrix 2" to index 2, giving Teilkreis, Matrix, Matrix 2.
    EXPECT_EQ(tabs->InsertItem(5, "Matrix 2"), 1) << "past the end: at the end";
    EXPECT_EQ(tabs->InsertItem(1, "Matrix"), 1);
    EXPECT_EQ(tabs->GetItemText(2), "Matrix 2");
    // SetCurSel returns the previous selection. An out-of-range index returns -1 and leaves the
    // selection at 2.
    EXPECT_EQ(tabs->SetCurSel(2), 0);
    EXPECT_EQ(tabs->SetCurSel(3), -1) << "no such tab";
    EXPECT_EQ(tabs->GetCurSel(), 2);
  };
  dialog.AddNotify(3005, TCN_SELCHANGE, [&](NMHDR* header, LRESULT*) {
    EXPECT_EQ(header->idFrom, 3005u);
    // The selection is read inside the handler, so it is already the new one.
    chosen.push_back(static_cast<CTabCtrl*>(dialog.GetDlgItem(3005))->GetCurSel());
  });
  // The entry "matrix" finds the tab "Matrix" at index 1 despite the case, and entry 0 is an
  // index. The SetCurSel in onInit adds no entry to chosen.
  Script(R"([{"dialog": 3000, "actions": [{"expect": 3005, "selection": 2}, {"choose": 3005, "entry": "matrix"},
             {"choose": 3005, "entry": 0}, {"expect": 3005, "selection": 0}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(chosen, (std::vector<int>{1, 0})) << "selecting from code notifies nothing";
}

TEST_F(Tabs, ChoosingATabThatDoesNotExistIsAScriptFault) {
  TestDialog dialog(kTabs);
  // This dialog has no onInit, so its only tab is "Teilkreis".
  Script(R"([{"dialog": 3000, "actions": [{"choose": 3005, "entry": "Matrix"}]}])");
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
}

TEST_F(Tabs, SelChangeMapsToTheTabsNotification) {
  TestDialog dialog(kTabs);
  int changes = 0;
  // One scripted choose fires the mapped SelChange handler exactly once.
  dialog.MapEvent(3005, qv::ControlEvent::SelChange, [&] { ++changes; });
  Script(R"([{"dialog": 3000, "actions": [{"choose": 3005, "entry": 0}, {"cancel": true}]}])");
  dialog.DoModal();
  EXPECT_EQ(changes, 1);
}

TEST_F(Tabs, PicturesShowBitmapResources) {
  const HBITMAP bolt = LoadBitmapA(nullptr, MAKEINTRESOURCEA(3002));
  EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(3002)), bolt) << "the same resource, the same handle";
  EXPECT_EQ(qv::BitmapResourceId(bolt), 3002);
  EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(0)), nullptr);
  EXPECT_EQ(LoadBitmapA(nullptr, "BOHRBILD"), nullptr) << "named resources do not exist here";
  TestDialog dialog(kTabs);
  dialog.onInit = [&](TestDialog& d) {
    auto* picture = static_cast<CStatic*>(d.GetDlgItem(3020));
    // SetBitmap returns the bitmap it replaces: none the first time, then bolt.
    EXPECT_EQ(picture->SetBitmap(bolt), nullptr);
    EXPECT_EQ(qv::ShownBitmapId(picture->m_hWnd), 3002);
    EXPECT_EQ(picture->SetBitmap(LoadBitmapA(nullptr, MAKEINTRESOURCEA(3004))), bolt);
  };
  // The picture must show 3004, the bitmap set last in onInit.
  Script(R"([{"dialog": 3000, "actions": [{"expect": 3020, "bitmap": 3004}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(Tabs, PushButtonsShowBitmapsToo) {
  TestDialog dialog(kTabs);
  dialog.onInit = [&](TestDialog& d) {
    auto* button = static_cast<CButton*>(d.GetDlgItem(IDCANCEL));
    EXPECT_EQ(button->SetBitmap(LoadBitmapA(nullptr, MAKEINTRESOURCEA(265))), nullptr);
    EXPECT_EQ(qv::BitmapResourceId(button->GetBitmap()), 265);
    button->SetBitmap(LoadBitmapA(nullptr, MAKEINTRESOURCEA(266)));
  };
  // Ids 2 and 1 are IDCANCEL and IDOK. Only IDCANCEL was given a bitmap, the 266 set last, so IDOK
  // reports 0.
  Script(R"([{"dialog": 3000, "actions": [{"expect": 2, "bitmap": 266}, {"expect": 1, "bitmap": 0}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(Tabs, F1AsksHtmlHelpOnceTheApplicationEnabledIt) {
  app_.helpFilePath = "C:\\QUORVIS\\Dadodaridi.hlp";
  // After this call the help path has the .chm extension instead of .hlp.
  app_.EnableHtmlHelp();
  EXPECT_EQ(app_.helpFilePath, "C:\\QUORVIS\\Dadodaridi.chm");
  AfxModuleScope scope(&app_);
  TestDialog dialog(kTabs);
  Script(R"([{"dialog": 3000, "actions": [{"f1": true}, {"cancel": true}]}])");
  dialog.DoModal();
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].viewer, "HtmlHelp");
  EXPECT_EQ(qv::HelpRequests()[0].file, "C:\\QUORVIS\\Dadodaridi.chm");
  EXPECT_EQ(qv::HelpRequests()[0].command, HH_HELP_CONTEXT);
  // The data is qv::kHelpContextBase plus the dialog id 3000.
  EXPECT_EQ(qv::HelpRequests()[0].data, qv::kHelpContextBase + 3000);
  // A direct call is recorded like an F1 request, as the second entry.
  app_.HtmlHelp(0, HH_DISPLAY_TOPIC);
  ASSERT_EQ(qv::HelpRequests().size(), 2u);
  EXPECT_EQ(qv::HelpRequests()[1].command, HH_DISPLAY_TOPIC);
}

}  // namespace
