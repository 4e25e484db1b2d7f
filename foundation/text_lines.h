// The lines of a pick list or line file (units, product types, cell values, list files of the symbol dialogs).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

// The file's lines in file order, each taken whole without its line end (LF or CR LF); a last line without a
// line end keeps all its characters, an empty file gives no lines. Nothing else is cut, blanks included.
// No value when the file cannot be opened (a Windows path, platform/paths.h).
std::optional<std::vector<std::string>> ReadTextLines(const char* windowsPath);

}  // namespace qv
