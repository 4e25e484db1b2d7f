// Fuzz target of the raster converter's BMP reader (Rastrivo2008.exe): the input is a BMP file as the image
// export or anyone else wrote it. A bitmap read must have its size and exactly three bytes per pixel.
#include <string_view>

#include "outside/rastrivo/bmp_image.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  rastrivo::BmpImage image;
  std::string error;
  const bool read = rastrivo::ReadBmp(std::string_view(reinterpret_cast<const char*>(data), size), image, error);
  if (read) {
    QV_FUZZ_EXPECT(image.width > 0 && image.height > 0);
    QV_FUZZ_EXPECT(static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height) <= rastrivo::kMaxBmpPixels);
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    QV_FUZZ_EXPECT(image.rgb.size() == pixels * 3);
  } else {
    QV_FUZZ_EXPECT(!error.empty() && image.rgb.empty());
  }
  return 0;
}
