// CListBox: a single-selection list box, in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

// Searches as CComboBox's: without case, from the entry after startAfter, wrapping round. Selecting from code runs
// no selection handler.
class QV_PLATFORM_API CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  int AddString(const char* text);
  int InsertString(int index, const char* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetText(int index, char* buffer) const;
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  int FindString(int startAfter, const char* text) const;
  int FindStringExact(int startAfter, const char* text) const;
  int SelectString(int startAfter, const char* text);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
};
