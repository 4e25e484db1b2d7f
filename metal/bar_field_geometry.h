// Free bar field geometry: the picked contour as segments, the probe-line sweeps across it, the bar pieces they
// cut out, and the length and mitre angles of one bar piece. No dialogs, settings or host: the intersection of a
// probe line with a contour segment is handed in.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "hostapi/records.h"

namespace qv {

// The host picks at most this many contour vertices for the bar field.
constexpr int kMaxBarFieldContourVertices = 500;
// Contour segments the bar field works with; a contour with more is refused.
constexpr int kMaxBarFieldSegments = 200;
// Intersection points kept for one probe line; a probe line crossing the contour more often is refused.
constexpr int kMaxProbePoints = 100;
// Bar positions (and so pieces) of one sweep; a field needing more is refused.
constexpr int kMaxSweepPieces = 1000;

// Pieces of this length or shorter are not drawn.
constexpr double kMinPieceLength = 0.0001;
// Straight contour segments of this length or shorter are left out.
constexpr double kMinContourLineLength = 0.00001;

// One segment of the contour: a line (type 3) or an arc (type 5, counter-clockwise unless its radius is negative).
struct ContourSegment {
  int16_t type = kTypeLine;
  LineData line{};
  ArcData arc{};
};

// The segments between consecutive vertices: a straight segment as a line (left out when it has no length), a
// segment with a rise as the arc from the later vertex back to the earlier one with that rise. No segment closes
// the contour from its last vertex back to its first.
std::vector<ContourSegment> BuildContourSegments(const PolylineVertex* vertices, int count);

// The x of each probe line of a sweep: start + k * pitch for k = 0, 1, ... while end > x, at most `bars` of them
// (the field's bar count: a position reached by rounding just inside the far edge is no bar). Each x comes from
// its index, so rounding does not add up along the sweep. False (and no positions) when the pitch is not above 0
// or the sweep would need more than kMaxSweepPieces positions.
bool SweepPositions(double start, double end, double pitch, std::vector<double>* positions,
                    int bars = std::numeric_limits<int>::max());

// The points where a probe line meets one segment: the host's intersection. Returns how many of `points` it
// wrote (1 or 2 count; anything else means none).
using ProbeIntersector = std::function<int(const LineData& probe, const ContourSegment& segment, PointXYZ* points)>;

// Why a sweep was refused.
enum class SweepFault { kNone, kTooManyPoints, kTooManyPieces };

// The points of one probe line, in the order found, bottom to top (sorted by y when there are more than two), made
// into pieces: point 0 to 1, 2 to 3, ... (an odd last point forms none).
std::vector<LineData> PairProbePoints(std::vector<PointXY> points);

// One sweep across the box [y0, y1]: at each position a probe line from y0 - 1 to y1 + 1 is intersected with every
// segment in order and its points paired. Every pair is a piece, in order: piece m of the sweep is pieces[m].
SweepFault SweepProbeLines(const std::vector<ContourSegment>& segments, const std::vector<double>& positions, double y0,
                           double y1, const ProbeIntersector& intersect, std::vector<LineData>* pieces);

// What the parts information says of one bar piece.
struct BarPieceValues {
  double length = 0;        // mm, overhangs included
  double mitreTop = 90;     // "GehrWinkel1", degrees
  double mitreBottom = 90;  // "GehrWinkel2", degrees
};

// The piece from its lines (null for a line not drawn). With both edges: the length is the height the edges span
// plus both overhangs; an end without overhang is mitred by the angle whose tangent is the second edge's end
// height minus the first edge's over the thickness, an end with overhang is square (90). With fewer lines the
// length is the span of those that exist plus the overhangs and both ends are 90.
BarPieceValues BarPieceValuesOf(const LineData* firstEdge, const LineData* secondEdge, const LineData* centreLine,
                                double overhangTop, double overhangBottom, double thickness);

}  // namespace qv
