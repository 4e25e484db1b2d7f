// The profiles of the double gates: the profile slots their dialogs are filled with, and the look-up of a part's
// profile record with the texts of its information block.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/profile_table.h"

namespace qv {

// Highest key the slots of the straight gate's dialog hold, and of the arched gates' dialogs.
constexpr int kStraightGateProfileSlots = 1499;
constexpr int kArchedGateProfileSlots = 2499;

// Slot k holds record k of the profile table file (k from 1); slot 0 stays empty. A file with more records than
// the slots hold fills them to their limit.
class ProfileSlots {
 public:
  explicit ProfileSlots(int highestKey) : highestKey_(highestKey) {}

  // Reads "Anz" of the file (default 1) and records 1 to "Anz" (default text "Profil") into the slots, up to the
  // limit. Returns "Anz" as read.
  int Fill(const std::string& file);
  // The record in slot `key`, or null when the slot was not filled.
  const CQuorProfilliste* Slot(int key) const;
  int Filled() const { return static_cast<int>(records_.size()); }
  int HighestKey() const { return highestKey_; }

 private:
  int highestKey_;
  std::vector<std::unique_ptr<CQuorProfilliste>> records_;  // slot k at index k - 1
};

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

// A number with a C format, in the C locale ("%f", "%.1f", "%.2f", "%i").
std::string FormatNumber(const char* format, double value);
std::string FormatCount(int value);

}  // namespace qv
