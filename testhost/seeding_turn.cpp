// The turn of one host at seeding a work folder: the folder's mark of the seeding, opened and locked.
#include "testhost/seeding_turn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "testhost/uninterrupted_call.h"

namespace qv {
namespace {

// How often a host that waits for another's seeding tries the lock again: often enough that it goes on as soon as a
// person would notice, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kLookAgain{20};
// An owner text ("<16 hex digits> <process id>") fits with room to spare; more in a mark is no owner's.
constexpr std::size_t kOwnerBytes = 64;

// Whether the folder still leads to the mark opened: a host that finishes its seeding removes its mark while it holds
// the lock, so a host that opened the mark meanwhile gets the lock on a file no longer in the folder.
bool StillTheFoldersMark(int descriptor, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// What stands where the mark goes, when it is not a regular file.
std::string NotAMark(const std::string& path, mode_t mode) {
  const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                     : S_ISDIR(mode)                  ? "a folder"
                     : S_ISFIFO(mode)                 ? "a FIFO"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "no regular file";
  return path + ": " + kind + " stands where the mark of the seeding goes; the folder is seeded once it is removed";
}

// The owner text the mark holds, "" when it holds none that can be read.
std::string OwnerInMark(int descriptor) {
  char text[kOwnerBytes];
  const ssize_t count = Uninterrupted([&] { return ::pread(descriptor, text, sizeof text, 0); });
  return count > 0 ? std::string(text, static_cast<std::size_t>(count)) : std::string();
}

// The seeding host as a person is told of it.
std::string SeederNamed(const std::string& ownerText) {
  const std::optional<ProcessOwner> owner = OwnerOfText(ownerText);
  if (!owner) return "another host";
  const std::string process = "process " + std::to_string(owner->process);
  return owner->tag == SystemTag() ? process : process + " of another machine";
}

std::string SecondsText(std::chrono::milliseconds span) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(span.count()) / 1000.0);
  return std::string(text) + (span == std::chrono::seconds(1) ? " second" : " seconds");
}

}  // namespace

SeedingTurn::SeedingTurn(const std::string& markPath, const SeedingWait& wait) {
  const char* path = markPath.c_str();
  // Only a regular file is ever a mark. What else stands there is told by its kind before it is opened, and each open
  // neither follows a link (a dangling one is not there to open, yet there to make) nor waits (a FIFO's open would
  // wait for a writer): so nothing keeps the host from saying what stands in the folder's way.
  constexpr int kNeverWaits = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  // The mark is opened for writing where it may be: a network file system gives one holder the lock of a file only
  // where it is open for writing. A host that may not write it (another member's, made under a umask that lets the
  // group only read) still waits for its turn on it. A mark that is not there is made; one that goes between two
  // opens went with a seeding finished just then, and one made between them by another host is opened in turn.
  while (true) {
    struct stat there {};
    if (::lstat(path, &there) == 0 && !S_ISREG(there.st_mode)) {
      fault_ = NotAMark(markPath, there.st_mode);
      return;
    }
    descriptor_ = Uninterrupted([&] { return ::open(path, O_RDWR | kNeverWaits); });
    if (descriptor_ < 0 && errno == EACCES) {
      descriptor_ = Uninterrupted([&] { return ::open(path, O_RDONLY | kNeverWaits); });
    }
    if (descriptor_ >= 0 || errno != ENOENT) break;
    descriptor_ = Uninterrupted([&] { return ::open(path, O_RDWR | O_CREAT | O_EXCL | kNeverWaits, 0666); });
    if (descriptor_ >= 0 || errno != EEXIST) break;
  }
  struct stat opened {};
  if (descriptor_ < 0) {
    const int error = errno;
    // Something other than a file put there since the look before the open.
    const bool other = ::lstat(path, &opened) == 0 && !S_ISREG(opened.st_mode);
    fault_ = other ? NotAMark(markPath, opened.st_mode) : markPath + ": " + std::strerror(error);
    return;
  }
  if (::fstat(descriptor_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    fault_ = NotAMark(markPath, opened.st_mode);
    return;
  }

  // A host that finds the mark locked says so at once, then tries again until the lock is free or the limit passed.
  // 0 when this host holds the lock; busy while another host holds it.
  int locked = -1;
  bool busy = false;
  const auto tryLock = [&] {
    locked = Uninterrupted([&] { return ::flock(descriptor_, LOCK_EX | LOCK_NB); });
    busy = locked != 0 && errno == EWOULDBLOCK;
  };
  tryLock();
  if (busy) {
    const std::string folder = std::filesystem::path(markPath).parent_path().string();
    if (wait.say) {
      wait.say("the work folder " + folder + " is being seeded by " + SeederNamed(OwnerInMark(descriptor_)) +
               "; waiting up to " + SecondsText(wait.limit) + " for it to finish");
    }
    const auto deadline = std::chrono::steady_clock::now() + wait.limit;
    for (auto now = std::chrono::steady_clock::now(); busy && now < deadline; now = std::chrono::steady_clock::now()) {
      std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLookAgain, deadline - now));
      tryLock();
    }
    if (busy) {
      fault_ = markPath + ": " + SeederNamed(OwnerInMark(descriptor_)) + " was still seeding the work folder after " +
               SecondsText(wait.limit) + "; gave up waiting";
      return;
    }
  }
  holds_ = StillTheFoldersMark(descriptor_, markPath);
  // Only a lock of this host's proves that the owner named in the mark ended: it held the lock until then. Without
  // locks, the owner named may be seeding still.
  if (!holds_ || locked != 0) return;
  const std::optional<ProcessOwner> before = OwnerOfText(OwnerInMark(descriptor_));
  if (before && before->tag == SystemTag() && before->process != ::getpid()) endedSeeding_ = before;
  const std::string own = OwnerText();
  recorded_ = Uninterrupted([&] { return ::ftruncate(descriptor_, 0); }) == 0 &&
              Uninterrupted([&] { return ::pwrite(descriptor_, own.data(), own.size(), 0); }) ==
                  static_cast<ssize_t>(own.size());
}

SeedingTurn::~SeedingTurn() {
  if (descriptor_ < 0) return;
  // The owner goes before the lock does: a seeding that ended by itself, finished or failed, has removed what it made.
  if (recorded_) Uninterrupted([&] { return ::ftruncate(descriptor_, 0); });
  ::close(descriptor_);
}

}  // namespace qv
