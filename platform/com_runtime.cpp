// The component runtime's release of unused component libraries, counted so that tests can see it happen.
#include "platform/com_runtime.h"

namespace {
int g_releases = 0;
}

void CoFreeUnusedLibraries() { ++g_releases; }

namespace qv {
int UnusedLibraryReleases() { return g_releases; }
}  // namespace qv
