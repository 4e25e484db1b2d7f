// Device contexts: handles, the logical-to-device mapping, and the journal of the drawing done into them.
#include "platform/dialog/device_context.h"

#include <map>

#include "platform/dialog/dib_raster.h"

namespace {

// The state behind one handle. The origins and extents feed DPtoLP and LPtoDP, current is the pen
// position that MoveToEx and LineTo share, and bitmap says where a memory context's drawing lands.
// Extents start at 1, so a scaled mode whose extents were never set maps one to one apart from the
// origins.
struct DeviceContext {
  HWND window = nullptr;
  int mapMode = MM_TEXT;
  POINT windowOrigin{0, 0};
  POINT viewportOrigin{0, 0};
  SIZE windowExtent{1, 1};
  SIZE viewportExtent{1, 1};
  // The pen position in logical units. MoveToEx sets it and each LineTo leaves it at its end
  // point, so consecutive LineTo calls chain.
  POINT current{0, 0};
  bool memory = false;        // made by CreateCompatibleDC
  // PixelsOf reads this, so a null value means drawing calls only record.
  HBITMAP bitmap = nullptr;   // the bitmap selected into a memory context; null: its default one-pixel bitmap
};

// The one-pixel monochrome bitmap a memory context starts with, as SelectObject hands it back.
HBITMAP const kDefaultBitmap = reinterpret_cast<HBITMAP>(uintptr_t{0xB17F0000u});

// Handles count up and are never reused, so journal entries stay attributable after a release.
constexpr uintptr_t kFirstDc = 0x20000;
// Handle values advance by this step from kFirstDc: the first three contexts get 0x20000, 0x20004
// and 0x20008.
constexpr uintptr_t kDcStep = 4;

// The live map goes from handle value to context, and next is the value the next GetDC or
// CreateCompatibleDC hands out. The journal is shared by all contexts and keeps the entries of
// released ones.
struct DcRegistry {
  std::map<uintptr_t, DeviceContext> live;
  uintptr_t next = kFirstDc;
  std::vector<qv::DrawCall> journal;
};

// A function-local static, built on first use.
DcRegistry& Dcs() {
  static DcRegistry registry;
  return registry;
}

// Null for a handle never issued, released or deleted. Every call below starts here, so an unknown
// handle fails before any state changes.
DeviceContext* FindContext(HDC dc) {
  auto& live = Dcs().live;
  const auto found = live.find(reinterpret_cast<uintptr_t>(dc));
  return found == live.end() ? nullptr : &found->second;
}

// Only MM_TEXT is unscaled. MM_ISOTROPIC and MM_ANISOTROPIC both apply the extents here as a plain
// ratio per axis.
bool Scaled(const DeviceContext& context) { return context.mapMode != MM_TEXT; }

// Device -> logical: (d - viewport origin) * window extent / viewport extent + window origin.
LONG ToLogical(LONG device, LONG viewportOrigin, LONG windowOrigin, LONG windowExtent, LONG viewportExtent,
               bool scaled) {
  // The work is done in long long so the product with an extent cannot overflow LONG before the
  // division. Example: device 150, viewport origin 50, window extent 1000, viewport extent 200,
  // window origin 0 gives (150-50)*1000/200 = 500. The division truncates toward zero.
  const long long offset = static_cast<long long>(device) - viewportOrigin;
  // The setters refuse zero extents; this guard keeps the division defined regardless.
  if (!scaled || viewportExtent == 0) return static_cast<LONG>(offset + windowOrigin);
  return static_cast<LONG>(offset * windowExtent / viewportExtent + windowOrigin);
}

LONG ToDevice(LONG logical, LONG viewportOrigin, LONG windowOrigin, LONG windowExtent, LONG viewportExtent,
              bool scaled) {
  // This inverts ToLogical: logical 500 gives 500*200/1000+50 = 150. With extents 3 (window) and 2
  // (viewport), device 1 becomes logical 1 but maps back to device 0, so a round trip can lose a
  // pixel when the ratio is not whole.
  const long long offset = static_cast<long long>(logical) - windowOrigin;
  if (!scaled || windowExtent == 0) return static_cast<LONG>(offset + viewportOrigin);
  return static_cast<LONG>(offset * viewportExtent / windowExtent + viewportOrigin);
}

// Each GDI drawing call returns this, so it shares RecordDrawing's refusal of an unknown context.
BOOL RecordOperation(HDC dc, std::string operation, std::vector<double> numbers, std::string text = {}) {
  return qv::RecordDrawing(dc, std::move(operation), std::move(numbers), std::move(text));
}

// The pixels a drawing call of the context reaches: those of a DIB section it holds, else none.
qv::DibPixels PixelsOf(const DeviceContext* context) {
  // A null context, or the default bitmap, gives empty pixels. A handle that DibSectionPixels does
  // not know also yields none.
  if (context == nullptr || context->bitmap == nullptr) return {};
  return qv::DibSectionPixels(context->bitmap);
}

// This maps a logical point through the context's mapping. For an unknown handle LPtoDP fails
// before writing, and the point comes back unchanged.
POINT Device(HDC dc, int x, int y) {
  POINT point{x, y};
  LPtoDP(dc, &point, 1);
  return point;
}

// operator[] creates a default context: MM_TEXT, zero origins, unit extents and no bitmap.
HDC NewContext(HWND window, bool memory) {
  DcRegistry& registry = Dcs();
  const uintptr_t value = registry.next;
  registry.next += kDcStep;
  registry.live[value].window = window;
  registry.live[value].memory = memory;
  return reinterpret_cast<HDC>(value);
}

}  // namespace

// A window context is not a memory context, so DeleteDC and SelectObject refuse it; ReleaseDC ends
// it.
HDC GetDC(HWND window) { return NewContext(window, false); }

HDC CreateCompatibleDC(HDC) { return NewContext(nullptr, true); }

// Only the context entry is erased. The bitmap selected into it stays registered as a DIB section.
BOOL DeleteDC(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  if (context == nullptr || !context->memory) return FALSE;
  Dcs().live.erase(reinterpret_cast<uintptr_t>(dc));
  return TRUE;
}

// A null bitmap field stands for the default bitmap, and kDefaultBitmap is both what is returned
// for it and what restores it. Example: selecting A returns kDefaultBitmap, selecting B returns A,
// and selecting kDefaultBitmap returns B and leaves the context drawing into nothing.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr || !context->memory || bitmap == nullptr) return nullptr;
  const HBITMAP previous = context->bitmap != nullptr ? context->bitmap : kDefaultBitmap;
  context->bitmap = bitmap == kDefaultBitmap ? nullptr : bitmap;
  return previous;
}

// The window argument is not compared. Any live handle is removed, giving 1, and an unknown one
// gives 0.
int ReleaseDC(HWND, HDC dc) { return Dcs().live.erase(reinterpret_cast<uintptr_t>(dc)) > 0 ? 1 : 0; }

HWND WindowFromDC(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  return context != nullptr ? context->window : nullptr;
}

// The result is the previous mode, or 0 for an unknown handle or unsupported mode. Extents are
// kept across a switch to MM_TEXT and apply again once a scaled mode returns.
int SetMapMode(HDC dc, int mode) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr || (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)) return 0;
  const int previous = context->mapMode;
  context->mapMode = mode;
  return previous;
}

// Origins can be set in any mode and shift MM_TEXT too.
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return FALSE;
  if (previous != nullptr) *previous = context->windowOrigin;
  context->windowOrigin = {x, y};
  return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return FALSE;
  if (previous != nullptr) *previous = context->viewportOrigin;
  context->viewportOrigin = {x, y};
  return TRUE;
}

BOOL SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous) {
  DeviceContext* context = FindContext(dc);
  // These are refused in MM_TEXT, so SetMapMode must come first. A zero on either axis is refused,
  // which keeps ToLogical's divisor nonzero; negative values are accepted and flip that axis.
  if (context == nullptr || !Scaled(*context) || cx == 0 || cy == 0) return FALSE;
  if (previous != nullptr) *previous = context->windowExtent;
  context->windowExtent = {cx, cy};
  return TRUE;
}

BOOL SetViewportExtEx(HDC dc, int cx, int cy, SIZE* previous) {
  DeviceContext* context = FindContext(dc);
  // The same rules as SetWindowExtEx; this keeps ToDevice's divisor nonzero.
  if (context == nullptr || !Scaled(*context) || cx == 0 || cy == 0) return FALSE;
  if (previous != nullptr) *previous = context->viewportExtent;
  context->viewportExtent = {cx, cy};
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  const DeviceContext* context = FindContext(dc);
  // Null points with a count of zero or less succeed and convert nothing. Each point is converted
  // in place.
  if (context == nullptr || (points == nullptr && count > 0)) return FALSE;
  const bool scaled = Scaled(*context);
  for (int i = 0; i < count; ++i) {
    points[i].x = ToLogical(points[i].x, context->viewportOrigin.x, context->windowOrigin.x,
                            context->windowExtent.cx, context->viewportExtent.cx, scaled);
    points[i].y = ToLogical(points[i].y, context->viewportOrigin.y, context->windowOrigin.y,
                            context->windowExtent.cy, context->viewportExtent.cy, scaled);
  }
  return TRUE;
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
  const DeviceContext* context = FindContext(dc);
  // The same rules as DPtoLP, through ToDevice.
  if (context == nullptr || (points == nullptr && count > 0)) return FALSE;
  const bool scaled = Scaled(*context);
  for (int i = 0; i < count; ++i) {
    points[i].x = ToDevice(points[i].x, context->viewportOrigin.x, context->windowOrigin.x,
                           context->windowExtent.cx, context->viewportExtent.cx, scaled);
    points[i].y = ToDevice(points[i].y, context->viewportOrigin.y, context->windowOrigin.y,
                           context->windowExtent.cy, context->viewportExtent.cy, scaled);
  }
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return FALSE;
  if (previous != nullptr) *previous = context->current;
  context->current = {x, y};
  // The move is recorded even though nothing is drawn.
  return RecordOperation(dc, "MoveToEx", {double(x), double(y)});
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return FALSE;
  const qv::DibPixels pixels = PixelsOf(context);
  if (pixels.bits != nullptr) {
    // The line runs from the old current position, without its end pixel, into a held DIB section.
    qv::RasterLine(pixels, Device(dc, context->current.x, context->current.y), Device(dc, x, y), qv::kBlack);
  }
  // The position advances whether or not pixels were drawn.
  context->current = {x, y};
  return RecordOperation(dc, "LineTo", {double(x), double(y)});
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  // An unknown handle gives a null context and no pixels; RecordOperation then returns FALSE.
  const qv::DibPixels pixels = PixelsOf(FindContext(dc));
  if (pixels.bits != nullptr) {
    // The default pen (black, one pixel) and brush (white).
    const POINT from = Device(dc, left, top), to = Device(dc, right, bottom);
    qv::RasterRectangle(pixels, RECT{from.x, from.y, to.x, to.y}, qv::kBlack, qv::kWhite);
  }
  return RecordOperation(dc, "Rectangle", {double(left), double(top), double(right), double(bottom)});
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  // Ellipses are only recorded, never rastered.
  return RecordOperation(dc, "Ellipse", {double(left), double(top), double(right), double(bottom)});
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  // Fewer than two points are refused before anything is recorded. The current position is never
  // touched.
  if (points == nullptr || count < 2) return FALSE;
  const qv::DibPixels pixels = PixelsOf(FindContext(dc));
  if (pixels.bits != nullptr) {
    for (int i = 1; i < count; ++i) {
      qv::RasterLine(pixels, Device(dc, points[i - 1].x, points[i - 1].y), Device(dc, points[i].x, points[i].y),
                     qv::kBlack);
    }
  }
  // The points are flattened as x0, y0, x1, y1 and so on, so three points give six numbers.
  std::vector<double> numbers;
  for (int i = 0; i < count; ++i) {
    numbers.push_back(points[i].x);
    numbers.push_back(points[i].y);
  }
  return RecordOperation(dc, "Polyline", std::move(numbers));
}

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length) {
  if (text == nullptr || length < 0) return FALSE;
  const qv::DibPixels pixels = PixelsOf(FindContext(dc));
  if (pixels.bits != nullptr) {
    const POINT at = Device(dc, x, y);
    qv::RasterTextBox(pixels, at.x, at.y, length, qv::kBlack);
  }
  // Exactly length bytes are copied, embedded zeros included. A length of 0 records empty text and
  // draws nothing.
  return RecordOperation(dc, "TextOut", {double(x), double(y)}, std::string(text, static_cast<std::size_t>(length)));
}

namespace qv {

BOOL RecordDrawing(HDC dc, std::string operation, std::vector<double> numbers, std::string text) {
  const DeviceContext* context = FindContext(dc);
  if (context == nullptr) return FALSE;
  auto& journal = Dcs().journal;
  // At the limit the oldest half is dropped before appending: with 100000 entries, 50000 are
  // erased and the new call makes 50001.
  if (journal.size() >= kDrawingJournalLimit) journal.erase(journal.begin(), journal.begin() + journal.size() / 2);
  // The window is captured now, so the entry keeps it after the context is released.
  journal.push_back({dc, context->window, std::move(operation), std::move(numbers), std::move(text)});
  return TRUE;
}

// Later recording can move or drop entries, so callers copy what they must keep.
const std::vector<DrawCall>& DrawingJournal() { return Dcs().journal; }

std::vector<DrawCall> DrawCallsOf(HDC dc) {
  std::vector<DrawCall> calls;
  for (const DrawCall& call : Dcs().journal) {
    // Handles are matched by value. Because values never repeat, a released context's calls remain
    // its own.
    if (call.dc == dc) calls.push_back(call);
  }
  return calls;
}

// Live contexts and the handle counter are untouched.
void ClearDrawingJournal() { Dcs().journal.clear(); }

}  // namespace qv
