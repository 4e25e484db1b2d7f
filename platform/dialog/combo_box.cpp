// CComboBox: its calls, as the combo-box messages to its window.
#include "platform/dialog/combo_box.h"

#include "platform/dialog/list_messages.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

using namespace qv::detail::list_messages;

// Text turns the pointer into the message argument. The answer is the index the window chose,
// which in a sorted box may differ from the end.
int CComboBox::AddString(const char* text) { return static_cast<int>(Send(m_hWnd, CB_ADDSTRING, 0, Text(text))); }

int CComboBox::InsertString(int index, const char* text) {
  return static_cast<int>(Send(m_hWnd, CB_INSERTSTRING, Index(index), Text(text)));
}

// The unsigned index is sent as it is, without going through Index.
int CComboBox::DeleteString(UINT index) { return static_cast<int>(Send(m_hWnd, CB_DELETESTRING, index)); }

void CComboBox::ResetContent() { Send(m_hWnd, CB_RESETCONTENT); }

int CComboBox::GetCount() const { return static_cast<int>(Send(m_hWnd, CB_GETCOUNT)); }

int CComboBox::GetCurSel() const {
  // Without a window this answers CB_ERR without sending; FindString, FindStringExact and
  // SelectString do the same.
  return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, CB_GETCURSEL)) : CB_ERR;
}

int CComboBox::SetCurSel(int index) { return static_cast<int>(Send(m_hWnd, CB_SETCURSEL, Index(index))); }

int CComboBox::GetLBText(int index, char* buffer) const {
  return static_cast<int>(Send(m_hWnd, CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

// Reads the entry through EntryOf, so no buffer size has to be known beforehand.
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
  // A negative count is sent as 0, so LimitText(-5) acts like LimitText(0).
  return static_cast<BOOL>(Send(m_hWnd, CB_LIMITTEXT, static_cast<WPARAM>(count < 0 ? 0 : count)));
}
