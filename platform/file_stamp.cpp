// File stamps: a file's identity, size and times, and whether a later change would show in them.
#include "platform/file_stamp.h"

namespace qv::detail {

namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000;
// A file system whose times fall on whole seconds steps its clock by one second (ext3, HFS+) or by two (FAT, and
// shares that keep FAT's times): two seconds cover both.
constexpr long long kWholeSecondStepNanoseconds = 2 * kNanosecondsPerSecond;
// The others take their times from the kernel's coarse clock, which moves with the timer interrupt (every 10 ms at
// the slowest rate a kernel is built with): two of its steps.
constexpr long long kFineStepNanoseconds = 20'000'000;

long long NanosecondsOf(const timespec& time) {
  return static_cast<long long>(time.tv_sec) * kNanosecondsPerSecond + static_cast<long long>(time.tv_nsec);
}

// The step of the clock that stamped these times, as far as they show it: a time on a whole second says that the
// clock takes no finer step (a finer one lands on a whole second once in a million changes at the most, and then
// only costs a reading too many).
long long ClockStepOf(const struct stat& info) {
  const bool wholeSeconds = info.st_mtim.tv_nsec == 0 || info.st_ctim.tv_nsec == 0;
  return wholeSeconds ? kWholeSecondStepNanoseconds : kFineStepNanoseconds;
}

}  // namespace

bool FileStamp::SameAs(const FileStamp& other) const {
  return exists == other.exists && folder == other.folder && device == other.device && inode == other.inode &&
         size == other.size && modifiedSeconds == other.modifiedSeconds &&
         modifiedNanoseconds == other.modifiedNanoseconds && changedSeconds == other.changedSeconds &&
         changedNanoseconds == other.changedNanoseconds;
}

FileStamp StampOf(const std::string& path) {
  // The moment is read before the file, so that whatever the file shows happened before it or shows as unsettled.
  timespec taken{};
  clock_gettime(CLOCK_REALTIME, &taken);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  FileStamp stamp;
  stamp.exists = true;
  stamp.folder = S_ISDIR(info.st_mode);
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modifiedSeconds = static_cast<long long>(info.st_mtim.tv_sec);
  stamp.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
  stamp.changedSeconds = static_cast<long long>(info.st_ctim.tv_sec);
  stamp.changedNanoseconds = static_cast<long long>(info.st_ctim.tv_nsec);
  stamp.settled = SettledAt(info, taken);
  return stamp;
}

bool SettledAt(const struct stat& info, const timespec& taken) {
  // A time within one step of the moment may be the time of a change still to come; so may one after it (a clock
  // set back, a file system that rounds up).
  const long long step = ClockStepOf(info);
  const long long now = NanosecondsOf(taken);
  return now - NanosecondsOf(info.st_mtim) >= step && now - NanosecondsOf(info.st_ctim) >= step;
}

bool CopyStillHolds(const FileStamp& kept, const FileStamp& now) { return kept.settled && kept.SameAs(now); }

}  // namespace qv::detail
