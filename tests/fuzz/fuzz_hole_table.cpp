// Fuzz target of the hole table and its record reader: the input is a hole table file. Every section the table
// names is listed, each record split; every size the size list offers is found again by the lookup.
#include <cstring>
#include <string>
#include <vector>

#include "patterns/common/daten_dat.h"
#include "patterns/dadodaridi/hole_table.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A long table is read in part: enough to reach every kind of record.
constexpr std::size_t kMaxNamesLooked = 8;

void ExpectSplitSound(const CDatenDat& table) {
  QV_FUZZ_EXPECT(table.fieldCount >= 0 && table.fieldCount <= CDatenDat::kMaxFields);
  QV_FUZZ_EXPECT(std::memchr(table.line, '\0', sizeof table.line) != nullptr);
  for (int i = 0; i < CDatenDat::kMaxFields; ++i) {
    QV_FUZZ_EXPECT(std::memchr(table.fields[i], '\0', CDatenDat::kFieldBytes) != nullptr);
    QV_FUZZ_EXPECT(std::strchr(table.fields[i], ';') == nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The record split on the raw input.
  CDatenDat record;
  const int16_t result = record.SplitLine(bytes);
  QV_FUZZ_EXPECT(result >= CDatenDat::kSplit && result <= CDatenDat::kNoSeparator);
  ExpectSplitSound(record);

  const std::string file = qv::fuzz::WriteWorkFile("Bohrungen.ini", bytes);
  std::vector<std::string> types = ReadTableNames(file.c_str(), kHoleTypesSection);
  if (types.size() > kMaxNamesLooked) types.resize(kMaxNamesLooked);
  for (std::size_t typeIndex = 0; typeIndex < types.size(); ++typeIndex) {
    std::vector<std::string> standards = ReadTableNames(file.c_str(), StandardsSection(types[typeIndex]));
    std::vector<std::string> executions = ReadTableNames(file.c_str(), ExecutionsSection(types[typeIndex]));
    if (standards.size() > 2) standards.resize(2);
    if (executions.size() > 2) executions.resize(2);
    for (const std::string& standard : standards) {
      for (const std::string& execution : executions) {
        const std::string section = SizeSection(standard, execution);
        std::vector<std::string> sizes = ReadSizeNames(file.c_str(), section, static_cast<int>(typeIndex));
        if (sizes.size() > kMaxNamesLooked) sizes.resize(kMaxNamesLooked);
        for (const std::string& size : sizes) {
          const HoleDiameters hole = LookUpHoleSize(file.c_str(), section, static_cast<int>(typeIndex), size);
          QV_FUZZ_EXPECT(hole.found);
        }
      }
    }
  }

  // Every record of the first section read on its own.
  CDatenDat table;
  table.SetFileName(file.c_str());
  const int count = table.ReadCount(kHoleTypesSection);
  for (int i = 1; i <= count && i <= 16; ++i) {
    table.ReadEntry(i, kHoleTypesSection, "");
    ExpectSplitSound(table);
    table.GetDouble(i % CDatenDat::kMaxFields);
    table.GetInt(i % CDatenDat::kMaxFields);
  }
  return 0;
}
