// The framework's start of OLE for a library (AfxOleInit). OLE needs nothing here; a test can make the start fail,
// as it does on a system whose component runtime cannot be initialised.
#pragma once

#include "platform/win_types.h"

// TRUE, unless a test asked for failure.
QV_PLATFORM_API BOOL AfxOleInit();

namespace qv {
// Makes every later AfxOleInit answer FALSE (true) or TRUE again (false).
QV_PLATFORM_API void SetOleInitFails(bool fails);
}  // namespace qv
