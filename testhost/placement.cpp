// Moves an element's geometry by a placement; sizes (radii, text heights, rises) scale, angles turn.
#include "testhost/placement.h"

#include <cmath>
#include <cstddef>

#include "testhost/element_types.h"
#include "testhost/host_geometry.h"

namespace qv {
namespace {

void MovePoint(double& x, double& y, const Placement& p) {
  const double sx = x * p.scale, sy = y * p.ScaleY();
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

// What sizes (radii, text heights, rises) multiply by: the scale itself when both axes have it, else the mean of
// the two axes' magnitudes (a mirrored copy keeps its sizes).
double SizeFactor(const Placement& p) {
  return p.IsUniform() ? p.scale : std::sqrt(std::fabs(p.scale * p.ScaleY()));
}

void ScaleAt(Element& e, std::size_t offset, double factor) { e.SetDoubleAt(offset, e.DoubleAt(offset) * factor); }

// A direction after the placement: the axes' scales bend it (a mirror turns it over), then the rotation turns it.
double PlacedAngle(double angle, const Placement& p) {
  if (!p.IsUniform()) angle = std::atan2(p.ScaleY() * std::sin(angle), p.scale * std::cos(angle));
  return angle + p.rotation;
}

void TurnAt(Element& e, std::size_t offset, const Placement& p) {
  if (p.rotation != 0.0 || !p.IsUniform()) e.SetDoubleAt(offset, PlacedAngle(e.DoubleAt(offset), p));
}

// An arc runs counter-clockwise from start to end: a mirror turns it round, so its ends change places.
void TurnArcAt(Element& e, std::size_t startOffset, std::size_t endOffset, const Placement& p) {
  TurnAt(e, startOffset, p);
  TurnAt(e, endOffset, p);
  if (!p.IsMirrored()) return;
  const double start = e.DoubleAt(startOffset);
  e.SetDoubleAt(startOffset, e.DoubleAt(endOffset));
  e.SetDoubleAt(endOffset, start);
}

}  // namespace

void PlaceElement(Element& e, const Placement& p) {
  // A placed group copied again is placed by both: its own placement first, then this one.
  if (e.placement) {
    Placement& own = *e.placement;
    MovePoint(own.x, own.y, p);
    const double ownY = own.ScaleY();
    own.scale *= p.scale;
    own.yScale = ownY * p.ScaleY();
    if (own.IsUniform()) own.yScale.reset();
    own.rotation += p.rotation;
  }
  const double size = SizeFactor(p);
  // A mirror puts every bulge on the other side of its segment.
  const double rise = p.IsMirrored() ? -size : size;
  for (PolylineVertex& v : e.vertices) {
    MovePoint(v.x, v.y, p);
    if (!IsHiddenSegment(v.segment)) v.segment *= rise;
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
      for (std::size_t offset : {16, 24, 32, 40}) ScaleAt(e, offset, size);
      break;
    case kTypeCircle:
      MovePointAt(e, 0, 8, p);
      ScaleAt(e, 16, size);
      break;
    case kTypeArc:
      MovePointAt(e, 0, 8, p);
      ScaleAt(e, 16, size);
      TurnArcAt(e, 24, 32, p);
      break;
    case kTypeEllipse:
    case kTypeEllipticArc:
      MovePointAt(e, 0, 8, p);
      ScaleAt(e, 16, size);
      ScaleAt(e, 24, size);
      TurnAt(e, 32, p);
      break;
    case kTypeTextLine:
    case kTypeTextBlock:
      MovePointAt(e, offsetof(TextData, x), offsetof(TextData, y), p);
      ScaleAt(e, offsetof(TextData, height), size);
      ScaleAt(e, offsetof(TextData, measure16), size);
      ScaleAt(e, offsetof(TextData, measure32), size);
      ScaleAt(e, offsetof(TextData, width), size);
      TurnAt(e, offsetof(TextData, angle1), p);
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
