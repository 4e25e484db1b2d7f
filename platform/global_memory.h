// Global memory blocks (GlobalAlloc and its kin): movable memory by handle, locked to reach it.
#pragma once

#include <cstddef>

#include "platform/win_types.h"

using HGLOBAL = struct HGLOBAL__*;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A block of the size (zeroed with GMEM_ZEROINIT); null when the memory is short.
QV_PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's memory; the block never moves here, so every lock gives the same address.
QV_PLATFORM_API void* GlobalLock(HGLOBAL block);
// TRUE while locks remain, FALSE once the last is undone (or for a block not locked).
QV_PLATFORM_API BOOL GlobalUnlock(HGLOBAL block);
// Frees the block; null on success, the handle when it is no block.
QV_PLATFORM_API HGLOBAL GlobalFree(HGLOBAL block);
