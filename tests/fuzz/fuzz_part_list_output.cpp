// Fuzz target of the host's part-list output as the spreadsheet transfer reads it back: the input is the UTF-16
// output file. Its lines become the transfer file of three fields, which the profile functions read back: every
// part holds its fields, and the count of parts is the one written. The same bytes are also read as a part-list
// format file by the stand-in host's generator.
#include <string>
#include <vector>

#include "exchange/tabulor/part_list_format.h"
#include "platform/profile.h"
#include "testhost/part_list_writer.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::TestHost& host = qv::fuzz::FreshHost();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = tabulor::OutputLines(bytes);
  for (const std::string& line : lines) {
    QV_FUZZ_EXPECT(line.size() <= tabulor::kMaxOutputLine + 1);
    QV_FUZZ_EXPECT(line.find('\n') == std::string::npos || line.find('\n') == line.size() - 1);
  }
  const std::vector<std::string> keys = {"Bezeichnung", "%n", "MAT_KENN^"};
  int parts = 0;
  const std::string text = tabulor::TransferFileText(keys, lines, &parts);
  QV_FUZZ_EXPECT(parts == static_cast<int>((lines.size() + keys.size() - 1) / keys.size()));
  const std::string file = qv::fuzz::WriteWorkFile("transfer.ini", text);
  QV_FUZZ_EXPECT(static_cast<int>(GetPrivateProfileIntA("Anzahl", "Anzahl", -1, file.c_str())) == parts);

  const std::vector<std::string> searches = qv::ReadPartListSearches(bytes);
  const std::vector<std::string> out = qv::PartListLines(host.drawing(), searches, 1 + 2 + 4);
  QV_FUZZ_EXPECT(searches.empty() ? out.empty() : out.size() % searches.size() == 0);
  return 0;
}
