// What the image export's target would overwrite.
#include "exchange/pictavo/export_target.h"

#include <filesystem>
#include <system_error>

#include "platform/codepage.h"
#include "platform/paths.h"

namespace pictavo {
namespace {

namespace fs = std::filesystem;

std::string ExtensionOf(const std::string& path) {
  const std::size_t name = path.find_last_of("\\/:");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return {};
  return path.substr(dot + 1);
}

}  // namespace

TargetStanding StandingOf(const std::string& target, const std::string& result, const char* extension) {
  const std::string mapped = qv::MapToFileSystem(target);
  if (mapped.empty()) return TargetStanding::Free;
  if (qv::SameFile(target, result)) return TargetStanding::Result;
  // A folder is no file to write over: the copy onto it fails and says so.
  std::error_code error;
  if (!fs::exists(fs::path(mapped), error) || fs::is_directory(fs::path(mapped), error)) return TargetStanding::Free;
  return qv::AnsiEqualNoCase(ExtensionOf(target), extension) ? TargetStanding::Free : TargetStanding::OtherFile;
}

}  // namespace pictavo
