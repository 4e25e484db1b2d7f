// Geometry of the straight double gate and what the three double gates share.
#include "metal/double_gate_geometry.h"

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"
#include "metal/mitre_angle.h"

namespace qv {

// AB = 10, B1 = 800 and ABT = 10 give X0 = 820; the right leaf's members and bars are both placed
// from this value, so they stay aligned.
double RightLeafStart(const DoubleGateValues& v) { return v.sideDistance + v.leftWidth + v.leafDistance; }

std::vector<double> BarAxes(const DoubleGateValues& v) {
  const double t = v.barThickness;
  std::vector<double> axes;
  // Starting half a bar short of the inner stile's face makes each axis land t/2 past a gap: with
  // X0 = 820, hI = 40, t = 12 and gapRight = 12, rightStart is 854, the first axis 878, and that
  // bar's left face 872 = 820 + 40 + 12.
  const double rightStart = RightLeafStart(v) + v.innerHeight - t / 2.0;
  for (int j = 0; j < v.chosenRight; ++j) axes.push_back(rightStart + (j + 1) * (v.gapRight + t));
  // The left leaf's bars count from its outer stile (hA), the stile on its left side, while the
  // right leaf's count from its inner stile (hI).
  const double leftStart = v.sideDistance + v.outerHeight - t / 2.0;
  for (int i = 0; i < v.chosenLeft; ++i) axes.push_back(leftStart + (i + 1) * (v.gapLeft + t));
  return axes;
}

void SetMemberEdges(CRahmenprofile& member, const MemberCorners& c) {
  member.outerEdge = LineData{c.p1.x, c.p1.y, c.p2.x, c.p2.y};
  member.innerEdge = LineData{c.p3.x, c.p3.y, c.p4.x, c.p4.y};
}

std::array<MemberCorners, 8> StraightGateMemberCorners(const DoubleGateValues& v) {
  const double ab = v.sideDistance;
  const double b1 = v.leftWidth;
  const double b2 = v.rightWidth;
  const double h = v.height;
  const double hA = v.outerHeight;
  const double hI = v.innerHeight;
  const double hU = v.bottomHeight;
  const double hO = v.topHeight;
  // The right leaf mirrors the left one: its inner stile (hI) stands at X0 and its outer stile
  // (hA) at its right end, so the two inner stiles face each other across ABT.
  const double x0 = RightLeafStart(v);
  return {{
      {{ab, 0}, {ab + hA, hU}, {ab + b1 - hI, hU}, {ab + b1, 0}},
      {{ab, 0}, {ab, h}, {ab + hA, h - hO}, {ab + hA, hU}},
      {{ab, h}, {ab + hA, h - hO}, {ab + b1 - hI, h - hO}, {ab + b1, h}},
      {{ab + b1 - hI, hU}, {ab + b1 - hI, h - hO}, {ab + b1, h}, {ab + b1, 0}},
      {{x0 + hI, hU}, {x0 + hI, h - hO}, {x0, h}, {x0, 0}},
      {{x0, h}, {x0 + hI, h - hO}, {x0 + b2 - hA, h - hO}, {x0 + b2, h}},
      {{x0, 0}, {x0 + hI, hU}, {x0 + b2 - hA, hU}, {x0 + b2, 0}},
      {{x0 + b2 - hA, h - hO}, {x0 + b2 - hA, hU}, {x0 + b2, 0}, {x0 + b2, h}},
  }};
}

std::array<MemberMitres, 8> StraightGateMitres(const DoubleGateValues& v) {
  const double hA = v.outerHeight;
  const double hI = v.innerHeight;
  const double hU = v.bottomHeight;
  const double hO = v.topHeight;
  constexpr const char* k1 = "GehrWinkel1";
  constexpr const char* k2 = "GehrWinkel2";
  // Each angle takes the heights of the two profiles meeting at that corner, such as hA and hU
  // where the left bottom rail meets the left outer stile; the names follow each member's block
  // order, so some members list GehrWinkel2 first.
  return {{
      {{{k1, AtanDegrees(hA, hU)}, {k2, AtanDegrees(hI, hU)}}},
      {{{k1, AtanDegrees(hO, hA)}, {k2, AtanDegrees(hU, hA)}}},
      {{{k2, AtanDegrees(hA, hO)}, {k1, AtanDegrees(hI, hO)}}},
      {{{k2, AtanDegrees(hO, hI)}, {k1, AtanDegrees(hU, hI)}}},
      {{{k2, AtanDegrees(hU, hI)}, {k1, AtanDegrees(hO, hI)}}},
      {{{k2, AtanDegrees(hI, hO)}, {k1, AtanDegrees(hA, hO)}}},
      {{{k1, AtanDegrees(hI, hU)}, {k2, AtanDegrees(hA, hU)}}},
      {{{k1, AtanDegrees(hU, hA)}, {k2, AtanDegrees(hO, hA)}}},
  }};
}

StraightGateParts BuildStraightDoubleGate(const DoubleGateValues& v) {
  StraightGateParts parts;
  for (const MemberCorners& corners : StraightGateMemberCorners(v)) {
    auto member = std::make_unique<CRahmenprofile>();
    SetMemberEdges(*member, corners);
    member->BuildOutline();
    parts.members.push_back(std::move(member));
  }
  const double half = v.barThickness / 2.0;
  // Bars reach past the rails' inner faces by the overhangs: h = 800, hU = hO = 40 and overhangs
  // of 10 give bars from y = 30 to y = 770.
  const double bottom = v.bottomHeight - v.overhangBottom;
  const double top = v.height - v.topHeight + v.overhangTop;
  for (double xc : BarAxes(v)) {
    auto bar = std::make_unique<CStab>();
    bar->axis = LineData{xc, bottom, xc, top};
    bar->firstEdge = LineData{xc + half, bottom, xc + half, top};    // right edge
    bar->secondEdge = LineData{xc - half, bottom, xc - half, top};  // left edge
    bar->BuildOutline();
    parts.bars.push_back(std::move(bar));
  }
  return parts;
}

}  // namespace qv
