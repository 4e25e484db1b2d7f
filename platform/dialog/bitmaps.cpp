// Bitmap resources as handles that remember their resource id, and what a picture control shows.
#include "platform/dialog/bitmaps.h"

#include "platform/dialog/dib_section.h"
#include "platform/dialog/window_state.h"

namespace {

// Handles are the id itself in a range of their own, so that the same id gives the same handle.
constexpr uintptr_t kBitmapHandleBase = 0xB0000000u;
constexpr uintptr_t kMaxBitmapId = 0xFFFF;

}  // namespace

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
  const uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (id == 0 || id > kMaxBitmapId) return nullptr;
  return reinterpret_cast<HBITMAP>(kBitmapHandleBase + id);
}

BOOL DeleteObject(HBITMAP bitmap) {
  if (qv::DeleteDibSection(bitmap)) return TRUE;
  return qv::BitmapResourceId(bitmap) != 0 ? TRUE : FALSE;
}

namespace qv {

int BitmapResourceId(HBITMAP bitmap) {
  const uintptr_t value = reinterpret_cast<uintptr_t>(bitmap);
  if (value <= kBitmapHandleBase || value > kBitmapHandleBase + kMaxBitmapId) return 0;
  return static_cast<int>(value - kBitmapHandleBase);
}

int ShownBitmapId(HWND picture) {
  const detail::WindowState* window = detail::Lookup(picture);
  return window != nullptr ? BitmapResourceId(window->bitmap) : 0;
}

}  // namespace qv
