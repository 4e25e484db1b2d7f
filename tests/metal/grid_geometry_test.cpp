// Geometry of the grids: bar positions, frame corners and mitre angles, the segmental and swept arches with the
// height of their inner edge, and the rise limit of the arched grid dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "foundation/geometry.h"
#include "metal/grid_geometry.h"

namespace grid_geometry_test {
namespace {

using qv::GridFrame;
using qv::GridSide;

constexpr double kTol = 1e-6;

GridFrame Defaults() {
  GridFrame f;
  f.L = 1000;
  f.H = 800;
  f.t = 12;
  f.hL = f.hR = f.hU = f.hO = 40;
  f.Uo = f.Uu = 10;
  f.n = 12;
  return f;
}

// The frame of the straight grid with unequal faces.
GridFrame Unequal() {
  GridFrame f = Defaults();
  f.hL = 60;
  f.hR = 40;
  f.hU = 40;
  f.hO = 50;
  return f;
}

double Degrees(double radians) { return radians * 180.0 / kPi; }

PointXY ArcPoint(const ArcData& arc, double angle) {
  const double r = std::fabs(arc.r);
  return {arc.cx + r * std::cos(angle), arc.cy + r * std::sin(angle)};
}

TEST(StraightGrid, BarsLeaveEqualGapsBetweenTheSideMembers) {
  const GridFrame d = Defaults();
  EXPECT_NEAR(qv::GridPitch(d), 932.0 / 13.0, kTol);
  EXPECT_NEAR(qv::BarAxisX(d, 0), 105.6923077, 1e-6);
  EXPECT_NEAR(qv::BarAxisX(d, 11), 894.3076923, 1e-6);

  const GridFrame f = Unequal();
  const double gap = qv::GridPitch(f) - f.t;
  EXPECT_NEAR(f.hL + f.hR + f.n * f.t + (f.n + 1) * gap, f.L, kTol);
  EXPECT_NEAR(qv::BarAxisX(f, 0) - f.t / 2 - f.hL, gap, kTol);                    // first gap
  EXPECT_NEAR(f.L - f.hR - (qv::BarAxisX(f, f.n - 1) + f.t / 2), gap, kTol);      // last gap

  GridFrame none = d;
  none.n = 0;
  EXPECT_NEAR(qv::GridPitch(none) - none.t, none.L - none.hL - none.hR, kTol);  // count 0: one gap
}

TEST(StraightGrid, MemberCornersGoOnceRoundEachMember) {
  const GridFrame f = Unequal();
  const qv::MemberCorners bottom = qv::StraightMemberCorners(f, GridSide::kBottom);
  EXPECT_EQ(bottom.p3.x, 960);
  EXPECT_EQ(bottom.p3.y, 40);
  EXPECT_EQ(bottom.p4.x, 60);
  const qv::MemberCorners right = qv::StraightMemberCorners(f, GridSide::kRight);
  EXPECT_EQ(right.p1.x, 960);
  EXPECT_EQ(right.p2.y, 750);
  EXPECT_EQ(right.p3.x, 1000);
  EXPECT_EQ(right.p3.y, 800);
}

TEST(StraightGrid, MitreAnglesAtEachCornerAddUpToNinetyDegrees) {
  for (const GridFrame& f : {Defaults(), Unequal()}) {
    const qv::MitreAngles bottom = qv::StraightMitreAngles(f, GridSide::kBottom);
    const qv::MitreAngles top = qv::StraightMitreAngles(f, GridSide::kTop);
    const qv::MitreAngles left = qv::StraightMitreAngles(f, GridSide::kLeft);
    const qv::MitreAngles right = qv::StraightMitreAngles(f, GridSide::kRight);
    EXPECT_NEAR(bottom.first + left.second, 90.0, kTol);   // bottom left
    EXPECT_NEAR(bottom.second + right.second, 90.0, kTol);  // bottom right
    EXPECT_NEAR(top.second + left.first, 90.0, kTol);       // top left
    EXPECT_NEAR(top.first + right.first, 90.0, kTol);       // top right
  }
  const GridFrame f = Unequal();
  EXPECT_NEAR(qv::StraightMitreAngles(f, GridSide::kBottom).first, 56.31, 0.005);
  EXPECT_NEAR(qv::StraightMitreAngles(f, GridSide::kTop).second, 50.19, 0.005);
  EXPECT_NEAR(qv::StraightMitreAngles(f, GridSide::kLeft).second, 33.69, 0.005);
  EXPECT_NEAR(qv::StraightMitreAngles(Defaults(), GridSide::kTop).first, 45.0, kTol);
}

TEST(SegmentalArch, RiseAboveTheHeight) {
  const qv::SegmentalArch a = qv::ComputeSegmentalArch(Defaults(), 300);
  EXPECT_FALSE(a.straight);
  EXPECT_NEAR(a.r, 566.6666667, 1e-6);
  EXPECT_NEAR(a.xm, 500, kTol);
  EXPECT_NEAR(a.ym, 533.3333333, 1e-6);
  EXPECT_NEAR(a.thetaDeg, 123.86, 0.01);
  EXPECT_NEAR(a.ri, 526.6666667, 1e-6);
  EXPECT_NEAR(ArcPoint(a.outer, kPi / 2).y, 1100, 1e-6);  // the apex lies within the arc's angles
  EXPECT_NEAR(a.InnerY(500), 1060, 1e-6);
  EXPECT_NEAR(a.TopLength(), 1225.0, 0.05);
  // The outer arc runs from the outer corners; the inner one meets the side members' inner faces.
  const PointXY outerStart = ArcPoint(a.outer, a.outer.start);
  const PointXY outerEnd = ArcPoint(a.outer, a.outer.end);
  EXPECT_NEAR(outerStart.x, 1000, 1e-6);
  EXPECT_NEAR(outerStart.y, 800, 1e-6);
  EXPECT_NEAR(outerEnd.x, 0, 1e-6);
  const PointXY innerStart = ArcPoint(a.inner, a.inner.start);
  const PointXY innerEnd = ArcPoint(a.inner, a.inner.end);
  EXPECT_NEAR(innerStart.x, 960, 1e-6);
  EXPECT_NEAR(innerEnd.x, 40, 1e-6);
  EXPECT_NEAR(innerStart.y, a.RightTop(), 1e-6);
  EXPECT_NEAR(innerEnd.y, a.LeftTop(), 1e-6);
}

TEST(SegmentalArch, NegativeRiseSagsBetweenTheSideMembers) {
  const qv::SegmentalArch a = qv::ComputeSegmentalArch(Defaults(), -100);
  EXPECT_NEAR(a.xm, 500, kTol);
  EXPECT_NEAR(a.ym, 1808, kTol);
  EXPECT_NEAR(a.r, -1108, kTol);
  EXPECT_NEAR(a.ri, -1148, kTol);
  EXPECT_LT(a.outer.end, a.outer.start);  // run clockwise: the lower part of the circle
  const PointXY outerStart = ArcPoint(a.outer, a.outer.start);
  const PointXY outerEnd = ArcPoint(a.outer, a.outer.end);
  EXPECT_NEAR(outerStart.x, 960, 1e-6);
  EXPECT_NEAR(outerStart.y, 800, 1e-6);
  EXPECT_NEAR(outerEnd.x, 40, 1e-6);
  EXPECT_NEAR(ArcPoint(a.outer, -kPi / 2).y, 700, 1e-6);  // sags to H + h
  EXPECT_NEAR(a.InnerY(500), 660, 1e-6);
  EXPECT_NEAR(ArcPoint(a.inner, a.inner.start).x, 960, 1e-6);
  EXPECT_NEAR(ArcPoint(a.inner, a.inner.start).y, a.InnerY(960), 1e-6);
  EXPECT_EQ(a.LeftTop(), 800);
  EXPECT_EQ(a.RightTop(), 800);
}

TEST(SegmentalArch, NoRiseGivesAStraightTop) {
  const qv::SegmentalArch a = qv::ComputeSegmentalArch(Defaults(), 0);
  EXPECT_TRUE(a.straight);
  EXPECT_EQ(a.InnerY(500), 760);
  EXPECT_EQ(a.LeftTop(), 760);
  EXPECT_EQ(a.TopLength(), 1000);
  EXPECT_TRUE(std::isfinite(a.InnerY(40)));
}

TEST(SweptArch, DefaultsAsSketched) {
  const qv::SweptArch s = qv::ComputeSweptArch(Defaults(), 300, 100, 66.666666);
  ASSERT_TRUE(s.valid);
  EXPECT_NEAR(s.C, 720, kTol);
  EXPECT_NEAR(s.R1, 244, 0.01);
  EXPECT_NEAR(s.xm, 500, kTol);
  EXPECT_NEAR(s.ym, 836, 0.01);
  EXPECT_NEAR(s.w, 240, 0.01);
  EXPECT_NEAR(Degrees(s.phi), 79.61, 0.01);
  EXPECT_NEAR(s.middleOuter.r, 264, 0.01);
  EXPECT_NEAR(ArcPoint(s.middleOuter, kPi / 2).y, 1100, 1e-6);
  EXPECT_NEAR(ArcPoint(s.middleInner, kPi / 2).y, 1060, 1e-6);
  EXPECT_NEAR(s.R2, 122, 0.01);
  EXPECT_NEAR(s.leftOuter.r, 102, 0.01);
  EXPECT_NEAR(s.leftInner.r, 142, 0.01);
  EXPECT_NEAR(s.leftOuter.cx, 140, kTol);
  EXPECT_NEAR(s.rightOuter.cx, 860, kTol);
  EXPECT_NEAR(s.leftOuter.cy, 902, 0.01);
  EXPECT_NEAR(ArcPoint(s.leftOuter, s.leftOuter.start).y, 800, 1e-6);  // the outer sweep starts at H
  EXPECT_NEAR(s.TopLength(), 1217.1, 0.05);
}

TEST(SweptArch, InnerEdgeRunsWithoutAStep) {
  const qv::SweptArch s = qv::ComputeSweptArch(Defaults(), 300, 100, 66.666666);
  EXPECT_EQ(s.InnerY(60), 760);
  EXPECT_EQ(s.InnerY(140), 760);
  EXPECT_EQ(s.InnerY(900), 760);
  for (double x : {s.x1, s.x2, s.x3, s.x4}) {
    EXPECT_NEAR(s.InnerY(x - 1e-7), s.InnerY(x + 1e-7), 1e-4) << x;
  }
  EXPECT_NEAR(s.InnerY(500), 1060, 1e-6);
  // Each piece lies on its arc: the middle inner arc at its end, the sweeps where they start.
  EXPECT_NEAR(s.InnerY(s.x3), ArcPoint(s.middleInner, s.middleInner.start).y, 1e-6);
  EXPECT_NEAR(ArcPoint(s.leftInner, s.leftInner.start).y, 760, 1e-6);
}

TEST(SweptArch, MiddleArchWithoutACircleIsNoArch) {
  // A share of 0 or less gives no middle circle (w not below R1).
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 300, 100, -10).valid);
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 300, 100, 0).valid);
  EXPECT_TRUE(qv::ComputeSweptArch(Defaults(), 20, 100, 90).valid);
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 0, 100, 66.666666).valid);
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), -50, 100, 66.666666).valid);
  EXPECT_EQ(qv::ComputeSweptArch(Defaults(), -50, 100, 66.666666).InnerY(500), 760);
}

TEST(SweptArch, NoSweepsLeftIsNoArch) {
  // A middle arch of 100 percent or more leaves the sweeps no rise; straight parts of half the opening or more
  // leave no curved span (the opening of the defaults is 920).
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 300, 100, 100).valid);
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 300, 100, 120).valid);
  EXPECT_TRUE(qv::ComputeSweptArch(Defaults(), 300, 100, 99.9).valid);
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 300, 460, 66.666666).valid);
  EXPECT_FALSE(qv::ComputeSweptArch(Defaults(), 300, 500, 66.666666).valid);
  EXPECT_TRUE(qv::ComputeSweptArch(Defaults(), 300, 459, 66.666666).valid);
  EXPECT_EQ(qv::ComputeSweptArch(Defaults(), 300, 500, 66.666666).TopLength(), 0.0);
}

TEST(RiseLimit, HalfTheLengthAtMostAndNeverZero) {
  struct Case {
    double rise, length;
    std::optional<double> shown;
  } cases[] = {
      {500, 800, 400},    {1000, 1500, 750}, {0, 1000, 0.1},  {300, 1000, std::nullopt},
      {-50, 1000, std::nullopt}, {400, 800, std::nullopt},
      // Where half the length shows as 0 the two corrections would undo each other: the rise ends at 0.1.
      {5, 0, 0.1}, {0, 0, 0.1}, {0.1, 0, std::nullopt}, {1, 1e-7, 0.1}, {0.1, 1e-7, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::LimitedRise(c.rise, c.length), c.shown) << c.rise << " " << c.length;
  }
}

}  // namespace
}  // namespace grid_geometry_test
