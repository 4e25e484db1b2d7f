// How a perforated sheet's holes fit: extents by shape, counts and actual margins, the pitch rules.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "patterns/rurirudova/sheet_layout.h"

namespace {

using qv::SheetSettings;

TEST(SheetLayout, HoleExtentByShape) {
  const double turned = 2 * 10 * std::sin(3.14159265 / 4);
  struct Case {
    int shape;
    double ex, ey, a;
  } cases[] = {
      {1, 10, 10, 0},
      {2, 30, 10, 10},  // slot BL 30 along x: half the straight part
      {3, 30, 10, 15},
      {4, 10, 10, 5},
      {5, turned, turned, 10 * std::sin(3.14159265358979323846 / 4)},
      {6, 10, 30, 10},  // slot turned upright
      {0, 0, 0, 0},
      {7, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const qv::HoleExtent e = qv::HoleExtentOf(c.shape, 10, 30);
    EXPECT_EQ(e.ex, c.ex) << c.shape;
    EXPECT_EQ(e.ey, c.ey) << c.shape;
    EXPECT_EQ(e.a, c.a) << c.shape;
  }
  // The extent takes π cut after eight decimals, the drawn half-diagonal π in full.
  EXPECT_NEAR(qv::HoleExtentOf(5, 10, 0).ex, 14.142135, 1e-6);
  EXPECT_NE(qv::HoleExtentOf(5, 10, 0).ex, 2 * qv::HoleExtentOf(5, 10, 0).a);
}

TEST(SheetLayout, CountsAndActualMargins) {
  struct Case {
    const char* what;
    double L, H, d, tx, ty, left, right, bottom, top;
    int staggered, shortened, lengthened, shape;
    int nx, ny;
    double xl, xr, yb, yt;
  } cases[] = {
      {"defaults", 500, 200, 10, 20, 25, 20, 20, 20, 20, 0, 0, 0, 1, 22, 6, 25, 25, 20, 20},
      {"staggered", 500, 200, 10, 20, 25, 20, 20, 20, 20, 1, 0, 0, 1, 22, 6, 20, 20, 20, 20},
      {"staggered, shortened", 500, 200, 10, 20, 25, 20, 20, 20, 20, 1, 1, 0, 1, 22, 6, 25, 25, 20, 20},
      // lengthened rows reach a whole pitch beyond: margins below the required 20
      {"staggered, lengthened", 500, 200, 10, 20, 25, 20, 20, 20, 20, 1, 0, 1, 1, 22, 6, 15, 15, 20, 20},
      {"one column", 50, 200, 10, 20, 25, 20, 20, 20, 20, 0, 0, 0, 1, 0, 6, 20, 20, 20, 20},
      {"unequal margins", 305, 155, 8, 15, 20, 10, 12, 14, 16, 0, 0, 0, 1, 18, 5, 12.5, 14.5, 22.5, 24.5},
      // no room for a hole: the count goes negative and the margins follow it
      {"no room", 20, 200, 10, 20, 25, 20, 20, 20, 20, 0, 0, 0, 1, -2, 6, 25, 25, 20, 20},
      {"slot", 500, 200, 10, 20, 25, 20, 20, 20, 20, 0, 0, 0, 2, 22, 6, 20, 20, 20, 20},
  };
  for (const Case& c : cases) {
    SheetSettings s;
    s.Blechbreite = c.L;
    s.Blechhoehe = c.H;
    s.Durchmesser = c.d;
    s.Teilungx = c.tx;
    s.Teilungy = c.ty;
    s.Randx = c.left;
    s.RandRechts = c.right;
    s.Randy = c.bottom;
    s.RandOben = c.top;
    s.AnordnungKurz = c.staggered;
    s.Verkuerzt = c.shortened;
    s.Verlaengert = c.lengthened;
    s.Lochbild = c.shape;
    s.BL = 20;
    qv::RecalculatePattern(s);
    EXPECT_EQ(s.Anzahlx, c.nx) << c.what;
    EXPECT_EQ(s.Anzahly, c.ny) << c.what;
    EXPECT_DOUBLE_EQ(s.RandxIst, c.xl) << c.what;
    EXPECT_DOUBLE_EQ(s.RandRechtsIst, c.xr) << c.what;
    EXPECT_DOUBLE_EQ(s.RandyIst, c.yb) << c.what;
    EXPECT_DOUBLE_EQ(s.RandObenIst, c.yt) << c.what;
  }
}

TEST(SheetLayout, TypedCountsMoveOnlyTheirMargins) {
  SheetSettings s;
  qv::RecalculatePattern(s);
  s.Anzahlx = 30;
  qv::RecalculateMarginsX(s);
  EXPECT_DOUBLE_EQ(s.RandxIst, -55);  // (500 - 600 - 40)/2 + 20 - 5
  EXPECT_DOUBLE_EQ(s.RandRechtsIst, -55);
  EXPECT_DOUBLE_EQ(s.RandyIst, 20);
  s.Anzahly = 2;
  qv::RecalculateMarginsY(s);
  EXPECT_DOUBLE_EQ(s.RandyIst, 70);  // (200 - 50 - 40)/2 + 20 - 5
  EXPECT_EQ(s.Anzahlx, 30) << "the typed count stays";
}

TEST(SheetLayout, CountsNeverDivideByAPitchOfZeroAndStayInRange) {
  struct Case {
    double room, pitch;
    int count;
  } cases[] = {
      {440, 20, 22}, {440, 0, 0}, {440, -20, 0}, {-30, 20, -2}, {1e300, 1e-300, INT_MAX},
      {-1e300, 1e-300, INT_MIN}, {NAN, 20, 0}, {440, NAN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::PitchCount(c.room, c.pitch), c.count) << c.room << " / " << c.pitch;
}

TEST(SheetLayout, PitchRulesAndDiagonal) {
  EXPECT_NEAR(qv::PitchYForRule(45, 20), 10.0, 1e-12);
  EXPECT_NEAR(qv::PitchYForRule(60, 20), 17.3205080757, 1e-9);
  EXPECT_NEAR(qv::DiagonalOfPitch(20), 14.1421356237, 1e-9);
  // The diagonal as shown with three decimals gives back a pitch just below 20.
  EXPECT_NEAR(qv::PitchOfDiagonal(14.142), 19.99981, 1e-5);
}

}  // namespace
