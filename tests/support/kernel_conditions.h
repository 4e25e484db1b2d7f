// Older kernels and strict containers on any machine: a program run under a seccomp filter that takes away what
// such a kernel lacks or such a container refuses, so that every way the platform takes by what the kernel offers is
// tested where the tests run, whatever that machine's kernel has. A condition only takes away: on a machine that
// lacks more, the program meets that too.
// What a filter cannot do, the program itself does where told: a kernel before 5.2 passes the request for a process
// descriptor over without a word (clone's CLONE_PIDFD), which tests/platform/program_start_trial.cpp plays through its
// own clone (kCloneIgnoresDescriptorVariable).
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace qv::test {

// The environment variable that makes the trial program's clone pass CLONE_PIDFD over, as kernels before 5.2 do.
constexpr const char* kCloneIgnoresDescriptorVariable = "QV_TRIAL_CLONE_IGNORES_PIDFD";

// What a kernel or container lacks; 0 where the machine's own kernel answers.
struct KernelConditions {
  const char* name = "";
  bool cloneIgnoresDescriptor = false;  // before 5.2: no process descriptor from clone
  int descriptorCalls = 0;              // pidfd_open, pidfd_send_signal, pidfd_getfd: ENOSYS before 5.1, EPERM refused
  int clone3 = 0;                       // ENOSYS before 5.3 (the C library's threads fall back to clone), EPERM refused
  bool noWaitOnDescriptor = false;      // before 5.4: waitid(P_PIDFD) is EINVAL
  bool noCloseRange = false;            // before 5.9: close_range is ENOSYS
  bool noProcessInfo = false;           // before 6.13: PIDFD_GET_INFO is ENOTTY (6.13, 6.14 keep no exit code)
};

// Named as the tests' output names them.
inline void PrintTo(const KernelConditions& conditions, std::ostream* out) { *out << conditions.name; }

namespace kernel_conditions_detail {

// The wait on a process descriptor (P_PIDFD) and the question for what the kernel tells of one (PIDFD_GET_INFO).
constexpr unsigned kWaitOnDescriptor = 3;
constexpr unsigned kProcessInfoRequest = 0xC040FF0BU;

inline sock_filter Statement(unsigned short code, unsigned value) { return BPF_STMT(code, value); }
inline sock_filter Jump(unsigned short code, unsigned value, unsigned char whenTrue, unsigned char whenFalse) {
  return BPF_JUMP(code, value, whenTrue, whenFalse);
}
constexpr unsigned kSyscallNumber = offsetof(seccomp_data, nr);
// The low half of a call's argument (little-endian).
constexpr unsigned ArgumentLow(int index) { return offsetof(seccomp_data, args) + 8U * static_cast<unsigned>(index); }

// Refuses the call with `error`.
inline void Refuse(std::vector<sock_filter>& filter, long call, int error) {
  filter.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, kSyscallNumber));
  filter.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
  filter.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)));
}

// Refuses the call with `error` where its argument `index` is `value`.
inline void RefuseWith(std::vector<sock_filter>& filter, long call, int index, unsigned value, int error) {
  filter.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, kSyscallNumber));
  filter.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 3));
  filter.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, ArgumentLow(index)));
  filter.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1));
  filter.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)));
}

}  // namespace kernel_conditions_detail

// The filter of the conditions (x86-64 calls; another architecture's pass).
inline std::vector<sock_filter> FilterOf(const KernelConditions& conditions) {
  using namespace kernel_conditions_detail;
  std::vector<sock_filter> filter;
  filter.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  filter.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
  filter.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  if (conditions.descriptorCalls != 0) {
    for (const long call : {SYS_pidfd_open, SYS_pidfd_send_signal, SYS_pidfd_getfd}) {
      Refuse(filter, call, conditions.descriptorCalls);
    }
  }
  if (conditions.clone3 != 0) Refuse(filter, SYS_clone3, conditions.clone3);
  if (conditions.noWaitOnDescriptor) RefuseWith(filter, SYS_waitid, 0, kWaitOnDescriptor, EINVAL);
  if (conditions.noCloseRange) Refuse(filter, SYS_close_range, ENOSYS);
  if (conditions.noProcessInfo) RefuseWith(filter, SYS_ioctl, 1, kProcessInfoRequest, ENOTTY);
  filter.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return filter;
}

// Puts the filter on the calling process and every process it starts from now on (for good); errno where it cannot.
inline int Install(const std::vector<sock_filter>& filter) {
  const sock_fprog program{static_cast<unsigned short>(filter.size()), const_cast<sock_filter*>(filter.data())};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0) {
    return errno;
  }
  return 0;
}

// What a program run under conditions did: its exit status (-1: it did not end in time and was ended) and what it
// wrote on its standard output and error.
struct ConditionedRun {
  int status = -1;
  std::string output;
  std::string failure;  // why it could not be run under the conditions at all; empty when it ran
};

// Runs `arguments` (the program's path first) with `environment` added, under the conditions, in a process group of
// its own that is ended whole after `seconds`.
inline ConditionedRun RunUnder(const KernelConditions& conditions, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment = {}, int seconds = 30) {
  ConditionedRun run;
  const std::vector<sock_filter> filter = FilterOf(conditions);
  std::vector<std::string> texts(environment);
  if (conditions.cloneIgnoresDescriptor) texts.push_back(std::string(kCloneIgnoresDescriptorVariable) + "=1");
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
  for (std::string& text : texts) envp.push_back(text.data());
  envp.push_back(nullptr);
  int output[2];
  int told[2];
  if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0) {
    run.failure = "no pipe";
    return run;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    ::dup2(output[1], 1);
    ::dup2(output[1], 2);
    int error = Install(filter);
    if (error == 0) {
      ::execve(argv[0], argv.data(), envp.data());
      error = -errno;
    }
    (void)!::write(told[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(output[1]);
  ::close(told[1]);
  int error = 0;
  if (::read(told[0], &error, sizeof error) == sizeof error) {
    run.failure = error > 0 ? "no seccomp filter can be set here (errno " + std::to_string(error) + ")"
                            : "cannot run " + arguments[0] + " (errno " + std::to_string(-error) + ")";
  }
  ::close(told[0]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  pollfd readable{output[0], POLLIN, 0};
  bool timedOut = false;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t count = ::read(output[0], buffer, sizeof buffer);
    if (count <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(output[0]);
  int status = 0;
  if (timedOut) {
    ::kill(-child, SIGKILL);
    ::waitpid(child, &status, 0);
    run.output += "\n(ended after " + std::to_string(seconds) + " s)\n";
    return run;
  }
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace qv::test
