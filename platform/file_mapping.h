// File mappings and their views (CreateFileMappingA, MapViewOfFile), on mmap. A mapping keeps its file open
// after the file's handle is closed; a view keeps its mapping's pages until it is unmapped, as on Windows.
#pragma once

#include "platform/file_handles.h"

constexpr DWORD PAGE_READONLY = 0x02;
constexpr DWORD PAGE_READWRITE = 0x04;
constexpr DWORD FILE_MAP_WRITE = 0x0002;
constexpr DWORD FILE_MAP_READ = 0x0004;

// A mapping of the file of size (high:low) bytes; 0:0 maps the file as long as it is. A file shorter than the
// size grows to it (writable mappings only, as on Windows). From then on no open of any process cuts the file
// short until the mapping, its views and the handle it was made from are all gone (platform/file_sharing.h), and
// the handle's sharing lasts as long. Null on failure: no such file handle, an empty size of an empty file, a
// read-write mapping of a file opened for reading, a file opened for writing only, a size beyond the address
// space. Names and security attributes are not looked at.
QV_PLATFORM_API HANDLE CreateFileMappingA(HANDLE file, void* security, DWORD protection, DWORD sizeHigh,
                                          DWORD sizeLow, const char* name);
// A view of `bytes` bytes from the offset (0 bytes: to the end of the mapping). Null on failure: no such mapping,
// write access to a read-only mapping, an offset that is not a multiple of the page size, a view beyond the end.
QV_PLATFORM_API void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow,
                                    std::size_t bytes);
// Unmaps a view by its address as MapViewOfFile gave it. FALSE for an address that is no view.
QV_PLATFORM_API BOOL UnmapViewOfFile(const void* view);
