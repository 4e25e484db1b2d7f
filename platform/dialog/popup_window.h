// Windows made by code: popup windows (class, styles and extended styles, an owner and a title recorded) and the
// controls created in them (a static text, a progress bar, a push button); the host's main window; destroying,
// placing, redrawing and the foreground. A popup's messages go to the CWnd bound to it (CWnd::WindowProc);
// the transcript shows each popup opened, each change of its title and its end ("window: ...").
//
// A popup's frame: with WS_CAPTION or WS_EX_DLGMODALFRAME a dialog frame (SM_CXDLGFRAME, SM_CYDLGFRAME) on each
// side, and with WS_CAPTION the title bar (SM_CYCAPTION) above the client area.
#pragma once

#include "platform/dialog/cwnd.h"

using HMENU = struct HMENU__*;

// Makes a popup (WS_POPUP, no parent but perhaps an owner: `parent`), or a control in a popup (WS_CHILD, the
// popup as parent, the id as `menuOrId`) of the class "STATIC", "BUTTON" or "msctls_progress32". A popup's class
// must be registered (AfxRegisterWndClass); null for an unknown class, a child without a popup as parent, or a
// window neither popup nor child.
QV_PLATFORM_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                                     void* param);
// A popup and its controls go (the CWnd objects bound to them lose their handles); FALSE for anything else.
QV_PLATFORM_API BOOL DestroyWindow(HWND window);
// What a window does with a message nobody handled: texts, fonts, button clicks, progress bars; WM_CLOSE
// destroys a popup through its CWnd's DestroyWindow.
QV_PLATFORM_API LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
#define HWND_TOP (reinterpret_cast<HWND>(0))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
QV_PLATFORM_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_FRAME = 0x0400;
// With RDW_ERASE a popup gets WM_ERASEBKGND with a device context of its own; redraws are counted.
QV_PLATFORM_API BOOL RedrawWindow(HWND window, const RECT* rect, void* region, UINT flags);

QV_PLATFORM_API BOOL SetForegroundWindow(HWND window);
QV_PLATFORM_API HWND GetForegroundWindow();

// The host's main window: a window titled "Quorvis" over the whole screen, made when first asked for and kept
// for the process. The transcript shows each change of its enabled state ("main window: disabled").
QV_PLATFORM_API CWnd* AfxGetMainWnd();

namespace qv {
QV_PLATFORM_API HWND HostMainWindow();
// How often the window was redrawn (RedrawWindow) since it was made.
QV_PLATFORM_API int RedrawCount(HWND window);

namespace detail {
struct WindowState;
// Where a popup's client area starts, relative to its window rectangle, and the frame's total width and height.
POINT ClientOffset(const WindowState& popup);
SIZE FrameSize(const WindowState& popup);
// Where the client area of a popup, or of a control in one (all of its window), starts on the screen.
POINT ClientOrigin(const WindowState& window);
// The window under a point of the screen: a visible control of the topmost popup that holds the point, or the
// popup itself; null over no popup.
HWND WindowAtPoint(POINT point);
// A change of the main window's enabled state, for the transcript.
void NoteEnabled(const WindowState& window, bool wasEnabled);
// A popup's new title, for the transcript.
void NoteTitle(const WindowState& window, const std::string& before);
}  // namespace detail

}  // namespace qv
