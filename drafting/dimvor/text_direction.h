// The direction of a dimension's text, taken from its run vector as arctan(run y / run x): a text running to
// the left is treated like one running to the right.
#pragma once

#include <optional>

#include "hostapi/records.h"

namespace dimvor {

struct TextDirection {
  double angle;  // radians, from -pi/2 to +pi/2
  PointXY along;   // u = (cos a, sin a)
  PointXY across;  // n = (-sin a, cos a)
};

// Nothing for a run vector of length 0, which gives no direction. A run straight up or down gives +90 or -90
// degrees by the sign of its y.
std::optional<TextDirection> TextDirectionOf(const DimensionData& dimension);

}  // namespace dimvor
