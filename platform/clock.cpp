// The clock: the system's time unless a test fixed it.
#include "platform/clock.h"

#include <optional>

namespace qv {

namespace {
std::optional<std::time_t>& Fixed() {
  static std::optional<std::time_t> fixed;
  return fixed;
}
}  // namespace

std::time_t CurrentTime() { return Fixed() ? *Fixed() : std::time(nullptr); }

void SetClock(std::time_t fixed) { Fixed() = fixed; }

void ResetClock() { Fixed().reset(); }

}  // namespace qv
