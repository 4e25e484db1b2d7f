// A file's bytes in one piece.
#include "platform/file_bytes.h"

#include <cstdio>

namespace qv::detail {

std::optional<std::string> FileBytes(const std::string& path) {
  FILE* in = std::fopen(path.c_str(), "rb");
  // An empty file gives an empty string, which is not nullopt.
  if (in == nullptr) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, count);
  std::fclose(in);
  return bytes;
}

}  // namespace qv::detail
