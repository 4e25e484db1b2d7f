// CListBox: its calls, as the list-box messages to its window.
#include "platform/dialog/list_box.h"

#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return ::SendMessageA(window, message, wParam, lParam);
}

WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<intptr_t>(index)); }

LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }

std::string EntryOf(HWND window, int index) {
  const qv::detail::WindowState* list = qv::detail::Lookup(window);
  if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->items.size()) return {};
  return list->items[static_cast<std::size_t>(index)];
}

}  // namespace

int CListBox::AddString(const char* text) { return static_cast<int>(Send(m_hWnd, LB_ADDSTRING, 0, Text(text))); }

int CListBox::InsertString(int index, const char* text) {
  return static_cast<int>(Send(m_hWnd, LB_INSERTSTRING, Index(index), Text(text)));
}

int CListBox::DeleteString(UINT index) { return static_cast<int>(Send(m_hWnd, LB_DELETESTRING, index)); }

void CListBox::ResetContent() { Send(m_hWnd, LB_RESETCONTENT); }

int CListBox::GetCount() const { return static_cast<int>(Send(m_hWnd, LB_GETCOUNT)); }

int CListBox::GetCurSel() const { return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, LB_GETCURSEL)) : LB_ERR; }

int CListBox::SetCurSel(int index) { return static_cast<int>(Send(m_hWnd, LB_SETCURSEL, Index(index))); }

int CListBox::GetText(int index, char* buffer) const {
  return static_cast<int>(Send(m_hWnd, LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

void CListBox::GetText(int index, CString& text) const { text = EntryOf(m_hWnd, index); }

int CListBox::GetTextLen(int index) const { return static_cast<int>(Send(m_hWnd, LB_GETTEXTLEN, Index(index))); }

int CListBox::FindString(int startAfter, const char* text) const {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, LB_FINDSTRING, Index(startAfter), Text(text))) : LB_ERR;
}

int CListBox::FindStringExact(int startAfter, const char* text) const {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, LB_FINDSTRINGEXACT, Index(startAfter), Text(text)))
                           : LB_ERR;
}

int CListBox::SelectString(int startAfter, const char* text) {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, LB_SELECTSTRING, Index(startAfter), Text(text))) : LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(Send(m_hWnd, LB_GETITEMDATA, Index(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(Send(m_hWnd, LB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}
