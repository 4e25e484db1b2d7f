// The tolerance list of the table of fits: one entry per fit of a toleranced dimension of the drawing, filled by
// a walk over the drawing and emptied once the table is inserted.
#pragma once

#include <cstddef>
#include <cstdint>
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

struct ElementRecord;

// The walk's callback over the dimensions (masks 4032): each toleranced dimension adds an entry per fit, its
// deviations looked up. 0 to go on, 2 when the list is full.
int32_t CollectToleranceDimension(ElementRecord* record);
// Fills the list anew from the drawing's dimensions.
void CollectToleranceList();
// Sorts the list by nominal size; entries of equal size keep their order.
void SortToleranceList();

// The table drawn from the list: each column's lines and left edge, and the frame's lines.
struct ToleranceTableLayout {
  struct Column {
    std::vector<std::string> lines;
    double x = 0.0;  // where its text block stands
  };
  struct Line {
    double x1, y1, x2, y2;
  };
  std::vector<Column> columns;
  double textY = 0.0;
  std::vector<Line> lines;
};
// Form 0 (fit, minimum and maximum size) or 1 (fit and deviations; any other form draws form 0); the corner
// 1 top left, 2 bottom right, 3 top right, 4 bottom left lies on the insertion point (any other: 1). An entry
// whose zone the tolerance file lacks shows "?" for its limits or deviations.
ToleranceTableLayout LayOutToleranceTable(const std::vector<ToleranceListEntry>& entries, int form, int corner,
                                          double textHeight, const std::vector<std::string>& titles,
                                          const std::vector<double>& widths);
