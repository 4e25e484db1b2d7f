// Placing inserted elements: scale, then rotation about the origin, then translation.
#pragma once

#include "testhost/drawing.h"

namespace qv {

void PlaceElement(Element& element, const Placement& placement);

}  // namespace qv
