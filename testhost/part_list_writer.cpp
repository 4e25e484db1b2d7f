// The part-list generator: parts of the drawing and the value of each SEARCH text for a part.
#include "testhost/part_list_writer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "hostapi/records.h"
#include "platform/codepage.h"
#include "platform/utf16_text.h"

namespace qv {
namespace {

// Its 7 characters are the length that ReadPartListSearches compares and cuts off.
constexpr const char* kSearch = "SEARCH:";

std::string Number(int value) { return std::to_string(value); }

// The first table entry with the number wins; "" when no entry has it.
std::string TableEntryName(const std::vector<TableEntry>& table, int16_t number) {
  for (const TableEntry& entry : table) {
    if (entry.number == number) return entry.name;
  }
  return "";
}

// The name of the top-level group around an element (its own for a top-level group), "" at the top level.
std::string AssemblyName(const Drawing& drawing, const Element& element) {
  // Walks the parents up to the outermost header: an element in group B inside top-level group A
  // gives A's text. A missing header ends the walk at the last one found.
  const Element* outer = element.type == kTypeGroupHeader ? &element : nullptr;
  for (int32_t parent = element.parent; parent != 0;) {
    const Element* header = drawing.Find(parent);
    if (header == nullptr) break;
    outer = header;
    parent = header->parent;
  }
  return outer == nullptr ? "" : outer->text;
}

// The host variables with their values for one part; those the stand-in host has no value for answer "0" (sizes
// and masses) or "" (parameters and variables).
std::string HostVariable(const Drawing& drawing, const Element& part, const std::string& name) {
  const AttributeSet& a = part.attributes;
  const bool group = part.type == kTypeGroupHeader;
  // Only a group answers its name; any other part gives "".
  if (name == "$(3D_OBJ:NAME)") return group ? part.text : "";
  if (name == "$(3D_OBJ:TYPNAME)") return group ? "Baugruppe" : "Element";
  // Pens are reported from one: pen 0 gives "1".
  if (name == "$(ATTR:PEN)") return Number(a.pen + 1);
  if (name == "$(ATTR:STYLE)") return Number(a.lineStyle);
  if (name == "$(ATTR:WIDTH)") return Number(a.width);
  if (name == "$(ATTR:COL)") return Number(a.colour);
  if (name == "$(ATTR:LAY)") return Number(a.layer);
  if (name == "$(ATTR:LAY_BEZ)") return TableEntryName(drawing.layers, a.layer);
  if (name == "$(ATTR:GRP)") return Number(a.group);
  if (name == "$(ATTR:GRP_BEZ)") return TableEntryName(drawing.groups, a.group);
  if (name == "$(BG:NAME)") return AssemblyName(drawing, part);
  if (name == "$(QUOR_PARA:H1)" || name == "$(VARIABLE:Hoehe)") return "";
  return "0";
}

// The value of the information entry `name` ("name:value", leading blanks of the name passed over); "" when none.
std::string InfoValue(const Element& part, const std::string& name) {
  for (const std::string& entry : part.info) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    // The name is compared from the entry's first non-blank up to the colon, so "  Mat:Steel"
    // asked for "Mat" gives "Steel". An entry starting with its colon never matches, and the value
    // keeps any blanks after the colon.
    const std::size_t start = entry.find_first_not_of(' ');
    if (start < colon && entry.compare(start, colon - start, name) == 0) return entry.substr(colon + 1);
  }
  return "";
}

bool IsHostVariable(const std::string& text) {
  for (const std::string& variable : PartListHostVariables()) {
    if (variable == text) return true;
  }
  return false;
}

// A group header is a part only under kPartListAssemblies, and under kPartListTopLevelOnly also
// only with parent 0. Any other element except a group end needs kPartListElements and at least
// one information entry.
bool IsPart(const Element& element, uint8_t flags) {
  if (element.type == kTypeGroupHeader) {
    return (flags & kPartListAssemblies) != 0 && ((flags & kPartListTopLevelOnly) == 0 || element.parent == 0);
  }
  return element.type != kTypeGroupEnd && (flags & kPartListElements) != 0 && !element.info.empty();
}

// Parts are equal when their names and information are: ordered by both, equal parts are neighbours.
struct PartOrder {
  // Orders by text, then by the information entries compared lexicographically.
  bool operator()(const Element* a, const Element* b) const {
    return std::tie(a->text, a->info) < std::tie(b->text, b->info);
  }
};

// How many parts are equal to each part, counted in one pass over them.
std::map<const Element*, int, PartOrder> EqualPartCounts(const std::vector<const Element*>& parts) {
  // The map is keyed by pointer but ordered by PartOrder, so all equal parts share one key:
  // ++counts[part] counts every one of them, and at() with any of them finds that shared count.
  std::map<const Element*, int, PartOrder> counts;
  for (const Element* part : parts) ++counts[part];
  return counts;
}

}  // namespace

std::vector<std::string> ReadPartListSearches(const std::string& formatText) {
  std::vector<std::string> searches;
  std::size_t start = 0;
  // Lines are split at LF and lose one trailing CR. A last line without LF is still read, and a
  // final LF adds no empty line. The prefix is case-sensitive, and only one blank is removed:
  // "SEARCH:  x" gives " x".
  while (start < formatText.size()) {
    std::size_t end = formatText.find('\n', start);
    if (end == std::string::npos) end = formatText.size();
    std::string line = formatText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 7, kSearch) == 0) {
      std::string text = line.substr(7);
      if (!text.empty() && text.front() == ' ') text.erase(0, 1);
      searches.push_back(text);
    }
    start = end + 1;
  }
  return searches;
}

const std::vector<std::string>& PartListHostVariables() {
  // Built once, on the first call.
  static const std::vector<std::string> variables = {
      "$(3D_OBJ:NAME)", "$(3D_OBJ:TYPNAME)", "$(3D_OBJ:LEN)",    "$(3D_OBJ:WID)",    "$(3D_OBJ:HEIGHT)",
      "$(3D_OBJ:RAD1)", "$(3D_OBJ:RAD2)",    "$(3D_OBJ:SWEEPLEN)", "$(3D_OBJ:AREA)", "$(3D_OBJ:VOLUME)",
      "$(3D_OBJ:WEIGHT)", "$(ATTR:PEN)",     "$(ATTR:STYLE)",    "$(ATTR:WIDTH)",    "$(ATTR:COL)",
      "$(ATTR:COL_R)",  "$(ATTR:COL_G)",     "$(ATTR:COL_B)",    "$(ATTR:LAY)",      "$(ATTR:LAY_BEZ)",
      "$(ATTR:GRP)",    "$(ATTR:GRP_BEZ)",   "$(3D_INFO:AREA)",  "$(3D_INFO:VOLUME)", "$(3D_INFO:WEIGHT)",
      "$(BG:NAME)",     "$(QUOR_PARA:H1)",   "$(VARIABLE:Hoehe)"};
  return variables;
}

std::vector<std::string> PartListLines(const Drawing& drawing, const std::vector<std::string>& searches,
                                       uint8_t flags) {
  std::vector<const Element*> parts;
  drawing.ForEach([&](const Element& element) {
    if (IsPart(element, flags)) parts.push_back(&element);
  });
  std::map<const Element*, int, PartOrder> equalCounts;
  // Counts are built only when some search is "%n", the only case in which at() is reached.
  if (std::find(searches.begin(), searches.end(), "%n") != searches.end()) equalCounts = EqualPartCounts(parts);
  std::vector<std::string> lines;
  // The output runs part by part, with one line per search text: 3 parts and 2 searches give 6
  // lines. "%i" is the part's 1-based position among the selected parts.
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const Element& part = *parts[p];
    for (const std::string& search : searches) {
      if (search == "%i") {
        lines.push_back(Number(static_cast<int>(p + 1)));
      } else if (search == "%n") {
        lines.push_back(Number(equalCounts.at(&part)));
      } else if (IsHostVariable(search)) {
        lines.push_back(HostVariable(drawing, part, search));
      } else if (!search.empty() && (search.back() == ':' || search.back() == '=')) {
        lines.push_back(InfoValue(part, search.substr(0, search.size() - 1)));
      } else {
        lines.emplace_back();
      }
    }
  }
  return lines;
}

std::string EncodePartListOutput(const std::vector<std::string>& oemLines) {
  std::string utf8;
  // Each line goes from OEM to UTF-8 and gets CR LF; then the whole text becomes UTF-16LE behind
  // the FF FE byte-order mark, so an empty list gives only the mark.
  for (const std::string& line : oemLines) utf8 += OemToUtf8(line) + "\r\n";
  return "\xFF\xFE" + Utf8ToUtf16Le(utf8);
}

}  // namespace qv
