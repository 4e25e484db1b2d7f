// Files the user keeps replaced only whole: written beside the old file, on the disk, then renamed over it.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/disk_flush.h"
#include "platform/new_file_beside.h"
#include "platform/paths.h"
#include "platform/settings_cache.h"
#include "platform/text_stream.h"

namespace {

qv::FileReplacedRecorder& Recorder() {
  static qv::FileReplacedRecorder recorder;
  return recorder;
}

// The file a link names, so that the link stays a link; the path itself when it names no file yet.
std::string Resolved(const std::string& path) {
  // Freed however the copy ends (a copy the memory cannot hold throws).
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (real == nullptr) return path;
  return std::string(real.get());
}

}  // namespace

namespace qv {

void SetFileReplacedRecorder(FileReplacedRecorder recorder) { Recorder() = std::move(recorder); }

FileReplacement::FileReplacement(const std::string& windowsPath, const char* mode) {
  const std::string path = MapToFileSystem(windowsPath);
  if (path.empty()) {
    error_ = ENOENT;
    return;
  }
  // The file may be a settings file the profile functions keep parsed.
  SettingsCache::Instance().Forget(path);
  Open(path, mode);
}

FileReplacement::FileReplacement(FileSystemPath path, const char* mode) { Open(path.path, mode); }

FileReplacement FileReplacement::AtPath(const std::string& path, const char* mode) {
  return FileReplacement(FileSystemPath{path}, mode);
}

FileReplacement::~FileReplacement() { Abandon(); }

void FileReplacement::Open(const std::string& path, const char* mode) {
  if (mode == nullptr || path.empty()) {
    error_ = EINVAL;
    return;
  }
  const bool binary = std::strchr(mode, 'b') != nullptr;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  target_ = exists ? Resolved(path) : path;
  if (exists && S_ISDIR(old.st_mode)) {
    error_ = EISDIR;
    return;
  }
  // A file that may not be written is not replaced either, though its folder would let a new one in.
  if (exists && ::access(target_.c_str(), W_OK) != 0) {
    error_ = errno;
    return;
  }
  int descriptor = -1;
  if (!exists || S_ISREG(old.st_mode)) {
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
      temporary_ = NewFileNameBeside(target_);
      descriptor = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) {
      temporary_.clear();
      // A folder that admits no new file: the file is written in place, as it always was.
      if (errno != EACCES && errno != EPERM) {
        error_ = errno;
        return;
      }
    } else if (exists) {
      TakeOwnerAndMode(descriptor, old);
    }
  }
  FILE* raw = descriptor >= 0 ? ::fdopen(descriptor, "wb") : std::fopen(target_.c_str(), "wb");
  if (raw == nullptr) {
    error_ = errno;
    if (descriptor >= 0) ::close(descriptor);
    Abandon();
    return;
  }
  // A device written in place has no disk to reach.
  raw_ = !exists || S_ISREG(old.st_mode) ? raw : nullptr;
  stream_ = binary ? raw : detail::TextModeStream(raw, "w");
  if (stream_ == nullptr) {
    error_ = errno;
    Abandon();
  }
}

bool FileReplacement::Commit() {
  lost_ = false;
  if (stream_ == nullptr) {
    errno = error_ != 0 ? error_ : EIO;
    Abandon();
    return false;
  }
  FILE* stream = stream_;
  stream_ = nullptr;
  // A write that failed before left the stream's error set and errno saying why.
  bool ok = std::ferror(stream) == 0 && std::fflush(stream) == 0 && std::ferror(stream) == 0;
  // The bytes reach the disk before the name does: renamed first, a power cut could leave the name on an empty or
  // partly written file. The text-mode stream writes into the raw one, whose buffer is flushed here too. A file
  // system that cannot flush a file (EINVAL) keeps it as it does.
  if (ok && raw_ != nullptr) ok = std::fflush(raw_) == 0 && (::fsync(::fileno(raw_)) == 0 || errno == EINVAL);
  raw_ = nullptr;
  int error = ok ? 0 : (errno != 0 ? errno : EIO);
  if (std::fclose(stream) != 0 && ok) {
    ok = false;
    error = errno != 0 ? errno : EIO;
  }
  if (ok && !temporary_.empty()) {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      ok = false;
      error = errno;
      // The new file is gone: another process took it away (a run on another workstation or in another namespace
      // that took it for a dead run's, by an older version's rule, or a user).
      lost_ = error == ENOENT;
    } else {
      temporary_.clear();
      qv::FlushFolderOf(target_);
    }
  }
  if (ok && Recorder()) Recorder()(target_);
  Abandon();
  if (!ok) errno = error;
  return ok;
}

void FileReplacement::Abandon() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  raw_ = nullptr;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

namespace {

// A short write leaves the stream's error set, which Commit finds: the new file is then removed.
bool WriteWhole(FileReplacement& replacement, std::string_view bytes) {
  if (FILE* stream = replacement.Stream(); stream != nullptr && !bytes.empty()) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
  }
  return replacement.Commit();
}

}  // namespace

bool ReplaceFile(const std::string& windowsPath, std::string_view bytes) {
  FileReplacement replacement(windowsPath, "wb");
  return WriteWhole(replacement, bytes);
}

bool ReplaceFileAtPath(const std::string& path, std::string_view bytes, bool* lost) {
  FileReplacement replacement = FileReplacement::AtPath(path, "wb");
  const bool written = WriteWhole(replacement, bytes);
  if (lost != nullptr) *lost = replacement.Lost();
  return written;
}

void TakeOwnerAndMode(int descriptor, const struct stat& old) {
  // The owner first: a change of owner or group takes the set-user and set-group bits off, which the mode then gives
  // back where the process may. A user who may not give the owner (the file is another user's) still gives the
  // group where he is one of its members, so that the owner and the rest of the group read and write it as before.
  const int saved = errno;
  if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 &&
      ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither: the process may give neither the owner nor the group (it is no member of the file's group). The new
    // file stays the process's own, as any file it makes is; the content is still the one asked for, so this is no
    // failure of the replacement.
  }
  ::fchmod(descriptor, old.st_mode & 07777);
  errno = saved;
}

bool MakeFileEmpty(const std::string& windowsPath) {
  const std::string path = MapToFileSystem(windowsPath);
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return true;
  if (!S_ISREG(info.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (info.st_size == 0 || ReplaceFile(windowsPath, {})) return true;
  // A file that may not be replaced (a read-only one) goes, as work files always did: the command makes it anew.
  return ::unlink(path.c_str()) == 0;
}

}  // namespace qv
