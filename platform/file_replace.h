// Files the user keeps are replaced only whole: a new file is written beside the old one and renamed over it, so
// a write that fails half way (a full disk, a quota, a device error) leaves the old file byte for byte.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/platform_api.h"

namespace qv {

// A new content for one file, written through a stream and put in place by Commit. The stream writes into a
// new file in the same folder (the old file's owner, group and mode as TakeOwnerAndMode gives them, or 0666 less the
// umask for a new one); Commit
// flushes it to the disk and closes it, checking every result, renames it over the old file and flushes the
// folder, so that after a power cut the name holds the old file or the whole new one. Where the folder admits no new
// file but the file itself may be written, or the file is no regular file (a device), the stream writes in
// place as fopen "w" would. A writer dropped without Commit, or a Commit that fails, removes the new file and
// leaves the old one as it was.
class QV_PLATFORM_API FileReplacement {
 public:
  // mode "w" (Windows text mode: "\n" written as CR LF) or "wb"; the path is a Windows path (platform/paths.h).
  FileReplacement(const std::string& windowsPath, const char* mode);
  // The same for a path of the file system (the settings files, which the profile functions have mapped already),
  // leaving the settings cache to its caller.
  static FileReplacement AtPath(const std::string& path, const char* mode);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Null, with errno set, when the file cannot be written (a read-only file, a missing folder).
  FILE* Stream() const { return stream_; }
  // True when every byte reached the file and it now stands in place of the old one; false with errno set.
  bool Commit();
  // After a Commit that failed: whether the new content was whole but lost its replacement to another process (its
  // new file gone before the rename, which then failed), so that the name holds what another writer left there.
  bool Lost() const { return lost_; }

 private:
  struct FileSystemPath {
    const std::string& path;
  };
  FileReplacement(FileSystemPath path, const char* mode);
  void Open(const std::string& path, const char* mode);
  void Abandon();
  FILE* stream_ = nullptr;
  FILE* raw_ = nullptr;    // the bytes' stream under a text-mode one, flushed to the disk at Commit; null for a device
  std::string target_;     // the file-system path of the file
  std::string temporary_;  // the new file beside it; empty when writing in place
  int error_ = 0;          // why the stream could not be opened
  bool lost_ = false;
};

// Gives the file open at `descriptor`, made to stand in the place of the file whose status `old` is, what that file had
// of its own: its owner and group where the process may give them (its group alone where the process may not give the
// owner, as a member of that group may), then its mode. The one rule for every file made in another's place: a
// replaced file, and a work file a command makes anew where one stood (MakeFileEmpty).
QV_PLATFORM_API void TakeOwnerAndMode(int descriptor, const struct stat& old);

// A work file a command makes anew (a list it fills step by step): where a file stands, it is replaced by an empty
// one, which keeps its owner, group and mode as any replaced file does, so that what the command writes into it next
// stands in a file of the office's rights; where none stands, nothing is made. A file that may not be replaced (a
// read-only one) is removed instead, as work files always were. False with errno set when the old content stays.
QV_PLATFORM_API bool MakeFileEmpty(const std::string& windowsPath);

// Called with the file-system path of every file a Commit wrote (put in place, or written in place), until
// replaced; an empty function records nothing. The tests count by it how often a command replaces a file.
using FileReplacedRecorder = std::function<void(const std::string& path)>;
QV_PLATFORM_API void SetFileReplacedRecorder(FileReplacedRecorder recorder);

// The bytes as the file's whole content, replaced as FileReplacement does ("wb"); false with errno set and the
// old file as it was when they could not be written (or, `lost` set, what another writer left there: Lost).
QV_PLATFORM_API bool ReplaceFile(const std::string& windowsPath, std::string_view bytes);
// The same for a path of the file system (the settings files, which the profile functions have mapped already).
QV_PLATFORM_API bool ReplaceFileAtPath(const std::string& path, std::string_view bytes, bool* lost = nullptr);

}  // namespace qv
