// The element list of a generated gate and its insertion as one group.
#include "metal/gate_element_list.h"

#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"

namespace qv {

// Each block is held through unique_ptr, so the returned reference stays valid while infos_ grows,
// for as long as the list lives.
CQuorInfo& GateElementList::NewInfo() {
  infos_.push_back(std::make_unique<CQuorInfo>());
  infos_.back()->SetOemConversion();  // the texts come from the ANSI settings and tables; the drawing keeps OEM
  return *infos_.back();
}

void GateElementList::OpenGroup(const char* name, const CQuorInfo* info) {
  if (info == nullptr) {
    OpenGroup(name, nullptr, 0);
  } else {
    // The block's entry count is passed narrowed to int16_t.
    OpenGroup(name, info->Text(), static_cast<int16_t>(info->Count()));
  }
}

void GateElementList::OpenGroup(const char* name, const char* infoText, int16_t infoCount) {
  // The name block lives on the heap and is owned by nameBlocks_, so the pointer stored in the
  // entry stays valid as either vector grows, until Insert.
  auto block = std::make_unique<MacroHeaderData>();
  block->name = name;
  block->reserved = 0;
  block->infoCount = infoCount;
  block->infoText = infoText;
  Add(nullptr, block.get(), kTypeGroupHeader);
  nameBlocks_.push_back(std::move(block));
}

void GateElementList::CloseGroup() { Add(nullptr, nullptr, kTypeGroupEnd); }

void GateElementList::Add(AttributeSet* attributes, void* data, int16_t type) {
  // Every entry is stored with 0 in its third field and in the order added, which Insert keeps.
  entries_.push_back(ElementEntry{attributes, data, 0, type});
}

int32_t GateElementList::Insert(const char* name) {
  // The outer group's own name block carries no information text.
  MacroHeaderData block{name, 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = GetDrawingUnitScale();
  placement.rotation = 0.0;
  placement.flags = kPlaceInteractiveScaled;
  const int32_t result = HostInsertElementGroup(&block, entries_.data(), static_cast<int32_t>(entries_.size()),
                                                &placement, 0, 0);
  HostFinishChanges();
  return result;
}

}  // namespace qv
