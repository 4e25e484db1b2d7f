// Fuzz target of the spreadsheet transfer profile (".epr"): the input is a profile file. Its general keys and
// the first tables are read, each table's cells planned from a small grid whose titles include the file's own
// keys, and the cells written through the spreadsheet connection into the stand-in program. A reference the
// program refuses is its automation error; every cell it took holds the planned text.
#include <algorithm>
#include <string>
#include <vector>

#include "bom/excel_com.h"
#include "bom/transfer_profile.h"
#include "platform/profile.h"
#include "platform/spreadsheet.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace bom = qv::bom;

// A long profile is read in part: enough tables, titles and cells to reach every kind of entry.
constexpr int kMaxTablesRead = 3;
constexpr std::size_t kMaxFileTitles = 4;
constexpr std::size_t kMaxCellsWritten = 64;

bom::TransferGrid GridFor(const std::string& file) {
  bom::TransferGrid grid;
  grid.titles = {"POS", "Anzahl", "Bezeichnung", "Norm"};
  std::vector<std::string> keys = qv::ProfileKeys(file, "Felder_1");
  if (keys.size() > kMaxFileTitles) keys.resize(kMaxFileTitles);
  for (const std::string& key : keys) grid.titles.push_back(key);
  for (std::size_t c = 0; c < grid.titles.size(); ++c) grid.numeric.push_back(c % 2 == 1);
  grid.rows = {std::vector<std::string>(grid.titles.size(), "1,5"), std::vector<std::string>(grid.titles.size(), "")};
  return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  qv::ConfigureSpreadsheet({});
  const std::string file = qv::fuzz::WriteWorkFile("fuzz.epr", std::string_view(reinterpret_cast<const char*>(data), size));
  bom::ProfileTemplate(file);
  const int tables = bom::ProfileTableCount(file);
  const bom::TransferGrid grid = GridFor(file);

  CExcelCom excel;
  QV_FUZZ_EXPECT(excel.StartApplication(14) == 14);
  excel.EnsureWorkbook();
  QV_FUZZ_EXPECT(excel.CountSheets() == 3);
  excel.SelectSheet(1);
  std::size_t written = 0;
  for (int t = 1; t <= std::clamp(tables, 1, kMaxTablesRead); ++t) {
    const bom::TransferTable table = bom::ReadTransferTable(file, t);
    const std::vector<bom::CellWrite> writes = bom::PlanProfileTable(file, t, grid);
    QV_FUZZ_EXPECT(writes.size() <= grid.titles.size() * (grid.rows.size() + 1));
    for (const bom::CellWrite& cell : writes) {
      if (cell.setFormat) QV_FUZZ_EXPECT(cell.text.find(',') == std::string::npos);
      if (cell.row != table.headerRow) {
        const long long step = table.rowStep;
        QV_FUZZ_EXPECT(step == 0 ? cell.row == table.listStart : (cell.row - table.listStart) % step == 0);
      }
      if (written++ >= kMaxCellsWritten) continue;
      int row = 0, column = 0;
      const std::string reference = cell.letters + std::to_string(cell.row);
      const bool valid = qv::ParseCellReference(reference, &row, &column);
      try {
        excel.SetCell(cell.letters, cell.row, cell.text);
        if (cell.setFormat) excel.SetNumberFormat(cell.format);
        QV_FUZZ_EXPECT(valid || reference.find(':') != std::string::npos);
      } catch (COleDispatchException* error) {
        QV_FUZZ_EXPECT(!valid);
        error->Delete();
        continue;
      }
      if (valid) {
        const auto sheets = qv::SpreadsheetInstances().at(0).workbooks.at(0).sheets;
        const qv::SpreadsheetCell* stored = sheets.at(0).Cell(reference);
        QV_FUZZ_EXPECT(stored != nullptr && stored->text == cell.text);
      }
    }
  }
  return 0;
}
