// CDatenDat: counts and reads the numbered records of a data file and splits one record at a time into fields.
#include "patterns/common/daten_dat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hostapi/host_functions.h"
#include "platform/list_count.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// Copies at most size - 1 characters and always writes the closing NUL, so a longer text is cut
// rather than overrun: with size 255, a 300-character text keeps its first 254.
void CopyCut(char* buffer, std::size_t size, std::string_view text) {
  const std::size_t count = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

}  // namespace

// Zeroing every buffer means Field gives "" for any index before the first split, and the file
// name is empty until SetFileName succeeds.
CDatenDat::CDatenDat() {
  std::memset(fields, 0, sizeof fields);
  std::memset(line, 0, sizeof line);
  std::memset(file, 0, sizeof file);
  separator[0] = ';';
  separator[1] = '\0';
}

CDatenDat::~CDatenDat() = default;

int CDatenDat::SetFileName(const char* path) {
  if (path == nullptr || path[0] == '\0') return 1;
  CopyCut(file, sizeof file, path);
  return 0;
}

int CDatenDat::ReadCount(const char* section) {
  recordCount = static_cast<int32_t>(GetPrivateProfileIntA(section, "Anz", 0, file));
  return recordCount;
}

// ReadCount first stores the raw count in recordCount; the assignment here then overwrites it with
// the bounded result, so after a refusal recordCount is 0 too.
int CDatenDat::ReadCountWithinBound(const char* section) {
  recordCount = CountWithinBound(file, section, ReadCount(section));
  return recordCount;
}

int CDatenDat::CountWithinBound(const std::string& file, const std::string& section, int count) {
  // A count of at most kMaxRecords, zero and negatives included, is returned without consulting
  // qv::ListCountFits: 10000 passes directly, while 10001 is returned only if ListCountFits
  // reports true, else the result is 0.
  if (count <= kMaxRecords || qv::ListCountFits(file, section, "Anz", kMaxRecords)) return count;
  return 0;
}

int16_t CDatenDat::ReadEntry(int index, const char* section, const char* defaultText) {
  char key[16];
  std::snprintf(key, sizeof key, "%i", index);
  char text[kLineBytes];
  // A missing key with a null default reads as "", which SplitLine reports as kEmptyRecord.
  GetPrivateProfileStringA(section, key, defaultText != nullptr ? defaultText : "", text, sizeof text, file);
  return SplitLine(text);
}

int16_t CDatenDat::SplitLine(std::string_view text) {
  // The line is a C string: a NUL ends the record.
  CopyCut(line, sizeof line, text.substr(0, text.find('\0')));
  std::string_view rest(line);
  if (rest.empty()) return kEmptyRecord;
  const char sep = separator[0];
  if (rest.find(sep) == std::string_view::npos) return kNoSeparator;

  fieldCount = 0;
  std::memset(fields, 0, sizeof fields);
  // Pieces beyond kMaxFields are dropped, and each piece is cut to kFieldBytes - 1 characters.
  // Example: "M6;6.4;11" gives the fields "M6", "6.4" and "11" with fieldCount 3; "a;" gives "a"
  // and "" with fieldCount 2.
  auto take = [&](std::string_view piece, bool show) {
    if (fieldCount >= kMaxFields) return;
    CopyCut(fields[fieldCount], kFieldBytes, piece);
    if (debug == 1 && show) AfxMessageBox(fields[fieldCount], MB_OK);
    ++fieldCount;
  };
  for (std::size_t at = rest.find(sep); at != std::string_view::npos; at = rest.find(sep)) {
    take(rest.substr(0, at), true);
    rest.remove_prefix(at + 1);
  }
  // The text after the last separator is a field of its own; a trailing separator leaves an empty last field.
  take(rest, !rest.empty());
  return kSplit;
}

// The range checked is kMaxFields, not fieldCount; the fields past fieldCount were zeroed by the
// last split, so they read as "".
const char* CDatenDat::Field(int field) const {
  if (field < 0 || field >= kMaxFields) return "";
  return fields[field];
}

double CDatenDat::GetDouble(int field) {
  double value = 0.0;
  if (field < 0 || field >= kMaxFields) return value;
  // If the host cannot evaluate the text, the value stays preset at 0.
  HostEvaluateNumber(fields[field], &value);
  return value;
}

int CDatenDat::GetInt(int field) {
  if (field < 0 || field >= kMaxFields) return 0;
  // atoi reads the leading integer: "12abc" gives 12, and "" gives 0.
  return std::atoi(fields[field]);
}
