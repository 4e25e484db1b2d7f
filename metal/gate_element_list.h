// The element list of a generated gate: sub-groups with their name blocks and information blocks, and the
// elements, collected in order and inserted as one named group that the user places.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/info_block.h"
#include "hostapi/records.h"

namespace qv {

// The list grows with the gate: no fixed number of entries, name blocks or information blocks. The elements'
// data stays with the caller's parts and must live until Insert has returned.
class GateElementList {
 public:
  // A new, empty information block owned by the list; its entries are stored in OEM, as the drawing keeps them.
  CQuorInfo& NewInfo();
  // A group header (its name block naming the group and carrying the information block, if any).
  void OpenGroup(const char* name, const CQuorInfo* info);
  // A group header whose information text the caller keeps (a bar's own text).
  void OpenGroup(const char* name, const char* infoText, int16_t infoCount);
  void CloseGroup();
  void Add(AttributeSet* attributes, void* data, int16_t type);

  const std::vector<ElementEntry>& Entries() const { return entries_; }

  // Inserts every entry as the group `name`: drawing-unit scale, rotation 0, placed by the user (flags 10);
  // then the host finishes its changes. Returns the host's answer of the insertion.
  int32_t Insert(const char* name);

 private:
  std::vector<ElementEntry> entries_;
  std::vector<std::unique_ptr<MacroHeaderData>> nameBlocks_;
  std::vector<std::unique_ptr<CQuorInfo>> infos_;
};

}  // namespace qv
