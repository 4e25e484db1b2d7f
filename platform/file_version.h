// Whether a file was written since a moment, without removing it first: a file of a fixed name that an outside
// program writes may also be a file the user keeps (a setting can name any file), so an earlier one is told apart
// from this run's by what the file system says of it, never destroyed to make room.
#pragma once

#include <optional>
#include <string>

#include "platform/platform_api.h"

namespace qv {

// What the file system says of a file at one moment: whether something is there, which file it is, its size and
// its times; and, where its last change lies within the file system's clock tick (a write right after would leave
// the times as they are), its bytes.
struct QV_PLATFORM_API FileVersion {
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedSeconds = 0;
  long long modifiedNanoseconds = 0;
  long long changedSeconds = 0;
  long long changedNanoseconds = 0;
  std::optional<std::string> bytes;
};

// The version of the file the Windows path names now; nothing there (or a path on no drive) is a version too.
QV_PLATFORM_API FileVersion VersionOf(const std::string& windowsPath);

// Whether the file the path names is another than the version taken before: made, removed, replaced, or written
// (its size or times moved, or, where those could not tell, its bytes differ).
QV_PLATFORM_API bool WrittenSince(const std::string& windowsPath, const FileVersion& before);

}  // namespace qv
