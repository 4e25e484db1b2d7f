// Loading outside libraries by Windows path, and their functions by name or ordinal.
#pragma once

#include <string>

#include "platform/win_types.h"

// dlopen of the mapped path (RTLD_NOW | RTLD_LOCAL): each library keeps its own symbols. Null on failure.
QV_PLATFORM_API HMODULE LoadLibraryA(const char* windowsPath);
// The exported function of that name; a "name" below 0x10000 is an ordinal, as on Windows. Null when missing.
QV_PLATFORM_API FARPROC GetProcAddress(HMODULE module, const char* name);
QV_PLATFORM_API BOOL FreeLibrary(HMODULE module);

namespace qv {

// Libraries loaded by ordinal export their functions as QvOrdinal1, QvOrdinal2, ...: ordinal n is QvOrdinal<n>.
QV_PLATFORM_API FARPROC GetProcAddressByOrdinal(HMODULE module, int ordinal);

// Why the last LoadLibraryA or GetProcAddress of this thread failed ("" after a success).
QV_PLATFORM_API std::string LastLoaderError();

}  // namespace qv
