// Numbers as the generators write them.
#include "metal/format_number.h"

#include <cstdio>

namespace qv {

std::string FormatNumber(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  if (std::snprintf(nullptr, 0, format, value) < static_cast<int>(sizeof text)) return text;
  std::string longText(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, value)), '\0');
  std::snprintf(longText.data(), longText.size() + 1, format, value);
  return longText;
}

}  // namespace qv
