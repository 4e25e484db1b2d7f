// The drawing's scale, which the commands divide the measured lengths by to get a dimension's value, and the
// numbers of a dimension computed from the drawing, each refused with a message where a dimension cannot hold it.
#pragma once

#include <optional>

#include "hostapi/records.h"

namespace dimvor {

// The scale of the drawing; none, after one message to the user (foundation/drawing_scale.h), when it is not a
// finite number above 0, since a value divided by it would read "inf", "nan" or the length negated. The command
// then ends without changing anything.
std::optional<double> UsableDrawingScale();

// Whether every number of the dimension the commands fill is finite; otherwise, after a message to the user,
// false, and the dimension is not drawn (the host would keep "inf" or "nan" as its value and points).
bool FiniteOrRefused(const DimensionData& d);

}  // namespace dimvor
