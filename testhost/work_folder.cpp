// Seeding and linking of the work folder, so that the shipped defaults and the built libraries are found at
// "C:\QUORVIS\..." out of the box.
#include "testhost/work_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/codepage.h"
#include "platform/disk_flush.h"
#include "platform/new_file_beside.h"
#include "platform/process_owner.h"
#include "testhost/seeding_turn.h"
#include "testhost/uninterrupted_call.h"

namespace qv {
namespace fs = std::filesystem;

namespace {

// The rounds a host waits for the seeding's turn (SeedWorkFolder).
constexpr int kSeedingRounds = 100;

// The entry of a folder whose name equals the given one without case, or an empty path.
fs::path FindNoCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (AnsiEqualNoCase(entry.path().filename().string(), name)) return entry.path();
  }
  return {};
}

// Copies one file whole: its bytes go to a new file beside the target, which is given the target's name only once
// all of them are there and on the disk; so a name of the work folder holds a whole copy or nothing, also after a
// power cut. The copy is made as any new file of the user's: the umask decides its mode, and a program (a file any may
// run) stays one. "" when copied, else why not.
std::string CopyWhole(const fs::path& from, const fs::path& to) {
  const int in = Uninterrupted([&] { return ::open(from.c_str(), O_RDONLY | O_CLOEXEC); });
  if (in < 0) return std::strerror(errno);
  struct stat info {};
  const std::string beside = NewFileNameBeside(to.string());
  int out = -1;
  if (::fstat(in, &info) == 0) {
    const mode_t mode = (info.st_mode & 0111) != 0 ? 0777 : 0666;
    out = Uninterrupted([&] { return ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); });
  }
  bool copied = out >= 0;
  char buffer[65536];
  while (copied) {
    const ssize_t count = Uninterrupted([&] { return ::read(in, buffer, sizeof buffer); });
    if (count <= 0) {
      copied = count == 0;
      break;
    }
    for (ssize_t written = 0; copied && written < count;) {
      const ssize_t part = Uninterrupted([&] {
        return ::write(out, buffer + written, static_cast<std::size_t>(count - written));
      });
      copied = part > 0;
      written += part;
    }
  }
  // A file system that cannot flush a file (EINVAL) has it on the disk another way.
  copied = copied && (Uninterrupted([&] { return ::fsync(out); }) == 0 || errno == EINVAL);
  const int error = errno;
  ::close(in);
  // A close interrupted has closed the descriptor all the same; a write it could not finish is an error.
  if (out >= 0 && ::close(out) != 0 && errno != EINTR) copied = false;
  if (copied && Uninterrupted([&] { return ::rename(beside.c_str(), to.c_str()); }) == 0) return {};
  const int failed = copied ? errno : error;
  if (out >= 0) ::unlink(beside.c_str());
  return std::strerror(failed != 0 ? failed : EIO);
}

// Copies into the target folder what it lacks of the source folder and of its folders, file by file; a file already
// there under its name is whole (CopyWhole). A folder is made as any new folder of the user's (the umask decides its
// mode; in a folder with the set-group-id bit it takes the group and the bit). Each folder's new names are on the disk
// before it is left. "" when nothing failed, else the first failure. Each folder is read whole before anything of it
// is copied, so that only one folder and one file are open at a time. Where a seeding was ended half way by the end of
// its process (`ended`), what that process left beside each file of the folder goes first.
std::string CopyMissing(const fs::path& from, const fs::path& to, const std::optional<ProcessOwner>& ended) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  do {
    entries.clear();
    error.clear();
    for (auto it = fs::directory_iterator(from, error); !error && it != fs::directory_iterator(); it.increment(error)) {
      entries.push_back(*it);
    }
  } while (error == std::errc::interrupted);
  if (error) return from.string() + ": " + error.message();
  std::string copiedOne;
  for (const fs::directory_entry& entry : entries) {
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory(error)) {
      do {
        error.clear();
        fs::create_directory(target, error);
      } while (error == std::errc::interrupted);
      if (error && !fs::is_directory(target)) return target.string() + ": " + error.message();
      if (std::string why = CopyMissing(entry.path(), target, ended); !why.empty()) return why;
      continue;
    }
    if (ended) RemoveNewFilesOf(target.string(), *ended);
    const fs::file_status there = fs::symlink_status(target, error);
    if (fs::is_regular_file(there) || fs::is_symlink(there)) continue;
    if (fs::exists(there)) return target.string() + ": " + std::strerror(EISDIR);
    if (std::string why = CopyWhole(entry.path(), target); !why.empty()) return target.string() + ": " + why;
    copiedOne = target.string();
  }
  if (!copiedOne.empty()) FlushFolderOf(copiedOne);
  return {};
}

}  // namespace

std::chrono::milliseconds SeedingWaitLimit() {
  const char* text = std::getenv(kSeedingWaitVariable);
  if (text == nullptr || *text == '\0') return kSeedingWaitLimit;
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  // A day at most: a number past it is no wait a person means.
  if (*end != '\0' || !(seconds >= 0 && seconds <= 86400)) return kSeedingWaitLimit;
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

bool SeedWorkFolder(const std::string& workFolder, const std::string& dataFolder, std::string* fault,
                    const SeedingWait& wait) {
  if (fault != nullptr) fault->clear();
  std::error_code error;
  const fs::path mark = fs::path(workFolder) / kSeedingMark;
  // A host that waits in more than one round says so once.
  bool said = false;
  const SeedingWait waitSaidOnce{wait.limit, [&](const std::string& line) {
                                   if (!said && wait.say) wait.say(line);
                                   said = true;
                                 }};
  // Each round that finds the mark it waited for gone went by a seeding that finished just then, and looks again; a
  // file system whose files do not keep their identity (no mark ever found in place) seeds at the last round.
  for (int round = 1;; ++round) {
    const bool isNew = !fs::exists(workFolder, error) || fs::is_empty(workFolder, error);
    const bool unfinished = !isNew && fs::exists(fs::symlink_status(mark, error));
    fs::create_directories(workFolder, error);
    if (!isNew && !unfinished) return false;
    if (dataFolder.empty() || !fs::is_directory(dataFolder, error)) {
      if (fault != nullptr) *fault = "the shipped data folder " + dataFolder + " is not there";
      return true;
    }
    // The mark stands from before the first copy until after the last, and the turn is held until it is gone.
    const SeedingTurn turn(mark.string(), waitSaidOnce);
    if (!turn.Fault().empty()) {
      if (fault != nullptr) *fault = turn.Fault();
      return true;
    }
    if (!turn.Holds() && round < kSeedingRounds) continue;
    std::string why = CopyMissing(dataFolder, workFolder, turn.EndedSeeding());
    // A mark already gone was removed by a host on a file system without locks, which copied the folder whole too.
    if (why.empty() && Uninterrupted([&] { return ::unlink(mark.c_str()); }) != 0 && errno != ENOENT) {
      why = mark.string() + ": " + std::strerror(errno);
    }
    if (!why.empty() && fault != nullptr) *fault = "cannot copy " + dataFolder + ": " + why;
    return true;
  }
}

bool MakeWorkFolder(const std::string& workFolder, std::string* error) {
  std::error_code fault;
  if (fs::is_directory(workFolder, fault)) return true;
  if (fs::exists(workFolder, fault)) {
    *error = "it is a file, not a folder";
    return false;
  }
  fs::create_directories(workFolder, fault);
  if (fault || !fs::is_directory(workFolder)) {
    *error = fault ? fault.message() : std::string("it was not made");
    return false;
  }
  return true;
}

std::string MakeTemporaryWorkFolder(std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qvhost-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    *error = pattern + ": " + std::strerror(errno);
    return {};
  }
  return name.data();
}

void LinkPlugins(const std::string& workFolder, const std::string& pluginFolder, std::string* fault) {
  if (fault != nullptr) fault->clear();
  std::error_code error;
  if (pluginFolder.empty() || !fs::is_directory(pluginFolder, error)) return;
  const fs::path root = fs::absolute(pluginFolder, error);
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path relative = fs::relative(it->path(), root, error);
    // Walk down the work folder component by component, matching names without case.
    fs::path target = workFolder;
    bool present = true;
    for (auto component = relative.begin(); component != relative.end(); ++component) {
      fs::path found = present ? FindNoCase(target, component->string()) : fs::path();
      if (found.empty()) {
        present = false;
        target /= *component;
      } else {
        target = found;
      }
    }
    if (present || fs::is_symlink(target, error)) continue;
    std::error_code linkError;
    fs::create_directories(target.parent_path(), linkError);
    if (!linkError) fs::create_symlink(it->path(), target, linkError);
    // A link another host made meanwhile in the same folder is as good as one of ours.
    if (linkError == std::errc::file_exists) continue;
    if (linkError && fault != nullptr && fault->empty()) {
      *fault = "cannot link " + relative.string() + " of the plug-in folder: " + linkError.message();
    }
  }
}

std::vector<std::string> FindInWorkFolder(const std::string& workFolder, const std::string& fileName) {
  std::vector<std::string> found;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(workFolder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory(error) && name.starts_with(".")) {
      it.disable_recursion_pending();
      continue;
    }
    if (AnsiEqualNoCase(name, fileName) && !it->is_directory(error)) found.push_back(it->path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace qv
