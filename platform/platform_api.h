// Export marker of libqvplatform.so: what the plug-in libraries reach across the library boundary.
#pragma once

// The library is built with default visibility, so everything is exported today; the marker keeps the interface
// exported should the library ever be built with hidden visibility like the plug-ins, and shows the reader what
// crosses the boundary.
#define QV_PLATFORM_API __attribute__((visibility("default")))
