// Solid brushes, clip boxes and pattern fills.
#include "platform/dialog/brushes.h"

#include <map>

#include "platform/dialog/context_selection.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/window_functions.h"

namespace {

// Brush handles lie in a range of their own, apart from pens and fonts; the first is the white brush each
// context starts with.
constexpr uintptr_t kWhiteBrush = 0x40000000;
// Handles step by 4 from the white brush: the first created is kWhiteBrush + 4, then + 8. They are
// never reused after deletion.
constexpr uintptr_t kBrushStep = 4;

// Colours by handle, and each context's selected brush, which starts at the white brush.
struct BrushRegistry {
  std::map<uintptr_t, COLORREF> brushes{{kWhiteBrush, RGB(255, 255, 255)}};
  qv::detail::ContextSelection selected{kWhiteBrush};
  uintptr_t next = kWhiteBrush + kBrushStep;
};

BrushRegistry& Brushes() {
  static BrushRegistry registry;
  return registry;
}

}  // namespace

HBRUSH CreateSolidBrush(COLORREF colour) {
  BrushRegistry& registry = Brushes();
  const uintptr_t handle = registry.next;
  registry.next += kBrushStep;
  registry.brushes[handle] = colour;
  return reinterpret_cast<HBRUSH>(handle);
}

int GetClipBox(HDC dc, RECT* rect) {
  if (rect == nullptr) return 0;
  *rect = {0, 0, 0, 0};
  const HWND window = WindowFromDC(dc);
  if (window == nullptr || !::GetClientRect(window, rect)) return NULLREGION;
  // Example: a client rectangle 0,0,0,50 has no width, so it gives NULLREGION.
  return rect->right > rect->left && rect->bottom > rect->top ? SIMPLEREGION : NULLREGION;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  const BrushRegistry& registry = Brushes();
  const auto found = registry.brushes.find(registry.selected.Of(dc));
  // A selected handle that was deleted or never known paints white. The colour is recorded after
  // the raster operation.
  const COLORREF colour = found != registry.brushes.end() ? found->second : RGB(255, 255, 255);
  return qv::RecordDrawing(dc, "PatBlt",
                           {double(x), double(y), double(width), double(height), double(rop), double(colour)});
}

namespace qv::detail {

bool IsBrush(HGDIOBJ object) { return Brushes().brushes.count(reinterpret_cast<uintptr_t>(object)) > 0; }

HGDIOBJ SelectBrush(HDC dc, HGDIOBJ brush) {
  return reinterpret_cast<HGDIOBJ>(Brushes().selected.Select(dc, reinterpret_cast<uintptr_t>(brush)));
}

bool DeleteBrush(HGDIOBJ object) {
  const auto handle = reinterpret_cast<uintptr_t>(object);
  // The white brush can never be deleted, since every context starts with it selected.
  return handle != kWhiteBrush && Brushes().brushes.erase(handle) > 0;
}

}  // namespace qv::detail
