// Free bar field geometry: contour segments, sweep positions, the pieces of the probe-line sweeps (intersected by
// the stand-in host's geometry) and the length and mitre angles of a bar piece.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "metal/bar_field_geometry.h"
#include "testhost/host_geometry.h"

namespace bar_field_geometry_test {
namespace {

constexpr double kPi = 3.141592653589793;

// The host's answer for a probe line and a contour segment.
int HostIntersection(const LineData& probe, const qv::ContourSegment& segment, PointXYZ* points) {
  const void* data = segment.type == kTypeLine ? static_cast<const void*>(&segment.line) : &segment.arc;
  const std::vector<qv::Point2> found = qv::IntersectElements(kTypeLine, &probe, segment.type, data);
  for (std::size_t i = 0; i < found.size(); ++i) points[i] = {found[i].x, found[i].y, 0};
  return static_cast<int>(found.size());
}

const std::vector<PolylineVertex> kRectangle = {{0, 0, 0}, {0, 1000, 0}, {0, 1000, 800}, {0, 0, 800}, {0, 0, 0}};
// The upper half of the circle about (500, 0) with radius 500: the rise of -500 bulges to the right of the way back.
const std::vector<PolylineVertex> kHalfDisc = {{0, 0, 0}, {0, 1000, 0}, {-500, 0, 0}};

std::vector<qv::ContourSegment> Segments(const std::vector<PolylineVertex>& contour) {
  return qv::BuildContourSegments(contour.data(), static_cast<int>(contour.size()));
}

TEST(BarFieldContour, LinesAndArcsWithoutAClosingSegment) {
  const auto rectangle = Segments(kRectangle);
  ASSERT_EQ(rectangle.size(), 4u);
  EXPECT_EQ(rectangle[2].type, kTypeLine);
  EXPECT_DOUBLE_EQ(rectangle[2].line.x1, 1000);
  EXPECT_DOUBLE_EQ(rectangle[2].line.y2, 800);

  // An open outline gets no segment from its last vertex back to its first; lines of no length are left out.
  const auto open = Segments({{0, 0, 0}, {0, 0, 0}, {0, 10, 0}, {0, 10, 10}});
  ASSERT_EQ(open.size(), 2u);
  EXPECT_DOUBLE_EQ(open[0].line.x2, 10);

  const auto disc = Segments(kHalfDisc);
  ASSERT_EQ(disc.size(), 2u);
  ASSERT_EQ(disc[1].type, kTypeArc);
  EXPECT_NEAR(disc[1].arc.cx, 500, 1e-9);
  EXPECT_NEAR(disc[1].arc.cy, 0, 1e-9);
  EXPECT_NEAR(disc[1].arc.r, -500, 1e-9);
  EXPECT_NEAR(disc[1].arc.start, kPi, 1e-9);  // from (0, 0), the later vertex, ...
  EXPECT_NEAR(disc[1].arc.end, 0, 1e-9);      // ... back to (1000, 0)
}

TEST(BarFieldSweep, PositionsRunWhileTheBoxGoesOn) {
  struct Case {
    double start, end, pitch;
    bool accepted;
    std::size_t count;
  } cases[] = {
      {120.5, 1000, 126.5, true, 7},       // centre lines of the 1000 mm field with 7 bars of 12
      {114.5, 1000, 126.5, true, 7},       // first edges
      {126.5, 1000, 126.5, true, 7},       // second edges: the eighth would start at 1012
      {1000, 1000, 126.5, true, 0},        // the box ends where the sweep begins
      {0, 1000, 0, false, 0},              // a pitch of 0 never ends
      {0, 1000, -12, false, 0},            // nor does a negative one
      {0, 1000, std::nan(""), false, 0},   //
      {0, 1000, 1, true, 1000},            // as many positions as a sweep may hold
      {0, 1000.5, 1, false, 0},            // one more is refused
  };
  for (const Case& c : cases) {
    std::vector<double> positions = {42};
    EXPECT_EQ(qv::SweepPositions(c.start, c.end, c.pitch, &positions), c.accepted) << c.start << " " << c.pitch;
    EXPECT_EQ(positions.size(), c.count) << c.start << " " << c.pitch;
  }
}

TEST(BarFieldSweep, FirstEdgesOfCommonSizesAreExactlyTheBars) {
  // Fields whose first edges, reached by adding the pitch up, leave one more position just inside the far edge.
  struct Case {
    double width, thickness;
    int bars;
  } cases[] = {{900, 12, 6}, {900, 12, 10}, {900, 12, 14}, {800, 16, 8}, {800, 16, 12}};
  for (const Case& c : cases) {
    const double gap = (c.width + c.thickness) / (c.bars + 1) - c.thickness;
    const double pitch = gap + c.thickness;
    std::vector<double> positions;
    ASSERT_TRUE(qv::SweepPositions(gap, c.width, pitch, &positions, c.bars));
    ASSERT_EQ(static_cast<int>(positions.size()), c.bars) << c.width << " " << c.bars;
    for (int k = 0; k < c.bars; ++k) EXPECT_EQ(positions[k], gap + k * pitch) << k;
  }
  // Fewer bars than fit end the sweep early; a count of 0 gives none.
  std::vector<double> positions;
  ASSERT_TRUE(qv::SweepPositions(0, 1000, 100, &positions, 3));
  EXPECT_EQ(positions, (std::vector<double>{0, 100, 200}));
  ASSERT_TRUE(qv::SweepPositions(0, 1000, 100, &positions, 0));
  EXPECT_TRUE(positions.empty());
}

TEST(BarFieldSweep, PointsArePairedFromBottomToTop) {
  struct Case {
    std::vector<PointXY> points;
    std::vector<LineData> pieces;
  } cases[] = {
      {{{5, 800}, {5, 0}}, {{5, 800, 5, 0}}},  // two points keep the order found
      {{{5, 700}, {5, 0}, {5, 300}, {5, 100}}, {{5, 0, 5, 100}, {5, 300, 5, 700}}},
      {{{5, 30}, {5, 10}, {5, 20}}, {{5, 10, 5, 20}}},  // an odd last point forms no piece
      {{{5, 10}}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<LineData> pieces = qv::PairProbePoints(c.points);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].y1, c.pieces[i].y1);
      EXPECT_EQ(pieces[i].y2, c.pieces[i].y2);
    }
  }
}

TEST(BarFieldSweep, RectangleGivesOneFullHeightPiecePerPosition) {
  std::vector<double> positions;
  ASSERT_TRUE(qv::SweepPositions(114.5, 1000, 126.5, &positions));
  std::vector<LineData> pieces;
  EXPECT_EQ(qv::SweepProbeLines(Segments(kRectangle), positions, 0, 800, HostIntersection, &pieces),
            qv::SweepFault::kNone);
  ASSERT_EQ(pieces.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    EXPECT_DOUBLE_EQ(pieces[k].x1, 114.5 + k * 126.5) << k;
    EXPECT_DOUBLE_EQ(std::fmin(pieces[k].y1, pieces[k].y2), 0) << k;
    EXPECT_DOUBLE_EQ(std::fmax(pieces[k].y1, pieces[k].y2), 800) << k;
  }
}

TEST(BarFieldSweep, HalfDiscPiecesEndOnTheCircle) {
  std::vector<double> positions;
  ASSERT_TRUE(qv::SweepPositions(114.5, 1000, 126.5, &positions));
  std::vector<LineData> pieces;
  ASSERT_EQ(qv::SweepProbeLines(Segments(kHalfDisc), positions, 0, 500, HostIntersection, &pieces),
            qv::SweepFault::kNone);
  ASSERT_EQ(pieces.size(), 7u);
  for (const LineData& piece : pieces) {
    const double x = piece.x1;
    EXPECT_NEAR(std::fmin(piece.y1, piece.y2), 0, 1e-9) << x;
    EXPECT_NEAR(std::fmax(piece.y1, piece.y2), std::sqrt(500.0 * 500.0 - (x - 500) * (x - 500)), 1e-9) << x;
  }
}

TEST(BarFieldSweep, NotchedContourGivesTwoPiecesOnOneProbeLine) {
  // A square with a notch from the right between y 40 and 60, started at its top right corner: the probe at x 50
  // meets the top, the bottom and both sides of the notch, in that order.
  const std::vector<PolylineVertex> notched = {{0, 100, 100}, {0, 0, 100},  {0, 0, 0},    {0, 100, 0},   {0, 100, 40},
                                               {0, 30, 40},   {0, 30, 60},  {0, 100, 60}, {0, 100, 100}};
  std::vector<LineData> pieces;
  ASSERT_EQ(qv::SweepProbeLines(Segments(notched), {20, 50}, 0, 100, HostIntersection, &pieces),
            qv::SweepFault::kNone);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_DOUBLE_EQ(pieces[0].x1, 20);  // past the notch: top to bottom as found
  EXPECT_DOUBLE_EQ(pieces[0].y1, 100);
  EXPECT_DOUBLE_EQ(pieces[0].y2, 0);
  const double expected[2][2] = {{0, 40}, {60, 100}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(pieces[1 + i].x1, 50);
    EXPECT_DOUBLE_EQ(pieces[1 + i].y1, expected[i][0]);
    EXPECT_DOUBLE_EQ(pieces[1 + i].y2, expected[i][1]);
  }
}

TEST(BarFieldSweep, TooManyPointsOnAProbeLineAreRefused) {
  const auto twoEach = [](const LineData& probe, const qv::ContourSegment&, PointXYZ* points) {
    points[0] = {probe.x1, 1, 0};
    points[1] = {probe.x1, 2, 0};
    return 2;
  };
  std::vector<qv::ContourSegment> segments(50);
  std::vector<LineData> pieces;
  EXPECT_EQ(qv::SweepProbeLines(segments, {1}, 0, 10, twoEach, &pieces), qv::SweepFault::kNone);
  EXPECT_EQ(pieces.size(), 50u);
  segments.resize(51);
  EXPECT_EQ(qv::SweepProbeLines(segments, {1}, 0, 10, twoEach, &pieces), qv::SweepFault::kTooManyPoints);
  // More pieces than a sweep may hold: 20 positions of 50 pieces each stop at the limit.
  segments.resize(50);
  std::vector<double> positions(21, 1.0);
  EXPECT_EQ(qv::SweepProbeLines(segments, positions, 0, 10, twoEach, &pieces), qv::SweepFault::kTooManyPieces);
}

TEST(BarPiece, LengthAndMitresFromTheEdges) {
  const double slope = std::atan(12.0 / 12.0) * 180 / kPi;  // 45: the second edge reaches 12 higher over 12
  struct Case {
    LineData first, second;
    double top, bottom, length, mitreTop, mitreBottom;
  } cases[] = {
      {{114.5, 0, 114.5, 800}, {126.5, 0, 126.5, 800}, 10, 10, 820, 90, 90},
      {{114.5, 0, 114.5, 800}, {126.5, 800, 126.5, 0}, 0, 0, 800, 0, 0},
      {{0, 0, 0, 100}, {12, 0, 12, 112}, 0, 0, 112, slope, 0},
      {{0, 0, 0, 100}, {12, 0, 12, 112}, 5, 0, 117, 90, 0},
      {{0, 12, 0, 100}, {12, 0, 12, 100}, 0, 0, 100, 0, -slope},
  };
  for (const Case& c : cases) {
    const qv::BarPieceValues v = qv::BarPieceValuesOf(&c.first, &c.second, nullptr, c.top, c.bottom, 12);
    EXPECT_DOUBLE_EQ(v.length, c.length) << c.second.y2;
    EXPECT_NEAR(v.mitreTop, c.mitreTop, 1e-12) << c.second.y2;
    EXPECT_NEAR(v.mitreBottom, c.mitreBottom, 1e-12) << c.second.y2;
  }
}

TEST(BarPiece, WithoutBothEdgesTheLinesThatExistGiveTheLengthAndSquareEnds) {
  const LineData centre{120.5, 0, 120.5, 800};
  const LineData edge{114.5, 0, 114.5, 700};
  struct Case {
    const LineData* first;
    const LineData* second;
    const LineData* centre;
    double length;
  } cases[] = {
      {nullptr, nullptr, &centre, 820},
      {&edge, nullptr, &centre, 720},
      {nullptr, &edge, nullptr, 720},
      {nullptr, nullptr, nullptr, 20},
  };
  for (const Case& c : cases) {
    const qv::BarPieceValues v = qv::BarPieceValuesOf(c.first, c.second, c.centre, 10, 10, 12);
    EXPECT_DOUBLE_EQ(v.length, c.length);
    EXPECT_EQ(v.mitreTop, 90);
    EXPECT_EQ(v.mitreBottom, 90);
  }
}

}  // namespace
}  // namespace bar_field_geometry_test
