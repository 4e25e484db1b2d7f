// CComboBox: its calls, as the combo-box messages to its window.
#include "platform/dialog/combo_box.h"

#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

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

int CComboBox::AddString(const char* text) { return static_cast<int>(Send(m_hWnd, CB_ADDSTRING, 0, Text(text))); }

int CComboBox::InsertString(int index, const char* text) {
  return static_cast<int>(Send(m_hWnd, CB_INSERTSTRING, Index(index), Text(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(Send(m_hWnd, CB_DELETESTRING, index)); }

void CComboBox::ResetContent() { Send(m_hWnd, CB_RESETCONTENT); }

int CComboBox::GetCount() const { return static_cast<int>(Send(m_hWnd, CB_GETCOUNT)); }

int CComboBox::GetCurSel() const {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, CB_GETCURSEL)) : CB_ERR;
}

int CComboBox::SetCurSel(int index) { return static_cast<int>(Send(m_hWnd, CB_SETCURSEL, Index(index))); }

int CComboBox::GetLBText(int index, char* buffer) const {
  return static_cast<int>(Send(m_hWnd, CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

void CComboBox::GetLBText(int index, CString& text) const { text = EntryOf(m_hWnd, index); }

int CComboBox::GetLBTextLen(int index) const { return static_cast<int>(Send(m_hWnd, CB_GETLBTEXTLEN, Index(index))); }

int CComboBox::FindString(int startAfter, const char* text) const {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, CB_FINDSTRING, Index(startAfter), Text(text))) : CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, CB_FINDSTRINGEXACT, Index(startAfter), Text(text)))
                           : CB_ERR;
}

int CComboBox::SelectString(int startAfter, const char* text) {
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, CB_SELECTSTRING, Index(startAfter), Text(text))) : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(Send(m_hWnd, CB_GETITEMDATA, Index(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(Send(m_hWnd, CB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}

BOOL CComboBox::LimitText(int count) {
  return static_cast<BOOL>(Send(m_hWnd, CB_LIMITTEXT, static_cast<WPARAM>(count < 0 ? 0 : count)));
}
