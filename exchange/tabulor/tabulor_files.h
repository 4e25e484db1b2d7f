// The files of the spreadsheet transfer, all by fixed paths relative to the host's working folder, and the
// library's language texts.
#pragma once

#include <string>

namespace tabulor {

constexpr const char* kSettingsFile = ".\\exl\\excelkop.ini";
constexpr const char* kLanguageFile = ".\\string_exl.txt";
constexpr const char* kEditorScratchFile = ".\\exl\\excelkop.tmp";
constexpr const char* kOldScratchFile = ".\\excelkop.tmp";
constexpr const char* kHostSettingsFile = ".\\quorvis.ini";
// The temporary files of a run lie in this folder, beside the host's own.
constexpr const char* kTemporaryFolder = "..\\exl";
constexpr const char* kHelpTopic = "::/WordDocuments/excelkopplung.htm";

// A transfer profile describes at most this many tables, and a table at most this many fields: a damaged count
// beyond is refused with a word to the user (the profile then counts none), so that no run loops for long.
constexpr int kMaxTables = 255;
constexpr int kMaxFields = 10000;

// [Datei] "Tabelle" of a profile (def when missing), 0 when beyond kMaxTables.
int ProfileTableCount(const std::string& profile, int def);
// "Anzahl" of a table section (0 when missing), 0 when beyond kMaxFields.
int TableFieldCount(const std::string& profile, const std::string& section);

// The language text of a section and key; without one, the section, a hyphen and the key ("0-14").
std::string Text(const char* section, const char* key);

// The settings of a transfer (".\exl\excelkop.ini").
struct TransferSettings {
  int assemblyInfo = 1;    // [Quorvis] "Baugruppeninfo"
  int elementInfo = 0;     // [Quorvis] "Elementinfo"
  int topLevelOnly = 0;    // [Quorvis] "Baugruppen-Level"
  int newWorkbook = 0;     // [Excel] "neue Mappe"
  int version = 10;        // [Excel] "Version"
  std::string profile;     // [Excel] "Vorlage"
  int twoD = 0;            // [Excel] "2D", never written
};

// The longest profile path the transfer takes over. A longer one ([Excel] "Vorlage", or typed into the start dialog)
// is refused as it stands: never shown, used or written back cut.
constexpr std::size_t kMaxProfilePath = 255;
bool ProfilePathFits(const std::string& path);
// The refusal of such a path, naming it.
void SayProfilePathTooLong(const std::string& path);

TransferSettings ReadTransferSettings();
// Writes what the start dialog's OK gives back: "Baugruppeninfo", "Baugruppen-Level", "Elementinfo", "Vorlage" and
// "neue Mappe".
void WriteTransferSettings(const TransferSettings& settings);
// [Excel] "Version" as "%i".
void WriteVersion(int version);
// [Excel] "2D" is non-zero: the host works in 2D mode.
bool TwoDMode();

}  // namespace tabulor
