// A library's own entries merged into a group's information block that others write into too.
#include "foundation/info_merge.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"
#include "platform/message_box.h"

namespace qv {
namespace {

// Each OEM byte as the Windows code page's lower-case letter: names compare in one code page, without case.
const std::array<char, 256>& OemFold() {
  // Built once: each byte is converted from OEM to the Windows code page and lowered there, so OEM
  // bytes whose ANSI letters differ only in case fold alike.
  static const std::array<char, 256> table = [] {
    std::array<char, 256> fold{};
    for (int b = 0; b < 256; ++b) {
      const std::string ansi = OemToAnsi(std::string(1, static_cast<char>(b)));
      fold[static_cast<std::size_t>(b)] = AnsiToLower(ansi[0]);
    }
    return fold;
  }();
  return table;
}

bool IsNameBlank(char c) { return c == ' ' || c == '\t'; }

// The name an entry bears: the text before its first ':', blanks and tabs around it taken off; none without ':'.
bool NameOf(std::string_view entry, std::string_view& name) {
  const std::size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return false;
  std::size_t begin = 0;
  std::size_t end = colon;
  while (begin < end && IsNameBlank(entry[begin])) ++begin;
  while (end > begin && IsNameBlank(entry[end - 1])) --end;
  // For "  Part No : 12" the name is "Part No"; ":x" gives an empty name.
  name = entry.substr(begin, end - begin);
  return true;
}

}  // namespace

InfoEntryNames::InfoEntryNames(const std::vector<std::string>& ansiNames) {
  const std::array<char, 256>& fold = OemFold();
  folded_.reserve(ansiNames.size());
  for (const std::string& name : ansiNames) {
    // As an entry holds the name: a character OEM lacks compares as its stored form.
    std::string oem = AnsiToOem(name);
    // Folded through the same table that Bears applies to each entry byte, so "ABC" matches an
    // entry "abc: 1".
    for (char& c : oem) c = fold[static_cast<unsigned char>(c)];
    folded_.push_back(std::move(oem));
  }
}

bool InfoEntryNames::Bears(std::string_view oemEntry) const {
  std::string_view name;
  if (!NameOf(oemEntry, name)) return false;
  const std::array<char, 256>& fold = OemFold();
  for (const std::string& candidate : folded_) {
    if (candidate.size() != name.size()) continue;
    bool equal = true;
    for (std::size_t i = 0; i < name.size() && equal; ++i) {
      equal = fold[static_cast<unsigned char>(name[i])] == candidate[i];
    }
    if (equal) return true;
  }
  return false;
}

MergedInfo MergeInfoEntries(const char* text, int32_t count, std::size_t capacity, const InfoEntryNames& names,
                            const std::vector<std::string>& written, std::size_t limit) {
  MergedInfo merged;
  std::size_t writtenBytes = 0;
  int32_t writtenFit = 0;
  for (const std::string& entry : written) {
    // The writer's entries claim the block first, each with its NUL; the first that would pass the
    // limit ends them, along with every one after it.
    if (writtenBytes + entry.size() + 1 > limit) break;
    writtenBytes += entry.size() + 1;
    ++writtenFit;
  }
  merged.text.reserve(std::min(limit, capacity + writtenBytes));
  // With limit 100 and written entries of 9 and 19 characters, writtenBytes is 30 and room is 70.
  const std::size_t room = limit - writtenBytes;
  std::size_t offset = 0;
  for (int32_t i = 0; text != nullptr && i < count && offset < capacity; ++i) {
    // Bounded by the bytes left, so an entry without its NUL ends at capacity; the offset then
    // passes capacity and the loop stops.
    const std::size_t length = strnlen(text + offset, capacity - offset);
    const std::string_view entry(text + offset, length);
    offset += length + 1;
    if (names.Bears(entry)) continue;
    // Once one entry is cut, every later one is dropped even if it would fit: with room 70,
    // entries of 39 and 34 characters need 40, then 75, so the second and all after it go.
    if (merged.cut) continue;
    if (merged.text.size() + length + 1 > room) {
      merged.cut = true;
      continue;
    }
    merged.text.append(entry);
    merged.text += '\0';
    ++merged.count;
  }
  for (int32_t i = 0; i < writtenFit; ++i) {
    const std::string& entry = written[static_cast<std::size_t>(i)];
    merged.text.append(entry);
    merged.text += '\0';
    ++merged.count;
  }
  return merged;
}

void LostEntryParts::Add(const std::string& part) {
  // insert tells whether the text is new, so a repeat keeps its first place and is listed once.
  if (seen_.insert(part).second) parts_.push_back(part);
}

std::string LostEntryParts::Lines() const {
  std::string lines;
  const std::size_t listed = std::min(parts_.size(), kLostPartsListed);
  for (std::size_t i = 0; i < listed; ++i) lines += parts_[i] + "\n";
  // With 23 parts, twenty lines are followed by "und 3 weitere".
  if (parts_.size() > listed) lines += "und " + std::to_string(parts_.size() - listed) + " weitere\n";
  return lines;
}

std::string LostEntryParts::Message(const std::string& lead) const { return lead + "\n" + Lines(); }

void LostEntryParts::Say(const std::string& lead) const {
  if (!Empty()) AfxMessageBox(Message(lead), MB_OK);
}

}  // namespace qv
