// A file's extension and the name made from another by its extension: the one rule every library takes for a file
// it names after another (a work file, a converted drawing, an export proposed beside the drawing).
#pragma once

#include <string>

#include "platform/platform_api.h"

namespace qv {

// The extension of the path's file name, without its ".": what follows the last "." after the last "\", "/" or
// ":"; "" when the file name has no ".". A "." in a folder's name is no extension.
QV_PLATFORM_API std::string ExtensionOf(const std::string& path);

// The path without the extension of its file name and its "." ("prt\plan.prt" -> "prt\plan"); the path as it is
// where the file name has none.
QV_PLATFORM_API std::string WithoutExtension(const std::string& path);

// The path with the extension of its file name replaced by `extension`, or ".<extension>" added where the file
// name has none ("prt\plan.prt" -> "prt\plan.DXF", "Zeichnungen.prt\Plan" -> "Zeichnungen.prt\Plan.DXF"). The
// folders stay as they are, so the name lies beside the file it was made from.
QV_PLATFORM_API std::string WithExtension(const std::string& path, const std::string& extension);

}  // namespace qv
