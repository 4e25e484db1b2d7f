// UTF-16LE text, as Windows programs write Unicode text files: to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform_api.h"

namespace qv {

// The UTF-16LE bytes of a UTF-8 text (no byte-order mark added). A broken sequence gives U+FFFD.
QV_PLATFORM_API std::string Utf8ToUtf16Le(std::string_view utf8);
// The UTF-8 text of UTF-16LE bytes (a leading byte-order mark is passed over; an odd last byte is dropped; a lone
// surrogate gives U+FFFD).
QV_PLATFORM_API std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace qv
