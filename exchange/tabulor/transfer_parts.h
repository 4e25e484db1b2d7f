// The parts of a transfer file, read once for every table of a run: the file is the run's own temporary file,
// made under a name only the run knows and removed after the cells, so nothing changes it while they are filled.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tabulor {

class TransferParts {
 public:
  // [Anzahl] "Anzahl" parts, each the section "[%i]" as the profile functions read it.
  explicit TransferParts(const std::string& transferPath);

  int Count() const { return static_cast<int>(values_.size()); }
  // A key's place among the keys of the file (names compare without case, as the profile functions compare them);
  // npos when no part has it.
  std::size_t Column(const std::string& key) const;
  // The value of part r (from 1) under the column, as ReadProfileString gives it with the default "".
  const std::string& Value(int part, std::size_t column) const;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::unordered_map<std::string, std::size_t> columns_;  // key in upper case -> column
  std::vector<std::vector<std::string>> values_;          // per part, per column; "" for a key it lacks
};

}  // namespace tabulor
