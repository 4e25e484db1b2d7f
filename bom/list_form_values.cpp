// The values and lines of the list forms and of the list's text file.
#include "bom/list_form_values.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "platform/number_text.h"

namespace qv::bom {
namespace {

// The profile keys of the title texts, in the order of TitleText.
constexpr const char* kTitleKeys[] = {"Name",    "Draftsman", "Number",  "Draftdate",
                                      "Checker", "Checkdate", "Normman", "Normdate"};

// The title keywords of the forms and the title text each shows.
struct TitleKeyword {
  const char* keyword;
  TitleText title;
};
constexpr TitleKeyword kTitleKeywords[] = {
    {"Zeichnungsbez", kTitleName},   {"Zeichnungsnr", kTitleNumber}, {"Zeichner", kTitleDraftsman},
    {"ZDatum", kTitleDraftdate},     {"Prüfer", kTitleChecker},      {"PDatum", kTitleCheckdate},
    {"NormPrüfer", kTitleNormman},   {"NDatum", kTitleNormdate},     {"Blatt", kTitleSheet},
    {"vBl", kTitleSheets},
};

// As "%.0f" writes it (to_chars with a precision rounds as printf does), without printf's cost: a list form shows
// two such numbers a row.
std::string NoDecimals(double value) {
  char text[400];  // the whole digits of the greatest double, 309 of them, and a sign
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0).ptr;
  return std::string(text, end);
}

bool Passes(const CMyStkListe& entry, const OutputFilter& filter) {
  if (entry.locked == "1") return false;
  return !(filter.onlyLevel1 && entry.level > 1);
}

// A field as written into the text file: quoted only when it would split or break the line.
std::string FileField(const std::string& value, char separator) {
  if (value.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

const char* TitleKey(TitleText title) { return title < kTitleSheet ? kTitleKeys[title] : ""; }

std::vector<CMyStkListe*> SelectForForms(const std::vector<CMyStkListe*>& entries, const OutputFilter& filter,
                                         const std::function<void(int)>& taken) {
  std::vector<CMyStkListe*> selected;
  int lastGroup = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CMyStkListe& entry = *entries[i];
    if (entry.groupNo == lastGroup) continue;
    if (filter.onlyLevel1 && entry.level > 1) continue;
    if (filter.onlyBalloons && entry.isBalloon == 0) continue;
    if (entry.locked == "1") continue;
    lastGroup = entry.groupNo;
    selected.push_back(entries[i]);
    if (taken) taken(static_cast<int>(i));
  }
  return selected;
}

std::vector<const CMyStkListe*> SelectForFile(const std::vector<CMyStkListe*>& entries, const OutputFilter& filter) {
  // Each group's first entry in list order that passes, the groups in the order of their numbers.
  std::map<int, const CMyStkListe*> firstOfGroup;
  for (const CMyStkListe* entry : entries) {
    if ((entry->isBalloon != 0) != filter.onlyBalloons) continue;
    if (entry->groupNo < 0 || entry->groupNo > static_cast<int>(entries.size())) continue;
    if (!Passes(*entry, filter)) continue;
    firstOfGroup.emplace(entry->groupNo, entry);
  }
  std::vector<const CMyStkListe*> listed;
  listed.reserve(firstOfGroup.size());
  for (const auto& [group, entry] : firstOfGroup) listed.push_back(entry);
  return listed;
}

std::string KeywordValue(const std::string& keyword, const CMyStkListe& entry, const ExtraKeywords& extras,
                         const TitleTexts& titles, bool& title) {
  if (keyword == "POS") return NoDecimals(entry.position);
  if (keyword == "Anzahl") return NoDecimals(entry.quantity);
  if (keyword == "Einheit") return entry.unit;
  if (keyword == "Bezeichnung") return entry.designation;
  if (keyword == "Norm") return entry.norm;
  for (const auto& [field, name] : extras) {
    if (keyword == name) return entry.ExtraField(field);
  }
  for (const TitleKeyword& t : kTitleKeywords) {
    if (keyword == t.keyword) {
      title = true;
      return titles[t.title];
    }
  }
  return " ";
}

FilledField FillField(const std::string& keyword, const std::vector<CMyStkListe*>& selected, int start,
                      int rowsPerForm, const ExtraKeywords& extras, const TitleTexts& titles) {
  FilledField field;
  field.lines.push_back(keyword);
  field.nextIndex = start;
  const int n = static_cast<int>(selected.size());
  if (start < 0) {
    // The header of a stacked list stands before any entry: only its title fields have a value.
    static const CMyStkListe kNoEntry;
    bool title = false;
    std::string value = KeywordValue(keyword, kNoEntry, {}, titles, title);
    if (title) field.lines.push_back(std::move(value));
    return field;
  }
  const int rows = std::max(rowsPerForm, 1);
  for (int i = start; i < n; ++i) {
    bool title = false;
    std::string value = KeywordValue(keyword, *selected[static_cast<std::size_t>(i)], extras, titles, title);
    field.nextIndex = i + 1;
    if (title) {
      // A title field shows its one value, whatever the rows.
      if (field.lines.size() == 1) field.lines.push_back(std::move(value));
    } else {
      field.lines.push_back(std::move(value));
    }
    if (field.nextIndex - start >= rows) break;
  }
  return field;
}

int SheetCount(int entries, int rowsPerForm) {
  if (entries <= 0 || rowsPerForm <= 0) return 0;
  return (entries + rowsPerForm - 1) / rowsPerForm;
}

bool StackedRowStops(double y, double heightY, double step) {
  return step <= 0 ? y < heightY + step : y > heightY - step;
}

char OutputSeparator(int setting) { return setting == 1 ? ';' : ','; }

std::string OutputFileHeader(char separator) {
  constexpr const char* kNames[] = {"POS",       "Anzahl",  "Einheit",   "Bezeichnung", "Norm",       "IDNR",
                                    "Werkstoff", "Gewicht", "Bemerkung", "Zeichnung",   "Stueckliste"};
  std::string line;
  for (const char* name : kNames) {
    if (!line.empty()) line += separator;
    line += name;
  }
  return line + '\n';
}

std::string OutputFileLine(const CMyStkListe& entry, char separator) {
  // The first part: with the semicolon its points become decimal commas, the unit's included.
  std::string first[] = {qv::Printf("%f", entry.position), qv::Printf("%f", entry.quantity), entry.unit};
  std::string line;
  for (std::string& value : first) {
    if (separator == ';') std::replace(value.begin(), value.end(), '.', ',');
    line += FileField(value, separator) + separator;
  }
  line += FileField(entry.designation, separator) + separator;
  line += FileField(entry.norm, separator) + separator;
  for (int field = kFirstExtraField; field <= kFirstExtraField + 5; ++field) {
    line += FileField(entry.ExtraField(field), separator) + separator;
  }
  return line + '\n';
}

}  // namespace qv::bom
