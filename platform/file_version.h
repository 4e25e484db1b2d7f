// Whether a file was written since a moment, without removing it first: a file of a fixed name that an outside
// program writes may also be a file the user keeps (a setting can name any file), so an earlier one is told apart
// from this run's by what the file system says of it, never destroyed to make room.
#pragma once

#include <optional>
#include <string>

#include "platform/file_stamp.h"
#include "platform/platform_api.h"

namespace qv {

// What the file system says of a file at one moment (whether something is there, which file it is, its size and
// its times) and, where a write right after would leave the stamp as it is (it is not settled, see
// platform/file_stamp.h), its bytes.
struct QV_PLATFORM_API FileVersion {
  detail::FileStamp stamp;
  std::optional<std::string> bytes;
};

// The version of the file the Windows path names now; nothing there (or a path on no drive) is a version too.
QV_PLATFORM_API FileVersion VersionOf(const std::string& windowsPath);

// Whether the file the path names is another than the version taken before: made, removed, replaced, or written
// (its stamp moved, or, where the stamp could not tell, its bytes differ).
QV_PLATFORM_API bool WrittenSince(const std::string& windowsPath, const FileVersion& before);

}  // namespace qv
