// The component runtime's release of component libraries no longer in use (CoFreeUnusedLibraries).
#pragma once

#include "platform/win_types.h"

// No component library is loaded on this platform; the request is counted.
QV_PLATFORM_API void CoFreeUnusedLibraries();

namespace qv {
// How often the runtime was asked to free unused component libraries; tests read it to see that a command did.
QV_PLATFORM_API int UnusedLibraryReleases();
}  // namespace qv
