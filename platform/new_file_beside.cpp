// New files beside the files they are to become, and what dead runs left of them.
#include "platform/new_file_beside.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

#include "platform/disk_flush.h"
#include "platform/paths.h"
#include "platform/process_owner.h"
#include "platform/settings_cache.h"

namespace qv {
namespace {

constexpr std::size_t kNameBytes = 64;

struct Split {
  std::string folder;  // "." for a bare name
  std::string name;
};

Split SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// A new file's name ".<base>~<system>-<pid>-<n>" taken apart: the base and the process that made it. An older
// version named its new files ".<base>~<pid>-<n>", without the system: such a name is taken apart too (a new file of
// one may lie beside it), but its owner is none that can be asked. Nothing for any other name.
struct NewFileName {
  std::string base;
  std::string system;  // empty for an older version's name
  long long process = 0;
};

std::optional<NewFileName> ParseNewFileName(const std::string& name) {
  if (name.size() < 5 || name[0] != '.') return std::nullopt;
  const std::size_t tilde = name.rfind('~');
  if (tilde == std::string::npos || tilde < 2) return std::nullopt;
  const std::string owner = name.substr(tilde + 1);
  const std::size_t lastDash = owner.rfind('-');
  if (lastDash == std::string::npos || !ProcessIdText(owner.substr(lastDash + 1))) return std::nullopt;
  const std::string head = owner.substr(0, lastDash);  // "<system>-<pid>", or "<pid>" in an older name
  NewFileName parsed{name.substr(1, tilde - 1), {}, 0};
  const std::size_t dash = head.find('-');
  const std::string process = dash == std::string::npos ? head : head.substr(dash + 1);
  if (dash != std::string::npos) {
    parsed.system = head.substr(0, dash);
    if (!IsSystemTag(parsed.system)) return std::nullopt;
  }
  const std::optional<long long> id = ProcessIdText(process);
  if (!id) return std::nullopt;
  parsed.process = *id;
  return parsed;
}

// Whether a name of the folder is a new file of `base` (a name cut as NewFileNameBeside cuts it), or of one of its
// new files, whose maker the predicate takes as ended. A name of an older version, which names no system, stays: in
// doubt a file stays.
bool NewFileOfEnded(const std::string& name, const std::string& base,
                    const std::function<bool(const NewFileName&)>& ended) {
  const std::optional<NewFileName> outer = ParseNewFileName(name);
  if (!outer || outer->system.empty() || !ended(*outer)) return false;
  for (std::optional<NewFileName> at = outer; at; at = ParseNewFileName(at->base)) {
    if (at->base == base) return true;
  }
  return false;
}

// Removes the regular files beside `path` that are new files of it whose maker the predicate takes as ended.
int RemoveNewFilesBeside(const std::string& path, const std::function<bool(const NewFileName&)>& ended) {
  const Split split = SplitPath(path);
  const std::string base = split.name.substr(0, kNameBytes);
  if (base.empty()) return 0;
  DIR* folder = ::opendir(split.folder.c_str());
  if (folder == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!NewFileOfEnded(name, base, ended)) continue;
    // Only files: a folder or a link of that name is nobody's new file.
    struct stat info {};
    if (::fstatat(::dirfd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlinkat(::dirfd(folder), name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(folder);
  return removed;
}

// The paths whose folder was looked through in this process: once is enough, as no dead process adds to it.
bool FirstLookFor(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string> looked;
  const std::lock_guard<std::mutex> lock(mutex);
  return looked.insert(path).second;
}

}  // namespace

std::string NewFileNameBeside(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  if (FirstLookFor(path)) RemoveLeftNewFiles(path);
  const Split split = SplitPath(path);
  return (split.folder == "/" ? std::string() : split.folder) + "/." + split.name.substr(0, kNameBytes) + "~" +
         SystemTag() + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

int RemoveLeftNewFiles(const std::string& path) {
  // Ended: a process of this system and namespace that no longer runs; one of another workstation or namespace stays.
  return RemoveNewFilesBeside(path, [](const NewFileName& name) { return OwnerEnded(name.system, name.process); });
}

int RemoveNewFilesOf(const std::string& path, const ProcessOwner& ended) {
  // This process's own new files are never another's leftovers, whatever a caller was told.
  if (ended.tag == SystemTag() && ended.process == ::getpid()) return 0;
  return RemoveNewFilesBeside(path, [&](const NewFileName& name) {
    return name.system == ended.tag && name.process == ended.process;
  });
}

NewFileBeside::NewFileBeside(const std::string& windowsPath) {
  target_ = MapToFileSystem(windowsPath);
  if (target_.empty()) {
    errno = ENOENT;
    return;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = NewFileNameBeside(target_);
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ::close(descriptor);
      path_ = path;
      windowsPath_ = ToWindowsPath(path);
      return;
    }
    if (errno != EEXIST) return;
  }
}

NewFileBeside::~NewFileBeside() {
  if (!path_.empty()) {
    SettingsCache::Instance().Forget(path_);
    ::unlink(path_.c_str());
  }
}

bool NewFileBeside::Name() {
  if (path_.empty()) {
    if (errno == 0) errno = ENOENT;
    return false;
  }
  // The bytes reach the disk before the name does, as in a replacement (file_replace.h), and the name after it.
  if (!FlushFileAt(path_)) return false;
  if (std::rename(path_.c_str(), target_.c_str()) != 0) return false;
  FlushFolderOf(target_);
  // What the profile functions parsed of either name is no longer what the files hold.
  SettingsCache::Instance().Forget(path_);
  SettingsCache::Instance().Forget(target_);
  path_.clear();
  return true;
}

}  // namespace qv
