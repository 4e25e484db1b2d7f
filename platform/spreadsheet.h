// The spreadsheet program's stand-in, driven by late-bound automation (platform/automation.h): its ProgIDs in
// the registry, a running instance in the running-object table, its main window of class "XLMAIN", and the
// object model the suite calls (Application, Workbooks, Workbook, Sheets, Worksheet, Range). Tests configure
// it; qvhost reads the work folder's "spreadsheet.ini". Every call is logged; the workbooks left open are saved
// as real .xlsx files at the end of a qvhost run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation.h"

namespace qv {

// The class id every ProgID of the program resolves to, as one installation registers it.
QV_PLATFORM_API extern const char* const kSpreadsheetClassId;
// "Excel.Application" and "Excel.Application.<n>".
QV_PLATFORM_API std::string SpreadsheetProgId(int version = 0);

struct QV_PLATFORM_API SpreadsheetSetup {
  bool versionFreeResolves = true;                       // "Excel.Application"
  std::set<int> resolvable = {8, 9, 10, 11, 12, 13, 14};  // "Excel.Application.<n>" that resolve
  std::set<int> creatable = {8, 9, 10, 11, 12, 14};       // of those, the ones an instance is created through
  bool running = false;                                  // an instance in the running-object table
  int runningVersion = 14;
  std::vector<std::string> runningWorkbooks;             // workbooks open in the running instance
  bool window = false;                                   // a top-level window of class "XLMAIN"
  std::vector<std::string> newSheets = {"Tabelle1", "Tabelle2", "Tabelle3"};  // the sheets of a new workbook
  std::string addedSheetPrefix = "Tabelle";              // an added sheet is named this and the next number
};

// The version ".13" resolves but is never created, whatever the setup lists: the program has no such release.
constexpr int kSpreadsheetVersionWithoutCreation = 13;

// Ends every instance (their workbooks are dropped, not saved), clears the log and the window's record, and
// registers the setup's ProgIDs, running instance and window.
QV_PLATFORM_API void ConfigureSpreadsheet(const SpreadsheetSetup& setup);
// The setup in a settings file (a Windows path, read with the profile functions); the defaults for every key
// missing, so a missing file gives the default setup. Section [Spreadsheet]: VersionFree (0/1), Resolves and
// Creatable (version numbers separated by commas or blanks), Running (0/1), RunningVersion, RunningWorkbooks,
// Window (0/1), NewSheets (names separated by commas), AddedSheetPrefix.
QV_PLATFORM_API SpreadsheetSetup ReadSpreadsheetSetup(const std::string& windowsPath);
QV_PLATFORM_API const char* SpreadsheetSetupFileName();  // "spreadsheet.ini"

// The log: one line per call on the object model, "Range(Tabelle1!A1).Value2 = \"POS\"".
QV_PLATFORM_API const std::vector<std::string>& SpreadsheetCalls();
QV_PLATFORM_API void ClearSpreadsheetCalls();

// What the instances hold, for tests.
struct QV_PLATFORM_API SpreadsheetCell {
  std::string text;    // 1252
  std::string format;  // NumberFormat as given; "" is the general format
};
struct QV_PLATFORM_API SpreadsheetSheet {
  std::string name;
  bool visible = true;
  std::map<std::pair<int, int>, SpreadsheetCell> cells;  // (row, column), both from 1
  const SpreadsheetCell* Cell(const std::string& reference) const;  // "A1"; null when never written
};
struct QV_PLATFORM_API SpreadsheetWorkbook {
  std::string name;
  std::string path;  // the file it was opened from; "" for a new one
  std::vector<SpreadsheetSheet> sheets;
  int activeSheet = 1;
  std::map<std::string, std::string> names;  // defined names: name -> "Tabelle1!$A$1"
};
struct QV_PLATFORM_API SpreadsheetInstance {
  int version = 0;
  bool visible = false;
  bool running = false;  // the instance of the running-object table
  std::vector<SpreadsheetWorkbook> workbooks;
};
QV_PLATFORM_API std::vector<SpreadsheetInstance> SpreadsheetInstances();

// Saves every workbook open in any instance as "<workbook name>.xlsx" in the folder (a file-system path): cells
// as strings with their number formats, the sheets in order, defined names. The files written; a workbook that
// cannot be written is named in `failures`.
QV_PLATFORM_API std::vector<std::string> SaveOpenWorkbooks(const std::string& folder,
                                                           std::vector<std::string>* failures = nullptr);

// Column letters and cell references: 1 -> "A", 27 -> "AA"; "AB7" -> (7, 28). No value for what is no reference.
QV_PLATFORM_API std::string ColumnLetters(int column);
QV_PLATFORM_API bool ParseCellReference(const std::string& text, int* row, int* column);

// The largest sheet of the file format written: rows and columns.
constexpr int kSpreadsheetMaxRows = 1048576;
constexpr int kSpreadsheetMaxColumns = 16384;

}  // namespace qv
