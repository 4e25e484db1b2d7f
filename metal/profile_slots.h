// Profile slots: the profile table file's records in the fixed places of a dialog, record k in slot k.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/profile_table.h"

namespace qv {

// The slots of the polygon profile and free bar field dialogs: at most this many profiles.
constexpr int kDialogProfileSlots = 2499;

class ProfileSlots {
 public:
  // Slots 1 to capacity; slot 0 is never filled.
  explicit ProfileSlots(int capacity);

  // Empties the slots and reads "Anz" (default 1) and the records "1" to "Anz" of the file by the profile table's
  // rules, record k into slot k. A file with more records than slots fills them to their limit, which is noted for
  // the running command (foundation/cut_on_reading.h). Returns the number of slots filled.
  int Load(const std::string& file);

  int Count() const { return static_cast<int>(records_.size()); }
  int Capacity() const { return capacity_; }
  // Slot k (1 to Count()); null outside.
  const CQuorProfilliste* Slot(int k) const;
  // The last slot whose Matchcode equals the text exactly, case and all; null when none does.
  const CQuorProfilliste* FindLast(const std::string& matchcode) const;

 private:
  int capacity_;
  std::vector<std::unique_ptr<CQuorProfilliste>> records_;
};

}  // namespace qv
