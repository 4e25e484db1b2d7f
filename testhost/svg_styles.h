// How the SVG shows the host's attributes: colours, line widths, line styles and hatch patterns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// The host's colour numbers on a white page; white and light grey show dark.
std::string SvgColour(uint8_t colour);

// A line's width on the screen in pixels at the picture's default size, from the attribute's width number:
// 1 pixel for the thinnest widths (0 to 1), growing by 0.15 pixel a step.
double SvgLinePixels(uint8_t width);

// A line style's dashes in pixels (dash, gap, ...); empty for a solid line. Style 0 and 1 are solid; from 2 on
// dashed, dash-dot, dotted, long dash, dash-dot-dot, cycling.
std::vector<double> SvgDashPixels(uint8_t lineStyle);

// A hatch pattern as the picture draws it: a solid fill, or families of parallel lines (angle in degrees,
// spacing in drawing units before the hatch's scale).
struct SvgHatchPattern {
  bool solid = false;
  std::vector<double> angles;  // one family of lines per angle
  double spacing = 0.0;
};

// "_SOLID_" is a solid fill; "TYP1" lines at 45 degrees 3 units apart, "TYP2" at 135 degrees, "TYP3" both;
// any other name is drawn as "TYP1". Names compare without case.
SvgHatchPattern SvgHatch(const std::string& patternName);

}  // namespace qv
