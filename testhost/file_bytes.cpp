// A file's bytes read at once through one descriptor.
#include "testhost/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

std::string ReadFileBytes(const std::string& posixPath, bool* opened) {
  std::string bytes;
  const int file = posixPath.empty() ? -1 : ::open(posixPath.c_str(), O_RDONLY | O_CLOEXEC);
  *opened = file >= 0;
  if (file < 0) return bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t count = ::read(file, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(file);
  return bytes;
}

}  // namespace qv
