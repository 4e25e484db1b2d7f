// The shared information buffer: the text buffer of element reads and walks, kept across commands.
#pragma once

#include <cstddef>

// Capacity passed to the host with the buffer: its size less the terminating NUL.
constexpr int kSharedBufferCapacity = 32767;

// The buffer is never smaller than this, whatever size the host asks for, so the capacity above always fits.
constexpr std::size_t kSharedBufferMinBytes = 32768;

// The buffer, allocated on first use after load or after the release request at the size the host asks for;
// null when the allocation failed (the next call tries again).
char* GetSharedBuffer();

namespace qv {

// Bytes of the buffer as allocated; 0 while there is none.
std::size_t SharedBufferBytes();

}  // namespace qv
