// Temporary files of the path world: the temporary folder and unique names in it, as the Windows functions give
// them.
#pragma once

#include "platform/file_copy.h"  // DeleteFileA, which the callers of the temporary files use
#include "platform/platform_api.h"
#include "platform/win_types.h"

// The temporary folder's Windows path with its closing backslash: the Windows folder's "TEMP", made when
// missing. Copies at most size - 1 characters and a NUL; returns the path's length (without the NUL), or the
// size it needs (with the NUL) when the buffer is too small; 0 when the folder cannot be made.
QV_PLATFORM_API DWORD GetTempPathA(DWORD size, char* buffer);

// A file "<folder>\<up to three characters of prefix><hex number>.TMP" (name holds kMaxPath bytes). With unique 0
// the number is chosen so that the file is new, and the file is created empty, exclusively: no two callers get
// one name. With another unique the name is only formed, nothing is created. Returns the number used, 0 when
// no file could be created.
QV_PLATFORM_API UINT GetTempFileNameA(const char* folder, const char* prefix, UINT unique, char* name);

// A Windows path fits in this many bytes with its NUL.
constexpr DWORD kMaxPath = 260;
