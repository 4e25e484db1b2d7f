// A work file kept open and written over in place.
#include "platform/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"
#include "platform/settings_cache.h"

namespace qv {

ScratchFile::~ScratchFile() { Close(); }

void ScratchFile::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  length_ = kUnknownLength;
}

bool ScratchFile::Open(const std::string& windowsPath) {
  if (descriptor_ >= 0) return true;
  path_ = MapToFileSystem(windowsPath);
  if (path_.empty()) {
    errno = ENOENT;
    return false;
  }
  descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  return descriptor_ >= 0;
}

bool ScratchFile::Replace(std::string_view bytes) {
  if (descriptor_ < 0) {
    errno = EBADF;
    return false;
  }
  // What the profile functions kept of the file is no longer its content.
  SettingsCache::Instance().Forget(path_);
  const std::size_t before = length_;
  length_ = kUnknownLength;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count =
        ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(count);
  }
  // Bytes at least as long as the last content cover it whole: only a shorter content is cut (one call less a
  // part, where the file is written once for every part of a drawing).
  if (before == kUnknownLength || bytes.size() < before) {
    if (::ftruncate(descriptor_, static_cast<off_t>(bytes.size())) != 0) return false;
  }
  length_ = bytes.size();
  return true;
}

}  // namespace qv
