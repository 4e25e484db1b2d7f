// A preload (LD_PRELOAD) that ends its process with SIGKILL at a chosen step of writing the files below one folder, as
// a power cut, a crash of another plug-in or the task manager ends a host: the process gets no chance to finish,
// clean up or flush what its streams still hold. tests/support/killed_host.h runs the host under it.
//
// The steps, counted from 1 in the order the process takes them, on files below QV_KILL_FOLDER:
// - "open": a file opened for writing (open, creat, fopen); the process ends once it is open (made, or emptied);
// - "write": a write to such a file (write, pwrite, writev, fflush of its stream); the process ends after half of
//   the bytes reached the file;
// - "close": its close (close, fclose); the process ends before it, half of what its stream still held written;
// - "rename": a rename to or from a name below the folder; the process ends before it.
// QV_KILL_AT=n ends the process at step n; without it (or 0) nothing ends and the steps are only counted. Each step
// taken is appended as a line "<n> <step> <path>" to the file QV_KILL_STEPS names, when set. The process's
// children run without the preload: only the host is ended.
// QV_INTERRUPT_AT=n makes step n, an open or a write, fail as a signal interrupts a call (EINTR) before anything of it
// is done, as a host's timer signal without SA_RESTART does; the process goes on, and the call made again is the
// next step ("<n> open interrupted <path>" is noted for the step).
//
// The preload also holds a process just before a rename, as a host held there by the system (another workstation's
// save, a slow disk) while another host runs: QV_HOLD_RENAME_TO names the file (an absolute path) and QV_HOLD_PIPES
// two descriptors the process inherits, "<told>,<release>". At the first rename to that file the process writes one
// byte to <told>, then waits for one byte (or the end) on <release>, then renames. Without the variables nothing is
// held.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>

namespace {

constexpr int kMaxDescriptors = 4096;

char g_folder[4096];
std::size_t g_folderLength = 0;
long g_killAt = 0;
long g_interruptAt = 0;
char g_stepsFile[4096];
std::atomic<long> g_steps{0};
char g_holdAt[4096];
int g_holdTold = -1;
int g_holdRelease = -1;
// The descriptors of files below the folder opened for writing, with their paths.
char* g_paths[kMaxDescriptors];

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void Start() {
  const char* folder = getenv("QV_KILL_FOLDER");
  if (folder != nullptr && strlen(folder) + 2 < sizeof g_folder) {
    strcpy(g_folder, folder);
    g_folderLength = strlen(g_folder);
    while (g_folderLength > 1 && g_folder[g_folderLength - 1] == '/') g_folder[--g_folderLength] = '\0';
  }
  if (const char* at = getenv("QV_KILL_AT")) g_killAt = strtol(at, nullptr, 10);
  if (const char* at = getenv("QV_INTERRUPT_AT")) g_interruptAt = strtol(at, nullptr, 10);
  if (const char* steps = getenv("QV_KILL_STEPS"); steps != nullptr && strlen(steps) < sizeof g_stepsFile) {
    strcpy(g_stepsFile, steps);
  }
  if (const char* hold = getenv("QV_HOLD_RENAME_TO"); hold != nullptr && strlen(hold) < sizeof g_holdAt) {
    strcpy(g_holdAt, hold);
  }
  if (const char* pipes = getenv("QV_HOLD_PIPES")) {
    char* end = nullptr;
    g_holdTold = static_cast<int>(strtol(pipes, &end, 10));
    g_holdRelease = end != nullptr && *end == ',' ? static_cast<int>(strtol(end + 1, nullptr, 10)) : -1;
  }
  // The programs the host starts are not ended: they run as they would.
  unsetenv("LD_PRELOAD");
  unsetenv("QV_HOLD_RENAME_TO");
  unsetenv("QV_HOLD_PIPES");
  unsetenv("QV_KILL_FOLDER");
  unsetenv("QV_KILL_AT");
  unsetenv("QV_KILL_STEPS");
  unsetenv("QV_INTERRUPT_AT");
}

// The path as an absolute one (relative paths start at the current folder), or "" when too long.
void Absolute(const char* path, char* into, std::size_t size) {
  into[0] = '\0';
  if (path == nullptr) return;
  if (path[0] == '/') {
    if (strlen(path) < size) strcpy(into, path);
    return;
  }
  char folder[4096];
  if (getcwd(folder, sizeof folder) == nullptr) return;
  if (strlen(folder) + strlen(path) + 2 < size) {
    strcpy(into, folder);
    strcat(into, "/");
    strcat(into, path);
  }
}

bool Below(const char* path) {
  if (g_folderLength == 0 || path == nullptr) return false;
  char absolute[4096];
  Absolute(path, absolute, sizeof absolute);
  return strncmp(absolute, g_folder, g_folderLength) == 0 && absolute[g_folderLength] == '/';
}

void Note(long step, const char* kind, const char* path) {
  if (g_stepsFile[0] == '\0') return;
  static auto* open = Next<int(const char*, int, ...)>("open");
  static auto* write = Next<ssize_t(int, const void*, size_t)>("write");
  static auto* close = Next<int(int)>("close");
  const int descriptor = open(g_stepsFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (descriptor < 0) return;
  char line[4400];
  const int length = snprintf(line, sizeof line, "%ld %s %s\n", step, kind, path != nullptr ? path : "");
  if (length > 0) write(descriptor, line, static_cast<size_t>(length) < sizeof line ? length : sizeof line - 1);
  close(descriptor);
}

// Counts a step; true when the process is to end at it.
bool Step(const char* kind, const char* path) {
  const long step = ++g_steps;
  Note(step, kind, path);
  return g_killAt > 0 && step == g_killAt;
}

// Counts a step when it is the one to interrupt: true, with errno EINTR, and the call is not made.
bool Interrupts(const char* kind, const char* path) {
  if (g_interruptAt <= 0 || g_steps + 1 != g_interruptAt) return false;
  const long step = ++g_steps;
  char interrupted[64];
  snprintf(interrupted, sizeof interrupted, "%s interrupted", kind);
  Note(step, interrupted, path);
  errno = EINTR;
  return true;
}

[[noreturn]] void End() {
  kill(getpid(), SIGKILL);
  _exit(137);
}

void Track(int descriptor, const char* path) {
  if (descriptor < 0 || descriptor >= kMaxDescriptors) return;
  free(g_paths[descriptor]);
  g_paths[descriptor] = nullptr;
  char absolute[4096];
  Absolute(path, absolute, sizeof absolute);
  g_paths[descriptor] = strdup(absolute);
}

const char* Tracked(int descriptor) {
  return descriptor >= 0 && descriptor < kMaxDescriptors ? g_paths[descriptor] : nullptr;
}

void Untrack(int descriptor) {
  if (descriptor < 0 || descriptor >= kMaxDescriptors) return;
  free(g_paths[descriptor]);
  g_paths[descriptor] = nullptr;
}

bool Writes(int flags) { return (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC) != 0; }
bool Writes(const char* mode) { return mode != nullptr && strpbrk(mode, "wa+") != nullptr; }

// After a write-open: the file is tracked and the step counted.
int Opened(int descriptor, const char* path, bool writes) {
  if (descriptor < 0 || !writes || !Below(path)) return descriptor;
  Track(descriptor, path);
  if (Step("open", Tracked(descriptor))) End();
  return descriptor;
}

// Half of what a stream holds unwritten goes to its file, as a process ended during the stream's write leaves it.
void WriteHalfOfBuffer(FILE* stream) {
  static auto* write = Next<ssize_t(int, const void*, size_t)>("write");
  const char* from = stream->_IO_write_base;
  const char* to = stream->_IO_write_ptr;
  if (from != nullptr && to > from) write(fileno(stream), from, static_cast<size_t>(to - from) / 2);
}

int ModeOf(va_list arguments, int flags) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, int) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  static auto* next = Next<int(const char*, int, ...)>("open");
  va_list arguments;
  va_start(arguments, flags);
  const int mode = ModeOf(arguments, flags);
  va_end(arguments);
  if (Writes(flags) && Below(path) && Interrupts("open", path)) return -1;
  return Opened(next(path, flags, mode), path, Writes(flags));
}

int open64(const char* path, int flags, ...) {
  static auto* next = Next<int(const char*, int, ...)>("open64");
  va_list arguments;
  va_start(arguments, flags);
  const int mode = ModeOf(arguments, flags);
  va_end(arguments);
  if (Writes(flags) && Below(path) && Interrupts("open", path)) return -1;
  return Opened(next(path, flags, mode), path, Writes(flags));
}

int openat(int folder, const char* path, int flags, ...) {
  static auto* next = Next<int(int, const char*, int, ...)>("openat");
  va_list arguments;
  va_start(arguments, flags);
  const int mode = ModeOf(arguments, flags);
  va_end(arguments);
  if ((folder == AT_FDCWD || path[0] == '/') && Writes(flags) && Below(path) && Interrupts("open", path)) return -1;
  const int descriptor = next(folder, path, flags, mode);
  return folder == AT_FDCWD || path[0] == '/' ? Opened(descriptor, path, Writes(flags))
                                                      : descriptor;
}

int openat64(int folder, const char* path, int flags, ...) {
  static auto* next = Next<int(int, const char*, int, ...)>("openat64");
  va_list arguments;
  va_start(arguments, flags);
  const int mode = ModeOf(arguments, flags);
  va_end(arguments);
  if ((folder == AT_FDCWD || path[0] == '/') && Writes(flags) && Below(path) && Interrupts("open", path)) return -1;
  const int descriptor = next(folder, path, flags, mode);
  return folder == AT_FDCWD || path[0] == '/' ? Opened(descriptor, path, Writes(flags))
                                                      : descriptor;
}

int creat(const char* path, mode_t mode) {
  static auto* next = Next<int(const char*, mode_t)>("creat");
  return Opened(next(path, mode), path, true);
}

int creat64(const char* path, mode_t mode) {
  static auto* next = Next<int(const char*, mode_t)>("creat64");
  return Opened(next(path, mode), path, true);
}

FILE* fopen(const char* path, const char* mode) {
  static auto* next = Next<FILE*(const char*, const char*)>("fopen");
  FILE* stream = next(path, mode);
  if (stream != nullptr) Opened(fileno(stream), path, Writes(mode));
  return stream;
}

FILE* fopen64(const char* path, const char* mode) {
  static auto* next = Next<FILE*(const char*, const char*)>("fopen64");
  FILE* stream = next(path, mode);
  if (stream != nullptr) Opened(fileno(stream), path, Writes(mode));
  return stream;
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  static auto* next = Next<ssize_t(int, const void*, size_t)>("write");
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Interrupts("write", path)) return -1;
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Step("write", path)) {
    next(descriptor, bytes, count / 2);
    End();
  }
  return next(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  static auto* next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Interrupts("write", path)) return -1;
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Step("write", path)) {
    next(descriptor, bytes, count / 2, offset);
    End();
  }
  return next(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset) {
  static auto* next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Interrupts("write", path)) return -1;
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Step("write", path)) {
    next(descriptor, bytes, count / 2, offset);
    End();
  }
  return next(descriptor, bytes, count, offset);
}

ssize_t writev(int descriptor, const struct iovec* parts, int count) {
  static auto* next = Next<ssize_t(int, const struct iovec*, int)>("writev");
  if (const char* path = Tracked(descriptor); path != nullptr && count > 0 && Step("write", path)) {
    static auto* write = Next<ssize_t(int, const void*, size_t)>("write");
    if (parts[0].iov_len > 0) write(descriptor, parts[0].iov_base, parts[0].iov_len / 2);
    End();
  }
  return next(descriptor, parts, count);
}

int fflush(FILE* stream) {
  static auto* next = Next<int(FILE*)>("fflush");
  if (stream != nullptr) {
    if (const char* path = Tracked(fileno(stream));
        path != nullptr && stream->_IO_write_ptr > stream->_IO_write_base && Step("write", path)) {
      WriteHalfOfBuffer(stream);
      End();
    }
  }
  return next(stream);
}

int fclose(FILE* stream) {
  static auto* next = Next<int(FILE*)>("fclose");
  if (stream != nullptr) {
    const int descriptor = fileno(stream);
    if (const char* path = Tracked(descriptor); path != nullptr) {
      if (Step("close", path)) {
        WriteHalfOfBuffer(stream);
        End();
      }
      Untrack(descriptor);
    }
  }
  return next(stream);
}

int close(int descriptor) {
  static auto* next = Next<int(int)>("close");
  if (const char* path = Tracked(descriptor); path != nullptr) {
    if (Step("close", path)) End();
    Untrack(descriptor);
  }
  return next(descriptor);
}

// Holds the process before its first rename to the file named, until the test releases it.
void HoldBeforeRenameTo(const char* to) {
  if (g_holdAt[0] == '\0' || g_holdTold < 0 || g_holdRelease < 0 || to == nullptr) return;
  char absolute[4096];
  Absolute(to, absolute, sizeof absolute);
  if (strcmp(absolute, g_holdAt) != 0) return;
  g_holdAt[0] = '\0';
  static auto* write = Next<ssize_t(int, const void*, size_t)>("write");
  const char told = 'h';
  write(g_holdTold, &told, 1);
  char released = 0;
  while (read(g_holdRelease, &released, 1) < 0 && errno == EINTR) {
  }
}

int rename(const char* from, const char* to) {
  static auto* next = Next<int(const char*, const char*)>("rename");
  HoldBeforeRenameTo(to);
  if ((Below(from) || Below(to)) && Step("rename", to)) End();
  return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  static auto* next = Next<int(int, const char*, int, const char*)>("renameat");
  if (((fromFolder == AT_FDCWD && Below(from)) || (toFolder == AT_FDCWD && Below(to))) && Step("rename", to)) End();
  return next(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
  static auto* next = Next<int(int, const char*, int, const char*, unsigned int)>("renameat2");
  if (((fromFolder == AT_FDCWD && Below(from)) || (toFolder == AT_FDCWD && Below(to))) && Step("rename", to)) End();
  return next(fromFolder, from, toFolder, to, flags);
}

}  // extern "C"
