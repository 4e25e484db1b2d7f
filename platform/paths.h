// The Windows path world of the suite and its mapping onto the file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// The suite sees every path in Windows form on a virtual drive ("C:\QUORVIS\Strevo.dll"). Mounts map Windows
// folders to folders of the file system; the longest matching one wins.
struct QV_PLATFORM_API PathConfig {
  std::vector<std::pair<std::string, std::string>> mounts;  // Windows prefix like "C:\\QUORVIS" -> posix folder
  std::string workFolder = "C:\\QUORVIS";                  // where ".\" and relative paths start
  std::string windowsFolder = "C:\\WINDOWS";               // where bare settings-file names lie
};

// Until someone configures: one mount "C:\" -> the current directory (at first use), work folder "C:\".
QV_PLATFORM_API void ConfigurePaths(const PathConfig& config);
QV_PLATFORM_API const PathConfig& Paths();

// The file-system path of a Windows path (code page 1252; the result is UTF-8):
// - relative paths (".\x", "x\y", "x") start at the work folder, "\x" at the work folder's drive root;
// - "." and ".." are resolved in the Windows path first, so no path climbs out of a mount;
// - the longest mount prefix (compared without case, at a backslash) is replaced by its folder;
// - each later component is matched without case against what exists (".\Kelvrin\a.ini" and ".\kelvrin\a.ini"
//   are one file); components that do not exist yet keep their spelling;
// - "/" counts as a backslash, except that a path starting with "/" is already a file-system path and is kept.
// A path on no mount gives "" (no such drive): opening it fails.
QV_PLATFORM_API std::string MapToFileSystem(const std::string& windowsPath);

// Whether the path is a file-system path already (it starts with "/"): MapToFileSystem and MapSettingsFile keep it
// as it is.
QV_PLATFORM_API bool IsFileSystemPath(std::string_view path);

// For a caller that opens the file at once, and so learns from the open whether it is still there: the mapping
// MapToFileSystem kept of a path whose every component existed in the spelling asked for, given without the look
// at the disk that checks it. While the file opens at that path, mapping again would give the same; where it does
// not open, the caller maps with MapToFileSystem. Nothing when no such mapping is kept.
QV_PLATFORM_API std::optional<std::string> KeptExactMapping(const std::string& windowsPath);

// As MapToFileSystem, except that a bare file name (no backslash, slash or drive) lies in the Windows folder:
// the rule of the Windows settings functions.
QV_PLATFORM_API std::string MapSettingsFile(const std::string& windowsPath);

// The Windows path of a file-system path, through the mount whose folder holds it (longest first); a path below
// no mount is returned as it is (MapToFileSystem keeps it). Relative paths start at the current directory.
QV_PLATFORM_API std::string ToWindowsPath(const std::string& posixPath);

// Whether two Windows paths name one file: where both exist, the file system decides (another spelling, "..", a
// link); else their mapped paths compare without regard to the case of ASCII letters. A path on no drive names
// no file. The rule lives with the identity of a path it compares (platform/file_identity.h), which a long list
// takes once per path.
QV_PLATFORM_API bool SameFile(const std::string& windowsA, const std::string& windowsB);

}  // namespace qv
