// A program started as a fresh process, and how it ended, whatever the host process has set or holds open. The
// program begins as a process the system starts on its own: every signal at its default action, none blocked, and
// none of the host's descriptors, its standard streams included (as a Windows program started without inherited
// handles, it shares no console with the host): its standard input is empty, and what it writes on its standard
// output and error is kept for the host (TakeOutput). Starting it copies nothing of the host: the new process
// shares the host's memory only until it runs its own file, while the starting thread waits.
// Its end is the platform's own: the program ends without a signal to the host, so that a host that ignores
// SIGCHLD, sets SA_NOCLDWAIT or reaps every child in its handler neither reaps it nor hears of it. A thread of the
// platform's waits for its end on a process descriptor, reaps it, keeps its exit code and closes everything of it;
// once the program has ended, nothing of it is left but the exit code in memory. The host's own signal
// dispositions and mask are never changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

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
  // Lets go of the program: one that still runs runs on, and is reaped when it ends.
  ~WatchedProgram();
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  int ProcessId() const { return processId_; }
  int Error() const { return error_; }
  // Waits up to `milliseconds` (less than 0: without limit) for the program to end; its exit code once it has
  // ended (-1 when a signal ended it), nothing while it runs.
  std::optional<int> WaitForEnd(int milliseconds);
  // Ends the program at once (SIGKILL) and waits for it; false when it had ended already. Only this program can be
  // met: the signal goes through its process descriptor, never by a process id another process may have taken.
  bool Kill();
  // What the program wrote on its standard output and error and was not yet taken: the whole lines while it runs,
  // everything once it has ended. Of a program that writes without end, the first kOutputKept bytes not yet taken
  // are kept and the rest is read and dropped (its count ends the text), so that it never waits on the host.
  std::string TakeOutput();

  static constexpr std::size_t kOutputKept = 1 << 20;

  struct Watch;  // what the program's thread and the host share

 private:
  std::shared_ptr<Watch> watch_;
  int processId_ = 0;
  int error_ = 0;
};

}  // namespace qv
