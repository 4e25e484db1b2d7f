// The restyle rules of the converted stair views, the names derived from the coupling list, and the style file read.
#include <gtest/gtest.h>

#include <string>

#include "foundation/command_paths.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "stairs/conversion_styles.h"
#include "stairs/coupling_list.h"
#include "stairs/view_conversion_steps.h"
#include "tests/support/temp_drive.h"

namespace {

// Each set told apart by its layer.
gradivo::ConversionStyles Styles() {
  // Every set has the same line style and other values and differs only in its layer, 11 to 16.
  // The layer a record ends with therefore names the set it took, and dimensionParts 1 to 6 show
  // which part went where.
  gradivo::ConversionStyles styles;
  auto set = [](int16_t layer) { return AttributeSet{9, 8, 7, 6, layer, 5, 0}; };
  styles.solidThick = set(11);
  styles.dashed = set(12);
  styles.centre = set(13);
  styles.phantom = set(14);
  styles.dimension = set(15);
  styles.hatch = set(16);
  styles.dimensionParts = {1, 2, 3, 4, 5, 6};
  return styles;
}

// Ellipse with style 6 and polyline with style 4 match phantom and centre by style, yet take the
// hatch set 16. Every dimension type takes 15 whatever its style, so the type rules override the
// style rules. Arcs and styles 5 and 8 keep their attributes.
TEST(ConversionStyles, LaterRulesWinAndOtherStylesKeepTheirAttributes) {
  struct Case {
    int16_t type;
    uint8_t lineStyle;
    int16_t layer;  // the set taken, 0 for none
  } cases[] = {
      {kTypeLine, 1, 11},         {kTypeLine, 6, 14},         {kTypeLine, 2, 12},   {kTypeLine, 3, 12},
      {kTypeLine, 4, 13},         {kTypeLine, 7, 13},         {kTypeArc, 0, 0},     {kTypeCircle, 5, 0},
      {kTypeLine, 8, 0},          {kTypeDimParallel, 1, 15},  {kTypeDimHorizontal, 0, 15},
      {kTypeDimToleranced, 4, 15}, {kTypeSpline, 1, 11},      {kTypePolyline, 4, 16}, {kTypeHatch, 0, 16},
      {kTypeEllipse, 6, 16},
  };
  const gradivo::ConversionStyles styles = Styles();
  for (const Case& c : cases) {
    // Value-initialised, so the dimension fields read 0 unless RestyleElement writes them.
    ElementRecord record{};
    record.head.type = c.type;
    record.head.attributes = AttributeSet{c.lineStyle, 1, 2, 3, 0, 4, 77};
    gradivo::RestyleElement(record, styles);
    EXPECT_EQ(record.head.attributes.layer, c.layer) << c.type << " style " << int(c.lineStyle);
    // The sets hold 0 in this last field, so 77 surviving shows the field is never copied from a
    // set.
    EXPECT_EQ(record.head.attributes.handleOrMask, 77) << "the parameter block stays";
    if (c.layer == 0) {
      EXPECT_EQ(record.head.attributes.lineStyle, c.lineStyle);
    }
    // For dimension types the restyle also writes dimensionParts[0] (1) as the extension line
    // colour and dimensionParts[5] (6) as the text pen.
    const auto& dimension = record.As<DimensionData>();
    const bool isDimension = c.type >= kTypeDimHorizontal && c.type <= kTypeDimToleranced;
    EXPECT_EQ(dimension.extensionLineColour, isDimension ? 1 : 0) << c.type;
    EXPECT_EQ(dimension.textPen, isDimension ? 6 : 0) << c.type;
  }
}

TEST(ConversionStyles, StyleFileGivesPensMinusOneAndDimensionPartsDefaultToOne) {
  qv::test::TempDrive drive;
  drive.Write("styles.ini",
              "[VODADOZ-MITTE]\r\nColor=4\r\nLstyle=3\r\nWidth=2\r\nPen=5\r\nLayer=13\r\nGruppe=2\r\n"
              "[Bemassung]\r\nhlcol=7\r\nhlpen=4\r\ntpen=x\r\n");
  const gradivo::ConversionStyles styles = gradivo::ReadConversionStyles("C:\\styles.ini");
  // Pen=5 in the file is stored as 4.
  EXPECT_EQ(styles.centre.pen, 4);
  EXPECT_EQ(styles.centre.layer, 13);
  EXPECT_EQ(styles.centre.group, 2);
  EXPECT_EQ(styles.phantom.pen, 0) << "a missing set reads its defaults";
  // hlcol, hlwid (default 1), hlpen minus one, tcol, twid (defaults), tpen "x" reads 0, minus one.
  EXPECT_EQ(styles.dimensionParts, (std::array<uint8_t, 6>{7, 1, 3, 1, 1, 255}));
  // Worked: tpen 99999999999 is held at 2147483647, whose low byte 255 minus one gives 254. The
  // hlpen value -2147483648 has low byte 0, and minus one wraps to 255.
  drive.Write("styles.ini", "[Bemassung]\r\nhlcol=-2147483648\r\nhlpen=-2147483648\r\ntpen=99999999999\r\n");
  EXPECT_EQ(gradivo::ReadConversionStyles("C:\\styles.ini").dimensionParts,
            (std::array<uint8_t, 6>{0, 1, 255, 1, 1, 254}))
      << "numbers beyond the integers' range read as their bound's low byte, without overflow";
}

TEST(CouplingList, MacroAndWorkPaths) {
  struct Case {
    const char* dxf;
    const char* macro;
  } cases[] = {
      {"C:\\Stair\\View1.dxf", "C:\\Stair\\View1.mac"}, {"C:\\Stair\\View1.DXF", "C:\\Stair\\View1.mac"},
      {"C:\\Stair\\View1.dx", "C:\\Stair\\View1.mac"},
      {"C:\\Stair.v\\View1", "C:\\Stair.v\\View1.mac"},  // a "." in a folder's name is no extension
      {"C:\\Stair\\View1", "C:\\Stair\\View1.mac"},     {"C:\\a.b\\View1.dxf.bak", "C:\\a.b\\View1.dxf.mac"},
  };
  // Only the last extension of the file name is replaced with .mac, whatever its case or length; a
  // name without one gets .mac appended.
  for (const Case& c : cases) EXPECT_EQ(gradivo::MacroPathOf(c.dxf), c.macro) << c.dxf;
  EXPECT_EQ(gradivo::WorkPathOf("C:\\\\Stair\\\\View1.dxf"), "C:\\Stair\\View1.dxf");
  // Worked: the three leading backslashes give two, the first two forming one pair and the third
  // kept.
  EXPECT_EQ(gradivo::WorkPathOf("\\\\\\server\\Stäir.dxf"), "\\\\server\\St\x84ir.dxf") << "OEM, pairs made one";
  EXPECT_EQ(gradivo::LoadCommand("C:\\c\\konvrix.dll", "C:\\v.dxf"),
            "LoadDll \"C:\\c\\konvrix.dll\" /ReadAsMac \"C:\\v.dxf\"");
  // Spaces and non-ASCII letters fit between quotes; a quote, tab or carriage return does not.
  EXPECT_TRUE(qv::FitsBetweenQuotes("C:\\Programme\\GRADIVO St 3\\Ansicht ä.dxf"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\a\"b.dxf"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\a\tb.dxf"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\a\rb.dxf"));
}

// 10000 is the largest count taken. 10001 and 2147483647 read as 0 and each raise one message,
// while -5 passes unchanged and raises none.
TEST(CouplingList, ADamagedViewCountIsRefusedWithAWordAndReadsNoView) {
  qv::test::TempDrive drive;
  qv::ClearMessageBoxes();
  struct Case {
    const char* count;
    int views;
  } cases[] = {{"10000", 10000}, {"10001", 0}, {"2147483647", 0}, {"-5", -5}};
  for (const Case& c : cases) {
    drive.Write("list.inf", std::string("[Dateien]\r\nAnz=") + c.count + "\r\n");
    EXPECT_EQ(gradivo::ViewCount("C:\\list.inf"), c.views) << c.count;
  }
  ASSERT_EQ(qv::MessageBoxes().size(), 2u) << "one word for each count beyond the bound";
  EXPECT_NE(qv::MessageBoxes()[0].text.find("\"Anz\" = 10001"), std::string::npos) << qv::MessageBoxes()[0].text;
}

}  // namespace
