// Fuzz target of the tolerance file: the input is a tolerance file. Its records are read; for the first of them
// the zone is looked up at sizes in, on and beside the record's range, and the scan must give the first record
// of the zone whose range holds the size; the text lookup gives that record's deviations whole, " " or nothing; the
// table entries take the same numbers.
#include <cstdio>
#include <string>
#include <vector>

#include "mech/features/tolerance_list.h"
#include "mech/features/toleranzsuche.h"
#include "platform/app.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Records read, and records whose zone is looked up.
constexpr std::size_t kMaxRecords = 256;
constexpr std::size_t kMaxLookedUp = 6;
constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";

const ToleranceRecord* FirstMatch(const std::vector<ToleranceRecord>& records, const std::string& zone,
                                  double size, bool& seen) {
  seen = false;
  for (const ToleranceRecord& r : records) {
    if (r.zone != zone) continue;
    seen = true;
    if (r.above < size && size <= r.upTo) return &r;
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  static CWinApp app("KelvrinFuzz");
  AfxModuleScope scope(&app);
  app.profileName = kProfile;
  const std::string path = qv::fuzz::WriteWorkFile("tol.txt", {reinterpret_cast<const char*>(data), size});
  WritePrivateProfileStringA("Standards", "Toleranzen", path.c_str(), kProfile);

  FILE* file = qv::OpenFile(path, "r");
  QV_FUZZ_EXPECT(file != nullptr);
  std::vector<ToleranceRecord> records;
  ToleranceFileReader reader(file);
  const bool hasHeader = reader.SkipHeader();
  ToleranceRecord record;
  // Reading the rest in full: a long file ends within the limit of records looked at.
  bool complete = true;
  while (hasHeader && reader.Next(record)) {
    if (records.size() == kMaxRecords) {
      complete = false;
      break;
    }
    records.push_back(record);
  }

  std::vector<ToleranceListEntry>& list = ToleranceList();
  for (std::size_t i = 0; complete && i < records.size() && i < kMaxLookedUp; ++i) {
    const std::string& zone = records[i].zone;
    if (zone.find('\0') != std::string::npos) continue;  // the lookups take the zone as a C string
    for (double at : {records[i].upTo, records[i].above, (records[i].above + records[i].upTo) / 2}) {
      bool seen = false;
      const ToleranceRecord* expected = FirstMatch(records, zone, at, seen);
      std::rewind(file);
      const ZoneLookup scanned = ScanToleranceFile(file, zone, at);
      QV_FUZZ_EXPECT(scanned.zoneSeen == seen);
      QV_FUZZ_EXPECT(scanned.found == (expected != nullptr));

      std::string upper = "was";
      std::string lower = "was";
      CToleranzsuche search;
      QV_FUZZ_EXPECT(search.LookupDeviations(at, zone.c_str(), upper, lower) == 0);
      if (expected != nullptr) {
        QV_FUZZ_EXPECT(upper == FormatDeviation(expected->upper) && lower == FormatDeviation(expected->lower));
      } else {
        QV_FUZZ_EXPECT(upper == (seen ? " " : "was") && lower == upper);
      }

      list.assign(1, ToleranceListEntry{"1", zone, at, 7.0, 7.0});
      QV_FUZZ_EXPECT(LookupTableEntryDeviations(0) == 0);
      QV_FUZZ_EXPECT(list[0].deviationsFound == (expected != nullptr));
      if (expected != nullptr) {
        QV_FUZZ_EXPECT(std::memcmp(&list[0].upperDeviation, &expected->upper, sizeof(double)) == 0);
        QV_FUZZ_EXPECT(std::memcmp(&list[0].lowerDeviation, &expected->lower, sizeof(double)) == 0);
      }
    }
  }
  list.clear();
  std::fclose(file);
  return 0;
}
