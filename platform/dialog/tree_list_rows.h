// The rows of the outside tree-list control, counted from 0 in the order shown, with room left where rows were last
// removed: a removal moves only the rows between it and that room, not every row after it, so that removals going
// down the list (a structure list removes its balloons and merged rows so) cost what the rows removed cost, however
// many rows follow them.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace qv::detail {

// One row of the outside tree-list control (tree_list_ctrl.h).
struct TreeListRow {
  std::string text;  // the tree column's text
  int sequence = 0;
  int level = 1;
  long data = 0;
  std::string keyText;
  std::vector<std::string> cells;  // by column; column 0 is unused, column 1 shows the tree column's text
  int picture = 0;
  long backColour = -1;  // -1: none set
  std::string summary;
};

class TreeListRows {
 public:
  std::size_t size() const { return slots_.size() - (roomEnd_ - roomBegin_); }
  bool empty() const { return size() == 0; }
  TreeListRow& operator[](std::size_t row) { return slots_[SlotOf(row)]; }
  const TreeListRow& operator[](std::size_t row) const { return slots_[SlotOf(row)]; }
  TreeListRow& back() { return (*this)[size() - 1]; }

  // A new row after the last; the rows there stay where they are. The room never lies after the last row.
  TreeListRow& emplace_back() { return slots_.emplace_back(); }
  // Removes the rows from `first` up to, not including, `last`.
  void erase(std::size_t first, std::size_t last);
  void clear();

 private:
  std::size_t SlotOf(std::size_t row) const { return row < roomBegin_ ? row : row + (roomEnd_ - roomBegin_); }
  // Moves the room so that it begins before the row `row`.
  void MoveRoomTo(std::size_t row);

  // A deque: rows are added one at a time by the hundred thousand, and growing never moves the rows already there.
  std::deque<TreeListRow> slots_;
  // The slots from roomBegin_ up to roomEnd_ hold no row.
  std::size_t roomBegin_ = 0;
  std::size_t roomEnd_ = 0;
};

}  // namespace qv::detail
