// The profiles of the double gates: profile slots, look-ups and the texts of a part's information block.
#include "metal/double_gate_profiles.h"

#include <algorithm>
#include <cstdio>

namespace qv {

const CQuorProfilliste* FindProfile(const CProfilTabelle& table, int count, const std::string& matchcode) {
  const CQuorProfilliste* found = nullptr;
  // Capping at the table's size keeps a count larger than the table from reading past it; a count
  // of 0 or below finds nothing and returns null.
  const INT_PTR last = std::min<INT_PTR>(count, table.GetSize());
  for (INT_PTR i = 0; i < last; ++i) {
    if (matchcode == table.GetAt(i)->matchcode) found = table.GetAt(i);
  }
  return found;
}

const CQuorProfilliste* FindProfile(const ProfileSlots& slots, int count, const std::string& matchcode) {
  const CQuorProfilliste* found = nullptr;
  const int last = std::min(count, slots.Count());
  // Slot keys start at 1, so key 0 is never searched.
  for (int key = 1; key <= last; ++key) {
    if (matchcode == slots.Slot(key)->matchcode) found = slots.Slot(key);
  }
  return found;
}

std::string FormatCount(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  return text;
}

ProfileTexts TextsForPart(const CQuorProfilliste* record, double length) {
  if (record == nullptr) return {};
  // Length is in millimetres and Gewicht/m is per metre: 2.5 per metre over 1200 gives a weight of
  // 3.000, and a Preis/kg of 4 then gives 12.00.
  const double weight = record->gewichtProMeter * length / 1000.0;
  return ProfileTexts{record->artikelnummer, FormatNumber("%.3f", weight), record->norm, record->hersteller,
                      FormatNumber("%.2f", record->preisProKg * weight)};
}

}  // namespace qv
