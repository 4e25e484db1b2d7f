// A picture of the drawing for a person: SVG with y pointing up as in the drawing.
#pragma once

#include <string>

#include "testhost/drawing.h"

namespace qv {

std::string DrawingToSvg(const Drawing& drawing);

// Writes the SVG to a file of the file system; false when it cannot be written, or built in the memory left
// (then nothing is written).
bool WriteSvgFile(const Drawing& drawing, const std::string& posixPath);

}  // namespace qv
