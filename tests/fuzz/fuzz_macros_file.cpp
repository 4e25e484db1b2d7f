// Fuzz target of Kelvrin's part list "Macros.txt" and column order file "column.cfg": the input is such a file.
// The equal-part and numbering passes run over its sections, the position dialog's rows are read from it, and
// each row's values, and those of an equal part of it, are formed into the lines of "dbinf.tmp". The input as a
// group's attribute line is one line of the file, under the entry's own name or as none.
#include <algorithm>
#include <string>
#include <vector>

#include "mech/positions/dbinf_file.h"
#include "mech/positions/equal_part_values.h"
#include "mech/positions/position_list.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/line_text.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The passes write a section per equal part: a few sections show every path.
constexpr int kMaxPassSections = 24;

void ExpectSectionName(const std::string& name) {
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    QV_FUZZ_EXPECT(c != '[' && c != ']' && c != '=' && c != ';' && byte >= 0x20 && byte != 0x7F);
  }
  QV_FUZZ_EXPECT(name.empty() || (name.front() != ' ' && name.back() != ' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string fileLine = kelvrin::AttributeLineToFileLine(bytes);
  QV_FUZZ_EXPECT(!qv::HoldsLineBreak(fileLine));
  // The line is a key of the entry's own name (the text before its first ':'), or no key at all: never another's.
  const std::size_t lead = fileLine.find_first_not_of(" \t");
  if (lead != std::string::npos && fileLine[lead] != ';' && fileLine[lead] != '[' &&
      fileLine.find('=') != std::string::npos) {
    const std::string entry = kelvrin::WorkFileLine(bytes);
    QV_FUZZ_EXPECT(fileLine.substr(0, fileLine.find('=')) == qv::OemToAnsi(entry.substr(0, entry.find(':'))));
  }

  const std::string columns = qv::fuzz::WriteWorkFile("column.cfg", bytes);
  if (const auto order = kelvrin::ReadColumnOrder(columns)) {
    std::vector<int> sorted = *order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kelvrin::kPositionColumns; ++i) QV_FUZZ_EXPECT(sorted[static_cast<std::size_t>(i)] == i);
  }

  const kelvrin::MacrosFile file(qv::fuzz::WriteWorkFile("Macros.txt", bytes));
  const int count = kelvrin::PartCount(file);
  QV_FUZZ_EXPECT(count >= 0);
  for (int i = 1; i <= std::min(count, kMaxPassSections); ++i) ExpectSectionName(kelvrin::EqualPartKey(file, i));
  const int passSections = std::min(count, kMaxPassSections);
  const std::vector<kelvrin::PartKeyAndNumber> parts = kelvrin::RunEqualPartPass(file, passSections);
  const int unlocked = kelvrin::RunNumberingPass(file, passSections, 1, 1, parts);
  QV_FUZZ_EXPECT(unlocked >= 0 && unlocked <= passSections);

  const int rowsCount = kelvrin::PartCount(file);
  const std::vector<kelvrin::PositionRow> rows = kelvrin::ReadPositionRows(file, 0);
  QV_FUZZ_EXPECT(static_cast<int>(rows.size()) <= rowsCount);
  for (const kelvrin::PositionRow& row : rows) {
    QV_FUZZ_EXPECT(row.section >= 1 && row.section <= rowsCount);
    const kelvrin::DesignationAndNorm split = kelvrin::SplitDesignation(row.cells[kelvrin::kColDesignation], "");
    QV_FUZZ_EXPECT(row.cells[kelvrin::kColDesignation].compare(0, split.designation.size(), split.designation) == 0);
    const kelvrin::PositionValues values = kelvrin::WriteBackValues(file, row.section);
    for (const std::string& line : kelvrin::PositionLines(values, true, 0)) {
      QV_FUZZ_EXPECT(line.find('\n') == std::string::npos);
    }
    // An equal part of the row: the part's own values of the fields outside the key, as the file's notes say.
    const kelvrin::PositionValues equal = kelvrin::EqualPartValues(
        values, file.Entries(row.section), file.Entries(kelvrin::TypedFieldsSection(row.section)));
    QV_FUZZ_EXPECT(equal.pos == values.pos && equal.designation == values.designation);
    for (const std::string& line : kelvrin::PositionLines(equal, false, 0)) {
      QV_FUZZ_EXPECT(line.find('\n') == std::string::npos);
    }
  }
  return 0;
}
