// The step every collecting walk of the parts list takes on a record: the depth kept across group headers and
// ends, drawing symbols and groups already taken passed over, and the user told which group is being read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "bom/parts_collection.h"
#include "hostapi/host_functions.h"
#include "hostapi/records.h"

namespace qv::bom {

struct GroupWalk {
  std::unordered_set<int32_t> taken;  // handles of the group headers taken
  int depth = 0;
  int groupsTaken = 0;
  std::string readingText;  // the prompt text before each group's number, in the host's OEM code page
};

// True for the header of a part group met for the first time: its name and handle are given back, it is counted
// and the prompt "<readingText> <count>" is shown. Every other record only keeps the depth.
inline bool TakeNewPartGroup(const ElementRecord& record, GroupWalk& walk, std::string& macroName, int32_t& handle) {
  if (record.head.type == kTypeGroupEnd) {
    --walk.depth;
    return false;
  }
  if (record.head.type != kTypeGroupHeader) return false;
  ++walk.depth;
  const char* name = record.As<MacroHeaderData>().name;
  macroName = name != nullptr ? name : "";
  if (IsExcludedSymbolMacro(macroName.c_str()) == 1) return false;
  handle = record.head.handle;
  if (!walk.taken.insert(handle).second) return false;
  ++walk.groupsTaken;
  char prompt[300];
  std::snprintf(prompt, sizeof prompt, "%s %i", walk.readingText.c_str(), walk.groupsTaken);
  HostShowPrompt(prompt);
  return true;
}

}  // namespace qv::bom
