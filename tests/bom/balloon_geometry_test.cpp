// Position balloon geometry: the leader's end, the number's place, the entries by "PosiKreis" and "FussKreis".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bom/balloon_geometry.h"

namespace {

using qv::bom::BalloonElements;
using qv::bom::BalloonValues;

// The end lies on the circle of radius r around c, on the side facing p. With p (0,0), c (10,0), r
// 5 it is (5,0). With p at distance exactly r, as (3,4), it is p itself. With p equal to c it lies
// r toward -x of c.
TEST(BalloonGeometry, LeaderEndsOnTheCircleNearestTheReference) {
  struct Case {
    PointXY p, c;
    double r;
    PointXY e;
  } cases[] = {
      {{0, 0}, {10, 0}, 5, {5, 0}},
      {{0, 0}, {0, -20}, 5, {0, -15}},
      {{0, 0}, {3, 4}, 5, {0, 0}},
      {{10, 0}, {10, 0}, 5, {5, 0}},  // P = C: atan2(0, 0) is 0
      {{7, 7}, {7, 7}, 2, {5, 7}},
  };
  for (const Case& c : cases) {
    const PointXY e = qv::bom::LeaderEnd(c.p, c.c, c.r);
    // The message names the case by its centre.
    EXPECT_NEAR(e.x, c.e.x, 1e-12) << c.c.x << "," << c.c.y;
    EXPECT_NEAR(e.y, c.e.y, 1e-12) << c.c.x << "," << c.c.y;
  }
}

// The text goes into the buffer with the text pointer left null, so the builder must point its
// number at its own copy.
TextData LaidOut(const char* text, double width, double offset120) {
  TextData t{};
  std::strcpy(t.buffer, text);
  t.text = nullptr;
  t.height = 5;
  t.width = width;
  t.layout120 = offset120;
  return t;
}

// With no circle choice or foot circle set, one balloon gives three entries in the order leader,
// number, circle. The leader and the circle share the line attribute set, and handleOrMask comes
// out 0 whatever was passed.
TEST(BalloonGeometry, ElementsOfOneBalloon) {
  BalloonValues v;
  v.reference = {0, 0};
  v.centre = {10, 0};
  v.lineAttributes = {1, 2, 3, 4, 5, 6, 77};
  v.textAttributes = {7, 8, 9, 10, 11, 12, 77};
  BalloonElements b;
  qv::bom::BuildBalloon(v, LaidOut("7", 2.5, 0), &b);

  // An assertion, so entries past the count are never read.
  ASSERT_EQ(b.count, 3);
  // The entries are packed: their fields are read through copies.
  const int16_t types[3] = {b.entries[0].type, b.entries[1].type, b.entries[2].type};
  const AttributeSet* sets[3] = {b.entries[0].attributes, b.entries[1].attributes, b.entries[2].attributes};
  EXPECT_EQ(types[0], kTypePolyline);
  EXPECT_EQ(types[1], kTypeTextLine);
  EXPECT_EQ(types[2], kTypeCircle);
  EXPECT_EQ(sets[0], &b.lineAttributes);
  EXPECT_EQ(sets[1], &b.textAttributes);
  EXPECT_EQ(sets[2], &b.lineAttributes);
  EXPECT_EQ(b.lineAttributes.pen, 2);
  EXPECT_EQ(b.lineAttributes.handleOrMask, 0);
  EXPECT_EQ(b.textAttributes.pen, 8);

  EXPECT_EQ(b.leader.vertexCount, 2);
  // The leader's vertices are the balloon's own array, running from the reference (0,0) to the
  // leader end (5,0).
  EXPECT_EQ(b.leader.vertices, b.vertices);
  EXPECT_EQ(b.leader.property56, 5.0);
  EXPECT_EQ(b.leader.property66, 5);
  EXPECT_EQ(b.leader.property67, 1);
  EXPECT_EQ(b.leader.closed, 0);
  EXPECT_EQ(b.leader.secondFlag, 0);
  EXPECT_EQ(b.vertices[0].x, 0);
  EXPECT_EQ(b.vertices[1].x, 5);
  EXPECT_EQ(b.vertices[1].y, 0);

  EXPECT_STREQ(b.number.text, "7");
  const char* numberText = b.number.text;  // a packed field, read through a copy
  // The number's text is the balloon's own buffer, not the null pointer LaidOut left.
  EXPECT_EQ(numberText, b.number.buffer);
  EXPECT_DOUBLE_EQ(b.number.x, 10 + (0 - 2.5) / 2);
  EXPECT_DOUBLE_EQ(b.number.y, -4);

  EXPECT_EQ(b.circle.cx, 10);
  EXPECT_EQ(b.circle.r, 5);
  EXPECT_EQ(b.placement.scale, 1.0);
  EXPECT_EQ(b.placement.flags, 218);
  EXPECT_EQ(b.placement.x, 0);
}

// Circle choice 1 gives 3 entries and 0 drops the circle (2), while 2 and -1 give none. Foot
// circle 0 puts 0 into property56, and 1 or 2 put the reference radius 3 into it.
TEST(BalloonGeometry, CircleChoiceAndFootCircle) {
  struct Case {
    int circleChoice, footCircle;
    int count;
    double p56;
  } cases[] = {
      {1, 1, 3, 3}, {0, 1, 2, 3}, {2, 1, 0, 3}, {-1, 1, 0, 3}, {1, 0, 3, 0}, {1, 2, 3, 3},
  };
  for (const Case& c : cases) {
    BalloonValues v;
    v.reference = {0, 0};
    v.centre = {0, 20};
    v.circleRadius = 4;
    v.referenceRadius = 3;
    v.circleChoice = c.circleChoice;
    v.footCircle = c.footCircle;
    v.textHeight = 10;
    BalloonElements b;
    qv::bom::BuildBalloon(v, LaidOut("12", 5, 1), &b);
    EXPECT_EQ(b.count, c.count) << c.circleChoice;
    EXPECT_EQ(b.leader.property56, c.p56) << c.footCircle;
    // The leader ends R short of C whether a circle is drawn or not.
    EXPECT_NEAR(b.vertices[1].y, 16, 1e-12);
    // The number's x is centre x + (layout offset - width) / 2: here 0 + (1 - 5) / 2 = -2, as 10 +
    // (0 - 2.5) / 2 = 8.75 above.
    EXPECT_DOUBLE_EQ(b.number.x, 0 + (1 - 5) * 0.5);
    EXPECT_DOUBLE_EQ(b.number.y, 20 - 8);
  }
}

}  // namespace
