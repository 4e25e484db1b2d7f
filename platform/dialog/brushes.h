// Solid brushes and the fill a window's background gets: the clip box of a device context and a pattern copy
// with the selected brush, recorded in the context's drawing journal ("PatBlt" with the rectangle, the raster
// operation and the brush's colour).
#pragma once

#include "platform/dialog/pens.h"

using HBRUSH = HGDIOBJ;

constexpr DWORD PATCOPY = 0x00F00021;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

QV_PLATFORM_API HBRUSH CreateSolidBrush(COLORREF colour);
// The part of the context's window that may be drawn: its client rectangle (a memory context: empty).
QV_PLATFORM_API int GetClipBox(HDC dc, RECT* rect);
// Fills the rectangle with the selected brush (white until one is selected). FALSE for an unknown context.
QV_PLATFORM_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// A device context in the manner of MFC, over a handle it does not own.
class QV_PLATFORM_API CDC {
 public:
  explicit CDC(HDC dc = nullptr) : m_hDC(dc) {}
  HDC GetSafeHdc() const { return m_hDC; }
  int GetClipBox(RECT* rect) const { return ::GetClipBox(m_hDC, rect); }
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

  HDC m_hDC;
};

namespace qv::detail {
bool IsBrush(HGDIOBJ object);
HGDIOBJ SelectBrush(HDC dc, HGDIOBJ brush);
bool DeleteBrush(HGDIOBJ object);
}  // namespace qv::detail
