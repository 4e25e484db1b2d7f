// The turn of one host at seeding a work folder: the folder's mark of the seeding, opened and locked.
#include "testhost/seeding_turn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "testhost/uninterrupted_call.h"

namespace qv {
namespace {

// Whether the folder still leads to the mark opened: a host that finishes its seeding removes its mark while it holds
// the lock, so a host that opened the mark meanwhile gets the lock on a file no longer in the folder.
bool StillTheFoldersMark(int descriptor, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

SeedingTurn::SeedingTurn(const std::string& markPath) {
  const char* path = markPath.c_str();
  // The mark is opened for writing where it may be: a network file system gives one holder the lock of a file only
  // where it is open for writing. A host that may not write it (another member's, made under a umask that lets the
  // group only read) still waits for its turn on it. A mark that is not there is made; one that goes between two
  // opens went with a seeding finished just then, and one made between them by another host is opened in turn.
  while (true) {
    descriptor_ = Uninterrupted([&] { return ::open(path, O_RDWR | O_CLOEXEC); });
    if (descriptor_ < 0 && errno == EACCES) {
      descriptor_ = Uninterrupted([&] { return ::open(path, O_RDONLY | O_CLOEXEC); });
    }
    if (descriptor_ >= 0 || errno != ENOENT) break;
    descriptor_ = Uninterrupted([&] { return ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    if (descriptor_ >= 0 || errno != EEXIST) break;
  }
  if (descriptor_ < 0) {
    fault_ = markPath + ": " + std::strerror(errno);
    return;
  }
  Uninterrupted([&] { return ::flock(descriptor_, LOCK_EX); });
  holds_ = StillTheFoldersMark(descriptor_, markPath);
}

SeedingTurn::~SeedingTurn() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace qv
