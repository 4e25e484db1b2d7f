// The wizard's rules on names: which files the host converts, the converted file's name, the archive name taken
// from the save dialog, the mail body's line feeds, and the paths that may stand in a host command. Free of
// dialogs and host.
#pragma once

#include <string>

namespace bundrel {

enum class DrawingKind { None, Drawing, Macro };
enum class TargetFormat { None = 0, Dxf = 1, Dwg = 2 };

// A path holding ".prt" after its first character is a drawing, one holding ".mac" a macro file; the letters in
// any case.
DrawingKind KindOf(const std::string& path);
// The extension of the format, "DXF" or "DWG"; "" for no format.
const char* ConvertedExtension(TargetFormat format);
// The name a file converts to where that name is free: the file name's extension replaced by the format's, or
// added where it has none (qv::WithExtension), so that the name stays in the file's folder; the path as it is for
// no format.
std::string ConvertedName(const std::string& path, TargetFormat format);
// The save dialog's path without its trailing ")" and then its trailing "(" characters.
std::string TrimArchiveName(std::string path);

}  // namespace bundrel
