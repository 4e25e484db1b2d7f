// Reading the hole table: names of types, standards and executions, size names and a hole's diameters.
#include "patterns/dadodaridi/hole_table.h"

#include "hostapi/host_functions.h"
#include "patterns/common/daten_dat.h"

namespace {

// The loops below read keys 1 up to this count, so a count of 0 or less reads nothing and yields
// an empty list.
int RecordsToRead(CDatenDat& table, const std::string& section) { return table.ReadCountWithinBound(section.c_str()); }

}  // namespace

// For example, type "X" gives the section "X_Norm".
std::string StandardsSection(const std::string& typeName) { return typeName + "_Norm"; }

// "_Ausführung", its "ü" as the 1252 byte the table holds, so that both compilers read the same section.
std::string ExecutionsSection(const std::string& typeName) { return typeName + "_Ausf\xFChrung"; }

// For example, standard "S" and execution "E" give the size section "S-E".
std::string SizeSection(const std::string& standard, const std::string& execution) {
  return standard + "-" + execution;
}

// ReadEntry leaves the entry's text in table.line, with "Fehler" for a missing key. Every key
// gives one name, so duplicates and error names stay in the list at their key's position.
std::vector<std::string> ReadTableNames(const char* file, const std::string& section) {
  CDatenDat table;
  table.SetFileName(file);
  const int count = RecordsToRead(table, section);
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    table.ReadEntry(i, section.c_str(), kMissingTableName);
    names.emplace_back(table.line);
  }
  return names;
}

// Countersink records are named by their second field; every other type index, unknown ones
// included, uses the first field.
int SizeNameField(int typeIndex) { return typeIndex == kTypeCountersunk ? 1 : 0; }

std::vector<std::string> ReadSizeNames(const char* file, const std::string& section, int typeIndex) {
  CDatenDat table;
  table.SetFileName(file);
  const int count = RecordsToRead(table, section);
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    // Because records that do not split are skipped, a name's position in the list can differ from
    // its record number.
    if (table.ReadEntry(i, section.c_str(), "") != CDatenDat::kSplit) continue;
    names.emplace_back(table.Field(SizeNameField(typeIndex)));
  }
  return names;
}

HoleDiameters LookUpHoleSize(const char* file, const std::string& section, int typeIndex, const std::string& size) {
  CDatenDat table;
  table.SetFileName(file);
  const int count = RecordsToRead(table, section);
  bool matched = false;
  // The loop stops at the first exact match. The table then still holds that record's fields,
  // which the GetDouble calls below read.
  for (int i = 1; i <= count && !matched; ++i) {
    if (table.ReadEntry(i, section.c_str(), "") != CDatenDat::kSplit) continue;
    matched = size == table.Field(SizeNameField(typeIndex));
  }

  HoleDiameters hole;
  hole.found = matched;
  switch (typeIndex) {
    case kTypeTapped:
      // Without a match, the fields would belong to whatever record was read last, so nothing is
      // taken from them.
      if (!matched) return hole;
      hole.drill = table.GetDouble(1);
      hole.thread = table.GetDouble(2);
      hole.countersink = hole.drill;
      hole.chamfer = hole.drill;
      return hole;
    case kTypeCountersunk:
      if (!matched) return hole;
      hole.drill = table.GetDouble(2);
      hole.thread = table.GetDouble(3);
      hole.countersink = hole.thread;
      hole.chamfer = table.GetDouble(4);
      hole.chamferOn = hole.chamfer > 0.0;
      return hole;
    default:
      // A plain drilling is drawn without a record too: the size text is the drill diameter.
      if (matched) {
        hole.drill = table.GetDouble(0);
      } else {
        // The host leaves the value untouched for a text it cannot evaluate, so such a size keeps
        // a drill diameter of 0.0 and is still reported as found.
        HostEvaluateNumber(size.c_str(), &hole.drill);
      }
      hole.found = true;
      hole.thread = hole.countersink = hole.chamfer = hole.drill;
      return hole;
  }
}
