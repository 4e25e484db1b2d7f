// CStatic: labels, frames and picture holders, in the manner of MFC.
#pragma once

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
};
