// CEdit: an edit field, in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  // Selects the characters from start up to end (end -1: to the end of the text).
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  // Replaces the selection as typing would: the field's change handler runs.
  void ReplaceSel(const char* text, BOOL canUndo = FALSE);
  // The most characters a user can type (0: the largest the framework allows).
  void LimitText(int count = 0);
  void SetLimitText(UINT count) { LimitText(static_cast<int>(count)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE);
};
