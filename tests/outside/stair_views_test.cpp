// The stair program's stand-in views: their outlines follow the project's dimensions, and a missing dimension
// leaves out what depends on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "outside/gradivo/stair_views.h"

namespace gradivo_program {
namespace {

// The bounds start inverted, so the first matching line sets all four. An Extent that matched no
// line keeps maxX at -1e300, which the missing-dimension test checks.
struct Extent {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

// Only lines of the given line style count; circles are not looked at.
Extent ExtentOf(const StairView& view, uint8_t lineStyle) {
  Extent e;
  for (const ViewLine& l : view.lines) {
    if (l.lineStyle != lineStyle) continue;
    e.minX = std::min({e.minX, l.x1, l.x2});
    e.maxX = std::max({e.maxX, l.x1, l.x2});
    e.minY = std::min({e.minY, l.y1, l.y2});
    e.maxY = std::max({e.maxY, l.y1, l.y2});
  }
  return e;
}

TEST(StairViews, RisersAreTheNearestCountOfAimedRises) {
  struct Case {
    double height;
    int risers;
  } cases[] = {{2750, 16}, {2800, 16}, {175, 1}, {10, 1}, {0, 0}, {-5, 0}, {1e12, kMaxRisers}};
  for (const Case& c : cases) EXPECT_EQ(RiserCount(c.height), c.risers) << c.height;
}

TEST(StairViews, AStraightFlightFollowsItsDimensions) {
  ProjectDimensions p;
  p.gh = 2800;
  p.bo = 3091;
  p.sb = 850;
  // The plan comes first and the elevation second. In the plan, style 1 draws the flight, style 2
  // the wall and style 3 the winder line.
  const auto views = BuildStairViews(p);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].caption, "Grundriss");
  EXPECT_EQ(views[1].caption, "Ansicht");
  const Extent flight = ExtentOf(views[0], 1);
  EXPECT_DOUBLE_EQ(flight.maxX - flight.minX, 850);
  const Extent wall = ExtentOf(views[0], 2);
  EXPECT_DOUBLE_EQ(wall.maxX - wall.minX, 3091) << "the upper wall";
  EXPECT_DOUBLE_EQ(flight.maxY, wall.maxY) << "the wall closes the flight's top";
  const Extent steps = ExtentOf(views[1], 1);
  EXPECT_DOUBLE_EQ(steps.maxY, 2800) << "the last riser reaches the storey height";
  // In the elevation, style 2 is the ceiling line at the storey height.
  EXPECT_DOUBLE_EQ(ExtentOf(views[1], 2).minY, 2800) << "the ceiling";
  // 16 risers of 175: goings of 630 - 350 = 280, 15 treads.
  EXPECT_DOUBLE_EQ(flight.maxY - flight.minY, 15 * 280);
}

TEST(StairViews, ASpiralShowsTheOpeningAndTheNewel) {
  ProjectDimensions p;
  p.gh = 2750;
  p.dWand = 3090;
  p.dSpindel = 125;
  const auto views = BuildStairViews(p);
  // The first circle has radius dWand/2 = 3090/2 and the second dSpindel/2 = 125/2.
  ASSERT_EQ(views[0].circles.size(), 2u);
  EXPECT_DOUBLE_EQ(views[0].circles[0].r, 1545);
  EXPECT_DOUBLE_EQ(views[0].circles[1].r, 62.5);
}

TEST(StairViews, MissingDimensionsLeaveTheirPartsOut) {
  const auto empty = BuildStairViews(ProjectDimensions{});
  // With no dimension set, neither view has any line.
  EXPECT_TRUE(empty[0].lines.empty());
  EXPECT_TRUE(empty[1].lines.empty());
  ProjectDimensions p;
  p.gh = 2750;
  p.sb = 850;
  p.winl = 90;
  const auto views = BuildStairViews(p);
  // bo is unset, so no style-2 line exists and maxX keeps its start value.
  EXPECT_EQ(ExtentOf(views[0], 2).maxX, -1e300) << "no wall without its width";
  const Extent winder = ExtentOf(views[0], 3);
  // The winder line is as long as sb and runs downward from its upper end.
  EXPECT_NEAR(winder.minY, winder.maxY - 850, 1e-9) << "the winder's angle line, one step width long, pointing down";
}

}  // namespace
}  // namespace gradivo_program
