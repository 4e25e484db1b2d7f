// Profile slots: the profile table file's records in fixed places, read to the slots' limit.
#include "metal/profile_slots.h"

#include <algorithm>
#include <string>


namespace qv {

ProfileSlots::ProfileSlots(int capacity) : capacity_(std::max(capacity, 0)) {}

int ProfileSlots::Load(const std::string& file) {
  records_.clear();
  // The records past the slots are not read; the command says so at its end.
  const int count = ReadProfileCount(file, 1, capacity_);
  for (int k = 1; k <= count; ++k) {
    auto record = std::make_unique<CQuorProfilliste>();
    ParseProfileRecord(ReadProfileRecordLine(file, k), record.get(), file, k);
    records_.push_back(std::move(record));
  }
  return Count();
}

const CQuorProfilliste* ProfileSlots::Slot(int k) const {
  if (k < 1 || k > Count()) return nullptr;
  return records_[static_cast<std::size_t>(k - 1)].get();
}

const CQuorProfilliste* ProfileSlots::FindLast(const std::string& matchcode) const {
  const CQuorProfilliste* found = nullptr;
  for (const auto& record : records_) {
    if (matchcode == record->matchcode) found = record.get();
  }
  return found;
}

}  // namespace qv
