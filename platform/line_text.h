// Texts that must stay on one line: a field of one line, a value of a line-based file (settings, work files).
#pragma once

#include <string>
#include <string_view>

#include "platform/win_types.h"

namespace qv {

// Whether the text holds a line break (CR or LF).
QV_PLATFORM_API bool HoldsLineBreak(std::string_view text);
// The text up to its first line break: what a field of one line takes of a text typed or pasted into it.
QV_PLATFORM_API std::string_view FirstLine(std::string_view text);
// The text with each line break (CR LF, a lone CR or a lone LF) written as one blank: a value of a file whose
// records end at a line break, which has no escape for one, stays one record.
QV_PLATFORM_API std::string LineBreaksAsBlanks(std::string_view text);

}  // namespace qv
