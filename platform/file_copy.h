// Copying and deleting files by their Windows paths.
#pragma once

#include "platform/win_types.h"

// Copies the file; an existing target is overwritten unless failIfExists. FALSE when the source cannot be read,
// the target exists and must not be overwritten, or the target cannot be written (a partial target is removed).
QV_PLATFORM_API BOOL CopyFileA(const char* source, const char* target, BOOL failIfExists);
// Deletes the file. FALSE when there is no such file or it cannot be deleted (a folder is no file).
QV_PLATFORM_API BOOL DeleteFileA(const char* path);
