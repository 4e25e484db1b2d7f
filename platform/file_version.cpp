// Whether a file was written since a moment.
#include "platform/file_version.h"

#include <filesystem>
#include <system_error>

#include "platform/file_bytes.h"
#include "platform/paths.h"

namespace qv {

namespace {

FileVersion VersionAt(const std::string& posixPath) {
  FileVersion version;
  if (posixPath.empty()) return version;
  version.stamp = detail::StampOf(posixPath);
  // Only a file has bytes to compare (a device would be read without end).
  std::error_code error;
  if (version.stamp.exists && !version.stamp.settled && std::filesystem::is_regular_file(posixPath, error)) {
    version.bytes = detail::FileBytes(posixPath);
  }
  return version;
}

}  // namespace

FileVersion VersionOf(const std::string& windowsPath) { return VersionAt(MapToFileSystem(windowsPath)); }

bool WrittenSince(const std::string& windowsPath, const FileVersion& before) {
  const std::string posix = MapToFileSystem(windowsPath);
  const detail::FileStamp now = posix.empty() ? detail::FileStamp{} : detail::StampOf(posix);
  if (!now.SameAs(before.stamp)) return true;
  if (!before.bytes) return false;
  // Written within the step of the clock that stamped the earlier version: only the bytes can tell.
  const std::optional<std::string> bytes = detail::FileBytes(posix);
  return !bytes || *bytes != *before.bytes;
}

}  // namespace qv
