// Plane geometry of the stand-in host, on the conventions the whole suite shares: segment values are rises
// (sagittas), arcs run counter-clockwise, a negative arc radius runs clockwise on the circle of its magnitude.
#include "testhost/host_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
// Tolerance for judging a sweep a full turn in OnArc, or nearly zero in ArcFromRecord.
constexpr double kEpsilon = 1e-9;

double Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The angle brought into [0, 2 pi).
double Normalised(double angle) {
  // std::fmod keeps the angle's sign, so a negative remainder gains one turn: -pi/2 gives 3pi/2.
  double a = std::fmod(angle, kTwoPi);
  if (a < 0) a += kTwoPi;
  return a;
}

// True when the angle lies on the arc (within a small tolerance at its ends).
bool OnArc(const ArcPath& arc, double angle) {
  // A full turn matches any angle. Otherwise the angle is measured from start in the sweep's
  // direction, with 1e-9 of slack at each end, so start 0 with sweep pi/2 rejects pi.
  if (std::fabs(arc.sweep) >= kTwoPi - kEpsilon) return true;
  const double tolerance = 1e-9;
  if (arc.sweep >= 0) return Normalised(angle - arc.start + tolerance) <= arc.sweep + 2 * tolerance;
  return Normalised(arc.start - angle + tolerance) <= -arc.sweep + 2 * tolerance;
}

// A straight piece from a to b, or that arc when arc is set; for arcs and circles ShapeOf fills
// only arc.
struct Segment {
  Point2 a, b;
  std::optional<ArcPath> arc;
};

Point2 Lerp(Point2 a, Point2 b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Solves p1 + t(p2 - p1) = q1 + u(q2 - q1): (0,0)-(2,0) against (1,-1)-(1,1) gives t = u = 0.5 and
// the point (1,0). Parallel lines give none, whether they overlap or not, and bounded demands that
// t and u both lie in [0, 1].
std::vector<Point2> LineLine(Point2 p1, Point2 p2, Point2 q1, Point2 q2, bool bounded) {
  const double dx1 = p2.x - p1.x, dy1 = p2.y - p1.y, dx2 = q2.x - q1.x, dy2 = q2.y - q1.y;
  const double denominator = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(denominator) < 1e-12) return {};
  const double t = ((q1.x - p1.x) * dy2 - (q1.y - p1.y) * dx2) / denominator;
  const double u = ((q1.x - p1.x) * dy1 - (q1.y - p1.y) * dx1) / denominator;
  const double tolerance = 1e-9;
  if (bounded && (t < -tolerance || t > 1 + tolerance || u < -tolerance || u > 1 + tolerance)) return {};
  return {Lerp(p1, p2, t)};
}

// Points where the line through p1, p2 meets the circle; within the segment when bounded.
std::vector<Point2> LineCircle(Point2 p1, Point2 p2, Point2 c, double r, bool bounded) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  const double a = dx * dx + dy * dy;
  if (a < 1e-24) return {};
  const double b = 2 * (dx * (p1.x - c.x) + dy * (p1.y - c.y));
  const double cc = (p1.x - c.x) * (p1.x - c.x) + (p1.y - c.y) * (p1.y - c.y) - r * r;
  double discriminant = b * b - 4 * a * cc;
  // Rounding can make a tangent's discriminant slightly negative; once clamped to zero it yields a
  // single point.
  if (discriminant < -1e-9 * std::max(1.0, b * b)) return {};
  discriminant = std::max(0.0, discriminant);
  const double root = std::sqrt(discriminant);
  std::vector<double> ts = {(-b - root) / (2 * a)};
  if (root > 1e-12) ts.push_back((-b + root) / (2 * a));
  std::vector<Point2> points;
  for (double t : ts) {
    if (!bounded || (t >= -1e-9 && t <= 1 + 1e-9)) points.push_back(Lerp(p1, p2, t));
  }
  return points;
}

// a is the distance from c1 to the common chord and h is half the chord's length. Centres (0,0)
// and (8,0) with radii 5 give a 4, h 3 and the points (4,-3) and (4,3). Concentric circles give
// none.
std::vector<Point2> CircleCircle(Point2 c1, double r1, Point2 c2, double r2) {
  const double d = Distance(c1, c2);
  if (d < 1e-12 || d > r1 + r2 + 1e-9 || d < std::fabs(r1 - r2) - 1e-9) return {};
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const Point2 m{c1.x + a * (c2.x - c1.x) / d, c1.y + a * (c2.y - c1.y) / d};
  if (h < 1e-12) return {m};
  return {{m.x + h * (c2.y - c1.y) / d, m.y - h * (c2.x - c1.x) / d},
          {m.x - h * (c2.y - c1.y) / d, m.y + h * (c2.x - c1.x) / d}};
}

std::vector<Point2> OnArcOnly(const std::vector<Point2>& points, const ArcPath& arc) {
  std::vector<Point2> kept;
  for (Point2 p : points) {
    if (OnArc(arc, std::atan2(p.y - arc.centre.y, p.x - arc.centre.x))) kept.push_back(p);
  }
  return kept;
}

// An element as a segment or an arc (a circle is a whole arc); false for types without such a shape.
bool ShapeOf(int16_t type, const void* data, Segment* out) {
  if (data == nullptr) return false;
  if (type == kTypeLine) {
    const auto& l = *static_cast<const LineData*>(data);
    *out = {{l.x1, l.y1}, {l.x2, l.y2}, std::nullopt};
    return true;
  }
  if (type == kTypeArc) {
    out->arc = ArcFromRecord(*static_cast<const ArcData*>(data));
    return true;
  }
  if (type == kTypeCircle) {
    const auto& c = *static_cast<const CircleData*>(data);
    out->arc = ArcPath{{c.cx, c.cy}, std::fabs(c.r), 0, kTwoPi};
    return true;
  }
  return false;
}

// One segment per pair of neighbouring vertices, shaped by the later vertex's value; hidden and
// zero values stay straight.
std::vector<Segment> Segments(const std::vector<PolylineVertex>& path) {
  std::vector<Segment> segments;
  for (std::size_t i = 1; i < path.size(); ++i) {
    Segment s{{path[i - 1].x, path[i - 1].y}, {path[i].x, path[i].y}, std::nullopt};
    if (!IsHiddenSegment(path[i].segment)) s.arc = ArcFromSegment(s.a, s.b, path[i].segment);
    segments.push_back(s);
  }
  return segments;
}

// The segment moved by the distance to the right of its direction of travel.
Segment OffsetSegment(const Segment& s, double distance) {
  if (!s.arc) {
    const double length = Distance(s.a, s.b);
    if (length < 1e-12) return s;
    const double nx = (s.b.y - s.a.y) / length, ny = -(s.b.x - s.a.x) / length;  // right-hand normal
    return {
        {s.a.x + nx * distance, s.a.y + ny * distance}, {s.b.x + nx * distance, s.b.y + ny * distance}, std::nullopt};
  }
  // Only the radius changes: for distance 1, a radius of 5 becomes 6 on a counter-clockwise arc
  // and 4 on a clockwise one. The ends follow from the new radius.
  ArcPath arc = *s.arc;
  // Counter-clockwise: the centre lies to the left, so the right side is outside.
  arc.radius += arc.sweep > 0 ? distance : -distance;
  if (arc.radius <= 1e-9) {
    // The arc shrinks to nothing: keep the chord between the moved end points of a straight run.
    return OffsetSegment(Segment{s.a, s.b, std::nullopt}, distance);
  }
  return {arc.StartPoint(), arc.EndPoint(), arc};
}

// Where two neighbouring offset segments meet, nearest the corner they came from.
Point2 Join(const Segment& a, const Segment& b, Point2 corner) {
  if (Distance(a.b, b.a) < 1e-9) return a.b;
  std::vector<Point2> candidates;
  if (!a.arc && !b.arc) {
    candidates = LineLine(a.a, a.b, b.a, b.b, false);
  } else if (a.arc && b.arc) {
    candidates = CircleCircle(a.arc->centre, a.arc->radius, b.arc->centre, b.arc->radius);
  } else {
    const Segment& line = a.arc ? b : a;
    const ArcPath& arc = a.arc ? *a.arc : *b.arc;
    candidates = LineCircle(line.a, line.b, arc.centre, arc.radius, false);
  }
  if (candidates.empty()) return Lerp(a.b, b.a, 0.5);
  return *std::min_element(candidates.begin(), candidates.end(),
                           [&](Point2 p, Point2 q) { return Distance(p, corner) < Distance(q, corner); });
}

}  // namespace

bool ArcContainsAngle(const ArcPath& arc, double angle) { return OnArc(arc, angle); }

// The projection is clamped to the segment: a (0,0), b (2,0) and p (3,1) give t 1.5, clamped to 1,
// and a distance of sqrt 2.
double SegmentDistance(Point2 p, Point2 a, Point2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  if (lengthSquared < 1e-24) return Distance(p, a);
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
  return Distance(p, Lerp(a, b, t));
}

// Within the arc's angles the distance is radial; otherwise it is the distance to the nearer end.
double ArcDistance(Point2 p, const ArcPath& arc) {
  if (OnArc(arc, std::atan2(p.y - arc.centre.y, p.x - arc.centre.x))) {
    return std::fabs(Distance(p, arc.centre) - arc.radius);
  }
  return std::min(Distance(p, arc.StartPoint()), Distance(p, arc.EndPoint()));
}

Point2 ArcPath::PointAt(double angle) const {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// A non-negative radius runs counter-clockwise from start to end, and a negative one runs
// clockwise: r -2, start 0 and end 3pi/2 give sweep -pi/2. Equal angles give a full turn.
ArcPath ArcFromRecord(const ArcData& arc) {
  ArcPath path{{arc.cx, arc.cy}, std::fabs(arc.r), arc.start, 0};
  if (arc.r >= 0) {
    path.sweep = Normalised(arc.end - arc.start);
    if (path.sweep < kEpsilon) path.sweep = kTwoPi;
  } else {
    path.sweep = -Normalised(arc.start - arc.end);
    if (path.sweep > -kEpsilon) path.sweep = -kTwoPi;
  }
  return path;
}

// Compared bit for bit because a double with all bits set is a NaN, which never equals itself.
bool IsHiddenSegment(double segment) {
  uint64_t bits;
  std::memcpy(&bits, &segment, sizeof bits);
  return bits == ~uint64_t{0};
}

// The radius from chord c and rise s is (c^2/4 + s^2)/(2s). p (0,0), q (2,0) and segment 1 give
// radius 1, centre (1,0), start pi and sweep -pi, passing through the apex (1,1). Zero or
// non-finite values, hidden ones included, and chords under 1e-12 give no arc.
std::optional<ArcPath> ArcFromSegment(Point2 p, Point2 q, double segment) {
  const double chord = Distance(p, q);
  if (segment == 0 || !std::isfinite(segment) || chord < 1e-12) return std::nullopt;
  const double rise = std::fabs(segment);
  const double radius = (chord * chord / 4 + rise * rise) / (2 * rise);
  const double ux = (q.x - p.x) / chord, uy = (q.y - p.y) / chord;
  const double lx = -uy, ly = ux;  // left-hand normal
  const double sign = segment > 0 ? 1.0 : -1.0;
  const Point2 mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
  // The apex lies at mid + left * segment; the centre one radius back from it.
  const Point2 centre{mid.x + lx * (segment - sign * radius), mid.y + ly * (segment - sign * radius)};
  // A quarter of the included angle has tangent 2 rise / chord, so rise 1 and chord 2 give pi.
  const double included = 4 * std::atan(2 * rise / chord);
  ArcPath arc{centre, radius, std::atan2(p.y - centre.y, p.x - centre.x), 0};
  // Bulging to the left of travel runs clockwise about the centre.
  arc.sweep = segment > 0 ? -included : included;
  return arc;
}

// Inverts ArcFromSegment: the rise is r(1 - cos(|sweep|/2)), positive when clockwise, so radius 1
// with sweep -pi gives 1.
double SegmentFromArc(const ArcPath& arc) {
  const double rise = arc.radius * (1 - std::cos(std::fabs(arc.sweep) / 2));
  return arc.sweep < 0 ? rise : -rise;
}

// Arcs add radius times sweep and straight pieces add their chord, so a semicircle on chord 2 adds
// pi. Fewer than two vertices give 0.
double PolylineLength(const PolylineVertex* vertices, int count) {
  double length = 0;
  for (int i = 1; i < count; ++i) {
    const Point2 p{vertices[i - 1].x, vertices[i - 1].y}, q{vertices[i].x, vertices[i].y};
    std::optional<ArcPath> arc;
    if (!IsHiddenSegment(vertices[i].segment)) arc = ArcFromSegment(p, q, vertices[i].segment);
    length += arc ? arc->radius * std::fabs(arc->sweep) : Distance(p, q);
  }
  return length;
}

// The first point sets both corners.
void Box::Add(Point2 p) {
  if (empty) {
    x1 = x2 = p.x;
    y1 = y2 = p.y;
    empty = false;
    return;
  }
  x1 = std::min(x1, p.x);
  y1 = std::min(y1, p.y);
  x2 = std::max(x2, p.x);
  y2 = std::max(y2, p.y);
}

void Box::Add(const Box& other) {
  if (other.empty) return;
  Add(Point2{other.x1, other.y1});
  Add(Point2{other.x2, other.y2});
}

// Adds the axis points at 0, pi/2, pi and 3pi/2 that lie on the arc, since that is where it
// reaches furthest.
Box ArcBox(const ArcPath& arc) {
  Box box;
  box.Add(arc.StartPoint());
  box.Add(arc.EndPoint());
  for (int k = 0; k < 4; ++k) {
    const double angle = k * kPi / 2;
    if (OnArc(arc, angle)) box.Add(arc.PointAt(angle));
  }
  return box;
}

// Vertices alone miss the bulge of an arc, so each arc's box is added as well.
Box PolylineBox(const PolylineVertex* vertices, int count) {
  Box box;
  for (int i = 0; i < count; ++i) {
    const Point2 q{vertices[i].x, vertices[i].y};
    box.Add(q);
    if (i == 0 || IsHiddenSegment(vertices[i].segment)) continue;
    if (auto arc = ArcFromSegment({vertices[i - 1].x, vertices[i - 1].y}, q, vertices[i].segment))
      box.Add(ArcBox(*arc));
  }
  return box;
}

// Lines meet only within both segments, and circle points are kept only where they lie on every
// arc involved. Unknown types or null data give none.
std::vector<Point2> IntersectElements(int16_t typeA, const void* dataA, int16_t typeB, const void* dataB) {
  Segment a, b;
  if (!ShapeOf(typeA, dataA, &a) || !ShapeOf(typeB, dataB, &b)) return {};
  std::vector<Point2> points;
  if (!a.arc && !b.arc) {
    points = LineLine(a.a, a.b, b.a, b.b, true);
  } else if (a.arc && b.arc) {
    points =
        OnArcOnly(OnArcOnly(CircleCircle(a.arc->centre, a.arc->radius, b.arc->centre, b.arc->radius), *a.arc), *b.arc);
  } else {
    const Segment& line = a.arc ? b : a;
    const ArcPath& arc = a.arc ? *a.arc : *b.arc;
    points = OnArcOnly(LineCircle(line.a, line.b, arc.centre, arc.radius, true), arc);
  }
  if (points.size() > 2) points.resize(2);
  return points;
}

// Moved segments are joined at one corner per original vertex, which keeps the vertex count. A
// path with more than two vertices and ends within 1e-5 is closed: its shared first and last
// corner joins the last and first segments.
std::vector<PolylineVertex> OffsetPolyline(const std::vector<PolylineVertex>& path, double distance) {
  const std::vector<Segment> segments = Segments(path);
  if (segments.empty()) return path;
  std::vector<Segment> moved;
  for (const Segment& s : segments) moved.push_back(OffsetSegment(s, distance));
  const bool closed = path.size() > 2 && std::fabs(path.front().x - path.back().x) < 1e-5 &&
                      std::fabs(path.front().y - path.back().y) < 1e-5;

  // The corner points of the offset path: one per original vertex.
  std::vector<Point2> corners(path.size());
  corners.front() = closed ? Join(moved.back(), moved.front(), {path.front().x, path.front().y}) : moved.front().a;
  for (std::size_t i = 1; i + 1 < path.size(); ++i) corners[i] = Join(moved[i - 1], moved[i], {path[i].x, path[i].y});
  corners.back() = closed ? corners.front() : moved.back().b;

  std::vector<PolylineVertex> out(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    out[i].x = corners[i].x;
    out[i].y = corners[i].y;
    // Straight segments get 0. The first vertex keeps its own value, since no segment leads into
    // it.
    out[i].segment = i == 0 ? path[0].segment : 0;
    if (i == 0) continue;
    const Segment& s = moved[i - 1];
    if (IsHiddenSegment(path[i].segment)) {
      out[i].segment = path[i].segment;
    } else if (s.arc) {
      ArcPath arc = *s.arc;
      const double a0 = std::atan2(corners[i - 1].y - arc.centre.y, corners[i - 1].x - arc.centre.x);
      const double a1 = std::atan2(corners[i].y - arc.centre.y, corners[i].x - arc.centre.x);
      arc.start = a0;
      // The arc is refitted between the joined corners in its own direction: counter-clockwise
      // from 0 to pi/2 sweeps pi/2, and clockwise from pi/2 to 0 sweeps -pi/2.
      arc.sweep = s.arc->sweep > 0 ? Normalised(a1 - a0) : -Normalised(a0 - a1);
      out[i].segment = SegmentFromArc(arc);
    }
  }
  return out;
}

}  // namespace qv
