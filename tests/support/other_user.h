// A process of the test run as another user: root gives a file to that user and becomes it in a child. Where the test
// does not run as root, or the system does not let it (a user namespace maps only some ids), WhyNoOtherUser says why
// the test must skip.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace qv::test {

// The process becomes the user, with the group as its only one; false when the system refuses.
inline bool BecomeUser(uid_t user, gid_t group) {
  return setgroups(1, &group) == 0 && setgid(group) == 0 && setuid(user) == 0;
}

// Why this machine cannot run a process as the user of that id with that group, nor give a file of `folder` that user
// and group; "" when it can.
inline std::string WhyNoOtherUser(uid_t user, gid_t group, const std::string& folder) {
  if (geteuid() != 0) return "only root may run a process as another user, and the test does not run as root";
  // A user namespace maps only some ids: root there may not give others.
  const std::string probe = folder + "/.owner-probe";
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const bool given = file >= 0 && fchown(file, user, group) == 0;
  if (file >= 0) close(file);
  unlink(probe.c_str());
  if (!given) return "the system does not let the test give a file to user " + std::to_string(user);
  const pid_t child = fork();
  if (child == 0) _exit(BecomeUser(user, group) ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0
             ? std::string()
             : "the system does not let the test run as user " + std::to_string(user);
}

}  // namespace qv::test
