// Drawing into the pixels of a DIB section in device pixels, clipped to the bitmap: what a device context that
// holds a DIB section does with its drawing calls. 24- and 32-bit bitmaps are drawn; others are left as they are.
#pragma once

#include "platform/dialog/dib_section.h"

namespace qv {

struct RgbColour {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
};

constexpr RgbColour kBlack{0, 0, 0};
constexpr RgbColour kWhite{255, 255, 255};

// The colour of a pixel (black outside the bitmap or for other bit counts), for tests and the drawing itself.
RgbColour PixelAt(const DibPixels& pixels, int x, int y);
// A line from `from` up to `to`, the end pixel left out, as a one-pixel pen draws it.
void RasterLine(const DibPixels& pixels, POINT from, POINT to, RgbColour colour);
// A rectangle from (left, top) up to (right, bottom) exclusive: its outline in the pen's colour, its inside in
// the brush's.
void RasterRectangle(const DibPixels& pixels, RECT area, RgbColour pen, RgbColour brush);
// The box a text of `length` characters takes at (x, y), the top left corner: its outline, kTextCellWidth
// pixels per character and kTextCellHeight high. No glyphs are drawn.
void RasterTextBox(const DibPixels& pixels, int x, int y, int length, RgbColour pen);

constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 13;

}  // namespace qv
