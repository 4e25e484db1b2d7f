// The settings of the bill of materials: module-profile keys and the keys of the parts-list settings file.
#include "bom/bom_settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/list_count.h"
#include "platform/profile.h"

namespace qv::bom {
namespace {

std::string ReadText(const std::string& file, const char* section, const std::string& key, const char* def,
                     int maxChars) {
  // One byte more than maxChars leaves room for the terminator, so up to maxChars characters come
  // through.
  std::vector<char> buffer(static_cast<std::size_t>(maxChars) + 1);
  GetPrivateProfileStringA(section, key.c_str(), def, buffer.data(), static_cast<DWORD>(buffer.size()),
                           file.c_str());
  return buffer.data();
}

int ReadInt(const std::string& file, const char* section, const std::string& key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section, key.c_str(), def, file.c_str()));
}

// A count of a list section: at most its bound, so that no damaged file makes a reader loop for long.
int ReadCount(const std::string& file, const char* section, int def, int bound) {
  // Only the upper bound applies: "Anz=500" in [Views] reads as 100, while a negative count passes
  // unchanged.
  return std::min(ReadInt(file, section, "Anz", def), bound);
}


// An integer kept as text: the leading number of the text, read as atoi reads it.
int ReadIntText(const std::string& file, const char* section, const std::string& key, const char* def) {
  // atoi keeps the leading number: "2abc" reads as 2, and "" or "x" read as 0.
  return std::atoi(ReadText(file, section, key, def, kTextChars).c_str());
}

std::string ModuleProfile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// Numbered("Breite_", 3) gives "Breite_3".
std::string Numbered(const char* key, int n) { return key + std::to_string(n); }

constexpr const char* kStandards = "Standards";
constexpr const char* kVersion = "Version";
constexpr const char* kPartlist = "OVPartlist-Eintraege";
constexpr const char* kMap = "Map";
constexpr const char* kFelder = "Felder";
constexpr const char* kViews = "Views";
constexpr const char* kPos = "Pos";
constexpr const char* kCut = "Cut";

// The default name of an extra field, of a heading and of a view.
constexpr const char* kUnnamed = "15";

struct RoleInfo {
  const char* key;
  const char* name;
  int field;
};
// Info indexes this table by the Role value, so the rows must keep the enum's order, Position
// through Norm; reordering either one mismatches keys and fields.
constexpr RoleInfo kRoles[] = {
    {"Pos", "POS", kFieldPosition},       {"Anzahl", "Anzahl", kFieldQuantity},
    {"Einheit", "Einheit", kFieldUnit},   {"Gesperrt", "Gesperrt", kFieldLock},
    {"Typ", "Typ", kFieldType},           {"Bezeichnung", "Bezeichnung", kFieldDesignation},
    {"Norm", "Norm", kFieldNorm},
};
// The role must be one of the seven enumerators, because the index is not checked.
const RoleInfo& Info(Role role) { return kRoles[static_cast<int>(role)]; }

}  // namespace

// DBInfo and DBInfo2 share a default, so with neither key set both read the same file.
std::string DbInfoFile() {
  return ReadText(ModuleProfile(), kStandards, "DBInfo", ".\\kelvrin\\db.ini", kSettingsPathChars);
}
std::string DbInfo2File() {
  return ReadText(ModuleProfile(), kStandards, "DBInfo2", ".\\kelvrin\\db.ini", kSettingsPathChars);
}
std::string StringsFile() { return ReadText(ModuleProfile(), kStandards, "Strings", "lxstringsd.txt", kTextChars); }
std::string HelpFile() { return ReadText(ModuleProfile(), kStandards, "Hilfe", "", kTextChars); }
// Only exactly 1 enables it; 2 reads as false.
bool WritesGainQuantity() { return ReadInt(ModuleProfile(), kStandards, "GAIN", 0) == 1; }
std::string UnitsFile() {
  return ReadText(ModuleProfile(), kStandards, "Einheiten", ".\\kelvrin\\Einheiten.ini", kPickListPathChars);
}
std::string ProductTypesFile() {
  return ReadText(ModuleProfile(), kStandards, "Erzeugnis", ".\\kelvrin\\Erzeugnis.ini", kPickListPathChars);
}
std::string TempFolder() { return ReadText(ModuleProfile(), kStandards, "TEMP", ".\\kelvrin", kTextChars); }
std::string FeatureName() { return ReadText(ModuleProfile(), kVersion, "Featurename", "QuorORNIVO", kTextChars); }
std::string CaptionPrefix() { return ReadText(ModuleProfile(), "VERSION", "Caption", "", kCaptionChars); }
int HostVersion() { return ReadInt(ModuleProfile(), kVersion, "Version", 2005); }

// The list export defaults to "1" and the output dialog to "0". Only a value of exactly 1 means
// semicolon.
bool CsvUsesSemicolon(CsvSeparatorReader reader) {
  const char* def = reader == CsvSeparatorReader::ListExport ? "1" : "0";
  return ReadIntText(ModuleProfile(), kPartlist, "CSV-Trennung", def) == 1;
}

// The raw value is returned, so a stored 2 comes back as 2 where CsvUsesSemicolon gives false.
int CsvSeparatorSetting(CsvSeparatorReader reader) {
  const char* def = reader == CsvSeparatorReader::ListExport ? "1" : "0";
  return ReadIntText(ModuleProfile(), kPartlist, "CSV-Trennung", def);
}

const char* RoleKey(Role role) { return Info(role).key; }
const char* RoleName(Role role) { return Info(role).name; }
// A role missing from [Map] keeps its fixed field: Unit reads as 3.
int MappedField(const std::string& dbIni, Role role) { return ReadInt(dbIni, kMap, Info(role).key, Info(role).field); }

int HighestField(const std::string& dbIni, FieldReader reader) {
  // Only the position capture defaults to 8 (kFieldNorm); the others default to 0, and every
  // reader is capped at 78.
  return ReadCount(dbIni, kFelder, reader == FieldReader::PositionCapture ? kFieldNorm : 0, kLastExtraField);
}

std::string FieldName(const std::string& dbIni, int field, FieldReader reader) {
  // The write-back's default name is "0"; every other reader's is "15".
  const char* def = reader == FieldReader::WriteBack ? "0" : kUnnamed;
  return ReadText(dbIni, kFelder, std::to_string(field), def, kTextChars);
}

// The key is the mapped field number, and the default is the role's name: unmapped Norm reads key
// "8" with default "Norm".
std::string RoleFieldName(const std::string& dbIni, Role role) {
  return ReadText(dbIni, kFelder, std::to_string(MappedField(dbIni, role)), Info(role).name, kTextChars);
}

// A field without "Typ_" n counts as text (0).
int FieldTypeOf(const std::string& dbIni, int field) { return ReadInt(dbIni, kFelder, Numbered("Typ_", field), 0); }
// Type 8, the picture, does not count as numeric.
bool IsNumericField(int type) { return type == kFieldNumber || type == kFieldDecimal; }

bool ListCountsFit(const std::string& dbIni) {
  // Each check runs only when the previous one passed, and the last check takes the view section
  // from Lastview.
  return ListCountFits(dbIni, kFelder, "Anz", kLastExtraField) && ListCountFits(dbIni, kViews, "Anz", kMaxViews) &&
         ListCountFits(dbIni, ViewSection(LastView(dbIni)), "Anz", kMaxViewFields);
}

int ViewCount(const std::string& dbIni) { return ReadCount(dbIni, kViews, 0, kMaxViews); }
std::string ViewName(const std::string& dbIni, int index) {
  return ReadText(dbIni, kViews, std::to_string(index), kUnnamed, kTextChars);
}
std::string LastView(const std::string& dbIni) { return ReadText(dbIni, kViews, "Lastview", kUnnamed, kTextChars); }
bool ShowsAssemblyOnly(const std::string& dbIni) { return ReadInt(dbIni, kViews, "autoshow", 1) != 0; }
std::string ViewSection(const std::string& viewName) { return "View_" + viewName; }

int ColumnCount(const std::string& dbIni, const std::string& view) {
  return ReadCount(dbIni, ViewSection(view).c_str(), 0, kMaxViewFields);
}
int ColumnField(const std::string& dbIni, const std::string& view, int column) {
  return ReadInt(dbIni, ViewSection(view).c_str(), std::to_string(column), 0);
}
bool Zebra(const std::string& dbIni, const std::string& view) {
  return ReadInt(dbIni, ViewSection(view).c_str(), "Zebra", 1) != 0;
}
int HorizontalOffset(const std::string& dbIni, const std::string& view) {
  return ReadInt(dbIni, ViewSection(view).c_str(), "HOffset", 0);
}
int ColumnWidth(const std::string& dbIni, const std::string& view, int column) {
  // A stored 0 also becomes 30; negative widths pass unchanged.
  const int width = ReadInt(dbIni, ViewSection(view).c_str(), Numbered("Breite_", column), 30);
  return width == 0 ? 30 : width;
}
std::string ColumnFilter(const std::string& dbIni, const std::string& view, int column) {
  return ReadText(dbIni, ViewSection(view).c_str(), Numbered("Filter_", column), "", kTextChars);
}
std::string ColumnFilterType(const std::string& dbIni, const std::string& view, int column) {
  return ReadText(dbIni, ViewSection(view).c_str(), Numbered("FilterTyp_", column), "=", kTextChars);
}
int SortColumn(const std::string& dbIni, const std::string& view, int key) {
  // -1 when the key is absent.
  return ReadInt(dbIni, ViewSection(view).c_str(), Numbered("Multisort", key), -1);
}
int TreeColumnWidth(const std::string& dbIni, const std::string& view, int column) {
  return ReadInt(dbIni, ViewSection(view).c_str(), Numbered("BreiteStrukturBaum_", column), 60);
}

// Start and Diff come back as text, which the caller parses.
std::string PositionStart(const std::string& dbIni) { return ReadText(dbIni, kPos, "Start", "1", kTextChars); }
std::string PositionStep(const std::string& dbIni) { return ReadText(dbIni, kPos, "Diff", "1", kTextChars); }
int PositionDecimals(const std::string& dbIni) { return ReadIntText(dbIni, kPos, "PosNachkomma", "0"); }
int QuantityDecimals(const std::string& dbIni) { return ReadIntText(dbIni, kPos, "AnzNachkomma", "0"); }
int WriteBackMode(const std::string& dbIni) { return ReadIntText(dbIni, kPos, "DBneu", "0"); }
int CutOutSetting(const std::string& dbIni) { return ReadInt(dbIni, kPos, "CutOut", 1); }
bool CountsEqualParts(const std::string& dbIni, QuantityModeReader) {
  // Both readers default to 1 here.
  return ReadInt(dbIni, kPos, "AutoMenge", 1) != 0;
}
bool CountsEqualParts2D(const std::string& dbIni, QuantityModeReader reader) {
  // The defaults differ here: the quantity-mode dialog takes 1 and the list dialog 0.
  return ReadInt(dbIni, kPos, "AutoMenge2D", reader == QuantityModeReader::QuantityModeDialog ? 1 : 0) != 0;
}

// Only a value of exactly 1 enables the cut; the same holds for CutPath below.
bool CutsExtension(const std::string& dbIni) { return ReadInt(dbIni, kCut, "CutExt", 0) == 1; }
bool CutsFolder(const std::string& dbIni) { return ReadInt(dbIni, kCut, "CutPath", 0) == 1; }

std::string CellValueList(const std::string& dbIni, const std::string& heading) {
  // The heading names the section itself; with no "Tabelle" key the list is empty.
  return ReadText(dbIni, heading.c_str(), "Tabelle", "", kTextChars);
}

}  // namespace qv::bom
