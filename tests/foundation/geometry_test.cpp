// Geometry functions: arch relations, arcs through points and fillets, with the degenerate inputs that must not
// produce an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/geometry.h"
#include "hostapi/binding.h"
#include "hostapi/math_errors.h"
#include "testhost/test_host.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kEps = 1e-9;

class Geometry : public ::testing::Test {
 protected:
  // The metal library installs the handler at load; the arch functions rely on it.
  static void SetUpTestSuite() { InstallMathErrorHandler(); }
};

void ExpectLine(const LineData& l, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(l.x1, x1, kEps);
  EXPECT_NEAR(l.y1, y1, kEps);
  EXPECT_NEAR(l.x2, x2, kEps);
  EXPECT_NEAR(l.y2, y2, kEps);
}

TEST_F(Geometry, ArchRelationsAgree) {
  struct Case {
    const char* what;
    double value;
    double expected;
  } cases[] = {
      {"DegToRad(180)", DegToRad(180), kPi},
      {"DegToRad(90)", DegToRad(90), 1.5707963267948966},
      {"RiseFromRadiusAndAngle(10, 180)", RiseFromRadiusAndAngle(10, 180), 10},
      {"RiseFromRadiusAndAngle(10, 0)", RiseFromRadiusAndAngle(10, 0), 0},
      // The cosine of an infinite angle is a domain error: 0 through the handler, so the rise is the radius.
      {"RiseFromRadiusAndAngle(10, infinity)", RiseFromRadiusAndAngle(10, HUGE_VAL), 10},
      {"AngleFromRadiusAndRise(10, 10)", AngleFromRadiusAndRise(10, 10), 180},
      {"AngleFromRadiusAndRise(10, 10 - 10 cos 30)", AngleFromRadiusAndRise(10, 10 - 10 * std::cos(kPi / 6)), 60},
      {"AngleFromRadiusAndRise(10, 20)", AngleFromRadiusAndRise(10, 20), 360},
      // The rise exceeds the diameter: the arc cosine is out of range and yields 0 through the handler.
      {"AngleFromRadiusAndRise(10, 25)", AngleFromRadiusAndRise(10, 25), 0},
      {"RadiusFromChordAndRise(20, 10)", RadiusFromChordAndRise(20, 10), 10},
      {"RadiusFromChordAndRise(1000, 100)", RadiusFromChordAndRise(1000, 100), 1300},
      // A flat arch has no arc: no division by zero, no infinite radius.
      {"RadiusFromChordAndRise(20, 0)", RadiusFromChordAndRise(20, 0), 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-9) << c.what;
}

TEST_F(Geometry, DistancesAndDirections) {
  const PointXY p{1, 2};
  const PointXY q{4, 6};
  EXPECT_DOUBLE_EQ(PointDistance(&p, &q), 5.0);
  const LineData l{1, 2, 4, 6};
  EXPECT_DOUBLE_EQ(LineLength(&l), 5.0);

  struct Case {
    LineData line;
    double angle;
  } angles[] = {
      {{0, 0, 1, 0}, 0},  {{0, 0, 0, 1}, kPi / 2},    {{0, 0, -1, 0}, kPi},
      {{0, 0, 0, -1}, -kPi / 2}, {{5, 5, 5, 5}, 0},  // a line of no length points nowhere: 0
  };
  for (const auto& c : angles) EXPECT_NEAR(LineAngle(&c.line), c.angle, kEps) << c.line.x2 << "," << c.line.y2;

  const LineData right{0, 0, 10, 0};
  const LineData up{10, 0, 10, 10};
  const LineData back{10, 0, 0, 0};
  EXPECT_NEAR(AngleBetweenLines(&right, &up), kPi / 2, kEps);
  EXPECT_NEAR(AngleBetweenLines(&right, &back), kPi, kEps);
  EXPECT_NEAR(AngleBetweenLines(&right, &right), 0, kEps);
}

TEST_F(Geometry, ProjectLineProjectsTheSecondDirectionOntoTheFirst) {
  const LineData a{0, 0, 10, 0};
  const LineData b{10, 0, 8, 2};
  double dx = 1, dy = 1, dz = 1;
  EXPECT_EQ(ProjectLine(&a, &b, &dx, &dy, &dz), 0);
  EXPECT_NEAR(dx, 2, kEps);
  EXPECT_NEAR(dy, 0, kEps);
  EXPECT_EQ(dz, 0);
}

TEST_F(Geometry, ArcLengthSubtractsTheAnglesAsTheyStand) {
  const ArcData wrapped{0, 0, 10, DegToRad(350), DegToRad(10)};
  EXPECT_NEAR(ArcLength(wrapped), DegToRad(340) * 10, 1e-9);
  const ArcData half{0, 0, 2, 0, kPi};
  EXPECT_NEAR(ArcLength(half), 2 * kPi, 1e-12);
}

TEST_F(Geometry, ArcThroughPoints) {
  struct Case {
    PointXY p1, p2;
    double rise;
    ArcData expected;
  } cases[] = {
      // A half circle below the chord, running counter-clockwise from p1 to p2.
      {{0, 0}, {10, 0}, 5, {5, 0, 5, kPi, 0}},
      // A flatter arch: radius 1300 over a chord of 1000 with rise 100; centre 1200 to the left of p1 -> p2.
      {{0, 0}, {1000, 0}, 100, {500, 1200, 1300, std::atan2(-1200, -500), std::atan2(-1200, 500)}},
      // A chord walked upwards: the centre lies to its left, at negative x.
      {{0, 0}, {0, 10}, 2, {-5.25, 5, 7.25, std::atan2(-5, 5.25), std::atan2(5, 5.25)}},
  };
  for (const auto& c : cases) {
    ArcData out{};
    EXPECT_EQ(ArcThroughPoints(&c.p1, &c.p2, c.rise, &out), 0);
    EXPECT_NEAR(out.cx, c.expected.cx, 1e-9) << c.rise;
    EXPECT_NEAR(out.cy, c.expected.cy, 1e-9) << c.rise;
    EXPECT_NEAR(out.r, c.expected.r, 1e-9) << c.rise;
    EXPECT_NEAR(out.start, c.expected.start, 1e-12) << c.rise;
    EXPECT_NEAR(out.end, c.expected.end, 1e-12) << c.rise;
  }
}

TEST_F(Geometry, FilletRoundsALeftTurn) {
  LineData first{0, 0, 10, 0};
  LineData second{10, 0, 10, 10};
  ArcData arc{};
  EXPECT_EQ(FilletLines(&first, &second, &arc, 2), 1);
  EXPECT_NEAR(arc.cx, 8, kEps);
  EXPECT_NEAR(arc.cy, 2, kEps);
  EXPECT_EQ(arc.r, 2);
  EXPECT_NEAR(arc.start, 4.71238898038469, kEps);
  EXPECT_NEAR(arc.end, 0, kEps);
  ExpectLine(first, 0, 0, 8, 0);
  ExpectLine(second, 10, 2, 10, 10);
}

TEST_F(Geometry, FilletRoundsARightTurn) {
  LineData first{0, 0, 10, 0};
  LineData second{10, 0, 10, -10};
  ArcData arc{};
  EXPECT_EQ(FilletLines(&first, &second, &arc, 2), 1);
  EXPECT_NEAR(arc.cx, 8, kEps);
  EXPECT_NEAR(arc.cy, -2, kEps);
  // Counter-clockwise from the tangent point on the second line to the one on the first.
  EXPECT_NEAR(arc.start, 0, kEps);
  EXPECT_NEAR(arc.end, kPi / 2, kEps);
  ExpectLine(first, 0, 0, 8, 0);
  ExpectLine(second, 10, -2, 10, -10);
}

TEST_F(Geometry, FilletOfCollinearLinesKeepsTheVertex) {
  struct Case {
    const char* what;
    LineData first, second;
  } cases[] = {
      {"straight on", {0, 0, 10, 0}, {10, 0, 20, 0}},
      {"reversal", {0, 0, 10, 0}, {10, 0, 0, 0}},
      {"straight on, slanted", {0, 0, 3, 4}, {3, 4, 9, 12}},
      {"first line without length", {10, 0, 10, 0}, {10, 0, 10, 10}},
      {"second line without length", {0, 0, 10, 0}, {10, 0, 10, 0}},
  };
  for (const auto& c : cases) {
    LineData first = c.first;
    LineData second = c.second;
    ArcData arc{1, 2, 3, 4, 5};
    EXPECT_EQ(FilletLines(&first, &second, &arc, 2), 0) << c.what;
    EXPECT_EQ(arc.r, 2) << c.what;
    EXPECT_EQ(arc.cx, 1) << c.what;
    EXPECT_EQ(arc.cy, 2) << c.what;
    EXPECT_EQ(arc.start, 4) << c.what;
    EXPECT_EQ(arc.end, 5) << c.what;
    ExpectLine(first, c.first.x1, c.first.y1, c.first.x2, c.first.y2);
    ExpectLine(second, c.second.x1, c.second.y1, c.second.x2, c.second.y2);
  }
}

TEST_F(Geometry, RubberLineRunsFromTheFirstPointToTheCursor) {
  qv::test::TempFolder hostFolder;  // the host's work folder, away from the current directory
  qv::TestHost host{qv::TestHostOptions{hostFolder.path().string(), "", ""}};
  BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host));
  LineData line{1, 2, 30, 40};
  EXPECT_EQ(DrawRubberLineCallback(&line), 0);
  BindHost(&NullHostCallback, 0);
  ASSERT_EQ(host.Previews().size(), 1u);
  EXPECT_EQ(host.Previews()[0].type, kTypeLine);
  EXPECT_EQ(host.Previews()[0].mode, 3072);
  EXPECT_EQ(host.Previews()[0].values, (std::vector<double>{1, 2, 30, 40}));
}

}  // namespace
