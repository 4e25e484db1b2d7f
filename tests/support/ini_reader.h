// Reads settings files back through tests/support/read_ini.py (Python's configparser, strict), independent of the
// profile functions the suite writes them with: a section or a key written twice, or a line that is neither a
// section, a key nor a comment, is configparser's error instead of a reading. Several files are read by one start
// of Python: a test keeps a copy of a file after each of its cases (IniSnapshots) and reads them at the end.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codepage.h"
#include "tests/support/temp_folder.h"

namespace qv::test {

struct IniRead {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  std::string error;  // configparser's refusal; "" when the file was read
  std::vector<std::pair<std::string, Entries>> sections;  // in file order; names and values in code page 1252

  std::vector<std::string> SectionNames() const {
    std::vector<std::string> names;
    for (const auto& section : sections) names.push_back(section.first);
    return names;
  }
  // The keys of the section with their values as configparser gives them (blanks around taken away, quotes kept);
  // none when there is no such section.
  Entries Section(const std::string& name) const {
    for (const auto& section : sections) {
      if (section.first == name) return section.second;
    }
    return {};
  }
  // A key's value as configparser gives it; "(none)" when the section or the key is missing.
  std::string Value(const std::string& section, const std::string& key) const {
    for (const auto& [name, value] : Section(section)) {
      if (name == key) return value;
    }
    return "(none)";
  }
};

// The files in the order given; each reading's error says where Python itself failed.
inline std::vector<IniRead> ReadInis(const std::vector<std::string>& paths) {
  std::string command = std::string("python3 '") + QV_TEST_SOURCE_DIR + "/tests/support/read_ini.py'";
  for (const std::string& path : paths) command += " '" + path + "'";
  std::vector<IniRead> reads(paths.size());
  std::string text;
  int status = -1;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
    status = pclose(pipe);
  }
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (status != 0 || !json.is_array() || json.size() != paths.size()) {
    for (IniRead& read : reads) read.error = "read_ini.py: " + text;
    return reads;
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (json[i].contains("error")) {
      reads[i].error = Utf8ToAnsi(json[i]["error"].get<std::string>());
      continue;
    }
    for (const auto& section : json[i]["sections"]) {
      IniRead::Entries entries;
      for (const auto& entry : section[1]) {
        entries.emplace_back(Utf8ToAnsi(entry[0].get<std::string>()), Utf8ToAnsi(entry[1].get<std::string>()));
      }
      reads[i].sections.emplace_back(Utf8ToAnsi(section[0].get<std::string>()), std::move(entries));
    }
  }
  return reads;
}

inline IniRead ReadIni(const std::string& path) { return ReadInis({path}).front(); }

// Copies of settings files as they were at moments of a test, read together at its end.
class IniSnapshots {
 public:
  // Keeps the file as it is now; the index of the copy.
  std::size_t Take(const std::filesystem::path& file) {
    const std::filesystem::path copy = folder_.path() / (std::to_string(copies_.size()) + ".ini");
    std::filesystem::copy_file(file, copy);
    copies_.push_back(copy.string());
    return copies_.size() - 1;
  }
  std::vector<IniRead> Read() const { return ReadInis(copies_); }

 private:
  TempFolder folder_;
  std::vector<std::string> copies_;
};

}  // namespace qv::test
