// Moves an element's geometry by a placement; sizes (radii, text heights, rises) scale, angles turn.
#include "testhost/placement.h"

#include <cmath>
#include <cstddef>

#include "testhost/element_types.h"
#include "testhost/host_geometry.h"

namespace qv {
namespace {

void MovePoint(double& x, double& y, const Placement& p) {
  const double sx = x * p.scale, sy = y * p.scale;
  const double c = std::cos(p.rotation), s = std::sin(p.rotation);
  x = sx * c - sy * s + p.x;
  y = sx * s + sy * c + p.y;
}

void MovePointAt(Element& e, std::size_t xOffset, std::size_t yOffset, const Placement& p) {
  double x = e.DoubleAt(xOffset), y = e.DoubleAt(yOffset);
  MovePoint(x, y, p);
  e.SetDoubleAt(xOffset, x);
  e.SetDoubleAt(yOffset, y);
}

void ScaleAt(Element& e, std::size_t offset, double factor) { e.SetDoubleAt(offset, e.DoubleAt(offset) * factor); }

void TurnAt(Element& e, std::size_t offset, double rotation) {
  if (rotation != 0.0) e.SetDoubleAt(offset, e.DoubleAt(offset) + rotation);
}

}  // namespace

void PlaceElement(Element& e, const Placement& p) {
  // A placed group copied again is placed by both: its own placement first, then this one.
  if (e.placement) {
    Placement& own = *e.placement;
    MovePoint(own.x, own.y, p);
    own.scale *= p.scale;
    own.rotation += p.rotation;
  }
  for (PolylineVertex& v : e.vertices) {
    MovePoint(v.x, v.y, p);
    if (!IsHiddenSegment(v.segment)) v.segment *= p.scale;
  }
  const ElementLayout* layout = LayoutOf(e.type);
  if (layout == nullptr || e.record.size() != layout->recordBytes) return;
  switch (e.type) {
    case kTypePoint:
      MovePointAt(e, 0, 8, p);
      break;
    case kTypeLine:
      MovePointAt(e, 0, 8, p);
      MovePointAt(e, 16, 24, p);
      break;
    case kTypeCentreLine:
      // A centre mark: its centre moves, its four sizes scale.
      MovePointAt(e, 0, 8, p);
      for (std::size_t size : {16, 24, 32, 40}) ScaleAt(e, size, p.scale);
      break;
    case kTypeCircle:
      MovePointAt(e, 0, 8, p);
      ScaleAt(e, 16, p.scale);
      break;
    case kTypeArc:
      MovePointAt(e, 0, 8, p);
      ScaleAt(e, 16, p.scale);
      TurnAt(e, 24, p.rotation);
      TurnAt(e, 32, p.rotation);
      break;
    case kTypeEllipse:
    case kTypeEllipticArc:
      MovePointAt(e, 0, 8, p);
      ScaleAt(e, 16, p.scale);
      ScaleAt(e, 24, p.scale);
      TurnAt(e, 32, p.rotation);
      break;
    case kTypeTextLine:
    case kTypeTextBlock:
      MovePointAt(e, offsetof(TextData, x), offsetof(TextData, y), p);
      ScaleAt(e, offsetof(TextData, height), p.scale);
      ScaleAt(e, offsetof(TextData, measure16), p.scale);
      ScaleAt(e, offsetof(TextData, measure32), p.scale);
      ScaleAt(e, offsetof(TextData, width), p.scale);
      TurnAt(e, offsetof(TextData, angle1), p.rotation);
      break;
    default:
      if (IsDimension(e.type)) {
        MovePointAt(e, offsetof(DimensionData, x1), offsetof(DimensionData, y1), p);
        MovePointAt(e, offsetof(DimensionData, x2), offsetof(DimensionData, y2), p);
        MovePointAt(e, offsetof(DimensionData, lineX1), offsetof(DimensionData, lineY1), p);
        MovePointAt(e, offsetof(DimensionData, lineX2), offsetof(DimensionData, lineY2), p);
      }
      break;
  }
}

}  // namespace qv
