// A child process by its process descriptor (pidfd): waited for, reaped and signalled through it, so that no process
// that has taken its id meanwhile is ever met, and its exit code known also where something else reaped it (a host
// that ignores SIGCHLD, sets SA_NOCLDWAIT or reaps every child in its handler), as far as the system keeps the exit
// code of a reaped process for its descriptor (Linux 6.15 on). Each call into the kernel is the system call itself,
// so that it resolves on every C library, and what the kernel lacks is found out where it is used.
#pragma once

#include <sys/types.h>

namespace qv::process_descriptor {

// Reaps the ended child (waiting for its end) and tells how it ended: its exit code, -1 when a signal ended it, or
// when another reaped it and the system kept nothing. By its descriptor where the kernel waits on one (Linux 5.4
// on), else by its process id, which is its own until it is reaped (`descriptor` -1: the kernel gave none).
int Reap(int descriptor, pid_t processId);
// Whether the child has ended, reaped or not.
bool HasEnded(int descriptor);
// Ends the child at once (SIGKILL); false when it has ended already or the signal could not be sent.
bool Kill(int descriptor);
// Whether a child can be watched by its descriptor alone, whoever reaps it: the kernel gives the descriptor, sends
// a signal and waits through it, and keeps a reaped child's exit code for it. Told once per process, by a child
// that ends at once; where any of it is missing or refused (an older kernel, a container's filter), false.
bool SystemKeepsEnds();

}  // namespace qv::process_descriptor
