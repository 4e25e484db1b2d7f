// The drawing's scale, which the commands divide the measured lengths by to get a dimension's value.
#pragma once

#include <optional>

namespace dimvor {

// The scale of the drawing; none, after one message to the user, when it is 0 or not a finite number, since a
// value divided by it would read "inf" or "nan". The command then ends without changing anything.
std::optional<double> UsableDrawingScale();

}  // namespace dimvor
