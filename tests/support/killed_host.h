// The host ended at a bad moment: qvhost run as a program of its own on a work folder, under the preload of
// tests/support/kill_at_preload.cpp, which ends it with SIGKILL at a chosen step of writing the folder's files (an
// open for writing, a write, a close, a rename), or only counts those steps. A test runs a command once to count
// its steps, then again in copies of the folder ended at some of them, and looks at what each copy holds.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_arguments.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace qv::test {

struct HostRun {
  bool killed = false;             // ended by SIGKILL, at the step asked for
  int exitCode = -1;               // when it ended by itself
  std::string output;              // what it printed (standard output and error)
  std::vector<std::string> steps;  // the steps taken: "open <path>", "write <path>", "close <path>", "rename <to>"
                                   // ("open interrupted <path>" for the step interrupted)
};

// Runs qvhost on the work folder with the arguments (after --workdir). killAt < 0 runs it without the preload,
// 0 counts the steps, n > 0 ends the host at step n; interruptAt n > 0 (with killAt 0) makes step n fail as
// interrupted by a signal instead (EINTR), and the host goes on. `scratch` is a folder outside the work folder for
// its output.
inline HostRun RunQvhost(const std::filesystem::path& work, const std::vector<std::string>& arguments, long killAt,
                         const std::filesystem::path& scratch, long interruptAt = 0) {
  const std::string output = (scratch / "output.txt").string();
  const std::string stepsFile = (scratch / "steps.txt").string();
  std::filesystem::remove(stepsFile);
  std::vector<std::string> args = {QV_QVHOST_PATH, "--workdir", work.string()};
  args.insert(args.end(), arguments.begin(), arguments.end());

  std::vector<std::string> variables;
  std::string preload;
  std::string sanitizerOptions;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (text.rfind("LD_PRELOAD=", 0) == 0) {
      preload = text.substr(std::strlen("LD_PRELOAD="));
    } else if (text.rfind("ASAN_OPTIONS=", 0) == 0) {
      sanitizerOptions = text.substr(std::strlen("ASAN_OPTIONS="));
    } else {
      variables.push_back(text);
    }
  }
  if (killAt >= 0) {
    preload = std::string(QV_KILL_AT_PRELOAD) + (preload.empty() ? "" : ":" + preload);
    variables.push_back("QV_KILL_FOLDER=" + std::filesystem::weakly_canonical(work).string());
    variables.push_back("QV_KILL_AT=" + std::to_string(killAt));
    variables.push_back("QV_KILL_STEPS=" + stepsFile);
    variables.push_back("QV_INTERRUPT_AT=" + std::to_string(interruptAt));
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer's runtime asks to be the first library of a program; the preload comes before it.
    sanitizerOptions += std::string(sanitizerOptions.empty() ? "" : ":") + "verify_asan_link_order=0";
#endif
  }
  if (!preload.empty()) variables.push_back("LD_PRELOAD=" + preload);
  if (!sanitizerOptions.empty()) variables.push_back("ASAN_OPTIONS=" + sanitizerOptions);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv = NullEnded(args);
  std::vector<char*> envp = NullEnded(variables);
  HostRun run;
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return run;
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = ReadBytes(output);
  const std::string steps = std::filesystem::exists(stepsFile) ? ReadBytes(stepsFile) : std::string();
  for (std::size_t at = 0, end; (end = steps.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = steps.substr(at, end - at);
    run.steps.push_back(line.substr(line.find(' ') + 1));
  }
  return run;
}

// Every file below a folder with its bytes, by its path from there ("prt/plan.prt"); links are left out (the
// plug-ins and programs linked in). The folder's own path in a file reads "<work>", so that copies of a folder
// compare alike.
inline std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  const std::string own = std::filesystem::weakly_canonical(folder).string();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    std::string bytes = ReadBytes(entry.path());
    for (std::size_t at = bytes.find(own); at != std::string::npos; at = bytes.find(own, at)) {
      bytes.replace(at, own.size(), "<work>");
    }
    files[std::filesystem::relative(entry.path(), folder).generic_string()] = bytes;
  }
  return files;
}

// A copy of a work folder, links kept as links.
inline void CopyWorkFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy(from, to,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
}

}  // namespace qv::test
