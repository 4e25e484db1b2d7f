// Fuzz target of the spreadsheet transfer's profile (".exl"): the input is a transfer profile. Its field names go
// into the part-list format file and the field list; a transfer file of two parts with a value for every field is
// made from them and the tables are filled into the stand-in spreadsheet program. Every SEARCH line is a field,
// every field a key of the field list; an automation error is the program's answer to a cell it refuses.
#include <string>
#include <vector>

#include "exchange/tabulor/excel_transfer.h"
#include "exchange/tabulor/part_list_format.h"
#include "platform/codepage.h"
#include "platform/spreadsheet.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  qv::ConfigureSpreadsheet({});
  const std::string profile =
      qv::fuzz::WriteWorkFile("fuzz.exl", std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> names = tabulor::ProfileFieldNames(profile);
  std::vector<std::string> oem;
  std::vector<std::string> keys;
  for (const std::string& name : names) {
    oem.push_back(qv::AnsiToOem(name));
    keys.push_back(tabulor::FieldKey(name));
    QV_FUZZ_EXPECT(keys.back().find('=') == std::string::npos);
  }
  const std::string format = tabulor::PartListFormatText(oem, false);
  QV_FUZZ_EXPECT(format.rfind("END   :\n") == format.size() - 8);
  const std::string fieldList = tabulor::FieldListText(oem);
  QV_FUZZ_EXPECT(fieldList.find("Anz=" + std::to_string(names.size()) + "\n") != std::string::npos);

  std::vector<std::string> lines;
  for (int part = 0; part < 2; ++part) {
    for (std::size_t k = 0; k < names.size(); ++k) lines.push_back(std::to_string(k) + ",5\n");
  }
  int parts = 0;
  const std::string transfer = qv::fuzz::WriteWorkFile("transfer.ini", tabulor::TransferFileText(keys, lines, &parts));
  QV_FUZZ_EXPECT(parts == (names.empty() ? 0 : 2));

  tabulor::CExcelTransfer excel;
  QV_FUZZ_EXPECT(excel.Start(14));
  try {
    if (excel.OpenWorkbook(profile, true)) excel.FillTables(profile, transfer);
  } catch (COleDispatchException* error) {
    error->Delete();
  } catch (COleException* error) {
    error->Delete();
  }
  excel.Release();
  QV_FUZZ_EXPECT(Count(format, "\nSEARCH: ") == names.size());
  return 0;
}
