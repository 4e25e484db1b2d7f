// The transfer profile as the transfer reads it, and the plan of the cells a transfer writes.
#include "bom/transfer_profile.h"

#include <algorithm>

#include "platform/profile.h"

namespace {

constexpr const char* kGeneral = "Allgemein";

int ReadInt(const std::string& profile, const std::string& section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key, def, profile.c_str()));
}

}  // namespace

namespace qv::bom {

// Maps 1 to 26 onto one letter and 27 to 52 onto "A" plus a letter. For example, 27 gives "A" +
// ('A' + 0) = "AA", and 52 gives "AZ". Zero, negative numbers and anything above 52 give "".
std::string TransferColumnLetters(int n) {
  if (n < 1 || n > kTransferLetterColumns) return {};
  if (n <= 26) return std::string(1, static_cast<char>('A' + n - 1));
  return std::string("A") + static_cast<char>('A' + n - 27);
}

std::string TableSection(int table) { return "Felder_" + std::to_string(table); }

// An empty profile path returns "" at once, without reading any file.
std::string ProfileTemplate(const std::string& profile) {
  if (profile.empty()) return {};
  return qv::ReadProfileString(profile, kGeneral, "Vorlage", "");
}

int ProfileTableCount(const std::string& profile) { return ReadInt(profile, kGeneral, "AnzTabellen", 0); }

// Keys that are missing fall back to the struct's defaults: sheet 0, no header row, list starting
// at row 1, and a step of 1.
TransferTable ReadTransferTable(const std::string& profile, int table) {
  const std::string section = TableSection(table);
  TransferTable t;
  t.sheet = ReadInt(profile, section, "Tabelle", 0);
  t.headerRow = ReadInt(profile, section, "Kopfzeile", 0);
  t.listStart = ReadInt(profile, section, "Listenstart", 1);
  t.rowStep = ReadInt(profile, section, "Zeilenabstand", 1);
  return t;
}

std::string ListLetters(const std::string& profile, int table, const std::string& field) {
  return qv::ReadProfileString(profile, TableSection(table), field, "");
}
std::string HeaderLetters(const std::string& profile, int table, const std::string& field) {
  // The default "A" means a header text that has no letters entry is still written, into column A.
  return qv::ReadProfileString(profile, TableSection(table), field, "A");
}
std::string HeaderText(const std::string& profile, int table, const std::string& field) {
  return qv::ReadProfileString(profile, TableSection(table), field + "_Kopf", "");
}
std::string NumberFormat(const std::string& profile, int table, const std::string& field) {
  return qv::ReadProfileString(profile, TableSection(table), field + "_Format", "");
}

// Only number columns are changed, and every comma is replaced. For example, "1,5" becomes "1.5".
std::string TransferCellText(const std::string& cell, bool numeric) {
  std::string text = cell;
  if (numeric) std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

std::vector<CellWrite> PlanProfileTable(const std::string& profile, int table, const TransferGrid& grid) {
  std::vector<CellWrite> writes;
  const TransferTable t = ReadTransferTable(profile, table);
  const std::size_t columns = grid.titles.size();
  // A header row of 0 or below writes no header cells. A title with an empty "_Kopf" text is
  // skipped.
  if (t.headerRow > 0) {
    for (const std::string& title : grid.titles) {
      const std::string text = HeaderText(profile, table, title);
      if (!text.empty()) writes.push_back({HeaderLetters(profile, table, title), t.headerRow, text, false, {}});
    }
  }
  // The letters and formats of the columns, read once for all rows.
  std::vector<std::string> letters(columns), formats(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    letters[c] = ListLetters(profile, table, grid.titles[c]);
    // A format is read only for columns that are transferred and flagged as numbers. Titles beyond
    // the end of the numeric flags count as text.
    if (!letters[c].empty() && c < grid.numeric.size() && grid.numeric[c]) {
      formats[c] = NumberFormat(profile, table, grid.titles[c]);
    }
  }
  // Rows advance by the row step from the list start. For example, a start of 5 and a step of 2
  // put the grid rows at 5, 7, 9 and so on.
  long long row = t.listStart;
  for (const std::vector<std::string>& cells : grid.rows) {
    for (std::size_t c = 0; c < columns; ++c) {
      if (letters[c].empty()) continue;
      const bool numeric = c < grid.numeric.size() && grid.numeric[c];
      // A grid row shorter than the titles gives empty text for its missing cells.
      const std::string text = TransferCellText(c < cells.size() ? cells[c] : std::string(), numeric);
      writes.push_back({letters[c], row, text, numeric, formats[c]});
    }
    row += t.rowStep;
  }
  return writes;
}

std::vector<CellWrite> PlanPlainTransfer(const TransferGrid& grid) {
  std::vector<CellWrite> writes;
  // Titles beyond the 52nd column are dropped, along with their cells in every row.
  const std::size_t columns = std::min<std::size_t>(grid.titles.size(), kTransferLetterColumns);
  for (std::size_t c = 0; c < columns; ++c) {
    writes.push_back({TransferColumnLetters(static_cast<int>(c) + 1), 1, grid.titles[c], false, {}});
  }
  long long row = 2;
  for (const std::vector<std::string>& cells : grid.rows) {
    for (std::size_t c = 0; c < columns; ++c) {
      const bool numeric = c < grid.numeric.size() && grid.numeric[c];
      // Number columns still get their commas turned into dots here, but setFormat stays false, so
      // no number format is written.
      writes.push_back({TransferColumnLetters(static_cast<int>(c) + 1), row,
                        TransferCellText(c < cells.size() ? cells[c] : std::string(), numeric), false, {}});
    }
    ++row;
  }
  return writes;
}

}  // namespace qv::bom
