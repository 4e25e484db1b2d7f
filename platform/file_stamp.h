// What a file or folder looked like when a copy of it was taken (its parsed text, a look through its entries), and
// whether the copy still holds: the one rule of every copy the platform keeps by a file's times.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <string>

#include "platform/platform_api.h"

namespace qv::detail {

// The file's identity, size and times as the file system shows them at one moment. A change the file system makes
// to the file (its bytes, its entries, its times, a new file renamed over it) changes its identity or its change
// time, unless it falls within the same step of the file system's clock as the times the stamp holds: the clock
// steps by a few milliseconds on most file systems, by whole seconds (one or two) on others (FAT, ext3, HFS+, some
// network shares), and a file system shows its step in the times it reports.
struct QV_PLATFORM_API FileStamp {
  bool exists = false;
  bool folder = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedSeconds = 0;
  long long modifiedNanoseconds = 0;
  long long changedSeconds = 0;
  long long changedNanoseconds = 0;
  // Whether any later change shows in the stamp: its times lay a whole step of the clock before the moment it was
  // taken (a missing file shows its making). A copy taken with a stamp that is not settled is checked by reading
  // the file again.
  bool settled = true;

  // The same file with the same size and times (whether either is settled aside).
  bool SameAs(const FileStamp& other) const;
};

// The stamp of the file or folder at the file-system path now; one of nothing (exists false) where there is none.
QV_PLATFORM_API FileStamp StampOf(const std::string& path);

// Whether a copy taken when the file showed `kept` is still what the file holds, now that it shows `now`.
QV_PLATFORM_API bool CopyStillHolds(const FileStamp& kept, const FileStamp& now);

// Whether a stamp of what the file system reports as `info`, taken at the moment `taken`, is settled: its
// modification and change times lie a whole step of the clock before the moment, the step learned from the times
// (on a whole second: the clock steps by whole seconds).
QV_PLATFORM_API bool SettledAt(const struct stat& info, const timespec& taken);

}  // namespace qv::detail
