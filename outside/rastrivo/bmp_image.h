// A Windows BMP file read into rows of RGB pixels: the input of the raster converter's stand-in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rastrivo {

struct BmpImage {
  int width = 0;
  int height = 0;
  // Top row first, three bytes per pixel: red, green, blue.
  std::vector<uint8_t> rgb;
};

// Reads an uncompressed BMP (information header of 40 bytes or more; 1, 4, 8 bits with a colour table, 24 or 32
// bits), bottom-up or top-down. False with `error` set when the bytes are no such file, are cut short, or the
// image exceeds kMaxBmpPixels.
bool ReadBmp(std::string_view bytes, BmpImage& image, std::string& error);

constexpr uint64_t kMaxBmpPixels = uint64_t{1} << 27;

}  // namespace rastrivo
