// Programs started as fresh processes that share nothing with the host, as the host's own children or through the
// platform's starter, each watched by a thread of the platform's own until it ends.
#include "platform/programs/program_watcher.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/programs/fresh_process.h"
#include "platform/programs/process_descriptor.h"
#include "platform/programs/program_start_channel.h"

namespace qv {

using namespace program_start;

struct WatchedProgram::Watch {
  std::mutex mutex;
  // The watching thread is made before the program is started, and waits for it here: a program runs only where it
  // is watched, so that one that ran is never said as not started.
  enum class Begin { kWaiting, kWatch, kNothing } begin = Begin::kWaiting;
  std::condition_variable begun;
  std::condition_variable endedSignal;
  // Open until the program has ended and been reaped; only the watching thread closes them, under the mutex.
  int program = -1;  // the program's process descriptor, where it is the host's own child
  int starter = -1;  // the starter's process descriptor, where the starter started it and the kernel gave one
  pid_t starterId = 0;  // the starter's process id, its own until the watching thread reaps it
  int channel = -1;  // to the starter
  int output = -1;   // the read end of the program's standard output and error
  bool ended = false;
  int exitCode = -1;
  std::string kept;         // output not yet taken
  std::size_t dropped = 0;  // bytes read past kOutputKept; everything after the first is dropped
};

namespace {

// Where no limit of descriptors can be asked, the descriptors closed one by one go up to this.
constexpr int kDescriptorsWithoutLimit = 1 << 20;
// The starter's file, beside the platform's library.
constexpr const char* kStarterName = "qvprogramstart";

std::atomic<bool> alwaysThroughStarter{false};

// The starter's path: beside the file this code was loaded from.
const std::string& StarterPath() {
  static const std::string path = [] {
    Dl_info library{};
    if (::dladdr(reinterpret_cast<void*>(&StarterPath), &library) == 0 || library.dli_fname == nullptr) {
      return std::string(kStarterName);
    }
    const std::string file = library.dli_fname;
    return file.substr(0, file.rfind('/') + 1) + kStarterName;
  }();
  return path;
}

// What the new process is handed, in the host's memory, which it shares until its file runs: the program's (started
// directly) or the starter's.
struct NewProcess {
  const char* file = nullptr;
  char* const* arguments = nullptr;
  char* const* environment = nullptr;
  const char* folder = nullptr;  // the program's working folder, where it is started directly
  bool newSession = false;
  int input = -1;    // the empty standard input
  int output = -1;   // the pipe's write end
  int channel = -1;  // the starter's end of the channel, where the starter is started
  int closeUpTo = kDescriptorsWithoutLimit;
  int error = 0;  // set by the new process when its file could not be run
};

// The new process, until its file runs: system calls only (platform/programs/fresh_process.h). Every signal at its
// default action and none blocked, the empty input and the pipe as its standard streams, the starter's channel as
// kStarterChannel, nothing else; a program started directly in its working folder and, where asked, a session of its
// own (the starter sees to those for its program).
__attribute__((no_sanitize("address", "undefined"))) int BecomeNewProcess(void* argument) {
  NewProcess* process = static_cast<NewProcess*>(argument);
  fresh_process::SetDefaultSignals();
  // Every descriptor handed over lies above kStarterChannel, so that none is covered before it is moved.
  const bool moved = syscall(SYS_dup3, process->input, 0, 0) == 0 &&
                     syscall(SYS_dup3, process->output, 1, 0) == 1 &&
                     syscall(SYS_dup3, process->output, 2, 0) == 2 &&
                     (process->channel < 0 ||
                      syscall(SYS_dup3, process->channel, kStarterChannel, 0) == kStarterChannel);
  if (moved) {
    fresh_process::CloseFrom(process->channel < 0 ? 3 : kStarterChannel + 1, process->closeUpTo);
    fresh_process::RunIn(process->folder, process->newSession, process->file, process->arguments,
                         process->environment);
  }
  process->error = errno;
  fresh_process::EndUnrun();
}

// A descriptor moved above the ones the new process is handed (a host with a standard descriptor closed hands out 0
// to 2 anew), close-on-exec.
int AboveStarterChannel(int descriptor) {
  if (descriptor < 0 || descriptor > kStarterChannel) return descriptor;
  const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, kStarterChannel + 1);
  ::close(descriptor);
  return moved;
}

void CloseIfOpen(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

// The starter's report of the program's end: its exit code, -1 when a signal ended it or the starter ended without
// telling (killed by someone).
int EndReported(int channel) {
  Report report;
  if (ReceiveBytes(channel, &report, sizeof report) != sizeof report) return -1;
  return report.kind == kProgramExited ? report.value : -1;
}

// Reads what is there of the program's output into the watch; false at its end (or, without blocking, when nothing
// more is there).
bool ReadOutput(WatchedProgram::Watch& watch, int output) {
  char buffer[16384];
  const ssize_t count = ::read(output, buffer, sizeof buffer);
  if (count < 0) return errno == EINTR;
  if (count == 0) return false;
  std::lock_guard<std::mutex> lock(watch.mutex);
  const std::size_t kept = std::min(watch.kept.size(), WatchedProgram::kOutputKept);
  const std::size_t room = watch.dropped > 0 ? 0 : WatchedProgram::kOutputKept - kept;
  const std::size_t taken = std::min(room, static_cast<std::size_t>(count));
  watch.kept.append(buffer, taken);
  watch.dropped += static_cast<std::size_t>(count) - taken;
  return true;
}

// The program's thread: takes its output as it comes; at its end (its process descriptor readable, or the starter's
// report) reaps it or the starter, keeps the exit code and closes every descriptor of it. What the program left in
// the pipe is read then; a process of its own that still holds the pipe is not waited for.
void WatchUntilEnd(std::shared_ptr<WatchedProgram::Watch> watch) {
  {
    std::unique_lock<std::mutex> lock(watch->mutex);
    watch->begun.wait(lock, [&] { return watch->begin != WatchedProgram::Watch::Begin::kWaiting; });
    if (watch->begin == WatchedProgram::Watch::Begin::kNothing) return;
  }
  const bool direct = watch->program >= 0;
  pollfd watched[2] = {{direct ? watch->program : watch->channel, POLLIN, 0}, {watch->output, POLLIN, 0}};
  while (true) {
    const int ready = ::poll(watched, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;  // then only the end is waited for
    // A negative descriptor is passed over by poll.
    if (watched[1].revents != 0 && !ReadOutput(*watch, watched[1].fd)) watched[1].fd = -1;
    if (watched[0].revents != 0) break;
  }
  int exitCode = -1;
  if (direct) {
    exitCode = process_descriptor::Reap(watch->program, 0);
  } else {
    exitCode = EndReported(watch->channel);
    // Where the host's children are reaped for it, the starter is gone already; its own exit code tells nothing.
    process_descriptor::Reap(watch->starter, watch->starterId);
  }
  if (watched[1].fd >= 0 && ::fcntl(watched[1].fd, F_SETFL, O_NONBLOCK) == 0) {
    while (ReadOutput(*watch, watched[1].fd)) {
    }
  }
  std::lock_guard<std::mutex> lock(watch->mutex);
  CloseIfOpen(watch->program);
  CloseIfOpen(watch->starter);
  CloseIfOpen(watch->channel);
  CloseIfOpen(watch->output);
  watch->exitCode = exitCode;
  watch->ended = true;
  watch->endedSignal.notify_all();
}

}  // namespace

void StartThroughStarterAlways(bool always) { alwaysThroughStarter = always; }

bool ProgramsStartAsOwnChildren() {
  return !alwaysThroughStarter && process_descriptor::SystemKeepsEnds();
}

namespace {

// Makes the thread that watches the program once it is started, with every signal blocked (the host's signals are
// taken by the host's own threads); false where no thread can be made (a limit of processes, a filter that refuses
// the call), and then no program may be started.
bool StartWatchingThread(const std::shared_ptr<WatchedProgram::Watch>& watch) {
  sigset_t all, before;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  bool made = true;
  try {
    std::thread(WatchUntilEnd, watch).detach();
  } catch (const std::exception&) {
    made = false;
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return made;
}

// Tells the waiting thread what to watch: the program, or nothing (it was not started).
void BeginWatch(WatchedProgram::Watch& watch, WatchedProgram::Watch::Begin begin) {
  std::lock_guard<std::mutex> lock(watch.mutex);
  watch.begin = begin;
  watch.begun.notify_all();
}

}  // namespace

WatchedProgram::WatchedProgram(const ProgramStart& start) {
  auto watch = std::make_shared<Watch>();
  if (!StartWatchingThread(watch)) {
    error_ = EAGAIN;
    return;
  }
  const bool direct = ProgramsStartAsOwnChildren();
  // Through the starter, its arguments: FOLDER SESSION FILE ARGUMENT0 [ARGUMENTS...].
  std::vector<char*> starterArguments;
  if (!direct) {
    starterArguments = {const_cast<char*>(StarterPath().c_str()), const_cast<char*>(start.folder),
                        const_cast<char*>(start.newSession ? "1" : "0"), const_cast<char*>(start.path)};
    for (char* const* argument = start.arguments; *argument != nullptr; ++argument) {
      starterArguments.push_back(*argument);
    }
    starterArguments.push_back(nullptr);
  }

  int channel[2] = {-1, -1};
  int output[2] = {-1, -1};
  if ((!direct && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) ||
      ::pipe2(output, O_CLOEXEC) != 0) {
    error_ = errno;
    for (int& end : channel) CloseIfOpen(end);
    BeginWatch(*watch, Watch::Begin::kNothing);
    return;
  }
  NewProcess process;
  process.file = direct ? start.path : starterArguments[0];
  process.arguments = direct ? start.arguments : starterArguments.data();
  process.environment = start.environment;
  process.folder = direct ? start.folder : nullptr;
  process.newSession = direct && start.newSession;
  process.channel = AboveStarterChannel(channel[1]);
  process.output = AboveStarterChannel(output[1]);
  process.input = AboveStarterChannel(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  int startError = (!direct && process.channel < 0) || process.output < 0 || process.input < 0 ? errno : 0;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    process.closeUpTo = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kDescriptorsWithoutLimit));
  }
  // The new process shares the host's memory until its file runs: nothing of the host is copied.
  int started = -1;
  pid_t startedId = -1;
  if (startError == 0) {
    startedId = fresh_process::StartSharingMemory(&BecomeNewProcess, &process, &started);
    startError = startedId < 0 ? errno : process.error;
  }
  CloseIfOpen(process.input);
  CloseIfOpen(process.output);
  CloseIfOpen(process.channel);

  Report report{kProgramNotStarted, startError};
  if (startError == 0 && direct) {
    report = {kProgramRuns, startedId};
  } else if (startError == 0 && ReceiveBytes(channel[0], &report, sizeof report) != sizeof report) {
    report = {kProgramNotStarted, ECHILD};
  }
  if (report.kind != kProgramRuns) {
    if (startedId > 0) process_descriptor::Reap(started, startedId);
    CloseIfOpen(started);
    for (int& end : channel) CloseIfOpen(end);
    for (int& end : output) CloseIfOpen(end);
    error_ = report.value != 0 ? report.value : ECHILD;
    BeginWatch(*watch, Watch::Begin::kNothing);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(watch->mutex);
    (direct ? watch->program : watch->starter) = started;
    if (!direct) watch->starterId = startedId;
    watch->channel = channel[0];
    watch->output = output[0];
  }
  BeginWatch(*watch, Watch::Begin::kWatch);
  watch_ = std::move(watch);
  processId_ = report.value;
}

WatchedProgram::~WatchedProgram() = default;

std::optional<int> WatchedProgram::WaitForEnd(int milliseconds) {
  if (watch_ == nullptr) return std::nullopt;
  std::unique_lock<std::mutex> lock(watch_->mutex);
  const auto ended = [this] { return watch_->ended; };
  if (milliseconds < 0) {
    watch_->endedSignal.wait(lock, ended);
  } else if (!watch_->endedSignal.wait_for(lock, std::chrono::milliseconds(milliseconds), ended)) {
    return std::nullopt;
  }
  return watch_->exitCode;
}

bool WatchedProgram::Kill() {
  if (watch_ == nullptr) return false;
  {
    std::lock_guard<std::mutex> lock(watch_->mutex);
    if (watch_->ended) return false;
    // Through its process descriptor, or the starter, which holds it unreaped until its end; a program that has
    // ended meanwhile is not ended again.
    const bool killed = watch_->program >= 0 ? process_descriptor::Kill(watch_->program)
                                             : SendBytes(watch_->channel, &kEndRequest, 1);
    if (!killed) return false;
  }
  WaitForEnd(-1);
  return true;
}

std::string WatchedProgram::TakeOutput() {
  if (watch_ == nullptr) return {};
  std::lock_guard<std::mutex> lock(watch_->mutex);
  std::string taken;
  if (watch_->ended) {
    taken.swap(watch_->kept);
    if (watch_->dropped > 0) {
      if (!taken.empty() && taken.back() != '\n') taken += '\n';
      taken += "(" + std::to_string(watch_->dropped) + " bytes more were not kept)\n";
      watch_->dropped = 0;
    }
    return taken;
  }
  const std::size_t lineEnd = watch_->kept.rfind('\n');
  if (lineEnd == std::string::npos) return {};
  taken = watch_->kept.substr(0, lineEnd + 1);
  watch_->kept.erase(0, lineEnd + 1);
  return taken;
}

}  // namespace qv
