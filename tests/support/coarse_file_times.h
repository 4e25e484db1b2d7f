// A file system whose clock steps by whole seconds, as FAT, ext3, HFS+ and some network shares stamp their files:
// a test runs again in a process of its own under the preload of tests/support/coarse_file_times_preload.cpp,
// which rounds every time the stat functions report down to an even second, for that process and the programs it
// starts. The test's body starts with
//     if (!FileTimesAreCoarse()) return RunAgainWithCoarseFileTimes();
// and calls StartClockStep() where what it writes and reads is to fall within one step.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace qv::test {

// Whether this process runs under the preload.
inline bool FileTimesAreCoarse() { return dlsym(RTLD_DEFAULT, "qv_coarse_file_times") != nullptr; }

// Lets a step of the file system's clock start at the last whole second, so that what the test writes and reads
// within the next second falls within that step (as a host's write and another program's often do), whatever
// moment the test runs at.
inline void StartClockStep() {
  auto* origin = static_cast<long long*>(dlsym(RTLD_DEFAULT, "qv_coarse_file_times_origin"));
  ASSERT_NE(origin, nullptr) << "not under the preload";
  *origin = static_cast<long long>(std::time(nullptr));
}

// Runs the test that runs now again, alone, in a process of its own under the preload, and fails where it fails
// there, with what it printed.
inline void RunAgainWithCoarseFileTimes() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();

  std::vector<std::string> variables;
  std::string preload = QV_COARSE_FILE_TIMES_PRELOAD;
  std::string sanitizerOptions;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (text.rfind("LD_PRELOAD=", 0) == 0) {
      preload += ":" + text.substr(std::strlen("LD_PRELOAD="));
    } else if (text.rfind("ASAN_OPTIONS=", 0) == 0) {
      sanitizerOptions = text.substr(std::strlen("ASAN_OPTIONS=")) + ":";
    } else {
      variables.push_back(text);
    }
  }
  variables.push_back("LD_PRELOAD=" + preload);
#ifdef __SANITIZE_ADDRESS__
  // The address sanitizer's runtime asks to be the first library of a program; the preload, which wraps only the
  // stat functions, comes before it.
  sanitizerOptions += "verify_asan_link_order=0";
#endif
  if (!sanitizerOptions.empty()) variables.push_back("ASAN_OPTIONS=" + sanitizerOptions);

  TempFolder folder;
  const std::string output = (folder.path() / "output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  const int started = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(started, 0) << "cannot start " << self;
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string printed = ReadBytes(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
  EXPECT_NE(printed.find("[  PASSED  ] 1 test."), std::string::npos) << "the test did not run again:\n" << printed;
}

}  // namespace qv::test
