// Which file a path names, and the one rule by which two paths name the same file.
#include "platform/file_identity.h"

#include <sys/stat.h>

#include "platform/paths.h"

namespace qv {

FileIdentity IdentityOf(const std::string& windowsPath) {
  FileIdentity identity;
  const std::string path = MapToFileSystem(windowsPath);
  identity.foldedPath = path;
  for (char& c : identity.foldedPath) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (identity.foldedPath.empty()) return identity;
  // The file as the file system finds it, links followed: any failure to look (no such file, no right to look
  // through a folder) counts as no file there.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return identity;
  identity.exists = true;
  identity.hasNode = S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
  identity.device = static_cast<std::uint64_t>(status.st_dev);
  identity.node = static_cast<std::uint64_t>(status.st_ino);
  return identity;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (a.foldedPath.empty() || b.foldedPath.empty()) return false;
  if (a.exists && b.exists) return a.hasNode && b.hasNode && a.device == b.device && a.node == b.node;
  return a.foldedPath == b.foldedPath;
}

bool SameFile(const std::string& windowsA, const std::string& windowsB) {
  return SameFile(IdentityOf(windowsA), IdentityOf(windowsB));
}

bool DistinctFileSet::Insert(const std::string& windowsPath) {
  const FileIdentity identity = IdentityOf(windowsPath);
  // A path on no drive names no file: it is the same as none kept, and none is the same as it.
  if (identity.foldedPath.empty()) return true;
  if (identity.exists) {
    const std::pair<std::uint64_t, std::uint64_t> node{identity.device, identity.node};
    if (identity.hasNode && nodes_.count(node) != 0) return false;
    if (missingPaths_.count(identity.foldedPath) != 0) return false;
    if (identity.hasNode) nodes_.insert(node);
  } else {
    if (paths_.count(identity.foldedPath) != 0) return false;
    missingPaths_.insert(identity.foldedPath);
  }
  paths_.insert(identity.foldedPath);
  return true;
}

}  // namespace qv
