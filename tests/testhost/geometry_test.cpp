// The host's geometry answers on the shared conventions: rises as segment values, arcs with negative radii,
// lengths, extents, intersections and offsets.
#include <cmath>

#include "hostapi/host_functions.h"
#include "test_support.h"
#include "testhost/host_geometry.h"

namespace qv::testing {
namespace {

constexpr double kPi = 3.141592653589793;

class GeometryTest : public HostTest {};

TEST(ArcReading, NegativeRadiusRunsClockwiseOnTheCircleOfItsMagnitude) {
  // The sag of an arched grid: centre above, start right of the bottom, end left of it, end below start.
  const double theta = kPi / 3;
  const ArcPath sag = ArcFromRecord(ArcData{0, 0, -10, theta / 2 - kPi / 2, -kPi / 2 - theta / 2});
  EXPECT_NEAR(sag.StartPoint().x, 10 * std::sin(theta / 2), 1e-9);
  EXPECT_NEAR(sag.StartPoint().y, -10 * std::cos(theta / 2), 1e-9);
  EXPECT_NEAR(sag.sweep, -theta, 1e-9);
  // Its lowest point is on the arc, its highest is not.
  EXPECT_TRUE(ArcContainsAngle(sag, -kPi / 2));
  EXPECT_FALSE(ArcContainsAngle(sag, kPi / 2));
  const Box box = ArcBox(sag);
  EXPECT_NEAR(box.y1, -10, 1e-9);
}

TEST(ArcReading, SegmentValuesBulgeLeftWhenPositive) {
  auto arc = ArcFromSegment({0, 0}, {10, 0}, 5);
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->radius, 5, 1e-12);
  EXPECT_NEAR(arc->PointAt(arc->start + arc->sweep / 2).y, 5, 1e-9);  // the apex lies left of travel
  auto right = ArcFromSegment({0, 0}, {10, 0}, -2);
  ASSERT_TRUE(right);
  EXPECT_NEAR(right->PointAt(right->start + right->sweep / 2).y, -2, 1e-9);
  EXPECT_NEAR(SegmentFromArc(*right), -2, 1e-9);
  EXPECT_FALSE(ArcFromSegment({0, 0}, {10, 0}, 0));
}

TEST_F(GeometryTest, PolylineLengthCountsArcsByTheirRise) {
  PolylineVertex path[] = {{0, 0, 0}, {0, 10, 0}, {5, 20, 0}, {0, 20, 10}};
  double length = 0;
  HostComputePolylineLength(0, 4, path, &length);
  EXPECT_NEAR(length, 10 + 5 * kPi + 10, 1e-9);
}

TEST_F(GeometryTest, IntersectionsOfLinesArcsAndCircles) {
  ElementRecord probe{}, other{};
  probe.head.type = kTypeLine;
  probe.As<LineData>() = {5, -1, 5, 11};
  PointXYZ points[2]{};
  struct Case {
    const char* what;
    int16_t type;
    double data[5];
    int count;
    double y0;
  } cases[] = {
      {"crossing line", kTypeLine, {0, 2, 10, 2}, 1, 2},
      {"line beside", kTypeLine, {6, 0, 9, 10}, 0, 0},
      {"circle", kTypeCircle, {5, 5, 3}, 2, 2},
      {"upper half arc", kTypeArc, {5, 5, 3, 0, kPi}, 1, 8},
      {"sag (negative radius): the lower half", kTypeArc, {5, 5, -3, 0, -kPi}, 1, 2},
  };
  for (const Case& c : cases) {
    other.head.type = c.type;
    std::memcpy(other.data, c.data, sizeof c.data);
    const int32_t found = HostIntersectElements(&probe, &other, 0, points);
    EXPECT_EQ(found, c.count) << c.what;
    if (found > 0 && c.count > 0) {
      EXPECT_NEAR(points[0].x, 5, 1e-9) << c.what;
      EXPECT_NEAR(std::min(points[0].y, found > 1 ? points[1].y : points[0].y), c.y0, 1e-9) << c.what;
    }
  }
}

TEST_F(GeometryTest, ExtentOfElementsAndGroups) {
  ArcData arc{0, 0, 10, 0, kPi / 2};
  const int32_t a = HostCreateElement(kTypeArc, nullptr, &arc, nullptr, nullptr, 0);
  PolylineVertex vertices[] = {{0, 20, 5}, {0, 15, 8}};
  PolylineData polyline{};
  polyline.vertexCount = 2;
  polyline.vertices = vertices;
  const int32_t p = HostCreateElement(kTypePolyline, nullptr, &polyline, nullptr, nullptr, 0);
  int32_t handles[] = {a, p};
  ExtentBox box{};
  HostGetElementsExtent(handles, 2, &box);
  EXPECT_NEAR(box.x1, 0, 1e-9);
  EXPECT_NEAR(box.y1, 0, 1e-9);
  EXPECT_NEAR(box.x2, 20, 1e-9);
  EXPECT_NEAR(box.y2, 10, 1e-9);
  int32_t group = HostGroupElements(handles, 2, "Stab");
  ExtentBox groupBox{};
  HostGetElementsExtent(&group, 1, &groupBox);
  EXPECT_NEAR(groupBox.x2, 20, 1e-9);
  EXPECT_EQ(At(a).parent, group);
}

TEST_F(GeometryTest, OffsetMovesToTheRightOfTravelForPositiveDistances) {
  // An open L: up, then right.
  PolylineVertex path[] = {{0, 0, 0}, {0, 0, 10}, {0, 10, 10}};
  PolylineVertex out[8]{};
  ASSERT_EQ(HostOffsetPolyline(path, 3, out, 8, 1.0, 2), 3);
  EXPECT_NEAR(out[0].x, 1, 1e-9);
  EXPECT_NEAR(out[0].y, 0, 1e-9);
  EXPECT_NEAR(out[1].x, 1, 1e-9);  // the corner moves inside the turn
  EXPECT_NEAR(out[1].y, 9, 1e-9);
  EXPECT_NEAR(out[2].x, 10, 1e-9);
  EXPECT_NEAR(out[2].y, 9, 1e-9);
  // A closed square run counter-clockwise: its right side is the outside.
  PolylineVertex square[] = {{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}, {0, 0, 0}};
  ASSERT_EQ(HostOffsetPolyline(square, 5, out, 8, 1.0, 2), 5);
  EXPECT_NEAR(out[0].x, -1, 1e-9);
  EXPECT_NEAR(out[0].y, -1, 1e-9);
  EXPECT_NEAR(out[4].x, -1, 1e-9);
  EXPECT_NEAR(out[2].x, 11, 1e-9);
  EXPECT_NEAR(out[2].y, 11, 1e-9);
  // The caller's maximum bounds what is written.
  EXPECT_EQ(HostOffsetPolyline(square, 5, out, 2, 1.0, 2), 2);
}

TEST_F(GeometryTest, OffsetArcsKeepTheirCentres) {
  // A half circle of radius 5 bulging left (up) from (0,0) to (10,0); to the right of travel is inside.
  PolylineVertex path[] = {{0, 0, 0}, {5, 10, 0}};
  PolylineVertex out[2]{};
  ASSERT_EQ(HostOffsetPolyline(path, 2, out, 2, 1.0, 2), 2);
  EXPECT_NEAR(out[0].x, 1, 1e-9);
  EXPECT_NEAR(out[1].x, 9, 1e-9);
  EXPECT_NEAR(out[1].segment, 4, 1e-9);
}

}  // namespace
}  // namespace qv::testing
