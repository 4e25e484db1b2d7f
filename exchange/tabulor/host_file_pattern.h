// The file pattern the host's settings file gives for a kind of file ("EXL  .\exl\*.exl / Übergabeprofile").
#pragma once

#include <cstddef>

namespace tabulor {

// Results of ReadHostFilePattern.
constexpr int kPatternFound = 0;
constexpr int kPatternUnreadable = 1;
constexpr int kPatternDefault = 2;

// The first line of the host's settings file (a Windows path) holding the key anywhere: its first four
// characters passed over, cut at the first "/", trimmed of blanks. The default pattern when no line holds the key
// or the file cannot be read. At most size - 1 characters go into the buffer.
int ReadHostFilePattern(const char* key, const char* defaultPattern, char* buffer, std::size_t size,
                        const char* hostSettingsPath);

}  // namespace tabulor
