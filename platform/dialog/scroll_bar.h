// CScrollBar: a scroll-bar control's range and thumb position. The user's scrolling reaches the dialog as
// OnVScroll; the bar moves only when the dialog sets its position.
#pragma once

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)

 public:
  // As Windows: the position is kept inside the range; setting a range moves a position outside it in.
  void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE);
  void GetScrollRange(int* minimum, int* maximum) const;
  // Returns the previous position.
  int SetScrollPos(int position, BOOL redraw = TRUE);
  int GetScrollPos() const;
};
