// qvprogramstart: the platform's starter of one program (platform/programs/program_watcher.h), a small program of its
// own so that nothing of the host is copied to start a program, and the program is the starter's child, whose end
// the starter takes, whatever the host has set for its own children.
//   qvprogramstart FOLDER SESSION FILE ARGUMENT0 [ARGUMENTS...]
// runs FILE with the arguments and the starter's environment in FOLDER, in a session of its own where SESSION is
// "1". The host starts it with every signal at its default action and none blocked, the program's standard streams
// as 0 to 2 and the channel to the host (platform/programs/program_start_channel.h) as 3, nothing else. It tells the
// host whether the program runs, ends it when the host asks, reaps it, tells how it ended and ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/programs/fresh_process.h"
#include "platform/programs/program_start_channel.h"

extern char** environ;

namespace {

using namespace qv::program_start;

// What the program's new process is handed, in the starter's memory, which it shares until the program runs.
struct NewProgram {
  char** argv = nullptr;  // the starter's
  int error = 0;          // set when the program's file could not be run
};

// The program's new process, until the program runs: system calls only (platform/programs/fresh_process.h). Every
// signal at its default action (the C library's own too) and none blocked, in its working folder, in a session of its
// own where asked.
__attribute__((no_sanitize("address", "undefined"))) int BecomeProgram(void* argument) {
  NewProgram* program = static_cast<NewProgram*>(argument);
  qv::fresh_process::SetDefaultSignals();
  const bool newSession = program->argv[2][0] == '1' && program->argv[2][1] == '\0';
  qv::fresh_process::RunIn(program->argv[1], newSession, program->argv[3], program->argv + 4, environ);
  program->error = errno;
  qv::fresh_process::EndUnrun();
}

// Starts the program as the starter's child, copying nothing of the starter; its process id, or -1 with the error in
// `error`.
pid_t StartProgram(char** argv, int& error) {
  NewProgram program{argv, 0};
  const pid_t started = qv::fresh_process::StartSharingMemory(&BecomeProgram, &program);
  error = started < 0 ? errno : program.error;
  if (started > 0 && error != 0) {
    while (::waitpid(started, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
  }
  return started;
}

// Whether the program has ended, without reaping it: until it is reaped its process id is its own.
bool HasEnded(pid_t program) {
  siginfo_t state{};
  while (::waitid(P_PID, static_cast<id_t>(program), &state, WEXITED | WNOHANG | WNOWAIT) != 0) {
    if (errno != EINTR) return true;
  }
  return state.si_pid != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || ::fcntl(kStarterChannel, F_SETFD, FD_CLOEXEC) != 0) return 2;
  // The program's end is read as its SIGCHLD, held for a descriptor: every kernel gives that, where a process
  // descriptor needs Linux 5.3 to be waited on.
  sigset_t childEnded;
  sigemptyset(&childEnded);
  sigaddset(&childEnded, SIGCHLD);
  int error = 0;
  int ends = -1;
  if (::sigprocmask(SIG_BLOCK, &childEnded, nullptr) != 0 ||
      (ends = ::signalfd(-1, &childEnded, SFD_CLOEXEC | SFD_NONBLOCK)) < 0) {
    error = errno;
  }
  const pid_t program = error == 0 ? StartProgram(argv, error) : -1;
  if (program < 0) {
    const Report notStarted{kProgramNotStarted, error};
    SendBytes(kStarterChannel, &notStarted, sizeof notStarted);
    return 0;
  }
  const Report runs{kProgramRuns, program};
  SendBytes(kStarterChannel, &runs, sizeof runs);

  // Until the program ends, the host may ask to end it: it is not reaped before, so its process id is its own.
  pollfd watched[2] = {{ends, POLLIN, 0}, {kStarterChannel, POLLIN, 0}};
  while (!HasEnded(program)) {
    const int ready = ::poll(watched, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    if (watched[0].revents != 0) {
      signalfd_siginfo taken[4];
      while (::read(ends, taken, sizeof taken) > 0) {
      }
    }
    if (watched[1].revents == 0) continue;
    char request = 0;
    // A host that has gone asks nothing more.
    if (ReceiveBytes(kStarterChannel, &request, 1) != 1) {
      watched[1].fd = -1;
    } else if (request == kEndRequest) {
      ::kill(program, SIGKILL);
    }
  }
  siginfo_t ended{};
  while (::waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED) != 0 && errno == EINTR) {
  }
  const Report end = ended.si_code == CLD_EXITED ? Report{kProgramExited, ended.si_status}
                                                 : Report{kProgramSignalled, ended.si_status};
  SendBytes(kStarterChannel, &end, sizeof end);
  return 0;
}
