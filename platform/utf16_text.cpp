// UTF-16LE to and from UTF-8.
#include "platform/utf16_text.h"

#include <cstdint>

#include "platform/codepage.h"

namespace qv {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

void PutUnit(std::string& out, uint32_t unit) {
  // The low byte is written first, which makes the output little-endian.
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

std::string Utf8ToUtf16Le(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    // DecodeUtf8 moves i past the sequence it reads; the loop itself has no increment.
    uint32_t code = detail::DecodeUtf8(utf8, i);
    // Code points above the BMP become a surrogate pair. For U+1F600, 0xF600 gives the high unit
    // 0xD83D and the low unit 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      PutUnit(out, 0xD800 + (code >> 10));
      PutUnit(out, 0xDC00 + (code & 0x3FF));
    } else {
      PutUnit(out, code);
    }
  }
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    i = 2;
  auto unitAt = [&](std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
  };
  // A unit is read only when both of its bytes are present, so an odd last byte is never read.
  while (i + 1 < bytes.size()) {
    uint32_t code = unitAt(i);
    i += 2;
    // A high surrogate combines only with a low one that follows it. Otherwise it is replaced, and
    // the next unit is decoded on its own.
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < bytes.size() && unitAt(i) >= 0xDC00 && unitAt(i) < 0xE000) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unitAt(i) - 0xDC00);
      i += 2;
    } else if (code >= 0xD800 && code < 0xE000) {
      code = kReplacement;
    }
    detail::AppendUtf8(out, code);
  }
  return out;
}

}  // namespace qv
