// Decorative-bar placement: the marker rule, the insertion point of each alignment, and the completion step in
// the stand-in host (macro at each marker's axis inside the grid, thirteen entries in OEM, marker deleted; a
// macro file that cannot be inserted leaves its marker; a stale marker state does not reach the next walk).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metal/zierstab_placement.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Cases show the rule: the first bar, then steps of next minus first up to the count of 12; a
// first bar past the count marks none, a next not after the first marks only the first, and a
// first of 0 starts counting at the step (0, 3 gives 3, 6, 9, 12).
TEST(DecorativeBarMarkerRule, MarksTheBarsOfTheArrangement) {
  struct Case { int32_t first, next; std::vector<int32_t> bars; } cases[] = {
      {1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {1, 3, {1, 3, 5, 7, 9, 11}},
      {2, 5, {2, 5, 8, 11}},
      {4, 4, {4}},
      {13, 14, {}},
      {5, 3, {5}},
      {0, 3, {3, 6, 9, 12}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkerBars(c.first, c.next, 12), c.bars) << c.first << " and " << c.next;
  }
  // A default marker set, as a grid without decorative bars gets.
  DecorativeBarMarkers none;
  EXPECT_FALSE(none.NextBarIsMarker()) << "a grid without decorative bars marks nothing";
}

// The axis is in drawing units; the offsets and the bar length are millimetres, scaled like the macro.
TEST(DecorativeBarInsertion, FollowsTheAlignmentAtTheDrawingsUnitScale) {
  // With offsetX 5, offsetY 10 and barLength 700: alignment 1 is the axis start, 2 is the axis
  // middle plus offsetX and minus offsetY (100 + 5, 400 - 10), 3 is the axis end minus the bar
  // length (770 - 700), and 0 or 4 give (0, 0). At scale 0.2 the offsets become 1 and 2 and the
  // length 140, so 2 gives (21, 78) and 3 gives 154 - 140 = 14.
  struct Case { double unitScale; LineData axis; int32_t alignment; double x, y; } cases[] = {
      {1, {100, 30, 100, 770}, 1, 100, 30},   {1, {100, 30, 100, 770}, 2, 105, 390},
      {1, {100, 30, 100, 770}, 3, 100, 70},   {1, {100, 30, 100, 770}, 0, 0, 0},
      {1, {100, 30, 100, 770}, 4, 0, 0},      {0.2, {20, 6, 20, 154}, 1, 20, 6},
      {0.2, {20, 6, 20, 154}, 2, 21, 78},     {0.2, {20, 6, 20, 154}, 3, 20, 14},
      {2, {200, 60, 200, 1540}, 2, 210, 780}, {2, {200, 60, 200, 1540}, 3, 200, 140},
      {1 / 25.4, {4, 1, 4, 31}, 2, 4 + 5 / 25.4, 16 - 10 / 25.4}, {1 / 25.4, {4, 1, 4, 31}, 3, 4, 31 - 700 / 25.4},
  };
  for (const auto& c : cases) {
    DecorativeBarState state;
    state.alignment = c.alignment;
    state.offsetX = 5;
    state.offsetY = 10;
    state.barLength = 700;
    const PointXY point = DecorativeBarInsertionPoint(state, c.axis, c.unitScale);
    EXPECT_DOUBLE_EQ(point.x, c.x) << c.alignment << " at " << c.unitScale;
    EXPECT_DOUBLE_EQ(point.y, c.y) << c.alignment << " at " << c.unitScale;
  }
}

// A grid as the generators insert it: a plain bar and two markers, each holding its axis.
constexpr const char* kGrid =
    "quorvis-drawing 1\n"
    "elements\n"
    "group a=1,0,1,1,0,0 \"Gitterfeld\"\n"
    "  group a=1,0,1,1,0,0 \"??Hilfsstab\"\n"
    "    info \"Bezeichnung:Stab\"\n"
    "    line a=1,0,1,1,0,0 x1=100 y1=30 x2=100 y2=770\n"
    "  end a=1,0,1,1,0,0\n"
    "  group a=1,0,1,1,0,0 \"Stab\"\n"
    "    line a=1,0,1,1,0,0 x1=200 y1=30 x2=200 y2=770\n"
    "  end a=1,0,1,1,0,0\n"
    "  group a=1,0,1,1,0,0 \"??Hilfsstab\"\n"
    "    line a=1,0,1,1,0,0 x1=300 y1=30 x2=300 y2=770\n"
    "  end a=1,0,1,1,0,0\n"
    "end a=1,0,1,1,0,0\n";

// The decorative bar's macro file, with a group of its own inside.
constexpr const char* kMacro =
    "quorvis-drawing 1\n"
    "fileinfo \"Bezeichnung:aus der Datei\"\n"
    "elements\n"
    "group a=1,0,1,1,0,0 \"Ranke\"\n"
    "  circle a=1,0,1,1,0,0 cx=0 cy=0 r=20\n"
    "end a=1,0,1,1,0,0\n"
    "line a=1,0,1,1,0,0 x1=0 y1=-50 x2=0 y2=50\n";

// Each test starts from the two-marker grid, the macro under Mac, and a hand-over file placing
// bars 1 and 3 with alignment 2; StabDY is written as an expression so the host's evaluation of it
// can be seen.
class DecorativeBarPlacement : public qv::test::UiFixture {
 protected:
  DecorativeBarPlacement() {
    WriteWorkFile("grid.qvd", kGrid);
    WriteWorkFile("Mac/zier.mac", kMacro);
    WriteWorkFile("kelvrin/Zierstabuebergabe.ini",
                  "[Uebergabe]\r\nBezeichnung=Zierstab Blüte\r\nWerkstoff=S235JR\r\nHersteller=Schmiede\r\n"
                  "Stablaenge=700\r\nNorm=DIN 1\r\nPreis=18.50\r\nGewicht=3.2\r\nEinheit=Stk\r\nKlasse=Zier\r\n"
                  "Herstellerartikelnr=H-1\r\nArtikelnr=A-1\r\nDatei=C:\\QUORVIS\\Mac\\zier.mac\r\n"
                  "StabDX=5\r\nStabDY=2*5\r\n"
                  "[Anordnung]\r\nZierstab1=1\r\nZierstab2=3\r\nAusrichtung=2\r\n");
  }

  // The first handle is the outer grid group, which the completion takes as the group the macros
  // go into.
  int32_t LoadGrid(const char* file = "C:\\QUORVIS\\grid.qvd") {
    EXPECT_TRUE(host().Load(file));
    return host().drawing().Handles().front();
  }

  // The groups named so, in drawing order.
  std::vector<const qv::Element*> Groups(const std::string& name) {
    // Collected as pointers into the drawing, so they are only valid until the drawing next
    // changes.
    std::vector<const qv::Element*> found;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeGroupHeader && e.text == name) found.push_back(&e);
    });
    return found;
  }
};

TEST_F(DecorativeBarPlacement, EachMarkerBecomesTheMacroInsideTheGridWithTheArticlesEntries) {
  const int32_t grid = LoadGrid();
  // The returned markers are not checked here; the call matters for the state it loads.
  const DecorativeBarMarkers markers = ReadDecorativeBars(GridGenerator::Straight);
  // The stored text 2*5 arrives as 10.
  EXPECT_DOUBLE_EQ(DecorativeBarStateOf(GridGenerator::Straight).offsetY, 10) << "the host evaluates the numbers";
  (void)markers;
  CompleteDecorativeBars(GridGenerator::Straight, grid);

  EXPECT_TRUE(Groups("??Hilfsstab").empty()) << "both markers deleted, with their axes";
  const auto bars = Groups("zier.mac");
  ASSERT_EQ(bars.size(), 2u);
  // Thirteen entries: Laenge comes from Stablaenge, Bemerkung is a single space because the
  // hand-over file has none, and Artikelnr fills both IDNR and Artikelnr; the designation is in
  // its OEM form.
  const std::vector<std::string> entries = {
      "Bezeichnung:Zierstab Bl\x81te", "Werkstoff:S235JR", "Hersteller:Schmiede", "Laenge:700", "Norm:DIN 1",
      "Preis:18.50", "Gewicht:3.2", "Bemerkung: ", "Einheit:Stk", "Klasse:Zier", "HerstellerArtnr:H-1",
      "IDNR:A-1", "Artikelnr:A-1"};
  // Each marker axis x (100 and 300) plus StabDX 5, from alignment 2.
  const double xs[] = {105, 305};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i]->parent, grid) << "inserted into the grid group";
    EXPECT_EQ(bars[i]->info, entries) << "the thirteen entries in order, in OEM";
    // The macro's line from (0, -50) to (0, 50) lands around the insertion point.
    const qv::Element* line = nullptr;
    // Walks the inserted group's elements and keeps the first line that is a direct child, so a
    // line inside the macro's own Ranke group is not taken.
    for (int32_t handle : host().drawing().Handles(bars[i]->handle)) {
      const qv::Element* e = host().drawing().Find(handle);
      if (e->type == kTypeLine && e->parent == bars[i]->handle) {
        line = e;
        break;
      }
    }
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->As<LineData>().x1, xs[i]);
    // Axis middle 400, minus StabDY 10, minus 50 because the macro's line starts 50 below its own
    // origin.
    EXPECT_DOUBLE_EQ(line->As<LineData>().y1, 400 - 10 - 50);
  }
  // Two Ranke groups, one per inserted macro, both kept nested rather than flattened into the
  // grid.
  EXPECT_EQ(Groups("Ranke").size(), 2u) << "the macro's own groups stay inside it";
  EXPECT_EQ(Groups("Stab").size(), 1u) << "the plain bar stays";
  EXPECT_TRUE(host().Called(27, "group=" + std::to_string(grid)));
  EXPECT_TRUE(host().Called(48, "mask=8 start=0"));
}

TEST_F(DecorativeBarPlacement, HandedOverTextsOutsideAsciiReachTheDrawingInItsCodePageOnce) {
  // The hand-over file is ANSI; each value is converted once on its way into the drawing's OEM entries ("€" as
  // the conversion gives it), and the text form shows it in UTF-8.
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  struct Case {
    const char* key;
    const char* entry;
  } cases[] = {{"Bezeichnung", "Bezeichnung"}, {"Hersteller", "Hersteller"}, {"Artikelnr", "IDNR"}};
  // Each round overwrites one key in the same hand-over file and reloads the grid, so earlier
  // rounds' values remain in the file while one more key changes.
  for (const Case& c : cases) {
    WritePrivateProfileStringA("Uebergabe", c.key, ansi.c_str(), ".\\kelvrin\\Zierstabuebergabe.ini");
    const int32_t grid = LoadGrid();
    ReadDecorativeBars(GridGenerator::Straight);
    CompleteDecorativeBars(GridGenerator::Straight, grid);
    const std::string dump = host().Dump(false);
    // The expected entry runs the same ANSI to OEM to UTF-8 chain, so a value converted twice on
    // its way in would not match.
    const std::string entry = "\"" + std::string(c.entry) + ":" + qv::OemToUtf8(qv::AnsiToOem(ansi)) + "\"";
    EXPECT_NE(dump.find(entry), std::string::npos) << c.key << "\n" << dump;
  }
}

TEST_F(DecorativeBarPlacement, AMacroFileThatCannotBeInsertedLeavesItsMarker) {
  // Points Datei at a macro file that is not written.
  WritePrivateProfileStringA("Uebergabe", "Datei", "C:\\QUORVIS\\Mac\\fehlt.mac", ".\\kelvrin\\Zierstabuebergabe.ini");
  const int32_t grid = LoadGrid();
  ReadDecorativeBars(GridGenerator::Straight);
  const std::string before = host().Dump(false);
  CompleteDecorativeBars(GridGenerator::Straight, grid);
  // Comparing whole dumps shows that neither the grid nor any marker changed.
  EXPECT_EQ(host().Dump(false), before) << "no information written anywhere, no marker deleted";
  EXPECT_FALSE(host().Called(54));
}

// A grid group holding only a plain line, completed for another generator: nothing to find, so no
// host change at all.
TEST_F(DecorativeBarPlacement, AGridWithoutMarkersIsLeftAsItIs) {
  WriteWorkFile("plain.qvd",
                "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Gitterfeld\"\n"
                "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=0 y2=100\nend a=1,0,1,1,0,0\n");
  const int32_t grid = LoadGrid("C:\\QUORVIS\\plain.qvd");
  const std::string before = host().Dump(false);
  CompleteDecorativeBars(GridGenerator::SegmentalArch, grid);
  EXPECT_EQ(host().Dump(false), before);
  EXPECT_FALSE(host().Called(27));
}

// The first walk stops at a marker group that holds a circle and no axis line, leaving the marker
// seen but unplaced; the second walk on the same generator must not carry that over and treat the
// next plain line as the marker's axis.
TEST_F(DecorativeBarPlacement, AMarkerWithoutAxisDoesNotReachTheNextCompletion) {
  WriteWorkFile("broken.qvd",
                "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"??Hilfsstab\"\n"
                "  circle a=1,0,1,1,0,0 cx=0 cy=0 r=5\nend a=1,0,1,1,0,0\n");
  CompleteDecorativeBars(GridGenerator::SweptArch, LoadGrid("C:\\QUORVIS\\broken.qvd"));
  // The walk stopped right after the marker's header, so the seen state still holds 1 when
  // completion returns.
  EXPECT_EQ(DecorativeBarStateOf(GridGenerator::SweptArch).markerSeen, 1) << "the walk ended after the header";

  WriteWorkFile("plain.qvd",
                "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Stab\"\n"
                "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=0 y2=100\nend a=1,0,1,1,0,0\n");
  const int32_t grid = LoadGrid("C:\\QUORVIS\\plain.qvd");
  const std::string before = host().Dump(false);
  // Clears the recorded calls so the checks below see only the second walk.
  host().ClearCalls();
  CompleteDecorativeBars(GridGenerator::SweptArch, grid);
  EXPECT_EQ(host().Dump(false), before) << "a plain line is no marker's axis";
  EXPECT_FALSE(host().Called(27));
  EXPECT_FALSE(host().Called(54));
}

}  // namespace
