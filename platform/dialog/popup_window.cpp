// Popup windows and their controls, made by code; the host's main window.
#include "platform/dialog/popup_window.h"

#include <map>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "platform/dialog/brushes.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/fonts.h"
#include "platform/dialog/progress_ctrl.h"
#include "platform/dialog/system_metrics.h"
#include "platform/dialog/window_class.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"
#include "platform/event_log.h"

using qv::detail::Lookup;
using qv::detail::WindowState;

namespace {

// Title given to the host's main window when HostMainWindow makes it.
constexpr char kMainWindowTitle[] = "Quorvis";

// Process-wide bookkeeping: the lazily made main window, the handle last given to
// SetForegroundWindow, and the redraw count of each window.
struct PopupState {
  HWND mainWindow = nullptr;
  HWND foreground = nullptr;
  std::map<HWND, int> redraws;
};

PopupState& Popups() {
  static PopupState state;
  return state;
}

// Compares letter by letter, ignoring case through AnsiToLower, and is equal only when both names
// end together: "Static" matches "STATIC", but "STATICX" does not.
bool SameName(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (qv::AnsiToLower(*a) != qv::AnsiToLower(*b)) return false;
  }
  return *a == *b;
}

// The kind of a control by its system class; nullopt for a class that makes no control here.
std::optional<qv::ControlKind> ChildKind(const char* className, DWORD style) {
  if (SameName(className, "STATIC")) return qv::ControlKind::Static;
  if (SameName(className, PROGRESS_CLASSA)) return qv::ControlKind::Progress;
  if (SameName(className, "BUTTON")) {
    // Only the button-type bits of the style decide. Any type value not listed below makes a push
    // button.
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE: return qv::ControlKind::CheckBox;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return qv::ControlKind::RadioButton;
      case BS_GROUPBOX: return qv::ControlKind::GroupBox;
      default: return qv::ControlKind::PushButton;
    }
  }
  return std::nullopt;
}

// The test is half-open: the left and top edges lie inside, the right and bottom edges outside.
// For a rectangle from 0 to 100, x 100 misses.
bool Inside(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The popup's CWnd: the one bound to it, else the framework's.
CWnd* WndOf(WindowState& window) { return qv::detail::PermanentWnd(window); }

}  // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE, void*) {
  if (className == nullptr) return nullptr;
  const std::string title = windowName != nullptr ? windowName : "";
  const RECT rect{x, y, x + width, y + height};
  // A child needs a popup as its parent and a class that ChildKind knows. Anything else, including
  // a child of a control or of an unknown handle, answers null.
  if ((style & WS_CHILD) != 0) {
    WindowState* popup = Lookup(parent);
    const std::optional<qv::ControlKind> kind = ChildKind(className, style);
    if (popup == nullptr || !popup->popup || !kind) return nullptr;
    // The control id travels in the menu-handle argument and is cast back through uintptr_t.
    const int id = static_cast<int>(reinterpret_cast<uintptr_t>(menuOrId));
    return qv::detail::CreateChildWindow(*popup, *kind, className, title, style, rect, id).handle;
  }
  // A top-level window must be a popup of a registered class; a window without WS_POPUP gets null.
  if ((style & WS_POPUP) == 0 || qv::FindWindowClass(className) == nullptr) return nullptr;
  WindowState& popup = qv::detail::CreatePopupWindow(className, title, style, exStyle, rect, parent);
  // Only popups are logged as opened; controls are made silently.
  qv::Events().Add("window opened", title);
  return popup.handle;
}

BOOL DestroyWindow(HWND window) {
  WindowState* state = Lookup(window);
  // Refuses unknown handles, controls and the host's main window.
  if (state == nullptr || !state->popup || window == Popups().mainWindow) return FALSE;
  // The title is copied before the popup is torn down, so the close event is logged with it.
  const std::string title = state->text;
  qv::detail::DestroyPopupWindow(*state);
  // If the destroyed window was in the foreground, no window is left there.
  if (Popups().foreground == window) Popups().foreground = nullptr;
  qv::Events().Add("window closed", title);
  return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return 0;
  switch (message) {
    // Only popups close, through the CWnd bound to them; for a control, WM_CLOSE does nothing and
    // answers 0.
    case WM_CLOSE:
      if (state->popup) WndOf(*state)->DestroyWindow();
      return 0;
    // Erasing paints nothing and answers 0.
    case WM_ERASEBKGND: return 0;
    // The font handle is stored as given, so WM_GETFONT answers the same handle, or null after a
    // WM_SETFONT with null.
    case WM_SETFONT: state->font = reinterpret_cast<HGDIOBJ>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case WM_LBUTTONUP:
      // A release over a push button of a popup clicks it.
      if (state->kind == qv::ControlKind::PushButton && state->parent != nullptr && state->parent->popup &&
          state->enabled && IsWindowVisible(window)) {
        qv::detail::ClickButton(*state);
      }
      return 0;
    default: break;
  }
  // PBM_SETPOS to PBM_GETPOS span WM_USER+2 to WM_USER+8. WM_USER+7 falls inside this span too,
  // and ProgressMessage answers it 0.
  if (state->kind == qv::ControlKind::Progress && message >= PBM_SETPOS && message <= PBM_GETPOS) {
    return qv::detail::ProgressMessage(*state, message, wParam, lParam);
  }
  return qv::detail::DefaultMessage(*state, message, wParam, lParam);
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return FALSE;
  const RECT rect = state->windowRect;  // a popup's on the screen, a control's in its popup's client area
  // Whatever a flag keeps comes from the current rectangle. A 200 x 100 window moved to (50, 60)
  // with SWP_NOSIZE becomes MoveWindow(50, 60, 200, 100). The insert-after argument and
  // SWP_NOZORDER have no effect.
  const int newX = (flags & SWP_NOMOVE) != 0 ? rect.left : x;
  const int newY = (flags & SWP_NOMOVE) != 0 ? rect.top : y;
  const int newWidth = (flags & SWP_NOSIZE) != 0 ? rect.right - rect.left : width;
  const int newHeight = (flags & SWP_NOSIZE) != 0 ? rect.bottom - rect.top : height;
  ::MoveWindow(window, newX, newY, newWidth, newHeight, TRUE);
  // Showing comes before hiding, so with both flags the window ends hidden.
  if ((flags & SWP_SHOWWINDOW) != 0) ::ShowWindow(window, SW_SHOW);
  if ((flags & SWP_HIDEWINDOW) != 0) ::ShowWindow(window, SW_HIDE);
  return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT*, void*, UINT flags) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return FALSE;
  // Every known window is counted, whatever the flags.
  ++Popups().redraws[window];
  // Only popups are erased. The device context is taken just for the WM_ERASEBKGND message and
  // released right after it.
  if ((flags & RDW_ERASE) != 0 && state->popup) {
    const HDC dc = ::GetDC(window);
    ::SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ::ReleaseDC(window, dc);
  }
  return TRUE;
}

BOOL SetForegroundWindow(HWND window) {
  if (Lookup(window) == nullptr) return FALSE;
  // Any known window, popup or control, may become the foreground one.
  Popups().foreground = window;
  return TRUE;
}

// A stored handle that no longer resolves, such as a destroyed popup's, reads as no foreground
// window.
HWND GetForegroundWindow() { return Lookup(Popups().foreground) != nullptr ? Popups().foreground : nullptr; }

// The first call makes the main window, through HostMainWindow.
CWnd* AfxGetMainWnd() { return CWnd::FromHandle(qv::HostMainWindow()); }

namespace qv {

HWND HostMainWindow() {
  PopupState& state = Popups();
  // The main window is made when the stored handle does not resolve, as on the first call. It is
  // sized from the screen metrics at that moment, so a later SetScreenSize does not resize it.
  if (Lookup(state.mainWindow) == nullptr) {
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    state.mainWindow =
        detail::CreatePopupWindow("Quorvis", kMainWindowTitle, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, screen, nullptr)
            .handle;
  }
  return state.mainWindow;
}

int RedrawCount(HWND window) {
  const auto found = Popups().redraws.find(window);
  return found != Popups().redraws.end() ? found->second : 0;
}

namespace detail {

POINT ClientOffset(const WindowState& popup) {
  // Both bits of WS_CAPTION must be set for a caption. With a caption the offset is (3, 3 + 19 =
  // 22); with only WS_EX_DLGMODALFRAME it is (3, 3); with neither it is (0, 0).
  const bool caption = (popup.style & WS_CAPTION) == WS_CAPTION;
  const bool frame = caption || (popup.exStyle & WS_EX_DLGMODALFRAME) != 0;
  const int side = frame ? GetSystemMetrics(SM_CXDLGFRAME) : 0;
  const int top = (frame ? GetSystemMetrics(SM_CYDLGFRAME) : 0) + (caption ? GetSystemMetrics(SM_CYCAPTION) : 0);
  return {side, top};
}

POINT ClientOrigin(const WindowState& window) {
  // A control must have a parent popup. The control's own rectangle is then added to that popup's
  // client origin.
  const WindowState& popup = window.popup ? window : *window.parent;
  const POINT offset = ClientOffset(popup);
  POINT origin{popup.windowRect.left + offset.x, popup.windowRect.top + offset.y};
  // Example: a captioned popup at (100, 50) has its client area at (103, 72); a control at (10,
  // 20) in it starts at (113, 92).
  if (&popup != &window) {  // a control's rectangle lies in its popup's client area
    origin.x += window.windowRect.left;
    origin.y += window.windowRect.top;
  }
  return origin;
}

SIZE FrameSize(const WindowState& popup) {
  const POINT offset = ClientOffset(popup);
  // A nonzero side offset occurs only with a frame, so the frame is read back from it. With a
  // caption the frame is 6 wide and 22 + 3 = 25 high.
  const bool frame = offset.x > 0;
  return {2 * offset.x, offset.y + (frame ? GetSystemMetrics(SM_CYDLGFRAME) : 0)};
}

HWND WindowAtPoint(POINT point) {
  // The first visible popup, in PopupWindows order, that holds the point wins. The main window is
  // skipped, so a point only over it answers null.
  for (WindowState* popup : PopupWindows()) {
    if (!popup->visible || popup->handle == Popups().mainWindow || !Inside(popup->windowRect, point)) continue;
    for (const auto& child : popup->children) {
      RECT rect{};
      // Controls are tested by their screen rectangle from GetWindowRect, since their windowRect
      // is relative to the popup's client area.
      if (child->visible && ::GetWindowRect(child->handle, &rect) && Inside(rect, point)) return child->handle;
    }
    return popup->handle;
  }
  return nullptr;
}

void NoteEnabled(const WindowState& window, bool wasEnabled) {
  // Only the main window is logged, and only when its enabled state really changed.
  if (window.handle != Popups().mainWindow || wasEnabled == window.enabled) return;
  Events().Add("main window", window.enabled ? "enabled" : "disabled");
}

void NoteTitle(const WindowState& window, const std::string& before) {
  // Titles of controls and of the main window are not logged, nor a title set to the text it
  // already had.
  if (window.popup && window.handle != Popups().mainWindow && window.text != before) {
    Events().Add("window title", window.text);
  }
}

}  // namespace detail

}  // namespace qv

// The CWnd members for windows made by code.

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT_PTR id, void* param) {
  // A CWnd already bound to a window cannot create another.
  if (m_hWnd != nullptr) return FALSE;
  const HWND window = ::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent,
                                        reinterpret_cast<HMENU>(id), nullptr, param);
  if (window == nullptr) return FALSE;
  // Binds the new handle to this CWnd. After that, the popup's messages reach CWnd::WindowProc.
  return Attach(window);
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // The rectangle becomes a position and a size; a null parent becomes a null parent handle.
  return CreateEx(0, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr, id);
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
  // A null insertAfter is sent as HWND_TOP; SetWindowPos ignores it either way.
  return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : HWND_TOP, x, y, width, height, flags);
}

BOOL CWnd::RedrawWindow(const RECT* rect, void* region, UINT flags) {
  return ::RedrawWindow(m_hWnd, rect, region, flags);
}

// The argument is ignored and the window is centred on the whole screen: 400 x 300 on 1280 x 1024
// goes to (440, 362). Integer division drops odd pixels, and the size is kept.
void CWnd::CenterWindow(CWnd*) {
  RECT rect{};
  if (!::GetWindowRect(m_hWnd, &rect)) return;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  ::SetWindowPos(m_hWnd, HWND_TOP, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  // A null CFont sends a null handle, which clears the window's font.
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr), redraw);
}

BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
