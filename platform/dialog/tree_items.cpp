// The linked items of a standard tree control: inserting, unlinking and walking them in the order shown.
#include "platform/dialog/tree_items.h"

#include <vector>

namespace qv::detail {

// 0 never matches, so it always means no item, whatever the map holds.
TreeItem* TreeItems::Find(uintptr_t handle) {
  if (handle == 0) return nullptr;
  const auto found = items_.find(handle);
  return found == items_.end() ? nullptr : &found->second;
}

// Delegates to the non-const overload; Find itself changes nothing.
const TreeItem* TreeItems::Find(uintptr_t handle) const { return const_cast<TreeItems*>(this)->Find(handle); }

uintptr_t TreeItems::FirstChildOf(uintptr_t parent) const {
  if (parent == 0) return first_;
  const TreeItem* item = Find(parent);
  return item != nullptr ? item->firstChild : 0;
}

uintptr_t TreeItems::LastChildOf(uintptr_t parent) const {
  if (parent == 0) return last_;
  const TreeItem* item = Find(parent);
  return item != nullptr ? item->lastChild : 0;
}

// These give the slot to rewrite: the tree's own first_ and last_ for the top, else the parent's
// child links; the parent must be held, as its item is used unchecked.
uintptr_t& TreeItems::FirstLink(uintptr_t parent) { return parent == 0 ? first_ : Find(parent)->firstChild; }

uintptr_t& TreeItems::LastLink(uintptr_t parent) { return parent == 0 ? last_ : Find(parent)->lastChild; }

void TreeItems::Link(TreeItem item, uintptr_t parent, uintptr_t after) {
  const uintptr_t handle = item.handle;
  item.parent = parent;
  item.previous = after;
  // The new item is followed by whatever followed `after`, or by the old first child when it goes
  // first.
  item.next = after == 0 ? FirstLink(parent) : Find(after)->next;
  item.firstChild = item.lastChild = 0;
  const uintptr_t next = item.next;
  // The item is stored before the neighbours are patched; `next` was copied out since `item` is
  // now moved. With children A, C, Link(B, p, A) sets B's links to A and C, A.next to B and
  // C.previous to B.
  items_.emplace(handle, std::move(item));
  (after == 0 ? FirstLink(parent) : Find(after)->next) = handle;
  (next == 0 ? LastLink(parent) : Find(next)->previous) = handle;
}

// The item is unlinked first, joining its neighbours, and then its subtree is gathered and erased;
// an unknown handle changes nothing.
void TreeItems::Erase(uintptr_t handle) {
  const TreeItem* item = Find(handle);
  if (item == nullptr) return;
  (item->previous == 0 ? FirstLink(item->parent) : Find(item->previous)->next) = item->next;
  (item->next == 0 ? LastLink(item->parent) : Find(item->next)->previous) = item->previous;
  // The subtree, now unlinked, is gathered from its links before any item of it goes.
  std::vector<uintptr_t> doomed{handle};
  // An index, not an iterator, because push_back may reallocate the vector while it is walked;
  // each gathered item adds its children, level by level.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    for (uintptr_t child = Find(doomed[i])->firstChild; child != 0; child = Find(child)->next) doomed.push_back(child);
  }
  // Nothing is erased until the whole subtree is gathered, since gathering reads the children
  // through Find.
  for (uintptr_t each : doomed) items_.erase(each);
}

void TreeItems::Clear() {
  items_.clear();
  first_ = last_ = 0;
}

// Order shown is each item before its children: with A holding A1 and B after A, A leads to A1,
// and A1, with no child or sibling, climbs to A and yields B.
uintptr_t TreeItems::NextShown(uintptr_t handle) const {
  const TreeItem* item = Find(handle);
  if (item == nullptr) return 0;
  if (item->firstChild != 0) return item->firstChild;
  while (item != nullptr) {
    if (item->next != 0) return item->next;
    item = Find(item->parent);
  }
  return 0;
}

bool TreeItems::IsWithin(uintptr_t handle, uintptr_t ancestor) const {
  for (const TreeItem* item = Find(handle); item != nullptr; item = Find(item->parent)) {
    if (item->handle == ancestor) return true;
  }
  return false;
}

// Counts the parents: a top-level item 0, its child 1.
int TreeItems::Depth(uintptr_t handle) const {
  int depth = 0;
  for (const TreeItem* item = Find(handle); item != nullptr && item->parent != 0; item = Find(item->parent)) ++depth;
  return depth;
}

}  // namespace qv::detail
