// The process's C and C++ locales set as a host application sets them at start from its user's settings (a decimal
// comma and a point between thousands; Turkish case rules, where "i" and "I" are no pair), for the tests that show
// that the suite's numbers and names do not depend on them. A locale the machine lacks fails the test loudly:
// tools/setup.sh makes them.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace qv::test {

// A host in Germany, and one in Turkey.
inline constexpr const char* kHostLocales[] = {"de_DE.UTF-8", "tr_TR.UTF-8"};

// Both locales of the process set to the named one while it lives; the ones before are set again after.
class ScopedHostLocale {
 public:
  explicit ScopedHostLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
    if (std::setlocale(LC_ALL, name) == nullptr) {
      ADD_FAILURE() << "the locale " << name << " is missing on this machine: tools/setup.sh makes it";
      return;
    }
    std::locale::global(std::locale(name));
    set_ = true;
  }
  ~ScopedHostLocale() {
    std::locale::global(globalBefore_);
    std::setlocale(LC_ALL, before_.c_str());
  }
  ScopedHostLocale(const ScopedHostLocale&) = delete;
  ScopedHostLocale& operator=(const ScopedHostLocale&) = delete;

  // Whether the locale is set (a missing one has failed the test already).
  bool set() const { return set_; }

 private:
  std::string before_;
  std::locale globalBefore_;
  bool set_ = false;
};

}  // namespace qv::test
