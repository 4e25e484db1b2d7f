// Geometry of the straight double gate and what the three double gates share: where the leaves lie, where the
// bars stand, the eight mitred frame members and their mitre angles. Values in, parts out; no host.
//
// Coordinates: millimetres, x = 0 at the left end of the total width, y = 0 at the bottom, y upwards. The left
// leaf spans AB to AB + B1, the right leaf X0 = AB + B1 + ABT to X0 + B2.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "metal/double_gate_values.h"
#include "metal/member_corners.h"
#include "metal/part_model.h"

namespace qv {

// A leaf holds at most this many bars: the most the bar division searches. A larger typed count is refused.
constexpr int kMaxBarsPerLeaf = 10000;

// X0, where the right leaf starts.
double RightLeafStart(const DoubleGateValues& v);

// Bar axes: the right leaf's nR bars from left to right, then the left leaf's nL; each leaf's bars counted from
// the inner face of the stile on the leaf's left side with the leaf's gap between neighbours. A negative count
// gives no bars.
std::vector<double> BarAxes(const DoubleGateValues& v);

// Gives the member its two long edges: outer edge P1 -> P2, inner edge P3 -> P4.
void SetMemberEdges(CRahmenprofile& member, const MemberCorners& corners);

// The eight members of the straight gate in their order: left bottom rail, left outer stile, left top rail, left
// inner stile, right inner stile, right top rail, right bottom rail, right outer stile.
std::array<MemberCorners, 8> StraightGateMemberCorners(const DoubleGateValues& v);

// One entry of a member's information block for a mitre: "GehrWinkel1" or "GehrWinkel2" with the angle in degrees.
struct MitreEntry {
  const char* name;
  double degrees;
};
using MemberMitres = std::array<MitreEntry, 2>;  // in the order the block lists them

// The mitre entries of the eight straight-gate members, each cut running from the leaf's outer corner to the
// inner corner of the opening.
std::array<MemberMitres, 8> StraightGateMitres(const DoubleGateValues& v);

// The straight gate's parts: eight members with outlines, bars (right leaf first) with outlines.
struct StraightGateParts {
  std::vector<std::unique_ptr<CRahmenprofile>> members;
  std::vector<std::unique_ptr<CStab>> bars;
};
StraightGateParts BuildStraightDoubleGate(const DoubleGateValues& v);


}  // namespace qv
