// Fuzz target of the code-page conversions: the input is any text, taken as 1252, as 850 and as UTF-8.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                       : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The conversions read the fuzzer's own buffer, so that a read past its end is seen; `text` is a copy for the
  // functions that take NUL-terminated texts.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text(bytes);

  // Byte for byte between 1252 and 850.
  const std::string oem = qv::AnsiToOem(bytes);
  const std::string ansi = qv::OemToAnsi(bytes);
  QV_FUZZ_EXPECT(oem.size() == text.size());
  QV_FUZZ_EXPECT(ansi.size() == text.size());

  // 1252 and 850 to UTF-8 and back.
  const std::string utf8 = qv::AnsiToUtf8(bytes);
  QV_FUZZ_EXPECT(IsUtf8(utf8));
  QV_FUZZ_EXPECT(qv::Utf8ToAnsi(utf8) == text);
  QV_FUZZ_EXPECT(IsUtf8(qv::OemToUtf8(bytes)));
  // Any bytes as UTF-8: malformed ones become '?', never more characters than bytes.
  QV_FUZZ_EXPECT(qv::Utf8ToAnsi(bytes).size() <= text.size());

  // Case rules: a text equals its upper case, and compares as it.
  const std::string upper = qv::AnsiUpper(bytes);
  QV_FUZZ_EXPECT(upper.size() == text.size());
  QV_FUZZ_EXPECT(qv::AnsiEqualNoCase(text, upper));
  QV_FUZZ_EXPECT(qv::AnsiCompareNoCase(text, upper) == 0);
  QV_FUZZ_EXPECT(qv::AnsiUpper(upper) == upper);

  // Windows' in-place conversions of a NUL-terminated text agree with the string forms.
  std::vector<char> buffer(text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1);
  QV_FUZZ_EXPECT(CharToOemA(buffer.data(), buffer.data()) == TRUE);
  QV_FUZZ_EXPECT(std::string(buffer.data()) == qv::AnsiToOem(std::string(text.c_str())));
  QV_FUZZ_EXPECT(OemToCharA(buffer.data(), buffer.data()) == TRUE);
  return 0;
}
