// Placing inserted elements: scale, then rotation about the origin, then translation.
#pragma once

#include "testhost/drawing.h"

namespace qv {

struct Placement {
  double scale = 1.0;
  double rotation = 0.0;  // radians, counter-clockwise
  double x = 0.0;
  double y = 0.0;
  bool IsIdentity() const { return scale == 1.0 && rotation == 0.0 && x == 0.0 && y == 0.0; }
};

void PlaceElement(Element& element, const Placement& placement);

}  // namespace qv
