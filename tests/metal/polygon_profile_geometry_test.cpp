// Polygon profile geometry: offsets by alignment, the closed test, straight pieces with their mitres and lengths,
// corner radii and the bent part's path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "metal/polygon_profile_geometry.h"

namespace {

TEST(PolygonProfileOffsets, FirstOffsetAndBandSideFollowTheAlignment) {
  struct Case {
    int alignment;
    double first, signedHeight;
  } cases[] = {{qv::kAlignRight, 40, 40}, {qv::kAlignLeft, -40, -40}, {qv::kAlignCentre, 20, 40},
               {qv::kAlignOffset, 30, 40}, {7, 40, 40}};
  for (const Case& c : cases) {
    EXPECT_EQ(qv::FirstOffsetDistance(c.alignment, 40, 10), c.first) << c.alignment;
    EXPECT_EQ(qv::SignedHeight(c.alignment, 40), c.signedHeight) << c.alignment;
  }
}

TEST(PolygonProfileOffsets, ClosedWhenFirstAndLastVertexMeet) {
  struct Case {
    std::vector<PolylineVertex> path;
    bool closed;
  } cases[] = {
      {{{0, 0, 0}, {0, 10, 0}, {0, 0, 0}}, true},
      {{{0, 0, 0}, {0, 10, 0}, {0, 0.000009, -0.000009}}, true},
      {{{0, 0, 0}, {0, 10, 0}, {0, 0.00001, 0}}, false},
      {{{0, 0, 0}, {0, 10, 0}, {0, 10, 10}}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::IsClosedPath(c.path.data(), static_cast<int>(c.path.size())), c.closed) << c.path.size();
  }
}

TEST(PolygonProfileStraight, MitresAndLengthsOfTheBandPieces) {
  struct Case {
    const char* what;
    PointXY r0, r1, p0, p1;
    double mitreStart, mitreEnd, length;
  } cases[] = {
      // "rechts" along (0, 0)-(1000, 0)-(1000, 600), height 40: the corner is mitred by 45 on both pieces.
      {"first of the corner", {0, 0}, {1000, 0}, {0, -40}, {1040, -40}, 0, 45, 1040},
      {"second of the corner", {1000, 0}, {1000, 600}, {1040, -40}, {1040, 600}, 45, 0, 640},
      // "links" of the same corner: the band lies inside it.
      {"first, inside", {0, 0}, {1000, 0}, {0, 40}, {960, 40}, 0, -45, 1000},
      {"second, inside", {1000, 0}, {1000, 600}, {960, 40}, {960, 600}, -45, 0, 600},
      {"square both ends", {0, 0}, {0, 500}, {40, 0}, {40, 500}, 0, 0, 500},
      {"a 60 degree corner", {0, 0}, {100, 0}, {0, -10}, {100 + 10 / std::sqrt(3.0), -10}, 0, 30,
       100 + 10 / std::sqrt(3.0)},
      {"no length", {5, 5}, {5, 5}, {5, 0}, {5, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const qv::StraightPiece piece = qv::BuildStraightPiece(c.r0, c.r1, c.p0, c.p1);
    EXPECT_NEAR(piece.mitreStart, c.mitreStart, 1e-9) << c.what;
    EXPECT_NEAR(piece.mitreEnd, c.mitreEnd, 1e-9) << c.what;
    EXPECT_NEAR(piece.length, c.length, 1e-9) << c.what;
  }
}

TEST(PolygonProfileStraight, FourLinesAroundTheBand) {
  const qv::StraightPiece piece = qv::BuildStraightPiece({0, 0}, {1000, 0}, {0, -40}, {1040, -40});
  const LineData expected[4] = {{0, 0, 1000, 0}, {1000, 0, 1040, -40}, {0, -40, 1040, -40}, {0, -40, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(piece.lines[i].x1, expected[i].x1) << i;
    EXPECT_EQ(piece.lines[i].y1, expected[i].y1) << i;
    EXPECT_EQ(piece.lines[i].x2, expected[i].x2) << i;
    EXPECT_EQ(piece.lines[i].y2, expected[i].y2) << i;
  }
}

TEST(PolygonProfileBent, CornerRadiusKeepsTheInnerEdgeAtTheBendingRadius) {
  struct Case {
    int alignment;
    double turn, radius;
  } cases[] = {
      {qv::kAlignRight, 1, 50},  {qv::kAlignRight, -1, 10},  {qv::kAlignRight, 0, 10},
      {qv::kAlignLeft, 1, 10},   {qv::kAlignLeft, -1, 50},   {qv::kAlignLeft, 0, 50},
      {qv::kAlignCentre, 1, 50}, {qv::kAlignCentre, -1, 10}, {qv::kAlignOffset, 1, 50},
      {qv::kAlignOffset, -1, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::CornerRadius(c.alignment, c.turn, 10, 40), c.radius) << c.alignment << " " << c.turn;
  }
  EXPECT_GT(qv::CornerTurn({0, 0}, {10, 0}, {10, 10}), 0);
  EXPECT_LT(qv::CornerTurn({0, 0}, {10, 0}, {10, -10}), 0);
}

TEST(PolygonProfileBent, OpenPathGetsTangentPointsAndTheRiseOfEachCorner) {
  // The first offset of (0, 0)-(1000, 0)-(1000, 600) "rechts" by 40; the left turn is rounded with 10 + 40.
  const std::vector<PolylineVertex> p1 = {{0, 0, -40}, {0, 1040, -40}, {0, 1040, 600}};
  const auto f = qv::BuildBentPath(p1.data(), 3, false, qv::kAlignRight, 10, 40);
  ASSERT_EQ(f.size(), 4u);
  const double rise = 50 * (1 - std::cos(3.141592653589793 / 4));
  const qv::BentPathVertex expected[4] = {
      {0, -40, 0, false}, {990, -40, 0, true}, {1040, 10, -rise, true}, {1040, 600, 0, true}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(f[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(f[i].y, expected[i].y, 1e-9) << i;
    EXPECT_NEAR(f[i].segment, expected[i].segment, 1e-9) << i;
    EXPECT_EQ(f[i].hasSegment, expected[i].hasSegment) << i;
  }

  // A right turn bulges the other way and, "rechts", takes the bending radius alone.
  const std::vector<PolylineVertex> right = {{0, 0, 0}, {0, 100, 0}, {0, 100, -100}};
  const auto g = qv::BuildBentPath(right.data(), 3, false, qv::kAlignRight, 10, 40);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_NEAR(g[1].x, 90, 1e-9);
  EXPECT_NEAR(g[2].y, -10, 1e-9);
  EXPECT_NEAR(g[2].segment, 10 * (1 - std::cos(3.141592653589793 / 4)), 1e-9);
}

TEST(PolygonProfileBent, ClosedPathStartsAndEndsAtTheClosingCorner) {
  // A square run counter-clockwise, "links": every corner a left turn, rounded with the bending radius.
  const std::vector<PolylineVertex> square = {{0, 0, 0}, {0, 100, 0}, {0, 100, 100}, {0, 0, 100}, {0, 0, 0}};
  const auto f = qv::BuildBentPath(square.data(), 5, true, qv::kAlignLeft, 10, 40);
  ASSERT_EQ(f.size(), 9u);
  EXPECT_NEAR(f[0].x, 0, 1e-9);  // the closing corner at (0, 0): from the left side ...
  EXPECT_NEAR(f[0].y, 10, 1e-9);
  EXPECT_NEAR(f[1].x, 10, 1e-9);  // ... to the bottom
  EXPECT_NEAR(f[1].y, 0, 1e-9);
  EXPECT_EQ(f[8].x, f[0].x);
  EXPECT_EQ(f[8].y, f[0].y);
  EXPECT_EQ(f[8].segment, 0);
  for (int i : {1, 3, 5, 7}) EXPECT_NEAR(f[i].segment, -10 * (1 - std::cos(3.141592653589793 / 4)), 1e-9) << i;
  for (int i : {2, 4, 6}) EXPECT_EQ(f[i].segment, 0) << i;
}

TEST(PolygonProfileBent, CollinearCornerKeepsItsVertex) {
  const std::vector<PolylineVertex> straight = {{0, 0, 0}, {0, 50, 0}, {0, 100, 0}, {0, 100, 100}};
  const auto f = qv::BuildBentPath(straight.data(), 4, false, qv::kAlignRight, 10, 40);
  // First, the kept vertex (which is also the next corner's first tangent point, not repeated), the second
  // tangent point, last.
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[1].x, 50);
  EXPECT_EQ(f[1].segment, 0);
  EXPECT_NEAR(f[2].x, 100, 1e-9);
  EXPECT_NEAR(f[2].y, 50, 1e-9);
  EXPECT_LT(f[2].segment, 0);
}

}  // namespace
