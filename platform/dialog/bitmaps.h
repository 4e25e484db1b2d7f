// Bitmap resources: a library's bitmaps by resource id, as handles a picture control can show.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// A resource id as the name argument of the resource functions.
inline LPCSTR MAKEINTRESOURCEA(int id) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(static_cast<uint16_t>(id))); }
#define MAKEINTRESOURCE MAKEINTRESOURCEA

// There are no resource sections here: a bitmap given by its id loads as a handle that remembers the id (the
// same handle for the same id); a named bitmap or id 0 gives null. The module handle is not looked at.
// DeleteObject frees a DIB section (platform/dialog/dib_section.h); a resource bitmap stays.
QV_PLATFORM_API HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);
QV_PLATFORM_API BOOL DeleteObject(HBITMAP bitmap);

namespace qv {
// The resource id a bitmap was loaded from; 0 for null or an unknown handle.
QV_PLATFORM_API int BitmapResourceId(HBITMAP bitmap);
// The resource id of the bitmap a picture control shows; 0 when it shows none.
QV_PLATFORM_API int ShownBitmapId(HWND picture);
}  // namespace qv
