// Fuzz target of the work file "dbinf.tmp" as a group takes it: the input is the file. The host's reader makes one
// information entry of each line into a buffer of a whole information block, and the lines are read back from it
// as the walks read a group's lines. The same block, as a group's that takes the position dialog's lines, keeps
// its entries of other names in order as far as they fit, and the lines whole behind them (or, for a line, the
// group's own entry of its name where that holds a line break and the line is it with blanks for them). Lines
// written again read back as they were, a line break in one as a blank.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "mech/positions/dbinf_file.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/line_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::fuzz::WriteWorkFile("kelvrin/dbinf.tmp", bytes);

  static char buffer[kInfoBlockBytes + 1];
  std::memset(buffer, 0x55, sizeof buffer);
  const int32_t count = kelvrin::ReadDbInfBack(buffer, static_cast<int32_t>(kInfoBlockBytes));
  QV_FUZZ_EXPECT(count >= 0);
  QV_FUZZ_EXPECT(buffer[kInfoBlockBytes] == 0x55);  // nothing past the buffer
  const std::vector<std::string> lines = kelvrin::InfoLines(buffer, count, kInfoBlockBytes);
  QV_FUZZ_EXPECT(static_cast<int32_t>(lines.size()) == count);
  std::size_t used = 0;
  for (const std::string& line : lines) {
    QV_FUZZ_EXPECT(line.find('\n') == std::string::npos);
    used += line.size() + 1;
  }
  QV_FUZZ_EXPECT(used <= kInfoBlockBytes);

  kelvrin::PositionValues values;
  values.pos = "1";
  values.designation = "Welle";
  const std::vector<std::string> written = kelvrin::PositionLines(values, true, 1);
  const qv::MergedInfo merged = kelvrin::PartBlockWithLines(buffer, count, kInfoBlockBytes, written);
  QV_FUZZ_EXPECT(merged.text.size() <= kInfoBlockBytes);
  const std::vector<std::string> entries = kelvrin::InfoLines(merged.text.data(), merged.count, merged.text.size());
  QV_FUZZ_EXPECT(static_cast<int32_t>(entries.size()) == merged.count);
  QV_FUZZ_EXPECT(entries.size() >= written.size());
  const auto firstWritten = entries.end() - static_cast<std::ptrdiff_t>(written.size());
  for (std::size_t k = 0; k < written.size(); ++k) {
    const std::string& entry = *(firstWritten + static_cast<std::ptrdiff_t>(k));
    if (entry == written[k]) continue;
    // The group's own entry in its place: one of the block's, of the line's name, with a line break in it.
    const std::string& line = written[k];
    const qv::InfoEntryNames lineName({qv::OemToAnsi(line.substr(0, line.find(':')))});
    QV_FUZZ_EXPECT(qv::HoldsLineBreak(entry) && lineName.Bears(entry) &&
                   std::find(lines.begin(), lines.end(), entry) != lines.end());
  }
  const qv::InfoEntryNames names(kelvrin::PositionLineNames());
  std::vector<std::string> others;
  for (const std::string& line : lines) {
    if (!names.Bears(line)) others.push_back(line);
  }
  const std::size_t kept = entries.size() - written.size();
  QV_FUZZ_EXPECT(kept <= others.size());
  QV_FUZZ_EXPECT(std::equal(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kept), others.begin()));
  QV_FUZZ_EXPECT(merged.cut == (kept < others.size()));

  // Written again, the lines read back the same, each a line: a line break in one (a CR the reader kept) a blank.
  if (kelvrin::WriteDbInfLines(lines)) {
    std::memset(buffer, 0x55, sizeof buffer);
    const int32_t again = kelvrin::ReadDbInfBack(buffer, static_cast<int32_t>(kInfoBlockBytes));
    std::vector<std::string> oneLineEach;
    for (const std::string& line : lines) oneLineEach.push_back(qv::LineBreaksAsBlanks(line));
    QV_FUZZ_EXPECT(kelvrin::InfoLines(buffer, again, kInfoBlockBytes) == oneLineEach);
  }
  return 0;
}
