// The coupling's texts and settings: the language file and the plug-in profile set up by the command's start.
#pragma once

#include <string>

namespace gradivo {

// Texts and settings values are read up to this many characters.
constexpr int kTextChars = 255;

// A text of the language file ([Standards] "Sprachfile" of the plug-in profile, default
// ".\Gradivokop\Gradivo_d.txt"); a missing key shows the key itself unless a default is given.
std::string LanguageText(const char* section, const char* key, const char* def = nullptr);

// The plug-in profile set up by the command's start.
std::string ProfileFile();
// A value of the plug-in profile.
std::string ProfileText(const char* section, const char* key, const char* def);
int ProfileInt(const char* section, const char* key, int def);
void WriteProfileText(const char* section, const char* key, const std::string& value);

}  // namespace gradivo
