// The entries of combo boxes and list boxes: sorted insertion, searches without case, the selection.
#include "platform/dialog/list_items.h"

#include <algorithm>

#include "platform/codepage.h"

namespace qv::detail {

namespace {

// The plain letter an upper-case letter of code page 1252 sorts with (0 when it is plain already).
char PlainLetter(unsigned char upper) {
  switch (upper) {
    case 0x8A: return 'S';  // Š
    case 0x8C: return 'O';  // Œ
    case 0x8E: return 'Z';  // Ž
    case 0x9F: return 'Y';  // Ÿ
    case 0xDF: return 'S';  // ß
    default: break;
  }
  if (upper >= 0xC0 && upper <= 0xC6) return 'A';
  if (upper == 0xC7) return 'C';
  if (upper >= 0xC8 && upper <= 0xCB) return 'E';
  if (upper >= 0xCC && upper <= 0xCF) return 'I';
  if (upper == 0xD0) return 'D';
  if (upper == 0xD1) return 'N';
  if ((upper >= 0xD2 && upper <= 0xD6) || upper == 0xD8) return 'O';
  if (upper >= 0xD9 && upper <= 0xDC) return 'U';
  if (upper == 0xDD) return 'Y';
  return 0;
}

// Folds a byte to its sorting letter: AnsiToUpper first, then PlainLetter, so a lower-case letter,
// its upper-case form and their accented forms share one key wherever PlainLetter maps them.
unsigned char PrimaryKey(char c) {
  const auto upper = static_cast<unsigned char>(AnsiToUpper(c));
  const char plain = PlainLetter(upper);
  return plain != 0 ? static_cast<unsigned char>(plain) : upper;
}

// The size check comes first so that substr always takes the whole prefix length; an empty prefix
// matches every entry.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && AnsiEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Only a combo box shows its selection as its text; a list box has no text to update, and curSel
// -1 gives the empty text through EntryText.
void ShowSelection(WindowState& list) {
  if (list.kind == ControlKind::ComboBox) list.text = EntryText(list, list.curSel);
}

}  // namespace

bool IsSortedList(const WindowState& list) {
  if (list.kind == ControlKind::ComboBox) return (list.style & CBS_SORT) != 0;
  if (list.kind == ControlKind::ListBox) return (list.style & LBS_SORT) != 0;
  return false;
}

// Three passes: the folded keys byte by byte, then the length, then case-insensitive order, then
// raw bytes. Example: "ab" against "abc" gives -1 from the length once the common keys agree; "ab"
// against "Ab" ties on keys, length and case, and the byte pass gives 1 because 'A' is below 'a'.
int CompareListTexts(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char ka = PrimaryKey(a[i]);
    const unsigned char kb = PrimaryKey(b[i]);
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  if (const int noCase = AnsiCompareNoCase(a, b); noCase != 0) return noCase;
  // Returns exactly -1, 0 or 1; 0 only for identical bytes.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

bool ValidEntry(const WindowState& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.items.size();
}

std::string EntryText(const WindowState& list, int index) {
  return ValidEntry(list, index) ? list.items[static_cast<std::size_t>(index)] : std::string();
}

int AddEntry(WindowState& list, const std::string& text) {
  std::size_t at = list.items.size();
  // upper_bound needs the items already sorted by CompareListTexts, so every insert into a sorted
  // list must come through here. Example: items "a", "b", "b" and text "b" give at = 3.
  if (IsSortedList(list)) {
    // After the entries that sort equal, so that equal texts keep the order they were added in.
    const auto after = std::upper_bound(list.items.begin(), list.items.end(), text,
                                        [](const std::string& a, const std::string& b) {
                                          return CompareListTexts(a, b) < 0;
                                        });
    at = static_cast<std::size_t>(after - list.items.begin());
  }
  return InsertEntry(list, static_cast<int>(at), text);
}

// -1 appends, and index may equal the size. itemData is kept the same length as items, with 0 for
// the new entry.
int InsertEntry(WindowState& list, int index, const std::string& text) {
  if (index == -1) index = static_cast<int>(list.items.size());
  if (index < 0 || static_cast<std::size_t>(index) > list.items.size()) return -1;
  list.items.insert(list.items.begin() + index, text);
  list.itemData.insert(list.itemData.begin() + index, 0);
  // A selection at or after the insert point moves up one so that it stays on the same text; -1 is
  // never shifted because index is not negative here.
  if (list.curSel >= index) ++list.curSel;
  return index;
}

// Returns the count left, not the index. Deleting the selected entry clears curSel but leaves a
// combo box's text as it was; a later selection shifts down.
int DeleteEntry(WindowState& list, int index) {
  if (!ValidEntry(list, index)) return -1;
  list.items.erase(list.items.begin() + index);
  list.itemData.erase(list.itemData.begin() + index);
  if (list.curSel == index) {
    list.curSel = -1;
  } else if (list.curSel > index) {
    --list.curSel;
  }
  return static_cast<int>(list.items.size());
}

// For a combo box the edit text and its selection range are reset as well.
void ResetEntries(WindowState& list) {
  list.items.clear();
  list.itemData.clear();
  list.curSel = -1;
  if (list.kind == ControlKind::ComboBox) {
    list.text.clear();
    list.selStart = list.selEnd = 0;
  }
}

int FindEntry(const WindowState& list, int startAfter, std::string_view text, bool exact) {
  const int count = static_cast<int>(list.items.size());
  if (count == 0) return -1;
  // Any startAfter outside -1..count-1 searches from the first entry.
  if (startAfter < -1 || startAfter >= count) startAfter = -1;
  for (int step = 1; step <= count; ++step) {
    // Each entry is visited once, startAfter itself last. Example: count 3, startAfter 1 visits 2,
    // 0, 1.
    const int index = (startAfter + step) % count;
    const std::string& entry = list.items[static_cast<std::size_t>(index)];
    if (exact ? AnsiEqualNoCase(entry, text) : StartsWithNoCase(entry, text)) return index;
  }
  return -1;
}

int SelectEntry(WindowState& list, int index) {
  if (!ValidEntry(list, index)) {
    list.curSel = -1;
    ShowSelection(list);
    return -1;
  }
  list.curSel = index;
  ShowSelection(list);
  return index;
}

int SelectEntryByPrefix(WindowState& list, int startAfter, std::string_view text) {
  const int found = FindEntry(list, startAfter, text, false);
  // A failed search returns before SelectEntry, so the selection stays as it was.
  return found < 0 ? -1 : SelectEntry(list, found);
}

}  // namespace qv::detail
