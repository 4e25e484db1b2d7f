// The steel-profile sketch as pure geometry: the chosen drawing options in, the elements of the sketch out.
#pragma once

#include <string>
#include <vector>

#include "hostapi/records.h"

namespace qv {

// The drawing options of the sketch dialog that reach the drawing.
struct SketchOptions {
  bool schraffur = false;           // "TYP1" hatch
  bool fuellung = false;            // solid fill
  bool verdeckungsflaeche = false;  // hiding area behind the outline
};

// The attribute set an element is drawn with: sections "VODADOZ-VOLLLINIE-DICK", "Fuellung", "Schraffur".
enum class SketchAttribute { kLine, kFill, kHatch };

struct SketchElement {
  enum class Kind {
    kClosedPolyline,  // points: the outline, first vertex repeated at the end
    kHatch,           // points: the boundary (drawn too), pattern: the hatch pattern
    kLine,            // points: start and end
  };
  Kind kind;
  std::vector<PointXY> points;
  std::string pattern;
  SketchAttribute attribute;                          // the element's set; for a hatch the hatch's
  SketchAttribute boundaryAttribute = SketchAttribute::kLine;  // a hatch's boundary
};

// The rectangle of the sketch in the sketch's units.
constexpr double kSketchWidth = 60.0;
constexpr double kSketchHeight = 30.0;

// The elements in drawing order: the hiding area, the solid fill, the hatch (each as chosen), then the four
// outline lines; the rectangle's lower-left corner at (0, 0).
std::vector<SketchElement> BuildProfileSketch(const SketchOptions& options, double width, double height);

}  // namespace qv
