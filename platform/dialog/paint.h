// Painting a dialog: WM_PAINT reaches the dialog's OnPaint when it opens and after each Invalidate of the
// dialog; the handler draws between BeginPaint and EndPaint (or with a CPaintDC, which calls both).
#pragma once

#include "platform/dialog/cwnd.h"
#include "platform/win_types.h"

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint{};
};

// A device context of the window for this painting, its client rectangle as the part to paint.
QV_PLATFORM_API HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
// Lets the painting's device context go.
QV_PLATFORM_API BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// BeginPaint on construction, EndPaint on destruction.
class QV_PLATFORM_API CPaintDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC m_hDC = nullptr;
  PAINTSTRUCT m_ps;

 private:
  HWND window_ = nullptr;
};

namespace qv {
// How many paintings of the window have begun since it was made (0 for an unknown window).
QV_PLATFORM_API int PaintCount(HWND window);
}  // namespace qv
