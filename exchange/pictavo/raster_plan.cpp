// Paper sizes and the raster of the image export.
#include "exchange/pictavo/raster_plan.h"

#include <cmath>
#include <limits>

namespace pictavo {
namespace {

// One row of the paper table: its format number and its portrait size in millimetres, the short
// side as width.
struct Format {
  int number;
  double width;  // portrait
  double height;
};
constexpr Format kFormats[] = {{0, 841, 1189}, {1, 594, 841}, {2, 420, 594}, {3, 297, 420}, {4, 210, 297}};
constexpr int kFreeFormat = 99;

// Truncated toward zero into the range of a coordinate.
LONG Coordinate(double value) {
  // NaN gives 0, and a value past either end of LONG is clamped first, since converting an
  // out-of-range double to an integer is undefined.
  if (std::isnan(value)) return 0;
  const double limited =
      std::fmax(std::fmin(value, std::numeric_limits<LONG>::max()), std::numeric_limits<LONG>::min());
  return static_cast<LONG>(std::trunc(limited));
}

}  // namespace

uint64_t RasterPlan::PixelBytes() const {
  if (width <= 0 || height <= 0) return 0;
  // Each row is 24 bits a pixel rounded up to whole 32-bit words: a width of 10 gives (240 + 31) /
  // 32 = 8 words, 32 bytes, two of them padding.
  const uint64_t stride = (static_cast<uint64_t>(width) * 24 + 31) / 32 * 4;
  const uint64_t rows = static_cast<uint64_t>(height);
  // A product past uint64_t saturates at its largest value instead of wrapping to a small one.
  if (rows != 0 && stride > std::numeric_limits<uint64_t>::max() / rows) return std::numeric_limits<uint64_t>::max();
  return stride * rows;
}

PaperSize PaperSizeOf(int format, int orientation, double freeWidth, double freeHeight) {
  PaperSize size;
  if (format == kFreeFormat) {
    size = {freeWidth, freeHeight};
  } else {
    for (const Format& known : kFormats) {
      if (known.number == format) size = {known.width, known.height};
    }
  }
  // Any nonzero orientation swaps the sides: format 4 in orientation 1 is 297 x 210.
  if (orientation != 0) return {size.height, size.width};
  return size;
}

RasterPlan PlanRaster(int resolution, PaperSize paper, const Margins& margins) {
  RasterPlan plan;
  const double dpi = resolution;
  // Millimetres to pixels: A4 at 300 dpi gives 210 * 300 / 25.4 = 2480.31 by 297 * 300 / 25.4 =
  // 3507.87.
  plan.exactWidth = dpi * paper.width / kMillimetresPerInch;
  plan.exactHeight = dpi * paper.height / kMillimetresPerInch;
  const double maxSide = static_cast<double>(std::numeric_limits<int32_t>::max());
  // Clamped to the int32_t range, then truncated, not rounded: 2480.31 by 3507.87 becomes 2480 by
  // 3507.
  plan.width = static_cast<int64_t>(std::trunc(std::fmax(std::fmin(plan.exactWidth, maxSide), -maxSide)));
  plan.height = static_cast<int64_t>(std::trunc(std::fmax(std::fmin(plan.exactHeight, maxSide), -maxSide)));
  plan.pixelsPerMetre = Coordinate(dpi * kInchesPerMetre);
  // Left and top are offsets from the origin; right and bottom are taken off the unrounded size,
  // so 10 mm margins at 300 dpi give left 118 and right 2480.31 - 118.11 = 2362.2, truncated to
  // 2362.
  plan.marginRect = RECT{Coordinate(dpi * margins.left / kMillimetresPerInch),
                         Coordinate(dpi * margins.top / kMillimetresPerInch),
                         Coordinate(plan.exactWidth - dpi * margins.right / kMillimetresPerInch),
                         Coordinate(plan.exactHeight - dpi * margins.bottom / kMillimetresPerInch)};
  return plan;
}

}  // namespace pictavo
