// One number in a section of a settings file, read and written: the value (or default) first, then section,
// key and file, as the drill patterns, the perforated sheet and the bill of materials call them.
#pragma once

#include <limits>

// Writes the value as "%f" (six decimals), the whole text however great the value. Returns 0.
int WriteIniDouble(double value, const char* section, const char* key, const char* file);

// Writes the value as "%i". Returns 0.
int WriteIniInt(int value, const char* section, const char* key, const char* file);

// The key's text evaluated by the host, so a stored arithmetic expression counts with its value ("2*25" gives
// 50). A missing key gives the default; so does a text the host cannot evaluate.
double ReadIniDouble(double def, const char* section, const char* key, const char* file);

// The leading integer of the key's text ("2*25" gives 2); a missing key gives the default.
int ReadIniInt(int def, const char* section, const char* key, const char* file);

// The most characters of a stored number that ReadIniDouble hands to the host: the "%f" text of the largest
// double (sign, 309 digits, point, six decimals), so a number written is read back whole.
constexpr int kIniNumberChars = std::numeric_limits<double>::max_exponent10 + 1 + 1 + 1 + 6;
