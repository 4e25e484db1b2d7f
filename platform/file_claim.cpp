// Claims on files: an exclusive lock on a hidden file beside the claimed one, for as long as the claim lives.
#include "platform/file_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/fnv_hash.h"
#include "platform/paths.h"
#include "platform/process_owner.h"
#include "platform/run_leftover.h"

namespace qv {
namespace {

// Lock-file names stay far below any file system's limit of a name (in Windows characters, each at most three
// bytes on the file system); a longer name is cut and told apart from others of its beginning by a hash of the
// whole.
constexpr std::size_t kClaimNameChars = 64;

// The lock file of the claimed file: hidden in its folder, named after the Windows name in upper case (the
// spellings of one file, whatever their case, meet in one lock).
std::string ClaimLockPath(const std::string& windowsPath, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  const std::size_t separator = windowsPath.find_last_of("\\/:");
  std::string name = AnsiUpper(separator == std::string::npos ? windowsPath : windowsPath.substr(separator + 1));
  if (name.size() > kClaimNameChars) {
    name = name.substr(0, kClaimNameChars / 2) + "~" + FnvHashText(FnvHash(name));
  }
  name = AnsiToUtf8(name);
  return folder + "/." + name + ".claim";
}

// The lock file is removed by the claim that ends; an open of it just before that locks a file no longer in the
// folder. A lock counts only when the folder still leads to the file locked.
bool StillInPlace(int descriptor, const std::string& path) {
  struct stat opened {}, named {};
  return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// The lock file's text: the claimant's owner line, then the record of its file under the name ("" for none).
struct LockFileText {
  std::string owner;
  std::string record;
};

LockFileText ReadLockFile(int descriptor) {
  std::string text;
  char buffer[256];
  for (off_t at = 0; text.size() < 4096;) {
    const ssize_t count = ::pread(descriptor, buffer, sizeof buffer, at);
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    at += count;
  }
  LockFileText read;
  const std::size_t end = text.find('\n');
  if (end == std::string::npos) return read;
  read.owner = text.substr(0, end);
  const std::size_t recordEnd = text.find('\n', end + 1);
  if (recordEnd != std::string::npos) read.record = text.substr(end + 1, recordEnd - end - 1);
  return read;
}

}  // namespace

FileClaim::FileClaim(const std::string& windowsPath) {
  const std::string path = MapToFileSystem(windowsPath);
  if (path.empty()) return;
  const std::string lockPath = ClaimLockPath(windowsPath, path);
  // Each round that finds its lock file gone went by a claim that ended just then; the next finds the new one.
  for (int round = 0; round < 100; ++round) {
    int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool existed = descriptor < 0 && errno == EEXIST;
    if (existed) descriptor = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
      // Gone between the two opens: a claim that ended just then removed it.
      if (existed && errno == ENOENT) continue;
      return;
    }
    int locked;
    do {
      locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      heldElsewhere_ = errno == EWOULDBLOCK;
      close(descriptor);
      return;
    }
    if (!StillInPlace(descriptor, lockPath)) {
      close(descriptor);
      continue;
    }
    if (existed) {
      // A lock file no one holds: its claimant ended without letting go, or it is of a system whose locks this one
      // does not see. What it says is kept for the proof; the file itself is replaced by one of this claim's own,
      // which names this process: removed while locked, as an ending claim removes it, and made again in the next
      // round. Where it cannot be removed, the claim holds it as it is.
      const LockFileText left = ReadLockFile(descriptor);
      leftBehind_ = OwnerTextEnded(left.owner);
      leftRecord_ = leftBehind_ ? left.record : std::string();
      if (unlink(lockPath.c_str()) == 0) {
        close(descriptor);
        continue;
      }
    }
    descriptor_ = descriptor;
    lockPath_ = lockPath;
    windowsPath_ = windowsPath;
    if (!existed) WriteLockFile({});
    return;
  }
  leftBehind_ = false;
}

FileClaim::~FileClaim() {
  if (descriptor_ < 0) return;
  // Removed while still locked, so that a claim that opens it meanwhile finds it gone and makes a new one.
  unlink(lockPath_.c_str());
  close(descriptor_);
}

bool FileClaim::WriteLockFile(const std::string& record) {
  const std::string text = OwnerText() + "\n" + record + "\n";
  return pwrite(descriptor_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
         ftruncate(descriptor_, static_cast<off_t>(text.size())) == 0;
}

bool FileClaim::LeftFileThere(const ResultForm& form) const {
  // Mapped again: the file under the name may have come since, spelled in other letters.
  return LeftByAnEndedClaimant() && LeftByTheRun(MapToFileSystem(windowsPath_), leftRecord_, form);
}

bool FileClaim::Record() {
  if (descriptor_ < 0) return false;
  // Written over the text in place: a claimant ended half way leaves a record that names no file.
  return WriteLockFile(LeftFileRecord(MapToFileSystem(windowsPath_)));
}

}  // namespace qv
