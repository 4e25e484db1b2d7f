// The direction of a dimension's text.
#include "drafting/dimvor/text_direction.h"

#include <cmath>
#include <numbers>

namespace dimvor {

std::optional<TextDirection> TextDirectionOf(const DimensionData& dimension) {
  const double x = dimension.runX;
  const double y = dimension.runY;
  if (x == 0.0 && y == 0.0) return std::nullopt;
  // Division happens only when x is nonzero, and atan folds a leftward run onto the right: run
  // (-2, -2) gives atan(1) = pi/4, the same as (2, 2).
  const double angle = x == 0.0 ? std::copysign(std::numbers::pi / 2, y) : std::atan(y / x);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return TextDirection{angle, {c, s}, {-s, c}};
}

}  // namespace dimvor
