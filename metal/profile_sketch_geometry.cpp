// The steel-profile sketch as pure geometry: outline, hiding area, fill and hatch of a rectangle.
#include "metal/profile_sketch_geometry.h"

namespace qv {

std::vector<SketchElement> BuildProfileSketch(const SketchOptions& options, double width, double height) {
  using Kind = SketchElement::Kind;
  // The first corner is repeated at the end so the polyline and the hatch boundaries close. With
  // 60 by 30 the corners are (0,0), (60,0), (60,30), (0,30).
  const std::vector<PointXY> outline = {{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}};

  std::vector<SketchElement> elements;
  // The hiding area, fill and hatch are pushed first so that the four outline lines come last in
  // drawing order, over them.
  if (options.verdeckungsflaeche) {
    elements.push_back({Kind::kClosedPolyline, outline, "", SketchAttribute::kLine});
  }
  if (options.fuellung) {
    elements.push_back({Kind::kHatch, outline, "_SOLID_", SketchAttribute::kFill, SketchAttribute::kFill});
  }
  if (options.schraffur) {
    // Unlike the solid fill, whose boundary uses the fill set, this hatch draws its boundary with
    // the line set.
    elements.push_back({Kind::kHatch, outline, "TYP1", SketchAttribute::kHatch, SketchAttribute::kLine});
  }
  elements.push_back({Kind::kLine, {{0, 0}, {width, 0}}, "", SketchAttribute::kLine});
  elements.push_back({Kind::kLine, {{0, height}, {width, height}}, "", SketchAttribute::kLine});
  elements.push_back({Kind::kLine, {{0, 0}, {0, height}}, "", SketchAttribute::kLine});
  elements.push_back({Kind::kLine, {{width, 0}, {width, height}}, "", SketchAttribute::kLine});
  return elements;
}

}  // namespace qv
