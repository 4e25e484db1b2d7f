// The runtime's heap compaction (_heapmin on the host's platform): returns freed memory to the system.
#pragma once

// Compacts the heap; answers 0 as the runtime does on success.
int _heapmin();

namespace qv {
// How often the heap was compacted since the process started; tests read it to see that a command did.
int HeapCompactions();
}  // namespace qv
