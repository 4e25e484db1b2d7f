// The progress window: creation and layout, range and position, text, the message pump and the cancel, the saved
// position. Every operation runs under the library's own module state (the window lives in a library).
#include "foundation/progress_wnd.h"

#include <cstdarg>
#include <cstdio>
#include <optional>

#include "foundation/language_text.h"
#include "foundation/module_app.h"
#include "platform/app.h"
#include "platform/cursor.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/popup_window.h"
#include "platform/dialog/system_metrics.h"
#include "platform/dialog/text_measure.h"
#include "platform/dialog/window_class.h"
#include "platform/dialog/window_functions.h"
#include "platform/message_queue.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

constexpr char kDefaultLanguageFile[] = ".\\Gradivokop\\Gradivo_d.txt";
constexpr char kDefaultCancelLabel[] = " Abbrechen ";
constexpr int kLabelChars = 255;
// The bar's control style bits besides PBS_SMOOTH, as the window has always been made with; the bar is never
// put into marquee mode.
constexpr DWORD kBarStyleBits = 0x08;
// The button style value the cancel button is made with: a plain push button here.
constexpr DWORD kCancelButtonStyle = 8;

// The cancel label: [Alle] "9" of the language file that [Standards] "Sprachfile" of the library's settings
// names.
std::string CancelLabel() {
  // Without an application object the default language file is read, and a missing entry gives "
  // Abbrechen ", whose blanks pad the button text.
  CWinApp* app = AfxGetApp();
  const std::string file =
      app != nullptr ? app->GetProfileString("Standards", "Sprachfile", kDefaultLanguageFile) : kDefaultLanguageFile;
  return qv::ReadLanguageText(file, "Alle", "9", kDefaultCancelLabel, kLabelChars + 1);
}

// Left and top count as inside, right and bottom do not, as with RECT bounds: a rectangle
// {0,0,10,10} holds the point (0,0) but not (10,5).
bool Inside(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

// No window is made here, and every method that needs one checks IsWindow first, so before Create
// or BeginModal they do nothing.
CProgressWnd::CProgressWnd() { InitDefaults(); }

CProgressWnd::CProgressWnd(CWnd* parent, const char* title, BOOL smooth) {
  InitDefaults();
  // m_title keeps the bare title, without the percentage, so that SetPosition can rebuild the
  // caption from it each time.
  m_title = title != nullptr ? title : "";
  Create(parent, title, smooth);
}

CProgressWnd::~CProgressWnd() { DestroyWindow(); }

void CProgressWnd::InitDefaults() {
  AfxModuleScope scope(ModuleApp());
  m_cancelled = FALSE;
  m_modal = FALSE;
  m_savePosition = TRUE;
  m_position = 0;
  m_previousPercent = 0;
  m_step = 1;
  m_upper = 100;
  m_lower = 0;
  m_textLines = 4;
  m_title = "Progress";
  // The cancel label is read under the library's module state entered above, so the library's
  // settings file names the language file.
  m_cancelLabel = CancelLabel();
}

BOOL CProgressWnd::Create(CWnd* parent, const char* title, BOOL smooth) {
  AfxModuleScope scope(ModuleApp());
  const char* className =
      AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW, LoadCursorA(nullptr, IDC_APPSTARTING));

  NONCLIENTMETRICS metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // The system's message font is used for the text and the button, and Layout measures its text
  // with this same font.
  m_font.CreateFontIndirect(&metrics.lfMessageFont);

  HWND owner = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  // With no parent, the host's main window, if there is one, becomes the popup's owner.
  if (parent == nullptr && AfxGetMainWnd() != nullptr) owner = AfxGetMainWnd()->GetSafeHwnd();
  // The window is made at 0,0 in its initial size; Layout then sizes it to its contents, and
  // RestorePosition or CenterWindow places it.
  if (!CreateEx(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, className, title, WS_POPUP | WS_CAPTION, 0, 0, kInitialWidth,
                kInitialHeight, owner, 0)) {
    return FALSE;
  }

  // The controls start at a placeholder rectangle; Layout gives each of them its real place.
  const RECT placeholder{0, 0, 10, 10};
  if (!m_text.Create("", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, placeholder, this, kTextId)) {
    return FALSE;
  }
  const DWORD barStyle = WS_CHILD | WS_VISIBLE | kBarStyleBits | (smooth ? PBS_SMOOTH : 0);
  if (!m_bar.Create(barStyle, placeholder, this, kBarId)) return FALSE;
  if (!m_cancelButton.Create(m_cancelLabel.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kCancelButtonStyle,
                             placeholder, this, kCancelId)) {
    return FALSE;
  }
  m_cancelButton.SetFont(&m_font, TRUE);
  m_text.SetFont(&m_font, TRUE);

  Layout(m_textLines, kInitialWidth);
  if (m_savePosition) {
    RestorePosition();
  } else {
    CenterWindow();
  }
  Show();
  return TRUE;
}

void CProgressWnd::Layout(int lines, int width) {
  AfxModuleScope scope(ModuleApp());
  if (!::IsWindow(m_hWnd)) return;
  RECT text{10, 10, width - 20, 120};
  std::string probe = "M";
  for (int line = 1; line < lines; ++line) probe += "\nM";
  // The label is measured with two extra blanks, so the button is wider than its text.
  const std::string label = m_cancelLabel + "  ";
  SIZE extent{};
  {
    const HDC dc = ::GetDC(m_hWnd);
    const HGDIOBJ previousFont = ::SelectObject(dc, m_font.m_hObject);
    ::DrawTextA(dc, probe.c_str(), -1, &text, DT_CALCRECT | DT_NOCLIP | DT_NOPREFIX);
    ::GetTextExtentPoint32A(dc, label.c_str(), static_cast<int>(label.size()), &extent);
    ::SelectObject(dc, previousFont);
    ::ReleaseDC(m_hWnd, dc);
  }
  text.right = text.left + width;

  const int xe = GetSystemMetrics(SM_CXEDGE);
  const int ye = GetSystemMetrics(SM_CYEDGE);
  const int buttonWidth = extent.cx + 4 * xe;
  const int buttonHeight = extent.cy + 3 * ye;
  // The button sits at the text area's right edge, 10 pixels below it. The bar runs from the
  // text's left edge to 10 pixels before the button, inset by one edge top and bottom.
  const RECT button{text.right - buttonWidth, text.bottom + 10, text.right, text.bottom + 10 + buttonHeight};
  const RECT bar{text.left, button.top + ye, button.left - 10, button.bottom - ye};

  const int clientWidth = (text.right - text.left) + 20;
  // The 30 pixels are the 10-pixel margins above the text, between the text and the button, and
  // below the button. The 20 added to the width are the left and right margins.
  const int clientHeight = (button.bottom - button.top) + (text.bottom - text.top) + 30;
  RECT window{};
  RECT client{};
  GetWindowRect(&window);
  GetClientRect(&client);
  // The frame's share (window size minus client size) is added to the wanted client size, so the
  // client area comes out exactly clientWidth by clientHeight whatever the caption and borders
  // take. The window keeps its top-left corner.
  MoveWindow(window.left, window.top, (window.right - window.left) + clientWidth - (client.right - client.left),
             (window.bottom - window.top) + clientHeight - (client.bottom - client.top), TRUE);

  m_bar.MoveWindow(&bar, TRUE);
  m_cancelButton.MoveWindow(&button, TRUE);
  m_text.MoveWindow(&text, TRUE);
}

BOOL CProgressWnd::BeginModal(const char* title, BOOL smooth) {
  AfxModuleScope scope(ModuleApp());
  CWnd* mainWindow = AfxGetMainWnd();
  // The window is made only if it does not exist yet, owned by the main window. A failed Create
  // returns before the main window is disabled.
  if (!::IsWindow(m_hWnd) && !Create(mainWindow, title, smooth)) return FALSE;
  // The main window stays disabled until DestroyWindow enables it again.
  if (mainWindow != nullptr) mainWindow->EnableWindow(FALSE);
  EnableWindow(TRUE);
  m_modal = TRUE;
  return TRUE;
}

void CProgressWnd::SetRange(int lower, int upper, int step) {
  AfxModuleScope scope(ModuleApp());
  if (!::IsWindow(m_hWnd)) return;
  // The range is kept here as well, because SetPosition computes the percentage from it.
  m_bar.SetRange32(lower, upper);
  m_bar.SetStep(step);
  m_lower = lower;
  m_upper = upper;
  m_step = step;
}

int CProgressWnd::SetPosition(int position) {
  AfxModuleScope scope(ModuleApp());
  // Without a window, the position is not stored and the last stored one is returned.
  if (!::IsWindow(m_hWnd)) return m_position;
  // Setting a position shows a hidden window again, so Hide lasts only until the next position.
  Show();
  m_position = position;
  // The lower bound is not subtracted: callers use ranges that start at 0.
  const int percent =
      m_upper > m_lower ? static_cast<int>(static_cast<long long>(position) * 100 / (m_upper - m_lower)) : 0;
  // The caption is rewritten only when the whole percentage changes. Because the previous value
  // starts at 0, the plain title stays until the first 1%.
  if (percent != m_previousPercent) {
    m_previousPercent = percent;
    char title[32];
    std::snprintf(title, sizeof title, " [%d%%]", percent);
    SetWindowText(m_title + title);
  }
  // The bar's answer is returned, which for PBM_SETPOS is its previous position.
  return m_bar.SetPos(position);
}

// The step is added to the stored position, not read back from the bar. With step 1 and range 0 to
// 100, each call moves one percent.
int CProgressWnd::Step() { return SetPosition(m_position + m_step); }

void CProgressWnd::SetText(const char* format, ...) {
  AfxModuleScope scope(ModuleApp());
  if (!::IsWindow(m_hWnd)) return;
  char text[kTextBufferChars];
  va_list arguments;
  va_start(arguments, format);
  // Its numbers as every text of the suite writes them, whatever the process's locale holds.
  qv::VPrintfInto(text, sizeof text, format, arguments);
  va_end(arguments);
  m_text.SetWindowText(text);
}

void CProgressWnd::Clear() {
  AfxModuleScope scope(ModuleApp());
  // Without a window, the text and position calls do nothing, but the flag and the stored position
  // below are reset anyway.
  SetText("%s", "");
  SetPosition(0);
  m_cancelled = FALSE;
  // Reset again here because SetPosition leaves m_position untouched when there is no window.
  m_position = 0;
  if (::IsWindow(m_hWnd)) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CProgressWnd::Show() {
  AfxModuleScope scope(ModuleApp());
  // Returning early when the window is already visible limits the redraw to the hidden-to-shown
  // change.
  if (!::IsWindow(m_hWnd) || IsWindowVisible()) return;
  ModifyStyle(0, WS_VISIBLE);
  ShowWindow(SW_RESTORE);
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

void CProgressWnd::Hide() {
  AfxModuleScope scope(ModuleApp());
  if (!::IsWindow(m_hWnd) || !IsWindowVisible()) return;
  ShowWindow(SW_HIDE);
  ModifyStyle(WS_VISIBLE, 0);
}

void CProgressWnd::PumpMessages(BOOL cancelOnEscape) {
  AfxModuleScope scope(ModuleApp());
  // In modal mode, each pump pulls the keyboard focus back to the progress window while the main
  // window is disabled.
  if (m_modal && ::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
  if (m_cancelled) return;
  MSG message;
  // PM_NOREMOVE only looks at the message: it is checked here for Esc or a button release, then
  // PumpMessage removes and dispatches it. The loop stops at the next test once a cancel has set
  // the flag.
  while (!m_cancelled && ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    if (cancelOnEscape && message.message == WM_CHAR && message.wParam == VK_ESCAPE) OnCancel();
    if (m_modal && message.message == WM_LBUTTONUP) {
      RECT button{};
      m_cancelButton.GetWindowRect(&button);
      // message.pt and GetWindowRect are both in screen coordinates, so they compare directly.
      if (Inside(button, message.pt)) OnCancel();
    }
    CWinApp* app = AfxGetApp();
    // When PumpMessage meets WM_QUIT, or there is no application, the quit is posted again so that
    // the host's own loop still receives it, and pumping stops.
    if (app == nullptr || !app->PumpMessage()) {
      ::PostQuitMessage(0);
      return;
    }
  }
}

void CProgressWnd::OnCancel() {
  AfxModuleScope scope(ModuleApp());
  // The flag is set first so that a running pump loop ends at its next test. Then the window is
  // hidden, closed in modal mode, and the main window is brought to the front.
  m_cancelled = TRUE;
  Hide();
  if (m_modal) SendMessage(WM_CLOSE);
  CWnd* mainWindow = AfxGetMainWnd();
  if (mainWindow != nullptr && ::IsWindow(mainWindow->GetSafeHwnd())) mainWindow->SetForegroundWindow();
}

BOOL CProgressWnd::OnEraseBkgnd(CDC* dc) {
  AfxModuleScope scope(ModuleApp());
  // Only the clip box is filled, in the button-face colour. The brush is made and deleted on each
  // erase, and TRUE tells Windows the background is done.
  const HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  const HGDIOBJ previous = dc->SelectObject(brush);
  RECT clip{};
  dc->GetClipBox(&clip);
  dc->PatBlt(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, PATCOPY);
  dc->SelectObject(previous);
  DeleteObject(brush);
  return TRUE;
}

BOOL CProgressWnd::DestroyWindow() {
  AfxModuleScope scope(ModuleApp());
  // The position is saved while the window still exists, so the next window opens at the same
  // place. The modal state is undone so that the main window is usable again.
  if (m_savePosition) SavePosition();
  if (m_modal) {
    m_modal = FALSE;
    if (CWnd* mainWindow = AfxGetMainWnd()) mainWindow->EnableWindow(TRUE);
  }
  return CWnd::DestroyWindow();
}

void CProgressWnd::SavePosition() {
  AfxModuleScope scope(ModuleApp());
  CWinApp* app = AfxGetApp();
  if (!::IsWindow(m_hWnd) || app == nullptr) return;
  RECT window{};
  GetWindowRect(&window);
  // Both corners in one write of the file: a host ended between them leaves the old place or the new.
  std::optional<qv::ProfileWriteBatch> save;
  // The batch exists only when the application names a profile file. It ends with this function,
  // writing both corners together.
  if (!app->profileName.empty()) save.emplace(app->profileName);
  app->WriteProfileInt("Settings", "X", window.left);
  app->WriteProfileInt("Settings", "Y", window.top);
}

void CProgressWnd::RestorePosition() {
  AfxModuleScope scope(ModuleApp());
  CWinApp* app = AfxGetApp();
  const int x = app != nullptr ? app->GetProfileInt("Settings", "X", -1) : -1;
  const int y = app != nullptr ? app->GetProfileInt("Settings", "Y", -1) : -1;
  // A missing corner (-1) or one off the primary screen centres the window. Only the top-left
  // corner is tested.
  if (x >= 0 && x < GetSystemMetrics(SM_CXSCREEN) && y >= 0 && y < GetSystemMetrics(SM_CYSCREEN)) {
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  } else {
    CenterWindow();
  }
}

LRESULT CProgressWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      // For WM_ERASEBKGND the wParam is the device context, wrapped here for OnEraseBkgnd.
      CDC dc(reinterpret_cast<HDC>(wParam));
      return OnEraseBkgnd(&dc);
    }
    case WM_COMMAND:
      // Only a click on the cancel button is handled here; every other message goes on to CWnd.
      if (LOWORD(wParam) == kCancelId && HIWORD(wParam) == BN_CLICKED) {
        OnCancel();
        return 0;
      }
      break;
    default: break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
