// The clock the suite reads where it writes dates: the system's, or a fixed time a test sets.
#pragma once

#include <ctime>

#include "platform/platform_api.h"

namespace qv {

// The current time: std::time(nullptr), or the time fixed by SetClock.
QV_PLATFORM_API std::time_t CurrentTime();
// Fixes the clock at a time (seconds since 1970, UTC) until ResetClock.
QV_PLATFORM_API void SetClock(std::time_t fixed);
QV_PLATFORM_API void ResetClock();

}  // namespace qv
