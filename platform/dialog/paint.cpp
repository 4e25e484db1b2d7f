// Painting: BeginPaint and EndPaint on a device context of the window, counted per window.
#include "platform/dialog/paint.h"

#include <map>

#include "platform/dialog/device_context.h"

namespace {

// The count of begun paintings per window lives in a function-local static, so it exists on first
// use; PaintCount only reads it.
std::map<HWND, int>& Paintings() {
  static std::map<HWND, int> paintings;
  return paintings;
}

}  // namespace

// A null paint structure begins nothing and is not counted. Otherwise the structure is filled from
// GetDC and the window's client rectangle, which stays empty when no CWnd is bound to the handle.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  if (paint == nullptr) return nullptr;
  paint->hdc = GetDC(window);
  paint->fErase = TRUE;
  paint->rcPaint = RECT{};
  if (CWnd* wnd = CWnd::FromHandle(window)) wnd->GetClientRect(&paint->rcPaint);
  // The count rises for every non-null paint structure, whatever GetDC answered.
  ++Paintings()[window];
  return paint->hdc;
}

// Only the device context is released; the painting count is never lowered, so PaintCount keeps
// counting paintings begun.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return FALSE;
  ReleaseDC(window, paint->hdc);
  return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) : window_(window != nullptr ? window->m_hWnd : nullptr) {
  m_hDC = BeginPaint(window_, &m_ps);
}

CPaintDC::~CPaintDC() { EndPaint(window_, &m_ps); }

namespace qv {
int PaintCount(HWND window) {
  // Uses find rather than operator[], so asking about a window never adds an entry for it.
  const auto found = Paintings().find(window);
  return found == Paintings().end() ? 0 : found->second;
}
}  // namespace qv
