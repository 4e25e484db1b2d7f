// The text of a dimension as Dimvor rebuilds it.
#include "drafting/dimvor/dimension_text.h"

#include <algorithm>
#include <cstring>

namespace dimvor {
namespace {

// The strings the dimension's buffer holds from the offset on: up to the first NUL or the buffer's end.
std::string StringAt(const char* strings, std::size_t offset) {
  if (strings == nullptr || offset >= kDimensionTextBytes) return {};
  return std::string(strings + offset, strnlen(strings + offset, kDimensionTextBytes - offset));
}

}  // namespace

std::string DimensionTextOf(const DimensionData& dimension) { return StringAt(dimension.text, 0); }

std::string KeptPrefix(const std::string& text, uint8_t prefixCount) {
  if (prefixCount == 0 || text.empty()) return {};
  return text.substr(0, 1);
}

std::string KeptSuffix(const std::string& text, uint8_t suffixCount) {
  const std::size_t kept = std::min<std::size_t>(suffixCount, text.size());
  return text.substr(text.size() - kept);
}

bool ReplaceDimensionText(DimensionData& dimension, const std::string& text, DimensionTextBuffer& buffer) {
  // The fits stand behind the dimension's own text: read them before the buffer (maybe the same) is written.
  const std::size_t upperAt = DimensionTextOf(dimension).size() + 1;
  const std::string upper = StringAt(dimension.text, upperAt);
  const std::string lower = StringAt(dimension.text, upperAt + upper.size() + 1);

  std::string strings = text;
  if (!upper.empty() || !lower.empty()) strings += '\0' + upper + '\0' + lower;
  if (strings.size() + 1 > kDimensionTextBytes) return false;
  std::memset(buffer.bytes, 0, sizeof buffer.bytes);
  std::memcpy(buffer.bytes, strings.data(), strings.size());
  dimension.text = buffer.bytes;
  return true;
}

}  // namespace dimvor
