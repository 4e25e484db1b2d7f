// A program started as a fresh process, and how it ended, whatever the host process has set or holds open. The
// program begins as a process the system starts on its own: every signal at its default action, none blocked, and
// no descriptor of the host's but standard input, output and error. Its end is told by a watcher, a small process of
// the platform's own between the host and the program: a host that ignores SIGCHLD or sets SA_NOCLDWAIT has its own
// children reaped by the system without a status, and one that reaps every child in its handler takes their statuses
// itself, but the program is the watcher's child, and the watcher hands its status over. The host's own signal
// dispositions are never changed.
#pragma once

#include <optional>

namespace qv {

// What a program is started with: file-system paths, and the argument and environment lists as execve takes them.
struct ProgramStart {
  const char* path = nullptr;
  char* const* arguments = nullptr;
  char* const* environment = nullptr;
  const char* folder = nullptr;  // its working folder
  bool newSession = false;       // a session of its own
};

class WatchedProgram {
 public:
  // Starts the program and returns once it runs (or could not be started: ProcessId() 0, Error() the reason).
  explicit WatchedProgram(const ProgramStart& start);
  // Lets go of a program that still runs: it runs on, and its watcher with it, until it ends.
  ~WatchedProgram();
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  int ProcessId() const { return processId_; }
  int Error() const { return error_; }
  // Waits up to `milliseconds` (less than 0: without limit) for the program to end; its exit code once it has
  // ended (-1 when a signal ended it), nothing while it runs.
  std::optional<int> WaitForEnd(int milliseconds);
  // Ends the program at once (SIGKILL) and waits for it; false when it had ended already.
  bool Kill();

 private:
  void LetGo();

  int processId_ = 0;
  int watcherId_ = 0;
  int channel_ = -1;  // to the watcher, open while the program is held
  int error_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace qv
