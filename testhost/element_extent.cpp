// Element extents: exact for lines, circles, arcs and rise segments; texts count their insertion point and laid
// out width, ellipses their bounding circle.
#include "testhost/element_extent.h"

#include <algorithm>
#include <cmath>

#include "testhost/element_types.h"

namespace qv {

Box ElementBox(const Element& e) {
  Box box;
  if (e.type == kTypePolyline || e.type == kTypeHatch) {
    return PolylineBox(e.vertices.data(), static_cast<int>(e.vertices.size()));
  }
  const ElementLayout* layout = LayoutOf(e.type);
  if (layout == nullptr || e.record.size() != layout->recordBytes) return box;
  switch (e.type) {
    case kTypePoint:
      box.Add(Point2{e.DoubleAt(0), e.DoubleAt(8)});
      break;
    case kTypeLine:
      box.Add(Point2{e.DoubleAt(0), e.DoubleAt(8)});
      box.Add(Point2{e.DoubleAt(16), e.DoubleAt(24)});
      break;
    // A square of the mark's arm around the point at offsets 0 and 8: point (10, 20) with arm 2
    // gives (8, 18) to (12, 22).
    case kTypeCentreLine: {
      const double arm = CentreMarkArm(e);
      box.Add(Point2{e.DoubleAt(0) - arm, e.DoubleAt(8) - arm});
      box.Add(Point2{e.DoubleAt(0) + arm, e.DoubleAt(8) + arm});
      break;
    }
    case kTypeCircle: {
      // The radius is taken absolute, so a negative stored radius still spans the centre: r = -3
      // at (0, 0) gives (-3, -3) to (3, 3).
      const double r = std::fabs(e.DoubleAt(16));
      box.Add(Point2{e.DoubleAt(0) - r, e.DoubleAt(8) - r});
      box.Add(Point2{e.DoubleAt(0) + r, e.DoubleAt(8) + r});
      break;
    }
    case kTypeArc:
      box = ArcBox(ArcFromRecord(e.As<ArcData>()));
      break;
    case kTypeEllipse:
    case kTypeEllipticArc: {
      // The larger semi-axis as radius covers the ellipse at any rotation, so the rotation is
      // never read; an elliptic arc counts its whole ellipse.
      const double r = std::max(std::fabs(e.DoubleAt(16)), std::fabs(e.DoubleAt(24)));
      box.Add(Point2{e.DoubleAt(0) - r, e.DoubleAt(8) - r});
      box.Add(Point2{e.DoubleAt(0) + r, e.DoubleAt(8) + r});
      break;
    }
    case kTypeTextLine:
    case kTypeTextBlock: {
      const auto& t = e.As<TextData>();
      box.Add(Point2{t.x, t.y});
      // The far end of the baseline, width along angle1 in radians: width 10 at angle pi/2 from
      // (0, 0) adds (0, 10); the text's height adds nothing.
      box.Add(Point2{t.x + t.width * std::cos(t.angle1), t.y + t.width * std::sin(t.angle1)});
      break;
    }
    default:
      // Both measured points and both ends of the dimension line; the text position is not
      // counted.
      if (IsDimension(e.type)) {
        const auto& d = e.As<DimensionData>();
        box.Add(Point2{d.x1, d.y1});
        box.Add(Point2{d.x2, d.y2});
        box.Add(Point2{d.lineX1, d.lineY1});
        box.Add(Point2{d.lineX2, d.lineY2});
      }
      break;
  }
  return box;
}

double ElementDistance(const Element& e, Point2 p) {
  if (e.type == kTypePolyline || e.type == kTypeHatch) {
    // Starting from the first vertex makes a single vertex count as a point, and no vertices gives
    // infinity; each segment uses the segment value on its end vertex, and where that is hidden or
    // ArcFromSegment gives no arc the straight chord is measured.
    double best = e.vertices.empty() ? HUGE_VAL : std::hypot(p.x - e.vertices[0].x, p.y - e.vertices[0].y);
    for (std::size_t i = 1; i < e.vertices.size(); ++i) {
      const Point2 a{e.vertices[i - 1].x, e.vertices[i - 1].y}, b{e.vertices[i].x, e.vertices[i].y};
      const auto arc =
          IsHiddenSegment(e.vertices[i].segment) ? std::nullopt : ArcFromSegment(a, b, e.vertices[i].segment);
      best = std::min(best, arc ? ArcDistance(p, *arc) : SegmentDistance(p, a, b));
    }
    return best;
  }
  const ElementLayout* layout = LayoutOf(e.type);
  if (layout == nullptr || e.record.size() != layout->recordBytes) return HUGE_VAL;
  switch (e.type) {
    case kTypeLine:
      return SegmentDistance(p, {e.DoubleAt(0), e.DoubleAt(8)}, {e.DoubleAt(16), e.DoubleAt(24)});
    case kTypeCentreLine: {
      const double x = e.DoubleAt(0), y = e.DoubleAt(8), arm = CentreMarkArm(e);
      return std::min(SegmentDistance(p, {x - arm, y}, {x + arm, y}), SegmentDistance(p, {x, y - arm}, {x, y + arm}));
    }
    case kTypeCircle:
      // Distance to the ring on either side: centre (0, 0) and radius 5 give 0 at (3, 4) and 5 at
      // the centre.
      return std::fabs(std::hypot(p.x - e.DoubleAt(0), p.y - e.DoubleAt(8)) - std::fabs(e.DoubleAt(16)));
    case kTypeArc:
      return ArcDistance(p, ArcFromRecord(e.As<ArcData>()));
    default: {
      const Box box = ElementBox(e);
      if (box.empty) return HUGE_VAL;
      // Distance to the box, zero inside it: box (0, 0)-(10, 10) and point (13, 14) give dx 3, dy
      // 4, distance 5.
      const double dx = std::max({box.x1 - p.x, 0.0, p.x - box.x2});
      const double dy = std::max({box.y1 - p.y, 0.0, p.y - box.y2});
      return std::hypot(dx, dy);
    }
  }
}

std::vector<TextBlockLine> TextBlockLines(const Element& block, double height) {
  const auto& t = block.As<TextData>();
  std::vector<TextBlockLine> lines;
  std::size_t begin = 0;
  for (int line = 0;; ++line) {
    // Each line ends at the next zero byte or the text's end, so an empty text still yields one
    // empty line and a trailing zero byte yields a last empty line.
    const std::size_t end = std::min(block.text.find('\0', begin), block.text.size());
    const double down = 1.5 * height * line;
    lines.push_back({{t.x + down * std::sin(t.angle1), t.y - down * std::cos(t.angle1)},
                     block.text.substr(begin, end - begin)});
    if (end >= block.text.size()) break;
    begin = end + 1;
  }
  return lines;
}

}  // namespace qv
