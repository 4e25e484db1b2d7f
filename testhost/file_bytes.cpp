// A file's bytes read at once through one descriptor: opened by its path once, the rest asked of the descriptor.
#include "testhost/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv {
namespace {

// The first room for a file that does not tell its size.
constexpr std::size_t kFirstRoom = 4096;

}  // namespace

FileBytes ReadFileBytes(const std::string& posixPath) {
  FileBytes file;
  const int descriptor = posixPath.empty() ? -1 : ::open(posixPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    file.missing = posixPath.empty() || errno == ENOENT || errno == ENOTDIR;
    return file;
  }
  file.opened = true;
  struct stat status {};
  const bool known = ::fstat(descriptor, &status) == 0;
  file.folder = known && S_ISDIR(status.st_mode);
  const bool regular = known && S_ISREG(status.st_mode);
  // A regular file of known size gets room for its bytes and one more: a read that gives less than asked for is
  // at the end, so one read takes it all, and only that room is cleared before it is filled. Other files (and
  // those that tell no size, as the kernel's own) start small and grow as they fill.
  std::string& bytes = file.bytes;
  std::size_t used = 0;
  const bool sized = regular && status.st_size > 0;
  bytes.resize(sized ? static_cast<std::size_t>(status.st_size) + 1 : kFirstRoom);
  while (!file.folder) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t count = ::read(descriptor, bytes.data() + used, bytes.size() - used);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    used += static_cast<std::size_t>(count);
    if (regular && used < bytes.size()) break;
  }
  bytes.resize(used);
  ::close(descriptor);
  return file;
}

}  // namespace qv
