// Programs started as fresh processes through a watcher of the platform's own, which tells how they ended.
#include "platform/program_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace qv {
namespace {

// What the watcher tells the host, one message each: the program runs (its process id) or could not be started (the
// reason), then how it ended.
struct WatcherReport {
  int kind = 0;
  int value = 0;
};
constexpr int kProgramRuns = 1;
constexpr int kProgramNotStarted = 2;  // value: the error
constexpr int kProgramExited = 3;      // value: its exit code
constexpr int kProgramSignalled = 4;   // value: the signal that ended it

// Where no limit of descriptors can be asked, the descriptors closed one by one go up to this.
constexpr int kDescriptorsWithoutLimit = 1 << 20;

// From here on, until the watcher ends or the program's file replaces the copy, only calls that a signal handler may
// make: the copy of the host holds every lock as the host's other threads held it at the fork.

bool SendBytes(int descriptor, const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t count = ::write(descriptor, at, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    at += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

// The bytes read: all asked for, fewer at the end of the stream or on an error.
std::size_t ReceiveBytes(int descriptor, void* data, std::size_t size) {
  char* at = static_cast<char*>(data);
  std::size_t read = 0;
  while (read < size) {
    const ssize_t count = ::read(descriptor, at + read, size - read);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    read += static_cast<std::size_t>(count);
  }
  return read;
}

void SetDefaultAction(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

void CloseDescriptors(int first, int last) {
  if (first > last) return;
  if (::close_range(static_cast<unsigned>(first), static_cast<unsigned>(last), 0) == 0) return;
  // A system without close_range: one by one, up to the limit of descriptors.
  struct rlimit limit {};
  int end = kDescriptorsWithoutLimit;
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    end = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kDescriptorsWithoutLimit));
  }
  for (int descriptor = first; descriptor <= last && descriptor < end; ++descriptor) ::close(descriptor);
}

void ReapChild(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

// The program's process, from the watcher's copy on: the signals at their default actions, then none blocked, as
// the program's file begins. An error of the start goes to the watcher through `errorPipe`.
[[noreturn]] void BecomeProgram(const ProgramStart& start, int errorPipe) {
  // SIGKILL, SIGSTOP and the C library's own signals refuse; the program's file resets a handler anyway, only an
  // ignored signal would stay ignored.
  for (int signal = 1; signal < NSIG; ++signal) SetDefaultAction(signal);
  if (start.newSession) ::setsid();
  if (::chdir(start.folder) == 0) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(start.path, start.arguments, start.environment);
  }
  const int error = errno;
  SendBytes(errorPipe, &error, sizeof error);
  ::_exit(127);
}

// The watcher: a copy of the host's calling thread with every signal blocked, holding none of the host's descriptors
// but the channel. It starts the program as its child, tells the host whether it runs, waits for its end and tells
// how it ended. It leaves the ended program unreaped until the host lets go (closes the channel), so that the host
// may end the program by its process id until then, and no other process can have taken that id meanwhile.
[[noreturn]] void Watch(const ProgramStart& start, int channel) {
  CloseDescriptors(3, channel - 1);
  CloseDescriptors(std::max(3, channel + 1), ~0U >> 1);
  // The program's end leaves its status with its parent, whatever the host set for its own children.
  SetDefaultAction(SIGCHLD);
  WatcherReport report{kProgramNotStarted, 0};
  pid_t program = -1;
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
    report.value = errno;
  } else {
    program = ::_Fork();
    if (program == 0) {
      ::close(errorPipe[0]);
      BecomeProgram(start, errorPipe[1]);
    }
    report.value = errno;
    ::close(errorPipe[1]);
    // The pipe closes without a word when the program's file has replaced the copy.
    int error = 0;
    if (program > 0 && ReceiveBytes(errorPipe[0], &error, sizeof error) != sizeof error) {
      report = {kProgramRuns, program};
    } else if (program > 0) {
      report.value = error;
      ReapChild(program);
      program = -1;
    }
    ::close(errorPipe[0]);
  }
  SendBytes(channel, &report, sizeof report);
  if (program > 0) {
    siginfo_t ended {};
    while (::waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    report = ended.si_code == CLD_EXITED ? WatcherReport{kProgramExited, ended.si_status}
                                         : WatcherReport{kProgramSignalled, ended.si_status};
    SendBytes(channel, &report, sizeof report);
  }
  char nothing = 0;
  while (ReceiveBytes(channel, &nothing, 1) == 1) {
  }
  if (program > 0) ReapChild(program);
  ::_exit(0);
}

}  // namespace

WatchedProgram::WatchedProgram(const ProgramStart& start) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    error_ = errno;
    return;
  }
  // No handler of the host's runs in the watcher: it begins with every signal blocked.
  sigset_t all, before;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  // Without the host's fork handlers: the watcher is no copy of the host that goes on as the host.
  const pid_t watcher = ::_Fork();
  if (watcher == 0) {
    ::close(ends[0]);
    Watch(start, ends[1]);
  }
  const int forkError = errno;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ::close(ends[1]);
  if (watcher < 0) {
    ::close(ends[0]);
    error_ = forkError;
    return;
  }
  watcherId_ = watcher;
  channel_ = ends[0];
  WatcherReport report;
  if (ReceiveBytes(channel_, &report, sizeof report) == sizeof report && report.kind == kProgramRuns) {
    processId_ = report.value;
    return;
  }
  error_ = report.kind == kProgramNotStarted ? report.value : ECHILD;
  LetGo();
}

WatchedProgram::~WatchedProgram() {
  // A program that still runs is not waited for: its watcher ends with it, and finds the channel closed.
  if (channel_ >= 0) ::close(channel_);
}

std::optional<int> WatchedProgram::WaitForEnd(int milliseconds) {
  if (channel_ < 0 || processId_ == 0) return exitCode_;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
  while (true) {
    int timeout = -1;
    if (milliseconds >= 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      timeout = static_cast<int>(std::max<decltype(left)>(left, 0));
    }
    pollfd told{channel_, POLLIN, 0};
    const int ready = ::poll(&told, 1, timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return std::nullopt;
    break;
  }
  // A watcher ended before it told (killed by someone) leaves the end unknown: taken as ended by a signal.
  WatcherReport report;
  const bool told = ReceiveBytes(channel_, &report, sizeof report) == sizeof report && report.kind == kProgramExited;
  exitCode_ = told ? report.value : -1;
  LetGo();
  return exitCode_;
}

bool WatchedProgram::Kill() {
  if (processId_ == 0 || WaitForEnd(0)) return false;
  // Held unreaped by the watcher until the host lets go: the id is still the program's.
  ::kill(processId_, SIGKILL);
  WaitForEnd(-1);
  return true;
}

void WatchedProgram::LetGo() {
  if (channel_ < 0) return;
  ::close(channel_);
  channel_ = -1;
  // The watcher reaps the program and ends once it finds the channel closed. Where the system or a handler of the
  // host reaps the host's children, it is gone already, and this finds no child.
  ReapChild(watcherId_);
}

}  // namespace qv
