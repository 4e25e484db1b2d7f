// Children by their process descriptors, and the exit code the system keeps for a reaped one.
#include "platform/process_descriptor.h"

#include <sys/ioctl.h>
#include <sys/pidfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/fresh_process.h"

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

// The exit code the system kept for a child another waiter reaped; -1 where it keeps none.
int KeptExitCode(int descriptor) {
  for (int attempt = 0; attempt < kKeptExitTries; ++attempt) {
    ProcessInfo info;
    info.mask = kInfoExit;
    if (::ioctl(descriptor, kGetInfo, &info) != 0) return -1;
    if ((info.mask & kInfoExit) != 0) return ExitCodeOf(info.exitStatus);
    // Still being reaped by the other waiter.
    std::this_thread::sleep_for(kKeptExitPause);
  }
  return -1;
}

__attribute__((no_sanitize("address", "undefined"))) int EndAtOnce(void*) {
  syscall(SYS_exit, 0);
  return 0;
}

}  // namespace

int Reap(int descriptor) {
  siginfo_t ended{};
  while (::waitid(kByProcessDescriptor, static_cast<id_t>(descriptor), &ended, WEXITED | __WALL) != 0) {
    if (errno == EINTR) continue;
    return errno == ECHILD ? KeptExitCode(descriptor) : -1;
  }
  return ended.si_code == CLD_EXITED ? ended.si_status : -1;
}

bool HasEnded(int descriptor) {
  siginfo_t state{};
  if (::waitid(kByProcessDescriptor, static_cast<id_t>(descriptor), &state, WEXITED | WNOHANG | WNOWAIT | __WALL) !=
      0) {
    return errno == ECHILD;
  }
  return state.si_pid != 0;
}

bool Kill(int descriptor) {
  return !HasEnded(descriptor) && ::syscall(SYS_pidfd_send_signal, descriptor, SIGKILL, nullptr, 0) == 0;
}

bool SystemKeepsEnds() {
  static const bool keeps = [] {
    int descriptor = -1;
    if (fresh_process::StartSharingMemory(&EndAtOnce, nullptr, &descriptor) < 0) return false;
    siginfo_t ended{};
    while (::waitid(kByProcessDescriptor, static_cast<id_t>(descriptor), &ended, WEXITED | __WALL) != 0 &&
           errno == EINTR) {
    }
    const bool kept = KeptExitCode(descriptor) == 0;
    ::close(descriptor);
    return kept;
  }();
  return keeps;
}

}  // namespace qv::process_descriptor
