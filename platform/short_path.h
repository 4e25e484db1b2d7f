// Short (8.3) path names: this file system keeps no second name, so a path's short form is the path as it is.
#pragma once

#include "platform/win_types.h"

// Copies the path into the buffer; its length, or the size needed (with the terminating zero) when the buffer is
// too small, 0 without a path.
QV_PLATFORM_API DWORD GetShortPathNameA(LPCSTR longPath, LPSTR shortPath, DWORD size);
