// The drawing's element list: drawing order in a linked list so that groups can grow and shrink in place.
#include "testhost/drawing.h"

#include <algorithm>

namespace qv {

Drawing::Drawing() = default;

// A handle of 0 or below, or one already in use, is replaced by nextHandle_; either way
// nextHandle_ ends above the handle returned. With nextHandle_ 5, Claim(9) gives 9 and sets 10; a
// second Claim(9) gives 10 and sets 11.
int32_t Drawing::Claim(int32_t handle) {
  if (handle <= 0 || elements_.count(handle) != 0) handle = nextHandle_;
  nextHandle_ = std::max(nextHandle_, handle + 1);
  return handle;
}

// Inside a group means just before its end element, so the group keeps its new member last. Group
// 0, an unknown handle, a handle that is no header, or a header whose end is gone all give the end
// of the drawing order.
std::list<int32_t>::iterator Drawing::InsertPosition(int32_t group) {
  if (group != 0) {
    auto header = elements_.find(group);
    if (header != elements_.end() && header->second.element.type == kTypeGroupHeader) {
      auto end = elements_.find(header->second.element.groupEnd);
      if (end != elements_.end()) return end->second.position;
    }
  }
  return order_.end();
}

std::list<int32_t>::iterator Drawing::Place(Element element, std::list<int32_t>::iterator at) {
  const int32_t handle = element.handle;
  // Each step that may run out of memory is taken back when a later one does: the element list, the drawing
  // order and the index of handles hold the element all three or not at all.
  auto slot = elements_.emplace(handle, Slot{std::move(element), {}}).first;
  std::list<int32_t>::iterator position;
  try {
    position = order_.insert(at, handle);
  } catch (...) {
    elements_.erase(slot);
    throw;
  }
  try {
    // A new handle is the greatest as a rule: the end is where it goes (only a hint, any handle still lands right).
    byHandle_.insert(byHandle_.end(), handle);
  } catch (...) {
    order_.erase(position);
    elements_.erase(slot);
    throw;
  }
  // The position is stored only once all three inserts have succeeded.
  slot->second.position = position;
  OrderChanged();
  return position;
}

// Handles from the larger of last and the greatest handle still in use are handed out again. With
// last 10 and 14 the greatest in use, the next handle is 15.
void Drawing::ReleaseHandlesAbove(int32_t last) {
  const int32_t greatest = byHandle_.empty() ? 0 : *byHandle_.rbegin();
  nextHandle_ = std::max(last, greatest) + 1;
}

void Drawing::Unplace(int32_t handle) {
  auto it = elements_.find(handle);
  if (it == elements_.end()) return;
  OrderChanged();
  order_.erase(it->second.position);
  byHandle_.erase(handle);
  elements_.erase(it);
}

int32_t Drawing::Add(Element element, int32_t group) {
  auto at = InsertPosition(group);
  // The counter is saved before Claim so that a Place that throws gives the claimed handle back.
  const int32_t nextHandle = nextHandle_;
  element.handle = Claim(element.handle);
  // The element gets the group as parent only when InsertPosition found that group; otherwise it
  // is placed at the end with no parent.
  element.parent = (group != 0 && at != order_.end()) ? group : 0;
  const int32_t handle = element.handle;
  try {
    Place(std::move(element), at);
  } catch (...) {
    nextHandle_ = nextHandle;
    throw;
  }
  return handle;
}

int32_t Drawing::AddGroup(Element header, Element end, int32_t group) {
  header.type = kTypeGroupHeader;
  end.type = kTypeGroupEnd;
  auto at = InsertPosition(group);
  const int32_t parent = (group != 0 && at != order_.end()) ? group : 0;
  const int32_t nextHandle = nextHandle_;
  header.handle = Claim(header.handle);
  end.handle = Claim(end.handle);
  // The header points to its end, the end's parent is the header, and the header's parent is the
  // enclosing group.
  header.groupEnd = end.handle;
  header.parent = parent;
  end.parent = header.handle;
  const int32_t headerHandle = header.handle;
  try {
    // Both are placed before the same position: the header goes in first, and the end then lands
    // directly after it, so the new group starts empty.
    Place(std::move(header), at);
    try {
      Place(std::move(end), at);
    } catch (...) {
      // When the end cannot be placed, the header is taken out again, so no group is left without
      // its end.
      Unplace(headerHandle);
      throw;
    }
  } catch (...) {
    nextHandle_ = nextHandle;
    throw;
  }
  return headerHandle;
}

Element* Drawing::Find(int32_t handle) {
  auto it = elements_.find(handle);
  return it == elements_.end() ? nullptr : &it->second.element;
}

const Element* Drawing::Find(int32_t handle) const {
  auto it = elements_.find(handle);
  return it == elements_.end() ? nullptr : &it->second.element;
}

// The handles in drawing order from the element `from` to the end; 0 starts at the beginning, and
// an unknown handle gives none.
std::vector<int32_t> Drawing::Handles(int32_t from) const {
  const Order order = OrderFrom(from);
  return std::vector<int32_t>(order.handles->begin() + static_cast<std::ptrdiff_t>(order.first),
                              order.handles->end());
}

// A shared copy of the drawing order and the start's index in it. A kept copy is reused when the
// start element carries the stamp of the latest copy, which it gets only by being in it.
Drawing::Order Drawing::OrderFrom(int32_t from) const {
  const Slot* start = nullptr;
  if (from != 0) {
    auto it = elements_.find(from);
    if (it == elements_.end()) {
      static const auto kNone = std::make_shared<const std::vector<int32_t>>();
      return {kNone, 0};
    }
    start = &it->second;
    if (orderCopy_ && start->orderStamp == orderCopyStamp_) return {orderCopy_, start->orderIndex};
  } else if (orderCopy_ && !order_.empty() && elements_.at(order_.front()).orderStamp == orderCopyStamp_) {
    return {orderCopy_, 0};
  }
  // The tail from the start after a change; the whole order when a walk from 0 asks for it, or when the order
  // kept has not changed but begins after the start (so that walks from ever earlier elements copy once).
  const bool whole = start == nullptr || orderCopy_ != nullptr;
  const auto first = whole ? order_.begin() : start->position;
  auto copy = std::make_shared<std::vector<int32_t>>(first, order_.end());
  ++orderCopyStamp_;
  std::size_t found = 0;
  // Every element in the new copy is stamped with its index and the new stamp; found stays 0 when
  // the copy begins at the start itself.
  for (std::size_t i = 0; i < copy->size(); ++i) {
    const Slot& slot = elements_.at((*copy)[i]);
    slot.orderIndex = i;
    slot.orderStamp = orderCopyStamp_;
    if (&slot == start) found = i;
  }
  orderCopy_ = std::move(copy);
  return {orderCopy_, found};
}

bool Drawing::Erase(int32_t handle) {
  auto it = elements_.find(handle);
  if (it == elements_.end()) return false;
  // Erasing an end element erases the whole group through its header.
  if (it->second.element.type == kTypeGroupEnd) return Erase(it->second.element.parent);
  auto first = it->second.position;
  auto last = std::next(first);
  // For a header the range runs through its end element, so every element nested between them is
  // erased with it.
  if (it->second.element.type == kTypeGroupHeader) {
    auto end = elements_.find(it->second.element.groupEnd);
    if (end != elements_.end()) last = std::next(end->second.position);
  }
  OrderChanged();
  for (auto p = first; p != last; ++p) {
    elements_.erase(*p);
    byHandle_.erase(*p);
  }
  order_.erase(first, last);
  return true;
}

int32_t Drawing::Regroup(const std::vector<int32_t>& handles, const std::string& name, const AttributeSet& attributes) {
  Element header;
  header.attributes = attributes;
  header.text = name;
  Element end;
  end.attributes = attributes;
  const int32_t group = AddGroup(std::move(header), std::move(end));
  // Moved elements are spliced just before the new group's end, so they become its members in the
  // order the handles are given.
  auto endPosition = elements_.at(elements_.at(group).element.groupEnd).position;
  for (int32_t handle : handles) {
    auto it = elements_.find(handle);
    if (it == elements_.end() || handle == group) continue;
    Element& element = it->second.element;
    // End elements are skipped here because they move together with their header.
    if (element.type == kTypeGroupEnd) continue;
    // A group cannot be moved into itself: skip a header that encloses the new group.
    auto first = it->second.position;
    auto last = std::next(first);
    if (element.type == kTypeGroupHeader) {
      last = std::next(elements_.at(element.groupEnd).position);
      bool enclosesNewGroup = false;
      for (auto p = first; p != last; ++p) enclosesNewGroup = enclosesNewGroup || *p == group;
      if (enclosesNewGroup) continue;
    }
    OrderChanged();
    // The splice moves a header together with everything up to its end; nested elements keep their
    // own parents and their order.
    order_.splice(endPosition, order_, first, last);
    element.parent = group;
  }
  return group;
}

void Drawing::ForEach(const std::function<void(const Element&)>& visit) const {
  for (int32_t handle : order_) visit(elements_.at(handle).element);
}

// Handles are given out again from first upwards in drawing order, and the parent and group-end
// references follow them, with 0 staying 0. An order 7, 3, 9 renumbered from 1 becomes 1, 2, 3,
// and the next handle is 4.
void Drawing::Renumber(int32_t first) {
  std::unordered_map<int32_t, int32_t> renamed;
  int32_t next = first;
  for (int32_t handle : order_) renamed[handle] = next++;
  auto newHandle = [&](int32_t old) { return old == 0 ? 0 : renamed.at(old); };
  std::unordered_map<int32_t, Slot> elements;
  std::list<int32_t> order;
  for (int32_t handle : order_) {
    Element element = std::move(elements_.at(handle).element);
    element.handle = newHandle(handle);
    element.parent = newHandle(element.parent);
    element.groupEnd = newHandle(element.groupEnd);
    const int32_t h = element.handle;
    auto position = order.insert(order.end(), h);
    elements.emplace(h, Slot{std::move(element), position});
  }
  OrderChanged();
  order_ = std::move(order);
  elements_ = std::move(elements);
  byHandle_.clear();
  for (const auto& entry : elements_) byHandle_.insert(entry.first);
  nextHandle_ = next;
}

void Drawing::Clear() {
  OrderChanged();
  order_.clear();
  elements_.clear();
  byHandle_.clear();
  nextHandle_ = 1;
  parameterBlocks_.clear();
  nextBlock_ = 1;
  fileInfo.clear();
  fileInfoHostPart.fill(0);
  layers.clear();
  groups.clear();
  fileName.clear();
  reference = PointXYZ{};
}

// The counter stops at INT16_MAX, so once it gets there each further block gets that same handle
// and replaces the block stored under it.
int16_t Drawing::AddParameterBlock(StoredParameterBlock block) {
  const int16_t handle = nextBlock_;
  parameterBlocks_[handle] = std::move(block);
  if (nextBlock_ < INT16_MAX) ++nextBlock_;
  return handle;
}

void Drawing::EraseParameterBlock(int16_t handle) { parameterBlocks_.erase(handle); }

const StoredParameterBlock* Drawing::FindParameterBlock(int16_t handle) const {
  auto it = parameterBlocks_.find(handle);
  return it == parameterBlocks_.end() ? nullptr : &it->second;
}

void Drawing::PutParameterBlock(int16_t handle, StoredParameterBlock block) {
  parameterBlocks_[handle] = std::move(block);
  // A handle at or above the counter moves the counter past it, so that AddParameterBlock does not
  // hand it out again; putting 7 while the counter is 3 sets it to 8.
  if (handle >= nextBlock_ && handle < INT16_MAX) nextBlock_ = static_cast<int16_t>(handle + 1);
}

}  // namespace qv
