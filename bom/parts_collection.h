// The parts-list entry made from a group's DB-Info: which groups are parts, the field mapping of the settings
// file, the norm split, the designation taken from the macro name, and the comparison key. No host here.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bom/stk_liste.h"

// 1 when a group of that name is a drawing symbol, feature macro or list form of the suite, never a part.
int IsExcludedSymbolMacro(const char* name);

namespace qv::bom {

// The entry names of the DB-Info that fill an entry's fields: [Map] gives the field of each role, [Felder] the
// name of that field; the extra fields 9 to [Felder] "Anz" by their own [Felder] names.
struct FieldNames {
  std::string position, quantity, unit, locked, type, designation, norm;
  std::vector<std::pair<int, std::string>> extras;  // field number, entry name
};
FieldNames ReadFieldNames(const std::string& dbIni);

// A designation holding "DIN" or "ISO" after its start is split there when the norm is empty: the designation
// keeps what comes before (a blank included), the norm takes the rest; "ISO" wins over "DIN". Returns the number
// of splits made: 0, 1, or 2 when "ISO" split a designation already split at "DIN".
int SplitNorm(std::string& designation, std::string& norm);

// The designation of a part without one: the macro name (ANSI), without its extension (cutExtension) or its
// folder (cutFolder) where those flags ask for it.
std::string DesignationFromMacroName(std::string name, bool cutExtension, bool cutFolder);

// Fills the fields of an entry from its DB-Info, looked up by name (a missing entry gives ""), with the norm split
// and the designation fallback. The macro name must be set already.
void FillEntryFields(CMyStkListe& entry, const FieldNames& names,
                     const std::function<std::string(const std::string&)>& lookup, bool cutExtension,
                     bool cutFolder);

// The entry of the output walk (command 103) and of the structure tree, filled from its DB-Info: the unit as found
// (leading blanks kept; empty gives "Stck"), no designation fallback, `positionAsRead` left alone. Its displayKey
// is the text made while looking the values up: "^ " after the quantity, "^ " unit "^ " (unit without its leading
// blanks), designation "^ " norm "^ " once and once more for each further split, then "^ " and each extra field
// value. So equal parts are those with equal unit, designation, norm and extra fields.
void FillLookupEntryFields(CMyStkListe& entry, const FieldNames& names,
                           const std::function<std::string(const std::string&)>& lookup);

// The comparison key of an entry: "^", then for each field of the view the unit, type, lock mark, designation,
// norm or extra field followed by "^"; positions, quantities, counts and levels never take part. viewFields[0]
// is always 0.
std::string BuildDisplayKey(const CMyStkListe& entry, const std::vector<int>& viewFields);

// Leading blanks and tabs removed.
std::string TrimLeft(std::string text);

}  // namespace qv::bom
