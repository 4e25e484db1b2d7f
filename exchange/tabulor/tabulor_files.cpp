// The language texts and the settings file of the spreadsheet transfer.
#include "exchange/tabulor/tabulor_files.h"

#include "foundation/language_text.h"
#include "foundation/settings_save.h"
#include "platform/list_count.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace tabulor {
namespace {

// Section of the settings file that holds the part-list choices; kExcel below names the section
// for the spreadsheet choices.
constexpr const char* kQuorvis = "Quorvis";
constexpr const char* kExcel = "Excel";

// Reads the settings file only; def comes back when the key or the file is missing.
int ReadInt(const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, kSettingsFile));
}

void WriteInt(const char* section, const char* key, int value) {
  WritePrivateProfileStringA(section, key, std::to_string(value).c_str(), kSettingsFile);
}

}  // namespace

// A count up to kMaxTables is returned as read, including def for a missing key. A larger one
// stands only when qv::ListCountFits accepts it for this key, and is otherwise 0, so the profile
// counts no tables.
int ProfileTableCount(const std::string& profile, int def) {
  const int count = static_cast<int>(GetPrivateProfileIntA("Datei", "Tabelle", def, profile.c_str()));
  if (count <= kMaxTables) return count;
  return qv::ListCountFits(profile, "Datei", "Tabelle", kMaxTables) ? count : 0;
}

// Works like ProfileTableCount with kMaxFields; a missing section or key gives 0.
int TableFieldCount(const std::string& profile, const std::string& section) {
  const int count = static_cast<int>(GetPrivateProfileIntA(section.c_str(), "Anzahl", 0, profile.c_str()));
  if (count <= kMaxFields) return count;
  return qv::ListCountFits(profile, section, "Anzahl", kMaxFields) ? count : 0;
}

// The fallback names the place of the missing text: Text("0", "14") without a line in the language
// file gives "0-14". Found and fallback texts both pass through qv::LanguageLineBreaks.
std::string Text(const char* section, const char* key) {
  return qv::LanguageLineBreaks(qv::ReadProfileString(kLanguageFile, section, key, std::string(section) + "-" + key));
}

// An empty path fits; 255 characters fit, 256 do not.
bool ProfilePathFits(const std::string& path) { return path.size() <= kMaxProfilePath; }

// "Der Pfad des Übergabeprofils ist länger als ..." (1252).
void SayProfilePathTooLong(const std::string& path) {
  // The limit in the message comes from kMaxProfilePath, so the text follows any change to it.
  AfxMessageBox("Der Pfad des \xDC" "bergabeprofils ist l\xE4" "nger als " + std::to_string(kMaxProfilePath) +
                    " Zeichen und kann nicht verwendet werden:\n" + path,
                MB_OK);
}

// Each missing key falls back to the struct's own default: without a settings file the result is
// assemblyInfo 1, version 10, an empty profile and 0 elsewhere.
TransferSettings ReadTransferSettings() {
  TransferSettings s;
  s.assemblyInfo = ReadInt(kQuorvis, "Baugruppeninfo", 1);
  s.elementInfo = ReadInt(kQuorvis, "Elementinfo", 0);
  s.topLevelOnly = ReadInt(kQuorvis, "Baugruppen-Level", 0);
  s.newWorkbook = ReadInt(kExcel, "neue Mappe", 0);
  s.version = ReadInt(kExcel, "Version", 10);
  s.profile = qv::ReadProfileString(kSettingsFile, kExcel, "Vorlage", "");
  s.twoD = ReadInt(kExcel, "2D", 0);
  return s;
}

// "Version" and "2D" are not written here: the version goes through WriteVersion, and "2D" is only
// read.
void WriteTransferSettings(const TransferSettings& s) {
  // One write of the file: a host ended half way leaves the old choices or the new ones, never a mix.
  const RememberedEntries save(kSettingsFile);
  WriteInt(kQuorvis, "Baugruppeninfo", s.assemblyInfo);
  WriteInt(kQuorvis, "Baugruppen-Level", s.topLevelOnly);
  WriteInt(kQuorvis, "Elementinfo", s.elementInfo);
  WritePrivateProfileStringA(kExcel, "Vorlage", s.profile.c_str(), kSettingsFile);
  WriteInt(kExcel, "neue Mappe", s.newWorkbook);
}

void WriteVersion(int version) { WriteInt(kExcel, "Version", version); }

// The file is read at each call, so a change made during a run is seen.
bool TwoDMode() { return ReadInt(kExcel, "2D", 0) != 0; }

}  // namespace tabulor
