// UTF-16LE to and from UTF-8.
#include "platform/utf16_text.h"

#include <cstdint>

#include "platform/codepage.h"

namespace qv {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

void PutUnit(std::string& out, uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

std::string Utf8ToUtf16Le(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t length = c < 0x80 ? 1 : c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    uint32_t code = length == 1 ? c : length == 2 ? (c & 0x1FU) : length == 3 ? (c & 0x0FU) : (c & 0x07U);
    bool good = length != 0 && i + length <= utf8.size();
    for (std::size_t k = 1; good && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) good = false;
      code = (code << 6) | (next & 0x3FU);
    }
    if (!good || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
      PutUnit(out, kReplacement);
      i += 1;
      continue;
    }
    i += length;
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
  while (i + 1 < bytes.size()) {
    uint32_t code = unitAt(i);
    i += 2;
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
