// A stand-in view written as DXF through the host's DXF writer, so that the views are in the one DXF subset the
// host's converter writes and reads.
#pragma once

#include <string>

#include "outside/gradivo/stair_views.h"

namespace gradivo_program {

// False when the file cannot be written.
bool WriteViewDxf(const StairView& view, const std::string& posixPath);

}  // namespace gradivo_program
