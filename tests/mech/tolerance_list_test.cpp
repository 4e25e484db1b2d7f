// The table of fits without the host: the stable sort by size and the table's layout at each corner and form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mech/features/tolerance_list.h"

namespace {

// Every entry gets upper deviation 0.021 and lower 0.0, and is marked found unless the caller says
// otherwise.
ToleranceListEntry Entry(const char* text, const char* zone, double size, bool found = true) {
  return ToleranceListEntry{text, zone, size, 0.021, 0.0, found};
}

TEST(ToleranceList, SortKeepsTheOrderOfEqualSizes) {
  // The list is global, so the test fills it here and clears it at the end for the other tests.
  ToleranceList() = {Entry("30", "H7", 30), Entry("30", "g6", 30), Entry("12", "H8", 12), Entry("30", "f7", 30)};
  SortToleranceList();
  std::vector<std::string> rows;
  for (const ToleranceListEntry& e : ToleranceList()) rows.push_back(e.text + " " + e.zone);
  // The 12 moves to the front, while the three 30s keep the order they were given in.
  EXPECT_EQ(rows, (std::vector<std::string>{"12 H8", "30 H7", "30 g6", "30 f7"}));
  ToleranceList().clear();
}

// The frame's extent: the smallest and largest x and y of its lines.
struct Extent {
  double left, right, bottom, top;
};
Extent FrameOf(const ToleranceTableLayout& layout) {
  // The start values are beyond any coordinate, so the first line sets all four bounds.
  Extent e{1e9, -1e9, 1e9, -1e9};
  for (const auto& l : layout.lines) {
    e.left = std::min({e.left, l.x1, l.x2});
    e.right = std::max({e.right, l.x1, l.x2});
    e.bottom = std::min({e.bottom, l.y1, l.y2});
    e.top = std::max({e.top, l.y1, l.y2});
  }
  return e;
}

// Corner 1 puts the insertion point at the top left, so the table grows right and down. Corner 2
// is bottom right, 3 is top right and 4 is bottom left, and any other value, such as 9, acts as
// corner 1. Form 0 is 22+28+28 = 78 wide; form 1 is 22+22 = 44 wide with seven rows.
TEST(ToleranceTableLayout, TheChosenCornerLiesOnTheInsertionPoint) {
  const std::vector<ToleranceListEntry> entries{Entry("25", "H7", 25), Entry("25", "g6", 25),
                                                Entry("30", "ZC10", 30, false)};
  const std::vector<std::string> titles{"A", "B", "C"};
  const std::vector<double> widths{22, 28, 28};
  // Each row is 2.2 × 3.5 = 7.7 high.
  const double h = 4 * 7.7;  // title and three rows of 2.2 x 3.5
  struct Case {
    int form, corner;
    Extent want;
  } cases[] = {
      {0, 1, {0, 78, -h, 0}},  {0, 2, {-78, 0, 0, h}},  {0, 3, {-78, 0, -h, 0}}, {0, 4, {0, 78, 0, h}},
      {0, 9, {0, 78, -h, 0}},  // another corner: top left
      {1, 1, {0, 44, -7 * 7.7, 0}}, {1, 2, {-44, 0, 0, 7 * 7.7}},
  };
  for (const Case& c : cases) {
    const std::vector<double> w = c.form == 1 ? std::vector<double>{22, 22} : widths;
    const ToleranceTableLayout layout = LayOutToleranceTable(entries, c.form, c.corner, 3.5, titles, w);
    const Extent e = FrameOf(layout);
    EXPECT_NEAR(e.left, c.want.left, 1e-9) << c.form << "/" << c.corner;
    EXPECT_NEAR(e.right, c.want.right, 1e-9) << c.form << "/" << c.corner;
    EXPECT_NEAR(e.bottom, c.want.bottom, 1e-9) << c.form << "/" << c.corner;
    EXPECT_NEAR(e.top, c.want.top, 1e-9) << c.form << "/" << c.corner;
    // The total of lines and columns is 10 for form 1 and 12 for form 0.
    EXPECT_EQ(layout.lines.size() + layout.columns.size(), c.form == 1 ? 3u + 7u : 3u + 9u);
  }
  const ToleranceTableLayout form2 = LayOutToleranceTable(entries, 1, 1, 3.5, titles, {22, 22});
  // Form 1 gives each entry two rows. The first column shows size and zone with a blank row under
  // it. The second shows upper then lower with three decimals, or "?" for an entry that was not
  // found.
  EXPECT_EQ(form2.columns[0].lines, (std::vector<std::string>{"A", "25 H7", "", "25 g6", "", "30 ZC10", ""}));
  EXPECT_EQ(form2.columns[1].lines, (std::vector<std::string>{"B", "0.021", "0.000", "0.021", "0.000", "?", "?"}));
  EXPECT_DOUBLE_EQ(form2.columns[1].x, 27.0);
  // The centre of the title row, -3.85, lowered by the text height 3.5.
  EXPECT_DOUBLE_EQ(form2.textY, -7.7 + 3.85 - 3.5);
}

}  // namespace
