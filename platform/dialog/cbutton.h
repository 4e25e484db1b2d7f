// CButton: push buttons, check boxes and radio buttons, in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  // A control of a popup window made by code (platform/dialog/popup_window.h).
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("BUTTON", text, style, rect, parent, id);
  }
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  // Shows the bitmap (platform/dialog/bitmaps.h) on the button and returns the one shown before (null: none).
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  // Draws an owner-drawn button bound to this object; the dialog's default owner-draw handling calls it.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
};
