// The system's metrics and colours.
#include "platform/dialog/system_metrics.h"

namespace {

// Pixel sizes answered by GetSystemMetrics. Both axes share the edge size and the dialog-frame
// size.
constexpr int kEdge = 2;
constexpr int kDialogFrame = 3;
constexpr int kCaption = 19;

// The screen size starts at the defaults. SetScreenSize overwrites it, and every later
// GetSystemMetrics call reads the new size.
SIZE& Screen() {
  static SIZE screen{qv::kDefaultScreenWidth, qv::kDefaultScreenHeight};
  return screen;
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return Screen().cx;
    case SM_CYSCREEN: return Screen().cy;
    case SM_CYCAPTION: return kCaption;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXEDGE:
    case SM_CYEDGE: return kEdge;
    default: return 0;
  }
}

COLORREF GetSysColor(int index) { return index == COLOR_BTNFACE ? RGB(240, 240, 240) : RGB(0, 0, 0); }

namespace qv {
// Any width and height are stored without checks.
void SetScreenSize(int width, int height) { Screen() = {width, height}; }
}  // namespace qv
