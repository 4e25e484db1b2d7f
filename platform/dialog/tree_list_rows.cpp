// The tree list's rows with the room their last removal left: moved along with the removals, given back when it
// reaches the last row or holds more slots than there are rows.
#include "platform/dialog/tree_list_rows.h"

#include <algorithm>
#include <cstddef>

namespace qv::detail {

void TreeListRows::MoveRoomTo(std::size_t row) {
  const std::size_t room = roomEnd_ - roomBegin_;
  const auto at = [&](std::size_t slot) { return slots_.begin() + static_cast<std::ptrdiff_t>(slot); };
  if (room == 0) {
    roomBegin_ = roomEnd_ = row;
    return;
  }
  if (row < roomBegin_) {
    std::move_backward(at(row), at(roomBegin_), at(roomEnd_));
  } else if (row > roomBegin_) {
    std::move(at(roomEnd_), at(roomEnd_ + (row - roomBegin_)), at(roomBegin_));
  }
  roomBegin_ = row;
  roomEnd_ = row + room;
}

void TreeListRows::erase(std::size_t first, std::size_t last) {
  last = std::min(last, size());
  if (first >= last) return;
  MoveRoomTo(first);
  for (std::size_t slot = roomEnd_; slot < roomEnd_ + (last - first); ++slot) slots_[slot] = TreeListRow{};
  roomEnd_ += last - first;
  // Room that holds more slots than there are rows goes: the rows after it move up once, a cost the removals that
  // made the room have paid for.
  if (roomEnd_ - roomBegin_ > size()) MoveRoomTo(size());
  // Room after the last row holds nothing worth keeping: a row added goes after the last slot.
  if (roomEnd_ == slots_.size()) {
    slots_.resize(roomBegin_);
    roomEnd_ = roomBegin_;
  }
}

void TreeListRows::clear() {
  slots_.clear();
  roomBegin_ = roomEnd_ = 0;
}

}  // namespace qv::detail
