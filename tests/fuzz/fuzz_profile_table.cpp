// Fuzz target of the profile-table loader and its record split: the input is a profile table file, loaded into
// a table with the stand-in host evaluating the numbers; each record line is split and joined again.
#include <cstring>
#include <string>

#include "foundation/profile_table.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

template <std::size_t N>
void ExpectTerminated(const char (&field)[N]) {
  QV_FUZZ_EXPECT(std::memchr(field, '\0', N) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string file =
      qv::fuzz::WriteWorkFile("Profile.dat", std::string_view(reinterpret_cast<const char*>(data), size));

  CProfilTabelle table;
  const int count = LoadProfileTable(file.c_str(), &table);
  QV_FUZZ_EXPECT(table.GetSize() == (count > 0 ? count : 0));
  for (INT_PTR i = 0; i < table.GetSize(); ++i) {
    const CQuorProfilliste& record = *table.GetAt(i);
    ExpectTerminated(record.matchcode);
    ExpectTerminated(record.typ);
    ExpectTerminated(record.artikelnummer);
    ExpectTerminated(record.norm);
    ExpectTerminated(record.hersteller);
  }
  qv::DeleteProfileTable(&table);

  // The split of each record line: twelve fields without ";", which a join and a second split give back.
  for (int number = 1; number <= 64 && number <= count; ++number) {
    const std::string line = qv::ReadProfileRecordLine(file, number);
    QV_FUZZ_EXPECT(line.size() < static_cast<std::size_t>(qv::kProfileLineBytes));
    const qv::ProfileFieldTexts fields = qv::SplitProfileRecord(line);
    for (const std::string& field : fields) QV_FUZZ_EXPECT(field.find(';') == std::string::npos);
    QV_FUZZ_EXPECT(qv::SplitProfileRecord(qv::JoinProfileRecord(fields)) == fields);
  }
  return 0;
}
