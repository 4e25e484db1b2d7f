// The host's callback and context as bound by the entry, and the one place that calls the host.
#pragma once

#include <cstdint>

#include "hostapi/host_callback.h"

// Stands in until the host binds its own callback: every host call then yields 0, which every caller reads
// as cancelled, nothing found or failed.
int32_t QV_STDCALL NullHostCallback(void* argBlock, intptr_t context, int32_t code);

// Replaces any earlier binding. A null callback leaves the library unbound rather than calling through null.
void BindHost(HostCallback callback, intptr_t context);

// Calls the bound callback with the block, the bound context and the code; returns the host's result unchanged.
int32_t CallHost(void* block, int32_t code);
