// The converter's CSV reader: cells by separator and quotes, rows by line ends.
#include "outside/sheetforge/csv_cells.h"

namespace sheetforge {

bool ReadCsvCells(const std::string& text, char separator, std::vector<std::vector<std::string>>& rows) {
  rows.clear();
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false;
  bool rowStarted = false;
  auto endCell = [&] {
    row.push_back(cell);
    cell.clear();
    // The cell is pushed before the check, so the row that exceeds kMaxColumns is still kept in
    // `row`.
    return row.size() <= kMaxColumns;
  };
  auto endRow = [&] {
    if (!endCell()) return false;
    rows.push_back(std::move(row));
    row.clear();
    rowStarted = false;
    return rows.size() <= kMaxRows;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, "" stands for one quote. A lone quote ends the quoting, and further
      // characters join the same cell, so "a"b reads as ab.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
      continue;
    }
    rowStarted = true;
    if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      if (!endCell()) return false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    } else if (c == '\n') {
      if (!endRow()) return false;
    } else {
      cell += c;
    }
  }
  // A last line without a line break is still a row, as is an unclosed quote. Text ending in "\n"
  // leaves rowStarted false, so no empty row follows.
  if (rowStarted || quoted || !cell.empty()) return endRow();
  return true;
}

}  // namespace sheetforge
