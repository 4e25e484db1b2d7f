// The drill patterns: where the holes lie, which elements each hole gives, and the group drawn into the host.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "patterns/dadodaridi/bohrbild_patterns.h"
#include "tests/foundation/ui_fixture.h"

namespace {

using Centres = std::vector<std::pair<double, double>>;

// Collects the drill centres in the order the pattern stored its holes.
template <class Pattern>
Centres CentresOf(const Pattern& pattern) {
  Centres centres;
  for (INT_PTR i = 0; i < pattern.holes.GetSize(); ++i) {
    centres.emplace_back(pattern.holes[i]->drill.cx, pattern.holes[i]->drill.cy);
  }
  return centres;
}

// A field of a packed entry, read by value: a reference to it could be misaligned.
template <class T>
T Field(T value) {
  return value;
}

void ExpectCentres(const Centres& actual, const Centres& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << "hole " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "hole " << i;
  }
}

// The four sizes belong, in order, to drill, chamfer, countersink and thread. Each hole radius is
// half its size, so {5, 7, 10, 6} gives 2.5, 3.5, 5 and 3.
std::unique_ptr<CBohrungsTeilkreis> BoltCircle(int16_t count, double start, double diameter) {
  auto circle = std::make_unique<CBohrungsTeilkreis>();
  circle->count = count;
  circle->startAngle = start;
  circle->diameter = diameter;
  circle->sizes = {6.8, 6.8, 6.8, 8};
  return circle;
}

TEST(BoltCircle, HolesOnTheCircleFromTheStartAngle) {
  auto four = BoltCircle(4, 0, 60);
  four->Compute();
  // Holes lie at equal steps of 360/count degrees from the start angle, on radius diameter/2. Four
  // holes on 60 sit at 0, 90, 180 and 270 degrees on radius 30.
  ExpectCentres(CentresOf(*four), {{30, 0}, {0, 30}, {-30, 0}, {0, -30}});
  // The radial centre line runs along the radius 1.1 thread diameters to either side of the hole.
  const LineData& line = four->holes[1]->radialLine;
  EXPECT_NEAR(line.x1, 0, 1e-9);
  // The thread size 8 gives 1.1 * 8 = 8.8, so the line runs from 30 - 8.8 = 21.2 to 30 + 8.8 =
  // 38.8 along the radius.
  EXPECT_NEAR(line.y1, 21.2, 1e-9);
  EXPECT_NEAR(line.y2, 38.8, 1e-9);

  auto three = BoltCircle(3, 90, 2);
  three->Compute();
  const double c = std::cos(30 * M_PI / 180);
  // Three holes on radius 1, starting at 90 degrees, sit at 90, 210 and 330 degrees.
  ExpectCentres(CentresOf(*three), {{0, 1}, {-c, -0.5}, {c, -0.5}});

  // A count of zero or less gives no holes at all.
  for (int16_t none : {0, -3}) {
    auto empty = BoltCircle(none, 0, 60);
    empty->Compute();
    EXPECT_EQ(empty->holes.GetSize(), 0) << none;
  }
}

TEST(BoltCircle, HoleRecordIsFilledWhateverIsDrawn) {
  auto one = BoltCircle(1, 0, 60);
  one->sizes = {5, 7, 10, 6};
  one->Compute();
  const CBohrungsdraufsicht& hole = *one->holes[0];
  EXPECT_EQ(hole.drill.r, 2.5);
  EXPECT_EQ(hole.chamfer.r, 3.5);
  EXPECT_EQ(hole.countersink.r, 5);
  EXPECT_EQ(hole.thread.r, 3);
  // The thread arc angles are compared exactly, so the arithmetic must produce these very doubles.
  EXPECT_EQ(hole.thread.start, 2.748893571891069);
  EXPECT_EQ(hole.thread.end, 1.9634954084936207);
}

TEST(Matrix, RowsFromTheBottomEachFromTheLeft) {
  CBohrungsMatrix matrix;
  matrix.across = 4;
  matrix.rows = 4;
  matrix.pitchAcross = matrix.pitchRows = 20;
  matrix.sizes = {8.5, 8.5, 8.5, 8.5};
  matrix.Compute();
  const Centres centres = CentresOf(matrix);
  // The index is row * across + column, so hole 4 is row 1, column 0 at (0,20), and hole 15 is at
  // (60,60).
  ASSERT_EQ(centres.size(), 16u);
  EXPECT_EQ(centres.front(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(centres[1], std::make_pair(20.0, 0.0));
  EXPECT_EQ(centres[4], std::make_pair(0.0, 20.0));
  EXPECT_EQ(centres.back(), std::make_pair(60.0, 60.0));
  const CentreMarkData& mark = matrix.holes[5]->centreMark;
  EXPECT_EQ(mark.x, 20);
  EXPECT_EQ(mark.y, 20);
  // From the drill size 8.5, the mark size is 4.25. The half size is half of that, the tenth size
  // a tenth of it, and the cross size 0.6 times it.
  EXPECT_EQ(mark.halfSize, 2.125);
  EXPECT_DOUBLE_EQ(mark.tenthSize, 0.425);
  EXPECT_DOUBLE_EQ(mark.crossSize, 2.55);
  EXPECT_EQ(mark.size, 4.25);
}

TEST(StaggeredMatrix, ShiftedRowsSitBetweenTheirNeighbours) {
  CBohrungsMatrix2 matrix;
  matrix.across = 4;
  matrix.rows = 3;
  matrix.pitchAcross = 20;
  matrix.pitchRows = 10;
  matrix.Compute();
  // Full rows of `across` holes alternate with shifted rows of one hole fewer, moved half a pitch
  // to the right. Three rows give 4 + 3 + 4 = 11 holes.
  ExpectCentres(CentresOf(matrix), {{0, 0},
                                    {20, 0},
                                    {40, 0},
                                    {60, 0},
                                    {10, 10},
                                    {30, 10},
                                    {50, 10},
                                    {0, 20},
                                    {20, 20},
                                    {40, 20},
                                    {60, 20}});
  CBohrungsMatrix2 single;
  single.across = 1;
  single.rows = 4;
  single.pitchAcross = single.pitchRows = 5;
  single.Compute();
  // The shifted rows of a single column are empty.
  ExpectCentres(CentresOf(single), {{0, 0}, {0, 10}});
}

TEST(HoleEntries, OrderAndAttributesFollowTheFlags) {
  auto circle = BoltCircle(2, 0, 60);
  circle->Compute();
  // Only the addresses of these sets matter; entries are checked to point at them.
  AttributeSet thick{}, centre{}, thin{};
  struct Case {
    HoleFlags flags;
    std::vector<int16_t> types;  // of the first hole
  } cases[] = {
      {{0, 0, 0, 1}, {kTypeCircle, kTypeLine}},
      {{1, 1, 1, 1}, {kTypeCircle, kTypeCircle, kTypeCircle, kTypeArc, kTypeLine}},
      {{0, 0, 1, 0}, {kTypeCircle, kTypeArc}},
  };
  for (const Case& c : cases) {
    const std::vector<ElementEntry> entries =
        HoleEntries(circle->holes, c.flags, CentreElement::RadialLine, thick, centre, thin);
    // Both holes give the same entries, one hole after the other, so the first types.size()
    // entries belong to the first hole.
    ASSERT_EQ(entries.size(), 2 * c.types.size());
    for (std::size_t i = 0; i < c.types.size(); ++i) EXPECT_EQ(Field(entries[i].type), c.types[i]) << i;
  }
  const std::vector<ElementEntry> all =
      HoleEntries(circle->holes, {1, 1, 1, 1}, CentreElement::RadialLine, thick, centre, thin);
  const CBohrungsdraufsicht& hole = *circle->holes[0];
  // Entries point straight into the hole record: drill, chamfer, countersink, thread, centre line.
  EXPECT_EQ(Field(all[0].data), &hole.drill);
  EXPECT_EQ(Field(all[1].data), &hole.chamfer);
  EXPECT_EQ(Field(all[2].data), &hole.countersink);
  EXPECT_EQ(Field(all[3].data), &hole.thread);
  EXPECT_EQ(Field(all[4].data), &hole.radialLine);
  // Drill and countersink use the thick set, the thread the thin set and the centre line the
  // centre set.
  EXPECT_EQ(Field(all[0].attributes), &thick);
  EXPECT_EQ(Field(all[2].attributes), &thick);
  EXPECT_EQ(Field(all[3].attributes), &thin);
  EXPECT_EQ(Field(all[4].attributes), &centre);
  const std::vector<ElementEntry> marks =
      HoleEntries(circle->holes, {0, 0, 0, 1}, CentreElement::CentreMark, thick, centre, thin);
  // CentreMark puts a centre-line entry pointing at the hole's centre mark where RadialLine would
  // point at the radial line.
  EXPECT_EQ(Field(marks[1].type), kTypeCentreLine);
  EXPECT_EQ(Field(marks[1].data), &hole.centreMark);
}

class PatternDraw : public qv::test::UiFixture {
 protected:
  // The members of the one group drawn.
  std::vector<const qv::Element*> Members() {
    std::vector<const qv::Element*> members;
    host().drawing().ForEach([&](const qv::Element& e) {
      // Only elements inside a group count, and the group's own end element is left out.
      if (e.parent != 0 && e.type != kTypeGroupEnd) members.push_back(&e);
    });
    return members;
  }
};

TEST_F(PatternDraw, PlainHolesGiveTwoElementsEachAndTheBoltCircleOneMore) {
  // The settings file gives the centre elements line style 4 and colour 3.
  WriteWorkFile("Test.ini", "[VODADOZ-MITTE]\r\nLstyle=4\r\nColor=3\r\n");
  auto circle = BoltCircle(5, 0, 60);
  circle->flags.centre = 1;
  circle->Compute();
  circle->Draw();
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrbild"));
  EXPECT_TRUE(host().Called(47, "flags=10"));
  EXPECT_TRUE(host().Called(10));
  const std::vector<const qv::Element*> members = Members();
  // Five holes with a drill circle and a centre element each make 10 members, and the bolt circle
  // is one more.
  ASSERT_EQ(members.size(), 11u);
  EXPECT_EQ(members.back()->type, kTypeCircle);
  // The bolt circle's value at 16 is its radius, 60 / 2.
  EXPECT_EQ(members.back()->DoubleAt(16), 30);
  EXPECT_EQ(members.back()->attributes.lineStyle, 4) << "the bolt circle keeps the settings' line style";

  CBohrungsMatrix matrix;
  matrix.across = 3;
  matrix.rows = 2;
  matrix.pitchAcross = matrix.pitchRows = 10;
  matrix.flags.centre = 1;
  matrix.Compute();
  matrix.Draw();
  const std::vector<const qv::Element*> all = Members();
  // The drawing still holds the bolt circle group. The 3 x 2 matrix adds six holes of two elements
  // each.
  ASSERT_EQ(all.size(), 11u + 12u);
  EXPECT_EQ(all.back()->type, kTypeCentreLine);
  EXPECT_EQ(all.back()->attributes.lineStyle, 1) << "the matrices draw their centre marks in line style 1";
  EXPECT_EQ(all.back()->attributes.colour, 3);
}

TEST_F(PatternDraw, EveryHoleOfALargePatternIsDrawn) {
  // 2500 holes with every element: 12500 entries and the circle, more than a fixed list of 10001 would hold.
  auto circle = BoltCircle(2500, 0, 6000);
  circle->flags = {1, 1, 1, 1};
  circle->Compute();
  circle->Draw();
  // 2500 holes times five elements each, plus the bolt circle.
  EXPECT_EQ(Members().size(), 12501u);
}

TEST_F(PatternDraw, ScaledToTheDrawingUnit) {
  host().SetDrawingUnit(1.0, 0);  // inches
  CBohrungsMatrix matrix;
  matrix.across = matrix.rows = 1;
  matrix.sizes = {10, 10, 10, 10};
  matrix.flags.centre = 1;
  matrix.Compute();
  matrix.Draw();
  const std::vector<const qv::Element*> members = Members();
  ASSERT_EQ(members.size(), 2u);
  // Inch units divide millimetres by 25.4, so the drill radius 10 / 2 becomes 5 / 25.4.
  EXPECT_DOUBLE_EQ(members[0]->DoubleAt(16), 5 / 25.4);
  EXPECT_DOUBLE_EQ(qv::CentreMarkArm(*members[1]), 5 / 25.4);
}

}  // namespace
