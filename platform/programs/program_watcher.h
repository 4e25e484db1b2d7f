// A program started as a fresh process, and how it ended, whatever the host process has set or holds open. The program
// begins as a process the system starts on its own: every signal at its default action, none blocked, and none of the
// host's descriptors, its standard streams included (as a Windows program started without inherited handles, it shares
// no console with the host): its standard input is empty, and what it writes on its standard output and error is kept
// for the host (TakeOutput). Starting it copies nothing of the host: the new process shares the host's memory only
// until it runs its file, while the starting thread waits. Its end is known however the host has its children reaped
// (SIGCHLD ignored, SA_NOCLDWAIT, a handler that reaps every child). Where the system keeps the exit code of a reaped
// process for its process descriptor (Linux 6.15 on), the program is the host's own child, waited for and signalled
// through its descriptor, whoever reaps it. Elsewhere it is the child of the platform's starter
// (platform/programs/starter/program_starter_main.cpp), which reaps it and tells the host how it ended. Either way a
// thread of the platform's waits for its end, keeps its exit code and closes everything of it: once the program has
// ended, nothing of it is left but the exit code in memory. The host's own signal dispositions and mask are never
// changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/platform_api.h"

namespace qv {

// What a program is started with: file-system paths, and the argument and environment lists as execve takes them.
struct ProgramStart {
  const char* path = nullptr;
  char* const* arguments = nullptr;
  char* const* environment = nullptr;
  const char* folder = nullptr;  // its working folder
  bool newSession = false;       // a session of its own
};

// Whether programs start as the host's own children (the system keeps a reaped process's exit code for its
// descriptor) rather than through the starter; StartThroughStarterAlways(true) takes the starter's way in any case
// (the tests take both ways).
QV_PLATFORM_API bool ProgramsStartAsOwnChildren();
QV_PLATFORM_API void StartThroughStarterAlways(bool always);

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
  // met: the signal goes through its process descriptor, or through the starter that holds it unreaped, never by a
  // process id another process may have taken.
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
