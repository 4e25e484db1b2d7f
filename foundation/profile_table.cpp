// The steel-profile catalogue: profile records, the profile table file's reader and the profile combo filler.
#include "foundation/profile_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "foundation/cut_on_reading.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/window_functions.h"
#include "platform/profile.h"

// Construction and destruction both go through Clear, so a new record starts with empty texts and
// zero numbers.
CQuorProfilliste::CQuorProfilliste() { Clear(); }

CQuorProfilliste::~CQuorProfilliste() { Clear(); }

// Every text field is filled entirely with NULs, not just given a leading NUL, so a later copy of
// the whole array carries no leftover bytes.
void CQuorProfilliste::Clear() {
  std::memset(matchcode, 0, sizeof matchcode);
  std::memset(typ, 0, sizeof typ);
  breite = 0;
  hoehe = 0;
  wandstaerke = 0;
  gewichtProMeter = 0;
  std::memset(artikelnummer, 0, sizeof artikelnummer);
  ra = 0;
  ri = 0;
  std::memset(norm, 0, sizeof norm);
  preisProKg = 0;
  std::memset(hersteller, 0, sizeof hersteller);
}

namespace qv {

namespace {

// Where a record line comes from: record `number` of `file`.
struct RecordOrigin {
  // The origin holds a reference to the file name, so it must not outlive the string it was built
  // from; ParseProfileRecord keeps it for one call only.
  const std::string& file;
  int number;
};

// How a cut names the record: "Datensatz 3".
std::string RecordName(int number) { return "Datensatz " + std::to_string(number); }

// The line of a record as the readers take it: the first kProfileLineBytes - 1 characters of the line up to a NUL;
// a longer line is noted.
std::string LineAsRead(std::string_view whole, const std::string& file, int number) {
  // When the line holds no NUL, find returns npos and substr keeps the whole line.
  whole = whole.substr(0, whole.find('\0'));
  constexpr auto kKept = static_cast<std::size_t>(kProfileLineBytes - 1);
  // A line exactly kKept characters long passes unchanged. One character more is cut to kKept and
  // noted with both lengths.
  if (whole.size() <= kKept) return std::string(whole);
  NoteCutOnReading(file, RecordName(number), whole.size(), kKept);
  return std::string(whole.substr(0, kKept));
}

// The record has room for size - 1 characters; the rest of a longer text is dropped, and noted where the line's
// origin is known.
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text, const char* name, const RecordOrigin* origin) {
  // Example: with a field of N = 8 and the text "ABCDEFGHIJ", length is 7, the field holds
  // "ABCDEFG" and a NUL, and the cut is noted as 10 against 7.
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
  // Without an origin, a cut is silent.
  if (origin != nullptr && length < text.size()) {
    NoteCutOnReading(origin->file, RecordName(origin->number) + ", Feld \"" + name + "\"", text.size(), N - 1);
  }
}

// The value starts at 0, which is the result whenever the host leaves it unchanged.
double EvaluateField(const std::string& text) {
  double value = 0;
  HostEvaluateNumber(text.c_str(), &value);
  return value;
}

}  // namespace

// Without an application, an empty settings name is passed to the profile read. The name is
// limited by the size of the buffer.
std::string ProfileTableFileName() {
  const CWinApp* app = AfxGetApp();
  const std::string settings = app != nullptr ? app->profileName : std::string();
  char name[kProfileFileNameBytes] = {};
  GetPrivateProfileStringA("Standards", "Stahlprofile1", "Stahlprofile1.dat", name, sizeof name, settings.c_str());
  return name;
}

// The count from the file, defaulting to defaultCount, is bounded by the smaller of limit and
// kMaxProfileRecords through CountReadUpTo.
int ReadProfileCount(const std::string& file, int defaultCount, int limit) {
  const auto count =
      static_cast<int>(GetPrivateProfileIntA(kProfileSection, kProfileCountKey, defaultCount, file.c_str()));
  return CountReadUpTo(file, count, std::min(limit, kMaxProfileRecords));
}

// The key is the record's decimal number: record 3 is read from key "3". A missing key yields
// kMissingProfileRecord, which then goes through the same cut as a real line.
std::string ReadProfileRecordLine(const std::string& file, int number) {
  char key[16];
  std::snprintf(key, sizeof key, "%i", number);
  return LineAsRead(ReadProfileString(file, kProfileSection, key, kMissingProfileRecord), file, number);
}

// Keys are upper-cased when stored. Digits do not change under upper-casing, so Line still finds
// numeric keys with std::to_string. For a duplicate key, emplace keeps the first value.
RecordLines::RecordLines(const std::string& file) : file_(file) {
  for (auto& [key, value] : ProfileSection(file, kProfileSection)) lines_.emplace(AnsiUpper(key), std::move(value));
}

std::string RecordLines::Line(int number) const { return LineAsRead(WholeLine(number), file_, number); }

// This ends only at a NUL and skips the length cut of Line.
std::string RecordLines::WholeLine(int number) const {
  const auto found = lines_.find(std::to_string(number));
  if (found == lines_.end()) return kMissingProfileRecord;
  const std::string& value = found->second;
  return value.substr(0, value.find('\0'));
}

// The line is split from the right. A line "a;b" fills only the last two fields and leaves the
// earlier ones empty. Separators beyond the field count stay, semicolons and all, in field 0.
ProfileFieldTexts SplitProfileRecord(std::string_view line) {
  ProfileFieldTexts fields;
  for (int field = kProfileFieldCount - 1; field >= 0; --field) {
    const std::size_t separator = line.rfind(';');
    if (separator == std::string_view::npos) {
      fields[field] = std::string(line);
      line = std::string_view();
    } else {
      fields[field] = std::string(line.substr(separator + 1));
      line = line.substr(0, separator);
    }
  }
  return fields;
}

// A joined line splits back into the same fields as long as only the first field contains a
// semicolon.
std::string JoinProfileRecord(const ProfileFieldTexts& fields) {
  std::string line;
  for (int field = 0; field < kProfileFieldCount; ++field) {
    if (field > 0) line += ';';
    line += fields[field];
  }
  return line;
}

namespace {

// Which text goes into which member depends only on the k*Field indices.
void ParseRecordInto(std::string_view line, CQuorProfilliste* record, const RecordOrigin* origin) {
  const ProfileFieldTexts fields = SplitProfileRecord(line);
  CopyText(record->matchcode, fields[kMatchcodeField], "Matchcode", origin);
  CopyText(record->typ, fields[kTypField], "Typ", origin);
  record->breite = EvaluateField(fields[kBreiteField]);
  record->hoehe = EvaluateField(fields[kHoeheField]);
  record->wandstaerke = EvaluateField(fields[kWandstaerkeField]);
  record->gewichtProMeter = EvaluateField(fields[kGewichtField]);
  CopyText(record->artikelnummer, fields[kArtikelnummerField], "Artikelnummer", origin);
  record->ra = EvaluateField(fields[kRaField]);
  record->ri = EvaluateField(fields[kRiField]);
  record->preisProKg = EvaluateField(fields[kPreisField]);
  CopyText(record->norm, fields[kNormField], "Norm", origin);
  CopyText(record->hersteller, fields[kHerstellerField], "Hersteller", origin);
}

}  // namespace

void ParseProfileRecord(std::string_view line, CQuorProfilliste* record) { ParseRecordInto(line, record, nullptr); }

void ParseProfileRecord(std::string_view line, CQuorProfilliste* record, const std::string& file, int number) {
  const RecordOrigin origin{file, number};
  ParseRecordInto(line, record, &origin);
}

void CopyProfileFields(const CQuorProfilliste& from, CQuorProfilliste* to) {
  std::memcpy(to->matchcode, from.matchcode, sizeof to->matchcode);
  std::memcpy(to->typ, from.typ, sizeof to->typ);
  to->breite = from.breite;
  to->hoehe = from.hoehe;
  to->wandstaerke = from.wandstaerke;
  to->gewichtProMeter = from.gewichtProMeter;
  std::memcpy(to->artikelnummer, from.artikelnummer, sizeof to->artikelnummer);
  to->ra = from.ra;
  to->ri = from.ri;
  std::memcpy(to->norm, from.norm, sizeof to->norm);
  to->preisProKg = from.preisProKg;
  std::memcpy(to->hersteller, from.hersteller, sizeof to->hersteller);
}

void DeleteProfileTable(CProfilTabelle* table) {
  for (INT_PTR i = 0; i < table->GetSize(); ++i) delete table->GetAt(i);
  table->RemoveAll();
}

}  // namespace qv

// RemoveAll only drops the pointers, so the caller frees the old records first, as the profile
// picker does with DeleteProfileTable. A null file becomes an empty path.
int LoadProfileTable(const char* file, CProfilTabelle* table) {
  table->RemoveAll();
  const std::string path = file != nullptr ? file : "";
  // With no count key the default is 0, and the table stays empty.
  const int count = qv::ReadProfileCount(path, 0);
  const qv::RecordLines lines(path);
  // A record the file lacks is the default record, whatever its number: parsed once (a damaged count asks for up
  // to the largest table of them, each field of each an evaluation by the host).
  std::optional<CQuorProfilliste> missing;  // records are not copyable (CObject): their fields are
  // Records are numbered from 1, so the table index i holds record i + 1.
  for (int number = 1; number <= count; ++number) {
    auto* record = new CQuorProfilliste();
    const std::string line = lines.Line(number);
    // A line whose text equals the missing-record value is handled as missing.
    if (line != qv::kMissingProfileRecord) {
      qv::ParseProfileRecord(line, record, path, number);
    } else {
      // Any cut note for the default record names the first missing number only.
      if (!missing) qv::ParseProfileRecord(line, &missing.emplace(), path, number);
      qv::CopyProfileFields(*missing, record);
    }
    table->Add(record);
  }
  return count;
}

// With an empty table nothing is added and the result is -1; otherwise the result is 0. The
// matchcodes are added in table order.
int FillProfileCombo(HWND dialog, int comboId, const CProfilTabelle* table) {
  if (table->GetSize() == 0) return -1;
  for (INT_PTR i = 0; i < table->GetSize(); ++i) {
    SendDlgItemMessageA(dialog, comboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(table->GetAt(i)->matchcode));
  }
  return 0;
}
