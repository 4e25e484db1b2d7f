// Children by their process descriptors, and the exit code the system keeps for a reaped one.
#include "platform/programs/process_descriptor.h"

#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>

#include "platform/programs/fresh_process.h"

namespace qv::process_descriptor {
namespace {

// The C library's headers name no constant for waiting on a process descriptor (the kernel's P_PIDFD).
constexpr idtype_t kByProcessDescriptor = static_cast<idtype_t>(3);

// What the system tells of a process by its descriptor (the kernel's struct pidfd_info in its first form, 64 bytes,
// whose last field became the exit code), asked with PIDFD_GET_INFO; the C library's headers name neither yet.
struct ProcessInfo {
  std::uint64_t mask = 0;
  std::uint64_t cgroup = 0;
  std::uint32_t ids[11] = {};  // pid, tgid, ppid, ruid, rgid, euid, egid, suid, sgid, fsuid, fsgid
  std::int32_t exitStatus = 0;  // as a wait gives it
};
static_assert(sizeof(ProcessInfo) == 64);
constexpr unsigned long kGetInfo = _IOWR(0xFF, 11, ProcessInfo);
constexpr std::uint64_t kInfoExit = 1U << 3;
// A process another waiter has taken is gone within moments; its exit code is kept as it goes.
constexpr int kKeptExitTries = 1000;
constexpr auto kKeptExitPause = std::chrono::milliseconds(1);

int ExitCodeOf(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

// The wait status the system kept for a reaped child: asked up to `tries` times, while another waiter may still be
// reaping it; false where the system keeps none.
bool KeptWaitStatus(int descriptor, int tries, int& status) {
  for (int attempt = 0; attempt < tries; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kKeptExitPause);
    ProcessInfo info;
    info.mask = kInfoExit;
    if (::ioctl(descriptor, kGetInfo, &info) != 0) return false;
    if ((info.mask & kInfoExit) != 0) {
      status = info.exitStatus;
      return true;
    }
  }
  return false;
}

int KeptExitCode(int descriptor) {
  int status = 0;
  return KeptWaitStatus(descriptor, kKeptExitTries, status) ? ExitCodeOf(status) : -1;
}

int SendSignal(int descriptor, int signal) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, descriptor, signal, nullptr, 0U));
}

// Waits for the child's end through its descriptor and reaps it; false with errno EINVAL where the kernel waits on
// no descriptor, ECHILD where another reaped it.
bool WaitThroughDescriptor(int descriptor, siginfo_t& ended) {
  while (::waitid(kByProcessDescriptor, static_cast<id_t>(descriptor), &ended, WEXITED | __WALL) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Reaps the child by its process id; false with ECHILD where another reaped it.
bool WaitByProcessId(pid_t processId, siginfo_t& ended) {
  while (::waitid(P_PID, static_cast<id_t>(processId), &ended, WEXITED | __WALL) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

__attribute__((no_sanitize("address", "undefined"))) int WaitToBeEnded(void*) {
  syscall(SYS_exit, 0);
  return 0;
}

}  // namespace

int Reap(int descriptor, pid_t processId) {
  siginfo_t ended{};
  if (descriptor >= 0 && WaitThroughDescriptor(descriptor, ended)) {
    return ended.si_code == CLD_EXITED ? ended.si_status : -1;
  }
  if (descriptor >= 0 && errno == ECHILD) return KeptExitCode(descriptor);
  // No descriptor, or the kernel waits on none: the child is still this process's to reap by its id.
  if (processId > 0 && WaitByProcessId(processId, ended)) return ended.si_code == CLD_EXITED ? ended.si_status : -1;
  return -1;
}

bool HasEnded(int descriptor) {
  siginfo_t state{};
  if (::waitid(kByProcessDescriptor, static_cast<id_t>(descriptor), &state, WEXITED | WNOHANG | WNOWAIT | __WALL) !=
      0) {
    return errno == ECHILD;
  }
  return state.si_pid != 0;
}

bool Kill(int descriptor) { return !HasEnded(descriptor) && SendSignal(descriptor, SIGKILL) == 0; }

bool SystemKeepsEnds() {
  static const bool keeps = [] {
    int descriptor = -1;
    const pid_t child = fresh_process::StartSharingMemory(&WaitToBeEnded, nullptr, &descriptor);
    if (child < 0) return false;
    siginfo_t ended{};
    if (descriptor < 0) {
      // The kernel passed over the request for a descriptor (before Linux 5.2).
      WaitByProcessId(child, ended);
      return false;
    }
    // The ended child takes a signal as a running one does until it is reaped, and is gone (ESRCH) once the host's
    // own reaping took it; a kernel or filter that refuses the call says ENOSYS or EPERM.
    const bool signals = SendSignal(descriptor, 0) == 0 || errno == ESRCH;
    bool kept = false;
    if (WaitThroughDescriptor(descriptor, ended)) {
      int status = -1;
      kept = KeptWaitStatus(descriptor, 1, status) && ExitCodeOf(status) == 0;
    } else if (errno == ECHILD) {
      // The host's own reaping took it.
      kept = KeptExitCode(descriptor) == 0;
    } else {
      // The kernel waits on no descriptor (before Linux 5.4): reaped by its id.
      WaitByProcessId(child, ended);
    }
    ::close(descriptor);
    return signals && kept;
  }();
  return keeps;
}

}  // namespace qv::process_descriptor
