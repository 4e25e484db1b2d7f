// A file's bytes read at once through one descriptor: opened by its path once, the rest asked of the descriptor;
// for a file read over and over, the descriptor kept while the path leads to the same file.
#include "testhost/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv {
namespace {

// The first room for a file that does not tell its size.
constexpr std::size_t kFirstRoom = 4096;

// The bytes behind the descriptor. `regular` and `size` come from a look at the file; `fromStart` reads a kept
// descriptor at its start again (only a regular file is kept).
void ReadInto(int descriptor, bool regular, off_t size, bool fromStart, std::string& bytes) {
  // A regular file of known size gets room for its bytes and one more: a read that gives less than asked for is
  // at the end, so one read takes it all, and only that room is cleared before it is filled. Other files (and
  // those that tell no size, as the kernel's own) start small and grow as they fill.
  std::size_t used = 0;
  const bool sized = regular && size > 0;
  bytes.resize(sized ? static_cast<std::size_t>(size) + 1 : kFirstRoom);
  while (true) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t count = fromStart ? ::pread(descriptor, bytes.data() + used, bytes.size() - used,
                                              static_cast<off_t>(used))
                                    : ::read(descriptor, bytes.data() + used, bytes.size() - used);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    used += static_cast<std::size_t>(count);
    if (regular && used < bytes.size()) break;
  }
  bytes.resize(used);
}

// Opens the path and reads it; the descriptor of a regular file is handed to `kept` instead of closed when asked.
FileBytes OpenAndRead(const std::string& posixPath, int* kept, struct stat* keptStatus) {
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
  if (!file.folder) {
    try {
      ReadInto(descriptor, regular, status.st_size, false, file.bytes);
    } catch (...) {
      // Bytes the memory cannot hold (std::bad_alloc) leave no descriptor open behind them.
      ::close(descriptor);
      throw;
    }
  }
  if (regular && kept != nullptr) {
    *kept = descriptor;
    *keptStatus = status;
  } else {
    ::close(descriptor);
  }
  return file;
}

}  // namespace

FileBytes ReadFileBytes(const std::string& posixPath) { return OpenAndRead(posixPath, nullptr, nullptr); }

FileBytes RepeatedFileReader::Read(const std::string& posixPath) {
  if (descriptor_ >= 0 && posixPath == path_) {
    struct stat status {};
    if (::stat(posixPath.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == device_ &&
        status.st_ino == inode_) {
      FileBytes file;
      file.opened = true;
      ReadInto(descriptor_, true, status.st_size, true, file.bytes);
      return file;
    }
  }
  Close();
  struct stat status {};
  FileBytes file = OpenAndRead(posixPath, &descriptor_, &status);
  if (descriptor_ >= 0) {
    path_ = posixPath;
    device_ = status.st_dev;
    inode_ = status.st_ino;
  }
  return file;
}

void RepeatedFileReader::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  path_.clear();
}

}  // namespace qv
