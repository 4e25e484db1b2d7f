// The transfer file's parts in memory.
#include "exchange/tabulor/transfer_parts.h"

#include <utility>

#include "platform/codepage.h"
#include "platform/profile.h"

namespace tabulor {

// Parts run from 1 to the [Anzahl] count, so a missing count gives none. Columns are shared by all
// parts: a key first met in part 3 gets the next free column, and the rows of parts 1 and 2 stay
// shorter, which Value answers with "".
TransferParts::TransferParts(const std::string& transferPath) {
  const int parts = static_cast<int>(GetPrivateProfileIntA("Anzahl", "Anzahl", 0, transferPath.c_str()));
  for (int r = 1; r <= parts; ++r) {
    std::vector<std::string> part(columns_.size());
    std::vector<bool> seen(columns_.size());
    for (auto& [key, value] : qv::ProfileSection(transferPath, std::to_string(r))) {
      // For a key already known, emplace keeps and returns its existing column.
      const std::size_t column = columns_.emplace(qv::AnsiUpper(key), columns_.size()).first->second;
      if (column >= part.size()) {
        part.resize(column + 1);
        seen.resize(column + 1);
      }
      // A key written twice in a section: the profile functions read its first value.
      if (!seen[column]) part[column] = std::move(value);
      seen[column] = true;
    }
    values_.push_back(std::move(part));
  }
}

std::size_t TransferParts::Column(const std::string& key) const {
  const auto found = columns_.find(qv::AnsiUpper(key));
  return found == columns_.end() ? npos : found->second;
}

// part must lie in 1 to Count(): it indexes values_ without a check.
const std::string& TransferParts::Value(int part, std::size_t column) const {
  static const std::string kNone;
  const std::vector<std::string>& values = values_[static_cast<std::size_t>(part - 1)];
  return column < values.size() ? values[column] : kNone;
}

}  // namespace tabulor
