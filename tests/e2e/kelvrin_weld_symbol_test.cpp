// Kelvrin.dll's weld symbol (command 102) through the stand-in host: the dialog's lists, the symbol computed while
// the elbow is dragged, the type rules and the re-edit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/records.h"
#include "platform/profile.h"
#include "tests/e2e/kelvrin_symbol_groups.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_weld_symbol_test {
namespace {

// Settings file that the constructor writes and that the tests read back after the dialog's OK or
// a re-edit.
constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";
// Must equal the "Texthoehe" the constructor stores, since every expected coordinate below is
// computed from it.
constexpr double kH = 3.5;
// Height of the V's legs above the reference line: 1.5 x 3.5 + 1 = 6.25.
constexpr double kS = 1.5 * kH + 1.0;

class KelvrinWeldSymbol : public qv::test::E2eHostTest {
 protected:
  // Each test starts at text height 3.5, so geometry does not depend on what an earlier test left
  // in the profile.
  KelvrinWeldSymbol() { WritePrivateProfileStringA("Schweisssymbol", "Texthoehe", "3.5", kProfile); }

  // The number after the library path picks the command: 102 draws a new symbol, 106 re-edits a
  // picked one.
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }

  using Symbol = kelvrin_test::SymbolGroup;
  // Groups carrying the "Schweisssymbol.MAC" tag, each with its header and its members in drawing
  // order.
  std::vector<Symbol> Symbols() { return kelvrin_test::SymbolGroups(host().drawing(), "Schweisssymbol.MAC"); }
  // Keeps the members' order, so callers can index the result (texts[4], texts[7]) by position
  // within the symbol.
  static std::vector<const qv::Element*> OfType(const Symbol& s, int16_t type) {
    std::vector<const qv::Element*> found;
    for (const qv::Element* e : s.members) {
      if (e->type == type) found.push_back(e);
    }
    return found;
  }
  // The symbol of one dialog run: the dialog's actions, then the arrow tip and the elbow (with cursor positions).
  void Place(const std::string& actions, const std::string& elbow = R"({"point": [25, 15]})",
             const std::string& tip = "[5, 5]") {
    // Dialog 145 with the given actions and OK, then the tip, then the elbow step; the null point
    // ends dragging, and the dialog that reopens is cancelled so the command returns.
    Script((R"({"steps": [{"dialog": 145, "actions": [)" + actions + R"(, {"ok": true}]}, {"point": )" + tip +
            "}, " + elbow + R"(, {"point": null}, {"dialog": 145, "actions": [{"cancel": true}]}]})")
               .c_str());
    EXPECT_EQ(Run("102"), 0);
    EXPECT_TRUE(host().Errors().empty());
  }
};

// Rows of the two type lists: 1017 for the reference side, 1018 for the other side.
std::string Types(int reference, int other) {
  return R"({"select": 1017, "row": )" + std::to_string(reference) + R"(}, {"select": 1018, "row": )" +
         std::to_string(other) + "}";
}

// ASSERT_EQ returns only from this helper, so a wrong element type still lets the calling test go
// on.
void ExpectLine(const qv::Element& e, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(e.type, kTypeLine);
  const LineData& l = e.As<LineData>();
  EXPECT_NEAR(l.x1, x1, 1e-9);
  EXPECT_NEAR(l.y1, y1, 1e-9);
  EXPECT_NEAR(l.x2, x2, 1e-9);
  EXPECT_NEAR(l.y2, y2, 1e-9);
}

TEST_F(KelvrinWeldSymbol, ReferenceType6DrawsArrowReferenceLineAndTheV) {
  Place(Types(6, 0));
  const auto symbols = Symbols();
  ASSERT_EQ(symbols.size(), 1u) << host().Dump(false);
  const Symbol& s = symbols[0];
  ASSERT_TRUE(s.header->placement.has_value());
  EXPECT_EQ(s.header->placement->x, 5.0);
  EXPECT_EQ(s.header->placement->y, 5.0);

  // The arrow, the reference line, seven texts and the V's two lines.
  ASSERT_GE(s.members.size(), 11u);
  const qv::Element& arrow = *s.members[0];
  ASSERT_EQ(arrow.type, kTypePolyline);
  ASSERT_EQ(arrow.vertices.size(), 2u);
  EXPECT_NEAR(arrow.vertices[0].x, 5, 1e-9);
  EXPECT_NEAR(arrow.vertices[1].x, 25, 1e-9);
  EXPECT_NEAR(arrow.vertices[1].y, 15, 1e-9);
  const PolylineData& header = arrow.As<PolylineData>();
  // With kH 3.5, 2.8 for property32 and 2 x 2.8 x tan 15° (about 1.50) for property40.
  EXPECT_NEAR(header.property32, 0.8 * kH, 1e-12);
  EXPECT_NEAR(header.property40, 2 * 0.8 * kH * std::tan(std::numbers::pi / 12), 1e-12);
  EXPECT_EQ(header.property66, 2);
  EXPECT_EQ(header.property67, 1);
  // The reference line starts at the elbow (25, 15) and runs 12 to the right, since the tip lies
  // left of it.
  ExpectLine(*s.members[1], 25, 15, 37, 15);
  // Seven texts follow the reference line, then the two lines of the V from one point on the line.
  for (int i = 2; i < 9; ++i) EXPECT_EQ(s.members[static_cast<std::size_t>(i)]->type, kTypeTextLine);
  const LineData& left = s.members[9]->As<LineData>();
  const LineData& right = s.members[10]->As<LineData>();
  EXPECT_NEAR(left.y1, 15, 1e-9);
  EXPECT_NEAR(left.x1, right.x1, 1e-9);
  // Legs at 60° to the line reach height kS: dx = 6.25 / tan 60° ≈ 3.61 to each side of the shared
  // point.
  const double dx = kS / std::tan(std::numbers::pi / 3);
  ExpectLine(*s.members[9], left.x1, 15, left.x1 - dx, 15 + kS);
  ExpectLine(*s.members[10], left.x1, 15, left.x1 + dx, 15 + kS);
  // The V is drawn dashed, with the symbol-line set (line style 2 by default).
  EXPECT_EQ(s.members[9]->attributes.lineStyle, 2);
  EXPECT_EQ(s.members[1]->attributes.lineStyle, 1);
  // The V line's handleOrMask is read as the number of the symbol's parameter block, which starts
  // "[102]" and ends "END=".
  const qv::StoredParameterBlock* block =
      host().drawing().FindParameterBlock(static_cast<int16_t>(s.members[9]->attributes.handleOrMask));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->lines.front(), "[102]");
  EXPECT_EQ(block->lines.back(), "END=");
}

TEST_F(KelvrinWeldSymbol, TypeRules) {
  struct Case {
    int reference, other;
    bool rejected;
    int circles, lines, arcs;  // the weld types' elements besides the reference line and the arrow
  };
  // 10 with 15 rejected; 23 with 6: only 23 (two arcs, two lines); 10 with 10: one circle on the line.
  for (const Case& c : {Case{10, 15, true, 0, 0, 0}, Case{23, 6, false, 0, 2, 2}, Case{10, 10, false, 1, 0, 0},
                        Case{0, 23, false, 0, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.reference) + "/" + std::to_string(c.other));
    // A new drawing for each case, so the counts below see only this case's symbol.
    host().Execute("PrtNew");
    if (c.rejected) {
      // A rejected pair makes OK raise a message; after it is confirmed the dialog reopens and is
      // cancelled, so nothing is drawn.
      Script((R"({"steps": [{"dialog": 145, "actions": [)" + Types(c.reference, c.other) +
              R"(, {"ok": true}, {"message": "ok"}]}, {"dialog": 145, "actions": [{"cancel": true}]}]})")
                 .c_str());
      Run("102");
      EXPECT_TRUE(Symbols().empty());
      continue;
    }
    Place(Types(c.reference, c.other));
    ASSERT_EQ(Symbols().size(), 1u);
    const Symbol s = Symbols()[0];
    EXPECT_EQ(OfType(s, kTypeCircle).size(), static_cast<std::size_t>(c.circles));
    EXPECT_EQ(OfType(s, kTypeArc).size(), static_cast<std::size_t>(c.arcs));
    // Plus one for the reference line, which every accepted symbol has.
    EXPECT_EQ(OfType(s, kTypeLine).size(), static_cast<std::size_t>(1 + c.lines));
    // Each circle sits centred on the reference line at y 15.
    for (const qv::Element* circle : OfType(s, kTypeCircle)) EXPECT_NEAR(circle->As<CircleData>().cy, 15, 1e-9);
  }
}

TEST_F(KelvrinWeldSymbol, ProcessForBothSidesBesideASideProcessEndsWithoutDrawing) {
  Script(R"({"steps": [{"dialog": 145, "actions": [{"set": 1008, "text": "111"}, {"set": 1006, "text": "135"},
      {"ok": true}, {"message": "ok"}]}, {"dialog": 145, "actions": [{"cancel": true}]}]})");
  Run("102");
  EXPECT_TRUE(host().Errors().empty());
  EXPECT_TRUE(Symbols().empty());
  // The profile already holds 111 although the check then refuses the pair, so the values are
  // stored before the check runs.
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Schweisssymbol", "Verfahren_Mitte", ""), "111")
      << "the values are kept before the check";
}

TEST_F(KelvrinWeldSymbol, BackingStripTextAtHalfTheTextHeightAndTailWithProcess) {
  Place(Types(13, 6) + R"(, {"set": 1008, "text": "111"})");
  const Symbol s = Symbols().at(0);
  const auto texts = OfType(s, kTypeTextLine);
  // The seven texts of every symbol plus the backing strip's "M", which comes last.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[4]->text, "111");
  EXPECT_EQ(texts[7]->text, "M");
  EXPECT_DOUBLE_EQ(texts[7]->As<TextData>().height, kH / 2);
  EXPECT_DOUBLE_EQ(texts[0]->As<TextData>().height, kH);
  // Reference and two tail lines, the type-9 frame above and the V below the line.
  EXPECT_EQ(OfType(s, kTypeLine).size(), 1u + 2u + 3u + 2u);
}

TEST_F(KelvrinWeldSymbol, CircleAndFlagMoveTheThicknessTextsByHalfTheTextHeight) {
  // Each call starts a new drawing, places a symbol with thickness "a5" plus the extra actions,
  // and returns the first text's x.
  const auto thicknessX = [this](const std::string& actions) {
    host().Execute("PrtNew");
    Place(R"({"set": 1001, "text": "a5"})" + actions);
    const auto texts = OfType(Symbols().at(0), kTypeTextLine);
    return texts.at(0)->As<TextData>().x;
  };
  const double plain = thicknessX("");
  // 25 + 0.3 x 3.5 = 26.05.
  EXPECT_NEAR(plain, 25 + 0.3 * kH, 1e-9);
  // Checking 1020 and 1022 shifts it by half the text height: 26.05 + 1.75 = 27.8.
  EXPECT_NEAR(thicknessX(R"(, {"click": 1020}, {"click": 1022})"), plain + 0.5 * kH, 1e-9);
  // With 1009 and 1020 the shift is 1.5 x 3.5 / 3.5 = 1.5, giving 27.55.
  EXPECT_NEAR(thicknessX(R"(, {"click": 1009}, {"click": 1020})"), plain + 1.5 * kH / 3.5, 1e-9);
}

TEST_F(KelvrinWeldSymbol, LongSequenceLengthensTheReferenceLineWhichNeverShrinks) {
  // The cursor drags the elbow from (25, 15) to (60, 15) while the long text makes the reference
  // line longer than its plain 12.
  Place(R"({"set": 1004, "text": "3 x 50 (100) lang und breit"})",
        R"({"point": [25, 15], "cursor": [[25, 15], [60, 15]]})");
  const LineData& reference = Symbols().at(0).members.at(1)->As<LineData>();
  EXPECT_GT(reference.x2 - reference.x1, 12.0);
  const double grown = reference.x2 - reference.x1;
  host().Execute("PrtNew");
  // Moving the cursor away to (5, 40) and back must leave the length that the drag reached, not
  // let it shrink again.
  Place(R"({"set": 1004, "text": "3 x 50 (100) lang und breit"})",
        R"({"point": [25, 15], "cursor": [[25, 15], [5, 40], [25, 15]]})");
  const LineData& again = Symbols().at(0).members.at(1)->As<LineData>();
  EXPECT_NEAR(again.x2 - again.x1, grown, 1e-9);
}

TEST_F(KelvrinWeldSymbol, LeaderToTheLeftPutsTheReferenceLineLeftOfTheElbow) {
  // The tip (50, 50) lies right of the elbow (30, 60), so the 12-long line runs left: from 30 to
  // 18.
  Place(Types(6, 0), R"({"point": [30, 60]})", "[50, 50]");
  ExpectLine(*Symbols().at(0).members.at(1), 30, 60, 18, 60);
}

TEST_F(KelvrinWeldSymbol, ReEditStartsFromThePickedValuesAndReplacesTheSymbol) {
  Place(Types(6, 0) + R"(, {"set": 1001, "text": "a5"})");
  ASSERT_EQ(Symbols().size(), 1u);
  const int32_t pick = Symbols()[0].members[0]->handle;
  // The profile then differs from the symbol, so the dialog showing "a5" proves it takes the
  // picked symbol's values.
  WritePrivateProfileStringA("Schweisssymbol", "Nahtdicke_Bezug", "a9", kProfile);
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(pick) + R"(}},
      {"dialog": 145, "actions": [{"expect": 1001, "text": "a5"}, {"ok": true}]},
      {"point": [50, 50]}, {"point": [70, 60]}]})").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_TRUE(host().Errors().empty());
  ASSERT_EQ(Symbols().size(), 1u) << host().Dump(false);
  // One symbol, now at the new tip x 50: the re-edit replaced the old one instead of adding a
  // second.
  EXPECT_EQ(Symbols()[0].header->placement->x, 50.0);
}

// A weld symbol whose tag holds choices its dialog has no button for, as a drawing from outside may: the re-edit
// shows the default of each (no circle, no identification line), and its OK stores none of them out of range.
TEST_F(KelvrinWeldSymbol, AReEditedTagOutOfRangeShowsTheDefaults) {
  Place(Types(6, 0));
  std::string drawing = host().Dump(false);
  // Only the first occurrence of each key in the dump is rewritten, which is this symbol's tag.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Zusatzsymbol1=0\"", "\"Zusatzsymbol1=5\""},
                                 {"\"Strichlinie=0\"", "\"Strichlinie=7\""}}) {
    const std::size_t at = drawing.find(from);
    ASSERT_NE(at, std::string::npos) << drawing;
    drawing.replace(at, from.size(), to);
  }
  WriteWorkFile("fremd.qvd", drawing);
  ASSERT_EQ(host().Execute("MacLoad C:\\QUORVIS\\fremd.qvd"), 1);
  ASSERT_EQ(Symbols().size(), 1u);
  const int32_t pick = Symbols()[0].members[0]->handle;
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(pick) + R"(}},
      {"dialog": 145, "actions": [{"expect": 1012, "checked": true}, {"expect": 1020, "checked": false},
                                  {"ok": true}]},
      {"point": [50, 50]}, {"point": [70, 60]}]})").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  // After OK the profile holds the defaults 0, not the out-of-range 7 and 5 from the tag.
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Schweisssymbol", "Strichlinie", "(none)"), "0");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Schweisssymbol", "Zusatzsymbol1", "(none)"), "0");
}

TEST_F(KelvrinWeldSymbol, TypeListsShowTheIconsInSmallIconView) {
  Script(R"({"steps": [{"dialog": 145, "actions": [{"select": 1017, "row": 6}, {"expect": 1003, "text": "V-Naht"},
      {"cancel": true}]}]})");
  Run("102");
  // gtest builds the streamed message only when the check fails, so front() is reached only when
  // Errors() is non-empty.
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
}

}  // namespace
}  // namespace kelvrin_weld_symbol_test
