// Code pages: Windows ANSI (1252), OEM (850) and UTF-8 conversions, and the case rules of 1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace qv {

// 1252 <-> 850 over every byte. A character with no counterpart becomes the nearest plain character where there
// is an obvious one (Š -> S, “ -> ", – -> -, box-drawing lines -> - | +) and '?' otherwise (our choice;
// the list is in codepage.cpp).
QV_PLATFORM_API std::string AnsiToOem(std::string_view ansi);
QV_PLATFORM_API std::string OemToAnsi(std::string_view oem);

// 1252 -> UTF-8: every byte, the five bytes 1252 leaves unassigned as the control characters U+0081.. (as
// Windows does), so that Utf8ToAnsi gives the bytes back.
QV_PLATFORM_API std::string AnsiToUtf8(std::string_view ansi);
// UTF-8 -> 1252: characters 1252 lacks and malformed bytes become '?'.
QV_PLATFORM_API std::string Utf8ToAnsi(std::string_view utf8);
// 850 -> UTF-8: every byte.
QV_PLATFORM_API std::string OemToUtf8(std::string_view oem);

// The "C" locale's letters and digits (A-Z, a-z, 0-9), whatever the process's LC_CTYPE holds: the characters a
// reference, a key or a file name made of plain characters is built of.
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }

// Case rules of 1252 as Windows compares names (the platform's own tables: the C library's would follow the
// process's LC_CTYPE, under which "i" and "I" are no pair in Turkish): a-z, à-þ (not ÷), š, œ, ž, ÿ have upper-case partners; ß has none.
QV_PLATFORM_API char AnsiToUpper(char c);
QV_PLATFORM_API char AnsiToLower(char c);
QV_PLATFORM_API std::string AnsiUpper(std::string_view text);
QV_PLATFORM_API bool AnsiEqualNoCase(std::string_view a, std::string_view b);
// Whether the texts hold the text, without case: a name a list already holds.
QV_PLATFORM_API bool AnsiHoldsNoCase(const std::vector<std::string>& texts, std::string_view text);
// <0, 0, >0 as a compares to b without case (bytes of the upper-case forms, unsigned).
QV_PLATFORM_API int AnsiCompareNoCase(std::string_view a, std::string_view b);
// <0, 0, >0 as the framework's text class compares without case: both folded to lower case, bytes unsigned
// ("^M8^" before "^M8X^", since '^' lies below the lower-case letters).
QV_PLATFORM_API int CompareNoCase(std::string_view a, std::string_view b);

namespace detail {
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t u);
// Decodes one code point at text[i], advancing i; a malformed or overlong sequence, a surrogate or a code point
// beyond U+10FFFF yields U+FFFD and advances one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);
}  // namespace detail

}  // namespace qv

// Windows' conversions of NUL-terminated texts; source and destination may be the same buffer. Return TRUE
// (FALSE for a null pointer).
QV_PLATFORM_API BOOL CharToOemA(const char* source, char* destination);
QV_PLATFORM_API BOOL OemToCharA(const char* source, char* destination);
