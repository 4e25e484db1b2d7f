// The checks and messages of the host's fixed limits.
#include "hostapi/host_limits.h"

#include <cstring>

namespace qv {

std::string TooLongText(std::string_view what, std::size_t length, std::size_t limit) {
  return std::string(what) + " ist zu lang: " + std::to_string(length) + " Zeichen, erlaubt sind " +
         std::to_string(limit) + ".";
}

bool GoesBackWhole(const ElementRecord& record, std::size_t capacity) {
  // Only group headers carry an information block the host may cut, so every other element, and a
  // header with no text, goes back whole.
  if (record.head.type != kTypeGroupHeader) return true;
  const auto& header = record.As<MacroHeaderData>();
  if (header.infoText == nullptr) return true;
  std::size_t used = 0;
  for (int i = 0; i < header.infoCount && used < capacity; ++i) {
    // Each entry counts its characters plus its NUL. strnlen is bounded by the room left, so the
    // walk never reads past capacity. For entries "ab" and "c", used ends at 5.
    used += strnlen(header.infoText + used, capacity - used) + 1;
  }
  return used <= kInfoBlockBytes;
}

std::string BlockTooLargeText(std::string_view what) {
  return "Der Informationsblock von " + std::string(what) + " ist größer als " + std::to_string(kInfoBlockBytes) +
         " Bytes und würde gekürzt.";
}

}  // namespace qv
