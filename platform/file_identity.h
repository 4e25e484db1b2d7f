// Which file a Windows path names, taken once per path: qv::SameFile compares two paths by it, and a set of them
// tells a list of n paths apart in n looks at the disk rather than one look per pair.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/platform_api.h"

namespace qv {

// What qv::SameFile takes of one Windows path: its file-system path with the ASCII letters folded to lower case
// (empty for a path on no drive, which names no file), whether the file exists there, and for a file or folder that
// exists its device and node (another kind of file, a device or a pipe, is compared by the file system with none).
struct FileIdentity {
  std::string foldedPath;
  bool exists = false;
  bool hasNode = false;
  std::uint64_t device = 0;
  std::uint64_t node = 0;
};

QV_PLATFORM_API FileIdentity IdentityOf(const std::string& windowsPath);

// Whether two identities are one file, as qv::SameFile decides for their paths: where both files exist, the file
// system's device and node (never for another kind of file); else the folded paths.
QV_PLATFORM_API bool SameFile(const FileIdentity& a, const FileIdentity& b);

// The paths of a list, each told apart from every path kept before it as qv::SameFile tells two paths apart, each
// looked at once: a list of a thousand files costs a thousand looks, not half a million comparisons.
class QV_PLATFORM_API DistinctFileSet {
 public:
  // Keeps the path and answers true when it names no file a path kept before names; false, and not kept, else.
  bool Insert(const std::string& windowsPath);

 private:
  struct NodeHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& node) const {
      return std::hash<std::uint64_t>()(node.first * 0x9E3779B97F4A7C15ull ^ node.second);
    }
  };
  // Existing files and folders by device and node; the folded paths of the kept files that did not exist, which an
  // existing file matches by its path; and the folded paths of all kept, which a file that does not exist matches.
  std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, NodeHash> nodes_;
  std::unordered_set<std::string> missingPaths_;
  std::unordered_set<std::string> paths_;
};

}  // namespace qv
