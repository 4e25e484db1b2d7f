// Owner-drawn buttons and device contexts, showing and enabling controls, and F1: the default Windows help of
// the dialog's topic, and a dialog that asks its own topic before the default handling.
#include "dialog_fixture.h"

namespace {

// Dialog 4011 has two owner-drawn buttons. Only 4024 is visible at the start, because 4025 carries
// qv::kHidden and 4030 is a plain button, so the first drawing pass asks for 4024 alone.
const qv::DialogTemplate kOptions{
    4011,
    "Optionen",
    {0, 0, 428, 145},
    {
        {4024, qv::ControlKind::PushButton, "", BS_OWNERDRAW, {81, 35, 50, 14}},
        {4025, qv::ControlKind::PushButton, "", BS_OWNERDRAW | qv::kHidden, {134, 35, 50, 14}},
        {4030, qv::ControlKind::PushButton, "Normal", 0, {81, 53, 50, 14}},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

// Copies the DRAWITEMSTRUCT fields of one draw request. The context handle is kept only as an
// identity, because the test checks that it has been released after the request.
struct DrawRequest {
  int id;
  UINT type;
  UINT action;
  UINT state;
  HWND window;
  HDC dc;
  RECT rect;
};

// Draws a sample into each owner-drawn button, as the options dialog has the host draw its attribute samples.
class SampleDialog : public TestDialog {
 public:
  SampleDialog() : TestDialog(kOptions) {}

  std::vector<DrawRequest> requests;

 protected:
  // Each request's fields are copied before drawing, so the test can still read them after DoModal
  // returns. The diagonal from the rectangle's top-left to its bottom-right leaves exactly two
  // calls on the context, MoveToEx and then LineTo, which the first test counts.
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override {
    requests.push_back({idCtl, drawItem->CtlType, drawItem->itemAction, drawItem->itemState, drawItem->hwndItem,
                        drawItem->hDC, drawItem->rcItem});
    MoveToEx(drawItem->hDC, drawItem->rcItem.left, drawItem->rcItem.top, nullptr);
    LineTo(drawItem->hDC, drawItem->rcItem.right, drawItem->rcItem.bottom);
    CDialog::OnDrawItem(idCtl, drawItem);
  }
};

using OwnerDraw = DialogFixture;
using Help = DialogFixture;

TEST_F(OwnerDraw, VisibleOwnerDrawnButtonsAreAskedToDrawWithTheirWindowAndADeviceContext) {
  SampleDialog dialog;
  HWND button = nullptr;
  // The handle is taken in onInit because the dialog's controls exist only while DoModal runs.
  dialog.onInit = [&](TestDialog& d) { button = d.GetDlgItem(4024)->m_hWnd; };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(dialog.requests.size(), 1u) << "the hidden button and the plain one are not asked";
  const DrawRequest& request = dialog.requests[0];
  EXPECT_EQ(request.id, 4024);
  EXPECT_EQ(request.type, ODT_BUTTON);
  EXPECT_EQ(request.action, ODA_DRAWENTIRE);
  EXPECT_EQ(request.window, button);
  ASSERT_NE(request.dc, nullptr);
  // 50 x 14 dialog units of the template, in pixels.
  EXPECT_EQ(request.rect.left, 0);
  // The expected sizes imply 75 / 50 = 1.5 pixels per horizontal unit and 23 pixels for the 14
  // vertical units.
  EXPECT_EQ(request.rect.right, 75);
  EXPECT_EQ(request.rect.bottom, 23);
  // The recorded calls stay readable after the context is released. Index 1 is the LineTo, and its
  // numbers are the rectangle's right and bottom, 75 and 23.
  const std::vector<qv::DrawCall> drawn = qv::DrawCallsOf(request.dc);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].operation, "LineTo");
  EXPECT_EQ(drawn[1].window, button) << "the drawing is attributed to the button's window";
  EXPECT_EQ(drawn[1].numbers, (std::vector<double>{75, 23}));
  EXPECT_EQ(WindowFromDC(request.dc), nullptr) << "the framework released the context after the request";
}

// The expected order comes from four events: the first show draws 4024, the click on 4024 redraws
// it, the 4030 handler shows 4025 and then disables 4024. Clicking the plain 4030 adds no request
// of its own.
TEST_F(OwnerDraw, ButtonsAreDrawnAgainAfterAClickAndWhenShownOrEnabled) {
  SampleDialog dialog;
  // Showing 4025 and disabling 4024 each cause one further draw request, the third and fourth in
  // the list.
  dialog.MapEvent(4030, qv::ControlEvent::Click, [&] {
    dialog.GetDlgItem(4025)->ShowWindow(SW_SHOW);
    dialog.GetDlgItem(4024)->EnableWindow(FALSE);
  });
  Script(R"([{"dialog": 4011, "actions": [{"click": 4024}, {"click": 4030}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  std::vector<int> ids;
  for (const DrawRequest& request : dialog.requests) ids.push_back(request.id);
  EXPECT_EQ(ids, (std::vector<int>{4024, 4024, 4025, 4024}));
  EXPECT_EQ(dialog.requests[1].state & ODS_FOCUS, ODS_FOCUS) << "the clicked button has the focus";
  EXPECT_EQ(dialog.requests[3].state & ODS_DISABLED, ODS_DISABLED);
  // Requests 0 and 1 are both for 4024, so different handles show that a context is not reused
  // between requests.
  EXPECT_NE(dialog.requests[0].dc, dialog.requests[1].dc) << "each request has a context of its own";
}

TEST_F(OwnerDraw, HiddenAndDisabledControlsCannotBeUsedByTheUser) {
  // Clicking the hidden 4025 and clicking an id absent from the template must both make DoModal
  // throw.
  for (const char* steps : {R"([{"dialog": 4011, "actions": [{"click": 4025}]}])",
                            R"([{"dialog": 4011, "actions": [{"click": 9999}]}])"}) {
    SampleDialog dialog;
    Script(steps);
    EXPECT_THROW(dialog.DoModal(), std::runtime_error) << steps;
  }
  SampleDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    EXPECT_FALSE(d.GetDlgItem(4025)->IsWindowVisible());
    d.GetDlgItem(4030)->EnableWindow(FALSE);
    EXPECT_FALSE(d.GetDlgItem(4030)->IsWindowEnabled());
    EXPECT_TRUE(d.GetDlgItem(4030)->EnableWindow(TRUE)) << "it was disabled before";
    // The window is already enabled at this point, so the second call reports that it was not
    // disabled.
    EXPECT_FALSE(d.GetDlgItem(4030)->EnableWindow(TRUE));
  };
  // The script from the loop is cleared, so this DoModal runs with no actions and ends with IDOK,
  // as the first test here also expects.
  qv::UserScript::Instance().Reset();
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

// The anisotropic case works like this: logical x = (60 - 10) * 1000 / 100 = 500, and logical y =
// (40 - 90) * (-1000) / 100 = 500. LPtoDP then maps the point back to (60, 40).
TEST_F(OwnerDraw, DeviceContextMappingIsTheIdentityUntilSet) {
  const HDC dc = GetDC(nullptr);
  POINT corners[2] = {{0, 0}, {150, 46}};
  ASSERT_TRUE(DPtoLP(dc, corners, 2));
  EXPECT_EQ(corners[1].x, 150);
  EXPECT_EQ(corners[1].y, 46);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1000, -1000, nullptr);
  SetViewportExtEx(dc, 100, 100, nullptr);
  SetViewportOrgEx(dc, 10, 90, nullptr);
  POINT device[1] = {{60, 40}};
  ASSERT_TRUE(DPtoLP(dc, device, 1));
  EXPECT_EQ(device[0].x, 500);
  EXPECT_EQ(device[0].y, 500) << "the y axis points up in this mapping";
  ASSERT_TRUE(LPtoDP(dc, device, 1));
  EXPECT_EQ(device[0].x, 60);
  EXPECT_EQ(device[0].y, 40);
  EXPECT_TRUE(qv::RecordDrawing(dc, "Preview", {1, 2}, "part.qvm"));
  // A return of 1 means the context was released.
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  EXPECT_FALSE(DPtoLP(dc, device, 1)) << "a released context is gone";
  EXPECT_FALSE(qv::RecordDrawing(dc, "Late"));
  // The record made before the release survives, and the call refused after it adds nothing.
  ASSERT_EQ(qv::DrawCallsOf(dc).size(), 1u);
  EXPECT_EQ(qv::DrawCallsOf(dc)[0].text, "part.qvm");
}

// By default, F1 sends one WinHelp HELP_CONTEXT request whose data is 0x20000 plus the dialog id,
// which is 131072 + 4011 = 135083.
TEST_F(Help, F1ByDefaultAsksWindowsHelpForTheDialogsTopic) {
  app_.helpFilePath = "C:\\QUORVIS\\Strevo.hlp";
  TestDialog dialog(kOptions);
  Script(R"([{"dialog": 4011, "actions": [{"f1": true}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  const qv::HelpRequest& request = qv::HelpRequests()[0];
  EXPECT_EQ(request.viewer, "WinHelp");
  EXPECT_EQ(request.file, "C:\\QUORVIS\\Strevo.hlp");
  EXPECT_EQ(request.command, HELP_CONTEXT);
  EXPECT_EQ(request.data, 0x20000u + 4011u);
}

// A dialog whose F1 shows its own Windows help context and then goes on to the default handling.
class OwnTopicDialog : public CDialog {
 public:
  // Derives from CDialog directly, so it has none of TestDialog's hooks.
  OwnTopicDialog() : CDialog(kOptions) {}

 protected:
  // Its own request is sent before the base handling, so it is recorded first. 0x20074 is 131188,
  // the value the test checks at index 0.
  BOOL OnHelpInfo(HELPINFO* info) override {
    const CWinApp* app = AfxGetApp();
    WinHelpA(m_hWnd, app->helpFilePath.c_str(), HELP_CONTEXT, 0x20074);
    return CDialog::OnHelpInfo(info);
  }
};

TEST_F(Help, AnOwnTopicComesBeforeTheDefaultHandling) {
  app_.helpFilePath = "C:\\QUORVIS\\Strevo.hlp";
  OwnTopicDialog dialog;
  // The script names the dialog by its title instead of its id. It ends without an ok action, and
  // with that script the test expects IDCANCEL.
  Script(R"([{"dialog": "Optionen", "actions": [{"f1": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(qv::HelpRequests().size(), 2u);
  EXPECT_EQ(qv::HelpRequests()[0].data, 131188u);
  EXPECT_EQ(qv::HelpRequests()[1].data, 0x20000u + 4011u);
}

}  // namespace
