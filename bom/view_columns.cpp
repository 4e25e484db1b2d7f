// The columns of a list view written anew, each column's settings going with its field.
#include "bom/view_columns.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "bom/bom_settings.h"
#include "platform/codepage.h"
#include "platform/profile.h"

namespace qv::bom {
namespace {

// The keys a view keeps per column, each followed by the column's number from 1.
constexpr std::array<const char*, 4> kColumnKeys = {"Breite_", "Filter_", "FilterTyp_", "BreiteStrukturBaum_"};
// The sort keys, each holding a column index counted from 0.
constexpr int kSortKeys = 3;

// The keys of a view section by their names in upper case (key names compare without case); the first of a key
// written twice, as a read takes it.
using SectionKeys = std::unordered_map<std::string, std::string>;

SectionKeys ReadSectionKeys(const std::string& dbIni, const std::string& section) {
  SectionKeys keys;
  for (auto& [key, value] : ProfileSection(dbIni, section)) keys.emplace(AnsiUpper(key), std::move(value));
  return keys;
}

const std::string* FindKey(const SectionKeys& keys, const std::string& key) {
  const auto found = keys.find(AnsiUpper(key));
  return found == keys.end() ? nullptr : &found->second;
}

struct StoredColumn {
  int field = 0;  // as the list shows it: a column without its key shows field 0
  std::array<const std::string*, kColumnKeys.size()> settings{};
  bool taken = false;
};

}  // namespace

std::vector<std::optional<int>> StoredViewColumns(const std::string& dbIni, const std::string& view) {
  const SectionKeys keys = ReadSectionKeys(dbIni, ViewSection(view));
  std::vector<std::optional<int>> fields;
  const int count = ColumnCount(dbIni, view);
  for (int i = 1; i <= count; ++i) {
    const std::string* value = FindKey(keys, std::to_string(i));
    fields.push_back(value != nullptr ? std::optional<int>(ProfileIntOf(*value, 0)) : std::nullopt);
  }
  return fields;
}

int StoreViewColumns(const std::string& dbIni, const std::string& view, const std::vector<std::optional<int>>& fields) {
  const std::string section = ViewSection(view);
  const SectionKeys keys = ReadSectionKeys(dbIni, section);
  const int stored = ColumnCount(dbIni, view);
  std::vector<StoredColumn> before(static_cast<std::size_t>(stored));
  for (int i = 1; i <= stored; ++i) {
    StoredColumn& column = before[static_cast<std::size_t>(i - 1)];
    if (const std::string* value = FindKey(keys, std::to_string(i))) column.field = ProfileIntOf(*value, 0);
    for (std::size_t k = 0; k < kColumnKeys.size(); ++k) column.settings[k] = FindKey(keys, kColumnKeys[k] + std::to_string(i));
  }

  auto write = [&](const std::string& key, const char* value) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value, dbIni.c_str());
  };
  // The old columns' keys go, also those of the places the new columns take.
  const int last = std::max(stored, static_cast<int>(fields.size()));
  for (int i = 0; i <= last; ++i) {
    write(std::to_string(i), nullptr);
    if (i == 0) continue;
    for (const char* key : kColumnKeys) write(key + std::to_string(i), nullptr);
  }

  std::vector<int> movedTo(before.size(), -1);
  int count = 0;
  for (std::size_t r = 0; r < fields.size(); ++r) {
    if (!fields[r]) continue;
    const int column = static_cast<int>(r) + 1;
    write(std::to_string(column), std::to_string(*fields[r]).c_str());
    count = column;
    const auto from = std::find_if(before.begin(), before.end(),
                                   [&](const StoredColumn& c) { return !c.taken && c.field == *fields[r]; });
    if (from == before.end()) continue;
    from->taken = true;
    movedTo[static_cast<std::size_t>(from - before.begin())] = static_cast<int>(r);
    for (std::size_t k = 0; k < kColumnKeys.size(); ++k) {
      if (from->settings[k] != nullptr) write(kColumnKeys[k] + std::to_string(column), from->settings[k]->c_str());
    }
  }

  for (int k = 1; k <= kSortKeys; ++k) {
    const std::string key = "Multisort" + std::to_string(k);
    const std::string* value = FindKey(keys, key);
    if (value == nullptr) continue;
    const int index = ProfileIntOf(*value, -1);
    if (index < 0) continue;
    const int moved = index < stored ? movedTo[static_cast<std::size_t>(index)] : index - stored + count;
    write(key, std::to_string(moved).c_str());
  }
  return count;
}

}  // namespace qv::bom
