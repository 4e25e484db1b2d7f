// The module's one tolerance list.
#include "mech/features/tolerance_list.h"

std::vector<ToleranceListEntry>& ToleranceList() {
  static std::vector<ToleranceListEntry> list;
  return list;
}
