// A file's extension and the name made from another by its extension.
#include "platform/file_extension.h"

namespace qv {
namespace {

// Where the extension's "." stands in the path, npos when the file name has none.
std::size_t ExtensionDot(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t nameStart = path.find_last_of("\\/:");
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return std::string::npos;
  return dot;
}

}  // namespace

std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string WithoutExtension(const std::string& path) { return path.substr(0, ExtensionDot(path)); }

std::string WithExtension(const std::string& path, const std::string& extension) {
  return WithoutExtension(path) + "." + extension;
}

}  // namespace qv
