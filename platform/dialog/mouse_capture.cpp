// The mouse capture and the active window.
#include "platform/dialog/mouse_capture.h"

#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"
#include "platform/event_log.h"

namespace {
// The capture is kept in a function-local static, and it keeps its handle even after that window
// is destroyed.
HWND& Captured() {
  static HWND captured = nullptr;
  return captured;
}

std::string CaptionOf(HWND window) {
  char text[256] = {};
  // At most 255 characters of the caption are copied, so a longer caption is cut in the log.
  GetWindowTextA(window, text, sizeof text);
  return text;
}
}  // namespace

HWND SetCapture(HWND window) {
  const HWND previous = Captured();
  Captured() = window;
  qv::Events().Add("capture", window != nullptr ? CaptionOf(window) : std::string("none"));
  return previous;
}

BOOL ReleaseCapture() {
  // "released" is logged only when something was captured, so a second release logs nothing.
  if (Captured() != nullptr) qv::Events().Add("capture", "released");
  Captured() = nullptr;
  return TRUE;
}

// A stored handle that IsWindow rejects reads as null, so a destroyed window loses the capture
// without a release.
HWND GetCapture() { return IsWindow(Captured()) ? Captured() : nullptr; }

HWND GetActiveWindow() {
  const qv::detail::WindowState* dialogWindow = qv::detail::ActiveDialogWindow();
  return dialogWindow != nullptr ? dialogWindow->handle : nullptr;
}
