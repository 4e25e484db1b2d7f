// Rows, values and formats of the cells a field fills.
#include "exchange/tabulor/cell_values.h"

#include <cstdio>
#include <cstdlib>

#include "platform/number_text.h"

namespace tabulor {

// Summed in long long rather than int: start 5, spacing 2, record 3 and data row 2 give 5 + 4 + 2
// - 1 = 10.
long long CellRow(int startRow, int rowSpacing, int q, int dataRow) {
  return static_cast<long long>(startRow) + static_cast<long long>(rowSpacing) * (q - 1) + dataRow - 1;
}

std::string CellAddress(const std::string& column, long long row) { return column + std::to_string(row); }

std::string NumberFieldValue(std::string value) {
  for (char& c : value) {
    if (c == ',') c = '.';
  }
  return qv::Printf("%f", qv::Atof(value.c_str()));
}

std::string LimitCharacters(const std::string& value, const std::string& limit) {
  if (limit == "?") return value;
  const long count = std::atol(limit.c_str());
  // A negative count, like 0, is no limit, and so is one at or past the value's length, which
  // returns the value whole.
  if (count <= 0 || static_cast<std::size_t>(count) >= value.size()) return value;
  return value.substr(0, static_cast<std::size_t>(count));
}

// A value of " 1", with a leading space, counts as locked too.
bool IsLocked(const std::string& value) { return value == "1" || value == " 1"; }

std::string NumberFormatOf(const std::string& format) { return format == "Text" ? "@" : format; }

}  // namespace tabulor
