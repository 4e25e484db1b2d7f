// The host's geometry answers: arcs as the records give them, polyline segments by their rise, lengths,
// extents, intersections and offsets.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/records.h"

namespace qv {

struct Point2 {
  double x = 0;
  double y = 0;
};

// An arc as the host works with it: a positive radius and a signed sweep (positive counter-clockwise).
struct ArcPath {
  Point2 centre;
  double radius = 0;
  double start = 0;  // radians
  double sweep = 0;  // radians, signed
  Point2 PointAt(double angle) const;
  Point2 StartPoint() const { return PointAt(start); }
  Point2 EndPoint() const { return PointAt(start + sweep); }
};

// The arc an ArcData describes. A positive radius runs counter-clockwise from start to end. A negative radius
// is the circle of radius |r| about the centre, whose point at angle a is centre + |r| (cos a, sin a), run
// clockwise from start to end: the reading of the sags and of the arcs through two points with a negative rise.
// Equal start and end angles give the whole circle.
ArcPath ArcFromRecord(const ArcData& arc);

// True when the arc passes the angle (radians, any turn).
bool ArcContainsAngle(const ArcPath& arc, double angle);

// Distance from a point to a line segment and to an arc.
double SegmentDistance(Point2 p, Point2 a, Point2 b);
double ArcDistance(Point2 p, const ArcPath& arc);

// A polyline segment from p to q with a segment value (signed rise; positive bulges to the left of the
// direction of travel). No value for a straight segment.
std::optional<ArcPath> ArcFromSegment(Point2 p, Point2 q, double segment);

// True when a segment value says "this segment is not drawn" (all 64 bits set).
bool IsHiddenSegment(double segment);

// The rise of an arc from its end points as a segment value (positive when it bulges to the left).
double SegmentFromArc(const ArcPath& arc);

double PolylineLength(const PolylineVertex* vertices, int count);

struct Box {
  bool empty = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  void Add(Point2 p);
  void Add(const Box& other);
};
Box ArcBox(const ArcPath& arc);
Box PolylineBox(const PolylineVertex* vertices, int count);

// Where two elements (lines, arcs, circles as element type and data) meet; at most two points.
std::vector<Point2> IntersectElements(int16_t typeA, const void* dataA, int16_t typeB, const void* dataB);

// A polyline path offset by a distance to the right of its direction of travel (negative: to the left); arc
// segments keep their centres, neighbouring segments are joined where they meet. A path whose first and last
// vertices coincide is closed.
std::vector<PolylineVertex> OffsetPolyline(const std::vector<PolylineVertex>& path, double distance);

}  // namespace qv
