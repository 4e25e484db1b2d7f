// A dialog's WM_SHOWWINDOW before its first paint, and pens selected into the painting's device context.
#include "dialog_fixture.h"

namespace {

const qv::DialogTemplate kPreview{4100, "Vorschau", {0, 0, 200, 100}, {
    {4101, qv::ControlKind::Static, "", 0, {10, 10, 80, 60}},
    {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
}};

class PreviewDialog : public TestDialog {
 public:
  PreviewDialog() : TestDialog(kPreview) {}

 protected:
  // Each WM_SHOWWINDOW is logged with its show flag and status. The test expects exactly one "show
  // 1 0", after init and before the first paint.
  void OnShowWindow(BOOL show, UINT status) override {
    log.push_back("show " + std::to_string(show) + " " + std::to_string(status));
  }
  void OnPaint() override {
    CPaintDC paint(this);
    log.push_back("paint");
    // The drawing goes to the static control's own context, not to the dialog's paint context.
    // That is why the journal holds only these calls.
    const HDC dc = ::GetDC(GetDlgItem(4101)->m_hWnd);
    const HPEN pen = CreatePen(PS_DASHDOTDOT, 3, RGB(0, 0, 0));
    // SelectObject returns the pen it replaces. Putting that one back returns the dashed pen,
    // which can then be deleted.
    const HGDIOBJ before = SelectObject(dc, pen);
    LineTo(dc, 5, 5);
    EXPECT_EQ(SelectObject(dc, before), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(before)) << "a context's own pen stays";
    ::ReleaseDC(GetDlgItem(4101)->m_hWnd, dc);
  }
};

TEST_F(DialogFixture, ShownOnceBeforeTheFirstPaintWhosePenIsRecorded) {
  PreviewDialog dialog;
  dialog.onInit = [](TestDialog& d) { d.log.push_back("init"); };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "show 1 0", "paint"}));
  std::vector<std::string> operations;
  for (const qv::DrawCall& call : qv::DrawingJournal()) {
    operations.push_back(call.operation);
    // Only the first SelectPen carries the dashed pen's style, width 3 and colour 0. The second
    // one restores the context's own pen.
    if (call.operation == "SelectPen" && operations.size() == 1) {
      EXPECT_EQ(call.numbers, (std::vector<double>{PS_DASHDOTDOT, 3, 0}));
    }
  }
  EXPECT_EQ(operations, (std::vector<std::string>{"SelectPen", "LineTo", "SelectPen"}));
  // An unknown pen style gives no pen, and selecting anything into a null context gives null.
  EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
  EXPECT_EQ(SelectObject(nullptr, CreatePen(PS_SOLID, 1, 0)), nullptr) << "no such context";
}

}  // namespace
