// The language strings file of Kelvrin's commands, named by the module profile.
#pragma once

#include <string>

// [Standards] "Strings" of the module profile (default "lxstringsd.txt"), at most 255 characters, read anew.
std::string KelvrinStringsFile();

// Key "1" of the command's section of the strings file (default empty), at most 255 characters.
std::string KelvrinPromptText(const char* section);

// A key of the strings file, at most 255 characters, the default when it is missing.
std::string KelvrinText(const char* section, const char* key, const char* defaultText);
// The same for the host's prompt, mouse texts and message boxes: in OEM, the built-in text given in OEM.
std::string KelvrinHostText(const char* section, const char* key, const char* oemDefault);
