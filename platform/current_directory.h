// The process's current directory: the work folder of the path world, where ".\" and relative paths start.
#pragma once

#include "platform/win_types.h"

// Copies the current directory (a Windows path) into the buffer; its length, or the size needed (with the
// terminating zero) when the buffer is too small.
QV_PLATFORM_API DWORD GetCurrentDirectoryA(DWORD size, char* buffer);
// Makes an existing folder (a Windows path, relative ones from the current directory) the current directory.
QV_PLATFORM_API BOOL SetCurrentDirectoryA(const char* path);
