// The catalogue start program's reader of the attribute file a re-edit writes: the metafile's path it names.
#pragma once

#include <string>

namespace vodadoz {

// The value of the first line that starts with "outfile=" (its line end, LF or CR LF, not included); "" when no
// line does.
std::string OutfileLine(const std::string& text);

}  // namespace vodadoz
