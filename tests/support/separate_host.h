// qvhost as a host of another workstation or another user sharing the work folder: a program of its own, run in a
// process-id namespace of its own (its process ids mean nothing to the hosts outside it, as a workstation's mean
// nothing to another's), or as another user of the office's group. Such hosts need a privilege (root) and a kernel
// that lets processes have namespaces; Why... tell a test why it must skip where they are missing.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/other_user.h"
#include "tests/support/program_arguments.h"

extern char** environ;

namespace qv::test {

struct SeparateHost {
  std::vector<std::string> arguments;  // after the program's path
  std::vector<std::string> variables;  // set in the test's environment for it ("NAME=value")
  bool ownPidNamespace = false;
  // In its namespace the host is process 1, or, with this, process 2 (process 1 waits for it): two hosts whose
  // process ids differ, so that neither sees the other's id as one of its own.
  bool secondProcess = false;
  // Another user: the user id, its group and the supplementary groups; 0 keeps the test's.
  uid_t user = 0;
  gid_t group = 0;
  std::vector<gid_t> groups;
  // Its standard output and error, where not the test's: descriptors of the test's.
  int standardOutput = -1;
  int standardError = -1;
  // Where more than 0: the most bytes a file of the host's may take, with SIGXFSZ ignored (`ulimit -f` in a shell
  // that has set the signal aside): a write past it fails with EFBIG.
  rlim_t fileLimit = 0;
};

// Why this machine cannot run a host in a process-id namespace of its own; "" when it can.
inline std::string WhyNoPidNamespace() {
  const pid_t probe = fork();
  if (probe < 0) return std::string("fork: ") + std::strerror(errno);
  if (probe == 0) _exit(unshare(CLONE_NEWPID) == 0 ? 0 : 1);
  int status = 0;
  waitpid(probe, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0
             ? std::string()
             : "the system does not let this test make a process-id namespace (unshare(CLONE_NEWPID) needs root or "
               "a user namespace)";
}

namespace separate_host_detail {

[[noreturn]] inline void Become(const SeparateHost& host, char** argv, char** envp) {
  if (host.standardOutput >= 0 && dup2(host.standardOutput, 1) != 1) _exit(125);
  if (host.standardError >= 0 && dup2(host.standardError, 2) != 2) _exit(125);
  if (host.fileLimit > 0) {
    const rlimit limit{host.fileLimit, host.fileLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR) _exit(125);
  }
  if (host.user != 0) {
    if (setgroups(host.groups.size(), host.groups.data()) != 0 || setgid(host.group) != 0 || setuid(host.user) != 0) {
      _exit(125);
    }
  }
  execve(argv[0], argv, envp);
  _exit(127);
}

// The child's end: the exit code it had, or 128 and the signal that ended it.
[[noreturn]] inline void EndAs(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0));
}

}  // namespace separate_host_detail

// Starts the host; the process to wait for (WaitForHost), or -1.
inline pid_t StartHost(const SeparateHost& host) {
  std::vector<std::string> args = {QV_QVHOST_PATH};
  args.insert(args.end(), host.arguments.begin(), host.arguments.end());
  std::vector<std::string> variables = host.variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    bool set = false;
    for (const std::string& own : host.variables) set = set || text.starts_with(own.substr(0, own.find('=') + 1));
    if (!set) variables.push_back(text);
  }
  std::vector<char*> argv = NullEnded(args);
  std::vector<char*> envp = NullEnded(variables);

  const pid_t child = fork();
  if (child != 0) return child;
  if (!host.ownPidNamespace) separate_host_detail::Become(host, argv.data(), envp.data());
  if (unshare(CLONE_NEWPID) != 0) _exit(126);
  // The first child is the namespace's process 1.
  const pid_t first = fork();
  if (first < 0) _exit(126);
  if (first > 0) separate_host_detail::EndAs(first);
  if (host.secondProcess) {
    const pid_t second = fork();
    if (second < 0) _exit(126);
    if (second > 0) separate_host_detail::EndAs(second);
  }
  separate_host_detail::Become(host, argv.data(), envp.data());
}

// The host's exit code (128 and the signal when one ended it), once it has ended.
inline int WaitForHost(pid_t host) {
  int status = 0;
  while (waitpid(host, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace qv::test
