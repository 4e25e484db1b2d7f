// The converter's reader of a CSV file: rows of cells split at the separator, double quotes grouping a cell
// (a doubled quote inside stands for one).
#pragma once

#include <string>
#include <vector>

namespace sheetforge {

// A file beyond these is refused rather than read into a workbook the spreadsheet program cannot open.
constexpr std::size_t kMaxRows = 1048576;
constexpr std::size_t kMaxColumns = 16384;

// The rows of the text ("\n" or "\r\n" line ends; a line break inside quotes belongs to the cell). An empty
// last line is no row. False (rows as far as read) when the text holds more rows or columns than a sheet has.
bool ReadCsvCells(const std::string& text, char separator, std::vector<std::vector<std::string>>& rows);

}  // namespace sheetforge
