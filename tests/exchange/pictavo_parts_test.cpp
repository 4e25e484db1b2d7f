// The image export's parts without a host: the bitmap and its BMP file, the raster of a paper size, the file
// names and the converter's command.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exchange/pictavo/dib.h"
#include "exchange/pictavo/einstellungen.h"
#include "exchange/pictavo/export_names.h"
#include "exchange/pictavo/raster_plan.h"
#include "foundation/command_paths.h"
#include "platform/help.h"
#include "tests/platform/windows_drive.h"

namespace {

using namespace pictavo;

// Copies four bytes into a uint32_t in host byte order, which matches the BMP's little-endian
// fields on a little-endian machine; the offset is not checked against the size.
uint32_t U32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// drive_ is built before handlesBefore_, as members initialise in declaration order; the ".\\"
// paths then land in drive_.work(), and the count taken lets each test see its CDib give its
// handles back.
class DibTest : public ::testing::Test {
 protected:
  qv::test::WindowsDrive drive_;
  std::size_t handlesBefore_ = qv::OpenHandleCount();
};

TEST_F(DibTest, A24BitBitmapSavesWithoutColourTableAndStaysMappedUntilCleared) {
  {
    // A row of 1653 pixels at 3 bytes is 4959 bytes, padded to the 4-byte boundary 4960, so 4960 ×
    // 2338 bytes; 24 bits need no colour table.
    CDib dib(1653, 2338, 24);
    EXPECT_EQ(dib.ColourCount(), 0);
    EXPECT_EQ(dib.ImageSize(), 4960 * 2338);
    ASSERT_NE(dib.CreateDibSection(nullptr), nullptr);
    // A second section is refused while bits exist.
    EXPECT_EQ(dib.CreateDibSection(nullptr), nullptr);
    static_cast<BYTE*>(dib.Bits())[0] = 0x7F;
    ASSERT_TRUE(dib.SaveAsBitmapFile(".\\a4.bmp"));
    EXPECT_TRUE(dib.IsMapped());
    EXPECT_EQ(dib.Bitmap(), nullptr);
    EXPECT_EQ(dib.HeaderFields().biWidth, 1653);
    EXPECT_EQ(static_cast<BYTE*>(dib.Bits())[0], 0x7F);
    EXPECT_GT(qv::OpenHandleCount(), handlesBefore_);
  }
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
  const std::string file = qv::test::ReadBytes(drive_.work() / "a4.bmp");
  // The file is a 14-byte file header and a 40-byte info header, then the pixels: byte 2 holds the
  // file's size, byte 10 the pixel offset 54, byte 14 the header size 40.
  ASSERT_EQ(file.size(), 54u + 4960u * 2338u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(U32(file, 2), file.size());
  EXPECT_EQ(U32(file, 10), 54u);
  EXPECT_EQ(U32(file, 14), 40u);
  EXPECT_EQ(static_cast<unsigned char>(file[54]), 0x7F);
}

TEST_F(DibTest, AnEightBitBitmapWithoutColoursUsedHasAFullTable) {
  CDib dib(10, 3, 8);
  EXPECT_EQ(dib.ColourCount(), 256);
  // 10 one-byte pixels pad to 12 bytes a row, 36 for 3 rows.
  EXPECT_EQ(dib.ImageSize(), 12 * 3);
  dib.Header()->biClrUsed = 0;
  EXPECT_EQ(dib.ColourCountFor(8), 256);
  ASSERT_NE(dib.CreateDibSection(nullptr), nullptr);
  // RGBQUAD is blue, green, red, reserved, so the palette entry built from it has red 1 and blue
  // 3.
  dib.ColourTable()[5] = RGBQUAD{3, 2, 1, 0};
  ASSERT_TRUE(dib.SaveAsBitmapFile(".\\grau.bmp"));
  EXPECT_EQ(dib.ColourCount(), 256);
  ASSERT_NE(dib.Palette(), nullptr);
  const auto entries = qv::PaletteEntries(dib.Palette());
  ASSERT_EQ(entries.size(), 256u);
  EXPECT_EQ(entries[5].peRed, 1);
  EXPECT_EQ(entries[5].peBlue, 3);
  dib.Clear();
  EXPECT_EQ(dib.Header(), nullptr);
  const std::string file = qv::test::ReadBytes(drive_.work() / "grau.bmp");
  // With biClrUsed at 0, 8 bits still get 256 table entries of 4 bytes after the 54 header bytes:
  // 54 + 1024 = 1078, then 36 pixel bytes.
  EXPECT_EQ(U32(file, 10), 1078u);
  EXPECT_EQ(file.size(), 1078u + 36u);
}

TEST_F(DibTest, ColourCountsAndImageSizesFollowTheBitCount) {
  struct Case {
    int bits;
    int colours;
    int imageSize;  // 7 x 2 pixels
  } cases[] = {{1, 2, 8}, {4, 16, 8}, {8, 256, 16}, {16, 0, 32}, {24, 0, 48}, {32, 0, 56}};
  // Rows pad to 4 bytes: 7 pixels take 1, 4, 7, 14, 21 or 28 bytes, padded to 4, 4, 8, 16, 24 or
  // 28, times 2 rows; only bit counts up to 8 have a colour table and build a palette.
  for (const Case& c : cases) {
    CDib dib(7, 2, c.bits);
    EXPECT_EQ(dib.ColourCount(), c.colours) << c.bits;
    EXPECT_EQ(dib.ImageSize(), c.imageSize) << c.bits;
    EXPECT_EQ(dib.BuildPalette(), c.colours != 0) << c.bits;
  }
  // Made without sizes, a CDib still counts colours for a bit count asked, but has nothing to make
  // a section from.
  CDib empty;
  EXPECT_EQ(empty.ColourCountFor(4), 16);
  EXPECT_EQ(empty.CreateDibSection(nullptr), nullptr);
}

TEST_F(DibTest, ASaveThatCannotBeDoneWritesNothing) {
  CDib noBits(4, 4, 24);
  EXPECT_FALSE(noBits.SaveAsBitmapFile(".\\leer.bmp"));
  EXPECT_FALSE(std::filesystem::exists(drive_.work() / "leer.bmp"));
  CDib dib(4, 4, 24);
  ASSERT_NE(dib.CreateDibSection(nullptr), nullptr);
  EXPECT_FALSE(dib.SaveAsBitmapFile(".\\kein\\ordner\\bild.bmp"));
  EXPECT_FALSE(dib.SaveAsBitmapFile("Q:\\bild.bmp"));
  // The object is as it was and saves once the path is sound.
  EXPECT_FALSE(dib.IsMapped());
  // 4 pixels at 3 bytes fill a 12-byte row exactly, so the file is 54 + 4 × 12 bytes.
  EXPECT_TRUE(dib.SaveAsBitmapFile(".\\bild.bmp"));
  EXPECT_EQ(qv::test::ReadBytes(drive_.work() / "bild.bmp").size(), 54u + 48u);
}

// Pixels are millimetres × dpi / 25.4, cut down: 210 gives 1653, 297 gives 2338, a 10 mm margin
// 78; the right and bottom edges lie 200 and 287 mm in, giving 1574 and 2259, and 200 dpi is 7874
// pixels a metre.
TEST(RasterPlan, A4PortraitAtTwoHundredDpiWithMarginsOfTenMillimetres) {
  const RasterPlan plan = PlanRaster(200, PaperSizeOf(4, 0, 210, 297), Margins{10, 10, 10, 10});
  EXPECT_EQ(plan.width, 1653);
  EXPECT_EQ(plan.height, 2338);
  EXPECT_EQ(plan.pixelsPerMetre, 7874);
  EXPECT_EQ(plan.marginRect.left, 78);
  EXPECT_EQ(plan.marginRect.top, 78);
  EXPECT_EQ(plan.marginRect.right, 1574);
  EXPECT_EQ(plan.marginRect.bottom, 2259);
  EXPECT_EQ(plan.PixelBytes(), 4960u * 2338u);
}

// Formats 0 to 4 are A0 to A4 in millimetres, turned for orientation 1; format 99 takes the width
// and height given, swapped for orientation 1; format 5 gives 0 × 0.
TEST(RasterPlan, PaperSizesPutTheShortSideAcrossInPortrait) {
  struct Case {
    int format, orientation;
    double width, height;
  } cases[] = {{0, 0, 841, 1189}, {1, 0, 594, 841}, {2, 0, 420, 594}, {3, 1, 420, 297},
               {4, 1, 297, 210},   {99, 0, 100, 50}, {99, 1, 50, 100}, {5, 0, 0, 0}};
  for (const Case& c : cases) {
    const PaperSize size = PaperSizeOf(c.format, c.orientation, 100, 50);
    EXPECT_EQ(size.width, c.width) << c.format << "/" << c.orientation;
    EXPECT_EQ(size.height, c.height) << c.format << "/" << c.orientation;
  }
  // A0 at 10000 dpi is far beyond what is rendered.
  EXPECT_GT(PlanRaster(10000, PaperSizeOf(0, 0, 0, 0), Margins{}).PixelBytes(), kMaxRasterBytes);
}

// The work base is pictavo\tmp.prt in the ini file's folder, or in the second argument when the
// ini name has no folder.
TEST(ExportNames, WorkFilesTargetsAndTheConverterCommand) {
  EXPECT_EQ(DefaultWorkBase("C:\\QUORVIS\\Quorvis.ini", "C:\\X"), "C:\\QUORVIS\\pictavo\\tmp.prt");
  EXPECT_EQ(DefaultWorkBase("D:\\Q\\host.ini", "C:\\X"), "D:\\Q\\pictavo\\tmp.prt");
  EXPECT_EQ(DefaultWorkBase("Quorvis.ini", "C:\\QUORVIS"), "C:\\QUORVIS\\pictavo\\tmp.prt");

  EXPECT_EQ(TargetName("C:\\QUORVIS\\prt\\muster.prt", "PNG", ""), "C:\\QUORVIS\\prt\\muster.PNG");
  // A drawing without an extension: its image beside it, never beside its folder.
  EXPECT_EQ(TargetName("C:\\QUORVIS\\prt\\ab", "BMP", ""), "C:\\QUORVIS\\prt\\ab.BMP");
  EXPECT_EQ(TargetName("C:\\QUORVIS\\prt\\muster.prt", "PNG", "C:\\Bilder"), "C:\\Bilder\\muster.PNG");
  EXPECT_EQ(TargetName("muster.prt", "BMP", "C:\\Bilder"), "C:\\Bildermuster.BMP");

  const Margins margins{10, 10, 10, 10};
  // The first number picks the converter's type (1 TIF, 4 PNG, 7 PDF), 0 and 8 give no command,
  // and the margins are written with six decimals.
  EXPECT_EQ(ConverterCommand(4, "C:\\QUORVIS\\pictavo\\tmp.BMP", 4, 0, margins),
            "Exec wcg,.\\pictavo\\Rastrivo2008.exe \"C:\\QUORVIS\\pictavo\\tmp.BMP\" PNG 0 0 10.000000 10.000000 "
            "10.000000 10.000000");
  EXPECT_EQ(ConverterCommand(7, "w.WMF", 99, 1, Margins{1.5, 2, 3, 4}),
            "Exec wcg,.\\pictavo\\Rastrivo2008.exe \"w.WMF\" PDF 99 1 1.500000 2.000000 3.000000 4.000000");
  EXPECT_EQ(ConverterCommand(1, "w.BMP", 2, 1, Margins{}),
            "Exec wcg,.\\pictavo\\Rastrivo2008.exe \"w.BMP\" TIF 0 0 0.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(ConverterCommand(0, "w.BMP", 4, 0, margins), "");
  EXPECT_EQ(ConverterCommand(8, "w.BMP", 4, 0, margins), "");

  // A tab also keeps a path from being quoted; a byte beyond ASCII does not.
  EXPECT_TRUE(qv::FitsBetweenQuotes("C:\\QUORVIS\\prt\\M\xFCller 1.BMP"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\a\"b.BMP"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\a\tb.BMP"));
  EXPECT_FALSE(qv::FitsBetweenQuotes(std::string("C:\\a\nb.BMP")));
}

}  // namespace

namespace {

// Clearing first keeps earlier tests' requests out; the handler then asks for its topic page and
// next for the framework's context, kHelpContextBase plus the dialog's template id.
TEST(Einstellungen, TheWindowsHelpRequestShowsTheTopicThenTheFrameworksHelp) {
  qv::ClearHelpRequests();
  CEinstellungen dialog;
  dialog.OnCommandHelp(0, 0);
  ASSERT_EQ(qv::HelpRequests().size(), 2u);
  EXPECT_NE(qv::HelpRequests()[0].file.find("::/WordDocuments/bitmaperzeugen.htm"), std::string::npos);
  EXPECT_EQ(qv::HelpRequests()[1].data, qv::kHelpContextBase + CEinstellungen::kTemplateId);
}

}  // namespace
