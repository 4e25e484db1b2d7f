// The hole table "Bohrungen.ini": hole types, their standards and executions, and per standard and execution the
// size records, from which a hole's diameters are taken by its type index.
#pragma once

#include <string>
#include <vector>

// Sections and keys of the table.
constexpr const char* kHoleTypesSection = "Dadodaridi_Typ";
// A type, standard or execution key that is missing reads as this name.
constexpr const char* kMissingTableName = "Fehler";

// Type indices: the position of the type name in the sorted type list. Index 1 is drawn with the thread arc,
// index 2 with the countersink circle; any other index is read as a plain drilling.
constexpr int kTypeDrilling = 0;
constexpr int kTypeTapped = 1;
constexpr int kTypeCountersunk = 2;

// "%s_Norm", "%s_Ausführung" of a type; "%s-%s" of a standard and an execution (the size section).
std::string StandardsSection(const std::string& typeName);
std::string ExecutionsSection(const std::string& typeName);
std::string SizeSection(const std::string& standard, const std::string& execution);

// The names of a section: keys "1" .. "Anz" in key order, a missing key as "Fehler"; none when "Anz" is missing or
// lies beyond CDatenDat::kMaxRecords (the user is told, as for every reader of the table).
std::vector<std::string> ReadTableNames(const char* file, const std::string& section);

// The field that names a size record: 1 for countersinks (index 2), else 0.
int SizeNameField(int typeIndex);

// The size names of a size section in file order. Records that do not split into fields (empty, or without
// ";") name no size and are passed over.
std::vector<std::string> ReadSizeNames(const char* file, const std::string& section, int typeIndex);

// The diameters of one hole.
struct HoleDiameters {
  bool found = false;  // a record of that size exists (a plain drilling is drawn without one)
  double drill = 0.0;
  double thread = 0.0;  // thread or outer diameter
  double countersink = 0.0;
  double chamfer = 0.0;
  bool chamferOn = false;  // a countersink record with a chamfer above 0 draws the chamfer circle in this pass
};

// Looks the size text up in the size section (exact, with case) and takes the diameters by the type index:
//   0: drill = field 0 (without a record: the size text evaluated by the host), thread and countersink = drill;
//   1: drill = field 1, thread = field 2, countersink = drill;
//   2: drill = field 2, thread = countersink = field 3, chamfer = field 4 (above 0 switches the chamfer on).
// Types 0 and 1 have no chamfer in the table: their chamfer circle takes the drill diameter. Types 1 and 2 without
// a record are not found: nothing is known to draw them with. Fields are evaluated by the host.
HoleDiameters LookUpHoleSize(const char* file, const std::string& section, int typeIndex, const std::string& size);
