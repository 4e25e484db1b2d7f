// The one rule for the drawing's scale: a finite number above 0, and a factor from millimetres to drawing units
// that is one too; anything else said once with the suite's message, captioned with the library's name or with
// the caption given.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "foundation/drawing_scale.h"
#include "tests/foundation/ui_fixture.h"

namespace {

class DrawingScaleRule : public qv::test::UiFixture {};

TEST_F(DrawingScaleRule, OnlyAFiniteScaleAndFactorAboveZeroScaleLengths) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double scale;
    int16_t unit;
    std::optional<double> factor;  // none: refused with the message
  } cases[] = {
      {0.2, kUnitMillimetre, 0.2},
      {2.0, kUnitInch, 2 / 25.4},
      {1.5, 9, 1.5},
      {0.0, kUnitMillimetre, std::nullopt},
      {-0.0, kUnitMillimetre, std::nullopt},
      {-0.5, kUnitMillimetre, std::nullopt},
      {kInf, kUnitMillimetre, std::nullopt},
      {-kInf, kUnitInch, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), kUnitMillimetre, std::nullopt},
      // Above 0, yet a metre drawing's factor would come out as 0.
      {std::numeric_limits<double>::denorm_min(), kUnitMetre, std::nullopt},
  };
  for (const Case& c : cases) {
    host().SetDrawingUnit(c.scale, c.unit);
    qv::ClearMessageBoxes();
    const std::optional<double> factor = UsableDrawingUnitScale();
    ASSERT_EQ(factor.has_value(), c.factor.has_value()) << c.scale << " unit " << c.unit;
    if (factor) {
      EXPECT_DOUBLE_EQ(*factor, *c.factor) << c.scale;
      EXPECT_TRUE(qv::MessageBoxes().empty()) << c.scale;
      continue;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.scale;
    EXPECT_EQ(qv::MessageBoxes()[0].text, kUnusableDrawingScaleText);
    EXPECT_EQ(qv::MessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  }
}

TEST_F(DrawingScaleRule, TheSettingsComeWithTheCaptionGivenOrNoneAfterTheMessage) {
  host().SetDrawingUnit(0.5, kUnitCentimetre);
  const std::optional<DrawingSettings> settings = UsableDrawingSettings(nullptr, "Bemaßung");
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->scale, 0.5);
  EXPECT_EQ(settings->unit, kUnitCentimetre);
  EXPECT_TRUE(qv::MessageBoxes().empty());

  host().SetDrawingUnit(-0.5, kUnitCentimetre);
  EXPECT_FALSE(UsableDrawingSettings(nullptr, "Bemaßung").has_value());
  EXPECT_FALSE(UsableDrawingSettings().has_value());
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Bemaßung");
  EXPECT_EQ(qv::MessageBoxes()[1].caption, "Test") << "the library's name";
  EXPECT_EQ(qv::MessageBoxes()[1].text, kUnusableDrawingScaleText);
}

}  // namespace
