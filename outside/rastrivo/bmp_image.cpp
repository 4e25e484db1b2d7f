// Reading a Windows BMP file.
#include "outside/rastrivo/bmp_image.h"

#include <cstring>

namespace rastrivo {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kMinInfoHeaderBytes = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kMaxColours = 256;

// Little-endian: bytes 01 02 03 04 at `at` give 0x04030201. The caller keeps at + 4 within the
// bytes.
uint32_t U32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

bool Fail(std::string& error, const char* what) {
  error = what;
  return false;
}

}  // namespace

bool ReadBmp(std::string_view bytes, BmpImage& image, std::string& error) {
  image = {};
  // At least 54 bytes, so every fixed header read below, up to the colour count at offsets 46 to
  // 49, stays in range.
  if (bytes.size() < kFileHeaderBytes + kMinInfoHeaderBytes) return Fail(error, "too short for a BMP file");
  if (bytes[0] != 'B' || bytes[1] != 'M') return Fail(error, "no BMP signature");
  const uint32_t bitsOffset = U32(bytes, 10);
  const uint32_t infoBytes = U32(bytes, 14);
  // The upper bound keeps the colour table's start (14 + infoBytes) within the bytes, and the
  // subtraction cannot wrap because the size is already at least 54.
  if (infoBytes < kMinInfoHeaderBytes || infoBytes > bytes.size() - kFileHeaderBytes) {
    return Fail(error, "unknown information header");
  }
  const int32_t width = static_cast<int32_t>(U32(bytes, 18));
  const int32_t rawHeight = static_cast<int32_t>(U32(bytes, 22));
  const uint16_t planes = U16(bytes, 26);
  const uint16_t bitCount = U16(bytes, 28);
  const uint32_t compression = U32(bytes, 30);
  uint32_t colours = U32(bytes, 46);
  if (planes != 1 || compression != kUncompressed) return Fail(error, "compressed or planar bitmap");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
    return Fail(error, "unsupported bit count");
  }
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return Fail(error, "empty bitmap");
  const bool topDown = rawHeight < 0;
  const uint64_t height = static_cast<uint64_t>(topDown ? -int64_t{rawHeight} : int64_t{rawHeight});
  // Both factors are below 2^32, so the 64-bit product cannot overflow. The limit is 2^27 pixels,
  // for example 16384 by 8192.
  if (static_cast<uint64_t>(width) * height > kMaxBmpPixels) return Fail(error, "bitmap too large");

  std::vector<uint8_t> table;
  if (bitCount <= 8) {
    // A count of 0 means a full table: 2 entries at 1 bit, 16 at 4 bits, 256 at 8 bits.
    if (colours == 0) colours = 1u << bitCount;
    if (colours > kMaxColours) return Fail(error, "colour table too large");
    const std::size_t tableAt = kFileHeaderBytes + infoBytes;
    if (tableAt + std::size_t{4} * colours > bytes.size()) return Fail(error, "colour table cut short");
    table.assign(bytes.begin() + static_cast<std::ptrdiff_t>(tableAt),
                 bytes.begin() + static_cast<std::ptrdiff_t>(tableAt + std::size_t{4} * colours));
  }
  // Each stored row is padded to a multiple of 4 bytes. For example, width 3 at 24 bits gives (72
  // + 31) / 32 * 4 = 12 bytes, where 9 hold pixels.
  const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
  // bitsOffset is checked first so that bytes.size() - bitsOffset cannot wrap.
  if (bitsOffset > bytes.size() || stride * height > bytes.size() - bitsOffset) return Fail(error, "pixels cut short");

  image.width = width;
  image.height = static_cast<int>(height);
  image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (uint64_t y = 0; y < height; ++y) {
    // A bottom-up file stores the image's top row last, so output row 0 reads stored row height -
    // 1.
    const uint64_t storedRow = topDown ? y : height - 1 - y;
    const auto* row = reinterpret_cast<const uint8_t*>(bytes.data()) + bitsOffset + storedRow * stride;
    uint8_t* out = image.rgb.data() + y * static_cast<uint64_t>(width) * 3;
    for (int x = 0; x < width; ++x) {
      uint8_t red = 0, green = 0, blue = 0;
      if (bitCount >= 24) {
        // At 32 bits the fourth byte of each pixel is passed over.
        const uint8_t* pixel = row + static_cast<std::size_t>(x) * (bitCount / 8);
        blue = pixel[0];
        green = pixel[1];
        red = pixel[2];
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
        // The leftmost pixel sits in a byte's high bits. At 4 bits, x = 2 gives bit 8 and shift 4,
        // the high nibble of byte 1. x = 3 gives bit 12 and shift 0, the low nibble.
        const unsigned shift = 8 - bitCount - static_cast<unsigned>(bit % 8);
        const unsigned index = (row[bit / 8] >> shift) & ((1u << bitCount) - 1);
        // An index past the colour count leaves the pixel black.
        if (index < colours) {
          // Table entries are stored as blue, green, red and a fourth byte that is not read.
          blue = table[index * 4];
          green = table[index * 4 + 1];
          red = table[index * 4 + 2];
        }
      }
      out[x * 3] = red;
      out[x * 3 + 1] = green;
      out[x * 3 + 2] = blue;
    }
  }
  return true;
}

}  // namespace rastrivo
