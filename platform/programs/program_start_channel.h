// The channel between the host and the platform's program starter (platform/programs/starter/program_starter_main.cpp):
// the starter tells the host, one report each, that the program runs (its process id) or could not be started (the
// reason), then how it ended; the host asks it to end the program at once. Both ends use only calls that a signal
// handler may make.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace qv::program_start {

struct Report {
  int kind = 0;
  int value = 0;
};
constexpr int kProgramRuns = 1;        // value: its process id
constexpr int kProgramNotStarted = 2;  // value: the error
constexpr int kProgramExited = 3;      // value: its exit code
constexpr int kProgramSignalled = 4;   // value: the signal that ended it

// The host's one request: end the program (SIGKILL), unless it has ended already.
constexpr char kEndRequest = 'k';

// The descriptor the starter finds the channel on; 0 to 2 are the program's standard streams.
constexpr int kStarterChannel = 3;

// Sends the bytes over the channel (a socket): false when the other end has gone, without a signal.
inline bool SendBytes(int descriptor, const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t count = ::send(descriptor, at, size, MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    at += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

// The bytes read: all asked for, fewer at the end of the stream or on an error.
inline std::size_t ReceiveBytes(int descriptor, void* data, std::size_t size) {
  char* at = static_cast<char*>(data);
  std::size_t read = 0;
  while (read < size) {
    const ssize_t count = ::read(descriptor, at + read, size - read);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    read += static_cast<std::size_t>(count);
  }
  return read;
}

}  // namespace qv::program_start
