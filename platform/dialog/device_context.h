// Device contexts: handles for drawing into a window, their mapping from device to logical units, and the
// journal of what was drawn into each, so that a test can see that a sample or a preview was drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// A device context of the window (a null window: the screen). Each call gives a new handle; handles are never
// reused, so the journal entries of a released context stay attributable.
QV_PLATFORM_API HDC GetDC(HWND window);
QV_PLATFORM_API int ReleaseDC(HWND window, HDC dc);
QV_PLATFORM_API HWND WindowFromDC(HDC dc);

// A memory device context (the context given is not looked at), drawing into the bitmap selected into it: into
// the pixels of a DIB section (platform/dialog/dib_section.h), with a black one-pixel pen and a white brush;
// into nothing with its default bitmap. Its calls are recorded in the journal as those of any context.
QV_PLATFORM_API HDC CreateCompatibleDC(HDC dc);
// Deletes a memory context; FALSE for any other handle.
QV_PLATFORM_API BOOL DeleteDC(HDC dc);
// Selects the bitmap into a memory context and answers the one it held (its default bitmap at first, which may
// be selected back); null for a context that is none or not a memory context.
QV_PLATFORM_API HBITMAP SelectObject(HDC dc, HBITMAP bitmap);

// The mapping from logical to device units: MM_TEXT (identity, origins only) until a program sets
// MM_ANISOTROPIC or MM_ISOTROPIC and the extents.
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;
QV_PLATFORM_API int SetMapMode(HDC dc, int mode);
QV_PLATFORM_API BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
QV_PLATFORM_API BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
QV_PLATFORM_API BOOL SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous);
QV_PLATFORM_API BOOL SetViewportExtEx(HDC dc, int cx, int cy, SIZE* previous);
QV_PLATFORM_API BOOL DPtoLP(HDC dc, POINT* points, int count);
QV_PLATFORM_API BOOL LPtoDP(HDC dc, POINT* points, int count);

// Drawing: each call is recorded in the journal with its arguments in logical units. Into a DIB section it
// draws in device pixels: lines without their end pixel, rectangles up to right and bottom exclusive, a text as
// the outline of its box (platform/dialog/dib_raster.h).
QV_PLATFORM_API BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
QV_PLATFORM_API BOOL LineTo(HDC dc, int x, int y);
QV_PLATFORM_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
QV_PLATFORM_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
QV_PLATFORM_API BOOL Polyline(HDC dc, const POINT* points, int count);
QV_PLATFORM_API BOOL TextOutA(HDC dc, int x, int y, const char* text, int length);

namespace qv {

// One drawing call: the operation ("LineTo", "Rectangle", or whatever a drawer records), its numbers and text.
struct QV_PLATFORM_API DrawCall {
  HDC dc = nullptr;
  HWND window = nullptr;
  std::string operation;
  std::vector<double> numbers;
  std::string text;
};

// Records a drawing operation of a drawer that has no GDI function here (a preview library, the host's sample).
// Refused (FALSE) for an unknown context.
QV_PLATFORM_API BOOL RecordDrawing(HDC dc, std::string operation, std::vector<double> numbers = {},
                                   std::string text = {});
// Every call recorded since the start or the last ClearDrawingJournal, oldest first. The journal keeps at most
// kDrawingJournalLimit calls; beyond, the oldest are dropped.
QV_PLATFORM_API const std::vector<DrawCall>& DrawingJournal();
QV_PLATFORM_API std::vector<DrawCall> DrawCallsOf(HDC dc);
QV_PLATFORM_API void ClearDrawingJournal();

// A long qvhost session redraws owner-drawn buttons again and again; the journal is for looking at, not an archive.
constexpr std::size_t kDrawingJournalLimit = 100000;

}  // namespace qv
