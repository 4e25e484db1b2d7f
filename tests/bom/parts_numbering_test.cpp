// Ordering and numbering of the parts list: next free numbers, groups of equal entries, counts and quantities.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bom/parts_numbering.h"

namespace parts_numbering_test {
namespace {

// A position or quantity of 0 means none is given, and the numbering functions fill it in. balloon
// is copied into isBalloon.
struct EntryRow {
  std::string key;
  double position = 0.0;
  float quantity = 0.0f;
  int16_t balloon = 0;
};

// Owns the entries of one test.
class Entries {
 public:
  // array holds raw pointers that the sort functions reorder. owned keeps the entries alive in row
  // order, so operator[](i) is still the i-th row after sorting, while array[i] is the i-th in
  // sorted order.
  explicit Entries(const std::vector<EntryRow>& rows) {
    for (const EntryRow& row : rows) {
      auto entry = std::make_unique<CMyStkListe>();
      entry->displayKey = row.key;
      entry->position = row.position;
      entry->quantity = row.quantity;
      entry->isBalloon = row.balloon;
      array.Add(entry.get());
      owned.push_back(std::move(entry));
    }
  }
  CStkListeArray array;
  std::vector<std::unique_ptr<CMyStkListe>> owned;
  CMyStkListe& operator[](std::size_t i) { return *owned[i]; }
};

// The result is the smallest start + k*step above the whole part of greatest. For start 10, step
// 10 and greatest 25 it is 30. For step 1 and greatest 7.5 the whole part is 7, giving 8. For step
// 0.5 and greatest 3.7 the whole part is 3, giving 3.5.
TEST(NextFreeNumber, SmallestOfTheSequenceAboveTheWholeGreatestPosition) {
  struct Case {
    float start, step, greatest, next;
  } cases[] = {
      {1, 1, 0, 1},     {1, 1, 7.5f, 8},  {1, 1, 8, 9},   {10, 10, 25, 30},
      {1, 1, 1, 2},     {5, 5, 5, 10},    {1, 0.5f, 3.7f, 3.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(qv::bom::NextFreeNumber(c.start, c.step, c.greatest), c.next) << c.start << " " << c.greatest;
  }
}

TEST(NextFreeNumber, WholeNumbersAreExactUpToTheLargestPositionHeld) {
  // Single-precision sums stopped growing at 2^24; whole numbers stay apart up to 2^53.
  EXPECT_EQ(qv::bom::NextFreeNumber(1, 1, 16777218.0), 16777219.0);
  EXPECT_EQ(qv::bom::NextFreeNumber(1, 1, 20000000.0), 20000001.0);
  EXPECT_EQ(qv::bom::NextFreeNumber(1, 1, 9007199254740991.0), 9007199254740992.0);
  // With a step below the precision at the greatest position, the next number above it.
  EXPECT_GT(qv::bom::NextFreeNumber(1, 1e-17, 3.0), 3.0);
  EXPECT_GT(qv::bom::NextFreeNumber(1, 1e-30, 3.4e38), 3.4e38);
  // StepAdvancesAt tells whether adding the step to the value changes it as a double. At 2^53 a
  // step of 1 is lost, but a step of 2 is not.
  EXPECT_TRUE(qv::bom::StepAdvancesAt(1, 3));
  EXPECT_TRUE(qv::bom::StepAdvancesAt(1, 16777216.0));
  EXPECT_FALSE(qv::bom::StepAdvancesAt(1e-17, 3));
  EXPECT_FALSE(qv::bom::StepAdvancesAt(1, 9007199254740992.0));
  EXPECT_TRUE(qv::bom::StepAdvancesAt(2, 9007199254740992.0));
}

// After A at 20000000, the return value 2 is the last group number of the three groups, and B and
// C get 20000001 and 20000002 exactly.
TEST(OrderAndNumber, PartsPastSinglePrecisionGetNumbersOfTheirOwn) {
  Entries e({{"^A^", 20000000}, {"^B^"}, {"^C^"}});
  EXPECT_EQ(qv::bom::OrderAndNumberEntries(e.array, 1, 1), 2);
  EXPECT_EQ(e[0].position, 20000000.0);
  EXPECT_EQ(e[1].position, 20000001.0);
  EXPECT_EQ(e[2].position, 20000002.0);
  EXPECT_EQ(qv::bom::FirstInexactPosition(e.array), nullptr);
}

// What the list holds exactly: every whole number below 2^53 either side; a part beyond, read or given, is found.
TEST(OrderAndNumber, PositionsBeyondThoseHeldExactlyAreFound) {
  struct Case {
    double position;
    bool held;
  } cases[] = {{0, true}, {1.5, true}, {9007199254740991.0, true}, {-9007199254740991.0, true},
               {9007199254740992.0, false}, {1e20, false}, {-1e20, false}};
  for (const Case& c : cases) EXPECT_EQ(qv::bom::HeldExactly(c.position), c.held) << c.position;

  // 99999999999999999999 lies beyond 2^53, so the second entry is the first one not held exactly.
  Entries read({{"^A^", 1}, {"^B^", 99999999999999999999.0}});
  EXPECT_EQ(qv::bom::FirstInexactPosition(read.array), &read[1]);
  // The last number held taken, the next part's would lie beyond.
  Entries given({{"^A^", 9007199254740990.0}, {"^B^"}, {"^C^"}});
  // B takes 9007199254740991, the last whole number held, so C lands on 2^53 and is the first one
  // found.
  qv::bom::OrderAndNumberEntries(given.array, 1, 1);
  EXPECT_EQ(given[1].position, 9007199254740991.0);
  EXPECT_EQ(qv::bom::FirstInexactPosition(given.array), &given[2]);
}

// The keys are compared without case, so "^b^" and "^B^" form one group. Groups are numbered 1, 2
// and 3 in key order a, b, c, with 0-based group numbers. Each entry's quantity and equalCount are
// the size of its group, which is 2 for b.
TEST(OrderAndNumber, GroupsWithoutPositionsNumberedInKeyOrderWithTheirCounts) {
  Entries e({{"^b^"}, {"^a^"}, {"^B^"}, {"^c^"}});
  const int last = qv::bom::OrderAndNumberEntries(e.array, 1, 1);
  EXPECT_EQ(last, 2);
  EXPECT_FLOAT_EQ(e[1].position, 1);  // a
  EXPECT_FLOAT_EQ(e[0].position, 2);  // b and B are equal without case
  EXPECT_FLOAT_EQ(e[2].position, 2);
  EXPECT_FLOAT_EQ(e[3].position, 3);
  EXPECT_FLOAT_EQ(e[0].quantity, 2);
  EXPECT_EQ(e[0].equalCount, 2);
  EXPECT_FLOAT_EQ(e[1].quantity, 1);
  EXPECT_EQ(e[1].groupNo, 0);
  EXPECT_EQ(e[0].groupNo, 1);
  EXPECT_EQ(e[3].groupNo, 2);
}

// The base is greatest rounded up to a multiple of ten, but at least 10, so 11 and 15 give 20 and
// -3 gives 10. At INT_MAX it rounds down to INT_MAX / 10 * 10 instead of overflowing. The groups
// then get base + 10, base + 20 and so on: greatest 15 gives base 20 and the numbers 30, 40, 50.
TEST(OutputNumbering, PartsWithoutPositionGoOnInTensAboveTheGreatest) {
  struct Case {
    int greatest, base;
  } cases[] = {{0, 10}, {10, 10}, {11, 20}, {15, 20}, {20, 20}, {-3, 10}, {INT_MAX, INT_MAX / 10 * 10}};
  for (const Case& c : cases) EXPECT_EQ(qv::bom::OutputNumberingBase(c.greatest), c.base) << c.greatest;

  struct Numbering {
    int greatest;
    std::vector<float> positions;  // of keys a, b, c
  } numberings[] = {{0, {20, 30, 40}}, {15, {30, 40, 50}}};
  for (const Numbering& n : numberings) {
    Entries e({{"^c^"}, {"^a^"}, {"^b^"}, {"^A^"}});
    qv::bom::NumberOutputEntries(e.array, n.greatest);
    EXPECT_FLOAT_EQ(e[1].position, n.positions[0]);
    EXPECT_FLOAT_EQ(e[3].position, n.positions[0]) << "equal keys are one group";
    EXPECT_FLOAT_EQ(e[2].position, n.positions[1]);
    EXPECT_FLOAT_EQ(e[0].position, n.positions[2]);
    // These indexes go through array and so use the sorted order: first group a, last group c.
    EXPECT_EQ(e.array[0]->groupNo, 0);
    EXPECT_EQ(e.array[3]->groupNo, 2);
  }
}

// After folding to lower case, the keys differ at index 3, where '^' is 94 and 'x' is 120.
// Unfolded, 'X' is 88, which lies below '^', and the order would flip.
TEST(OrderAndNumber, KeysCompareFoldedToLowerCase) {
  Entries e({{"^M8X^"}, {"^M8^"}});
  qv::bom::OrderAndNumberEntries(e.array, 1, 1);
  EXPECT_FLOAT_EQ(e[1].position, 1);  // "^M8^" sorts first: '^' lies below 'x'
  EXPECT_FLOAT_EQ(e[0].position, 2);
}

// The balloon joins the group of the equal keys and gets its position 1, but it is not counted, so
// equalCount is 2 for all three entries. The return value 0 is the last group number.
TEST(GroupAndNumber, BalloonCountsNotButTakesTheGroup) {
  Entries e({{"^a^"}, {"^a^", 0, 0, 1}, {"^a^"}});
  EXPECT_EQ(GroupAndNumberEntries(e.array, 0, 1), 0);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(e[i].equalCount, 2);
    EXPECT_FLOAT_EQ(e[i].position, 1);
  }
}

// The last number used is 4 and the step is 1, so the single group gets 5 and the quantity of its
// one member.
TEST(GroupAndNumber, SingleEntryGetsTheNextNumberAndQuantityOne) {
  Entries e({{"^x^"}});
  EXPECT_EQ(GroupAndNumberEntries(e.array, 4, 1), 0);
  EXPECT_FLOAT_EQ(e[0].position, 5);
  EXPECT_FLOAT_EQ(e[0].quantity, 1);
}

// The a-group takes 1 and b follows with 2. The return value 1 is b's group number.
TEST(GroupAndNumber, LastGroupAloneAfterAnotherWithoutPositionsGetsTheFollowingNumber) {
  Entries e({{"^a^"}, {"^a^"}, {"^b^"}});
  EXPECT_EQ(GroupAndNumberEntries(e.array, 0, 1), 1);
  EXPECT_FLOAT_EQ(e[0].position, 1);
  EXPECT_FLOAT_EQ(e[2].position, 2);
}

// The entry without a position gets 4, the next number after the given 3. Both stay in one group
// counted as 2.
TEST(GroupAndNumber, ExplicitPositionStaysBesideANumberedEqualEntry) {
  Entries e({{"^a^", 3}, {"^a^", 0}});
  GroupAndNumberEntries(e.array, 3, 1);
  EXPECT_FLOAT_EQ(e[0].position, 3);
  EXPECT_FLOAT_EQ(e[1].position, 4);
  EXPECT_EQ(e[0].groupNo, e[1].groupNo);
  EXPECT_EQ(e[1].equalCount, 2);
}

TEST(OrderAndNumber, GroupSplitByThePositionSortIsShownWhole) {
  // a@0 and a@1 form one group, a@0 takes the next free number 3 and the second position sort puts b@2 between
  // them: three group numbers after the renumbering, all handed to the dialog (grouping alone counted two).
  Entries e({{"^a^", 0}, {"^a^", 1}, {"^b^", 2}});
  EXPECT_EQ(qv::bom::OrderAndNumberEntries(e.array, 1, 1), 2);
  EXPECT_FLOAT_EQ(e[0].position, 3);
  EXPECT_EQ(e[0].groupNo, 2);
  EXPECT_EQ(e[1].groupNo, 0);
  EXPECT_EQ(e[2].groupNo, 1);
}

// With the step taken as 1, b follows the greatest position 7 with 8.
TEST(OrderAndNumber, StepOfZeroOrLessIsTakenAsOne) {
  Entries e({{"^a^", 7}, {"^b^"}});
  qv::bom::OrderAndNumberEntries(e.array, 1, 0);
  EXPECT_FLOAT_EQ(e[1].position, 8);
}

// Both sorts are stable. By key, "^A^" (row 1) and "^a^" (row 2) are equal and keep their row
// order ahead of "^b^". By position, row 2 at 1 comes first, then rows 1 and 0, both at 2, in
// their key-sort order.
TEST(SortEntries, EqualKeysAndEqualPositionsKeepTheirOrder) {
  Entries e({{"^b^", 2}, {"^A^", 2}, {"^a^", 1}});
  SortEntriesByKey(e.array);
  EXPECT_EQ(e.array[0], &e[1]);
  EXPECT_EQ(e.array[1], &e[2]);
  SortEntriesByPosition(e.array);
  EXPECT_EQ(e.array[0], &e[2]);
  EXPECT_EQ(e.array[1], &e[1]);
  EXPECT_EQ(e.array[2], &e[0]);
  EXPECT_FLOAT_EQ(GetMaxPosition(e.array), 2);
}

// A new number starts wherever the old number differs from the entry before. The old numbers 3, 3,
// 0, 3 thus become 0, 0, 1, 2: the last 3 is cut off by the 0 and gets a number of its own.
TEST(RenumberGroups, ConsecutiveNumbersFromTheOldOnes) {
  Entries e({{"a"}, {"a"}, {"b"}, {"c"}});
  e[0].groupNo = 3;
  e[1].groupNo = 3;
  e[2].groupNo = 0;
  e[3].groupNo = 3;
  RenumberGroups(e.array);
  EXPECT_EQ(e[0].groupNo, 0);
  EXPECT_EQ(e[1].groupNo, 0);
  EXPECT_EQ(e[2].groupNo, 1);
  EXPECT_EQ(e[3].groupNo, 2);
}

}  // namespace
}  // namespace parts_numbering_test
