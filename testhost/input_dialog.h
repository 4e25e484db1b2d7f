// The host's input dialog (code 3): a modal dialog of the dialog framework made from the caller's entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/records.h"

namespace qv {

// One entry as the host shows it: the label already converted for reading, the kind and the value it edits.
struct InputEntry {
  std::string label;
  uint8_t kind = 0;
  double* value = nullptr;
};

// Shows the entries as controls 1 to n (value fields as edits holding their double, buttons as push buttons) and
// returns 0 when the user cancels, the entry's number when a button closed the dialog, and OkAnswer(entries) when
// the user pressed Enter (the "ok" of a script). Values are written back unless the user cancelled.
int32_t RunInputDialog(const std::string& caption, const std::vector<InputEntry>& entries);

// The answer of Enter: the number of the first closing "OK" button (kind 13), else the number of entries plus one.
int32_t OkAnswer(const std::vector<InputEntry>& entries);

}  // namespace qv
