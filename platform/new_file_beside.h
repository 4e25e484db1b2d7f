// A new file beside the file it is to become: written under a hidden name of the suite's own,
// ".<name>~<system>-<pid>-<n>" (the system: qv::SystemTag, the machine and process-id namespace of its maker), and given
// the file's name only when it is whole, so that a run ended half way (a crash, a kill, a power cut) leaves the old
// file or none, never a part of the new one. What such a run left beside the file, the next run that writes the file
// removes: a hidden name of that form whose maker has provably ended (a process of this system that no longer runs).
// Nothing else is ever removed: not a name of another form (a user's ".plan.prt~" or "plan.prt.bak", an older
// version's ".<name>~<pid>-<n>"), not the new file of a process that runs, nor one of another workstation or
// namespace sharing the folder, whose process ids say nothing here.
#pragma once

#include <string>

#include "platform/platform_api.h"
#include "platform/process_owner.h"

namespace qv {

// The name of a new file beside `path` (a path of the file system):
// "<folder>/.<first 64 bytes of its name>~<system>-<pid>-<n>", unique among the processes sharing the folder, short
// enough for any folder. Before the first name for a path in a process, what dead
// processes left beside it under such names is removed (RemoveLeftNewFiles).
QV_PLATFORM_API std::string NewFileNameBeside(const std::string& path);

// Removes the files beside `path` (a path of the file system) that are new files of it, or of one of them, under a
// name NewFileNameBeside gives, made by a process of this system that is no longer running; the number removed.
QV_PLATFORM_API int RemoveLeftNewFiles(const std::string& path);

// Removes the files beside `path` that are new files of it, or of one of them, under a name NewFileNameBeside gives,
// made by the process named, which the caller has proven ended by other means than asking the system: it held a lock
// until it ended, say. A process just killed holds no file any more, but answers as running until its parent has
// collected it, so RemoveLeftNewFiles would leave its new files. The number removed; never this process's own.
QV_PLATFORM_API int RemoveNewFilesOf(const std::string& path, const ProcessOwner& ended);

// A file a command makes from several writes (a copy, then keys written into it): the writes go to an empty new file
// beside the target, made exclusively here, and Name() renames it over the target once it is whole. Dropped
// without Name, or when Name fails, the new file is removed and the target is as it was.
class QV_PLATFORM_API NewFileBeside {
 public:
  explicit NewFileBeside(const std::string& windowsPath);
  ~NewFileBeside();
  NewFileBeside(const NewFileBeside&) = delete;
  NewFileBeside& operator=(const NewFileBeside&) = delete;

  // The new file's Windows path, for the writers; "" when it could not be made (errno set).
  const std::string& Path() const { return windowsPath_; }
  // Renames the new file over the target; false with errno set.
  bool Name();

 private:
  std::string windowsPath_;  // the new file's
  std::string path_;         // the new file's in the file system
  std::string target_;       // the target's in the file system
};

}  // namespace qv
