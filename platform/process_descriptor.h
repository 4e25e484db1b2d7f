// A child process by its process descriptor (pidfd): waited for, reaped and signalled through it, so that no process
// that has taken its id meanwhile is ever met, and its exit code known also where something else reaped it (a host
// that ignores SIGCHLD, sets SA_NOCLDWAIT or reaps every child in its handler), as far as the system keeps the exit
// code of a reaped process for its descriptor (Linux 6.15 on).
#pragma once

namespace qv::process_descriptor {

// Reaps the ended child (waiting for its end) and tells how it ended: its exit code, -1 when a signal ended it, or
// when another reaped it and the system kept nothing.
int Reap(int descriptor);
// Whether the child has ended, reaped or not.
bool HasEnded(int descriptor);
// Ends the child at once (SIGKILL); false when it has ended already.
bool Kill(int descriptor);
// Whether the system keeps a reaped child's exit code for its descriptor: told once, by a child that ends at once.
bool SystemKeepsEnds();

}  // namespace qv::process_descriptor
