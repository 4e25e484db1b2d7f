// Dimvor.dll through the stand-in host: baseline and ordinate dimensions from a reference point, diameter and
// thread dimensions with the recognition of threads, the thread pitch and the tolerance modifier symbols. The
// expected geometry is worked out here from the points the user gave.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "tests/e2e/dimvor_fixture.h"

namespace dimvor_dimensions_test {
namespace {

using qv::test::kEps;

// Adds script builders to the host fixture for the dimension commands. Because Run clears the
// host's recorded calls first, each ArgsOf or Called check in these tests sees only the most
// recent Run.
class DimvorDimensions : public qv::test::DimvorHost {
 protected:
  // The steps written in this file's code page (umlauts in captions), as the UTF-8 of a script.
  void Steps(const std::string& ansi) { Script(qv::AnsiToUtf8(ansi).c_str()); }
  // The dialog of 101 with d1 and d2, then R, A, S and the measured points.
  static std::string BaselineScript(const std::string& points) {
    // The caller's point steps are appended right after the dialog step's closing brace and comma,
    // so they must come as a bare comma-joined list, which is what Points returns.
    return "{\"steps\":[{\"dialog\":\"Abstände Maßlinien\",\"actions\":[{\"set\":1,\"text\":\"10\"},"
           "{\"set\":2,\"text\":\"7\"},{\"ok\":true}]}," + points + "]}";
  }
  // Joins one point step per entry with commas between them and none at either end; an empty list
  // gives an empty string. std::to_string writes doubles with six decimals, so 30 becomes
  // 30.000000, which is still a valid JSON number.
  static std::string Points(const std::vector<PointXY>& points) {
    std::string steps;
    for (const PointXY& p : points) {
      steps += (steps.empty() ? "" : ",") + std::string("{\"point\":[") + std::to_string(p.x) + "," +
               std::to_string(p.y) + "]}";
    }
    return steps;
  }
  // Copies the data of each element of the given type, in the order OfType walks the drawing.
  // Tests therefore index results by creation order, for example dims[0] for the first measured
  // point.
  std::vector<DimensionData> Dimensions(int16_t type) {
    std::vector<DimensionData> found;
    for (const qv::Element* e : OfType(type)) found.push_back(e->As<DimensionData>());
    return found;
  }
};

// Compares both ends of the dimension line (not the measured points x1..y2) within kEps.
void ExpectLine(const DimensionData& d, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(d.lineX1, x1, kEps);
  EXPECT_NEAR(d.lineY1, y1, kEps);
  EXPECT_NEAR(d.lineX2, x2, kEps);
  EXPECT_NEAR(d.lineY2, y2, kEps);
}

// Points are R (0,0), A (100,0), which sets the reference direction along x, then S, then two
// measured points. With d1 = 10 and d2 = 7, a side point below gives lines at -10 and -10 - 7 =
// -17; a side point above mirrors them to 10 and 17. The value for (80,5) is 80, its distance
// along the reference direction, not the 80.16 straight-line distance.
TEST_F(DimvorDimensions, BaselineDimensionsStackOutwardsOnTheSideOfTheSidePoint) {
  struct Case {
    PointXY side;
    double first;
    double second;
  };
  for (const Case& c : {Case{{50, -20}, -10, -17}, Case{{50, 20}, 10, 17}}) {
    // A fresh empty drawing per case, so Dimensions finds only the two dimensions of this run.
    LoadDrawing("");
    Steps(BaselineScript(Points({{0, 0}, {100, 0}, c.side, {30, 0}, {80, 5}})));
    EXPECT_EQ(Run("101"), 0);
    const std::vector<DimensionData> dims = Dimensions(kTypeDimParallel);
    ASSERT_EQ(dims.size(), 2u) << c.side.y;
    EXPECT_NEAR(dims[0].value, 30, kEps);
    EXPECT_NEAR(dims[1].value, 80, kEps);
    EXPECT_NEAR(dims[1].x1, 0, kEps);
    EXPECT_NEAR(dims[1].x2, 80, kEps);
    EXPECT_NEAR(dims[1].y2, 5, kEps);
    ExpectLine(dims[0], 0, c.first, 30, c.first);
    ExpectLine(dims[1], 0, c.second, 80, c.second);
  }
  // Only the final three recorded commands are compared, so whatever was recorded before them does
  // not affect the check.
  const std::vector<std::string>& commands = host().Commands();
  ASSERT_GE(commands.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(commands.end() - 3, commands.end()),
            (std::vector<std::string>{"PushFunc ModeEpt", "PushFunc ModeFree", "PushFunc ModeMpt"}));
  // The built-in texts, stored in OEM, read as a person sees them: R, A, S, then each measured point.
  EXPECT_EQ(ArgsOf(kCodeSetMouseTexts),
            (std::vector<std::string>{"left=Bezugspkt right=Abbrechen mode=116",
                                      "left=Pkt ausricht right=Abbrechen mode=116",
                                      "left=Seite Maßkette right=Abbrechen mode=116",
                                      "left=nächster Punkt right=Abbrechen mode=116",
                                      "left=nächster Punkt right=Abbrechen mode=116",
                                      "left=nächster Punkt right=Abbrechen mode=116"}));
  // The prompt is shown once per run, and the mouse texts above once per step: three for R, A, S
  // and one for each of the three point requests, the last of which ends the script.
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{"Bezugbemaßung"});
}

// R (0,0) and A (0,100) make the reference direction vertical. The side point at x = 20 puts the
// dimension line at x = +10 (d1). The measured point (0,30) gives value 30 with its text turned to
// pi/2.
TEST_F(DimvorDimensions, BaselineDimensionsAlongAVerticalReferenceLine) {
  LoadDrawing("");
  Steps(BaselineScript(Points({{0, 0}, {0, 100}, {20, 50}, {0, 30}})));
  Run("101");
  const std::vector<DimensionData> dims = Dimensions(kTypeDimParallel);
  ASSERT_EQ(dims.size(), 1u);
  ExpectLine(dims[0], 10, 0, 10, 30);
  EXPECT_NEAR(dims[0].value, 30, kEps);
  EXPECT_NEAR(dims[0].textAngle, std::numbers::pi / 2, kEps);
}

TEST_F(DimvorDimensions, ACancelledSeriesReturnsToTheDialogWithItsDistances) {
  LoadDrawing("");
  // The second showing keeps d1 = |-4| and d2 = 7: the first line of the second series lies 4 below.
  Steps(("{\"steps\":[{\"dialog\":\"Abstände Maßlinien\",\"actions\":[{\"set\":1,\"text\":\"-4\"},"
          "{\"set\":2,\"text\":\"7\"},{\"ok\":true}]}," + Points({{0, 0}, {100, 0}, {50, -20}, {30, 0}}) +
          ",{\"point\":null},{\"dialog\":\"Abstände Maßlinien\",\"actions\":[{\"ok\":true}]}," +
          Points({{0, 0}, {100, 0}, {50, -20}, {60, 0}}) + "]}"));
  // The null point ends the first series and brings back the dialog, where OK alone keeps the
  // earlier entries. The second series then starts again at d1 rather than continuing the stack,
  // so both lines lie at y = -4.
  Run("101");
  const std::vector<DimensionData> dims = Dimensions(kTypeDimParallel);
  ASSERT_EQ(dims.size(), 2u);
  ExpectLine(dims[0], 0, -4, 30, -4);
  ExpectLine(dims[1], 0, -4, 60, -4);
}

// One distance, 10, from the dialog. Both dimension lines share y = -10 instead of stacking, and
// each text runs along +y (runX 0, runY positive), crossing the horizontal line.
TEST_F(DimvorDimensions, OrdinateDimensionsShareOneLineWithTheirTextsAcrossIt) {
  LoadDrawing("");
  Steps(("{\"steps\":[{\"dialog\":\"Abstand Maßkette\",\"actions\":[{\"set\":1,\"text\":\"10\"},{\"ok\":true}]}," +
          Points({{0, 0}, {100, 0}, {50, -20}, {30, 0}, {80, 5}}) + "]}"));
  Run("102");
  const std::vector<DimensionData> dims = Dimensions(kTypeDimParallel);
  ASSERT_EQ(dims.size(), 2u);
  ExpectLine(dims[0], 0, -10, 30, -10);
  ExpectLine(dims[1], 0, -10, 80, -10);
  for (const DimensionData& d : dims) {
    EXPECT_NEAR(d.textAngle, std::numbers::pi / 2, kEps);
    EXPECT_NEAR(d.value0, std::numbers::pi / 2, kEps);
    EXPECT_NEAR(d.runX, 0, kEps);
    EXPECT_GT(d.runY, 0);
  }
  // Two showings of the dialog are expected within this single run, both with the same caption.
  EXPECT_EQ(ArgsOf(kCodeInputDialog), (std::vector<std::string>{"count=1 caption=Abstand Maßkette",
                                                                 "count=1 caption=Abstand Maßkette"}));
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{"Koordinatenmaß"});
}

// At x = 20 an r 4 circle has an arc of 5, below 1.5 · 4 = 6, so it counts as a thread. At x = 40
// the arc of 6 is not below 6, so that circle is dimensioned. The r 5 circle at the origin has no
// arc and is dimensioned too.
constexpr const char* kCircles =
    "circle a=1,0,1,1,0,0 cx=20 cy=0 r=4\narc a=1,0,1,1,0,0 cx=20 cy=0 r=5 start=0 end=4.7\n"
    "circle a=1,0,1,1,0,0 cx=40 cy=0 r=4\narc a=1,0,1,1,0,0 cx=40 cy=0 r=6 start=0 end=4.7\n"
    "circle a=1,0,1,1,0,0 cx=0 cy=0 r=5\n";

// Field 1 sets the angle to 45 before button 4 is clicked; the origin circle's measured points
// then lie at ±5·cos 45 on both axes.
TEST_F(DimvorDimensions, DiameterDimensionsLeaveThreadsAlone) {
  LoadDrawing(kCircles);
  SelectAll("{\"dialog\":\"Durchmesserbemassung\",\"actions\":[{\"set\":1,\"text\":\"45\"},{\"click\":4}]},");
  EXPECT_EQ(Run("108"), 0);
  // In drawing order, the circle at 40 comes before the one at the origin, so dims[0] is at 40 and
  // dims[1] at the origin.
  const auto dims = OfType(kTypeDimDiameter);
  ASSERT_EQ(dims.size(), 2u) << "the circle inside an arc below 1.5 r is a thread";
  const DimensionData& at40 = dims[0]->As<DimensionData>();
  EXPECT_NEAR((at40.x1 + at40.x2) / 2, 40, kEps);
  const DimensionData& d = dims[1]->As<DimensionData>();
  const double c = 5 * std::cos(std::numbers::pi / 4);
  EXPECT_NEAR(d.x1, -c, 1e-4);
  EXPECT_NEAR(d.y1, -c, 1e-4);
  EXPECT_NEAR(d.x2, c, 1e-4);
  EXPECT_NEAR(d.y2, c, 1e-4);
  // 15 = D + r off the diameter, towards (-sin 45, cos 45).
  EXPECT_NEAR(d.lineX1 - d.x1, -15 * std::sin(std::numbers::pi / 4), kEps);
  EXPECT_NEAR(d.lineY1 - d.y1, 15 * std::cos(std::numbers::pi / 4), kEps);
  // The value is the diameter, 2 · 5 = 10; the text below holds one prefix byte before the number
  // and a trailing space.
  EXPECT_NEAR(d.value, 10, kEps);
  ASSERT_FALSE(dims[1]->text.empty());
  EXPECT_EQ(dims[1]->text, "\xD8" "10 ");
  EXPECT_EQ(ArgsOf(kCodeSetSelectionFilter), std::vector<std::string>{"mask=16 second=0"});
}

// Centres compare exactly (-0 and 0 alike), and any one of several arcs at a centre makes the circle a thread.
TEST_F(DimvorDimensions, ThreadsAmongSeveralArcsAtACentreAndCentresApartByLittle) {
  // At 0, centres of -0 and 0 compare equal, so that circle is a thread. At 20, only the arc of 5
  // is below 6, yet one such arc is enough. At 40, the arc's centre is off by 0.000001, so no
  // match. At 60, 6 is not below 6. Only 40 and 60 remain.
  LoadDrawing(
      "circle a=1,0,1,1,0,0 cx=-0 cy=0 r=4\narc a=1,0,1,1,0,0 cx=0 cy=-0 r=5 start=0 end=4.7\n"
      "circle a=1,0,1,1,0,0 cx=20 cy=0 r=4\narc a=1,0,1,1,0,0 cx=20 cy=0 r=10 start=0 end=4.7\n"
      "arc a=1,0,1,1,0,0 cx=20 cy=0 r=5 start=0 end=4.7\narc a=1,0,1,1,0,0 cx=20 cy=0 r=1 start=0 end=4.7\n"
      "circle a=1,0,1,1,0,0 cx=40 cy=0 r=4\narc a=1,0,1,1,0,0 cx=40.000001 cy=0 r=5 start=0 end=4.7\n"
      "circle a=1,0,1,1,0,0 cx=60 cy=0 r=4\narc a=1,0,1,1,0,0 cx=60 cy=0 r=6 start=0 end=4.7\n");
  SelectAll("{\"dialog\":\"Durchmesserbemassung\",\"actions\":[{\"click\":4}]},");
  Run("108");
  std::vector<double> centres;
  for (const qv::Element* dim : OfType(kTypeDimDiameter)) {
    centres.push_back((dim->As<DimensionData>().x1 + dim->As<DimensionData>().x2) / 2);
  }
  EXPECT_EQ(centres, (std::vector<double>{40, 60})) << "an arc of 6 is not below 1.5 r";

  // The thread command works the other way round: the concentric circle must be above 0.5 · r of
  // the arc. For r = 5 that bound is 2.5, so 2.6 qualifies (even among 1 and 2), while exactly 2.5
  // at x = 30 does not. The text is M followed by the arc's diameter, 10.
  LoadDrawing(
      "arc a=1,0,1,1,0,0 cx=5 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=1\n"
      "circle a=1,0,1,1,0,0 cx=5 cy=5 r=2.6\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=2\n"
      "arc a=1,0,1,1,0,0 cx=30 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=30 cy=5 r=2.5\n");
  SelectAll("{\"dialog\":\"Gewindebemassung\",\"actions\":[{\"click\":4}]},");
  Run("109");
  const auto threads = OfType(kTypeDimDiameter);
  ASSERT_EQ(threads.size(), 1u) << "a circle of 2.5 is not above 0.5 r";
  EXPECT_EQ(threads[0]->text, "M10 ");
}

// Button 3 turns recognition off and the dialog comes back; button 4 then proceeds. With
// recognition off, all three circles of kCircles are dimensioned, threads included.
TEST_F(DimvorDimensions, TheRecognitionButtonSwitchesAndLabelsTheRecognition) {
  LoadDrawing(kCircles);
  SelectAll("{\"dialog\":\"Durchmesserbemassung\",\"actions\":[{\"click\":3}]},"
            "{\"dialog\":\"Durchmesserbemassung\",\"actions\":[{\"click\":4}]},");
  Run("108");
  EXPECT_EQ(OfType(kTypeDimDiameter).size(), 3u) << "without recognition every circle";
  EXPECT_TRUE(host().Called(kCodeInputDialog));
}

TEST_F(DimvorDimensions, ThreadDimensionsOnArcsWithAConcentricCircle) {
  struct Case {
    const char* unit;
    const char* elements;
    const char* text;  // "": no dimension
    double value;
  };
  // The circle of 4.2 is above 2.5 and gives M10. The circle of 2 is not, and gives no dimension.
  // With unit 0, an arc of 0.25 (diameter 0.5) with a circle of 0.2 above 0.125 gives 12.7, which
  // is 0.5 · 25.4.
  const Case cases[] = {
      {"1", "arc a=1,0,1,1,0,0 cx=5 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=4.2\n", "M10 ", 10},
      {"1", "arc a=1,0,1,1,0,0 cx=5 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=2\n", "", 0},
      {"0", "arc a=1,0,1,1,0,0 cx=1 cy=1 r=0.25 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=1 cy=1 r=0.2\n", "M12.7 ",
       12.7},
  };
  for (const Case& c : cases) {
    // Written directly rather than through LoadDrawing, because LoadDrawing always writes unit 1.
    WriteWorkFile("dimvor.qvd", std::string("quorvis-drawing 1\nscale 1\nunit ") + c.unit +
                                    "\ncurrent a=1,0,1,1,0,0\nelements\n" + c.elements);
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\dimvor.qvd"));
    SelectAll("{\"dialog\":\"Gewindebemassung\",\"actions\":[{\"click\":4}]},");
    Run("109");
    const auto dims = OfType(kTypeDimDiameter);
    ASSERT_EQ(dims.size(), std::string(c.text).empty() ? 0u : 1u) << c.elements;
    if (dims.empty()) continue;
    EXPECT_EQ(dims[0]->text, c.text);
    EXPECT_NEAR(dims[0]->As<DimensionData>().value, c.value, 1e-9);
  }
}

// A circle or thread whose centre plus radius passes the largest number: its dimension would hold "inf" and "nan",
// so it is refused with a message and nothing is drawn; a finite neighbour is still dimensioned.
TEST_F(DimvorDimensions, ADimensionBeyondTheNumbersIsRefusedWithAMessage) {
  // 1.7e308 plus 1e308 exceeds the largest double (about 1.8e308), so only the second, ordinary
  // element of each case can be dimensioned, with diameter 10.
  struct Case {
    const char* parameter;
    const char* elements;
    const char* dialog;
  } cases[] = {
      {"109",
       "arc a=1,0,1,1,0,0 cx=1.7e308 cy=5 r=1e308 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=1.7e308 cy=5 r=0.9e308\n"
       "arc a=1,0,1,1,0,0 cx=5 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=4.2\n",
       "Gewindebemassung"},
      {"108", "circle a=1,0,1,1,0,0 cx=1.7e308 cy=5 r=1e308\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=5\n",
       "Durchmesserbemassung"},
  };
  for (const Case& c : cases) {
    LoadDrawing(c.elements);
    SelectAll(std::string("{\"dialog\":\"") + c.dialog + "\",\"actions\":[{\"click\":4}]},");
    // Cleared just before Run, so the count covers this run's message alone.
    qv::ClearMessageBoxes();
    EXPECT_EQ(Run(c.parameter), 0);
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.parameter;
    EXPECT_EQ(qv::MessageBoxes()[0].caption, "Bemaßung");
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Das Maß überschreitet den Zahlenbereich der Zeichnung und wird nicht gezeichnet.");
    const auto dims = OfType(kTypeDimDiameter);
    ASSERT_EQ(dims.size(), 1u) << c.parameter << ": only the finite one\n" << host().Dump(false);
    EXPECT_NEAR(dims[0]->As<DimensionData>().value, 10, 1e-9) << c.parameter;
  }
}

TEST_F(DimvorDimensions, ThreadDimensionsWithoutRecognitionDimensionNothing) {
  LoadDrawing("arc a=1,0,1,1,0,0 cx=5 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=4.2\n");
  SelectAll("{\"dialog\":\"Gewindebemassung\",\"actions\":[{\"click\":3}]},"
            "{\"dialog\":\"Gewindebemassung\",\"actions\":[{\"click\":4}]},");
  Run("109");
  EXPECT_TRUE(OfType(kTypeDimDiameter).empty());
}

// Six scales times five commands. Each must leave the dump identical to the snapshot taken after
// the scale was set, show exactly one message, and ask nothing first. The message is checked only
// as a prefix through rfind at position 0.
TEST_F(DimvorDimensions, AScaleOfZeroNegativeOrNoFiniteNumberEndsTheCommandWithOneMessage) {
  // Each command as the user would run it to the end on a drawing of scale 1.
  struct Command {
    const char* parameter;
    const char* elements;
    std::string before;  // steps before the selection of every element; none for 101 and 102
    std::string steps;   // the whole script of 101 and 102
  };
  // R, A, S and a single measured point, enough for 101 and 102 to finish one series at scale 1.
  const std::string points = Points({{0, 0}, {100, 0}, {50, -20}, {30, 0}});
  const Command commands[] = {
      {"101", "", "", BaselineScript(points)},
      {"102", "", "",
       "{\"steps\":[{\"dialog\":\"Abstand Maßkette\",\"actions\":[{\"ok\":true}]}," + points + "]}"},
      {"108", kCircles, "{\"dialog\":\"Durchmesserbemassung\",\"actions\":[{\"click\":4}]},", ""},
      {"109", "arc a=1,0,1,1,0,0 cx=5 cy=5 r=5 start=0 end=4.7\ncircle a=1,0,1,1,0,0 cx=5 cy=5 r=4.2\n",
       "{\"dialog\":\"Gewindebemassung\",\"actions\":[{\"click\":4}]},", ""},
      {"113",
       "dim-parallel a=1,0,1,1,0,0 x1=0 y1=0 x2=16 y2=0 lx1=0 ly1=2 lx2=16 ly2=2 value=16 m16=2.5 height=3.5 "
       "m32=0.5 tx=5 ty=3 runx=5.5 risey=3.5 \"16\"\n",
       "", ""},
  };
  for (const double scale : {0.0, -0.0, -0.5, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    for (const Command& c : commands) {
      LoadDrawing(c.elements);
      // Set after loading and before the snapshot, so the snapshot already holds the changed scale
      // and only the command's own changes would differ.
      host().SetDrawingUnit(scale, kUnitMillimetre);
      const std::string drawing = host().Dump(false);
      // 108, 109 and 113 get the whole-drawing selection (113 with no steps before it); 101 and
      // 102 get their scripted dialogs and points instead.
      if (c.steps.empty()) {
        SelectAll(c.before);
      } else {
        Steps(c.steps);
      }
      qv::ClearMessageBoxes();
      EXPECT_EQ(Run(c.parameter), 0);
      EXPECT_EQ(host().Dump(false), drawing) << c.parameter << " at scale " << scale;
      ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.parameter << " at scale " << scale;
      EXPECT_EQ(qv::MessageBoxes()[0].caption, "Bemaßung");
      EXPECT_EQ(qv::MessageBoxes()[0].text.rfind("Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.", 0), 0u)
          << qv::MessageBoxes()[0].text;
      EXPECT_FALSE(host().Called(kCodeInputDialog)) << c.parameter << ": no question before the message";
      EXPECT_FALSE(host().Called(kCodeSelectElements)) << c.parameter;
    }
  }
}

TEST_F(DimvorDimensions, ThePitchGoesBehindTheNumberAsSuffix) {
  struct Case {
    const char* typed;  // null: the pitch chosen from the list
    const char* text;
    int prefix;
    int suffix;
    const char* expected;
    int expectedSuffix;
  };
  // The pitch replaces the old suffix and is followed by a space that the suffix count includes.
  // x1.5 plus the space is 5; x3 plus the space is 3; in M16x1.5 the old suffix of 5 gives way to
  // x1.25 plus the space, 6. The prefix count of 1 stays.
  const Case cases[] = {
      {nullptr, "M12 ", 1, 0, "M12x1.5 ", 5},
      {"x3", "M12 ", 1, 0, "M12x3 ", 3},
      {"x1.25", "M16x1.5 ", 1, 5, "M16x1.25 ", 6},
  };
  for (const Case& c : cases) {
    LoadDrawing("dim-diameter a=1,0,1,1,0,0 x1=0 y1=0 x2=12 y2=0 lx1=0 ly1=2 lx2=12 ly2=2 value=12 m16=2.5 "
                "height=3.5 m32=0.5 tx=2 ty=3 runx=12 risey=3.5 prefix=" + std::to_string(c.prefix) +
                " suffix=" + std::to_string(c.suffix) + " \"" + c.text + "\"\n");
    const std::string action = c.typed == nullptr ? "{\"choose\":1014,\"entry\":\"x1.5\"}"
                                                  : std::string("{\"set\":1014,\"text\":\"") + c.typed + "\"}";
    // Dialog 123 is addressed by its number within the Dimvor library. Field 1014 is either picked
    // from its list or typed.
    SelectAll("{\"dialog\":123,\"library\":\"Dimvor\",\"actions\":[" + action + ",{\"ok\":true}]},");
    Run("110");
    const qv::Element& d = *OfType(kTypeDimDiameter).front();
    EXPECT_EQ(d.text, c.expected);
    EXPECT_EQ(d.As<DimensionData>().prefixLength, 1);
    EXPECT_EQ(d.As<DimensionData>().suffixLength, c.expectedSuffix);
  }
}

// Cancelling the first dialog ends the command before any selection is requested, so the text
// stays as loaded.
TEST_F(DimvorDimensions, APitchDialogCancelledChangesNothing) {
  LoadDrawing("dim-diameter a=1,0,1,1,0,0 x1=0 y1=0 x2=12 y2=0 lx1=0 ly1=2 lx2=12 ly2=2 value=12 \"M12 \"\n");
  Script("{\"steps\":[{\"dialog\":123,\"actions\":[{\"cancel\":true}]}]}");
  Run("110");
  EXPECT_EQ(OfType(kTypeDimDiameter).front()->text, "M12 ");
  EXPECT_FALSE(host().Called(kCodeSelectElements));
}

// The profile's Color, Layer and Gruppe are applied to both the letter and its circle. Button 1003
// chooses the letter P. Both are centred on the clicked point (40,30), the circle with radius 2.8,
// and are inserted as one named group.
TEST_F(DimvorDimensions, AToleranceModifierIsACircledLetterPlacedByTheUser) {
  LoadDrawing("");
  WriteWorkFile("Dimvor.ini", "[Bemassung]\r\nColor=3\r\nLstyle=2\r\nWidth=2\r\nPen=4\r\nLayer=5\r\nGruppe=6\r\n");
  Script("{\"steps\":[{\"dialog\":125,\"library\":\"Dimvor\",\"actions\":[{\"click\":1003},{\"ok\":true}]},"
         "{\"point\":[40,30]}]}");
  Run("116");
  const auto groups = OfType(kTypeGroupHeader);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->text, "QuorBemassungssymbol.mac");
  const auto letters = OfType(kTypeTextLine);
  const auto circles = OfType(kTypeCircle);
  ASSERT_EQ(letters.size(), 1u);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(letters[0]->text, "P");
  const TextData& t = letters[0]->As<TextData>();
  EXPECT_NEAR(t.x + t.width / 2, 40, kEps);
  EXPECT_NEAR(t.y + t.height / 2, 30, kEps);
  const CircleData& c = circles[0]->As<CircleData>();
  EXPECT_NEAR(c.cx, 40, kEps);
  EXPECT_NEAR(c.cy, 30, kEps);
  EXPECT_NEAR(c.r, 2.8, kEps);
  for (const qv::Element* e : {letters[0], circles[0]}) {
    EXPECT_EQ(e->attributes.colour, 3);
    EXPECT_EQ(e->attributes.layer, 5);
    EXPECT_EQ(e->attributes.group, 6);
  }
  // The dimension text settings while the letter is laid out, then the settings of before.
  EXPECT_EQ(ArgsOf(kCodeSetTextSettings), (std::vector<std::string>{"height=3.5 width=2.5 spacing=0.5",
                                                                      "height=3.5 width=2.5 spacing=0.5"}));
  // Letter and circle arrive in one group insertion, not as separate elements.
  EXPECT_EQ(ArgsOf(kCodeInsertElementGroup).size(), 1u);
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{"Symbol setzen"});
}

// The first run takes OK without a choice and places the first kind, M, at (0,0). The second run
// is cancelled. Since Run clears the recorded calls, the SetTextSettings check covers only the
// cancelled second run.
TEST_F(DimvorDimensions, TheModifierDialogOpensWithTheFirstKindAndCancelPlacesNothing) {
  LoadDrawing("");
  Script("{\"steps\":[{\"dialog\":125,\"actions\":[{\"ok\":true}]},{\"point\":[0,0]},"
         "{\"dialog\":125,\"actions\":[{\"cancel\":true}]}]}");
  Run("116");
  Run("116");
  ASSERT_EQ(OfType(kTypeTextLine).size(), 1u);
  EXPECT_EQ(OfType(kTypeTextLine)[0]->text, "M");
  EXPECT_FALSE(host().Called(kCodeSetTextSettings)) << "a cancelled dialog changes no settings";
}

// Button 1004, then a null point, cancels the placement. No group is inserted, yet the text
// settings are still set and then restored (two calls), and changes are finished once.
TEST_F(DimvorDimensions, ACancelledPlacementStillRestoresTheTextSettings) {
  LoadDrawing("");
  Script("{\"steps\":[{\"dialog\":125,\"actions\":[{\"click\":1004},{\"ok\":true}]},{\"point\":null}]}");
  Run("116");
  EXPECT_TRUE(OfType(kTypeGroupHeader).empty());
  EXPECT_EQ(ArgsOf(kCodeSetTextSettings).size(), 2u);
  EXPECT_EQ(ArgsOf(kCodeFinishChanges).size(), 1u);
}

}  // namespace
}  // namespace dimvor_dimensions_test
