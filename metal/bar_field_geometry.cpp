// Free bar field geometry: contour segments, probe-line sweeps, bar pieces and their length and mitre angles.
#include "metal/bar_field_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"

namespace qv {
namespace {

// The probe line reaches this far beyond the contour's box, so that it crosses the box's top and bottom.
constexpr double kProbeOverreach = 1.0;

// An angle in degrees whose tangent is rise over run; a level end (no rise) is 0.
double MitreDegrees(double rise, double run) {
  if (rise == 0.0) return 0.0;
  return qv::Atan(rise / run) * 180.0 / kPi;
}

}  // namespace

std::vector<ContourSegment> BuildContourSegments(const PolylineVertex* vertices, int count) {
  std::vector<ContourSegment> segments;
  for (int i = 1; i < count; ++i) {
    const PointXY p{vertices[i - 1].x, vertices[i - 1].y};
    const PointXY q{vertices[i].x, vertices[i].y};
    ContourSegment segment;
    if (vertices[i].segment == 0.0) {
      segment.type = kTypeLine;
      segment.line = LineData{p.x, p.y, q.x, q.y};
      if (!(LineLength(&segment.line) > kMinContourLineLength)) continue;
    } else {
      segment.type = kTypeArc;
      ArcThroughPoints(&q, &p, vertices[i].segment, &segment.arc);
    }
    segments.push_back(segment);
  }
  return segments;
}

bool SweepPositions(double start, double end, double pitch, std::vector<double>* positions, int bars) {
  positions->clear();
  if (!(pitch > 0.0)) return false;
  for (int k = 0; k < bars; ++k) {
    const double x = start + k * pitch;
    if (!(end > x)) break;
    if (k == kMaxSweepPieces) {
      positions->clear();
      return false;
    }
    positions->push_back(x);
  }
  return true;
}

std::vector<LineData> PairProbePoints(std::vector<PointXY> points) {
  if (points.size() > 2) {
    // Only the heights are sorted: every point lies on the probe line, so the x values are all the same.
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i + 1].y < points[i].y) {
          std::swap(points[i].y, points[i + 1].y);
          swapped = true;
        }
      }
    }
  }
  std::vector<LineData> pieces;
  for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
    pieces.push_back(LineData{points[k].x, points[k].y, points[k + 1].x, points[k + 1].y});
  }
  return pieces;
}

SweepFault SweepProbeLines(const std::vector<ContourSegment>& segments, const std::vector<double>& positions, double y0,
                           double y1, const ProbeIntersector& intersect, std::vector<LineData>* pieces) {
  pieces->clear();
  for (double x : positions) {
    const LineData probe{x, y0 - kProbeOverreach, x, y1 + kProbeOverreach};
    std::vector<PointXY> points;
    for (const ContourSegment& segment : segments) {
      PointXYZ found[2] = {};
      const int result = intersect(probe, segment, found);
      if (result != 1 && result != 2) continue;
      if (static_cast<int>(points.size()) + result > kMaxProbePoints) return SweepFault::kTooManyPoints;
      for (int i = 0; i < result; ++i) points.push_back(PointXY{found[i].x, found[i].y});
    }
    for (const LineData& piece : PairProbePoints(std::move(points))) {
      if (static_cast<int>(pieces->size()) == kMaxSweepPieces) return SweepFault::kTooManyPieces;
      pieces->push_back(piece);
    }
  }
  return SweepFault::kNone;
}

BarPieceValues BarPieceValuesOf(const LineData* firstEdge, const LineData* secondEdge, const LineData* centreLine,
                                double overhangTop, double overhangBottom, double thickness) {
  BarPieceValues values;
  const double overhangs = overhangTop + overhangBottom;
  if (firstEdge != nullptr && secondEdge != nullptr) {
    const double yFmin = std::min(firstEdge->y1, firstEdge->y2);
    const double yFmax = std::max(firstEdge->y1, firstEdge->y2);
    const double ySmin = std::min(secondEdge->y1, secondEdge->y2);
    const double ySmax = std::max(secondEdge->y1, secondEdge->y2);
    values.length = std::fabs(std::max(yFmax, ySmax) - std::min(yFmin, ySmin)) + overhangs;
    values.mitreBottom = overhangBottom != 0.0 ? 90.0 : MitreDegrees(ySmin - yFmin, thickness);
    values.mitreTop = overhangTop != 0.0 ? 90.0 : MitreDegrees(ySmax - yFmax, thickness);
    return values;
  }
  // Without both edges there is nothing to mitre by: the piece is as long as the lines that exist, cut square.
  const LineData* only = firstEdge != nullptr ? firstEdge : secondEdge != nullptr ? secondEdge : centreLine;
  values.length = (only != nullptr ? std::fabs(only->y2 - only->y1) : 0.0) + overhangs;
  return values;
}

}  // namespace qv
