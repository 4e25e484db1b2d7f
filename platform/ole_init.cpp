// The framework's start of OLE, which succeeds unless a test made it fail.
#include "platform/ole_init.h"

namespace {
bool g_fails = false;
}

BOOL AfxOleInit() { return g_fails ? FALSE : TRUE; }

namespace qv {
void SetOleInitFails(bool fails) { g_fails = fails; }
}  // namespace qv
