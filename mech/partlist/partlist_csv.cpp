// The parts list's CSV lines: written, split into fields and mapped to keys. Literals outside ASCII are byte
// escapes (code page 1252), so that both compilers read them alike.
#include "mech/partlist/partlist_csv.h"

#include <cstring>

#include "mech/partlist/partlist_keys.h"

namespace kelvrin {
namespace {

// "Stückliste" and the designation column's header as written (code page 1252).
constexpr const char* kPartsListHeader = "St\xFC" "ckliste";
constexpr const char* kSizeHeader = "Sachnummer / Norm - Kurzbezeichnung";

bool EqualNoCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Double quotes removed at both ends of a field that holds one.
std::string StripQuotes(std::string_view field) {
  if (field.find('"') == std::string_view::npos) return std::string(field);
  std::size_t first = 0, last = field.size();
  while (first < last && field[first] == '"') ++first;
  while (last > first && field[last - 1] == '"') --last;
  return std::string(field.substr(first, last - first));
}

// A quoted field from `from`, just after its opening quote: the index after its closing quote, a doubled quote read
// as one (the field's text appended to `field` when given); npos when the text ends before the closing quote.
std::size_t QuotedFieldEnd(std::string_view text, std::size_t from, std::string* field) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') {
      if (i + 1 < text.size() && text[i + 1] == '"') {
        ++i;
      } else {
        return i + 1;
      }
    }
    if (field != nullptr) *field += text[i];
  }
  return std::string_view::npos;
}

}  // namespace

std::string CsvHeader() {
  return std::string("Pos;Einheit;Bezeichnung;Norm;") + kSizeHeader +
         ";Gewicht;Werkstoff;Bemerkung;Zeichnung;DreiD;" + kPartsListHeader + ";Ebene;Typ;Anzahl;";
}

std::string CsvLine(const std::vector<std::string>& values) {
  std::string line;
  for (const std::string& value : values) {
    line += '"';
    for (char c : value) {
      if (c == '"') line += '"';
      line += c;
    }
    line += "\";";
  }
  return line;
}

std::vector<std::string> SplitCsvFields(std::string_view line, std::size_t maxFields) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  for (;;) {
    if (maxFields != 0 && fields.size() == maxFields) break;
    if (at < line.size() && line[at] == '"') {
      std::string field;
      const std::size_t i = QuotedFieldEnd(line, at + 1, &field);
      if (i == std::string_view::npos) {
        // No closing quote: read as a plain field, its quotes removed at both ends.
        const std::size_t end = line.find(';', at);
        fields.push_back(StripQuotes(line.substr(at, end == std::string_view::npos ? line.npos : end - at)));
        if (end == std::string_view::npos) break;
        at = end + 1;
        continue;
      }
      // Text between the closing quote and the separator belongs to the field.
      const std::size_t end = line.find(';', i);
      field += StripQuotes(line.substr(i, end == std::string_view::npos ? line.npos : end - i));
      fields.push_back(std::move(field));
      if (end == std::string_view::npos) break;
      at = end + 1;
      continue;
    }
    const std::size_t end = line.find(';', at);
    fields.push_back(StripQuotes(line.substr(at, end == std::string_view::npos ? line.npos : end - at)));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return fields;
}

bool EndsInQuotedField(std::string_view text, bool inQuotedField) {
  std::size_t at = 0;
  if (inQuotedField) {
    at = QuotedFieldEnd(text, 0, nullptr);
  } else {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && text[at] == '"') at = QuotedFieldEnd(text, at + 1, nullptr);
  }
  while (at != std::string_view::npos) {
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos) return false;
    at = end + 1;
    if (at < text.size() && text[at] == '"') at = QuotedFieldEnd(text, at + 1, nullptr);
  }
  return true;
}

std::string ImportKeyFor(const std::string& header) {
  if (EqualNoCaseAscii(header, "Pos")) return "POS";
  if (header == kSizeHeader) return kSizeKey;
  if (header == kPartsListHeader) return "Stueckliste";
  return header;
}

}  // namespace kelvrin
