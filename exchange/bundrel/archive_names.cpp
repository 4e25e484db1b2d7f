// The wizard's rules on names.
#include "exchange/bundrel/archive_names.h"

#include "platform/codepage.h"
#include "platform/file_extension.h"

namespace bundrel {

namespace {
bool ContainsAfterFirst(const std::string& path, const char* extension) {
  // An empty path must be stopped here, since substr(1) would throw on it.
  if (path.size() < 2) return false;
  // Dropping the first character means a bare ".prt" leaves "PRT" and does not match.
  const std::string rest = qv::AnsiUpper(path.substr(1));
  return rest.find(qv::AnsiUpper(extension)) != std::string::npos;
}
}  // namespace

DrawingKind KindOf(const std::string& path) {
  // ".prt" is tested first, so "a.mac.prt" is a drawing.
  if (ContainsAfterFirst(path, ".prt")) return DrawingKind::Drawing;
  if (ContainsAfterFirst(path, ".mac")) return DrawingKind::Macro;
  return DrawingKind::None;
}

const char* ConvertedExtension(TargetFormat format) {
  switch (format) {
    case TargetFormat::Dxf: return "DXF";
    case TargetFormat::Dwg: return "DWG";
    case TargetFormat::None: break;
  }
  return "";
}

std::string ConvertedName(const std::string& path, TargetFormat format) {
  if (format == TargetFormat::None) return path;
  return qv::WithExtension(path, ConvertedExtension(format));
}

// All trailing ')' go first, then the '(' before them: "name()" becomes "name", but "name(x)" only
// becomes "name(x".
std::string TrimArchiveName(std::string path) {
  while (!path.empty() && path.back() == ')') path.pop_back();
  while (!path.empty() && path.back() == '(') path.pop_back();
  return path;
}

}  // namespace bundrel
