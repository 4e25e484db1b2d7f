// A perforated sheet's elements in drawing order: contour, hole area, dimensions, the holes row by row in six
// shapes, straight and staggered rows, the repeat unit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "patterns/rurirudova/sheet_drawing.h"
#include "patterns/rurirudova/sheet_layout.h"

namespace {

using qv::SheetAttributes;
using qv::SheetSettings;

// Records each call as a line of text ("circle 30 25 5 @1": the element and the current set's index).
class Recorder : public qv::SheetSink {
 public:
  // Logs each read by name and hands out the indices 0, 1, 2, … in call order, so a set's index
  // shows which read made it. The names are indexed by the enumerator's integer value, in the
  // order listed.
  int ReadAttributes(SheetAttributes which) override {
    static const char* const kNames[] = {"contour", "hole", "area", "dimension", "repeat"};
    calls.push_back(std::string("read ") + kNames[static_cast<int>(which)]);
    // Post-increment: the first read returns 0, and `sets` ends as the number of reads.
    return sets++;
  }
  // Not logged. The index is stamped onto every later element by Add, which is how a test tells
  // which set drew an element.
  void SetCurrent(int index) override { current = index; }
  // Logged without a set index, and like the reads it is dropped by Elements.
  void SetDimensionTextHeight(double height) override { calls.push_back("text height " + Num(height)); }
  void Line(double x1, double y1, double x2, double y2) override {
    Add("line " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2));
  }
  void Circle(double cx, double cy, double r) override { Add("circle " + Num(cx) + " " + Num(cy) + " " + Num(r)); }
  void Arc(double cx, double cy, double r, double start, double end) override {
    Add("arc " + Num(cx) + " " + Num(cy) + " " + Num(r) + " " + Num(start) + " " + Num(end));
  }
  void Dimension(int16_t type, double x1, double y1, double x2, double y2, double offset) override {
    Add("dim" + std::to_string(type) + " " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " " +
        Num(offset));
  }

  // The element lines only, without reads and text heights.
  std::vector<std::string> Elements() const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      // `rfind(prefix, 0) == 0` is a starts-with test. Lines beginning with "read" or "text" are
      // skipped; every element line is kept.
      if (c.rfind("read", 0) != 0 && c.rfind("text", 0) != 0) out.push_back(c);
    }
    return out;
  }
  // Keeps the lines starting with `kind`. Reads and text heights never match "circle", "arc",
  // "line" or "dim", but "line" also catches contour and hole-area lines, not only hole sides.
  std::vector<std::string> Holes(const char* kind) const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      if (c.rfind(kind, 0) == 0) out.push_back(c);
    }
    return out;
  }

  static std::string Num(double v) {
    char text[32];
    // Maps -0.0 to 0 so "-0" never appears. %.6g keeps six significant digits and drops trailing
    // zeros, e.g. 15.5/3 prints as "5.16667" and 290.5 as "290.5".
    std::snprintf(text, sizeof text, "%.6g", v == 0 ? 0.0 : v);
    return text;
  }

  std::vector<std::string> calls;
  int sets = 0;
  // Stays -1 until the drawing's first SetCurrent, so an element drawn before any set is chosen
  // shows "@-1".
  int current = -1;

 private:
  // Tags the element with the set current at the time of the call.
  void Add(const std::string& element) { calls.push_back(element + " @" + std::to_string(current)); }
};

// The attribute sets' indices in read order: contour 0, hole 1, area 2, then repeat 3 (or dimension 3, repeat 4).
SheetSettings Computed(SheetSettings s) {
  // Fills in the counts and actual margins (Anzahlx, RandxIst, …) that the drawing reads. A copy
  // is changed, so the caller's settings stay as typed.
  qv::RecalculatePattern(s);
  return s;
}

// Returns every call, reads and text heights included, for tests that check the full order.
std::vector<std::string> Draw(const SheetSettings& s) {
  Recorder r;
  qv::DrawPerforatedSheet(s, r);
  return r.calls;
}

// Defaults: 500×200 sheet, d 10, pitches 20 and 25. The contour is four lines in set 0, and the
// hole area and dimensions are off, so "read area" and "read repeat" draw nothing. The dimension
// set is never read, which leaves repeat at index 3.
TEST(SheetDrawing, DefaultSheetContourThenHolesRowByRow) {
  Recorder r;
  qv::DrawPerforatedSheet(Computed(SheetSettings{}), r);
  const std::vector<std::string> expectedStart = {
      "read contour", "read hole", "line 0 0 500 0 @0", "line 500 0 500 200 @0", "line 500 200 0 200 @0",
      "line 0 0 0 200 @0", "read area", "read repeat", "circle 30 25 5 @1", "circle 50 25 5 @1",
  };
  // Guards the slice below: with fewer than ten calls, `begin() + 10` would run past the end.
  ASSERT_GE(r.calls.size(), expectedStart.size());
  EXPECT_EQ(std::vector<std::string>(r.calls.begin(), r.calls.begin() + 10), expectedStart);
  const std::vector<std::string> circles = r.Holes("circle");
  // Anzahlx 22 and Anzahly 6 count pitches, so there is one hole more each way: 23 columns by 7
  // rows.
  ASSERT_EQ(circles.size(), 23u * 7u);
  for (int j = 0; j < 7; ++j) {
    for (int i = 0; i < 23; ++i) {
      // x = RandxIst 25 + d/2 5 = 30, plus 20 per column; y = RandyIst 20 + 5 = 25, plus 25 per
      // row. The outer loop over j checks that rows come out one after another.
      EXPECT_EQ(circles[j * 23 + i], "circle " + Recorder::Num(30 + 20 * i) + " " + Recorder::Num(25 + 25 * j) +
                                         " 5 @1");
    }
  }
  EXPECT_EQ(qv::SheetHoleCount(Computed(SheetSettings{})), 161);
}

TEST(SheetDrawing, AreaAndDimensionsComeBeforeTheHoles) {
  SheetSettings s;
  s.Blechbreite = 305;
  s.Blechhoehe = 155;
  s.Durchmesser = 8;
  s.Teilungx = 15;
  s.Teilungy = 20;
  s.Randx = 10;
  s.RandRechts = 12;
  s.Randy = 14;
  s.RandOben = 16;
  s.SetzeBemassung = 1;
  s.LochbereichZeichnen = 1;
  s.AussenkonturZeichnen = 1;  // "Aussenkontur nicht erzeugen"
  // The actual margins are 12.5 left, 14.5 right, 22.5 bottom and 24.5 top, so the area runs from
  // x 12.5 to 305 − 14.5 = 290.5 and from y 22.5 to 155 − 24.5 = 130.5. The contour is off, so
  // "read contour" draws nothing. The dim6 elements are horizontal (equal y) and the dim7 elements
  // vertical (equal x). The overall width and height sit at offset −15.5; the four actual margins
  // sit at half of that.
  const std::vector<std::string> calls = Draw(Computed(s));
  const std::vector<std::string> expected = {
      "read contour", "read hole", "read area",
      "line 290.5 130.5 290.5 22.5 @2", "line 12.5 130.5 12.5 22.5 @2", "line 12.5 130.5 290.5 130.5 @2",
      "line 12.5 22.5 290.5 22.5 @2",
      "read dimension", "text height 5.16667",
      "dim6 0 0 305 0 -15.5 @3", "dim7 0 0 0 155 -15.5 @3", "dim6 0 0 12.5 0 -7.75 @3",
      "dim6 305 0 290.5 0 -7.75 @3", "dim7 0 0 0 22.5 -7.75 @3", "dim7 0 155 0 130.5 -7.75 @3",
      "read repeat", "circle 16.5 26.5 4 @1",
  };
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + expected.size()), expected);
  Recorder r;
  qv::DrawPerforatedSheet(Computed(s), r);
  // With 18 and 5 pitches that is 19×6 holes. The last hole is 16.5 + 18·15 = 286.5 and 26.5 +
  // 5·20 = 126.5.
  EXPECT_EQ(r.Holes("circle").size(), 19u * 6u);
  EXPECT_EQ(r.Holes("circle").back(), "circle 286.5 126.5 4 @1");
}

TEST(SheetDrawing, StaggeredRows) {
  struct Case {
    const char* what;
    int secondShifted, shortened, lengthened;
    int holes;
    const char* firstOfRow1;
    const char* firstOfRow2;
    const char* lastOfRow2;
  } cases[] = {
      // not shortened: the shifted rows reach half a pitch further, so one space less fits (Nx 17)
      {"first shifted", 0, 0, 0, 6 * 18, "circle 27.75 26.5 4", "circle 20.25 46.5 4", "circle 275.25 46.5 4"},
      {"second shifted, shortened", 1, 1, 0, 3 * 19 + 3 * 18, "circle 16.5 26.5 4", "circle 24 46.5 4",
       "circle 279 46.5 4"},
      // lengthened: shifted rows begin one hole further left, all rows move Tx/2 right
      {"second shifted, lengthened", 1, 0, 1, 3 * 18 + 3 * 19, "circle 24 26.5 4", "circle 16.5 46.5 4",
       "circle 286.5 46.5 4"},
  };
  for (const Case& c : cases) {
    SheetSettings s;
    s.Blechbreite = 305;
    s.Blechhoehe = 155;
    s.Durchmesser = 8;
    s.Teilungx = 15;
    s.Teilungy = 20;
    s.Randx = 10;
    s.RandRechts = 12;
    s.Randy = 14;
    s.RandOben = 16;
    s.AnordnungKurz = 1;
    s.KurzBeginnen = c.secondShifted;
    s.Verkuerzt = c.shortened;
    s.Verlaengert = c.lengthened;
    s = Computed(s);
    Recorder r;
    qv::DrawPerforatedSheet(s, r);
    const std::vector<std::string> circles = r.Holes("circle");
    // First shifted: row 2 is unshifted and starts at 20.25; row 1 is half a pitch (7.5) right at
    // 27.75; row 2 ends at 20.25 + 17·15 = 275.25. Second shifted, shortened: row 1 starts at 16.5
    // with 19 holes, and row 2 at 24 with 18, ending at 24 + 17·15 = 279. Lengthened: row 1 has 18
    // holes from 24, and row 2 has 19 from 16.5 to 286.5.
    ASSERT_EQ(static_cast<int>(circles.size()), c.holes) << c.what;
    EXPECT_EQ(qv::SheetHoleCount(s), c.holes) << c.what;
    EXPECT_EQ(circles.front(), std::string(c.firstOfRow1) + " @1") << c.what;
    std::vector<std::string> row2;
    for (const std::string& circle : circles) {
      // Row 2's y is RandyIst 22.5 + d/2 4 + Ty 20 = 46.5. Matching the surrounding text keeps
      // other rows and other sets out.
      if (circle.find(" 46.5 4 @") != std::string::npos) row2.push_back(circle);  // y of row 2
    }
    ASSERT_FALSE(row2.empty()) << c.what;
    EXPECT_EQ(row2.front(), std::string(c.firstOfRow2) + " @1") << c.what;
    EXPECT_EQ(row2.back(), std::string(c.lastOfRow2) + " @1") << c.what;
  }
}

TEST(SheetDrawing, LengthenedRowsKeepTheLeftmostHoleAtTheActualMargin) {
  SheetSettings s;
  s.AnordnungKurz = 1;
  s.Verlaengert = 1;
  s = Computed(s);
  Recorder r;
  qv::DrawPerforatedSheet(s, r);
  // Row 1 is the shifted one: its first hole sits at RandxIst + d/2 = 15 + 5.
  EXPECT_EQ(r.Holes("circle").front(), "circle 20 25 5 @1");
}

TEST(SheetDrawing, ShortenedRowsOfNoSpaceHaveNoHoles) {
  SheetSettings s;
  s.Blechbreite = 50;
  s.AnordnungKurz = 1;
  s.Verkuerzt = 1;
  s = Computed(s);
  // Zero pitches fit, so a shifted row that holds Anzahlx holes holds none. An unshifted row still
  // holds Anzahlx + 1 = 1 hole, centred on the 50-wide sheet. The rows' y values are 20 + 5 + 25
  // per row.
  ASSERT_EQ(s.Anzahlx, 0);
  Recorder r;
  qv::DrawPerforatedSheet(s, r);
  // Rows 1, 3, 5, 7 are shifted and empty; rows 2, 4, 6 hold one hole each, centred at 25.
  EXPECT_EQ(r.Holes("circle"), (std::vector<std::string>{"circle 25 50 5 @1", "circle 25 100 5 @1",
                                                         "circle 25 150 5 @1"}));
  EXPECT_EQ(qv::SheetHoleCount(s), 3);
}

// With Anzahlx and Anzahly at 0 the sheet holds a single hole, and with the contour off Elements
// lists only that hole's four elements, all in set 1. BL 20 sets the slot and rectangle length; d
// keeps its default of 10. Shape 5's extent of 14.1421 puts its centre at 20 + 7.0711.
TEST(SheetDrawing, ShapesInTheirElementOrder) {
  struct Case {
    int shape;
    int staggered;
    std::vector<std::string> elements;
  } cases[] = {
      // one hole at the actual margins (20, 20) plus half its extent
      {2, 0, {"arc 35 25 5 270 90", "arc 25 25 5 90 270", "line 35 30 25 30", "line 35 20 25 20"}},
      {3, 0, {"line 40 30 20 30", "line 40 20 20 20", "line 40 30 40 20", "line 20 30 20 20"}},
      {4, 0, {"line 30 30 20 30", "line 30 20 20 20", "line 30 30 30 20", "line 20 30 20 20"}},
      {5, 0, {"line 34.1421 27.0711 27.0711 34.1421", "line 34.1421 27.0711 27.0711 20",
              "line 20 27.0711 27.0711 34.1421", "line 20 27.0711 27.0711 20"}},
      {6, 0, {"arc 25 35 5 0 180", "arc 25 25 5 180 0", "line 30 35 30 25", "line 20 35 20 25"}},
      // staggered: the first row is shifted by Tx/2, and the sides run upwards, left first
      {6, 1, {"arc 35 35 5 0 180", "arc 35 25 5 180 0", "line 30 25 30 35", "line 40 25 40 35"}},
  };
  for (const Case& c : cases) {
    SheetSettings s;
    s.Lochbild = c.shape;
    s.BL = 20;
    s.AussenkonturZeichnen = 1;
    s.AnordnungKurz = c.staggered;
    s.Anzahlx = 0;
    s.Anzahly = 0;
    s.RandxIst = 20;
    s.RandyIst = 20;
    Recorder r;
    qv::DrawPerforatedSheet(s, r);
    std::vector<std::string> expected;
    for (const std::string& element : c.elements) expected.push_back(element + " @1");
    // The recorder is new for each case, so its indices start again at 0 and the hole set is
    // always 1.
    EXPECT_EQ(r.Elements(), expected) << "shape " << c.shape << (c.staggered ? " staggered" : "");
  }
}

TEST(SheetDrawing, NoHolesForAnUnknownShapeOrANegativeCount) {
  SheetSettings unknown;
  unknown.Lochbild = 7;
  unknown.SetzeBemassung = 1;
  unknown = Computed(unknown);
  Recorder r1;
  qv::DrawPerforatedSheet(unknown, r1);
  // Shape 7 draws no hole yet keeps the contour's 4 lines and 6 dimensions: overall width and
  // height, then the four margins.
  EXPECT_EQ(r1.Holes("line").size(), 4u) << "the contour";
  EXPECT_EQ(r1.Holes("dim").size(), 6u);
  EXPECT_TRUE(r1.Holes("circle").empty());
  EXPECT_TRUE(r1.Holes("arc").empty());
  EXPECT_EQ(qv::SheetHoleCount(unknown), 0);

  SheetSettings tight;
  tight.Blechbreite = 20;
  tight.AnordnungKurz = 1;
  tight.Verlaengert = 1;  // a shifted row would start at column 0 even with a negative count
  // In the layout test, a 20-wide sheet gives −2 pitches for a straight layout. The drawing and
  // SheetHoleCount must both treat a negative count as empty.
  tight = Computed(tight);
  ASSERT_LT(tight.Anzahlx, 0);
  Recorder r2;
  qv::DrawPerforatedSheet(tight, r2);
  EXPECT_TRUE(r2.Holes("circle").empty());
  EXPECT_EQ(r2.Holes("line").size(), 4u);
  EXPECT_EQ(qv::SheetHoleCount(tight), 0);
}

TEST(SheetDrawing, RepeatUnitTakesItsOwnSet) {
  struct Case {
    const char* what;
    int staggered, secondShifted, shortened;
    std::vector<std::string> repeatHoles;  // in drawing order
  } cases[] = {
      {"straight: last two of rows 1 and 2", 0, 0, 0,
       {"circle 450 25 5", "circle 470 25 5", "circle 450 50 5", "circle 470 50 5"}},
      // first shifted: rows 1 and 3 (shifted) at i = Nx, row 2 at i >= Nx
      {"staggered, first shifted", 1, 0, 0,
       {"circle 455 25 5", "circle 445 50 5", "circle 465 50 5", "circle 455 75 5"}},
      {"staggered, second shifted", 1, 1, 0,
       {"circle 465 25 5", "circle 455 50 5", "circle 475 50 5", "circle 465 75 5"}},
      {"staggered, second shifted, shortened", 1, 1, 1,
       {"circle 450 25 5", "circle 440 50 5", "circle 460 50 5", "circle 450 75 5"}},
  };
  for (const Case& c : cases) {
    SheetSettings s;
    s.Wiederholmuster = 1;
    s.AnordnungKurz = c.staggered;
    s.KurzBeginnen = c.secondShifted;
    s.Verkuerzt = c.shortened;
    s = Computed(s);
    Recorder r;
    qv::DrawPerforatedSheet(s, r);
    std::vector<std::string> repeat;
    for (const std::string& circle : r.Holes("circle")) {
      // Keeps only the circles drawn in set 3, the repeat set, because the dimension set is not
      // read here. The " @3" tag is stripped so the expected strings carry coordinates only.
      if (circle.size() > 3 && circle.compare(circle.size() - 3, 3, " @3") == 0) {
        repeat.push_back(circle.substr(0, circle.size() - 3));
      }
    }
    EXPECT_EQ(repeat, c.repeatHoles) << c.what;
  }
}

// The element count the sheet's cap weighs is what the sheet draws, for every shape and with the contour, the hole
// area and the dimensions on and off: a round hole one element, any other four.
TEST(SheetDrawing, ElementCountIsWhatTheSheetDraws) {
  // 8 shapes (including 0 and 7, which draw no holes) × 8 option patterns (bit 0 contour, bit 1
  // hole area, bit 2 dimensions) × straight or staggered gives 128 settings, each compared with
  // the recorded element count.
  for (int shape = 0; shape <= 7; ++shape) {
    for (int options = 0; options < 8; ++options) {
      for (int staggered = 0; staggered <= 1; ++staggered) {
        SheetSettings s;
        s.Lochbild = shape;
        s.AnordnungKurz = staggered;
        s.AussenkonturZeichnen = options & 1;
        s.LochbereichZeichnen = (options >> 1) & 1;
        s.SetzeBemassung = (options >> 2) & 1;
        s = Computed(s);
        Recorder r;
        qv::DrawPerforatedSheet(s, r);
        EXPECT_EQ(qv::SheetElementCount(s), static_cast<int64_t>(r.Elements().size()))
            << "shape " << shape << ", options " << options << ", staggered " << staggered;
      }
    }
  }
  SheetSettings squares;
  squares.Lochbild = 3;
  squares = Computed(squares);
  // A square hole is four lines, and the default contour adds its own four lines.
  EXPECT_EQ(qv::SheetElementCount(squares), 4 * qv::SheetHoleCount(squares) + 4);
}

}  // namespace
