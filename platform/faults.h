// Faults that are not the user's: a script answer that fits no question, a handler loop. They are recorded
// before they are thrown, so that the host can report them after the library's entry has caught them.
#pragma once

#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// Records the fault (and logs it), then throws std::runtime_error with the same text. A fault's text is UTF-8
// (it quotes the script); whoever keeps it with the suite's texts converts it to 1252 once.
[[noreturn]] QV_PLATFORM_API void ThrowFault(const std::string& what);
// Records the fault (and logs it) without throwing: the work goes on, and the host reports it after the command.
QV_PLATFORM_API void RecordFault(const std::string& what);

// Every fault since the start or the last ClearFaults, in order.
QV_PLATFORM_API const std::vector<std::string>& Faults();
QV_PLATFORM_API void ClearFaults();

}  // namespace qv
