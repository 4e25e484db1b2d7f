// Drawing into the pixels of a DIB section.
#include "platform/dialog/dib_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv {
namespace {

bool Drawable(const DibPixels& pixels) {
  return pixels.bits != nullptr && (pixels.bitCount == 24 || pixels.bitCount == 32);
}

BYTE* PixelAddress(const DibPixels& pixels, int x, int y) {
  if (!Drawable(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return nullptr;
  const std::size_t row = static_cast<std::size_t>(pixels.bottomUp ? pixels.height - 1 - y : y);
  const std::size_t bytesPerPixel = static_cast<std::size_t>(pixels.bitCount / 8);
  return pixels.bits + row * pixels.stride + static_cast<std::size_t>(x) * bytesPerPixel;
}

void Plot(const DibPixels& pixels, int x, int y, RgbColour colour) {
  BYTE* at = PixelAddress(pixels, x, y);
  if (at == nullptr) return;
  at[0] = colour.blue;
  at[1] = colour.green;
  at[2] = colour.red;
}

// The pixels of a row from x1 to x2, those within the bitmap: one address for the row, then pixel after pixel (a
// rectangle's fill is most of a raster's pixels).
void Span(const DibPixels& pixels, int y, int x1, int x2, RgbColour colour) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, pixels.width - 1);
  if (x1 > x2) return;
  BYTE* at = PixelAddress(pixels, x1, y);
  if (at == nullptr) return;
  const std::size_t bytesPerPixel = static_cast<std::size_t>(pixels.bitCount / 8);
  for (int x = x1; x <= x2; ++x, at += bytesPerPixel) {
    at[0] = colour.blue;
    at[1] = colour.green;
    at[2] = colour.red;
  }
}

// Clips the segment to the bitmap widened by one pixel (Liang-Barsky), so that the pixels stepped through stay
// few whatever the coordinates; false when nothing of it is near the bitmap.
bool Clip(const DibPixels& pixels, double& x1, double& y1, double& x2, double& y2) {
  const double lo[2] = {-1.0, -1.0};
  const double hi[2] = {static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
  double t0 = 0, t1 = 1;
  const double d[2] = {x2 - x1, y2 - y1};
  const double p[2] = {x1, y1};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
      continue;
    }
    double a = (lo[axis] - p[axis]) / d[axis];
    double b = (hi[axis] - p[axis]) / d[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  const double sx = x1, sy = y1;
  x1 = sx + t0 * d[0];
  y1 = sy + t0 * d[1];
  x2 = sx + t1 * d[0];
  y2 = sy + t1 * d[1];
  return true;
}

}  // namespace

RgbColour PixelAt(const DibPixels& pixels, int x, int y) {
  const BYTE* at = PixelAddress(pixels, x, y);
  if (at == nullptr) return kBlack;
  return RgbColour{at[2], at[1], at[0]};
}

void RasterLine(const DibPixels& pixels, POINT from, POINT to, RgbColour colour) {
  if (!Drawable(pixels)) return;
  double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
  const bool clippedEnd = Clip(pixels, x1, y1, x2, y2);
  if (!clippedEnd) return;
  // The end pixel is left out only where the line really ends there, not where the clipping cut it.
  const bool endInside = std::lround(x2) == to.x && std::lround(y2) == to.y;
  int x = static_cast<int>(std::lround(x1)), y = static_cast<int>(std::lround(y1));
  const int ex = static_cast<int>(std::lround(x2)), ey = static_cast<int>(std::lround(y2));
  const int dx = std::abs(ex - x), dy = -std::abs(ey - y);
  const int sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    const bool atEnd = x == ex && y == ey;
    if (atEnd && endInside) break;
    Plot(pixels, x, y, colour);
    if (atEnd) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void RasterRectangle(const DibPixels& pixels, RECT area, RgbColour pen, RgbColour brush) {
  if (!Drawable(pixels)) return;
  const int left = std::min(area.left, area.right), right = std::max(area.left, area.right) - 1;
  const int top = std::min(area.top, area.bottom), bottom = std::max(area.top, area.bottom) - 1;
  if (right < left || bottom < top) return;
  const int firstRow = std::max(top, 0), lastRow = std::min(bottom, pixels.height - 1);
  for (int y = firstRow; y <= lastRow; ++y) {
    if (y == top || y == bottom) {
      Span(pixels, y, left, right, pen);
    } else {
      Span(pixels, y, left + 1, right - 1, brush);
      Plot(pixels, left, y, pen);
      Plot(pixels, right, y, pen);
    }
  }
}

void RasterTextBox(const DibPixels& pixels, int x, int y, int length, RgbColour pen) {
  if (length <= 0) return;
  const long long right = static_cast<long long>(x) + static_cast<long long>(length) * kTextCellWidth - 1;
  const int x2 = static_cast<int>(std::min<long long>(right, INT32_MAX));
  const int y2 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + kTextCellHeight - 1, INT32_MAX));
  RasterLine(pixels, {x, y}, {x2, y}, pen);
  RasterLine(pixels, {x2, y}, {x2, y2}, pen);
  RasterLine(pixels, {x2, y2}, {x, y2}, pen);
  RasterLine(pixels, {x, y2}, {x, y}, pen);
}

}  // namespace qv
