// CButton: push buttons, check boxes and radio buttons, in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  // Draws an owner-drawn button bound to this object; the dialog's default owner-draw handling calls it.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
};
