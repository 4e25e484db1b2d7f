// The DXF reader's expansion of a simple block reference.
#include "testhost/dxf_block_insert.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "hostapi/records.h"

namespace qv {

namespace {

// Scales that differ by less than this share of their size count as one.
constexpr double kSameScale = 1e-9;

class Mover {
 public:
  Mover(const DxfBlock& block, const DxfInsertPlacement& p)
      : block_(block), p_(p), cos_(std::cos(p.angle) * p.scale), sin_(std::sin(p.angle) * p.scale) {}

  // A point of the block where the insert puts it; false when it is no longer finite.
  bool Move(double& x, double& y) const {
    const double dx = x - block_.baseX;
    const double dy = y - block_.baseY;
    x = p_.x + dx * cos_ - dy * sin_;
    y = p_.y + dx * sin_ + dy * cos_;
    return DxfValuesFinite({x, y});
  }

  bool Length(double& length) const {
    length = std::fabs(length * p_.scale);
    return std::isfinite(length);
  }

  // A turned angle; false when it is no longer finite.
  bool Turn(double& angle) const {
    angle += p_.angle;
    return std::isfinite(angle);
  }

  bool Place(Element& e) const {
    switch (e.type) {
      case kTypeLine: {
        auto& l = e.As<LineData>();
        return Move(l.x1, l.y1) && Move(l.x2, l.y2);
      }
      case kTypeCircle: {
        auto& c = e.As<CircleData>();
        return Move(c.cx, c.cy) && Length(c.r);
      }
      case kTypeArc: {
        auto& a = e.As<ArcData>();
        return Move(a.cx, a.cy) && Length(a.r) && Turn(a.start) && Turn(a.end);
      }
      case kTypeTextLine: {
        auto& t = e.As<TextData>();
        return Move(t.x, t.y) && Length(t.height) && Turn(t.angle1) && Turn(t.angle2);
      }
      case kTypePolyline:
        // The rise of an arc grows with its chord; turning keeps its side.
        for (PolylineVertex& v : e.vertices) {
          if (!Move(v.x, v.y)) return false;
          v.segment *= p_.scale;
          if (!std::isfinite(v.segment)) return false;
        }
        return true;
      default:
        return false;
    }
  }

 private:
  const DxfBlock& block_;
  const DxfInsertPlacement& p_;
  double cos_;
  double sin_;
};

}  // namespace

std::optional<DxfInsertPlacement> SimpleInsertPlacement(double x, double y, double scaleX, double scaleY,
                                                        double angleDegrees, int columns, int rows) {
  if (!DxfValuesFinite({x, y, scaleX, scaleY, angleDegrees})) return std::nullopt;
  if (columns > 1 || rows > 1) return std::nullopt;
  if (scaleX <= 0.0 || std::fabs(scaleX - scaleY) > kSameScale * scaleX) return std::nullopt;
  return DxfInsertPlacement{x, y, scaleX, angleDegrees * kDxfRadiansPerDegree};
}

std::optional<std::vector<Element>> PlaceBlock(const DxfBlock& block, const DxfInsertPlacement& placement,
                                               const AttributeSet& insertAttributes) {
  if (!block.simple) return std::nullopt;
  const Mover mover(block, placement);
  std::vector<Element> placed;
  placed.reserve(block.elements.size());
  for (const DxfBlockElement& b : block.elements) {
    Element e = b.element;
    if (!mover.Place(e)) return std::nullopt;
    if (b.layerOfInsert) e.attributes.layer = insertAttributes.layer;
    if (b.colourOfInsert) e.attributes.colour = insertAttributes.colour;
    if (b.lineStyleOfInsert) e.attributes.lineStyle = insertAttributes.lineStyle;
    placed.push_back(std::move(e));
  }
  return placed;
}

bool DxfValuesFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace qv
