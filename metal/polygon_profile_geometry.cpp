// Polygon profile geometry: offsets by alignment, the closed test, straight pieces with mitres, bent corners.
#include "metal/polygon_profile_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"

namespace qv {
namespace {

// First and last vertex closer than this in x and in y close the path.
constexpr double kClosedTolerance = 0.00001;
// Vertices of the bent path closer than this are one.
constexpr double kSameVertex = 1e-9;

struct Vec {
  double x;
  double y;
};

Vec Minus(PointXY a, PointXY b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// The angle between two directions in degrees, 0 to 180. A direction of no length has no angle to anything: it
// counts as square (90), so that its mitre is 0.
double AngleDegrees(Vec a, Vec b) {
  const double lengths = qv::Sqrt(Dot(a, a)) * qv::Sqrt(Dot(b, b));
  if (lengths == 0.0) return 90.0;
  return qv::Acos(std::clamp(Dot(a, b) / lengths, -1.0, 1.0)) * 180.0 / kPi;
}

// The part of w along u.
Vec Projection(Vec u, Vec w) {
  const double uu = Dot(u, u);
  if (uu == 0.0) return {0.0, 0.0};
  const double t = Dot(u, w) / uu;
  return {t * u.x, t * u.y};
}

// Appends a straight vertex unless it repeats the vertex before it: a segment of no length has no direction to
// offset.
void AddStraight(double x, double y, std::vector<BentPathVertex>* out) {
  const double dx = out->empty() ? 0.0 : out->back().x - x;
  const double dy = out->empty() ? 0.0 : out->back().y - y;
  if (!out->empty() && qv::Sqrt(dx * dx + dy * dy) < kSameVertex) return;
  out->push_back({x, y, 0.0, true});
}

// The vertices a corner leaves in the bent path: the two tangent points with the arc's rise, or the corner itself
// when it cannot be rounded.
void AddCorner(PointXY a, PointXY b, PointXY c, int alignment, double bendingRadius, double height,
               std::vector<BentPathVertex>* out) {
  const double turn = CornerTurn(a, b, c);
  LineData first{a.x, a.y, b.x, b.y};
  LineData second{b.x, b.y, c.x, c.y};
  ArcData arc{};
  const double radius = CornerRadius(alignment, turn, bendingRadius, height);
  if (turn == 0.0 || FilletLines(&first, &second, &arc, radius) == 0) {
    AddStraight(b.x, b.y, out);
    return;
  }
  double rise = RiseFromRadiusAndAngle(arc.r, (arc.start - arc.end) * 180.0 / kPi);
  // Measured the long way round the circle: the rise of the short arc is what is left of the diameter.
  if (rise > arc.r) rise = 2.0 * arc.r - rise;
  // A left turn bends to the right of the direction of travel: a negative rise.
  AddStraight(first.x2, first.y2, out);
  out->push_back({second.x1, second.y1, turn > 0.0 ? -rise : rise, true});
}

PointXY VertexAt(const PolylineVertex* path, int i) { return {path[i].x, path[i].y}; }

}  // namespace

double FirstOffsetDistance(int alignment, double height, double offset) {
  switch (alignment) {
    case kAlignLeft:
      return -height;
    case kAlignCentre:
      return height / 2.0;
    case kAlignOffset:
      return height - offset;
    default:
      return height;
  }
}

double SignedHeight(int alignment, double height) { return alignment == kAlignLeft ? -height : height; }

bool IsClosedPath(const PolylineVertex* path, int count) {
  if (count < 1) return false;
  return std::fabs(path[0].x - path[count - 1].x) < kClosedTolerance &&
         std::fabs(path[0].y - path[count - 1].y) < kClosedTolerance;
}

StraightPiece BuildStraightPiece(PointXY r0, PointXY r1, PointXY p0, PointXY p1) {
  StraightPiece piece{};
  piece.lines[0] = {r0.x, r0.y, r1.x, r1.y};
  piece.lines[1] = {r1.x, r1.y, p1.x, p1.y};
  piece.lines[2] = {p0.x, p0.y, p1.x, p1.y};
  piece.lines[3] = {p0.x, p0.y, r0.x, r0.y};

  const Vec u = Minus(r0, r1);  // the axis, backwards
  piece.mitreEnd = 90.0 - AngleDegrees(u, Minus(r1, p1));
  piece.mitreStart = 90.0 - AngleDegrees(u, Minus(p0, r0));

  const Vec endFoot = Projection(u, Minus(r1, p1));
  const Vec startFoot = Projection(u, Minus(p0, r0));
  const PointXY f2{r1.x - endFoot.x, r1.y - endFoot.y};
  const PointXY f1{r0.x + startFoot.x, r0.y + startFoot.y};
  piece.length = std::max({PointDistance(&r0, &r1), PointDistance(&r0, &f2), PointDistance(&r1, &f1),
                           PointDistance(&f2, &f1)});
  return piece;
}

double CornerTurn(PointXY a, PointXY b, PointXY c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

double CornerRadius(int alignment, double turn, double bendingRadius, double height) {
  // The band lies on the left of the first offset for all but "links": a left turn puts its inner edge there.
  const bool leftTurn = turn > 0.0;
  const bool outerEdge = alignment == kAlignLeft ? !leftTurn : leftTurn;
  return outerEdge ? bendingRadius + height : bendingRadius;
}

std::vector<BentPathVertex> BuildBentPath(const PolylineVertex* p1, int count, bool closed, int alignment,
                                          double bendingRadius, double height) {
  std::vector<BentPathVertex> path;
  if (count < 2) {
    for (int i = 0; i < count; ++i) path.push_back({p1[i].x, p1[i].y, 0.0, false});
    return path;
  }
  if (closed && count >= 3) {
    AddCorner(VertexAt(p1, count - 2), VertexAt(p1, 0), VertexAt(p1, 1), alignment, bendingRadius, height, &path);
  } else {
    closed = false;
    path.push_back({p1[0].x, p1[0].y, 0.0, false});
  }
  for (int k = 1; k <= count - 2; ++k) {
    AddCorner(VertexAt(p1, k - 1), VertexAt(p1, k), VertexAt(p1, k + 1), alignment, bendingRadius, height, &path);
  }
  if (closed) {
    path.push_back({path.front().x, path.front().y, 0.0, true});
  } else {
    path.push_back({p1[count - 1].x, p1[count - 1].y, 0.0, true});
  }
  return path;
}

}  // namespace qv
