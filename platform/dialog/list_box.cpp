// CListBox: its calls, as the list-box messages to its window.
#include "platform/dialog/list_box.h"

#include "platform/dialog/list_messages.h"

// Each call below packs its arguments into one list-box message to the control's window and
// answers whatever the window returns for it, cast to the method's type.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

using namespace qv::detail::list_messages;

int CListBox::AddString(const char* text) { return static_cast<int>(Send(m_hWnd, LB_ADDSTRING, 0, Text(text))); }

int CListBox::InsertString(int index, const char* text) {
  return static_cast<int>(Send(m_hWnd, LB_INSERTSTRING, Index(index), Text(text)));
}

// The unsigned index goes straight into the message as it is, without passing through Index as the
// other row arguments do.
int CListBox::DeleteString(UINT index) { return static_cast<int>(Send(m_hWnd, LB_DELETESTRING, index)); }

void CListBox::ResetContent() { Send(m_hWnd, LB_RESETCONTENT); }

int CListBox::GetCount() const { return static_cast<int>(Send(m_hWnd, LB_GETCOUNT)); }

// Without a window handle the answer is LB_ERR and no message is sent; the three searches below
// guard the same way, while the other calls send regardless.
int CListBox::GetCurSel() const { return m_hWnd != nullptr ? static_cast<int>(Send(m_hWnd, LB_GETCURSEL)) : LB_ERR; }

int CListBox::SetCurSel(int index) { return static_cast<int>(Send(m_hWnd, LB_SETCURSEL, Index(index))); }

int CListBox::GetText(int index, char* buffer) const {
  return static_cast<int>(Send(m_hWnd, LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

// The CString form reads the entry through EntryOf, so the caller needs no buffer and no
// GetTextLen call beforehand.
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

// Item data travels as the message's LPARAM both ways, and the DWORD_PTR casts keep a
// pointer-sized value whole.
DWORD_PTR CListBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(Send(m_hWnd, LB_GETITEMDATA, Index(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(Send(m_hWnd, LB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}
