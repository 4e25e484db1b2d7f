// Texts of the archive wizard: the language strings file named by the library's settings.
#pragma once

#include <string>

namespace bundrel {

// A text of the language strings file ([Standards] "Strings" of the settings file in effect, default
// "lxstringsd.txt"), at most 255 characters.
std::string LanguageText(const char* section, const char* key, const char* def);
// An integer of the same file.
int LanguageInt(const char* section, const char* key, int def);

}  // namespace bundrel
