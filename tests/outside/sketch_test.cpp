// The preview library's reading of the drawing text form and its painting into a rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "outside/skizzor/sketch.h"
#include "outside/skizzor/sketch_painter.h"
#include "platform/dialog/device_context.h"

namespace {

using skizzor::ReadSketch;
using skizzor::Sketch;
using skizzor::SketchPoint;

constexpr const char* kHead =
    "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\n"
    "parameter 1\n  \"[BM100]\"\n  \"line x1=0\"\nelements\n";

// Compares both coordinates within 1e-9, because curve points come out of trigonometry and are not
// exact.
void ExpectNear(SketchPoint p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

// Each test appends its element lines to kHead, so the lines before the elements marker must give
// nothing. That includes the quoted line text inside the parameter block.
TEST(SketchReader, TakesOnlyTheElementLines) {
  Sketch s = ReadSketch(std::string(kHead) +
                        "group #1 a=1,0,1,1,0,0 \"Gitterfeld\"\n"
                        "  info \"Bezeichnung:Tor\"\n"
                        "  line #2 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=100 y2=50\n"
                        "end #3 a=1,0,1,1,0,0\n");
  // The group, info and end lines add neither strokes nor texts. Only the line element gives a
  // stroke, with two points from (x1,y1) to (x2,y2).
  ASSERT_EQ(s.strokes.size(), 1u);
  ASSERT_EQ(s.strokes[0].size(), 2u);
  ExpectNear(s.strokes[0][0], 0, 0);
  ExpectNear(s.strokes[0][1], 100, 50);
  EXPECT_TRUE(s.texts.empty());
  // Without the elements marker, even a well-formed line element is not read.
  EXPECT_TRUE(ReadSketch("line a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=1\n").Empty()) << "no elements section";
}

TEST(SketchReader, MalformedLineIsSkippedAndTheRestStays) {
  // Every line ends in CRLF. Each faulty line is dropped on its own: a number that does not parse,
  // an unknown element type, an infinite or NaN angle, an infinite coordinate. The circle between
  // them is still read.
  Sketch s = ReadSketch(std::string(kHead) +
                        "line a=1,0,1,1,0,0 x1=zero y1=0 x2=1 y2=1\r\n"
                        "circle a=1,0,1,1,0,0 cx=10 cy=10 r=5\r\n"
                        "type99 a=1,0,1,1,0,0\r\n"
                        "arc a=1,0,1,1,0,0 cx=0 cy=0 r=1 start=inf end=2\r\n"
                        "elliptic-arc a=1,0,1,1,0,0 cx=0 cy=0 a=2 b=1 rotation=0 start=0 end=nan\r\n"
                        "line a=1,0,1,1,0,0 x1=-inf y1=0 x2=1 y2=1\r\n");
  ASSERT_EQ(s.strokes.size(), 1u);
  // A circle of kCircleSteps segments needs kCircleSteps + 1 points, and every one of them lies on
  // radius 5 around (10,10).
  EXPECT_EQ(s.strokes[0].size(), static_cast<std::size_t>(skizzor::kCircleSteps + 1));
  for (SketchPoint p : s.strokes[0]) EXPECT_NEAR(std::hypot(p.x - 10, p.y - 10), 5, 1e-9);
}

TEST(SketchReader, EllipseAxisFollowsItsAttributes) {
  // The second a= on the line is the first semi-axis, not the attribute set. With rotation 0 the
  // widest |x| of the outline is that semi-axis, 4.
  Sketch s = ReadSketch(std::string(kHead) + "ellipse a=1,0,1,1,0,0 cx=0 cy=0 a=4 b=2 rotation=0\n");
  ASSERT_EQ(s.strokes.size(), 1u);
  double widest = 0;
  for (SketchPoint p : s.strokes[0]) widest = std::max(widest, std::abs(p.x));
  EXPECT_NEAR(widest, 4, 1e-9);
}

TEST(SketchReader, PolylineSegmentsFollowTheirRise) {
  // From (0,0) to (10,0) with a rise of 5: a half circle bulging to the left of travel, through (5,5); then a
  // segment that is not drawn, then a straight one.
  Sketch s = ReadSketch(std::string(kHead) +
                        "polyline a=1,0,1,1,0,0 closed=0\n"
                        "  v 0 0 0\n  v 5 10 0\n  v skip 20 0\n  v 0 30 0\n");
  // The first field of each v line belongs to the segment arriving at that vertex. A rise of 5 on
  // a chord of 10 is half the chord, so that segment is a half circle. "skip" leaves its segment
  // undrawn and splits the polyline into two strokes; the second runs straight from (20,0) to
  // (30,0).
  ASSERT_EQ(s.strokes.size(), 2u);
  const auto& arc = s.strokes[0];
  ExpectNear(arc.front(), 0, 0);
  ExpectNear(arc.back(), 10, 0);
  // The point at the middle index of the half circle lands on its apex, 5 above the chord's
  // midpoint.
  ExpectNear(arc[arc.size() / 2], 5, 5);
  ASSERT_EQ(s.strokes[1].size(), 2u);
  ExpectNear(s.strokes[1][0], 20, 0);
  ExpectNear(s.strokes[1][1], 30, 0);

  // Here the -5 sits on the segment from (0,0) to (10,0). closed=1 adds a segment from the last
  // vertex back to the first.
  Sketch below = ReadSketch(std::string(kHead) + "polyline a=1,0,1,1,0,0 closed=1\n  v 0 0 0\n  v -5 10 0\n  v 0 10 10\n");
  ASSERT_EQ(below.strokes.size(), 1u);
  const auto& outline = below.strokes[0];
  ExpectNear(outline.back(), 0, 0);  // closed: back to the first vertex
  bool reachesBelow = false;
  for (SketchPoint p : outline) reachesBelow = reachesBelow || p.y < -4.99;
  EXPECT_TRUE(reachesBelow) << "a negative rise bulges to the right of travel";
}

TEST(SketchReader, ArcsRunCounterClockwiseUnlessTheirRadiusIsNegative) {
  const double pi = std::acos(-1.0);
  char line[200];
  // %.17g prints pi/2 with enough digits for the reader to get the same double back.
  std::snprintf(line, sizeof line, "arc a=1,0,1,1,0,0 cx=0 cy=0 r=10 start=0 end=%.17g\n", pi / 2);
  Sketch ccw = ReadSketch(std::string(kHead) + line);
  std::snprintf(line, sizeof line, "arc a=1,0,1,1,0,0 cx=0 cy=0 r=-10 start=0 end=%.17g\n", pi / 2);
  Sketch cw = ReadSketch(std::string(kHead) + line);
  ASSERT_EQ(ccw.strokes.size(), 1u);
  ASSERT_EQ(cw.strokes.size(), 1u);
  ExpectNear(ccw.strokes[0].front(), 10, 0);
  ExpectNear(ccw.strokes[0].back(), 0, 10);
  // Counter-clockwise from 0 to pi/2, the middle point sits at 45 degrees.
  ExpectNear(ccw.strokes[0][ccw.strokes[0].size() / 2], 10 * std::cos(pi / 4), 10 * std::sin(pi / 4));
  // The same end points the other way round: three quarters through the lower half.
  ExpectNear(cw.strokes[0].front(), 10, 0);
  ExpectNear(cw.strokes[0].back(), 0, 10);
  // Clockwise from 0 to pi/2 goes through -pi/2, which covers 270 degrees. A third of the points
  // covers 90 degrees of that travel and lands at (0,-10).
  ExpectNear(cw.strokes[0][cw.strokes[0].size() / 3], 0, -10);
}

TEST(SketchReader, TextsArriveInAnsi) {
  // The file holds UTF-8 (written here as bytes, since literals are ANSI); host bytes are escaped in OEM, where
  // 0x84 is ä.
  Sketch s = ReadSketch(std::string(kHead) +
                        "text a=1,0,1,1,0,0 height=3.5 x=1 y=2 \"L\xC3\xA4nge \\\"L\\\" \\x84\"\n"
                        "dim-horizontal a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0 lx1=0 ly1=-10 lx2=100 ly2=-10 "
                        "value=100 \"100\"\n");
  ASSERT_EQ(s.texts.size(), 2u);
  EXPECT_EQ(s.texts[0].text, "Länge \"L\" ä");
  ExpectNear(s.texts[0].at, 1, 2);
  EXPECT_EQ(s.texts[1].text, "100");
  // The dimension text sits at the middle of the dimension line from (0,-10) to (100,-10), which
  // is (50,-10).
  ExpectNear(s.texts[1].at, 50, -10);
  EXPECT_EQ(s.strokes.size(), 3u) << "two extension lines and the dimension line";
}

TEST(SketchPainter, FitsTheDrawingIntoTheRectangleWithYUp) {
  Sketch s;
  s.strokes.push_back({{0, 0}, {100, 50}});
  HDC dc = GetDC(nullptr);
  // Clearing the journal leaves only the calls of this paint to be read back from dc.
  qv::ClearDrawingJournal();
  // 200 x 120 less a margin of 6 on each side: the width limits, 1.88 per unit, centred vertically.
  RECT area{0, 0, 200, 120};
  EXPECT_EQ(skizzor::PaintSketch(s, dc, area), 1);
  std::vector<qv::DrawCall> calls = qv::DrawCallsOf(dc);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].operation, "Polyline");
  // The usable area is 188 x 108. The scales 188/100 = 1.88 and 108/50 = 2.16 give 1.88; the
  // height of 94 leaves 14, so 7 goes above and below. With y up, (0,0) goes to (6, 6+7+94 = 107)
  // and (100,50) to (194,13).
  EXPECT_EQ(calls[0].numbers, (std::vector<double>{6, 107, 194, 13})) << "x, y of each point";
  ReleaseDC(nullptr, dc);
}

TEST(SketchPainter, EmptySketchDrawsNothing) {
  HDC dc = GetDC(nullptr);
  qv::ClearDrawingJournal();
  // An empty sketch makes PaintSketch return 0 and record no drawing call.
  EXPECT_EQ(skizzor::PaintSketch(Sketch{}, dc, RECT{0, 0, 100, 100}), 0);
  EXPECT_TRUE(qv::DrawCallsOf(dc).empty());
  ReleaseDC(nullptr, dc);
}

}  // namespace
