// Code 47: a named group with its information, nested sub-groups, the current attributes for null attribute
// sets, and the placements the generators use.
#include "hostapi/host_functions.h"
#include "platform/user_script.h"
#include "test_support.h"

namespace qv::testing {
namespace {

class InsertGroupTest : public HostTest {
 protected:
  int32_t Insert(Entries& list, const std::string& name, const std::vector<std::string>& info,
                 PlacementBlock placement) {
    std::string nameText = name;
    std::string infoText = InfoText(info);
    MacroHeaderData block{nameText.c_str(), 0, static_cast<int16_t>(info.size()),
                          info.empty() ? nullptr : infoText.data()};
    return HostInsertElementGroup(&block, list.entries.data(), static_cast<int32_t>(list.entries.size()), &placement, 0,
                                  0);
  }
  static PlacementBlock At(double scale, double x, double y, int32_t flags) {
    PlacementBlock p{};
    p.scale = scale;
    p.x = x;
    p.y = y;
    p.flags = flags;
    return p;
  }
  const LineData& LineAt(int32_t handle) { return HostTest::At(handle).As<LineData>(); }
};

TEST_F(InsertGroupTest, NestedEntriesBecomeSubGroupsWithTheirInformation) {
  AttributeSet thick{1, 4, 15, 5, 2, 3, 7};
  Entries list;
  list.Open("Profil", {"Bezeichnung:Rohr 40x40", "Laenge:800.0"}, &thick)
      .Line(0, 0, 0, 800, &thick)
      .Open("Stab", {"Laenge:12.0"})
      .Line(10, 0, 10, 12)
      .Close()
      .Close(&thick)
      .Line(0, 0, 1000, 0);
  const int32_t group = Insert(list, "Gitterfeld", {"Bezeichnung:Tor 1000x800"}, At(1, 0, 0, kPlaceAtPoint));

  ASSERT_GT(group, 0);
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 16, 3, 16, 3, 33, 33, 3, 33}));
  const Element& top = HostTest::At(group);
  EXPECT_EQ(top.text, "Gitterfeld");
  EXPECT_EQ(top.info, std::vector<std::string>{"Bezeichnung:Tor 1000x800"});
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
  host->CurrentAttributes() = AttributeSet{2, 3, 4, 5, 6, 7, 0};
  AttributeSet own{1, 1, 1, 1, 1, 1, 9};
  Entries list;
  list.Line(0, 0, 1, 1).Line(0, 0, 2, 2, &own);
  Insert(list, "G", {}, At(1, 0, 0, kPlaceAtPoint));
  const std::vector<int32_t> order = host->drawing().Handles();
  const AttributeSet& current = HostTest::At(order[1]).attributes;
  EXPECT_EQ(current.colour, 4);
  EXPECT_EQ(current.layer, 6);
  EXPECT_EQ(current.group, 7);
  EXPECT_EQ(HostTest::At(order[2]).attributes.handleOrMask, 9);
}

TEST_F(InsertGroupTest, PlacementScalesRotatesThenMoves) {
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
    host->drawing().Clear();
    if (c.steps.is_null()) {
      UserScript::Instance().Reset();
    } else {
      Script(c.steps);
    }
    Entries list;
    list.Line(0, 0, 10, 0);
    const int32_t group = Insert(list, "G", {}, c.placement);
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
    Script({{{"point", nullptr}}, {{"point", {1, 2}}}});
    EXPECT_EQ(Insert(list, "G", {}, At(1, 10, 10, flags)), 0) << flags;
    EXPECT_EQ(host->drawing().Size(), 0u) << flags;
    EXPECT_EQ(UserScript::Instance().Remaining(), 1u) << "the cancel took its step";
  }
  // Flags that place at the block's point ask nobody.
  Script({{{"point", nullptr}}});
  EXPECT_GT(Insert(list, "G", {}, At(1, 10, 10, kPlaceAtPoint)), 0);
  EXPECT_EQ(UserScript::Instance().Remaining(), 1u);
}

TEST_F(InsertGroupTest, RotationTurnsAboutTheOriginBeforeTheMove) {
  Entries list;
  list.Line(0, 0, 10, 0);
  PlacementBlock placement = At(1, 5, 5, kPlaceAtPoint);
  placement.rotation = 3.141592653589793 / 2;
  const int32_t group = Insert(list, "G", {}, placement);
  EXPECT_NEAR(LineAt(group + 2).x2, 5, 1e-9);
  EXPECT_NEAR(LineAt(group + 2).y2, 15, 1e-9);
}

TEST_F(InsertGroupTest, ACountOfZeroMakesAnEmptyGroup) {
  MacroHeaderData block{"Baugruppe", 0, 0, nullptr};
  PlacementBlock placement = At(1, 0, 0, kPlaceAtPoint);
  const int32_t group = HostInsertElementGroup(&block, nullptr, 0, &placement, 0, 0);
  EXPECT_GT(group, 0);
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 33}));
  EXPECT_EQ(HostTest::At(group).text, "Baugruppe");
}

TEST_F(InsertGroupTest, UnbalancedEndsCannotCloseTheInsertedGroup) {
  Entries list;
  list.Close().Line(0, 0, 1, 1).Open("Offen").Line(0, 0, 2, 2);
  const int32_t group = Insert(list, "G", {}, At(1, 0, 0, kPlaceAtPoint));
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 3, 16, 3, 33, 33}));
  EXPECT_EQ(HostTest::At(group).groupEnd, host->drawing().Handles().back());
}

}  // namespace
}  // namespace qv::testing
