// The tolerance file's reader and its two lookups.
#include "mech/features/toleranzsuche.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "mech/features/tolerance_list.h"
#include "platform/app.h"
#include "platform/number_text.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

// Longest path of the tolerance file.
constexpr DWORD kPathBytes = 128;
constexpr int kMessageBytes = 256;
// The fixed strings of the failure message: a bare name, found in the Windows folder.
constexpr const char* kFixedStringsFile = "lxstringsger.txt";
// "Schwerer Fehler: Konnte Datei nicht \xF6ffnen!" in code page 850.
constexpr const char* kOpenFailedCaption = "Schwerer Fehler: Konnte Datei nicht \x94" "ffnen!";
constexpr const char* kOpenFailedText = "Die Datei ist evtl. bereits in Benutzung";

// The characters that isspace takes in the C locale, tested without depending on the locale.
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void ShowOpenFailed() {
  const std::string caption =
      qv::ReadHostLanguageText(kFixedStringsFile, "Generell", "5", kOpenFailedCaption, kMessageBytes);
  const std::string text = qv::ReadHostLanguageText(kFixedStringsFile, "Generell", "6", kOpenFailedText, kMessageBytes);
  HostMessageBox(caption.c_str(), text.c_str(), nullptr, nullptr, "OK", 3);
}

// The tolerance file opened for reading, or null after the failure message.
FILE* OpenToleranceFile() {
  FILE* file = qv::OpenFile(ToleranceFilePath(), "r");
  if (file == nullptr) ShowOpenFailed();
  return file;
}

// Closes the file on every return of the lookup that opened it.
struct FileCloser {
  FILE* file;
  ~FileCloser() {
    if (file != nullptr) std::fclose(file);
  }
};

}  // namespace

bool ToleranceFileReader::SkipHeader() {
  // An empty file has no header and gives false; otherwise everything up to and including the
  // first newline is dropped, also when the file ends before one.
  int c = std::fgetc(file_);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') c = std::fgetc(file_);
  return true;
}

bool ToleranceFileReader::NextField(std::string& field) {
  field.clear();
  // Leading white space, newlines included, is skipped, so a record may spread over lines; the
  // field ends at the next white space or at the end of the file.
  int c = std::fgetc(file_);
  while (c != EOF && IsBlank(c)) c = std::fgetc(file_);
  while (c != EOF && !IsBlank(c)) {
    field.push_back(static_cast<char>(c));
    c = std::fgetc(file_);
  }
  return !field.empty();
}

bool ToleranceFileReader::Next(ToleranceRecord& record) {
  std::string fields[5];
  for (std::string& field : fields) {
    // A record cut short at the end of the file is dropped, though its fields were read.
    if (!NextField(field)) return false;
  }
  // The zone field is never empty here, and its last character is dropped whatever it is: "H7,"
  // gives "H7".
  fields[0].pop_back();  // the comma behind the zone
  record.zone = fields[0];
  // Each number ends at its comma; a NUL read from the file ends it there too.
  record.upTo = qv::Strtod(fields[1].c_str(), nullptr);
  record.above = qv::Strtod(fields[2].c_str(), nullptr);
  record.upper = qv::Strtod(fields[3].c_str(), nullptr);
  record.lower = qv::Strtod(fields[4].c_str(), nullptr);
  return true;
}

ZoneLookup ScanToleranceFile(FILE* file, const std::string& zone, double size) {
  ZoneLookup lookup;
  ToleranceFileReader reader(file);
  if (!reader.SkipHeader()) return lookup;
  ToleranceRecord record;
  while (reader.Next(record)) {
    if (record.zone != zone) continue;
    lookup.zoneSeen = true;
    // The range is open below and closed above: with records for 10 to 18 and 18 to 30 of a zone,
    // a size of 18 falls in the first.
    if (record.above < size && size <= record.upTo) {
      lookup.found = true;
      lookup.upper = record.upper;
      lookup.lower = record.lower;
      break;
    }
  }
  return lookup;
}

// 0.018 gives "+0.0180", 0 gives "0.0000" and -0.006 gives "-0.0060".
std::string FormatDeviation(double deviation) { return qv::Printf(deviation > 0.0 ? "+%.4f" : "%.4f", deviation); }

int CToleranzsuche::LookupDeviations(double nominalSize, const char* zone, std::string& upperText,
                                     std::string& lowerText) {
  FileCloser file{OpenToleranceFile()};
  // Without the file neither text changes.
  if (file.file == nullptr) return 0;
  const ZoneLookup lookup = ScanToleranceFile(file.file, zone, nominalSize);
  if (lookup.found) {
    upperText = FormatDeviation(lookup.upper);
    lowerText = FormatDeviation(lookup.lower);
  } else if (lookup.zoneSeen) {
    upperText = " ";
    lowerText = " ";
  }
  return 0;
}

int LookupTableEntryDeviations(int index) {
  std::vector<ToleranceListEntry>& list = ToleranceList();
  // An index outside the list does nothing, and the file is not opened.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
  FileCloser file{OpenToleranceFile()};
  if (file.file == nullptr) return 0;
  ToleranceListEntry& entry = list[static_cast<std::size_t>(index)];
  const ZoneLookup lookup = ScanToleranceFile(file.file, entry.zone, entry.nominalSize);
  if (lookup.found) {
    entry.upperDeviation = lookup.upper;
    entry.lowerDeviation = lookup.lower;
    entry.deviationsFound = true;
  }
  return 0;
}

std::string ToleranceFilePath() {
  // The path is cut to 127 characters; without an application or an entry it is empty.
  char path[kPathBytes] = {};
  const CWinApp* app = AfxGetApp();
  const std::string profile = app != nullptr ? app->profileName : std::string();
  GetPrivateProfileStringA("Standards", "Toleranzen", "", path, kPathBytes, profile.c_str());
  return path;
}
