// For the length of a scope, the programs a test starts run without the sanitizers' leak check at their end (the
// environment they inherit says so; nothing changes outside a sanitizer build): where a test starts programs many
// times for what the host keeps of them, the check would cost more than the start. The programs' own leaks are
// checked by the tests that run each for its work.
#pragma once

#include <cstdlib>
#include <string>

namespace qv::test {

class NoLeakCheckInPrograms {
 public:
  NoLeakCheckInPrograms() {
    const char* options = std::getenv("ASAN_OPTIONS");
    had_ = options != nullptr;
    before_ = had_ ? options : "";
    setenv("ASAN_OPTIONS", (before_ + (before_.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
  }
  ~NoLeakCheckInPrograms() {
    if (had_) {
      setenv("ASAN_OPTIONS", before_.c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
  }
  NoLeakCheckInPrograms(const NoLeakCheckInPrograms&) = delete;
  NoLeakCheckInPrograms& operator=(const NoLeakCheckInPrograms&) = delete;

 private:
  bool had_ = false;
  std::string before_;
};

}  // namespace qv::test
