// The keys of one entry of Kelvrin's parts list as the cleaned list "STCK2.INI" and the sorted "STCK.INI" hold
// them, in their order, and the fourteen the CSV file writes (code page 1252, written as byte escapes).
#pragma once

#include <array>

namespace kelvrin {

constexpr const char* kSizeKey = "Gr\xF6\xDF" "e";  // "Größe"

// The fifteen keys of a section of "STCK2.INI" and of the sorted "STCK.INI", in this order.
constexpr std::array<const char*, 15> kEntryKeys = {
    "Beschreibung", "POS",         "Einheit", "Bezeichnung", "Norm", kSizeKey, "Gewicht", "Werkstoff",
    "Bemerkung",    "Zeichnung",   "Stueckliste", "DreiD",   "Ebene", "Typ",   "Anzahl"};

// The keys of the fourteen fields of a CSV line, in the order of the header.
constexpr std::array<const char*, 14> kCsvKeys = {"POS",       "Einheit",   "Bezeichnung", "Norm",      kSizeKey,
                                                   "Gewicht",   "Werkstoff", "Bemerkung",   "Zeichnung", "DreiD",
                                                   "Stueckliste", "Ebene",   "Typ",         "Anzahl"};

}  // namespace kelvrin
