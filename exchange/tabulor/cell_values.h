// What one field of a profile's table writes into a cell: the row of a record's data, a number field's value, the
// character limit, the number format. Pure.
#pragma once

#include <string>

namespace tabulor {

// One field of a table, as the profile gives it.
struct TableField {
  int dataRow = 1;         // "Datenzeile_%i"
  std::string name;        // "Feld_%i"
  std::string column;      // "Spalte_%i"
  std::string header;      // "Spaltenkopf_%i"
  std::string limit = "?";  // "AnzZeich_%i"
  bool number = false;     // "Feldtyp_%i" differs from the text type
  std::string format;      // "FeldFormat_%i", "Text" given as "@"
};

// The row of the q-th record (from 1) of a table.
long long CellRow(int startRow, int rowSpacing, int q, int dataRow);
// "%s%i": column letters and row.
std::string CellAddress(const std::string& column, long long row);
// A number field's value: every "," a ".", then "%f" of its number ("12,5" gives "12.500000").
std::string NumberFieldValue(std::string value);
// The value cut to the limit: "?", 0 or no number is no limit.
std::string LimitCharacters(const std::string& value, const std::string& limit);
// A part that is "Gesperrt" takes no row.
bool IsLocked(const std::string& value);
// The format given to a number field: "Text" is the spreadsheet's text format "@".
std::string NumberFormatOf(const std::string& format);

}  // namespace tabulor
