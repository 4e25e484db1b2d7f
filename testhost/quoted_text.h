// Strings of the drawing's text form: double-quoted UTF-8 on disk, the host's code page in memory.
#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class CodePage { Ansi, Oem };  // Windows 1252, OEM 850

// A quoted string: printable characters as they are, other characters as UTF-8 where the code page has one,
// '"' and '\' escaped, anything else (control bytes, bytes without a character) as \xNN.
std::string QuoteText(std::string_view bytes, CodePage codePage);

// The bytes of a quoted string's content (without its quotes) in the code page; \" \\ and \xNN are undone.
std::string UnquoteText(std::string_view content, CodePage codePage);

// A number as the text form writes it: "%.10g", negative zero as 0.
std::string FormatNumber(double value);

}  // namespace qv
