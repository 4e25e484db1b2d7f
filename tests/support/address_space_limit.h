// Memory that runs out: a program started under a limit of its address space (RLIMIT_AS). An allocation past the
// limit fails (std::bad_alloc), which holds for root as well.
// The address sanitizer's runtime reserves terabytes of address space for its shadow memory and cannot run under
// such a limit: a test of the sanitizer build says so and skips (kAddressLimitSkipped).
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace qv::test {

#ifdef __SANITIZE_ADDRESS__
inline constexpr const char* kAddressLimitSkipped =
    "the address sanitizer reserves more address space than any limit allows; the plain build runs this test";
#else
inline constexpr const char* kAddressLimitSkipped = nullptr;
#endif

// Runs a shell command in a child process whose address space is limited to `bytes`; its wait status (as
// std::system gives it), -1 when it could not be started.
inline int RunWithAddressLimit(const std::string& command, std::uint64_t bytes) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_AS, &limit);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace qv::test
