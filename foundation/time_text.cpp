// The current local time as text.
#include "foundation/time_text.h"

#include <ctime>

#include "platform/clock.h"

std::string GetCurrentTimeString(const char* format) {
  if (format == nullptr) return {};
  std::time_t now = qv::CurrentTime();
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char text[kTimeTextChars + 1];
  std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}
