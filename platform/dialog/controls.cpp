// CEdit, CButton and CStatic: their own calls, as messages to their windows.
#include "platform/dialog/cbutton.h"
#include "platform/dialog/cedit.h"
#include "platform/dialog/cstatic.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"

// Gives the edit, button and static controls their calls: most become messages sent to the
// control's window, while the selection, bitmap and check reads go to the window's state or a
// direct send. The button style calls touch only the low byte of the style.
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)

void CEdit::SetSel(int start, int end, BOOL) {
  // The start goes through intptr_t so that a negative start such as -1 keeps its sign in the
  // WPARAM.
  SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<intptr_t>(start)), end);
}

void CEdit::GetSel(int& start, int& end) const {
  const qv::detail::WindowState* window = qv::detail::Lookup(m_hWnd);
  start = window != nullptr ? static_cast<int>(window->selStart) : 0;
  end = window != nullptr ? static_cast<int>(window->selEnd) : 0;
}

void CEdit::ReplaceSel(const char* text, BOOL) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }

// A negative limit is sent as 0.
void CEdit::LimitText(int count) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(count < 0 ? 0 : count), 0); }

BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly ? 1 : 0, 0)); }

namespace {

// Swaps the bitmap kept in the window's state; an unknown handle keeps nothing and answers null.
HBITMAP ShowBitmap(HWND control, HBITMAP bitmap) {
  qv::detail::WindowState* window = qv::detail::Lookup(control);
  if (window == nullptr) return nullptr;
  const HBITMAP previous = window->bitmap;
  window->bitmap = bitmap;
  return previous;
}

HBITMAP ShownBitmap(HWND control) {
  const qv::detail::WindowState* window = qv::detail::Lookup(control);
  return window != nullptr ? window->bitmap : nullptr;
}

}  // namespace

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) { return ShowBitmap(m_hWnd, bitmap); }

HBITMAP CStatic::GetBitmap() const { return ShownBitmap(m_hWnd); }

HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return ShowBitmap(m_hWnd, bitmap); }

HBITMAP CButton::GetBitmap() const { return ShownBitmap(m_hWnd); }

// Sent with the Windows function because the member SendMessage is not const.
int CButton::GetCheck() const { return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)); }

void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check < 0 ? 0 : check), 0); }

UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }

// Only the low byte is replaced: a style of 0x1F3 puts 0xF3 there and leaves the other bits as
// they were.
void CButton::SetButtonStyle(UINT style, BOOL) { ModifyStyle(0xFF, style & 0xFF); }

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
