// Reads an .xlsx file through tests/support/read_xlsx.py (Python's own zip and XML libraries, independent of
// the writer): the lines it prints, UTF-8.
#pragma once

#include <cstdio>
#include <string>

namespace qv::test {

// "sheet\t<name>\tvisible", "<sheet>!<ref>\t<text>\t<format>", "name\t<name>\t<formula>", one per line; "" when the
// file cannot be read.
inline std::string ReadXlsx(const std::string& path) {
  const std::string command = std::string(QV_TEST_PYTHON3 " '") + QV_TEST_SOURCE_DIR + "/tests/support/read_xlsx.py' '" + path +
                              "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  return pclose(pipe) == 0 ? text : std::string();
}

}  // namespace qv::test
