// The large preview: the template's layout until it was painted or resized, then the button at the lower right
// corner and the frame stretched with the window.
#include "componentdb/grosse_vorschau.h"

#include <gtest/gtest.h>

#include "foundation/part_preview.h"
#include "platform/dialog/paint.h"
#include "tests/foundation/ui_fixture.h"

namespace qv::test {
namespace {

// Notes where the button and the frame are after each size message, and whether the dialog was painted.
class Probe : public CGVorschau {
 public:
  RECT button{};
  RECT frame{};
  int paintings = 0;

 protected:
  void OnSize(UINT type, int cx, int cy) override {
    CGVorschau::OnSize(type, cx, cy);
    if (CWnd* b = GetDlgItem(IDCANCEL)) b->GetWindowRect(&button);
    if (CWnd* f = GetDlgItem(kFrame)) f->GetWindowRect(&frame);
  }
  void OnPaint() override {
    CGVorschau::OnPaint();
    paintings = PaintCount(m_hWnd);
  }
};

class GrosseVorschau : public UiFixture {
 protected:
  ~GrosseVorschau() override { DrawComponentPreview(nullptr, nullptr, nullptr, nullptr); }
};

TEST_F(GrosseVorschau, ResizedWindowKeepsTheButtonInTheCornerAndStretchesTheFrame) {
  Script(R"({"steps": [{"dialog": 15003, "actions": [{"resize": [600, 400]}]}]})");
  Probe probe;
  probe.m_Datei = "";
  EXPECT_EQ(probe.DoModal(), IDCANCEL);
  EXPECT_EQ(probe.paintings, 1);
  EXPECT_EQ(probe.m_LayoutBereit, 1);
  const RECT button{520, 365, 595, 390};
  const RECT frame{10, 10, 590, 355};
  EXPECT_EQ(std::tie(probe.button.left, probe.button.top, probe.button.right, probe.button.bottom),
            std::tie(button.left, button.top, button.right, button.bottom));
  EXPECT_EQ(std::tie(probe.frame.left, probe.frame.top, probe.frame.right, probe.frame.bottom),
            std::tie(frame.left, frame.top, frame.right, frame.bottom));
}

TEST_F(GrosseVorschau, TheFirstSizeMessageKeepsTheTemplatesLayout) {
  Probe probe;
  probe.DoModal();
  // The template: button 228, 170; 50 x 14 dialog units.
  EXPECT_EQ(probe.button.left, DialogUnitsToPixelsX(228));
  EXPECT_EQ(probe.button.bottom, DialogUnitsToPixelsY(184));
}

}  // namespace
}  // namespace qv::test
