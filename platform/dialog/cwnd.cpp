// CWnd: the window object, acting on its window through the framework's Windows functions.
#include "platform/dialog/cwnd.h"

#include "platform/dialog/menu.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"

// Implements the window object over the framework's window state: each call finds the state by
// handle through Lookup, then either reads or changes it directly or passes on to the matching
// Windows function. The state's attached field names the object bound to the window. Attach,
// Detach and the destructor keep it in step with m_hWnd, and FromHandle answers the window's
// permanent object through PermanentWnd. Visibility and enabling are kept as flags apart from the
// style bits, and GetStyle and ModifyStyle merge and split them.
IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::~CWnd() {
  // Unbinds only when this object is the one bound, so destroying an object that was detached or
  // never bound leaves another object's binding in place.
  if (qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd); window != nullptr && window->attached == this) {
    window->attached = nullptr;
  }
}

CWnd* CWnd::FromHandle(HWND handle) {
  qv::detail::WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr ? qv::detail::PermanentWnd(*window) : nullptr;
}

BOOL CWnd::Attach(HWND handle) {
  qv::detail::WindowState* window = qv::detail::Lookup(handle);
  // Refuses an unknown handle, an object that already holds a window, and a window bound already;
  // a refused call changes nothing.
  if (window == nullptr || m_hWnd != nullptr || window->attached != nullptr) return FALSE;
  window->attached = this;
  m_hWnd = handle;
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND handle = m_hWnd;
  if (qv::detail::WindowState* window = qv::detail::Lookup(handle); window != nullptr && window->attached == this) {
    window->attached = nullptr;
  }
  // The handle is cleared even when another object is bound, and it is returned so that the caller
  // keeps it.
  m_hWnd = nullptr;
  return handle;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr) return FALSE;
  return Attach(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::GetDlgItem(int id, HWND* handle) const {
  if (handle != nullptr) *handle = ::GetDlgItem(m_hWnd, id);
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

void CWnd::SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }

int CWnd::GetWindowText(char* buffer, int size) const { return ::GetWindowTextA(m_hWnd, buffer, size); }

void CWnd::GetWindowText(CString& text) const {
  const qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  text = window != nullptr ? window->text : std::string();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

void CWnd::SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }

int CWnd::GetDlgItemText(int id, char* buffer, int size) const {
  return static_cast<int>(::GetDlgItemTextA(m_hWnd, id, buffer, size));
}

// Reads the child's kept text directly. The answer is its length, and 0 with an empty text for an
// unknown id.
int CWnd::GetDlgItemText(int id, CString& text) const {
  const qv::detail::WindowState* control = qv::detail::Child(m_hWnd, id);
  text = control != nullptr ? control->text : std::string();
  return static_cast<int>(text.size());
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }

UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

void CWnd::CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }

int CWnd::GetCheckedRadioButton(int first, int last) const {
  const qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  if (window == nullptr) return 0;
  // The first checked radio button in child order within first..last wins; 0 when none is checked.
  for (const auto& child : window->children) {
    if (child->id >= first && child->id <= last && child->kind == qv::ControlKind::RadioButton &&
        child->check == BST_CHECKED) {
      return child->id;
    }
  }
  return 0;
}

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

DWORD CWnd::GetStyle() const {
  const qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  if (window == nullptr) return 0;
  // A template's hidden flag shares its bit with WS_POPUP, which only a popup carries.
  const DWORD templateBits = window->popup ? 0 : qv::kHidden;
  // Example: a control whose state has visible false and enabled false returns its stored bits
  // without WS_VISIBLE and with WS_DISABLED, whatever those stored bits said.
  return (window->style & ~(WS_VISIBLE | WS_DISABLED | templateBits)) | (window->visible ? WS_VISIBLE : 0) |
         (window->enabled ? 0 : WS_DISABLED);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  if (window == nullptr) return FALSE;
  window->style = (window->style & ~remove) | add;
  // The visible style is the window's visibility, as on Windows (without a redraw).
  if ((add & WS_VISIBLE) != 0) window->visible = true;
  if ((remove & WS_VISIBLE) != 0) window->visible = false;
  window->style &= ~WS_VISIBLE;
  return TRUE;
}

void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
  // Converts corners to a size: {10, 20, 110, 70} moves to 10, 20 with width 100 and height 50.
  if (rect != nullptr) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetMenu(CMenu* menu) {
  qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  // Only a dialog takes a menu. The items are copied into the state, so later changes to the CMenu
  // do not reach the window.
  if (window == nullptr || !window->IsDialog()) return FALSE;
  window->menu = menu != nullptr ? menu->items : std::vector<qv::MenuItem>();
  return TRUE;
}

void CWnd::SetProperty(long dispid, const std::string& value) {
  // A later set of the same identifier overwrites the earlier text.
  if (qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd)) window->dispatchProperties[dispid] = value;
}

std::string CWnd::GetProperty(long dispid) const {
  const qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  if (window == nullptr) return {};
  const auto found = window->dispatchProperties.find(dispid);
  return found != window->dispatchProperties.end() ? found->second : std::string();
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}
