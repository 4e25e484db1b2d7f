// The platform's Windows text mode over a stream opened in binary (used by the file functions of the platform).
#pragma once

#include <cstdio>

namespace qv::detail {

// A stream in Windows text mode (CR LF written for "\n", CR LF read as "\n") over raw, which it closes; mode
// without 'b' or 't'. Null with errno set (raw closed) when it cannot be made.
FILE* TextModeStream(FILE* raw, const char* mode);

}  // namespace qv::detail
