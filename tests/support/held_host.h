// A host held by the system just before it renames a file into place (a slow disk, a workstation that stalls) while
// the test lets another host run: the preload of tests/support/kill_at_preload.cpp holds it at its first rename to the
// file until the test releases it. For the tests whose program is given QV_KILL_AT_PRELOAD.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/separate_host.h"

namespace qv::test {

class HeldBeforeRename {
 public:
  // Sets the host up, before StartHost, to be held at its first rename to the file (an absolute path).
  HeldBeforeRename(SeparateHost& host, const std::string& file) {
    if (pipe(told_) != 0 || pipe(release_) != 0) return;
    // The test's ends stay out of the hosts started later.
    fcntl(told_[0], F_SETFD, FD_CLOEXEC);
    fcntl(release_[1], F_SETFD, FD_CLOEXEC);
    std::string preload = QV_KILL_AT_PRELOAD;
    if (const char* more = std::getenv("LD_PRELOAD")) preload += std::string(":") + more;
    std::string sanitizer = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer's runtime asks to be the first library of a program; the preload comes before it.
    sanitizer += std::string(sanitizer.empty() ? "" : ":") + "verify_asan_link_order=0";
#endif
    host.variables.insert(host.variables.end(),
                          {"LD_PRELOAD=" + preload, "ASAN_OPTIONS=" + sanitizer, "QV_HOLD_RENAME_TO=" + file,
                           "QV_HOLD_PIPES=" + std::to_string(told_[1]) + "," + std::to_string(release_[0])});
  }
  ~HeldBeforeRename() {
    for (int* end : {&told_[0], &told_[1], &release_[0], &release_[1]}) Close(*end);
  }
  HeldBeforeRename(const HeldBeforeRename&) = delete;
  HeldBeforeRename& operator=(const HeldBeforeRename&) = delete;

  // Once the host is started: true when it is held before the rename, false when it ended before it came there.
  bool Held() {
    Close(told_[1]);
    Close(release_[0]);
    char byte = 0;
    return told_[0] >= 0 && read(told_[0], &byte, 1) == 1;
  }
  // The host goes on: it renames and runs to its end. False when it could not be told.
  bool Release() {
    const bool told = release_[1] >= 0 && write(release_[1], "r", 1) == 1;
    Close(release_[1]);
    return told;
  }

 private:
  static void Close(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }

  int told_[2] = {-1, -1};
  int release_[2] = {-1, -1};
};

}  // namespace qv::test
