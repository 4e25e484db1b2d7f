// For the length of a scope, the test's process is a host that has its children reaped for it, as host applications
// set themselves up to be rid of their own helpers' zombies: SIGCHLD ignored (the system reaps every child as it ends,
// without a status), SA_NOCLDWAIT (the same, with SIGCHLD at its default action), or a handler of its own that reaps
// every child that ends and takes its status.
#pragma once

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>

namespace qv::test {

enum class ChildReaping { kIgnored, kNoChildWait, kHandlerReapsAll };

inline const char* ReapingName(ChildReaping reaping) {
  switch (reaping) {
    case ChildReaping::kIgnored:
      return "SIGCHLD ignored";
    case ChildReaping::kNoChildWait:
      return "SA_NOCLDWAIT";
    case ChildReaping::kHandlerReapsAll:
      return "a handler reaping every child";
  }
  return "";
}

class ReapingHost {
 public:
  explicit ReapingHost(ChildReaping reaping) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = SIG_DFL;
    if (reaping == ChildReaping::kIgnored) action.sa_handler = SIG_IGN;
    if (reaping == ChildReaping::kNoChildWait) action.sa_flags = SA_NOCLDWAIT;
    if (reaping == ChildReaping::kHandlerReapsAll) {
      action.sa_handler = &ReapEveryChild;
      action.sa_flags = SA_RESTART;
    }
    sigaction(SIGCHLD, &action, &before_);
  }
  ~ReapingHost() { sigaction(SIGCHLD, &before_, nullptr); }
  ReapingHost(const ReapingHost&) = delete;
  ReapingHost& operator=(const ReapingHost&) = delete;

 private:
  static void ReapEveryChild(int) {
    const int saved = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = saved;
  }

  struct sigaction before_ {};
};

}  // namespace qv::test
