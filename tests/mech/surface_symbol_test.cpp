// The surface texture symbol's elements in symbol coordinates, laid out by the stand-in host's text settings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mech/features/surface_symbol.h"
#include "tests/foundation/ui_fixture.h"

namespace surface_symbol_test {
namespace {

constexpr double kPi = std::numbers::pi;
// The text height given to the symbol; every expected position below is a multiple of it or of the
// measures derived from it.
constexpr double kH = 5.0;

// Build fills the shared macro, extent and sets. The macro keeps adding entries, so looping tests
// replace it with a fresh one before each build.
class SurfaceSymbol : public qv::test::UiFixture {
 protected:
  // The symbol's entries for the values, placed in direction angle.
  std::vector<ElementEntry> Build(const SurfaceValues& values, double angle = 0.0) {
    // The returned extent is stored so tests can check the top line and allowance width the symbol
    // reports.
    extent = BuildSurfaceSymbol(macro, values, SymbolTextStyle{kH, false}, angle, sets);
    return macro.Entries();
  }
  // Returns the first text-line entry whose buffer equals text, or nullptr when there is none. The
  // && means the cast pointer is only dereferenced once the type has matched.
  static const TextData* TextOf(const std::vector<ElementEntry>& entries, const std::string& text) {
    for (const ElementEntry& e : entries) {
      const auto* t = static_cast<const TextData*>(e.data);
      if (e.type == kTypeTextLine && text == t->buffer) return t;
    }
    return nullptr;
  }

  SymbolMacro macro;
  SurfaceSets sets;
  SurfaceExtent extent;
  // The measures a, b and t for height kH, used to state the expected positions.
  const SurfaceMeasures m{kH};
};

TEST_F(SurfaceSymbol, LayTextStandsBesideTheTipAndTIsTurned) {
  // "X" stands at (1.15h, -0.1h) and is not turned. "T" stands at (2h, 1.5h) and is turned by pi.
  for (const auto& [lay, x, y, angle] : {std::tuple{"X", 1.15 * kH, -0.1 * kH, 0.0},
                                         std::tuple{"T", 2 * kH, 1.5 * kH, kPi}}) {
    // The macro is replaced so the previous lay's entries do not stay in the list that TextOf
    // searches.
    SymbolMacro fresh;
    macro = std::move(fresh);
    SurfaceValues values;
    values.rillenrichtung = lay;
    const TextData* text = TextOf(Build(values), lay);
    ASSERT_NE(text, nullptr) << lay;
    EXPECT_DOUBLE_EQ(text->x, x) << lay;
    EXPECT_DOUBLE_EQ(text->y, y) << lay;
    EXPECT_DOUBLE_EQ(text->angle2, angle) << lay;
    EXPECT_DOUBLE_EQ(text->height, kH) << "sized to the symbol whatever the host's height";
    EXPECT_EQ(text->flag83, 0) << "masking off";
  }
}

TEST_F(SurfaceSymbol, TopLineWithoutMethodSpansTheTextureLine) {
  SurfaceValues values;
  values.rz = "Rz 6,3";
  const auto entries = Build(values);
  // A single Rz value gives four entries, the text being one of them, and the top line comes last.
  ASSERT_EQ(entries.size(), 4u) << "legs, texture line, top line";
  const TextData* rz = TextOf(entries, "Rz 6,3");
  ASSERT_NE(rz, nullptr);
  EXPECT_GT(rz->width, 0.0);
  // The text starts 0.7h to the right of the texture line's end at b/t.
  EXPECT_DOUBLE_EQ(rz->x, m.b / m.t + 0.7 * kH);
  EXPECT_DOUBLE_EQ(rz->y, m.b - 1.5 * kH);
  const auto* top = static_cast<const LineData*>(entries[3].data);
  EXPECT_DOUBLE_EQ(top->x1, m.b / m.t);
  // The top line runs from b/t to the end of the Rz text. Its length, 0.7h plus the text width, is
  // also reported in the extent.
  EXPECT_DOUBLE_EQ(top->x2, m.b / m.t + 0.7 * kH + rz->width);
  EXPECT_DOUBLE_EQ(top->y2, m.b);
  EXPECT_TRUE(extent.topLine);
  EXPECT_DOUBLE_EQ(extent.topLength, 0.7 * kH + rz->width);
}

TEST_F(SurfaceSymbol, AllowanceStandsLeftAndTypeThreeEndsWithItsCircle) {
  SurfaceValues values;
  values.symbolTyp = 3;
  values.zugabe = "0,2";
  const auto entries = Build(values);
  const TextData* zugabe = TextOf(entries, "0,2");
  ASSERT_NE(zugabe, nullptr);
  // The allowance is right-aligned so that it ends 1.25h left of the origin, and its width is
  // reported in the extent.
  EXPECT_DOUBLE_EQ(zugabe->x, -1.25 * kH - zugabe->width);
  EXPECT_DOUBLE_EQ(zugabe->y, 0.05 * kH);
  EXPECT_DOUBLE_EQ(extent.allowanceWidth, zugabe->width);
  // Symbol type 3 ends with a circle centred at 2a/3, with radius a/3.
  ASSERT_EQ(entries.back().type, kTypeCircle);
  const auto* circle = static_cast<const CircleData*>(entries.back().data);
  EXPECT_DOUBLE_EQ(circle->cy, 2 * m.a / 3);
  EXPECT_DOUBLE_EQ(circle->r, m.a / 3);
}

// Ra texts turn for A beyond pi/2 either way; A exactly pi/2 counts as not turned.
TEST_F(SurfaceSymbol, RaTextsTurnOnlyBeyondAQuarterTurn) {
  for (const auto& [angle, turned] : {std::pair{kPi / 2, false}, std::pair{kPi / 2 + 0.01, true},
                                      std::pair{-kPi / 2, true}, std::pair{-kPi / 2 + 0.01, false}}) {
    SymbolMacro fresh;
    macro = std::move(fresh);
    SurfaceValues values;
    values.raMax = "Ra 3,2";
    const TextData* ra = TextOf(Build(values, angle), "Ra 3,2");
    ASSERT_NE(ra, nullptr);
    // The unturned Ra baseline: a above the origin, plus one text height, plus 1, plus 0.05h.
    const double y = m.a + kH + 1 + 0.05 * kH;
    EXPECT_DOUBLE_EQ(ra->angle2, turned ? kPi : 0.0) << angle;
    // A turned text is placed 0.5 left of a/t and one and a half heights higher. An unturned one
    // ends at a/t.
    EXPECT_DOUBLE_EQ(ra->x, turned ? m.a / m.t - 0.5 : m.a / m.t - ra->width) << angle;
    EXPECT_DOUBLE_EQ(ra->y, turned ? y + 1.5 * kH : y) << angle;
  }
  // The direction warning is on at -pi/4 and off just above it and at pi/2.
  EXPECT_TRUE(SurfaceDirectionWarns(-kPi / 4));
  EXPECT_FALSE(SurfaceDirectionWarns(-kPi / 4 + 0.01));
  EXPECT_FALSE(SurfaceDirectionWarns(kPi / 2));
}

}  // namespace
}  // namespace surface_symbol_test
