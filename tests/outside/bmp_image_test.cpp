// The raster converter's BMP reader: the colours of each kind of bitmap, top row first, and the files it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "outside/rastrivo/bmp_image.h"
#include "tests/support/temp_folder.h"

namespace {

// Reads a sample file from the fuzz corpus in the source tree.
std::string Corpus(const char* name) {
  return qv::test::ReadBytes(std::filesystem::path(QV_TEST_SOURCE_DIR) / "tests/fuzz/corpus/bmp_image" / name);
}

// Copies the pixel bytes into a string so a mismatch prints as one value.
std::string Rgb(const rastrivo::BmpImage& image) { return std::string(image.rgb.begin(), image.rgb.end()); }

TEST(BmpImage, ReadsEachKindTopRowFirst) {
  // Three bytes per pixel, top row first: 3 by 2 gives 18 bytes, 4 by 2 gives 24, and the 32-bit
  // pixel keeps three of its four bytes.
  struct Case {
    const char* file;
    int width, height;
    std::string rgb;
  } cases[] = {
      {"rgb24.bmp", 3, 2, std::string("\0\0\xff\0\0\xff\0\0\xff" "\0\0\0\xff\xff\xff\xff\0\0", 18)},
      {"topdown24.bmp", 2, 2, "\x30\x20\x10\x30\x20\x10\x60\x50\x40\x60\x50\x40"},
      {"grey8.bmp", 4, 2,
       std::string("\xff\xff\xff\xff\xff\xff\0\0\0\0\0\0" "\0\0\0\x80\x80\x80\xff\xff\xff\x80\x80\x80", 24)},
      {"mono1.bmp", 9, 1,
       std::string("\xff\xff\xff\0\0\0\xff\xff\xff\0\0\0\xff\xff\xff\0\0\0\xff\xff\xff\0\0\0\xff\xff\xff", 27)},
      {"rgba32.bmp", 1, 1, "\x03\x02\x01"},
  };
  for (const Case& c : cases) {
    rastrivo::BmpImage image;
    std::string error;
    ASSERT_TRUE(rastrivo::ReadBmp(Corpus(c.file), image, error)) << c.file << ": " << error;
    EXPECT_EQ(image.width, c.width) << c.file;
    EXPECT_EQ(image.height, c.height) << c.file;
    EXPECT_EQ(Rgb(image), c.rgb) << c.file;
  }
}

TEST(BmpImage, RefusesWhatIsNoReadableBitmap) {
  const std::string good = Corpus("rgb24.bmp");
  std::string wrongSignature = good, compressed = good, hugeWidth = good;
  wrongSignature[0] = 'X';
  // Offset 30 is the compression field of the BMP info header.
  compressed[30] = 1;
  // Offsets 18 to 21 are the little-endian width field, here set to 0x0FFFFFFF pixels, far more
  // than the file's data holds.
  hugeWidth[18] = '\xff';
  hugeWidth[19] = '\xff';
  hugeWidth[20] = '\xff';
  hugeWidth[21] = '\x0f';
  // A cut file, a wrong signature, compression, a huge width, and the bare two-byte signature are
  // each refused with an error text and no pixels.
  for (const std::string& bytes : {Corpus("cut.bmp"), wrongSignature, compressed, hugeWidth, std::string("BM")}) {
    rastrivo::BmpImage image;
    std::string error;
    EXPECT_FALSE(rastrivo::ReadBmp(bytes, image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(image.rgb.empty());
  }
}

}  // namespace
