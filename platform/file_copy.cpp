// Copying and deleting files by their Windows paths.
#include "platform/file_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/paths.h"
#include "platform/file_replace.h"
#include "platform/settings_cache.h"

BOOL CopyFileA(const char* source, const char* target, BOOL failIfExists) {
  if (source == nullptr || target == nullptr) return FALSE;
  const std::string from = qv::MapToFileSystem(source);
  const std::string to = qv::MapToFileSystem(target);
  if (from.empty() || to.empty()) return FALSE;
  struct stat status{};
  if (stat(from.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return FALSE;
  if (failIfExists && access(to.c_str(), F_OK) == 0) return FALSE;
  // The target may be a settings file the profile functions keep parsed: the copy replaces what they read.
  qv::SettingsCache::Instance().Forget(to);
  // A target that exists is replaced only whole: a copy that fails half way leaves it as it was.
  qv::FileReplacement replacement = qv::FileReplacement::AtPath(to, "wb");
  FILE* out = replacement.Stream();
  if (out == nullptr) return FALSE;
  FILE* in = std::fopen(from.c_str(), "rb");
  if (in == nullptr) return FALSE;
  char buffer[65536];
  bool ok = true;
  for (std::size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    ok = std::fwrite(buffer, 1, n, out) == n;
  }
  ok = ok && std::ferror(in) == 0;
  std::fclose(in);
  return ok && replacement.Commit() ? TRUE : FALSE;
}

BOOL DeleteFileA(const char* path) {
  if (path == nullptr) return FALSE;
  const std::string posix = qv::MapToFileSystem(path);
  struct stat status{};
  if (posix.empty() || lstat(posix.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return FALSE;
  return unlink(posix.c_str()) == 0 ? TRUE : FALSE;
}
