// Reads settings and work files back through Python, independent of the profile functions the suite writes them
// with, in two ways:
// - ReadIni / ReadInis / IniSnapshots: tests/support/read_ini.py, Python's configparser, strict: a section or a key
//   written twice, or a line that is neither a section, a key nor a comment, is configparser's error instead of a
//   reading. A test keeps a copy of a file after each of its cases (IniSnapshots) and reads them at the end.
// - ReadIniAsPlatform / ReadInisAsPlatform: tests/support/read_ini_as_platform.py, a reader of its own that reads
//   as the platform does (the first of a repeated section or key counts, a line that is neither is passed over)
//   and lists every section head as it stands: for the work files, whose lines need not all be keys.
// Several files are read by one start of Python.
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

namespace detail {

// Runs a reader script of tests/support on the files (Debian's python3, as tools/setup.sh installs it); its output,
// standard error included, and whether it ended well.
inline bool RunIniReader(const char* script, const std::vector<std::string>& paths, std::string& output) {
  std::string command = std::string(QV_TEST_PYTHON3 " '") + QV_TEST_SOURCE_DIR + "/tests/support/" + script + "'";
  for (const std::string& path : paths) command += " '" + path + "'";
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  return pclose(pipe) == 0;
}

}  // namespace detail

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
  std::vector<IniRead> reads(paths.size());
  std::string text;
  const bool ran = detail::RunIniReader("read_ini.py", paths, text);
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!ran || !json.is_array() || json.size() != paths.size()) {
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

// A settings or work file as read_ini_as_platform.py reads it: the section heads as they stand, and each section's
// keys as the platform takes them, the first of a repeated section or key counting.
struct PlatformIniRead {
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
inline std::vector<PlatformIniRead> ReadInisAsPlatform(const std::vector<std::string>& paths) {
  std::vector<PlatformIniRead> results(paths.size());
  std::string text;
  if (!detail::RunIniReader("read_ini_as_platform.py", paths, text)) return results;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return results;
  for (std::size_t i = 0; i < results.size() && i < json.size(); ++i) {
    if (json[i].is_null()) continue;
    results[i].heads = json[i].at("heads").get<std::vector<std::string>>();
    results[i].sections = json[i].at("sections").get<std::vector<std::pair<std::string, PlatformIniRead::Keys>>>();
    results[i].read = true;
  }
  return results;
}

inline PlatformIniRead ReadIniAsPlatform(const std::string& path) {
  return ReadInisAsPlatform(std::vector<std::string>{path}).front();
}

}  // namespace qv::test
