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
// Before a host function that waits for the user it calls the library's handler (SetBeforeUserWaitsHandler).
int32_t CallHost(void* block, int32_t code);

// Whether the host function of the code waits for the user: a point, a pick, a selection, a file, a text, an answer,
// a group the user places, or a host command, which may ask in turn.
bool WaitsForUser(int32_t code);

// The library's handler run before each host function that waits for the user, with its code: the library lets
// go there of what others would wait on while the user decides. None until the library sets one.
void SetBeforeUserWaitsHandler(void (*handler)(int32_t code));
