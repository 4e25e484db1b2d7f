// The position dialog's work on "Macros.txt": equal parts, numbering, rows, views, write-back values.
#include "mech/positions/position_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "mech/positions/position_numbers.h"
#include "platform/codepage.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace kelvrin {
namespace {

// "Größe" in code page 1252.
constexpr const char* kListSize = "Gr\xF6\xDF" "e";
constexpr const char* kListBalloonName = "POSNUM.MAC";
// A key shorter than this is no key: the group's name stands in.
constexpr std::size_t kShortestKey = 3;
// Equal-part sections are named by this and the key, so that no key ("2", "Anzahl") can name a part section or
// the count section.
constexpr const char* kEqualPartPrefix = "Gleichteil:";
// A part the dialog does not show has no row.
constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// As "%i" writes it; without the format parser, which each of the passes' many keys a part would go through.
std::string IntText(int value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string MacKey(int m) { return "mac_" + IntText(m); }

}  // namespace

MacrosFile::MacrosFile(const std::string& windowsPath) : path_(qv::MapSettingsFile(windowsPath)) {}

std::string MacrosFile::Get(int section, const char* key, const char* def) const {
  return Get(IntText(section), key, def);
}

std::string MacrosFile::Get(const std::string& section, const char* key, const char* def) const {
  return qv::ReadProfileString(path_, section, key, def);
}

EntryText MacrosFile::Entries(int section) const { return Entries(IntText(section)); }

EntryText MacrosFile::Entries(const std::string& section) const { return qv::ProfileSection(path_, section); }

int MacrosFile::GetInt(int section, const char* key, int def) const { return GetInt(IntText(section), key, def); }

int MacrosFile::GetInt(const std::string& section, const char* key, int def) const {
  // As GetPrivateProfileIntA reads it, by the mapped path as it is.
  return qv::ProfileIntOf(qv::ReadProfileString(path_, section, key, ""), def);
}

void MacrosFile::Set(int section, const char* key, const std::string& value) const {
  Set(IntText(section), key, value);
}

void MacrosFile::Set(const std::string& section, const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section.c_str(), key, value.c_str(), path_.c_str());
}

void MacrosFile::SetInt(int section, const char* key, int value) const { Set(section, key, IntText(value)); }

void MacrosFile::SetInt(const std::string& section, const char* key, int value) const {
  Set(section, key, IntText(value));
}

int PartCount(const MacrosFile& file) {
  const int count = file.GetInt("Anzahl", "Anzahl");
  const int sections = static_cast<int>(qv::ProfileSectionCount(file.path()));
  return std::clamp(count, 0, sections);
}

std::string SectionNameOf(std::string_view text) {
  std::string name;
  // Blanks at either end would be trimmed from a section name when it is read back.
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    const bool outerBlank = c == ' ' && (first == std::string_view::npos || at < first || at > last);
    if (c == '[' || c == ']' || c == '=' || c == ';' || c == '%' || byte < 0x20 || byte == 0x7F || outerBlank) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      name += escaped;
    } else {
      name += c;
    }
  }
  return name;
}

std::string EqualPartKey(const MacrosFile& file, int section) { return EqualPartKey(file.Entries(section)); }

std::string EqualPartKey(const EntryText& part) {
  std::string key = ValueOf(part, "Bezeichnung") + " " + ValueOf(part, "Norm") + ValueOf(part, kListSize) +
                    ValueOf(part, "Bemerkung") + ValueOf(part, "Werkstoff") + ValueOf(part, "IDNR");
  if (key.size() < kShortestKey) key = ValueOf(part, "Name");
  return kEqualPartPrefix + SectionNameOf(key);
}

std::vector<PartKeyAndNumber> RunEqualPartPass(const MacrosFile& file, int count) {
  const qv::ProfileWriteBatch batch = file.Batch();
  std::vector<PartKeyAndNumber> parts;
  parts.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 1; i <= count; ++i) {
    // The part's keys from one look at its section: of them the pass writes only "Doppel".
    const EntryText part = file.Entries(i);
    const std::string& key = parts.emplace_back(PartKeyAndNumber{EqualPartKey(part), ValueOf(part, "POS")}).key;
    if (ValueOf(part, "Name") == kListBalloonName) {
      file.Set(i, "Doppel", "1");
    } else {
      const int k = file.GetInt(key, "Anzahlgez") + 1;
      file.SetInt(key, "Anzahl", k);
      file.SetInt(key, "Anzahlgez", k);
      if (k > 1) file.Set(i, "Doppel", "1");
    }
    const int m = file.GetInt(key, "MacAnzahl") + 1;
    file.SetInt(key, "MacAnzahl", m);
    file.Set(key, MacKey(m).c_str(), ValueOf(part, "macid"));
  }
  return parts;
}

namespace {

// The 32-bit difference that wraps at the ends of the int range, as WrappingSum.
int WrappingDifference(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

int RunNumberingPass(const MacrosFile& file, int count, int start, int step,
                     const std::vector<PartKeyAndNumber>& parts) {
  const qv::ProfileWriteBatch batch = file.Batch();
  // The numbers the parts hold as the pass starts, the locked parts' among them.
  PositionNumbers numbers;
  for (const PartKeyAndNumber& p : parts) numbers.Hold(p.number, p.key);
  int counter = WrappingDifference(start, step);
  int unlocked = 0;
  for (int i = 1; i <= count; ++i) {
    // The part's keys from one look at its section; each is read before the pass writes it.
    const EntryText part = file.Entries(i);
    if (IntValueOf(part, "Gesperrt") == 1) continue;
    ++unlocked;
    // The equal-part section's keys first, then the part's: each section looked up once, not once a key.
    const std::string& key = parts[static_cast<std::size_t>(i - 1)].key;
    const int counted = file.GetInt(key, "Anzahlgez");
    const int handles = file.GetInt(key, "MacAnzahl");
    // Only a part the write-back goes through takes the handles: it writes equal parts and balloons ("Doppel")
    // through their representative's list, so theirs would never be read, and a set of k equal parts would hold
    // k * k keys.
    const bool writtenThrough = IntValueOf(part, "Doppel") != 1;
    std::vector<std::string> handleTexts;
    if (writtenThrough) {
      for (int m = 1; m <= handles; ++m) handleTexts.push_back(file.Get(key, MacKey(m).c_str()));
    }
    file.SetInt(i, "Anzahlgez", counted);
    file.SetInt(i, "MacAnzahl", handles);
    if (ValueOf(part, "Typ").empty()) file.Set(i, "Typ", "N");
    counter = WrappingSum(counter, step);
    if (ValueOf(part, "POS").empty()) {
      // An equal part's or a balloon's group takes its representative's number; the counter's only fills its section.
      file.SetInt(i, "POS", writtenThrough ? numbers.Give(counter, step, key) : counter);
    }
    for (std::size_t m = 0; m < handleTexts.size(); ++m) {
      file.Set(i, MacKey(static_cast<int>(m) + 1).c_str(), handleTexts[m]);
    }
  }
  return unlocked;
}

DesignationAndNorm SplitDesignation(const std::string& designation, const std::string& norm) {
  const auto indexOf = [](const std::string& text, const char* what) {
    const std::size_t at = text.find(what);
    return at == std::string::npos ? -1 : static_cast<int>(at);
  };
  const int d = indexOf(designation, " DIN");
  const int s = indexOf(designation, " ISO");
  DesignationAndNorm result{designation, norm, false};
  if (d >= 2) result.designation.resize(static_cast<std::size_t>(d));
  const int cutIso = indexOf(result.designation, " ISO");
  if (cutIso >= 2) result.designation.resize(static_cast<std::size_t>(cutIso));
  if (norm.empty() && (d - 1) + s >= 0 && !result.designation.empty()) {
    std::string taken = d > 0 ? designation.substr(static_cast<std::size_t>(d)) : designation;
    const int iso = indexOf(taken, " ISO");
    if (iso > 0) taken = taken.substr(static_cast<std::size_t>(iso));
    taken.erase(0, taken.find_first_not_of(' '));
    result.norm = taken;
    result.normTaken = true;
  }
  return result;
}

namespace {

// Sections 1 ... numbers.size() ascending by their numbers ([0] for section 1), equal numbers in walk order. A
// "POS" that reads as no number ("nan") is neither less nor greater than any: it keeps its place and no part passes
// it, so the parts between two such are ordered among themselves.
std::vector<int> OrderByNumber(const std::vector<double>& numbers) {
  std::vector<int> order(numbers.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k) + 1;
  const auto number = [&](int section) { return numbers[static_cast<std::size_t>(section - 1)]; };
  for (auto from = order.begin(); from != order.end();) {
    const auto to = std::find_if(from, order.end(), [&](int section) { return std::isnan(number(section)); });
    std::stable_sort(from, to, [&](int a, int b) { return number(a) < number(b); });
    from = to == order.end() ? to : to + 1;
  }
  return order;
}

}  // namespace

PositionRow RowOfSection(const MacrosFile& file, int section) { return RowOfSection(file.Entries(section), section); }

PositionRow RowOfSection(const EntryText& part, int section) {
  PositionRow row;
  row.section = section;
  auto& c = row.cells;
  c[kColPos] = ValueOf(part, "POS");
  const int quantity = IntValueOf(part, "Anzahl");
  const int counted = IntValueOf(part, "Anzahlgez");
  c[kColQuantity] = IntText(quantity != 0 ? quantity : counted);
  c[kColUnit] = ValueOf(part, "Einheit", "Stck");
  c[kColDesignation] = ValueOf(part, "Bezeichnung");
  // The walk writes the group's name as the host keeps it (OEM); the dialog and the write-back work in ANSI.
  if (c[kColDesignation].empty()) c[kColDesignation] = qv::OemToAnsi(ValueOf(part, "Name"));
  c[kColNorm] = ValueOf(part, "Norm");
  c[kColIdnr] = ValueOf(part, "IDNR");
  if (c[kColIdnr].empty()) c[kColIdnr] = ValueOf(part, kListSize);
  c[kColMaterial] = ValueOf(part, "Werkstoff");
  c[kColWeight] = ValueOf(part, "Gewicht");
  c[kColRemark] = ValueOf(part, "Bemerkung");
  c[kColDrawing] = ValueOf(part, "Zeichnung");
  c[kColPartsList] = ValueOf(part, "Stueckliste");
  c[kColLevel] = ValueOf(part, "Ebene");
  c[kColType] = ValueOf(part, "Typ");
  c[kColCounted] = IntText(counted);
  return row;
}

std::vector<PositionRow> ReadPositionRows(const MacrosFile& file, int autoQuantity) {
  const qv::ProfileWriteBatch batch = file.Batch();
  const int count = PartCount(file);
  const bool structureView = file.GetInt("Anzahl", "Struktur") == 1;
  // Each part from one look at its section, in walk order: its number, whether it is shown, and its row, whose
  // designation, norm and quantity are written at once (each part's keys only, read before they are written; the
  // order of the parts' writes leaves the file the same). The rows are then put in the dialog's order.
  std::vector<double> numbers(static_cast<std::size_t>(count), 0.0);
  std::vector<PositionRow> walked;
  walked.reserve(static_cast<std::size_t>(count));
  std::vector<std::size_t> rowOf(static_cast<std::size_t>(count) + 1, kNoRow);
  for (int i = 1; i <= count; ++i) {
    const EntryText part = file.Entries(i);
    if (!structureView) numbers[static_cast<std::size_t>(i - 1)] = qv::Atof(ValueOf(part, "POS").c_str());
    if (IntValueOf(part, "Gesperrt") == 1) continue;
    if (!structureView && IntValueOf(part, "Doppel") == 1) continue;
    PositionRow row = RowOfSection(part, i);
    auto& c = row.cells;
    const DesignationAndNorm split = SplitDesignation(c[kColDesignation], c[kColNorm]);
    c[kColDesignation] = split.designation;
    file.Set(i, "Bezeichnung", split.designation);
    if (split.normTaken) {
      c[kColNorm] = split.norm;
      file.Set(i, "Norm", split.norm);
    }
    const int quantity = IntValueOf(part, "Anzahl");
    const int counted = IntValueOf(part, "Anzahlgez");
    if (autoQuantity == 1 || quantity == 0) {
      c[kColQuantity] = IntText(counted);
      file.SetInt(i, "Anzahl", counted);
    } else {
      c[kColQuantity] = IntText(quantity);
    }
    rowOf[static_cast<std::size_t>(i)] = walked.size();
    walked.push_back(std::move(row));
  }
  // Where each row goes, then the rows put there in place: each moved along its cycle of the order, so that no
  // second list of rows is made.
  std::vector<std::size_t> place(walked.size());
  std::size_t next = 0;
  for (int i : OrderByNumber(numbers)) {
    const std::size_t row = rowOf[static_cast<std::size_t>(i)];
    if (row != kNoRow) place[row] = next++;
  }
  for (std::size_t k = 0; k < walked.size(); ++k) {
    while (place[k] != k) {
      std::swap(walked[k], walked[place[k]]);
      std::swap(place[k], place[place[k]]);
    }
  }
  return walked;
}

void NumberForStructureView(const MacrosFile& file, int start, int step) {
  const qv::ProfileWriteBatch batch = file.Batch();
  file.Set("Anzahl", "Struktur", "1");
  const int count = PartCount(file);
  for (int j = 1; j <= count; ++j) {
    file.SetInt(j, "POS", start + (j - 1) * step);
    file.Set(j, "Anzahl", "1");
  }
}

void ClearForGroupedView(const MacrosFile& file) {
  const qv::ProfileWriteBatch batch = file.Batch();
  file.Set("Anzahl", "Struktur", "0");
  const int count = PartCount(file);
  for (int j = 1; j <= count; ++j) {
    file.Set(j, "POS", " ");
    file.Set(j, "Anzahl", "0");
  }
}

PositionValues WriteBackValues(const MacrosFile& file, int section) { return WriteBackValues(file.Entries(section)); }

PositionValues WriteBackValues(const EntryText& part) {
  PositionValues v;
  v.pos = ValueOf(part, "POS");
  v.unit = ValueOf(part, "Einheit", "Stck");
  v.type = ValueOf(part, "Typ");
  v.level = ValueOf(part, "Ebene");
  v.designation = ValueOf(part, "Bezeichnung");
  v.norm = ValueOf(part, "Norm");
  v.size = ValueOf(part, kListSize);
  v.material = ValueOf(part, "Werkstoff");
  v.weight = ValueOf(part, "Gewicht");
  v.remark = ValueOf(part, "Bemerkung");
  v.drawing = ValueOf(part, "Zeichnung");
  v.partsList = ValueOf(part, "Stueckliste");
  v.idnr = ValueOf(part, "IDNR");
  v.quantity = IntValueOf(part, "Anzahl");
  v.lockedInDialog = IntValueOf(part, "Gesperrt-1") == 1;
  return v;
}

}  // namespace kelvrin
