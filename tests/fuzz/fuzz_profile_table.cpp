// Fuzz target of the profile-table loader and its record split: the input is a profile table file, loaded into
// a table with the stand-in host's evaluator reading the numbers, and into the dialogs' profile slots; each record
// line, as the readers take it and whole as the editor shows it, is split and joined again, and the readers' notes
// of what they cut name exactly the lines longer than they take.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "foundation/cut_on_reading.h"
#include "foundation/profile_table.h"
#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/host_codes.h"
#include "metal/profile_slots.h"
#include "testhost/expression.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The host as far as the table needs it: the stand-in host's evaluator of numbers, without its call records, which
// would cost more than the loader itself.
int32_t QV_STDCALL EvaluateOnly(void* block, intptr_t, int32_t code) {
  if (code != kCodeEvaluateNumber) return 0;
  ArgReader args(block);
  const char* text = args.Ptr<const char>();
  double* out = args.Ptr<double>();
  if (text == nullptr || out == nullptr) return 0;
  if (const std::optional<double> value = qv::EvaluateExpression(text)) *out = *value;
  return 0;
}

template <std::size_t N>
void ExpectTerminated(const char (&field)[N]) {
  QV_FUZZ_EXPECT(std::memchr(field, '\0', N) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  BindHost(&EvaluateOnly, 0);
  // Outside a command every input is one run: the notes of the last input go.
  qv::TakeCutOnReadingText();
  const std::string file =
      qv::fuzz::WriteWorkFile("Profile.dat", std::string_view(reinterpret_cast<const char*>(data), size));

  CProfilTabelle table;
  const int count = LoadProfileTable(file.c_str(), &table);
  QV_FUZZ_EXPECT(count <= qv::kMaxProfileRecords);
  QV_FUZZ_EXPECT(table.GetSize() == (count > 0 ? count : 0));
  for (INT_PTR i = 0; i < table.GetSize(); ++i) {
    const CQuorProfilliste& record = *table.GetAt(i);
    ExpectTerminated(record.matchcode);
    ExpectTerminated(record.typ);
    ExpectTerminated(record.artikelnummer);
    ExpectTerminated(record.norm);
    ExpectTerminated(record.hersteller);
    if (i >= 64) continue;
    // The loader reads the file once; a record read on its own is the same.
    CQuorProfilliste alone;
    qv::ParseProfileRecord(qv::ReadProfileRecordLine(file, static_cast<int>(i) + 1), &alone);
    QV_FUZZ_EXPECT(std::strcmp(alone.matchcode, record.matchcode) == 0);
    QV_FUZZ_EXPECT(std::strcmp(alone.typ, record.typ) == 0);
    QV_FUZZ_EXPECT(std::strcmp(alone.artikelnummer, record.artikelnummer) == 0);
    QV_FUZZ_EXPECT(std::strcmp(alone.norm, record.norm) == 0);
    QV_FUZZ_EXPECT(std::strcmp(alone.hersteller, record.hersteller) == 0);
    QV_FUZZ_EXPECT(alone.breite == record.breite && alone.hoehe == record.hoehe);
    QV_FUZZ_EXPECT(alone.wandstaerke == record.wandstaerke && alone.gewichtProMeter == record.gewichtProMeter);
    QV_FUZZ_EXPECT(alone.ra == record.ra && alone.ri == record.ri && alone.preisProKg == record.preisProKg);
  }

  // The dialogs' slots: the same records, to the slots' limit ("Anz" missing counts one there).
  qv::ProfileSlots slots(qv::kDialogProfileSlots);
  const int filled = slots.Load(file);
  QV_FUZZ_EXPECT(filled == std::clamp(qv::ReadProfileCount(file, 1), 0, qv::kDialogProfileSlots));
  QV_FUZZ_EXPECT(filled == slots.Count());
  for (int k = 1; k <= filled && k <= table.GetSize() && k <= 64; ++k) {
    QV_FUZZ_EXPECT(std::strcmp(slots.Slot(k)->matchcode, table.GetAt(k - 1)->matchcode) == 0);
    QV_FUZZ_EXPECT(slots.Slot(k)->breite == table.GetAt(k - 1)->breite);
  }
  if (filled > 0) QV_FUZZ_EXPECT(slots.FindLast(slots.Slot(1)->matchcode) != nullptr);
  QV_FUZZ_EXPECT(slots.Slot(0) == nullptr && slots.Slot(filled + 1) == nullptr);
  qv::DeleteProfileTable(&table);

  // The split of each record line: twelve fields without ";", which a join and a second split give back. The line
  // the readers take is the start of the whole line the editor shows; a longer one is noted, once, with its
  // length, where the note is listed (a screen of notes at most).
  const qv::RecordLines lines(file);
  const std::string noted = qv::TakeCutOnReadingText();
  const bool allListed = noted.find("\nund ") == std::string::npos;
  for (int number = 1; number <= 16 && number <= count; ++number) {
    const std::string line = qv::ReadProfileRecordLine(file, number);
    QV_FUZZ_EXPECT(line.size() < static_cast<std::size_t>(qv::kProfileLineBytes));
    const std::string whole = lines.WholeLine(number);
    const bool cut = whole.size() > line.size();
    QV_FUZZ_EXPECT(!cut || line.size() == static_cast<std::size_t>(qv::kProfileLineBytes - 1));
    const std::string note = "\nDatensatz " + std::to_string(number) + " ist zu lang: ";
    const std::size_t at = noted.find(note);
    QV_FUZZ_EXPECT(at == std::string::npos || (cut && noted.find(note, at + 1) == std::string::npos));
    QV_FUZZ_EXPECT(!cut || !allListed ||
                   noted.find(note + std::to_string(whole.size()) + " Zeichen, erlaubt sind " +
                              std::to_string(line.size()) + ".") != std::string::npos);
    QV_FUZZ_EXPECT(whole.compare(0, line.size(), line) == 0 && lines.Line(number) == line);
    QV_FUZZ_EXPECT(qv::SplitProfileRecord(qv::JoinProfileRecord(qv::SplitProfileRecord(whole))) ==
                   qv::SplitProfileRecord(whole));
    const qv::ProfileFieldTexts fields = qv::SplitProfileRecord(line);
    for (const std::string& field : fields) QV_FUZZ_EXPECT(field.find(';') == std::string::npos);
    QV_FUZZ_EXPECT(qv::SplitProfileRecord(qv::JoinProfileRecord(fields)) == fields);
  }
  return 0;
}
