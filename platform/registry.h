// The registry reads of the suite, on the branch HKEY_CURRENT_USER only, backed by the settings file
// "registry.ini" of the work folder (".\registry.ini"): one section per key, named by its path below the branch
// ("Software\Microsoft\Office\10.0\Excel\Options"), its entries the key's values (all read as text, REG_SZ).
// A key listed in the section [Unreadable] (the path as key, 1 as value) exists but cannot be opened for reading.
#pragma once

#include <string>

#include "platform/win_types.h"

using HKEY = void*;
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001U));

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD KEY_QUERY_VALUE = 0x1;
constexpr DWORD KEY_ENUMERATE_SUB_KEYS = 0x8;
constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD REG_SZ = 1;

// Opens a key below HKEY_CURRENT_USER: ERROR_SUCCESS with the handle, ERROR_FILE_NOT_FOUND for a key that does
// not exist (or another branch), ERROR_ACCESS_DENIED for a key marked unreadable.
QV_PLATFORM_API LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access, HKEY* result);
// The value at index (from 0) in the key's order: its name (nameSize in: the buffer's size, out: the name's
// length), type and data. ERROR_NO_MORE_ITEMS past the last; ERROR_MORE_DATA when a buffer is too small.
QV_PLATFORM_API LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, DWORD* type,
                                   BYTE* data, DWORD* dataSize);
// The named value: its type and data with the NUL (dataSize in: the buffer's size, out: the bytes given or needed).
QV_PLATFORM_API LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                                      DWORD* dataSize);
QV_PLATFORM_API LONG RegCloseKey(HKEY key);

namespace qv {
// The backing file's Windows path.
QV_PLATFORM_API const char* RegistryFile();  // ".\registry.ini"
}  // namespace qv
