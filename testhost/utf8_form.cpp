// Letters and signs in UTF-8 form in a text handed to the host.
#include "testhost/utf8_form.h"

#include <cstdio>

namespace qv {

std::string Utf8FormIn(std::string_view text) {
  auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t length = 0;
    if (byte(i) == 0xC3 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0xBF) length = 2;
    if (byte(i) == 0xE2 && byte(i + 1) == 0x82 && byte(i + 2) == 0xAC) length = 3;
    if (length == 0) continue;
    std::string hex;
    for (std::size_t k = 0; k < length; ++k) {
      char part[4];
      std::snprintf(part, sizeof part, "%s%02X", k == 0 ? "" : " ", byte(i + k));
      hex += part;
    }
    return hex;
  }
  return {};
}

}  // namespace qv
