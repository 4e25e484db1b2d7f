// The sharing of files opened by handle, as advisory locks of their open file descriptions.
#include "platform/file_sharing.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace qv {
namespace {

// The byte whose locks stand for the mappings of a file: far beyond any content, so that no lock of the file's
// data (a database's) meets it. A mapping holds it for reading; a truncation needs it for writing.
constexpr off_t kMappedByte = std::numeric_limits<off_t>::max() - 1;

// A lock of the open file description, not of the process: two opens in one process stand against each other as
// two in two processes do, and closing another descriptor of the file releases nothing.
int LockMappedByte(int descriptor, short type, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kMappedByte;
  lock.l_len = 1;
  return fcntl(descriptor, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
}

bool LocksUnsupported(int error) { return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP; }

}  // namespace

bool ShareOpenFile(int descriptor, DWORD shareMode) {
  const int operation = (shareMode == 0 ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int result;
  do {
    result = flock(descriptor, operation);
  } while (result != 0 && errno == EINTR);
  return result == 0 || errno != EWOULDBLOCK;
}

bool MarkMapped(int descriptor) {
  // A truncation holds the byte only while it cuts the file: the mapping waits for that.
  int result;
  do {
    result = LockMappedByte(descriptor, F_RDLCK, true);
  } while (result != 0 && errno == EINTR);
  return result == 0 || LocksUnsupported(errno);
}

bool TruncateUnlessMapped(int descriptor) {
  const bool locked = LockMappedByte(descriptor, F_WRLCK, false) == 0;
  if (!locked && !LocksUnsupported(errno)) return false;
  const bool cut = ftruncate(descriptor, 0) == 0;
  const int error = errno;
  if (locked) LockMappedByte(descriptor, F_UNLCK, false);
  errno = error;
  return cut;
}

}  // namespace qv
