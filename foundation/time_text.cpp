// The current local time as text.
#include "foundation/time_text.h"

#include <ctime>

#include "platform/clock.h"
#include "platform/number_text.h"

std::string GetCurrentTimeString(const char* format) {
  if (format == nullptr) return {};
  std::time_t now = qv::CurrentTime();
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  return qv::FormatTime(format, local, kTimeTextChars);
}
