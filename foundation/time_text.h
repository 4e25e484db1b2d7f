// The current local time as text, for dates the libraries write into drawings and files.
#pragma once

#include <string>

// The current local time formatted by the strftime conventions of format (e.g. "%d.%m.%Y"); an empty text when
// the format is null or its result does not fit kTimeTextChars characters.
std::string GetCurrentTimeString(const char* format);

// The libraries format the time into a 128-byte buffer: 127 characters and the terminating NUL.
constexpr int kTimeTextChars = 127;
