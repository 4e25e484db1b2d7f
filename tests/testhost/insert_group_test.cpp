// Code 47: a named group with its information, nested sub-groups, the current attributes for null attribute
// sets, and the placements the generators use.
#include <cmath>

#include "hostapi/host_functions.h"
#include "platform/user_script.h"
#include "testhost/placement.h"
#include "testhost/drawing_text.h"
#include "test_support.h"

namespace qv::testing {
namespace {

// Test fixture whose helpers turn an Entries list into one call of code 47 and read back the lines
// it placed.
class InsertGroupTest : public HostTest {
 protected:
  // Builds a header block from the name and information lines and hands the list's entries, their
  // count and the placement to HostInsertElementGroup. It returns the host's answer: the handle of
  // the new group header, or 0 when the user cancelled the placement.
  int32_t Insert(Entries& list, const std::string& name, const std::vector<std::string>& info,
                 PlacementBlock placement) {
    // The header block holds only pointers, so nameText and infoText must stay alive until
    // HostInsertElementGroup returns. They do, because they live until Insert ends.
    std::string nameText = name;
    std::string infoText = InfoText(info);
    // The information count is narrowed to int16_t. An empty list passes a null pointer instead of
    // a pointer to an empty text.
    MacroHeaderData block{nameText.c_str(), 0, static_cast<int16_t>(info.size()),
                          info.empty() ? nullptr : infoText.data()};
    return HostInsertElementGroup(&block, list.entries.data(), static_cast<int32_t>(list.entries.size()), &placement, 0,
                                  0);
  }
  // Sets only scale, point and flags. Rotation and every other field stay zero from the
  // value-initialisation, so tests that need a turn set rotation themselves.
  static PlacementBlock At(double scale, double x, double y, int32_t flags) {
    PlacementBlock p{};
    p.scale = scale;
    p.x = x;
    p.y = y;
    p.flags = flags;
    return p;
  }
  // Reads the element's data as LineData, so the handle must name a line, such as group + 2 for a
  // one-line group.
  const LineData& LineAt(int32_t handle) { return HostTest::At(handle).As<LineData>(); }
};

TEST_F(InsertGroupTest, NestedEntriesBecomeSubGroupsWithTheirInformation) {
  // Its last field, 7, comes back as handleOrMask on the Profil header, which shows that an Open
  // given attributes passes them to the sub-group header.
  AttributeSet thick{1, 4, 15, 5, 2, 3, 7};
  Entries list;
  // Each Open adds a header entry and each Close an end entry, so this list nests Stab inside
  // Profil and puts the last line back at the top level.
  list.Open("Profil", {"Bezeichnung:Rohr 40x40", "Laenge:800.0"}, &thick)
      .Line(0, 0, 0, 800, &thick)
      .Open("Stab", {"Laenge:12.0"})
      .Line(10, 0, 10, 12)
      .Close()
      .Close(&thick)
      .Line(0, 0, 1000, 0);
  const int32_t group = Insert(list, "Gitterfeld", {"Bezeichnung:Tor 1000x800"}, At(1, 0, 0, kPlaceAtPoint));

  ASSERT_GT(group, 0);
  // The expected order is 16 Gitterfeld, 16 Profil, 3 its line, 16 Stab, 3 its line, 33 Stab's
  // end, 33 Profil's end, 3 the last line, 33 Gitterfeld's end. In this order 16 is a header, 33
  // an end and 3 a line.
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 16, 3, 16, 3, 33, 33, 3, 33}));
  const Element& top = HostTest::At(group);
  EXPECT_EQ(top.text, "Gitterfeld");
  EXPECT_EQ(top.info, std::vector<std::string>{"Bezeichnung:Tor 1000x800"});
  // Handles gives drawing order: index 1 is Profil, 3 is Stab, 4 is Stab's line and 7 is the last
  // line.
  const std::vector<int32_t> order = host->drawing().Handles();
  const Element& profil = HostTest::At(order[1]);
  EXPECT_EQ(profil.text, "Profil");
  EXPECT_EQ(profil.parent, group);
  EXPECT_EQ(profil.info, (std::vector<std::string>{"Bezeichnung:Rohr 40x40", "Laenge:800.0"}));
  EXPECT_EQ(profil.attributes.handleOrMask, 7);
  const Element& stab = HostTest::At(order[3]);
  EXPECT_EQ(stab.text, "Stab");
  EXPECT_EQ(stab.parent, profil.handle);
  EXPECT_EQ(HostTest::At(order[4]).parent, stab.handle);
  EXPECT_EQ(HostTest::At(order[7]).parent, group);  // the last line follows the closed sub-group
  // The host records the call under code 47 together with the group's name.
  EXPECT_TRUE(host->Called(47, "name=Gitterfeld"));
}

TEST_F(InsertGroupTest, DataIsCopiedSoTheLibraryMayReuseItsRecords) {
  Entries list;
  list.Line(1, 2, 3, 4);
  const int32_t group = Insert(list, "G", {}, At(1, 0, 0, kPlaceAtPoint));
  *list.lines[0] = LineData{9, 9, 9, 9};
  EXPECT_EQ(LineAt(group + 2).x1, 1);  // header, end, then the member
  EXPECT_EQ(LineAt(group + 2).y2, 4);
}

TEST_F(InsertGroupTest, NullAttributeSetsTakeTheCurrentAttributes) {
  // The current attributes are set to known values so that a line given no attribute set can be
  // recognised by them.
  host->CurrentAttributes() = AttributeSet{2, 3, 4, 5, 6, 7, 0};
  AttributeSet own{1, 1, 1, 1, 1, 1, 9};
  Entries list;
  // The first line has no attribute set and should take the current attributes. The second carries
  // its own set, marked by the 9.
  list.Line(0, 0, 1, 1).Line(0, 0, 2, 2, &own);
  Insert(list, "G", {}, At(1, 0, 0, kPlaceAtPoint));
  const std::vector<int32_t> order = host->drawing().Handles();
  // order[1] is the first line, just after the group header.
  const AttributeSet& current = HostTest::At(order[1]).attributes;
  // Read against AttributeSet{2, 3, 4, 5, 6, 7, 0}: colour 4 is the third field, layer 6 the fifth
  // and group 7 the sixth.
  EXPECT_EQ(current.colour, 4);
  EXPECT_EQ(current.layer, 6);
  EXPECT_EQ(current.group, 7);
  // The line with its own set keeps its 9 rather than the 0 of the current attributes.
  EXPECT_EQ(HostTest::At(order[2]).attributes.handleOrMask, 9);
}

TEST_F(InsertGroupTest, PlacementScalesRotatesThenMoves) {
  // Each case holds a label, the placement, the script steps (null means no script at all) and the
  // expected ends of the line (0,0)-(10,0). For example, scale 0.5 at the user's point (-5,5)
  // gives x2 = -5 + 0.5·10 = 0.
  struct Case {
    const char* what;
    PlacementBlock placement;
    nlohmann::json steps;
    double x1, y1, x2, y2;
  } cases[] = {
      {"flags 34 at the given point", At(2, 100, 50, kPlaceAtPoint), nlohmann::json::array(), 100, 50, 120, 50},
      {"flags 10, the user points",
       At(1, 10, 10, kPlaceInteractiveScaled),
       {{{"point", {500, 400}}}},
       500,
       400,
       510,
       400},
      {"flags 2, the user points", At(0.5, 10, 10, kPlaceInteractiveAssembly), {{{"point", {-5, 5}}}}, -5, 5, 0, 5},
      {"flags 10 without an answer: the origin", At(1, 10, 10, kPlaceInteractiveScaled), nlohmann::json::array(), 0, 0,
       10, 0},
      {"flags 2 without a script: the origin", At(1, 10, 10, kPlaceInteractiveAssembly), nullptr, 0, 0, 10, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty drawing, so the group header handle and group + 2 refer to
    // this case's elements.
    host->drawing().Clear();
    // A null step list resets the script entirely, while an empty array loads a script with no
    // steps. In both cases the user places at the origin, not at the block's (10,10).
    if (c.steps.is_null()) {
      UserScript::Instance().Reset();
    } else {
      Script(c.steps);
    }
    Entries list;
    list.Line(0, 0, 10, 0);
    const int32_t group = Insert(list, "G", {}, c.placement);
    // group + 2 is the member line, after the header and the end.
    const LineData& line = LineAt(group + 2);
    EXPECT_NEAR(line.x1, c.x1, 1e-9) << c.what;
    EXPECT_NEAR(line.y1, c.y1, 1e-9) << c.what;
    EXPECT_NEAR(line.x2, c.x2, 1e-9) << c.what;
    EXPECT_NEAR(line.y2, c.y2, 1e-9) << c.what;
  }
}

TEST_F(InsertGroupTest, AUserWhoCancelsThePlacementInsertsNothing) {
  Entries list;
  list.Line(0, 0, 10, 0);
  for (int32_t flags : {kPlaceInteractiveAssembly, kPlaceInteractiveScaled}) {
    host->drawing().Clear();
    // The first step cancels with a null point. The second is there to show it is never consumed.
    Script({{{"point", nullptr}}, {{"point", {1, 2}}}});
    // A cancelled placement answers 0 and adds no element, not even the header.
    EXPECT_EQ(Insert(list, "G", {}, At(1, 10, 10, flags)), 0) << flags;
    EXPECT_EQ(host->drawing().Size(), 0u) << flags;
    EXPECT_EQ(UserScript::Instance().Remaining(), 1u) << "the cancel took its step";
  }
  // Flags that place at the block's point ask nobody.
  Script({{{"point", nullptr}}});
  // kPlaceAtPoint uses the block's point without reading the null-point step, which therefore
  // stays in the script.
  EXPECT_GT(Insert(list, "G", {}, At(1, 10, 10, kPlaceAtPoint)), 0);
  EXPECT_EQ(UserScript::Instance().Remaining(), 1u);
}

// The flags 2, 10, 130, 138, 194 and 202 let the user place the group; the others take the block's point.
TEST_F(InsertGroupTest, WhoPlacesByTheFlags) {
  Entries list;
  list.Line(0, 0, 10, 0);
  for (int32_t flags : {2, 10, 130, 138, 194, 202, 32, 34, 90, 152, 218, 208, 74}) {
    // Only these six flag values make the user place the group. The other seven in the loop use
    // the block's point.
    const bool userPlaces = flags == 2 || flags == 10 || flags == 130 || flags == 138 || flags == 194 || flags == 202;
    host->drawing().Clear();
    Script({{{"point", {7, 8}}}});
    const int32_t group = Insert(list, "G", {}, At(1, 100, 50, flags));
    // A user placement puts the line's start on the scripted x of 7. Otherwise it lands on the
    // block's x of 100.
    EXPECT_NEAR(LineAt(group + 2).x1, userPlaces ? 7 : 100, 1e-9) << flags;
    // The point step is consumed only when the user places the group.
    EXPECT_EQ(UserScript::Instance().Remaining(), userPlaces ? 0u : 1u) << flags;
  }
}

// The group keeps where it was placed: in the text form, as the matrix of the side block of code 30, and as the
// answer of code 71.
TEST_F(InsertGroupTest, AGroupKeepsItsPlacement) {
  Entries list;
  list.Line(0, 0, 10, 0);
  PlacementBlock placement = At(2, 100, 50, kPlaceAtPoint);
  // A quarter turn combined with scale 2 at (100,50) produces the matrix checked below.
  placement.rotation = 3.141592653589793 / 2;
  const int32_t group = Insert(list, "G", {}, placement);
  const int32_t line = group + 2;

  SideBlock side{};
  ElementRecord record{};
  ASSERT_EQ(HostReadElement(group, &record, nullptr, 0, &side), 1);
  // The matrix is row-major 4x4. Row one is [2·cos, −2·sin, 0, 100] = [0, −2, 0, 100] and row two
  // is [2·sin, 2·cos, 0, 50] = [2, 0, 0, 50] for a rotation of π/2. The z row and the last row are
  // the identity.
  const double expected[16] = {0, -2, 0, 100, 2, 0, 0, 50, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(side.matrix[i], expected[i], 1e-12) << i;
  PointXYZ at{};
  double scaleAndRotation[3] = {};
  // Code 71 answers 1 for a placed group and fills in the point and, in order, the x scale, the y
  // scale and the rotation.
  EXPECT_EQ(HostGetMacroPlacement(group, &side, &at, scaleAndRotation), 1);
  EXPECT_EQ(at.x, 100);
  EXPECT_EQ(at.y, 50);
  EXPECT_EQ(scaleAndRotation[0], 2);
  EXPECT_EQ(scaleAndRotation[1], 2);
  EXPECT_NEAR(scaleAndRotation[2], 3.141592653589793 / 2, 1e-12);

  ASSERT_EQ(HostReadElement(line, &record, nullptr, 0, &side), 1);
  // An element that is not a group gets an identity matrix, so the entry at [0] is 1 and the x
  // move at [3] is 0.
  EXPECT_EQ(side.matrix[0], 1) << "an element that is no placed group: the identity";
  EXPECT_EQ(side.matrix[3], 0);
  // Code 71 answers 0 both for an element that is not a group and for a handle that does not
  // exist.
  EXPECT_EQ(HostGetMacroPlacement(line, &side, &at, scaleAndRotation), 0);
  EXPECT_EQ(HostGetMacroPlacement(9999, &side, &at, scaleAndRotation), 0);

  const std::string dump = host->Dump(false);
  // The text form writes place=scale,rotation,x,y with the rotation to nine decimals.
  EXPECT_NE(dump.find("place=2,1.570796327,100,50 \"G\""), std::string::npos) << dump;
  Drawing back;
  ReadDrawingText(dump, back);
  // Reading the text back and writing it again must give the same bytes.
  EXPECT_EQ(WriteDrawingText(back, {false}), dump);
  // Three fields, six fields, a nan and an empty field each make the reader throw TextFormatError.
  // The mirrored test shows that four or five fields are accepted.
  for (const char* faulty : {"1,0,2", "1,0,2,3,4,5", "1,nan,0,0", "1,,0,0"}) {
    Drawing refused;
    EXPECT_THROW(ReadDrawingText(std::string("quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 place=") + faulty +
                                     " \"G\"\nend a=1,0,1,1,0,0\n",
                                 refused),
                 TextFormatError)
        << faulty;
  }
}

TEST_F(InsertGroupTest, RotationTurnsAboutTheOriginBeforeTheMove) {
  Entries list;
  list.Line(0, 0, 10, 0);
  PlacementBlock placement = At(1, 5, 5, kPlaceAtPoint);
  placement.rotation = 3.141592653589793 / 2;
  const int32_t group = Insert(list, "G", {}, placement);
  // (10,0) turned a quarter about the origin becomes (0,10), and moving it by (5,5) gives (5,15).
  EXPECT_NEAR(LineAt(group + 2).x2, 5, 1e-9);
  EXPECT_NEAR(LineAt(group + 2).y2, 15, 1e-9);
}

// A user who places the group with a mirror of his own: x scale -2, y scale 2. The group keeps both scales: in the
// side block of code 30, the answer of code 71 and the text form. A mirrored arc keeps running counter-clockwise.
TEST_F(InsertGroupTest, AUserMirroredPlacementKeepsBothScales) {
  Entries list;
  list.Line(0, 0, 10, 0);
  // The user's step adds its own point (7,8), a scale factor of [-1, 1] and a rotation of 0.5 on
  // top of the block's values.
  Script({{{"point", {7, 8}}, {"scale", {-1, 1}}, {"rotation", 0.5}}});
  // Flags 202 let the user place the group. The block gives scale 2, and rotation 0.25 is added
  // below.
  PlacementBlock placement = At(2, 0, 0, 202);
  placement.rotation = 0.25;
  const int32_t group = Insert(list, "G", {}, placement);
  ASSERT_GT(group, 0);
  // The total turn is 0.25 + 0.5 = 0.75 and the scales are x = 2·−1 = −2 and y = 2. So (10,0)
  // scales to (−20,0), turns to (−20c,−20s) and moves to (7−20c, 8−20s).
  const double c = std::cos(0.75), s = std::sin(0.75);
  EXPECT_NEAR(LineAt(group + 2).x2, 7 - 20 * c, 1e-9);
  EXPECT_NEAR(LineAt(group + 2).y2, 8 - 20 * s, 1e-9);

  SideBlock side{};
  ElementRecord record{};
  ASSERT_EQ(HostReadElement(group, &record, nullptr, 0, &side), 1);
  // Rows are [sx·c, −sy·s, 0, 7] and [sx·s, sy·c, 0, 8]. With sx = −2 and sy = 2 this gives [−2c,
  // −2s, 0, 7] and [−2s, 2c, 0, 8].
  const double expected[8] = {-2 * c, -2 * s, 0, 7, -2 * s, 2 * c, 0, 8};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(side.matrix[i], expected[i], 1e-12) << i;
  PointXYZ at{};
  double scaleAndRotation[3] = {};
  ASSERT_EQ(HostGetMacroPlacement(group, &side, &at, scaleAndRotation), 1);
  EXPECT_EQ(scaleAndRotation[0], -2);
  EXPECT_EQ(scaleAndRotation[1], 2);
  EXPECT_EQ(scaleAndRotation[2], 0.75);

  const std::string dump = host->Dump(false);
  // With unequal scales the text form writes the x scale first and adds the y scale as a fifth
  // field.
  EXPECT_NE(dump.find("place=-2,0.75,7,8,2 \"G\""), std::string::npos) << dump;
  Drawing back;
  ReadDrawingText(dump, back);
  EXPECT_EQ(WriteDrawingText(back, {false}), dump);

  Drawing arc;
  // A quarter arc of radius 5 from angle 0 to π/2.
  ReadDrawingText("quorvis-drawing 1\nelements\narc a=1,0,1,1,0,0 cx=0 cy=0 r=5 start=0 end=1.570796327\n", arc);
  Element mirrored = *arc.Find(arc.Handles().at(0));
  // A mirror about the y axis maps an angle θ to π−θ, so 0 becomes π and π/2 stays π/2. The checks
  // below expect start π/2 and end π, with start and end swapped so the arc still runs
  // counter-clockwise.
  Placement mirror{-1, 0, 0, 0};
  mirror.yScale = 1;
  PlaceElement(mirrored, mirror);
  EXPECT_NEAR(mirrored.DoubleAt(24), 3.141592653589793 / 2, 1e-9) << "the old end is the new start";
  EXPECT_NEAR(mirrored.DoubleAt(32), 3.141592653589793, 1e-9);
  EXPECT_EQ(mirrored.DoubleAt(16), 5) << "a mirror keeps the radius";

  // A scale written as a string instead of a two-element array is refused.
  Script({{{"point", {7, 8}}, {"scale", "-1"}}});
  // The insertion answers 0 and records an error that names the expected form.
  EXPECT_EQ(Insert(list, "G", {}, placement), 0) << "a scale is [sx, sy]";
  ASSERT_FALSE(host->Errors().empty());
  EXPECT_NE(host->Errors().back().find("a scale is [sx, sy]"), std::string::npos) << host->Errors().back();
}

// Without a step for it the user places a group of code 47 at the origin, also with the scale given.
TEST_F(InsertGroupTest, WithoutAStepTheUserPlacesAtTheOrigin) {
  Entries list;
  list.Line(0, 0, 10, 0);
  // These three flag values let the user place the group. Without any script the line starts at x
  // = 0 rather than at the block's 100.
  for (int32_t flags : {2, 194, 202}) {
    host->drawing().Clear();
    const int32_t group = Insert(list, "G", {}, At(1, 100, 50, flags));
    ASSERT_GT(group, 0) << flags;
    EXPECT_EQ(LineAt(group + 2).x1, 0) << flags;
  }
}

TEST_F(InsertGroupTest, ACountOfZeroMakesAnEmptyGroup) {
  MacroHeaderData block{"Baugruppe", 0, 0, nullptr};
  PlacementBlock placement = At(1, 0, 0, kPlaceAtPoint);
  // A count of 0 with a null entry pointer still creates a group, made of just its header (16) and
  // its end (33).
  const int32_t group = HostInsertElementGroup(&block, nullptr, 0, &placement, 0, 0);
  EXPECT_GT(group, 0);
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 33}));
  EXPECT_EQ(HostTest::At(group).text, "Baugruppe");
}

TEST_F(InsertGroupTest, UnbalancedEndsCannotCloseTheInsertedGroup) {
  Entries list;
  // The leading Close has no sub-group open to close, and the sub-group Offen is never closed.
  list.Close().Line(0, 0, 1, 1).Open("Offen").Line(0, 0, 2, 2);
  const int32_t group = Insert(list, "G", {}, At(1, 0, 0, kPlaceAtPoint));
  // The stray end is dropped. Offen gets its own end before the group's, giving 16 G, 3, 16 Offen,
  // 3, 33, 33.
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 3, 16, 3, 33, 33}));
  // The group's end is the last element in drawing order, so nothing in the list could end the
  // group early.
  EXPECT_EQ(HostTest::At(group).groupEnd, host->drawing().Handles().back());
}

}  // namespace
}  // namespace qv::testing
