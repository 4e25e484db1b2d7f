// The clock the suite reads where it writes dates: the system's, or a fixed time a test sets.
#pragma once

#include <ctime>

#include "platform/platform_api.h"

namespace qv {

// The current time: the time fixed by SetClock, else the time the environment fixes for every program of a run
// (kClockVariable, seconds since 1970: qvhost --clock sets it, so that the programs it starts keep its time), else
// std::time(nullptr).
QV_PLATFORM_API std::time_t CurrentTime();
// Fixes the clock at a time (seconds since 1970, UTC) until ResetClock.
QV_PLATFORM_API void SetClock(std::time_t fixed);
QV_PLATFORM_API void ResetClock();

inline constexpr const char* kClockVariable = "QV_CLOCK";

}  // namespace qv
