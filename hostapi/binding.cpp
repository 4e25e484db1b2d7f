// The bound host callback and context of this library.
#include "hostapi/binding.h"

namespace {

// One binding per loaded library: this code is linked into each library with hidden visibility.
HostCallback g_callback = &NullHostCallback;
intptr_t g_context = 0;

}  // namespace

int32_t QV_STDCALL NullHostCallback(void*, intptr_t, int32_t) { return 0; }

void BindHost(HostCallback callback, intptr_t context) {
  g_callback = callback != nullptr ? callback : &NullHostCallback;
  g_context = context;
}

int32_t CallHost(void* block, int32_t code) { return g_callback(block, g_context, code); }
