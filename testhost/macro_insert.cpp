// Macro insertion: the source drawing's elements, placed, under one new group header.
#include "testhost/macro_insert.h"

#include <map>

namespace qv {

namespace {

// Fills blockHandles and group as it goes, so that InsertAsGroup's handler can undo a partial
// insertion: parameter blocks come first, then the new header, then the copies in the source's
// drawing order.
int32_t CopyMacroIntoGroup(Drawing& target, const Drawing& source, const std::string& name, const Placement& placement,
                   int32_t intoGroup, std::vector<int32_t>* inserted, std::map<uint16_t, uint16_t>& blockHandles,
                   int32_t& group) {
  for (const auto& [handle, block] : source.ParameterBlocks()) {
    const int16_t added = target.AddParameterBlock(block);
    // The block just added is not yet in blockHandles if this insertion throws, so the caller
    // could not find it; it is erased here before rethrowing.
    try {
      blockHandles[static_cast<uint16_t>(handle)] = static_cast<uint16_t>(added);
    } catch (...) {
      target.EraseParameterBlock(added);
      throw;
    }
  }
  // Points an attribute set at the target's copy of its parameter block; a handle the source did
  // not register becomes 0, meaning no block.
  auto rehome = [&](AttributeSet attributes) {
    auto it = blockHandles.find(attributes.handleOrMask);
    attributes.handleOrMask = it == blockHandles.end() ? 0 : it->second;
    return attributes;
  };

  // The new header takes the target's current attributes but carries no parameter block.
  Element header;
  header.text = name;
  header.info = source.fileInfo;
  header.attributes = target.current;
  header.attributes.handleOrMask = 0;
  header.placement = placement;
  Element end;
  end.attributes = header.attributes;
  // group is set before any element is copied, so a throw from here on lets the caller erase the
  // whole group with what it already holds.
  group = target.AddGroup(std::move(header), std::move(end), intoGroup);
  if (inserted != nullptr) inserted->push_back(group);

  // Source group headers map to the new ones, so that members land in their copied group.
  std::map<int32_t, int32_t> groups;
  // Group ends are skipped because AddGroup makes each end with its header. A member whose parent
  // header was copied earlier goes into that copy; every other element goes into the new group.
  source.ForEach([&](const Element& original) {
    if (original.type == kTypeGroupEnd) return;
    const auto parent = groups.find(original.parent);
    const int32_t into = parent == groups.end() ? group : parent->second;
    Element copy = original;
    copy.handle = 0;
    copy.textBuffer.reset();
    copy.attributes = rehome(copy.attributes);
    // The macro's reference point is its insertion point.
    if (source.reference.x != 0.0 || source.reference.y != 0.0) {
      // Shifting by the reference point before placing makes it land on the insertion point: with
      // reference (10,5) and placement at (100,0) with scale 1, the point (10,5) goes to (0,0) and
      // then to (100,0).
      PlaceElement(copy, Placement{1.0, 0.0, -source.reference.x, -source.reference.y});
    }
    PlaceElement(copy, placement);
    if (original.type == kTypeGroupHeader) {
      const Element* originalEnd = source.Find(original.groupEnd);
      Element endCopy;
      if (originalEnd != nullptr) endCopy.attributes = rehome(originalEnd->attributes);
      // Recording the copied header lets its later members find their group through the groups
      // map.
      groups[original.handle] = target.AddGroup(std::move(copy), std::move(endCopy), into);
      if (inserted != nullptr) inserted->push_back(groups[original.handle]);
    } else {
      const int32_t handle = target.Add(std::move(copy), into);
      if (inserted != nullptr) inserted->push_back(handle);
    }
  });
  return group;
}

}  // namespace

int32_t InsertAsGroup(Drawing& target, const Drawing& source, const std::string& name, const Placement& placement,
                      int32_t intoGroup, std::vector<int32_t>* inserted) {
  std::map<uint16_t, uint16_t> blockHandles;
  // Handles above this one belong to the insertion and are released again if it fails.
  const int32_t last = target.LastHandle();
  int32_t group = 0;
  try {
    return CopyMacroIntoGroup(target, source, name, placement, intoGroup, inserted, blockHandles, group);
  } catch (...) {
    // Nothing of an insertion that could not be made stays: its group with what it holds, the blocks it added.
    if (group != 0) target.Erase(group);
    target.ReleaseHandlesAbove(last);
    for (const auto& [from, to] : blockHandles) target.EraseParameterBlock(static_cast<int16_t>(to));
    if (inserted != nullptr) inserted->clear();
    throw;
  }
}

}  // namespace qv
