// DIB sections drawn into by a memory device context, palettes, and dynamic creation of run-time classes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog/device_context.h"
#include "platform/dialog/dib_raster.h"
#include "platform/object.h"

namespace {

BITMAPINFO Header(int width, int height, int bits) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
  return info;
}

// A 24-bit section selected into a memory context, white with a black border as the image export makes it.
class DibSectionTest : public ::testing::Test {
 protected:
  void Make(int width, int height) {
    info_ = Header(width, height, 24);
    section_ = CreateDIBSection(nullptr, &info_, DIB_RGB_COLORS, &bits_, nullptr, 0);
    ASSERT_NE(section_, nullptr);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, section_);
    ASSERT_NE(previous_, nullptr);
    Rectangle(dc_, 0, 0, width, height);
  }
  ~DibSectionTest() override {
    if (dc_ != nullptr) {
      SelectObject(dc_, previous_);
      DeleteDC(dc_);
    }
    if (section_ != nullptr) DeleteObject(section_);
  }
  bool Black(int x, int y) const {
    const qv::RgbColour c = qv::PixelAt(qv::DibSectionPixels(section_), x, y);
    return c.red == 0 && c.green == 0 && c.blue == 0;
  }

  BITMAPINFO info_{};
  void* bits_ = nullptr;
  HBITMAP section_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP previous_ = nullptr;
};

TEST_F(DibSectionTest, TheRectangleDrawsABlackBorderAroundAWhiteInsideBottomUp) {
  Make(5, 4);
  // Rows of 15 bytes padded to 16; the first row in memory is the lowest.
  const auto* bytes = static_cast<const BYTE*>(bits_);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[16 + 3], 255);  // second row from the bottom, x = 1: inside
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(Black(x, 0) && Black(x, 3)) << x;
  for (int y = 0; y < 4; ++y) EXPECT_TRUE(Black(0, y) && Black(4, y)) << y;
  EXPECT_FALSE(Black(1, 1));
  EXPECT_FALSE(Black(3, 2));
  // Still journalled as before.
  ASSERT_EQ(qv::DrawCallsOf(dc_).size(), 1u);
  EXPECT_EQ(qv::DrawCallsOf(dc_)[0].operation, "Rectangle");
}

TEST_F(DibSectionTest, LinesLeaveTheirEndPixelAndAreClippedToTheBitmap) {
  Make(20, 20);
  MoveToEx(dc_, 2, 5, nullptr);
  LineTo(dc_, 8, 5);
  EXPECT_TRUE(Black(2, 5));
  EXPECT_TRUE(Black(7, 5));
  EXPECT_FALSE(Black(8, 5));
  // A line far beyond the bitmap on both sides draws only what lies inside, and quickly.
  const POINT far[] = {{-2000000000, 10}, {2000000000, 10}};
  Polyline(dc_, far, 2);
  for (int x = 0; x < 20; ++x) EXPECT_TRUE(Black(x, 10)) << x;
  EXPECT_FALSE(Black(10, 11));
  // A text shows the outline of its box.
  TextOutA(dc_, 3, 12, "ab", 2);
  EXPECT_TRUE(Black(3, 12));
  EXPECT_TRUE(Black(3 + 2 * qv::kTextCellWidth - 1, 12));
  EXPECT_FALSE(Black(5, 14));
}

TEST(DibSection, RefusesWhatItCannotHold) {
  void* bits = reinterpret_cast<void*>(1);
  BITMAPINFO info = Header(100000, 100000, 24);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  info = Header(0, 10, 24);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  info = Header(10, 10, 7);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  // A window's context holds no bitmap.
  HDC window = GetDC(nullptr);
  EXPECT_EQ(SelectObject(window, reinterpret_cast<HBITMAP>(1)), nullptr);
  ReleaseDC(nullptr, window);
}

TEST(Palette, KeepsItsEntriesUntilDeleted) {
  std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = kPaletteVersion;
  logical->palNumEntries = 2;
  logical->palPalEntry[0] = {1, 2, 3, 0};
  logical->palPalEntry[1] = {4, 5, 6, 0};
  HPALETTE palette = CreatePalette(logical);
  ASSERT_NE(palette, nullptr);
  const std::vector<PALETTEENTRY> entries = qv::PaletteEntries(palette);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].peGreen, 5);
  EXPECT_TRUE(DeleteObject(palette));
  EXPECT_FALSE(DeleteObject(palette));
  logical->palVersion = 0x200;
  EXPECT_EQ(CreatePalette(logical), nullptr);
}

class Created : public CObject {
  DECLARE_DYNCREATE(Created)
};
IMPLEMENT_DYNCREATE(Created, CObject)

TEST(DynamicCreation, TheRuntimeClassMakesAnObjectOfItsClass) {
  CObject* object = RUNTIME_CLASS(Created)->CreateObject();
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(Created)));
  delete object;
  EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

}  // namespace
