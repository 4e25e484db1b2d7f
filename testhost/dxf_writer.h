// The drawing as DXF (R2000), written through dxflib: lines, circles, arcs, texts, polylines (LWPOLYLINE) and
// dimensions, each with its layer, colour and line type (dxf_line_types.h). Other elements are left out.
#pragma once

#include <string>

#include "testhost/drawing.h"

namespace qv {

// False when the file cannot be written.
bool WriteDxfFile(const Drawing& drawing, const std::string& posixPath);

}  // namespace qv
