// The image export's paper sizes and the raster of a paper size at a resolution: its size in pixels, the
// resolution of its header and the margin rectangle the drawing is fitted into.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace pictavo {

struct PaperSize {
  double width = 0;   // millimetres
  double height = 0;
};

struct Margins {
  double top = 0;  // millimetres
  double bottom = 0;
  double left = 0;
  double right = 0;
  double Sum() const { return top + bottom + left + right; }
};

struct RasterPlan {
  double exactWidth = 0;  // pixels before truncation
  double exactHeight = 0;
  int64_t width = 0;      // truncated toward zero
  int64_t height = 0;
  int32_t pixelsPerMetre = 0;
  RECT marginRect{};      // pixels, from the unrounded raster size
  // Bytes of the 24-bit pixels, rows padded to whole 32-bit words.
  uint64_t PixelBytes() const;
};

// Width and height of the format (0 A0 ... 4 A4, 99 free size) in the orientation (0 portrait: the short side
// across; 1 landscape). A format outside the table has no size (0 x 0).
PaperSize PaperSizeOf(int format, int orientation, double freeWidth, double freeHeight);
RasterPlan PlanRaster(int resolution, PaperSize paper, const Margins& margins);

constexpr double kMillimetresPerInch = 25.4;
constexpr double kInchesPerMetre = 39.37007874015748;
// The largest raster rendered: above it the run stops with a message (the dialog's limits stay below it; Auto
// mode limits no resolution).
constexpr uint64_t kMaxRasterBytes = uint64_t{512} << 20;

}  // namespace pictavo
