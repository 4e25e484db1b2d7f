// Geometry of the arched double gates: the top rails' outlines, the stiles' top cuts, a flat arch approaching the
// straight gate, and the bars' top ends under the arch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"
#include "metal/arched_double_gate_geometry.h"

namespace {

qv::DoubleGateValues Gate(double rise) {
  qv::DoubleGateValues v;
  v.width = 3500;
  v.height = 2000;
  v.sideDistance = 10;
  v.leafDistance = 10;
  v.leftWidth = v.rightWidth = 1735;
  v.outerHeight = v.innerHeight = v.topHeight = v.bottomHeight = 40;
  v.barThickness = 12;
  v.chosenLeft = v.chosenRight = 12;
  v.gapLeft = v.gapRight = 116.230769;
  v.overhangTop = v.overhangBottom = 10;
  v.rise = rise;
  return v;
}

TEST(ArchedDoubleGate, TopRailOutlinesFollowTheirArcs) {
  InstallMathErrorHandler();
  for (double rise : {300.0, -300.0}) {
    const qv::DoubleGateValues v = Gate(rise);
    const qv::GateArch arch = qv::ComputeGateArch(v);
    qv::TopRail rail;
    qv::BuildTopRail(arch, arch.a, arch.b, &rail);
    const PointXY outerEnd = arch.PointAt(arch.a, arch.a.end);
    const PointXY innerStart = arch.PointAt(arch.b, arch.b.start);
    EXPECT_NEAR(rail.vertices[1].x, outerEnd.x, 1e-9) << rise;
    EXPECT_NEAR(rail.vertices[3].y, innerStart.y, 1e-9) << rise;
    EXPECT_EQ(rail.vertices[0].x, rail.vertices[4].x);
    // Travelling along the outer arc from the gap to the outer stile the arch bulges to the right (negative
    // rise), the sag to the left (positive); the inner arc runs back the other way.
    EXPECT_EQ(rail.vertices[1].segment < 0, rise > 0) << rise;
    EXPECT_EQ(rail.vertices[3].segment > 0, rise > 0) << rise;
    // Both ends of each arc lie on its curve.
    for (const ArcData& arc : {arch.a, arch.b, arch.c, arch.d}) {
      for (double angle : {arc.start, arc.end}) {
        const PointXY p = arch.PointAt(arc, angle);
        const double y = std::fabs(arc.r) == std::fabs(arch.radius) ? arch.OuterY(p.x) : arch.InnerY(p.x);
        EXPECT_NEAR(p.y, y, 1e-6) << rise << " at " << p.x;
      }
    }
    const PolylineVertex* hatchVertices = rail.hatch.vertices;  // a packed record's field: read it by value
    EXPECT_EQ(hatchVertices, rail.vertices);
  }
}

TEST(ArchedDoubleGate, NearlyFlatArchCutsTheStilesLikeTheStraightGate) {
  InstallMathErrorHandler();
  const qv::DoubleGateValues v = Gate(0.001);
  const qv::GateArch arch = qv::ComputeGateArch(v);
  const auto corners = qv::ArchedGateMemberCorners(v, arch, false);
  for (double mitre : qv::StileTopMitres(v, corners)) EXPECT_NEAR(mitre, 45, 0.01);
  EXPECT_NEAR(arch.a.end * 180 / kPi - 90, 0, 0.01);
}

TEST(ArchedDoubleGate, SymmetricGateMirrorsItsLeaves) {
  InstallMathErrorHandler();
  const qv::DoubleGateValues v = Gate(300);
  const qv::GateArch arch = qv::ComputeGateArch(v);
  const auto corners = qv::ArchedGateMemberCorners(v, arch, false);
  EXPECT_NEAR(corners[2].p3.y, corners[3].p3.y, 1e-9);  // both inner stiles reach the same height at the gap
  EXPECT_NEAR(corners[1].p3.y, corners[5].p1.y, 1e-9);
  const auto mitres = qv::StileTopMitres(v, corners);
  EXPECT_NEAR(mitres[0], mitres[3], 1e-9);
  EXPECT_NEAR(mitres[1], mitres[2], 1e-9);
}

TEST(ArchedDoubleGate, BarsWithoutOverhangFollowTheArch) {
  InstallMathErrorHandler();
  qv::DoubleGateValues v = Gate(300);
  v.overhangTop = 0;
  const qv::GateArch arch = qv::ComputeGateArch(v);
  const std::vector<qv::ArchedBar> bars = qv::BuildSegmentalArchBars(v, arch);
  ASSERT_EQ(bars.size(), 24u);
  for (const qv::ArchedBar& b : bars) {
    const double xc = b.bar->axis.x1;
    EXPECT_EQ(b.topSlope < 0, xc < 1750) << xc;  // the top end falls away from the apex
    EXPECT_NEAR(b.bar->firstEdge.y2, arch.InnerY(xc + 6), 1e-9) << "not squared";
    EXPECT_NEAR(b.length, std::max(b.bar->firstEdge.y2, b.bar->secondEdge.y2) - 30, 1e-9);
  }
  v.overhangTop = 10;
  for (const qv::ArchedBar& b : qv::BuildSegmentalArchBars(v, arch)) {
    EXPECT_EQ(b.bar->firstEdge.y2, b.bar->secondEdge.y2);
    EXPECT_EQ(b.bar->upperEnd.y1, b.bar->upperEnd.y2);
  }
}

}  // namespace
