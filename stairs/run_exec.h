// The process runner: starts an outside program from a command line in the program's own folder, and either
// waits for it while pumping the thread's messages (Escape stops the waiting) or waits at most a time-out and then
// kills it. Up to 16 started processes are remembered so that they can be terminated together.
#pragma once

#include "platform/dialog/cwnd.h"
#include "platform/win_types.h"

class CRunExec {
 public:
  // The processes one runner remembers; a further one runs unregistered.
  static constexpr int kMaxProcesses = 16;
  // One turn of the waiting with the message pump.
  static constexpr DWORD kWaitTurnMs = 100;

  CRunExec();
  // Terminates every registered process.
  virtual ~CRunExec();
  CRunExec(const CRunExec&) = delete;
  CRunExec& operator=(const CRunExec&) = delete;

  // Starts the program the command line names, hidden, normal or maximised, in a session of its own. With `wait`
  // it waits, pumping one message per turn, until the program ends (TRUE) or Escape or the abort request stops
  // the waiting (FALSE; the program goes on running). Without it, it waits up to the time-out (none when 0 or
  // less): TRUE when the program ended or was not waited for, FALSE when the time-out struck and it was killed.
  // FALSE when the program cannot be started (then `started` is FALSE too).
  BOOL Run(const CString& commandLine, BOOL wait, BOOL visible, BOOL maximised);
  // Terminates every registered process with exit code -1 and forgets them.
  void KillAll();

  BOOL abortRequest;                 // TRUE asks a waiting run to stop; looked at after a message was taken
  BOOL started;                      // the last Run started its program (FALSE: the system could not start it)
  int processCount;                  // registered processes, 0 to kMaxProcesses
  int timeout;                       // milliseconds a run without the message pump waits
  HANDLE processes[kMaxProcesses];   // the registered processes, slots 0 to processCount - 1

 private:
  BOOL WaitPumping(HANDLE process);
  // A run's registration ends: the count goes down by one and that slot is cleared. A handle there that is not
  // the run's own is closed, so nothing is left open that nobody can reach.
  void CountDown(HANDLE own);
};

// Splits the text at the first occurrence of the separator (mode 'v') or the last occurrence of the separator's
// first character (mode 'h'): the text keeps what lies before it, the rest gets the separator and what follows.
// FALSE, both unchanged, when it is not found or the mode is another.
BOOL SplitAtSeparator(CString& text, CString& rest, const CString& separator, char mode);
