// The bound host callback and context of this library.
#include "hostapi/binding.h"

#include "hostapi/host_codes.h"

namespace {

// One binding per loaded library: this code is linked into each library with hidden visibility.
HostCallback g_callback = &NullHostCallback;
// Handed back unchanged as the callback's second argument on every host call.
intptr_t g_context = 0;
// While null, CallHost's short-circuit skips WaitsForUser entirely.
void (*g_beforeUserWaits)(int32_t code) = nullptr;

}  // namespace

int32_t QV_STDCALL NullHostCallback(void*, intptr_t, int32_t) { return 0; }

void BindHost(HostCallback callback, intptr_t context) {
  // The fallback keeps g_callback non-null, so CallHost calls it without a check; unbound calls
  // then yield 0.
  g_callback = callback != nullptr ? callback : &NullHostCallback;
  g_context = context;
}

// Codes outside the list, including unknown ones, count as not waiting.
bool WaitsForUser(int32_t code) {
  switch (code) {
    case kCodeInputPointWithPreview: case kCodeInputDialog: case kCodeSelectFile: case kCodeExecuteCommand:
    case kCodeMessageBox: case kCodeInputPoint: case kCodePickElement: case kCodeInputText:
    case kCodeSelectElements: case kCodeInsertMacroFile: case kCodeInsertElementGroup: case kCodePickMacro:
    case kCodeSelectElementsEx: case kCodePickLayer: case kCodePickGroup: case kCodePickPen: case kCodePickWidth:
    case kCodePickLineStyle: case kCodePickColour: case kCodeSelectElementHandles: case kCodePickContour:
    case kCodeInputPoint3D:
      return true;
    default:
      return false;
  }
}

void SetBeforeUserWaitsHandler(void (*handler)(int32_t code)) { g_beforeUserWaits = handler; }

int32_t CallHost(void* block, int32_t code) {
  // The handler runs before the host takes control, so whatever it lets go of is already free
  // while the user decides.
  if (g_beforeUserWaits != nullptr && WaitsForUser(code)) g_beforeUserWaits(code);
  return g_callback(block, g_context, code);
}
