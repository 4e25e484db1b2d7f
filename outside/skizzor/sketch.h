// A drawing or macro file reduced to what a preview shows: strokes and texts in drawing coordinates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skizzor {

struct SketchPoint {
  double x = 0;
  double y = 0;
};

// One stroke: a run of points joined by straight lines (arcs and circles come as many short lines).
using Stroke = std::vector<SketchPoint>;

struct SketchText {
  SketchPoint at;
  std::string text;  // Windows ANSI, as it is handed to the device context
};

struct Sketch {
  std::vector<Stroke> strokes;
  std::vector<SketchText> texts;
  bool Empty() const { return strokes.empty() && texts.empty(); }
};

// Reads the element lines of the host's drawing text form (the lines after "elements"): lines, centre lines,
// circles, arcs, ellipses, polylines and hatches with their vertices, dimensions, texts and points. Group lines,
// information lines and element kinds a preview does not show are passed over; a malformed line is skipped, so
// that one bad element leaves the rest of the preview standing. A text without an "elements" line gives an empty
// sketch.
Sketch ReadSketch(std::string_view content);

// Points on a full turn of a circle; arcs get their share.
constexpr int kCircleSteps = 72;

}  // namespace skizzor
