// The spreadsheet transfer profile (".epr", INI syntax): the workbook or template, the number of tables, and per
// table ("Felder_<n>") the sheet, the header row, the first list row, the row step and each field's column
// letters, header text and number format. What the transfer reads of it, and the plan of the cells one table
// writes from the grid (no spreadsheet, no dialog).
#pragma once

#include <string>
#include <vector>

namespace qv::bom {

// A profile names at most this many tables; the transfer refuses one with more (a damaged count would otherwise
// run the transfer for ever).
constexpr int kMaxTransferTables = 1000;
// The column letters of the plain transfer and the editor's suggestions: "A" to "Z", then "AA" to "AZ".
constexpr int kTransferLetterColumns = 52;

// The letters of column n (1 to 52: "A" to "AZ"); "" outside.
std::string TransferColumnLetters(int n);

std::string TableSection(int table);  // "Felder_<n>"

// [Allgemein] as the transfer reads it: "Vorlage" (empty), "AnzTabellen" (0).
std::string ProfileTemplate(const std::string& profile);
int ProfileTableCount(const std::string& profile);

// One table as the transfer reads it: the numbers with the transfer's defaults.
struct TransferTable {
  int sheet = 0;       // "Tabelle"
  int headerRow = 0;   // "Kopfzeile"; 0: no header row
  int listStart = 1;   // "Listenstart"
  int rowStep = 1;     // "Zeilenabstand"
};
TransferTable ReadTransferTable(const std::string& profile, int table);

// A field's entries in a table: the letters of list rows (default empty: not transferred), the letters of the
// header (default "A"), the header text and the number format (both default empty).
std::string ListLetters(const std::string& profile, int table, const std::string& field);
std::string HeaderLetters(const std::string& profile, int table, const std::string& field);
std::string HeaderText(const std::string& profile, int table, const std::string& field);
std::string NumberFormat(const std::string& profile, int table, const std::string& field);

// The grid as the transfer reads it: titles, each column's number flag (edit type 1), the cells as read.
struct TransferGrid {
  std::vector<std::string> titles;
  std::vector<bool> numeric;
  std::vector<std::vector<std::string>> rows;
};

// One cell the transfer writes; a format only for a number column of the list.
struct CellWrite {
  std::string letters;
  long long row = 0;
  std::string text;
  bool setFormat = false;
  std::string format;
};

// The cells of one profile table, in the order the transfer writes them: the header row (when above 0), then
// each grid row at list start + i * row step. Rows are counted in 64 bits: a damaged profile gives rows the
// spreadsheet refuses, never an overflow.
std::vector<CellWrite> PlanProfileTable(const std::string& profile, int table, const TransferGrid& grid);
// The plain transfer: titles in row 1, grid row i in row i + 2, at most 52 columns.
std::vector<CellWrite> PlanPlainTransfer(const TransferGrid& grid);

// A cell read from the grid: "," becomes "." in a number column.
std::string TransferCellText(const std::string& cell, bool numeric);

}  // namespace qv::bom
