// The items of a standard tree control: each linked to its parent, its first and last child and its neighbours
// among its siblings, found by handle. Every step through the tree (a child, a sibling, the parent, an insert
// beside a sibling, the unlinking of a subtree) costs the same in a tree of a hundred thousand items as in one of
// ten; only a walk of the whole tree costs what the tree holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/dialog/win_messages.h"

namespace qv::detail {

// One item; the handles are the tree's own numbers, never reused, 0 for none.
struct TreeItem {
  uintptr_t handle = 0;
  uintptr_t parent = 0;  // 0: a top-level item
  uintptr_t firstChild = 0;
  uintptr_t lastChild = 0;
  uintptr_t previous = 0;  // siblings under the same parent
  uintptr_t next = 0;
  std::string text;
  int image = 0;
  int selectedImage = 0;
  DWORD_PTR data = 0;
};

class TreeItems {
 public:
  // The item of a handle; null for 0 and for a handle the tree does not hold.
  TreeItem* Find(uintptr_t handle);
  const TreeItem* Find(uintptr_t handle) const;
  bool Holds(uintptr_t handle) const { return Find(handle) != nullptr; }

  std::size_t Size() const { return items_.size(); }
  // The first top-level item (0 when the tree is empty); the first and last child of `parent` (0: of the top),
  // 0 when it has none.
  uintptr_t First() const { return first_; }
  uintptr_t FirstChildOf(uintptr_t parent) const;
  uintptr_t LastChildOf(uintptr_t parent) const;

  // Links `item` (its handle set, its links empty) under `parent` (0: the top), right after `after` (0: as the
  // first child). The parent and `after`, a child of it, must be held.
  void Link(TreeItem item, uintptr_t parent, uintptr_t after);

  // Removes the item with every item below it.
  void Erase(uintptr_t handle);
  void Clear();

  // The item shown after this one: its first child, else its next sibling, else the next sibling of the nearest
  // parent that has one; 0 after the last.
  uintptr_t NextShown(uintptr_t handle) const;
  // Whether `item` is `ancestor` or lies below it.
  bool IsWithin(uintptr_t item, uintptr_t ancestor) const;
  // How many parents the item has (0 for a top-level item).
  int Depth(uintptr_t handle) const;

  // Calls `visit(item)` for each item in the order shown.
  template <typename Visit>
  void ForEachShown(Visit visit) const {
    for (uintptr_t at = first_; at != 0; at = NextShown(at)) visit(*Find(at));
  }

 private:
  uintptr_t& FirstLink(uintptr_t parent);
  uintptr_t& LastLink(uintptr_t parent);

  std::unordered_map<uintptr_t, TreeItem> items_;
  uintptr_t first_ = 0;
  uintptr_t last_ = 0;
};

}  // namespace qv::detail
