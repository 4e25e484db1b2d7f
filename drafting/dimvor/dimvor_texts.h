// The settings file and the language texts of Dimvor.
#pragma once

#include <string>

namespace dimvor {

// Built-in mouse-button texts in the OEM code page (850): "Element wählen", "Mass wählen", "zurück".
inline constexpr const char* kSelectElementText = "Element w\x84hlen";
inline constexpr const char* kSelectDimensionText = "Mass w\x84hlen";
inline constexpr const char* kBackText = "zur\x81" "ck";

// Keeps the settings file of the library at the path (the module profile, or the file its "Ini-File" names) and
// the language file it names in [Standards] "Strings" (default "lxstringsd.txt").
void ReadSetup(const char* modulePath);

// A text of the language file's section ("DV101" to "DV115", "Generell"), up to 255 characters, or the built-in
// text; both in the OEM code page, as the host shows them (the file's text, ANSI, converted).
std::string LanguageText(const char* section, const char* key, const char* oemDefault);
// The same for the library's own dialogs: in ANSI, as the file holds it.
std::string DialogText(const char* section, const char* key, const char* defaultText);

}  // namespace dimvor
