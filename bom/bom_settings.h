// The settings of the bill of materials: the keys of the module profile and of the parts-list settings file
// ("db.ini"), each read anew when asked. Where readers of one key differ in their default, each reader's
// default is its own named value here, so the reader says which one it is.
#pragma once

#include <string>

namespace qv::bom {

// ---- Module profile (the library's own settings file, set up by InitDllSettings) ----

// The longest texts read from the module profile.
constexpr int kSettingsPathChars = 512;  // DBInfo, DBInfo2
constexpr int kPickListPathChars = 128;  // Einheiten, Erzeugnis
constexpr int kCaptionChars = 128;       // [VERSION] Caption
constexpr int kTextChars = 255;          // every other text

std::string DbInfoFile();        // [Standards] DBInfo: the settings file of lists, views, numbering, write-back
std::string DbInfo2File();       // [Standards] DBInfo2: the settings file of the collections' [Map] and [Felder]
std::string StringsFile();       // [Standards] Strings: the language strings file
std::string HelpFile();          // [Standards] Hilfe: the HTML help file; empty when none
bool WritesGainQuantity();       // [Standards] GAIN = 1: the extra quantity entry "AnzahlGAIN" is written
std::string UnitsFile();         // [Standards] Einheiten: pick list of units
std::string ProductTypesFile();  // [Standards] Erzeugnis: pick list of product types
std::string TempFolder();        // [Standards] TEMP: work folder of the structure tree
std::string FeatureName();       // [Version] Featurename: the application name, caption of message boxes
std::string CaptionPrefix();     // [VERSION] Caption: put before "- " and the title of every dialog
int HostVersion();               // [Version] Version

// [OVPartlist-Eintraege] "CSV-Trennung" (1: semicolon and decimal commas, 0: comma), with each reader's default.
enum class CsvSeparatorReader { OutputDialog, ListExport };
bool CsvUsesSemicolon(CsvSeparatorReader reader);
int CsvSeparatorSetting(CsvSeparatorReader reader);  // the value itself

// ---- Parts-list settings file (db.ini); the file is the first argument ----

// Field numbers of the roles.
enum Field : int {
  kFieldPosition = 0,
  kFieldQuantity = 1,
  kFieldEqualCount = 2,
  kFieldUnit = 3,
  kFieldLevel = 4,
  kFieldType = 5,
  kFieldLock = 6,
  kFieldDesignation = 7,
  kFieldNorm = 8,
  kFirstExtraField = 9,
  kLastExtraField = 78,
};

// The roles that [Map] assigns to field numbers, with their keys and default fields.
enum class Role { Position, Quantity, Unit, Lock, Type, Designation, Norm };
const char* RoleKey(Role role);   // "Pos", "Anzahl", "Einheit", "Gesperrt", "Typ", "Bezeichnung", "Norm"
const char* RoleName(Role role);  // the entry name in a DB-Info: "POS", "Anzahl", ... "Norm"
int MappedField(const std::string& dbIni, Role role);

// Who reads [Felder]: the defaults of "Anz" and of a field's name depend on it.
enum class FieldReader {
  List,             // the list dialog and its headings
  Views,            // the view settings
  Collection,       // the collection of the DB-Info entries from the drawing
  WriteBack,        // writing the list back into the drawing's blocks
  PositionCapture,  // the position capture of the assembly cut-out
};
int HighestField(const std::string& dbIni, FieldReader reader);  // [Felder] Anz
// [Felder] key n. The collection's default for a field that a role is mapped to is the role's own name (pass
// the role); otherwise its default is "15" (the write-back's "0").
std::string FieldName(const std::string& dbIni, int field, FieldReader reader);
std::string RoleFieldName(const std::string& dbIni, Role role);  // the collection's name of a role's field

// [Felder] "Typ_" n: 0 "Text", 1 "Zahl", 8 "Schnittbild", 11 "Gleitkommazahl".
enum FieldType : int { kFieldText = 0, kFieldNumber = 1, kFieldPicture = 8, kFieldDecimal = 11 };
int FieldTypeOf(const std::string& dbIni, int field);
bool IsNumericField(int type);  // 1 and 11

// The bounds of the list counts of the parts-list settings file: the highest field ([Felder] "Anz", the extra
// fields end at kLastExtraField), the views ([Views] "Anz") and the columns of a view ([View_<name>] "Anz").
// The readers below give at most these; ListCountsFit refuses a file beyond them.
constexpr int kMaxViews = 100;
constexpr int kMaxViewFields = 55;
// Whether the counts of the file and of the last view lie within their bounds; otherwise a message names the
// file, the section and the key, and the command that asked ends.
bool ListCountsFit(const std::string& dbIni);

// [Views]
int ViewCount(const std::string& dbIni);                      // Anz, 0
std::string ViewName(const std::string& dbIni, int index);    // key index (1 to Anz), "15"
std::string LastView(const std::string& dbIni);               // Lastview, "15"
bool ShowsAssemblyOnly(const std::string& dbIni);             // autoshow, 1
std::string ViewSection(const std::string& viewName);         // "View_" + the name

// [View_<name>]
int ColumnCount(const std::string& dbIni, const std::string& view);             // Anz, 0
int ColumnField(const std::string& dbIni, const std::string& view, int column);  // key column, 0
bool Zebra(const std::string& dbIni, const std::string& view);                  // Zebra, 1
int HorizontalOffset(const std::string& dbIni, const std::string& view);        // HOffset, 0
int ColumnWidth(const std::string& dbIni, const std::string& view, int column);  // Breite_i, 30 (0 counts as 30)
std::string ColumnFilter(const std::string& dbIni, const std::string& view, int column);      // Filter_i, ""
std::string ColumnFilterType(const std::string& dbIni, const std::string& view, int column);  // FilterTyp_i, "="
int SortColumn(const std::string& dbIni, const std::string& view, int key);  // Multisort1..3, -1 = none
int TreeColumnWidth(const std::string& dbIni, const std::string& view, int column);  // BreiteStrukturBaum_i, 60

// [Pos]: numbering and quantities.
std::string PositionStart(const std::string& dbIni);      // Start, "1"
std::string PositionStep(const std::string& dbIni);       // Diff, "1"
int PositionDecimals(const std::string& dbIni);           // PosNachkomma, 0
int QuantityDecimals(const std::string& dbIni);           // AnzNachkomma, 0
int WriteBackMode(const std::string& dbIni);              // DBneu, 0 update, 1 rebuild, other: nothing
int CutOutSetting(const std::string& dbIni);              // CutOut, 1
// AutoMenge and AutoMenge2D: quantities as counts of equal parts (outside and inside the host's 2D mode).
enum class QuantityModeReader { ListDialog, QuantityModeDialog };
bool CountsEqualParts(const std::string& dbIni, QuantityModeReader reader);    // AutoMenge: 1 for both
bool CountsEqualParts2D(const std::string& dbIni, QuantityModeReader reader);  // AutoMenge2D: 0 list, 1 dialog

// [Cut]: a designation taken from a macro name loses its extension (CutExt) or its folder (CutPath).
bool CutsExtension(const std::string& dbIni);
bool CutsFolder(const std::string& dbIni);

// The section named like a column heading, key "Tabelle": the pick list of that column's cell values.
std::string CellValueList(const std::string& dbIni, const std::string& heading);

}  // namespace qv::bom
