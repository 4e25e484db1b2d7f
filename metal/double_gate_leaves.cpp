// The two leaves of a double gate: bar division per leaf, sharing of the leaf space, balancing of the gaps.
#include "metal/double_gate_leaves.h"

#include <cmath>

namespace qv {

namespace {

void SetLeaf(CStabaufteilung& division, double t, double length, double a, double b) {
  division.t = t;
  division.L = length;
  division.a = a;
  division.b = b;
}

// Both leaves at their new widths: counts searched (left first), then each gap for its count.
void SearchBoth(CStabaufteilung& left, CStabaufteilung& right, double leftWidth, double rightWidth) {
  left.L = leftWidth;
  right.L = rightWidth;
  left.ComputeBarCount();
  right.ComputeBarCount();
  left.ComputeGap();
  right.ComputeGap();
}

}  // namespace

LeafDivision SearchLeaf(CStabaufteilung& division, double t, double length, double a, double b) {
  SetLeaf(division, t, length, a, b);
  division.ComputeBarCount();
  division.ComputeGap();
  return {division.n, division.gap};
}

double GapForCount(CStabaufteilung& division, double t, double length, double a, double b, int32_t count) {
  SetLeaf(division, t, length, a, b);
  division.n = count;
  return division.ComputeGap();
}

double LeafSpace(double totalWidth, double sideDistance, double leafDistance) {
  return totalWidth - 2.0 * sideDistance - leafDistance;
}

std::optional<double> RescaledLeftLeaf(double leftWidth, double rightWidth, double leafSpace) {
  const double both = leftWidth + rightWidth;
  if (both == 0.0) return std::nullopt;
  return leafSpace * leftWidth / both;
}

std::optional<LeafBalance> BalanceLeafGaps(CStabaufteilung& left, CStabaufteilung& right, double leftWidth,
                                           double rightWidth) {
  double b1 = leftWidth;
  double b2 = rightWidth;
  left.L = b1;
  right.L = b2;
  double gL = left.ComputeGap();
  double gR = right.ComputeGap();
  double step = 1.0;
  // Phase "towards the left": width passes from the right leaf to the left one while the right gap is wider.
  bool towardsLeft = gR > gL;

  for (int pass = 0; pass < kMaxBalancePasses; ++pass) {
    if (!std::isfinite(gL) || !std::isfinite(gR)) return std::nullopt;
    const double direction = towardsLeft ? 1.0 : -1.0;
    const double nextB1 = b1 + direction * step;
    const double nextB2 = b2 - direction * step;
    if (nextB1 == b1 && nextB2 == b2) return std::nullopt;  // the step is lost in the widths
    b1 = nextB1;
    b2 = nextB2;
    SearchBoth(left, right, b1, b2);
    gL = left.gap;
    gR = right.gap;
    if (!std::isfinite(gL) || !std::isfinite(gR)) return std::nullopt;

    if (towardsLeft) {
      if (gR < gL) {  // overshot: take the step back and go on with a tenth of it
        b1 -= step;
        b2 += step;
        step /= 10.0;
        continue;
      }
    } else if (gR > gL) {  // overshot: one more step the same way, then back towards the left in tenths
      b1 -= step;
      b2 += step;
      step /= 10.0;
      towardsLeft = true;
      continue;
    }
    if (std::fabs(gL - gR) < kLeafGapTolerance) {
      return LeafBalance{b1, b2, {left.n, gL}, {right.n, gR}};
    }
  }
  return std::nullopt;
}

}  // namespace qv
