// Command 114 of Kelvrin: the parts list of the drawing's balloons and parts, or of a CSV file, sorted and
// written on A4 forms, as a stacked list or as a CSV file.
#pragma once

#include <cstdint>

namespace kelvrin {

int16_t RunPartListCommand();

}  // namespace kelvrin
