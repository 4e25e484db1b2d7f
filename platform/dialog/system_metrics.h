// The system's metrics and colours: edge and frame sizes, the title bar, the screen (configurable), the button
// face.
#pragma once

#include "platform/dialog/pens.h"
#include "platform/win_types.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

// The fixed metrics of this platform: edges 2 pixels, a dialog frame 3 pixels on each side, a title bar 19
// pixels high, the screen 1280 x 1024 unless a test or the host sets another size. Any other index answers 0.
QV_PLATFORM_API int GetSystemMetrics(int index);

constexpr int COLOR_BTNFACE = 15;
// The button face is RGB(240, 240, 240); every other colour index answers black.
QV_PLATFORM_API COLORREF GetSysColor(int index);

namespace qv {
constexpr int kDefaultScreenWidth = 1280;
constexpr int kDefaultScreenHeight = 1024;
// The screen's size in pixels (the host's main window covers it).
QV_PLATFORM_API void SetScreenSize(int width, int height);
}  // namespace qv
