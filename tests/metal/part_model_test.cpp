// Bars and frame members: the outline, end lines and hatch each derives from its edges.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "metal/part_model.h"

namespace {

struct Corner {
  double x, y;
};

// Compares all kOutlineVertices vertices exactly, and segment must be 0 on each. Streaming i names
// the vertex that failed.
void ExpectOutline(const PolylineVertex (&vertices)[kOutlineVertices], const Corner (&expected)[kOutlineVertices]) {
  for (int i = 0; i < kOutlineVertices; ++i) {
    EXPECT_EQ(vertices[i].segment, 0) << i;
    EXPECT_EQ(vertices[i].x, expected[i].x) << i;
    EXPECT_EQ(vertices[i].y, expected[i].y) << i;
  }
}

void ExpectLine(const LineData& l, double x1, double y1, double x2, double y2) {
  EXPECT_EQ(l.x1, x1);
  EXPECT_EQ(l.y1, y1);
  EXPECT_EQ(l.x2, x2);
  EXPECT_EQ(l.y2, y2);
}

// The outline is a closed polyline over the part's own vertices, filled solid.
template <class Part>
void ExpectClosedSolidOutline(const Part& part) {
  EXPECT_EQ(part.outline.closed, 1);
  EXPECT_EQ(part.outline.secondFlag, 0);
  EXPECT_EQ(part.outline.vertexCount, kOutlineVertices);
  // Packed records: compare copies of the pointers, not references to them.
  EXPECT_EQ(static_cast<const void*>(part.outline.vertices), part.outlineVertices);
  EXPECT_STREQ(part.hatch.patternName, "_SOLID_");
  EXPECT_EQ(part.hatch.pattern1, 1.0);
  EXPECT_EQ(part.hatch.pattern2, 0.0);
  EXPECT_EQ(part.hatch.vertexCount, kOutlineVertices);
  EXPECT_EQ(static_cast<const void*>(part.hatch.vertices), part.outlineVertices);
}

TEST(PartModel, NewPartsAreZero) {
  auto bar = std::make_unique<CStab>();
  EXPECT_EQ(bar->infoCount, 0);
  EXPECT_EQ(bar->length, 0);
  EXPECT_EQ(static_cast<const void*>(bar->outline.vertices), nullptr);
  EXPECT_EQ(static_cast<const void*>(bar->hatch.vertices), nullptr);
  for (char c : bar->infoText) ASSERT_EQ(c, 0);
  // A stack object is default-initialised, so these zero checks hold only if the type sets its
  // fields itself.
  CBaugruppenElemente element;
  EXPECT_EQ(element.entry.attributes, nullptr);
  EXPECT_EQ(element.entry.data, nullptr);
  EXPECT_EQ(element.entry.zero, 0);
  EXPECT_EQ(element.entry.type, 0);
  EXPECT_STREQ(bar->GetRuntimeClassName(), "CStab");
  // The runtime class chain reaches CObject but not CStab.
  EXPECT_TRUE(element.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(element.IsKindOf(RUNTIME_CLASS(CStab)));
}

TEST(PartModel, BarOutlineRunsClockwiseFromTheLowerLeft) {
  auto bar = std::make_unique<CStab>();
  // First edge on the right at x = 6, second on the left at x = -6, both from y 0 to 800. The
  // outline starts at the second edge's lower end, goes up it, crosses to the first edge, goes
  // down it and closes on its start. That gives five vertices for four corners.
  bar->firstEdge = LineData{6, 0, 6, 800};
  bar->secondEdge = LineData{-6, 0, -6, 800};
  EXPECT_EQ(bar->BuildOutline(), 0);
  ExpectOutline(bar->outlineVertices, {{-6, 0}, {-6, 800}, {6, 800}, {6, 0}, {-6, 0}});
  ExpectLine(bar->upperEnd, -6, 800, 6, 800);
  ExpectLine(bar->lowerEnd, -6, 0, 6, 0);
  ExpectClosedSolidOutline(*bar);
}

TEST(PartModel, LevelledTopTakesTheSecondEdgesHeight) {
  auto bar = std::make_unique<CStab>();
  // The edges end at different heights. LevelTopEdge sets the first edge's upper y from 780 to the
  // second edge's 750 and keeps its x of 7, so the upper end runs level from (-5, 750) to (7,
  // 750).
  bar->firstEdge = LineData{6, 0, 7, 780};
  bar->secondEdge = LineData{-6, 0, -5, 750};
  bar->LevelTopEdge();
  ExpectLine(bar->firstEdge, 6, 0, 7, 750);
  bar->BuildOutline();
  ExpectLine(bar->upperEnd, -5, 750, 7, 750);
}

TEST(PartModel, BottomRailOutlineAndMitreCuts) {
  auto rail = std::make_unique<CRahmenprofile>();
  // The inner edge runs opposite to the outer one, from 960 to 40. Outer then inner, each in its
  // own order, therefore already goes round the rail. The mitre cuts join matching ends: (0,0) to
  // (40,40) and (1000,0) to (960,40).
  rail->outerEdge = LineData{0, 0, 1000, 0};
  rail->innerEdge = LineData{960, 40, 40, 40};
  EXPECT_EQ(rail->BuildOutline(), 0);
  ExpectOutline(rail->outlineVertices, {{0, 0}, {1000, 0}, {960, 40}, {40, 40}, {0, 0}});
  ExpectLine(rail->firstEndCut, 0, 0, 40, 40);
  ExpectLine(rail->secondEndCut, 1000, 0, 960, 40);
  ExpectClosedSolidOutline(*rail);
}

TEST(PartModel, BuildingTwiceGivesTheSameParts) {
  auto bar = std::make_unique<CStab>();
  bar->firstEdge = LineData{6, 0, 6, 800};
  bar->secondEdge = LineData{-6, 0, -6, 800};
  bar->BuildOutline();
  auto again = std::make_unique<CStab>();
  again->firstEdge = bar->firstEdge;
  again->secondEdge = bar->secondEdge;
  again->BuildOutline();
  bar->hatch.pattern1 = 7;  // anything a caller may have left behind is rebuilt
  bar->BuildOutline();
  bar->BuildOutline();
  // Repeated builds produce the same vertices as one build on a fresh bar, so BuildOutline neither
  // appends nor shifts them.
  EXPECT_EQ(std::memcmp(bar->outlineVertices, again->outlineVertices, sizeof bar->outlineVertices), 0);
  EXPECT_EQ(bar->hatch.pattern1, 1.0);
  ExpectLine(bar->upperEnd, again->upperEnd.x1, again->upperEnd.y1, again->upperEnd.x2, again->upperEnd.y2);
  ExpectClosedSolidOutline(*bar);

  auto rail = std::make_unique<CRahmenprofile>();
  rail->outerEdge = LineData{0, 0, 1000, 0};
  rail->innerEdge = LineData{960, 40, 40, 40};
  rail->BuildOutline();
  rail->BuildOutline();
  ExpectOutline(rail->outlineVertices, {{0, 0}, {1000, 0}, {960, 40}, {40, 40}, {0, 0}});
}

TEST(PartModel, TypedListsLeaveThePartsToTheirOwner) {
  auto bar = std::make_unique<CStab>();
  {
    CStabList bars;
    // The list stores the raw pointer while the unique_ptr keeps ownership. If the list deleted
    // its elements, the bar would be deleted twice.
    bars.Add(bar.get());
    EXPECT_EQ(bars.GetSize(), 1);
    EXPECT_EQ(bars[0], bar.get());
    bars.RemoveAll();
  }
  bar->length = 5;  // still alive: the list did not delete it
  EXPECT_EQ(bar->length, 5);
}

}  // namespace
