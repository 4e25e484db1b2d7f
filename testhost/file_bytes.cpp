// A file's bytes read at once through one descriptor: opened by its path once, the rest asked of the descriptor.
#include "testhost/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qv {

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
  // Room for the whole file and a byte more: a regular file that gives less than asked for is at its end, so
  // one read takes it all.
  std::string& bytes = file.bytes;
  std::size_t used = 0;
  bytes.resize(std::max<std::size_t>(regular ? static_cast<std::size_t>(status.st_size) + 1 : 0, 4096));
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
