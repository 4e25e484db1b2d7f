// The clock: the system's time unless a test or the environment of a test run fixed it.
#include "platform/clock.h"

#include <cstdlib>
#include <optional>

namespace qv {

namespace {
std::optional<std::time_t>& Fixed() {
  static std::optional<std::time_t> fixed;
  return fixed;
}

// The time the environment fixes, read once: a whole number of seconds, else none.
std::optional<std::time_t> EnvironmentClock() {
  static const std::optional<std::time_t> fixed = []() -> std::optional<std::time_t> {
    const char* text = std::getenv(kClockVariable);
    if (text == nullptr || *text == '\0') return std::nullopt;
    char* end = nullptr;
    const long long seconds = std::strtoll(text, &end, 10);
    if (*end != '\0') return std::nullopt;
    return static_cast<std::time_t>(seconds);
  }();
  return fixed;
}

}  // namespace

std::time_t CurrentTime() {
  if (Fixed()) return *Fixed();
  if (const std::optional<std::time_t> environment = EnvironmentClock()) return *environment;
  return std::time(nullptr);
}

void SetClock(std::time_t fixed) { Fixed() = fixed; }

void ResetClock() { Fixed().reset(); }

}  // namespace qv
