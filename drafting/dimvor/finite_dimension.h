// A dimension computed from the drawing's numbers, refused where a number overflowed on the way.
#pragma once

#include "hostapi/records.h"

namespace dimvor {

// Whether every number of the dimension the commands fill is finite; otherwise, after a message to the user,
// false, and the dimension is not drawn (the host would keep "inf" or "nan" as its value and points).
bool FiniteOrRefused(const DimensionData& d);

}  // namespace dimvor
