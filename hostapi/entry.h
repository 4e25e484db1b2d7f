// The library's exported entry: the host's requests, the two request buffers, and each library's main worker.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/host_callback.h"
#include "hostapi/host_limits.h"

// A Windows build exports the entry through the module-definition file under its decorated name.
#if defined(_WIN32)
#define QV_ENTRY_EXPORT
#else
#define QV_ENTRY_EXPORT __attribute__((visibility("default")))
#endif

// Each of the two buffers that receive the path and the call parameter of a start request. A longer text is not
// cut: the start is refused in the host's message box and nothing runs (a cut parameter would be another command,
// a cut path another settings file).
constexpr std::size_t kRequestBufferBytes = kHostTextChars + 1;

// Answers a request of the host; the 16-bit answer is sign-extended into the result. No exception leaves it.
extern "C" QV_ENTRY_EXPORT int32_t QV_STDCALL Quorvis_Entry(int32_t request, void* record);

// The main worker that every library defines: runs the command named by the parameter (null: none given)
// with the library's own copies of the path and the parameter, which it may use as its own buffers.
int16_t ExecuteCallParameter(char* path, char* parameter);

namespace qv {

// What the release request frees. Set by a library's shared buffer when it first allocates; a library without
// one answers the release request like any unknown request.
void SetReleaseHandler(void (*release)());

// The number of the command the library runs: it goes up by one with each start request the host makes while no
// command of this library runs, and stays while a command runs, also through a start request the host makes
// inside it (a command that has the host call this library again). 0 before the first command.
std::uint32_t CommandRunNumber();

}  // namespace qv
