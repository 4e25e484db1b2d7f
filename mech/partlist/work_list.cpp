// The list build and the two sorts of the parts list's work files.
#include "mech/partlist/work_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "mech/partlist/partlist_keys.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace kelvrin {
namespace {

// The text sort compares at most this many characters of a value, as its table held them.
constexpr std::size_t kSortTextChars = 199;

// An integer as the profile functions read one: leading blanks, a sign, the decimal digits.
int LeadingInt(const std::string& text) { return std::atoi(text.c_str()); }

// The lines of the entry's section of a work file after its head: the fifteen keys, each value as the profile
// functions write one (its line breaks blanks).
std::string SectionBody(const EntryText& entry) {
  const std::vector<std::string> values = ValuesOf(entry, kStck2Keys);
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    text += kStck2Keys[k];
    text += '=';
    text += WorkFileLine(values[k]);
    text += '\n';
  }
  return text;
}

std::string SectionHead(std::size_t section) { return "[" + std::to_string(section) + "]\n"; }

// A work file made anew from the texts of its sections, written whole or not at all (its old content stays then).
class WorkFileWriter {
 public:
  explicit WorkFileWriter(const std::string& file) : replacement_(file, "w") {}
  void Add(const std::string& sectionText) {
    if (replacement_.Stream() != nullptr) std::fwrite(sectionText.data(), 1, sectionText.size(), replacement_.Stream());
  }
  bool Commit() { return replacement_.Stream() != nullptr && replacement_.Commit(); }

 private:
  qv::FileReplacement replacement_;
};

// Sections 1 ... count of stck2 written to stck in the order of their values, which `valueOf` takes of each. Only
// the values and the sections' texts are kept in between, not the entries.
template <class Value, class Order>
bool WriteSorted(const std::string& stck2, const std::string& stck, int count, Value valueOf, Order order) {
  std::vector<decltype(valueOf(EntryText{}))> values;
  std::vector<std::string> bodies;
  ForEachEntry(stck2, count, [&](const EntryText& entry) {
    values.push_back(valueOf(entry));
    bodies.push_back(SectionBody(entry));
  });
  WorkFileWriter writer(stck);
  const std::vector<int> sorted = order(values);
  for (std::size_t j = 0; j < sorted.size(); ++j) {
    writer.Add(SectionHead(j + 1) + bodies[static_cast<std::size_t>(sorted[j])]);
  }
  return writer.Commit();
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

std::vector<std::string> ValuesOf(const EntryText& entry, std::span<const char* const> keys) {
  std::vector<std::string> values(keys.size());
  // The work files' writers put the keys in their order: where the entry's first names are the first keys, each
  // is its key's first match (the keys differ from each other), and the rest are looked for after them.
  std::size_t same = 0;
  while (same < entry.size() && same < keys.size() && qv::AnsiEqualNoCase(entry[same].first, keys[same])) {
    values[same] = entry[same].second;
    ++same;
  }
  for (std::size_t k = same; k < keys.size(); ++k) {
    const std::string_view wanted(keys[k]);
    for (std::size_t j = same; j < entry.size(); ++j) {
      if (!qv::AnsiEqualNoCase(entry[j].first, wanted)) continue;
      values[k] = entry[j].second;
      break;
    }
  }
  return values;
}

int IntValueOf(const EntryText& entry, const char* key, int def) { return qv::ProfileIntOf(ValueOf(entry, key), def); }

EntryText ReadEntry(const std::string& file, int section) { return qv::ProfileSection(file, std::to_string(section)); }

void ForEachEntry(const std::string& file, int count, const std::function<void(const EntryText&)>& take) {
  // Mapped once, not at each section: a list holds tens of thousands.
  const std::string mapped = qv::MapSettingsFile(file);
  for (int a = 1; a <= count; ++a) take(ReadEntry(mapped, a));
}

int BuildPositionListFiles(const std::string& stck, const std::string& stck2, int entryCount, bool levelFilter) {
  // The kept position values, looked up at once however long the list: the table grows with it. A position that is
  // no number (NaN) equals no kept one, as it equals nothing.
  std::unordered_set<double> kept;
  WorkFileWriter writer(stck2);
  int next = 1;
  ForEachEntry(stck, entryCount, [&](const EntryText& entry) {
    if (levelFilter && LeadingInt(ValueOf(entry, "Ebene")) > 1) return;
    if (LeadingInt(ValueOf(entry, "Gesperrt")) == 1) return;
    const double position = qv::Atof(ValueOf(entry, "POS").c_str());
    if (position == 0.0 || kept.count(position) != 0) return;
    kept.insert(position);
    writer.Add(SectionHead(static_cast<std::size_t>(next)) + SectionBody(entry));
    ++next;
  });
  if (!writer.Commit()) return -1;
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
  // Passes that swap each neighbouring pair whose first value is greater, until one swaps nothing, end in the
  // stable sort of the values. A value that is no number (NaN) is greater and smaller than none: it never moves and
  // nothing passes it, so each stretch between two such values is sorted on its own.
  const auto less = [&](int a, int b) {
    return values[static_cast<std::size_t>(a)] < values[static_cast<std::size_t>(b)];
  };
  auto from = order.begin();
  for (auto at = order.begin(); at != order.end(); ++at) {
    if (!std::isnan(values[static_cast<std::size_t>(*at)])) continue;
    std::stable_sort(from, at, less);
    from = at + 1;
  }
  std::stable_sort(from, order.end(), less);
  return order;
}

bool SortListByTextFiles(const std::string& stck2, const std::string& stck, int count, const char* key) {
  return WriteSorted(stck2, stck, count, [key](const EntryText& entry) { return ValueOf(entry, key); }, TextOrder);
}

bool SortListByPositionFiles(const std::string& stck2, const std::string& stck, int count) {
  return WriteSorted(
      stck2, stck, count, [](const EntryText& entry) { return qv::Atof(ValueOf(entry, "POS").c_str()); },
      PositionOrder);
}

}  // namespace kelvrin
