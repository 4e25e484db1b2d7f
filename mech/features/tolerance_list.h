// The tolerance list of the table of fits: one entry per fit of a toleranced dimension of the drawing, filled by
// a walk over the drawing and emptied once the table is inserted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The list's limit: a walk stops when it is full.
constexpr std::size_t kMaxToleranceEntries = 200;
// Longest text and zone of an entry.
constexpr std::size_t kToleranceEntryChars = 54;

struct ToleranceListEntry {
  std::string text;  // the dimension text from its first digit on ("20")
  std::string zone;  // the fit ("H7")
  double nominalSize = 0.0;
  double upperDeviation = 0.0;
  double lowerDeviation = 0.0;
  bool deviationsFound = false;  // the tolerance file holds the zone at the size
};

std::vector<ToleranceListEntry>& ToleranceList();
