// Parts-list entries from DB-Info values: excluded symbol macros, field mapping, norm split, designation
// fallback and the comparison key of the view.
#include "bom/parts_collection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"
#include "platform/number_text.h"
#include "platform/win_types.h"

namespace {

// The drawing symbols, feature macros and list forms of the other libraries.
constexpr const char* kSymbolMacros[] = {
    "Schweisssymbol.MAC",    "Kantensymbol.MAC",        "Oberflaechensymbol.MAC",   "Schnittsymbol.MAC",
    "LXToleranztab.MAC",     "stcklis.mac",             "stcklis2.mac",             "stcklis3.mac",
    "stcklis4.mac",          "OrnivoBohrung.MAC",       "OrnivoBohrung",            "QuorFreistich.mac",
    "OrnivoSenkung.MAC",     "OrnivoBohrbild.mac",      "OrnivoBohrbild",           "QuorBemassungssymbol.mac",
    "NutQuerschnitt.MAC",    "Koordinatennullpunkt.MAC", "Werkstuecknullpunkt.MAC",
};

}  // namespace

// Returns 1 for a name that equals a listed macro, ignoring case, or that contains ".V2D" after
// its first character; a null name gives 0. For example, "Teil.V2D" gives 1, while ".V2D" alone
// gives 0 because the match is at the start.
int IsExcludedSymbolMacro(const char* name) {
  if (name == nullptr) return 0;
  for (const char* symbol : kSymbolMacros) {
    if (qv::AnsiEqualNoCase(name, symbol)) return 1;
  }
  const char* found = std::strstr(name, ".V2D");
  return found != nullptr && found > name ? 1 : 0;
}

namespace qv::bom {

namespace {

// A number as C's atof reads it; a text that reads as infinite or not a number ("inf", "nan", "1e999") counts as
// 0, so that the sorts and the numbering see ordinary values.
double NumberOf(const std::string& text) {
  const double value = qv::Atof(text.c_str());
  return std::isfinite(value) ? value : 0.0;
}

// A quantity, in single precision: one that does not read as a finite number there ("1e99") counts as 0.
float QuantityOf(const std::string& text) {
  // A value that is finite as a double can still overflow a float: 1e99 becomes infinite after the
  // cast and then counts as 0.
  const float value = static_cast<float>(NumberOf(text));
  return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

// Only spaces and tabs are cut, and only on the left; a text made only of blanks becomes empty.
std::string TrimLeft(std::string text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The seven role names come first. The extra fields follow from kFirstExtraField up to the highest
// field in the file, so the list is empty when that highest field is below the first extra.
FieldNames ReadFieldNames(const std::string& dbIni) {
  FieldNames names;
  names.position = RoleFieldName(dbIni, Role::Position);
  names.quantity = RoleFieldName(dbIni, Role::Quantity);
  names.unit = RoleFieldName(dbIni, Role::Unit);
  names.locked = RoleFieldName(dbIni, Role::Lock);
  names.type = RoleFieldName(dbIni, Role::Type);
  names.designation = RoleFieldName(dbIni, Role::Designation);
  names.norm = RoleFieldName(dbIni, Role::Norm);
  const int highest = HighestField(dbIni, FieldReader::Collection);
  for (int field = kFirstExtraField; field <= highest; ++field) {
    names.extras.emplace_back(field, FieldName(dbIni, field, FieldReader::Collection));
  }
  return names;
}

// Splits only when no norm was given, and only at a "DIN" or "ISO" that is not at the very start.
// "Schraube DIN 933" becomes "Schraube " and "DIN 933", returning 1. "Scheibe ISO 7089 DIN 125"
// splits first at DIN and then at ISO, ending with "Scheibe " and "ISO 7089 " and returning 2.
int SplitNorm(std::string& designation, std::string& norm) {
  if (!norm.empty()) return 0;
  int splits = 0;
  if (const std::size_t din = designation.find("DIN"); din != std::string::npos && din > 0) {
    norm = designation.substr(din);
    designation.resize(din);
    ++splits;
  }
  if (const std::size_t iso = designation.find("ISO"); iso != std::string::npos && iso > 0) {
    norm = designation.substr(iso);
    designation.resize(iso);
    ++splits;
  }
  return splits;
}

// A dot counts as an extension only if it is neither the first nor the last character, and a
// backslash at position 0 is kept. For example, "Lib\Bolt.mac" becomes "Lib\Bolt" and then "Bolt".
std::string DesignationFromMacroName(std::string name, bool cutExtension, bool cutFolder) {
  if (cutExtension) {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < name.size()) name.resize(dot);
  }
  if (cutFolder) {
    const std::size_t slash = name.rfind('\\');
    if (slash != std::string::npos && slash > 0) name.erase(0, slash + 1);
  }
  return name;
}

// `lookup` turns a field name into its value. `positionAsRead` keeps the position as read, a blank
// unit becomes "Stck", and the designation falls back to the macro name, converted from OEM, only
// after the norm split has run.
void FillEntryFields(CMyStkListe& entry, const FieldNames& names,
                     const std::function<std::string(const std::string&)>& lookup, bool cutExtension,
                     bool cutFolder) {
  entry.position = NumberOf(lookup(names.position));
  entry.positionAsRead = entry.position;
  entry.quantity = QuantityOf(lookup(names.quantity));
  entry.unit = TrimLeft(lookup(names.unit));
  if (entry.unit.empty()) entry.unit = "Stck";
  entry.locked = lookup(names.locked);
  entry.type = lookup(names.type);
  entry.designation = TrimLeft(lookup(names.designation));
  entry.norm = TrimLeft(lookup(names.norm));
  SplitNorm(entry.designation, entry.norm);
  if (entry.designation.empty()) {
    entry.designation = DesignationFromMacroName(OemToAnsi(entry.macroName), cutExtension, cutFolder);
  }
  for (const auto& [field, name] : names.extras) entry.SetExtraField(field, TrimLeft(lookup(name)));
}

// Builds a key from "^ " marks: after two leading marks come the trimmed unit, the designation and
// norm, then each extra field. Position and quantity stay out of the key. The stored unit keeps
// its leading blanks; only its copy in the key is trimmed.
void FillLookupEntryFields(CMyStkListe& entry, const FieldNames& names,
                           const std::function<std::string(const std::string&)>& lookup) {
  constexpr const char* kMark = "^ ";
  entry.position = NumberOf(lookup(names.position));
  entry.quantity = QuantityOf(lookup(names.quantity));
  std::string key = kMark;
  entry.unit = lookup(names.unit);
  if (entry.unit.empty()) entry.unit = "Stck";
  key += kMark;
  key += TrimLeft(entry.unit);
  key += kMark;
  entry.locked = lookup(names.locked);
  entry.type = lookup(names.type);
  entry.designation = TrimLeft(lookup(names.designation));
  entry.norm = TrimLeft(lookup(names.norm));
  // A split with two hits adds the designation and norm pair twice, and a split with none still
  // adds it once.
  const int pairs = std::max(1, SplitNorm(entry.designation, entry.norm));
  for (int i = 0; i < pairs; ++i) {
    key += entry.designation;
    key += kMark;
    key += entry.norm;
    key += kMark;
  }
  // The extra fields are numbered on from the first without gaps: room for all of them at once.
  entry.extraFields.reserve(names.extras.size());
  for (const auto& [field, name] : names.extras) {
    entry.SetExtraField(field, TrimLeft(lookup(name)));
    key += kMark;
    key += entry.ExtraField(field);
  }
  entry.displayKey = std::move(key);
}

// Adds one piece ending in '^' per view field, in view order; position adds only the '^', so its
// value never tells entries apart. With the unit "Stck" and the designation "Bolt", the result is
// "Stck^Bolt^". Any other field below kFirstExtraField adds nothing.
std::string BuildDisplayKey(const CMyStkListe& entry, const std::vector<int>& viewFields) {
  std::string key;
  for (const int field : viewFields) {
    switch (field) {
      case kFieldPosition: key += '^'; break;
      case kFieldUnit: key += entry.unit + '^'; break;
      case kFieldType: key += entry.type + '^'; break;
      case kFieldLock: key += entry.locked + '^'; break;
      case kFieldDesignation: key += entry.designation + '^'; break;
      case kFieldNorm: key += entry.norm + '^'; break;
      default:
        if (field >= kFirstExtraField) key += entry.ExtraField(field) + '^';
        break;
    }
  }
  return key;
}

}  // namespace qv::bom
