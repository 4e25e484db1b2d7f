// The runtime's heap compaction, counted so that tests can see it happen.
#include "platform/heap.h"

#include <malloc.h>

namespace {
int g_compactions = 0;
}

int _heapmin() {
  malloc_trim(0);
  ++g_compactions;
  return 0;
}

namespace qv {
int HeapCompactions() { return g_compactions; }
}  // namespace qv
