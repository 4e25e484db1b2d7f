// CTabCtrl: a tab control, in the manner of MFC: its tabs, the selected one, and TCN_SELCHANGE when the user
// chooses another.
#pragma once

#include "platform/dialog/cwnd.h"

// Tabs are counted from 0. Selecting a tab from code (SetCurSel) sends no notification; the user's choice sends
// TCN_SELCHANGE to the dialog (map it with MapNotify). A template's items are its first tabs.
class QV_PLATFORM_API CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

 public:
  // Inserts a tab before `item` (past the end: at the end); returns its index, -1 without a window. The first
  // tab of an empty control becomes the selected one.
  int InsertItem(int item, const char* text);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  // The selected tab, -1 when none.
  int GetCurSel() const;
  // Selects the tab and returns the previously selected one; -1 for a tab that does not exist (nothing changes).
  int SetCurSel(int item);
  // The text of a tab ("" for one that does not exist).
  CString GetItemText(int item) const;
};
