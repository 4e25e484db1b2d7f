// Information blocks of a given size, as another program or an older host may leave them in a drawing: the tests of
// the host's block limit build theirs here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace qv::test {

// The given entries, then entries "Feld100:vvv...", "Feld101:..." of up to 256 bytes each (with its NUL) until the
// block holds exactly `bytes` bytes; a last entry always keeps room for its name.
inline std::vector<std::string> InfoEntriesOfBytes(std::size_t bytes, std::vector<std::string> entries = {}) {
  std::size_t used = 0;
  for (const std::string& entry : entries) used += entry.size() + 1;
  for (int i = 0; used < bytes; ++i) {
    std::size_t take = std::min<std::size_t>(256, bytes - used);
    if (bytes - used > take && bytes - used - take < 16) take -= 16;
    const std::string name = "Feld" + std::to_string(100 + i) + ":";
    entries.push_back(name + std::string(take - 1 - name.size(), 'v'));
    used += take;
  }
  return entries;
}

}  // namespace qv::test
