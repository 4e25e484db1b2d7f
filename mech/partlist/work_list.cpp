// The list build and the two sorts of the parts list's work files.
#include "mech/partlist/work_list.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mech/partlist/partlist_keys.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace kelvrin {
namespace {

// The text sort compares at most this many characters of a value, as its table held them.
constexpr std::size_t kSortTextChars = 199;

// An integer as the profile functions read one: leading blanks, a sign, the decimal digits.
int LeadingInt(const std::string& text) { return std::atoi(text.c_str()); }

void WriteEntry(const std::string& file, int section, const EntryText& source) {
  const std::string name = std::to_string(section);
  for (const char* key : kStck2Keys) {
    WritePrivateProfileStringA(name.c_str(), key, ValueOf(source, key).c_str(), file.c_str());
  }
}

bool WriteInOrder(const std::string& stck, const std::vector<EntryText>& entries,
                  const std::vector<int>& order) {
  qv::ProfileWriteBatch batch(stck);
  for (std::size_t j = 0; j < order.size(); ++j) {
    WriteEntry(stck, static_cast<int>(j) + 1, entries[static_cast<std::size_t>(order[j])]);
  }
  return batch.Commit();
}

std::vector<EntryText> ReadEntries(const std::string& file, int count) {
  std::vector<EntryText> entries;
  entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int a = 1; a <= count; ++a) entries.push_back(ReadEntry(file, a));
  return entries;
}

}  // namespace

std::string ValueOf(const EntryText& entry, const char* key, const char* def) {
  // The key's length once, not at each name compared.
  const std::string_view wanted(key);
  for (const auto& [name, value] : entry) {
    if (qv::AnsiEqualNoCase(name, wanted)) return value;
  }
  return def;
}

int IntValueOf(const EntryText& entry, const char* key, int def) { return qv::ProfileIntOf(ValueOf(entry, key), def); }

EntryText ReadEntry(const std::string& file, int section) { return qv::ProfileSection(file, std::to_string(section)); }

int BuildPositionListFiles(const std::string& stck, const std::string& stck2, int entryCount, bool levelFilter) {
  // The kept position values; the table grows with the list.
  std::vector<double> kept;
  qv::ProfileWriteBatch batch(stck2);
  int next = 1;
  for (int a = 1; a <= entryCount; ++a) {
    const EntryText entry = ReadEntry(stck, a);
    if (levelFilter && LeadingInt(ValueOf(entry, "Ebene")) > 1) continue;
    if (LeadingInt(ValueOf(entry, "Gesperrt")) == 1) continue;
    const double position = qv::Atof(ValueOf(entry, "POS").c_str());
    if (position == 0.0 || std::find(kept.begin(), kept.end(), position) != kept.end()) continue;
    kept.push_back(position);
    WriteEntry(stck2, next, entry);
    ++next;
  }
  if (!batch.Commit()) return -1;
  return next - 1;
}

std::vector<int> TextOrder(const std::vector<std::string>& values) {
  std::vector<int> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Swapping the first neighbouring pair out of order and starting again until none is left ends in the one
  // order whose equal values keep their places: the stable sort.
  auto cut = [&](int i) {
    const std::string& v = values[static_cast<std::size_t>(i)];
    return std::string_view(v).substr(0, std::min(v.size(), kSortTextChars));
  };
  // The character traits compare as unsigned characters, as strcmp does.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cut(a).compare(cut(b)) < 0; });
  return order;
}

std::vector<int> PositionOrder(const std::vector<double>& values) {
  std::vector<int> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      if (values[static_cast<std::size_t>(order[i])] > values[static_cast<std::size_t>(order[i + 1])]) {
        std::swap(order[i], order[i + 1]);
        swapped = true;
      }
    }
  }
  return order;
}

bool SortListByTextFiles(const std::string& stck2, const std::string& stck, int count, const char* key) {
  const std::vector<EntryText> entries = ReadEntries(stck2, count);
  std::vector<std::string> values;
  values.reserve(entries.size());
  for (const EntryText& entry : entries) values.push_back(ValueOf(entry, key));
  return WriteInOrder(stck, entries, TextOrder(values));
}

bool SortListByPositionFiles(const std::string& stck2, const std::string& stck, int count) {
  const std::vector<EntryText> entries = ReadEntries(stck2, count);
  std::vector<double> values;
  values.reserve(entries.size());
  for (const EntryText& entry : entries) values.push_back(qv::Atof(ValueOf(entry, "POS").c_str()));
  return WriteInOrder(stck, entries, PositionOrder(values));
}

}  // namespace kelvrin
