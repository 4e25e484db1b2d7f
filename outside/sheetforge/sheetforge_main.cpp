// SHEETFORGE.EXE, the stand-in of the spreadsheet converter: reads the CSV file (OEM code page, ";" between the
// cells) and writes the spreadsheet file named second as a real workbook of the same cells. The third argument
// ("1": open the spreadsheet program afterwards) is noted in "SHEETFORGE.log" beside the program with the two
// paths; nothing is opened here.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "outside/sheetforge/csv_cells.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/programs/process.h"
#include "platform/text_file.h"

namespace {

bool ReadFile(const std::string& windowsPath, std::string& text) {
  FILE* file = qv::OpenFile(windowsPath, "rb");
  if (file == nullptr) return false;
  char buffer[65536];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
  std::fclose(file);
  return true;
}

bool WriteWorkbook(const std::string& windowsPath, const std::vector<std::vector<std::string>>& rows) {
  const std::string target = qv::MapToFileSystem(windowsPath);
  if (target.empty()) return false;
  // libxlsxwriter writes its numbers (the page's margins, the rows' heights) with the C library's printf.
  const qv::CLocaleOnThisThread cNumbers;
  lxw_workbook* workbook = workbook_new(target.c_str());
  if (workbook == nullptr) return false;
  // The file's date from the suite's clock, so that a run at a fixed time writes the same bytes.
  lxw_doc_properties properties{};
  properties.created = qv::CurrentTime();
  workbook_set_properties(workbook, &properties);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                             qv::OemToUtf8(rows[r][c]).c_str(), nullptr);
    }
  }
  return workbook_close(workbook) == LXW_NO_ERROR;
}

}  // namespace

int main(int argc, char** argv) {
  qv::ConfigurePathsFromEnvironment();
  const std::string csv = argc > 1 ? argv[1] : "";
  const std::string xls = argc > 2 ? argv[2] : "";
  const std::string open = argc > 3 ? argv[3] : "0";
  std::string text;
  std::vector<std::vector<std::string>> rows;
  const bool converted = !csv.empty() && !xls.empty() && ReadFile(csv, text) &&
                         sheetforge::ReadCsvCells(text, ';', rows) && WriteWorkbook(xls, rows);
  const std::filesystem::path log = std::filesystem::path(argv[0]).parent_path() / "SHEETFORGE.log";
  if (FILE* out = std::fopen(log.c_str(), "ab")) {
    std::fprintf(out, "%s;%s;%s;%s\r\n", csv.c_str(), xls.c_str(), open.c_str(),
                 converted ? std::to_string(rows.size()).c_str() : "nicht konvertiert");
    std::fclose(out);
  }
  return converted ? 0 : 1;
}
