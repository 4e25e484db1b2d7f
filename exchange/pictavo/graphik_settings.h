// Section [Graphik] of the image export's settings file (the running library's own): its keys and their reading
// and writing.
#pragma once

#include <string>

namespace pictavo {

constexpr const char* kGraphik = "Graphik";
constexpr const char* kKeyAuto = "Auto";
constexpr const char* kKeyFormat = "Format";
constexpr const char* kKeyType = "Typ";
constexpr const char* kKeyOrientation = "Ausrichtung";
constexpr const char* kKeyDpi = "DPI";
constexpr const char* kKeyMarginTop = "RandOben";
constexpr const char* kKeyMarginBottom = "RandUnten";
constexpr const char* kKeyMarginLeft = "RandLinks";
constexpr const char* kKeyMarginRight = "RandRechts";
constexpr const char* kKeySelect = "SelektiereElemente";
constexpr const char* kKeyImageFolder = "Grafikpfad";
constexpr const char* kKeyTarget = "Datei";

// The running library's settings file ("Pictavo.ini").
std::string GraphikSettingsFile();

// The key's text (at most `maxChars` characters), `def` when it is missing.
std::string ReadGraphik(const char* key, const char* def, int maxChars = 255);
int ReadGraphikInt(const char* key, int def);
void WriteGraphik(const char* key, const std::string& value);
// "%i" and "%.2f", as the dialog writes its numbers.
void WriteGraphikInt(const char* key, int value);
void WriteGraphikMillimetres(const char* key, double value);

}  // namespace pictavo
