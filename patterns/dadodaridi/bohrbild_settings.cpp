// Reading and writing the drill pattern's settings.
#include "patterns/dadodaridi/bohrbild_settings.h"

#include <climits>
#include <cmath>

#include "patterns/common/ini_values.h"
#include "platform/profile.h"

namespace {

// The key names of the [Bohrbild] section. Reading and writing go through the same constants, so
// renaming one makes values stored under the old name read as their defaults.
constexpr const char* kTkDurchmesser = "Tk_durchmesser";
constexpr const char* kTkStartwinkel = "Tk_Startwinkel";
constexpr const char* kTkAnzahl = "Tk_Anzahl";
constexpr const char* kMatAbHorz = "Mat_AbHorz";
constexpr const char* kMatAbVert = "Mat_AbVert";
constexpr const char* kMatAnzHoriz = "Mat_AnzHoriz";
constexpr const char* kMatAnzVert = "Mat_AnzVert";
constexpr const char* kLastTyp = "LastTyp";
constexpr const char* kLastTyp2 = "LastTyp2";
constexpr const char* kSenkung = "Senkungdarstellen";
constexpr const char* kFase = "Fasedarstellen";
constexpr const char* kGewinde = "Gewindedarstellen";
constexpr const char* kTypText = "Typ_Text";
constexpr const char* kStandardText = "Standard_Text";
// Unlike the hole table's section name, this key spells "ü" literally, so its bytes follow the
// compiler's execution character set.
constexpr const char* kAusfuehrungText = "Ausführung_Text";
constexpr const char* kGroesseText = "Groesse_Text";

// Used only when [Standards] has no "Bohrungen" key; the doubled backslash makes the value
// ..\Bohrungen.ini.
constexpr const char* kDefaultHoleTable = "..\\Bohrungen.ini";

// Any nonzero number in the file reads as 1 (2 or -1 give 1), so the dialog's three flags hold
// only 0 or 1 and are written back that way.
uint8_t Flag(int value) { return value != 0 ? 1 : 0; }

// A missing key reads as an empty string.
std::string Text(const char* key, const char* file) { return qv::ReadProfileString(file, kBohrbildSection, key, ""); }

}  // namespace

std::string HoleTableFile(const char* settingsFile) {
  return qv::ReadProfileString(settingsFile, "Standards", "Bohrungen", kDefaultHoleTable);
}

// The first argument of each ReadIni call is the value taken when the key is missing or the file
// is absent.
void ReadBohrbildSettings(CBohrbildDlg& dialog, const char* file) {
  dialog.m_TkDurchmesser = ReadIniDouble(60, kBohrbildSection, kTkDurchmesser, file);
  dialog.m_TkStartwinkel = ReadIniDouble(0, kBohrbildSection, kTkStartwinkel, file);
  dialog.m_TkAnzahl = ReadIniInt(4, kBohrbildSection, kTkAnzahl, file);
  dialog.m_MatAbHorz = ReadIniDouble(20, kBohrbildSection, kMatAbHorz, file);
  dialog.m_MatAbVert = ReadIniDouble(20, kBohrbildSection, kMatAbVert, file);
  dialog.m_MatAnzHoriz = ReadIniInt(4, kBohrbildSection, kMatAnzHoriz, file);
  dialog.m_MatAnzVert = ReadIniInt(4, kBohrbildSection, kMatAnzVert, file);
  dialog.m_LastTyp = ReadIniInt(0, kBohrbildSection, kLastTyp, file);
  dialog.m_LastTyp2 = ReadIniInt(0, kBohrbildSection, kLastTyp2, file);
  dialog.m_Senkung = Flag(ReadIniInt(0, kBohrbildSection, kSenkung, file));
  dialog.m_Fase = Flag(ReadIniInt(0, kBohrbildSection, kFase, file));
  dialog.m_Gewinde = Flag(ReadIniInt(0, kBohrbildSection, kGewinde, file));
  dialog.m_Typ = Text(kTypText, file);
  dialog.m_Standard = Text(kStandardText, file);
  dialog.m_Ausfuehrung = Text(kAusfuehrungText, file);
  dialog.m_Groesse = Text(kGroesseText, file);
}

// The texts go through the platform's profile call directly and the numbers through WriteIniInt.
// No geometry is written here: the bolt circle and the matrices are stored by their own writers,
// so each can be saved without touching the other.
void WriteBohrbildChoice(const CBohrbildDlg& dialog, const char* file) {
  WritePrivateProfileStringA(kBohrbildSection, kTypText, dialog.m_Typ.c_str(), file);
  WritePrivateProfileStringA(kBohrbildSection, kStandardText, dialog.m_Standard.c_str(), file);
  WritePrivateProfileStringA(kBohrbildSection, kAusfuehrungText, dialog.m_Ausfuehrung.c_str(), file);
  WritePrivateProfileStringA(kBohrbildSection, kGroesseText, dialog.m_Groesse.c_str(), file);
  WriteIniInt(dialog.m_LastTyp, kBohrbildSection, kLastTyp, file);
  WriteIniInt(dialog.m_LastTyp2, kBohrbildSection, kLastTyp2, file);
  WriteIniInt(dialog.m_Senkung, kBohrbildSection, kSenkung, file);
  WriteIniInt(dialog.m_Fase, kBohrbildSection, kFase, file);
  WriteIniInt(dialog.m_Gewinde, kBohrbildSection, kGewinde, file);
}

void WriteBoltCircleSettings(const CBohrbildDlg& dialog, const char* file) {
  WriteIniDouble(dialog.m_TkDurchmesser, kBohrbildSection, kTkDurchmesser, file);
  WriteIniDouble(dialog.m_TkStartwinkel, kBohrbildSection, kTkStartwinkel, file);
  WriteIniInt(dialog.m_TkAnzahl, kBohrbildSection, kTkAnzahl, file);
}

// Each count passes through WholeCount before it is stored as an int: a typed 4.7 is stored as 4.
void WriteMatrixSettings(const CBohrbildDlg& dialog, const char* file) {
  WriteIniDouble(dialog.m_MatAbHorz, kBohrbildSection, kMatAbHorz, file);
  WriteIniDouble(dialog.m_MatAbVert, kBohrbildSection, kMatAbVert, file);
  WriteIniInt(WholeCount(dialog.m_MatAnzHoriz), kBohrbildSection, kMatAnzHoriz, file);
  WriteIniInt(WholeCount(dialog.m_MatAnzVert), kBohrbildSection, kMatAnzVert, file);
}

// The range checks come before the cast because converting NaN or an out-of-range double to int is
// undefined. Worked cases: NaN gives 0, 1e12 gives INT_MAX, -3.9 gives -3 and 7.99 gives 7.
int WholeCount(double count) {
  if (std::isnan(count)) return 0;
  if (count >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (count <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(count);
}
