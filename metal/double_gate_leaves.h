// The two leaves of a double gate: each leaf's bar division, the sharing of the leaf space between the leaves,
// and the balancing of their clear gaps. Pure computations on bar divisions; the dialogs read and write fields.
#pragma once

#include <cstdint>
#include <optional>

#include "metal/stabaufteilung.h"

namespace qv {

// Two leaves whose clear gaps differ by less than this count as balanced.
constexpr double kLeafGapTolerance = 0.01;

// Balancing moves width in steps that shrink tenfold at each overshoot; a width this many steps long is far past
// any gate, so a run that has not ended by then will not end (gaps that jump across each other forever).
constexpr int kMaxBalancePasses = 200000;

struct LeafDivision {
  int32_t count = 0;
  double gap = 0.0;
};

// Sets the division to the leaf (t, L, a, b), searches its bar count and computes the gap for it.
LeafDivision SearchLeaf(CStabaufteilung& division, double t, double length, double a, double b);

// Sets the division to the leaf with the given count (no search) and computes the gap for it.
double GapForCount(CStabaufteilung& division, double t, double length, double a, double b, int32_t count);

// The leaf space W = B - 2 AB - ABT shared by the two leaves.
double LeafSpace(double totalWidth, double sideDistance, double leafDistance);

// The left leaf's width when the leaf space changes and the leaves keep their ratio: W * B1 / (B1 + B2).
// No value when B1 + B2 is 0: the ratio is lost and the leaves keep their widths.
std::optional<double> RescaledLeftLeaf(double leftWidth, double rightWidth, double leafSpace);

struct LeafBalance {
  double leftWidth = 0.0;
  double rightWidth = 0.0;
  LeafDivision left;
  LeafDivision right;
};

// Moves width between the leaves until both have the same clear gap within kLeafGapTolerance: starting with a
// step of 1 towards the leaf with the wider gap, taking back or passing an overshoot and going on with a tenth of
// the step. Both divisions keep their thickness and stile heights; their lengths and counts are left at the
// result. No value (divisions left mid-way) when a gap is not a number, the step no longer moves the widths, or
// kMaxBalancePasses pass without balance.
std::optional<LeafBalance> BalanceLeafGaps(CStabaufteilung& left, CStabaufteilung& right, double leftWidth,
                                           double rightWidth);

}  // namespace qv
