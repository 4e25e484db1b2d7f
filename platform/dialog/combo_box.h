// CComboBox: a combo box (drop-down with an edit field, drop-down list, simple; sorted or not), in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

// Searches compare without case over code page 1252. A search starts with the entry after nStartAfter and wraps
// round to the entries before it; nStartAfter -1 searches the whole list from the first entry. Selecting an entry
// from code (SetCurSel, SelectString) runs no selection handler; only a user's choice does.
class QV_PLATFORM_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  // Appends the text; in a sorted combo box it goes to its place in the order. Returns its index.
  int AddString(const char* text);
  int AddString(const std::string& text) { return AddString(text.c_str()); }
  // Inserts before index (-1: at the end), also in a sorted combo box. CB_ERR when index is past the end.
  int InsertString(int index, const char* text);
  int InsertString(int index, const std::string& text) { return InsertString(index, text.c_str()); }
  // Returns the number of entries left, CB_ERR for an index outside the list.
  int DeleteString(UINT index);
  // Empties the list and the edit field.
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // Selects the entry and shows its text in the edit field; -1 or an index outside the list clears both and
  // answers CB_ERR.
  int SetCurSel(int index);
  int GetLBText(int index, char* buffer) const;
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  // The first entry that begins with text; CB_ERR when none.
  int FindString(int startAfter, const char* text) const;
  // The first entry equal to text; CB_ERR when none.
  int FindStringExact(int startAfter, const char* text) const;
  // Selects the first entry that begins with text (FindString) and returns its index; CB_ERR leaves the
  // selection as it was.
  int SelectString(int startAfter, const char* text);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  BOOL LimitText(int count);
};
