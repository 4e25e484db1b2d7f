// The large preview: the template's layout until the first painting or resizing, then the button kept at the
// lower right corner and the frame stretched with the window.
#include "componentdb/grosse_vorschau.h"

#include "componentdb/bauteile_template.h"
#include "componentdb/part_preview_frame.h"

IMPLEMENT_DYNAMIC(CGVorschau, CDialog)

namespace {
// Pixels of the button, of its gaps to the right and bottom edges, and of the frame's margins.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonRight = 5;
constexpr int kButtonBottom = 10;
constexpr int kFrameMargin = 10;
constexpr int kFrameBottom = 45;
}  // namespace

CGVorschau::CGVorschau(CWnd* parent) : CDialog(GrosseVorschauTemplate(), parent) {}

BOOL CGVorschau::OnInitDialog() {
  CDialog::OnInitDialog();
  m_LayoutBereit = 0;
  return TRUE;
}

void CGVorschau::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (m_LayoutBereit != 1) {
    m_LayoutBereit = 1;
    return;
  }
  if (CWnd* button = GetDlgItem(IDCANCEL)) {
    button->MoveWindow(cx - kButtonRight - kButtonWidth, cy - kButtonBottom - kButtonHeight, kButtonWidth,
                       kButtonHeight);
    button->Invalidate();
  }
  if (CWnd* frame = GetDlgItem(kFrame)) {
    frame->MoveWindow(kFrameMargin, kFrameMargin, cx - 2 * kFrameMargin, cy - kFrameBottom - kFrameMargin);
    frame->Invalidate();
  }
  m_LayoutBereit = 1;
}

void CGVorschau::OnPaint() {
  CPaintDC dc(this);
  DrawPreviewInFrame(*this, kFrame, m_Datei);
  m_LayoutBereit = 1;
}
