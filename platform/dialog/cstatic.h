// CStatic: labels, frames and picture holders, in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  // Shows the bitmap (platform/dialog/bitmaps.h) and returns the one shown before (null: none).
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};
