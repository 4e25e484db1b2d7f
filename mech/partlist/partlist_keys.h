// The keys of the fourteen fields the parts list's CSV file writes (code page 1252, written as byte escapes); the
// fifteen of "STCK2.INI" and the sorted "STCK.INI" are the work files' (mech/positions/work_files.h).
#pragma once

#include <array>

namespace kelvrin {

constexpr const char* kSizeKey = "Gr\xF6\xDF" "e";  // "Größe"

// The keys of the fourteen fields of a CSV line, in the order of the header.
constexpr std::array<const char*, 14> kCsvKeys = {"POS",       "Einheit",   "Bezeichnung", "Norm",      kSizeKey,
                                                   "Gewicht",   "Werkstoff", "Bemerkung",   "Zeichnung", "DreiD",
                                                   "Stueckliste", "Ebene",   "Typ",         "Anzahl"};

}  // namespace kelvrin
