// Steel-profile sketch: the elements each drawing option adds and their order, the attribute sets they take, the
// two point inputs, the material list, and the command from dialog to placed group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metal/profile_sketch.h"
#include "metal/profile_sketch_geometry.h"
#include "metal/profile_sketch_materials.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

using Kind = qv::SketchElement::Kind;
using qv::SketchAttribute;

// Reduces a sketch to its element kinds, so a whole order can be compared at once.
std::vector<Kind> KindsOf(const std::vector<qv::SketchElement>& elements) {
  std::vector<Kind> kinds;
  for (const auto& e : elements) kinds.push_back(e.kind);
  return kinds;
}

TEST(ProfileSketchGeometry, EachOptionAddsItsElementBeforeTheOutline) {
  const std::vector<Kind> lines = {Kind::kLine, Kind::kLine, Kind::kLine, Kind::kLine};
  // The four outline lines always come last, whatever options are set.
  auto with = [&lines](std::vector<Kind> first) {
    first.insert(first.end(), lines.begin(), lines.end());
    return first;
  };
  // The hiding area adds a closed polyline, and fill and hatch each add a hatch; with all three
  // set, the order is polyline, fill, hatch.
  struct Case {
    qv::SketchOptions options;  // schraffur, fuellung, verdeckungsflaeche
    std::vector<Kind> kinds;
  } cases[] = {
      {{false, false, false}, lines},
      {{false, false, true}, with({Kind::kClosedPolyline})},
      {{false, true, false}, with({Kind::kHatch})},
      {{true, false, false}, with({Kind::kHatch})},
      {{true, true, true}, with({Kind::kClosedPolyline, Kind::kHatch, Kind::kHatch})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindsOf(qv::BuildProfileSketch(c.options, 60, 30)), c.kinds)
        << c.options.schraffur << c.options.fuellung << c.options.verdeckungsflaeche;
  }
}

TEST(ProfileSketchGeometry, AllOptionsGiveTheFullSketch) {
  // A 60 by 30 sketch with all options gives three area elements plus four lines.
  const auto elements = qv::BuildProfileSketch({true, true, true}, 60, 30);
  ASSERT_EQ(elements.size(), 7u);
  const std::vector<std::pair<double, double>> outline = {{0, 0}, {60, 0}, {60, 30}, {0, 30}, {0, 0}};
  // The three area elements share the closed outline of five points, which starts and ends at the
  // origin.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(elements[i].points.size(), outline.size());
    for (std::size_t v = 0; v < outline.size(); ++v) {
      EXPECT_EQ(elements[i].points[v].x, outline[v].first);
      EXPECT_EQ(elements[i].points[v].y, outline[v].second);
    }
  }
  EXPECT_EQ(elements[0].attribute, SketchAttribute::kLine);
  EXPECT_EQ(elements[1].pattern, "_SOLID_");
  EXPECT_EQ(elements[1].attribute, SketchAttribute::kFill);
  // The fill is bounded with its own attribute set, while the hatch at index 2 takes the line set
  // for its boundary.
  EXPECT_EQ(elements[1].boundaryAttribute, SketchAttribute::kFill);
  EXPECT_EQ(elements[2].pattern, "TYP1");
  EXPECT_EQ(elements[2].attribute, SketchAttribute::kHatch);
  EXPECT_EQ(elements[2].boundaryAttribute, SketchAttribute::kLine);

  // The lines run bottom, top, left, right, each starting at its lower or left end.
  const double expectedLines[4][4] = {{0, 0, 60, 0}, {0, 30, 60, 30}, {0, 0, 0, 30}, {60, 0, 60, 30}};
  for (int i = 0; i < 4; ++i) {
    const auto& line = elements[3 + i];
    EXPECT_EQ(line.attribute, SketchAttribute::kLine);
    EXPECT_EQ(line.points[0].x, expectedLines[i][0]);
    EXPECT_EQ(line.points[0].y, expectedLines[i][1]);
    EXPECT_EQ(line.points[1].x, expectedLines[i][2]);
    EXPECT_EQ(line.points[1].y, expectedLines[i][3]);
  }
}

TEST(MaterialList, OnlyTheLineEndIsStripped) {
  struct Case {
    const char* text;
    std::vector<std::string> materials;
  } cases[] = {
      {"S235JR\nS355J2\n", {"S235JR", "S355J2"}},
      // The last line without a line end keeps its last character.
      {"S235JR\n1.4301", {"S235JR", "1.4301"}},
      {"1.4301", {"1.4301"}},
      {"S235JR\n\nS355J2\n", {"S235JR", "", "S355J2"}},
      {"S235JR\r\n", {"S235JR"}},
      // Blanks are part of the material.
      {" S235 \n", {" S235 "}},
      {"", {}},
  };
  // Only the line end is removed: a blank line stays as an empty entry, and empty text gives no
  // entries.
  for (const Case& c : cases) EXPECT_EQ(qv::SplitMaterialLines(c.text), c.materials) << c.text;
}

class ProfileSketch : public qv::test::UiFixture {
 protected:
  ProfileSketch() {
    WriteWorkFile("Test.ini",
                  "[Fuellung]\r\nColor=200\r\n[Schraffur]\r\nColor=100\r\n"
                  "[VODADOZ-VOLLLINIE-DICK]\r\nColor=3\r\n[Standards]\r\nWerkstoffe=\r\n");
  }

  // The members of the one group in the drawing: type, colour and pattern (hatches) of each, in order.
  struct Member {
    int16_t type;
    int colour;
    std::string text;
    bool operator==(const Member&) const = default;
  };
  // Skips the group header and end and records type, colour and, for hatches only, the pattern;
  // given a pointer, it also stores the header's text as the group name.
  std::vector<Member> GroupMembers(std::string* groupName = nullptr) {
    std::vector<Member> members;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeGroupHeader && groupName != nullptr) *groupName = e.text;
      if (e.type == kTypeGroupHeader || e.type == kTypeGroupEnd) return;
      members.push_back({e.type, e.attributes.colour, e.type == kTypeHatch ? e.text : std::string()});
    });
    return members;
  }

  // The first element of that type in drawing order, or null if the drawing has none.
  const qv::Element* FirstOfType(int16_t type) {
    const qv::Element* found = nullptr;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (found == nullptr && e.type == type) found = &e;
    });
    return found;
  }
};

TEST_F(ProfileSketch, AllOptionsInsertTheGroupInOrderWithTheirAttributeSets) {
  // The single point step is where the built group is placed.
  Script(R"({"steps": [{"point": [400, 300]}]})");
  CStahlprofile sketch;
  sketch.hatchFlag = 1;
  sketch.fillFlag = 1;
  sketch.hidingAreaFlag = 1;
  sketch.BuildRectangle(60, 30);
  EXPECT_NE(sketch.Insert(), 0);

  std::string name;
  // Each boundary polyline takes the colour of its own set: 200 for the fill and 3 for the hatch.
  const std::vector<Member> expected = {
      {kTypePolyline, 3, ""},     // hiding area
      {kTypePolyline, 200, ""},   // boundary of the fill
      {kTypeHatch, 200, "_SOLID_"},
      {kTypePolyline, 3, ""},     // boundary of the hatch
      {kTypeHatch, 100, "TYP1"},
      {kTypeLine, 3, ""},
      {kTypeLine, 3, ""},
      {kTypeLine, 3, ""},
      {kTypeLine, 3, ""},
  };
  EXPECT_EQ(GroupMembers(&name), expected);
  EXPECT_EQ(name, "Baugruppe");
  EXPECT_TRUE(host().Called(47, "flags=2"));

  // Placed where the user pointed: the rectangle's lower-left corner lies there.
  const qv::Element* line = FirstOfType(kTypeLine);
  ASSERT_NE(line, nullptr);
  EXPECT_DOUBLE_EQ(line->As<LineData>().x1, 400);
  EXPECT_DOUBLE_EQ(line->As<LineData>().y1, 300);
  EXPECT_DOUBLE_EQ(line->As<LineData>().x2, 460);
  EXPECT_DOUBLE_EQ(line->As<LineData>().y2, 300);
  const qv::Element* outline = FirstOfType(kTypePolyline);
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->vertices.size(), 5u);
  EXPECT_EQ(outline->As<PolylineData>().closed, 1);
}

TEST_F(ProfileSketch, NoOptionGivesTheFourLinesOnly) {
  CStahlprofile sketch;
  sketch.BuildRectangle(60, 30);
  sketch.Insert();
  const std::vector<Member> expected(4, Member{kTypeLine, 3, ""});
  EXPECT_EQ(GroupMembers(), expected);
}

TEST_F(ProfileSketch, PointInputsAskTwiceUnlessTheFirstIsCancelled) {
  {
    // The second step carries a cursor position, so a preview is drawn from the first point to
    // (40, 20) before the second point is taken.
    Script(R"({"steps": [{"point": [10, 20]}, {"point": [70, 20], "cursor": [[40, 20]]}]})");
    CStahlprofile sketch;
    EXPECT_EQ(sketch.PickTwoPoints(), 0);
    EXPECT_TRUE(host().Called(9));
    EXPECT_TRUE(host().Called(1));
    // The rubber line runs from the first point to the cursor.
    ASSERT_FALSE(host().Previews().empty());
    EXPECT_EQ(host().Previews().front().values, (std::vector<double>{10, 20, 40, 20}));
  }
  host().ClearCalls();
  {
    // An empty script cancels the first input, so PickTwoPoints returns 1 and host call 1 is never
    // made.
    Script(R"({"steps": []})");
    CStahlprofile sketch;
    EXPECT_EQ(sketch.PickTwoPoints(), 1);
    EXPECT_TRUE(host().Called(9));
    EXPECT_FALSE(host().Called(1));
  }
}

TEST_F(ProfileSketch, CommandDrawsTheTickedOptionsWhereTheUserPoints) {
  // The three ticks set all three options; the first two points answer the point inputs and the
  // third, (500, 100), places the group.
  Script(R"({"steps": [
    {"dialog": 4027, "actions": [{"click": 4015}, {"click": 4031}, {"click": 4032}, {"ok": true}]},
    {"point": [1, 1]}, {"point": [2, 2]}, {"point": [500, 100]}
  ]})");
  EXPECT_EQ(RunSteelProfileSketch(), 0);
  const std::vector<Member> expected = {
      {kTypePolyline, 3, ""},   {kTypePolyline, 200, ""}, {kTypeHatch, 200, "_SOLID_"}, {kTypePolyline, 3, ""},
      {kTypeHatch, 100, "TYP1"}, {kTypeLine, 3, ""},       {kTypeLine, 3, ""},            {kTypeLine, 3, ""},
      {kTypeLine, 3, ""},
  };
  EXPECT_EQ(GroupMembers(), expected);
  const qv::Element* line = FirstOfType(kTypeLine);
  ASSERT_NE(line, nullptr);
  EXPECT_DOUBLE_EQ(line->As<LineData>().x1, 500);
  EXPECT_DOUBLE_EQ(line->As<LineData>().y1, 100);
}

TEST_F(ProfileSketch, CancelledPointInputsStillOfferTheGroup) {
  // Nothing ticked, both point inputs cancelled: the four lines still land (at the origin without a point).
  Script(R"({"steps": [{"dialog": 4027, "actions": [{"ok": true}]}]})");
  RunSteelProfileSketch();
  EXPECT_EQ(GroupMembers().size(), 4u);
  EXPECT_TRUE(host().Called(47));
}

TEST_F(ProfileSketch, CancelDrawsNothing) {
  // Cancelling the dialog, even with an option ticked, draws nothing and skips call 47.
  Script(R"({"steps": [{"dialog": 4027, "actions": [{"click": 4015}, {"cancel": true}]}]})");
  RunSteelProfileSketch();
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_FALSE(host().Called(47));
}

TEST_F(ProfileSketch, OptionenOpensTheLineAttributeOptions) {
  // Optionen opens dialog 4011 over the sketch dialog; both scripted dialogs must be used up.
  Script(R"({"steps": [{"dialog": 4027, "actions": [{"click": 4024}, {"cancel": true}]},
                       {"dialog": 4011, "actions": [{"ok": true}]}]})");
  RunSteelProfileSketch();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  // The options write all four sets on OK, those the sketch does not read included.
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Test.ini", "VODADOZ-MITTE", "Pen", "(missing)"), "1");
  EXPECT_EQ(host().drawing().Size(), 0u);
}

// The material list is left out of the other tests (an empty "Werkstoffe"); these name their own.
using SketchMaterials = ProfileSketch;

TEST_F(SketchMaterials, MissingFileIsReportedAndTheDialogStaysUsable) {
  // Written straight into Test.ini because the fixture leaves the key empty.
  WritePrivateProfileStringA("Standards", "Werkstoffe", ".\\kelvrin\\fehlt.txt", "C:\\QUORVIS\\Test.ini");
  Script(R"({"steps": [{"dialog": 4027, "actions": [{"click": 4015}, {"ok": true}]}]})");
  RunSteelProfileSketch();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konnte Datei nicht öffnen");
  // The command goes on to call 47 after the message.
  EXPECT_TRUE(host().Called(47));
}

TEST_F(SketchMaterials, EmptyKeyMeansNoListAndNoMessage) {
  WritePrivateProfileStringA("Standards", "Werkstoffe", "", "C:\\QUORVIS\\Test.ini");
  Script(R"({"steps": [{"dialog": 4027, "actions": [{"cancel": true}]}]})");
  RunSteelProfileSketch();
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(SketchMaterials, FileNamedInTheSettingsIsRead) {
  // The last material has no line end, which the split keeps whole.
  WriteWorkFile("kelvrin/Werkstoffe.txt", "S235JR\r\n1.4301");
  WritePrivateProfileStringA("Standards", "Werkstoffe", ".\\kelvrin\\Werkstoffe.txt", "C:\\QUORVIS\\Test.ini");
  EXPECT_EQ(qv::MaterialFileName(), ".\\kelvrin\\Werkstoffe.txt");
  std::vector<std::string> materials;
  ASSERT_TRUE(qv::ReadMaterialFile(qv::MaterialFileName(), &materials));
  EXPECT_EQ(materials, (std::vector<std::string>{"S235JR", "1.4301"}));
  // The dialog offers them and shows no message.
  Script(R"({"steps": [{"dialog": 4027, "actions": [{"choose": 4028, "entry": "1.4301"}, {"cancel": true}]}]})");
  RunSteelProfileSketch();
  EXPECT_TRUE(qv::MessageBoxes().empty());
  // The choose step was used, so "1.4301" was an entry in the material list 4028.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

}  // namespace
