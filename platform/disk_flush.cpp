// Bytes and names on the disk before a run goes on.
#include "platform/disk_flush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

// fsync runs on a descriptor of its own, so the file needs only to be readable, and the caller's
// streams need not be open.
bool FlushFileAt(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = ::fsync(descriptor) == 0 || errno == EINVAL;
  // close may overwrite errno, so fsync's error is saved here and put back only when the flush
  // failed.
  const int error = errno;
  ::close(descriptor);
  if (!flushed) errno = error;
  return flushed;
}

void FlushFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b.txt" gives "a", "/b.txt" gives "/" (the cut would leave an empty name), and "b.txt" gives
  // ".".
  const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : path.substr(0, slash);
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace qv
