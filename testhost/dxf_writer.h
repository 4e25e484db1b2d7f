// The drawing as DXF (R2000), written through dxflib: lines, circles, arcs, texts, polylines (LWPOLYLINE) and
// dimensions, each with its layer, colour and line type (dxf_line_types.h). Other elements are left out.
#pragma once

#include <string>

#include "testhost/drawing.h"

namespace qv {

struct DxfWriteResult {
  bool written = false;
  // The first element holding a number DXF cannot hold (not finite, or too large for dxflib's format), as
  // "line #7 holds 1e+240"; the file is then not kept. Empty otherwise.
  std::string refusal;
};

// `written` false when the file cannot be written or a number is refused.
DxfWriteResult WriteDxfFile(const Drawing& drawing, const std::string& posixPath);

}  // namespace qv
