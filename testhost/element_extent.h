// The extent of an element in the drawing, as the host's extent answers and the SVG view see it.
#pragma once

#include <string>
#include <vector>

#include "testhost/drawing.h"
#include "testhost/host_geometry.h"

namespace qv {

// The box around one element's geometry (a group header or end has none of its own).
Box ElementBox(const Element& element);

// Distance from a point to an element's geometry; elements without geometry are infinitely far.
double ElementDistance(const Element& element, Point2 point);

// The lines of a text block (its text split at its zero bytes) where the host shows them: one below the other,
// one and a half heights apart, along the block's angle.
struct TextBlockLine {
  Point2 at;
  std::string text;
};
std::vector<TextBlockLine> TextBlockLines(const Element& block, double height);

}  // namespace qv
