// The host's fixed text limits, and the one check and message for a text that would pass one.
//
// The host keeps a group's or macro file's name and each information entry in a buffer of 256 bytes, and a library
// keeps its copies of the call parameter and of its own path in buffers of that size: at most 255 characters of
// each. A longer text is not cut here, where it would become another name, entry or command without a word: the
// place that would hand it over refuses it, with this message, before anything is drawn, written or run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most characters of a name, an information entry, a call parameter or a library path the host and the
// library's request buffers keep (a buffer of 256 bytes, its NUL included).
constexpr std::size_t kHostTextChars = 255;

namespace qv {

// Whether a text of this many characters is kept whole within `limit`.
constexpr bool KeptWhole(std::size_t length, std::size_t limit = kHostTextChars) { return length <= limit; }
inline bool KeptWhole(std::string_view text, std::size_t limit = kHostTextChars) {
  return KeptWhole(text.size(), limit);
}

// What the user is told of a text that is not: "<what> ist zu lang: <length> Zeichen, erlaubt sind <limit>." Only
// `what` may hold characters outside ASCII, so that the rest reads alike in either code page.
std::string TooLongText(std::string_view what, std::size_t length, std::size_t limit = kHostTextChars);

}  // namespace qv
