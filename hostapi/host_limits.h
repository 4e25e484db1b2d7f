// The host's fixed limits of texts and information blocks, and the one check and message for what would pass one.
//
// The host keeps a group's or macro file's name and each information entry in a buffer of 256 bytes, and a library
// keeps its copies of the call parameter and of its own path in buffers of that size: at most 255 characters of
// each. A longer text is not cut here, where it would become another name, entry or command without a word: the
// place that would hand it over refuses it, with this message, before anything is drawn, written or run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hostapi/records.h"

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

// A group header the host handed goes back to it (HostUpdateElement) with its information, of which the host takes
// at most kInfoBlockBytes: the block of a group that holds more (made by another program) would be cut by a change
// of its name or attributes. Whether `record`, read into an information buffer of `capacity` bytes, goes back whole
// (any other element does). A caller that writes a group header back reads it into a buffer larger than
// kInfoBlockBytes, so that such a block shows.
bool GoesBackWhole(const ElementRecord& record, std::size_t capacity);
// What the user is told of such a group: "Der Informationsblock von <what> ist größer als 15360 Bytes und würde
// gekürzt." (Windows code page).
std::string BlockTooLargeText(std::string_view what);

}  // namespace qv
