// Whether a file was written since a moment.
#include "platform/file_version.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/file_stamp.h"
#include "platform/paths.h"

namespace qv {

namespace {

std::optional<std::string> BytesOf(const std::string& posixPath) {
  std::ifstream file(posixPath, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

FileVersion VersionAt(const std::string& posixPath) {
  FileVersion version;
  struct stat info {};
  if (posixPath.empty() || ::stat(posixPath.c_str(), &info) != 0) return version;
  version.exists = true;
  version.device = static_cast<unsigned long long>(info.st_dev);
  version.inode = static_cast<unsigned long long>(info.st_ino);
  version.size = static_cast<long long>(info.st_size);
  version.modifiedSeconds = static_cast<long long>(info.st_mtim.tv_sec);
  version.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
  version.changedSeconds = static_cast<long long>(info.st_ctim.tv_sec);
  version.changedNanoseconds = static_cast<long long>(info.st_ctim.tv_nsec);
  const bool recent = detail::ChangedWithinLastTick(version.modifiedSeconds, version.modifiedNanoseconds) ||
                      detail::ChangedWithinLastTick(version.changedSeconds, version.changedNanoseconds);
  // Only a file has bytes to compare (a device would be read without end).
  if (recent && S_ISREG(info.st_mode)) version.bytes = BytesOf(posixPath);
  return version;
}

bool SameStamps(const FileVersion& a, const FileVersion& b) {
  return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modifiedSeconds == b.modifiedSeconds && a.modifiedNanoseconds == b.modifiedNanoseconds &&
         a.changedSeconds == b.changedSeconds && a.changedNanoseconds == b.changedNanoseconds;
}

}  // namespace

FileVersion VersionOf(const std::string& windowsPath) { return VersionAt(MapToFileSystem(windowsPath)); }

bool WrittenSince(const std::string& windowsPath, const FileVersion& before) {
  const std::string posix = MapToFileSystem(windowsPath);
  const FileVersion now = VersionAt(posix);
  if (!SameStamps(now, before)) return true;
  if (!before.bytes) return false;
  // Written within the tick of the earlier change: only the bytes can tell.
  const std::optional<std::string> bytes = BytesOf(posix);
  return !bytes || *bytes != *before.bytes;
}

}  // namespace qv
