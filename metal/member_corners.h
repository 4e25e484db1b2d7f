// The four corners of a frame member, shared by the grids and the double gates.
#pragma once

#include "hostapi/records.h"

namespace qv {

// Corners P1 to P4 of a member, once round it: the outer edge P1 -> P2, the inner edge on from P3 (opposite P2)
// to P4 (opposite P1).
struct MemberCorners {
  PointXY p1, p2, p3, p4;
};

}  // namespace qv
