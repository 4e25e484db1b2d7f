// The two leaves of a double gate: division per leaf, rescaling and balancing of the clear gaps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "metal/double_gate_leaves.h"

namespace {

// Bar thickness 12, stiles 40 on both sides of a leaf, minimum gap 120.
CStabaufteilung Division(double minGap = 120) {
  CStabaufteilung d;
  d.MinAbstand = minGap;
  d.t = 12;
  d.a = 40;
  d.b = 40;
  return d;
}

TEST(DoubleGateLeaves, EachLeafIsDividedByItsOwnWidth) {
  struct Case {
    double width;
    int bars;
    double gap;
  } cases[] = {
      {800, 5, 110},        // 732 / 6 - 12
      {2670, 19, 118.1},    // 2602 / 20 - 12
      {1735, 12, 116.230769230769},
      {80, 1, -6},          // no room between the stiles: one bar, negative gap
  };
  for (const auto& c : cases) {
    CStabaufteilung d = Division();
    const qv::LeafDivision leaf = qv::SearchLeaf(d, 12, c.width, 40, 40);
    EXPECT_EQ(leaf.count, c.bars) << c.width;
    EXPECT_NEAR(leaf.gap, c.gap, 1e-9) << c.width;
  }
}

TEST(DoubleGateLeaves, GapForAChosenCountIncludingNone) {
  CStabaufteilung d = Division();
  EXPECT_NEAR(qv::GapForCount(d, 12, 800, 40, 40, 4), 732.0 / 5 - 12, 1e-12);
  EXPECT_NEAR(qv::GapForCount(d, 12, 800, 40, 40, 0), 720, 1e-12);  // L - a - b
  EXPECT_EQ(d.n, 0);
}

TEST(DoubleGateLeaves, RescalingKeepsTheRatioUnlessThereIsNone) {
  EXPECT_NEAR(*qv::RescaledLeftLeaf(800, 2670, qv::LeafSpace(4000, 10, 10)), 3970.0 * 800 / 3470, 1e-9);
  EXPECT_FALSE(qv::RescaledLeftLeaf(0, 0, 3470).has_value());
  EXPECT_FALSE(qv::RescaledLeftLeaf(800, -800, 3470).has_value());
}

// The leaf examples: B = 3500, AB = ABT = 10, so B1 + B2 = 3470.
TEST(DoubleGateLeaves, BalancingReachesEqualGaps) {
  struct Case {
    double b1;
    double wantB1, wantB2;
    int nL, nR;
    double gL, gR;
  } cases[] = {
      {800, 837.34, 2632.66, 5, 19, 116.223333, 116.233000},
      {1700, 1735, 1735, 12, 12, 116.230769, 116.230769},
  };
  for (const auto& c : cases) {
    CStabaufteilung left = Division();
    CStabaufteilung right = Division();
    // The counts the dialog's last leaf operation left in the divisions.
    qv::SearchLeaf(left, 12, c.b1, 40, 40);
    qv::SearchLeaf(right, 12, 3470 - c.b1, 40, 40);
    const auto result = qv::BalanceLeafGaps(left, right, c.b1, 3470 - c.b1);
    ASSERT_TRUE(result.has_value()) << c.b1;
    EXPECT_NEAR(result->leftWidth, c.wantB1, 5e-7) << c.b1;
    EXPECT_NEAR(result->rightWidth, c.wantB2, 5e-7) << c.b1;
    EXPECT_EQ(result->left.count, c.nL) << c.b1;
    EXPECT_EQ(result->right.count, c.nR) << c.b1;
    EXPECT_NEAR(result->left.gap, c.gL, 5e-7) << c.b1;
    EXPECT_NEAR(result->right.gap, c.gR, 5e-7) << c.b1;
    EXPECT_LT(std::fabs(result->left.gap - result->right.gap), qv::kLeafGapTolerance);
    EXPECT_NEAR(result->leftWidth + result->rightWidth, 3470, 1e-9);
  }
}

TEST(DoubleGateLeaves, EqualGapsStillMoveDownTwiceThenClimbBackInTenths) {
  CStabaufteilung left = Division();
  CStabaufteilung right = Division();
  qv::SearchLeaf(left, 12, 1735, 40, 40);
  qv::SearchLeaf(right, 12, 1735, 40, 40);
  const auto result = qv::BalanceLeafGaps(left, right, 1735, 1735);
  ASSERT_TRUE(result.has_value());
  // Two steps of 1 down, then up by 0.1 until the gaps are within 0.01 again with the right one not smaller.
  EXPECT_NEAR(result->leftWidth, 1735, 1e-9);
  EXPECT_GE(result->right.gap, result->left.gap);
}

TEST(DoubleGateLeaves, BalancingStopsOnAGapThatIsNoNumber) {
  CStabaufteilung left = Division();
  CStabaufteilung right = Division();
  qv::GapForCount(left, 12, 800, 40, 40, -1);  // a chosen count of -1: the gap divides by zero
  qv::SearchLeaf(right, 12, 2670, 40, 40);
  EXPECT_FALSE(qv::BalanceLeafGaps(left, right, 800, 2670).has_value());

  CStabaufteilung nanLeft = Division();
  CStabaufteilung nanRight = Division();
  nanLeft.t = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(qv::BalanceLeafGaps(nanLeft, nanRight, 800, 2670).has_value());
}

TEST(DoubleGateLeaves, BalancingThatCannotSettleEndsWithoutResult) {
  // Widths so large that a step of 1 is lost in them: the widths cannot move.
  CStabaufteilung left = Division();
  CStabaufteilung right = Division();
  EXPECT_FALSE(qv::BalanceLeafGaps(left, right, 1e17, 3e17).has_value());
}

}  // namespace
