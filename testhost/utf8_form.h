// Letters and signs in UTF-8 form in a text a library hands the host. The host reads its own character set (OEM,
// or ANSI after code 74 with 0): a literal written as UTF-8 reaches it as two characters ("Lagebema├ƒung"), which no
// German text holds.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The bytes of the first letter or sign in UTF-8 form in the text, as hex ("C3 9F"): the byte C3 followed by one
// of 80-BF (the Latin-1 letters and signs, among them ä, ö, ü, ß, °, µ), or E2 82 AC (the euro sign). "" when
// the text holds none.
std::string Utf8FormIn(std::string_view text);

}  // namespace qv
