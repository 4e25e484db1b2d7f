// Reads a settings or work file through tests/support/work_file_ini.py (Python, independent of the suite's
// profile functions): the section heads as they stand, and each section's keys as a reader takes them, the first
// of a repeated section or key counting.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace qv::test {

struct IniRead {
  using Keys = std::vector<std::pair<std::string, std::string>>;
  std::vector<std::string> heads;                        // every section head in file order, repeats included
  std::vector<std::pair<std::string, Keys>> sections;    // the sections that count, their keys in file order
  bool read = false;                                     // the reader ran and read the file

  // The section of that name (with case), or nullptr.
  const Keys* Section(const std::string& name) const {
    for (const auto& [n, keys] : sections) {
      if (n == name) return &keys;
    }
    return nullptr;
  }
  // The value of the key (with case) in that section, or "(none)".
  std::string Value(const std::string& section, const std::string& key) const {
    if (const Keys* keys = Section(section)) {
      for (const auto& [k, v] : *keys) {
        if (k == key) return v;
      }
    }
    return "(none)";
  }
};

// Each file named, in one run of the reader; a file that cannot be read is left unread (`read` false).
inline std::vector<IniRead> ReadIniIndependently(const std::vector<std::string>& paths) {
  std::string command = std::string("python3 '") + QV_TEST_SOURCE_DIR + "/tests/support/work_file_ini.py'";
  for (const std::string& path : paths) command += " '" + path + "'";
  std::vector<IniRead> results(paths.size());
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return results;
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  if (pclose(pipe) != 0) return results;
  const nlohmann::json json = nlohmann::json::parse(text);
  for (std::size_t i = 0; i < results.size() && i < json.size(); ++i) {
    if (json[i].is_null()) continue;
    results[i].heads = json[i].at("heads").get<std::vector<std::string>>();
    results[i].sections = json[i].at("sections").get<std::vector<std::pair<std::string, IniRead::Keys>>>();
    results[i].read = true;
  }
  return results;
}

inline IniRead ReadIniIndependently(const std::string& path) {
  return ReadIniIndependently(std::vector<std::string>{path}).front();
}

}  // namespace qv::test
