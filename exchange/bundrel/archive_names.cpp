// The wizard's rules on names.
#include "exchange/bundrel/archive_names.h"

#include "platform/codepage.h"

namespace bundrel {

namespace {
bool ContainsAfterFirst(const std::string& path, const char* extension) {
  if (path.size() < 2) return false;
  const std::string rest = qv::AnsiUpper(path.substr(1));
  return rest.find(qv::AnsiUpper(extension)) != std::string::npos;
}
}  // namespace

DrawingKind KindOf(const std::string& path) {
  if (ContainsAfterFirst(path, ".prt")) return DrawingKind::Drawing;
  if (ContainsAfterFirst(path, ".mac")) return DrawingKind::Macro;
  return DrawingKind::None;
}

std::string ConvertedName(const std::string& path, TargetFormat format) {
  if (format == TargetFormat::None) return path;
  const std::size_t dot = path.rfind('.');
  const std::string stem = dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
  return stem + (format == TargetFormat::Dxf ? "DXF" : "DWG");
}

std::string TrimArchiveName(std::string path) {
  while (!path.empty() && path.back() == ')') path.pop_back();
  while (!path.empty() && path.back() == '(') path.pop_back();
  return path;
}


}  // namespace bundrel
