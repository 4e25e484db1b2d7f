// Fuzz target of the converter's CSV reader (SHEETFORGE.EXE): the input is a CSV file as the parts list or a
// user wrote it. Every row read must be written back and read again to the same cells.
#include <string>
#include <vector>

#include "outside/sheetforge/csv_cells.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The cells as CSV again: each cell quoted, quotes doubled, ";" between, "\n" after each row.
std::string Written(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      text += c == 0 ? "\"" : ";\"";
      for (const char ch : row[c]) text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      text += '"';
    }
    text += '\n';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::vector<std::string>> rows;
  if (!sheetforge::ReadCsvCells(text, ';', rows)) return 0;
  for (const auto& row : rows) QV_FUZZ_EXPECT(!row.empty() && row.size() <= sheetforge::kMaxColumns);
  std::vector<std::vector<std::string>> again;
  QV_FUZZ_EXPECT(sheetforge::ReadCsvCells(Written(rows), ';', again));
  QV_FUZZ_EXPECT(again == rows);
  return 0;
}
