// The arguments or environment of a program the tests start, as execve and posix_spawn take them.
#pragma once

#include <string>
#include <vector>

namespace qv::test {

// Pointers to the texts, ended by a null one; valid while the texts are not changed.
inline std::vector<char*> NullEnded(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace qv::test
