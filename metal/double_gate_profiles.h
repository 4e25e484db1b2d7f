// The profiles of the double gates: the profile slots their dialogs are filled with, and the look-up of a part's
// profile record with the texts of its information block.
#pragma once

#include <string>

#include "foundation/profile_table.h"
#include "metal/format_number.h"
#include "metal/profile_slots.h"

namespace qv {

// Highest key the profile slots of the straight gate's dialog hold, and of the arched gates' dialogs. A file
// with more records fills the slots to their limit.
constexpr int kStraightGateProfileSlots = 1499;
constexpr int kArchedGateProfileSlots = 2499;

// The record whose matchcode equals the text exactly, searched in the first `count` records; the last match wins.
const CQuorProfilliste* FindProfile(const CProfilTabelle& table, int count, const std::string& matchcode);
const CQuorProfilliste* FindProfile(const ProfileSlots& slots, int count, const std::string& matchcode);

// Texts of a part's information block from its profile record; all empty without a record.
struct ProfileTexts {
  std::string articleNumber;  // "IDNR"
  std::string weight;         // "Gewicht", Gewicht/m x length / 1000, "%.3f"
  std::string standard;       // "Norm"
  std::string maker;          // "Hersteller"
  std::string price;          // "Preis", Preis/kg x Gewicht/m x length / 1000, "%.2f"
};
ProfileTexts TextsForPart(const CQuorProfilliste* record, double length);

std::string FormatCount(int value);

}  // namespace qv
