// Fuzz target of the parts list's CSV import (Kelvrin command 114): the input is a CSV file; its header becomes
// the key names, each further line its fields (at most 20), and the fields written as a CSV line read back alike,
// a record of one line. Then the import as a whole (`ImportPartListCsv`): the user picks the file, every record
// after the header (a line, or more where a quoted field holds a line break) becomes an entry of the work file, in
// a section of its own.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "mech/partlist/partlist_csv.h"
#include "mech/partlist/partlist_output.h"
#include "mech/positions/work_files.h"
#include "platform/paths.h"
#include "platform/user_script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  bool header = true;
  for (std::size_t at = 0; at <= file.size();) {
    std::size_t end = file.find('\n', at);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view line = file.substr(at, end - at);
    at = end + 1;
    const std::vector<std::string> fields = kelvrin::SplitCsvFields(line, header ? 0 : kelvrin::kMaxCsvFields);
    QV_FUZZ_EXPECT(!fields.empty());
    QV_FUZZ_EXPECT(header || fields.size() <= kelvrin::kMaxCsvFields);
    std::size_t bytes = 0;
    for (const std::string& field : fields) {
      bytes += field.size();
      if (header) QV_FUZZ_EXPECT(!kelvrin::ImportKeyFor(field).empty() || field.empty());
    }
    QV_FUZZ_EXPECT(bytes <= line.size());
    header = false;
    // What the output writes of these values, the import reads back, with the empty field after the last ';'.
    QV_FUZZ_EXPECT(!kelvrin::EndsInQuotedField(kelvrin::CsvLine(fields)));
    std::vector<std::string> again = kelvrin::SplitCsvFields(kelvrin::CsvLine(fields));
    QV_FUZZ_EXPECT(!again.empty() && again.back().empty());
    again.pop_back();
    QV_FUZZ_EXPECT(again == fields);
  }

  qv::fuzz::FreshHost();
  const std::string csv = qv::fuzz::WriteWorkFile("import.csv", file);
  qv::UserScript::Instance().Load(nlohmann::json{{"steps", {{{"file", csv}}}}});
  std::string chosen;
  kelvrin::ImportPartListCsv(chosen);
  qv::UserScript::Instance().Reset();
  // Lines end at a line feed; a last line without one counts when it holds anything. A record is one line or
  // more: one a line where no field is quoted.
  std::size_t lines = 0;
  for (char c : file) lines += c == '\n' ? 1 : 0;
  if (!file.empty() && file.back() != '\n') ++lines;
  const auto records = static_cast<int32_t>(lines > 0 ? lines - 1 : 0);
  QV_FUZZ_EXPECT(kelvrin::EntryCount <= records);
  if (file.find('"') == std::string_view::npos) QV_FUZZ_EXPECT(kelvrin::EntryCount == records);
  // Each entry in a section of its own: a value opens none.
  if (kelvrin::EntryCount > 0) {
    std::ifstream in(qv::MapToFileSystem(kelvrin::WorkFilePath(kelvrin::kStckFile)), std::ios::binary);
    const std::string stck((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int32_t heads = 0;
    for (std::size_t at = 0; at < stck.size(); at = stck.find('\n', at) + 1) {
      const std::size_t first = stck.find_first_not_of(" \t", at);
      if (first != std::string::npos && stck[first] == '[') ++heads;
      if (stck.find('\n', at) == std::string::npos) break;
    }
    QV_FUZZ_EXPECT(heads == kelvrin::EntryCount);
  }
  return 0;
}
