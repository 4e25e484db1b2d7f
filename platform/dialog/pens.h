// Pens: made with a style, width and colour, selected into a device context. Selecting is recorded in the
// context's drawing journal ("SelectPen" with style, width and colour), so that a test sees with what a
// drawing was made.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

using COLORREF = DWORD;
using HGDIOBJ = struct HGDIOBJ__*;
using HPEN = HGDIOBJ;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// A new pen; null for an unknown style.
QV_PLATFORM_API HPEN CreatePen(int style, int width, COLORREF colour);
// Selects the pen into the context and returns the one selected before (the context's own black pen at first);
// null for an unknown context or pen. Fonts (fonts.h) and brushes (brushes.h) are selected alike, each kind
// apart, and answer the one of their kind selected before.
QV_PLATFORM_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Lets a pen, font or brush go; FALSE for an unknown one or a context's own.
QV_PLATFORM_API BOOL DeleteObject(HGDIOBJ object);
