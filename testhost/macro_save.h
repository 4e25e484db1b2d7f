// Writing elements of the drawing as a macro file: the listed elements (groups with their members), their
// parameter blocks, the information and the reference point, in the host's text form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testhost/drawing.h"

namespace qv {

// A drawing of copies of the listed elements (a group header brings its members) in drawing order, with the
// parameter blocks they carry; handles the source does not hold are passed over.
Drawing MacroOf(const Drawing& source, const std::vector<int32_t>& handles);

}  // namespace qv
