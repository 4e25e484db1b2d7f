// What the image export's target would overwrite.
#include "exchange/pictavo/export_target.h"

#include <filesystem>
#include <system_error>

#include "platform/codepage.h"
#include "platform/file_extension.h"
#include "platform/paths.h"

namespace pictavo {

TargetStanding StandingOf(const std::string& target, const std::string& result, const char* extension) {
  const std::string mapped = qv::MapToFileSystem(target);
  if (mapped.empty()) return TargetStanding::Free;
  if (qv::SameFile(target, result)) return TargetStanding::Result;
  // A folder is no file to write over: the copy onto it fails and says so.
  std::error_code error;
  const std::filesystem::path file(mapped);
  if (!std::filesystem::exists(file, error) || std::filesystem::is_directory(file, error)) return TargetStanding::Free;
  return qv::AnsiEqualNoCase(qv::ExtensionOf(target), extension) ? TargetStanding::Free : TargetStanding::OtherFile;
}

}  // namespace pictavo
