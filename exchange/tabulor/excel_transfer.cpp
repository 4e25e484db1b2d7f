// Starting the spreadsheet program and filling the cells of a transfer.
#include "exchange/tabulor/excel_transfer.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "exchange/tabulor/cell_values.h"
#include "exchange/tabulor/part_list_format.h"
#include "exchange/tabulor/tabulor_files.h"
#include "exchange/tabulor/transfer_parts.h"
#include "platform/codepage.h"
#include "platform/dialog/window_functions.h"
#include "platform/message_box.h"
#include "platform/outside_windows.h"
#include "platform/profile.h"

namespace tabulor {
namespace {

using qv::Variant;

// Window class of the spreadsheet program's main window, looked up to bring it to the front.
constexpr const char* kMainWindowClass = "XLMAIN";
// The number of omitted arguments that follow the file name of Workbooks.Open.
constexpr int kOpenOmittedArguments = 12;

// The format takes one int; text past 31 characters is cut by snprintf.
std::string FormattedTransferKey(const char* format, int number) {
  char text[32];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

// The message shown when a version cannot be created; null: none (13 has no program of its own).
const char* VersionMessageKey(int version) {
  switch (version) {
    case 14: return "17";
    case 12: return "16";
    case 11: return "15";
    case 10: return "6";
    case 9: return "7";
    case 8: return "8";
    default: return nullptr;
  }
}

std::string ProfileText(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& def) {
  return qv::ReadProfileString(file, section, key, def);
}

int ProfileInt(const std::string& file, const std::string& section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key, def, file.c_str()));
}

}  // namespace

bool CExcelTransfer::Start(int version) {
  int current = version;
  // From kFirstVersion 14 down to kLastVersion 8, v passes over each version until it meets
  // current: 12 is first tried at v = 12, and a failure there sets current to 11 for the next
  // step. A version above 14 or below 8 is never met, so nothing is written and the result is
  // false.
  for (int v = kFirstVersion; v >= kLastVersion; --v) {
    if (v != current) continue;
    WriteVersion(v);
    const std::string progId = "Excel.Application." + std::to_string(v);
    CLSID clsid;
    qv::DispatchPtr running;
    // A running instance of the ProgID's class is attached first; only when there is none, or the
    // ProgID is unknown, is a new one created.
    if (SUCCEEDED(CLSIDFromProgID(progId.c_str(), &clsid)) && SUCCEEDED(GetActiveObject(clsid, nullptr, &running))) {
      application_.AttachDispatch(std::move(running));
    } else if (!application_.CreateDispatch(progId.c_str())) {
      if (const char* key = VersionMessageKey(v)) AfxMessageBox(Text("0", key), MB_OK);
      // Failing at 8 ends the search; otherwise the next lower version is looked for.
      if (v == kLastVersion) return false;
      current = v - 1;
      continue;
    }
    startedVersion = v;
    WriteVersion(v);
    return true;
  }
  return false;
}

bool CExcelTransfer::OpenWorkbook(const std::string& profilePath, bool newWorkbook) {
  // The first main window of that class, if any, is shown and raised before the program is made
  // visible.
  if (HWND window = FindWindowA(kMainWindowClass, nullptr)) {
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    BringWindowToTop(window);
  }
  application_.SetProperty("Visible", Variant::Of(true));
  workbooks_.AttachDispatch(application_.GetObject("Workbooks"));
  // The profile's [Datei] "Excelvorlage" decides: a named template is opened, else the active
  // workbook is reused when no new one is asked for and one is open, else a new one is added.
  const std::string file = ProfileText(profilePath, "Datei", "Excelvorlage", "");
  if (!file.empty()) {
    std::vector<Variant> args{Variant::Of(file)};
    for (int i = 0; i < kOpenOmittedArguments; ++i) args.push_back(Variant::Omitted());
    workbook_.AttachDispatch(workbooks_.Call("Open", args).ToDispatch());
  } else if (!newWorkbook && workbooks_.GetProperty("Count").ToInteger() >= 1) {
    workbook_.AttachDispatch(application_.GetObject("ActiveWorkbook"));
  } else {
    workbook_.AttachDispatch(workbooks_.Call("Add").ToDispatch());
  }
  sheets_.AttachDispatch(workbook_.GetObject("Worksheets"));
  const long long sheets = sheets_.GetProperty("Count").ToInteger();
  // The sheets already in the workbook must cover the profile's tables; no sheets are added.
  if (sheets < ProfileTableCount(profilePath, 1)) {
    MessageBoxA(nullptr, Text("0", "9").c_str(), Text("0", "10").c_str(), MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void CExcelTransfer::FillTables(const std::string& profilePath, const std::string& transferPath) {
  const int tables = ProfileTableCount(profilePath, 1);
  if (tables < 1) return;
  const TransferParts parts(transferPath);
  for (int t = 1; t <= tables; ++t) FillTable(profilePath, parts, t);
}

void CExcelTransfer::FillTable(const std::string& profile, const TransferParts& transfer, int table) {
  const std::string section = FormattedTransferKey("Tabelle %i", table);
  // Defaults when the profile omits a key: spacing 1, sheet 1, header row 0 (none), start row 1.
  const int spacing = ProfileInt(profile, section, "ZeilenAbstand", 1);
  const int sheetNumber = ProfileInt(profile, section, "Blatt", 1);
  const int fields = TableFieldCount(profile, section);
  const int headerRow = ProfileInt(profile, section, "Kopfzeile", 0);
  const int startRow = ProfileInt(profile, section, "Startzeile", 1);
  // The table's sheet by number through Worksheets.Item, then selected.
  COleDispatchDriver sheet(sheets_.GetObject("Item", {Variant::Of(sheetNumber)}));
  sheet.Call("Select");
  const int parts = transfer.Count();
  // A field is a number field whenever its Feldtyp differs from this language text; the default
  // "Text" counts as text only when the language text is the same.
  const std::string textType = Text("3", "13");

  // Range(address, address) is that one cell; the string is set as Value and as Value2, and the
  // range is handed back for its name and format.
  auto write = [&](const std::string& address, const std::string& value) {
    COleDispatchDriver range(sheet.GetObject("Range", {Variant::Of(address), Variant::Of(address)}));
    range.SetProperty("Value", Variant::Of(value));
    range.SetProperty("Value2", Variant::Of(value));
    return range;
  };

  for (int i = 1; i <= fields; ++i) {
    TableField f;
    f.dataRow = ProfileInt(profile, section, FormattedTransferKey("Datenzeile_%i", i).c_str(), 1);
    f.name = ProfileText(profile, section, FormattedTransferKey("Feld_%i", i), "");
    f.column = ProfileText(profile, section, FormattedTransferKey("Spalte_%i", i), "");
    f.header = ProfileText(profile, section, FormattedTransferKey("Spaltenkopf_%i", i), "");
    f.number = ProfileText(profile, section, FormattedTransferKey("Feldtyp_%i", i), "Text") != textType;
    f.format = NumberFormatOf(ProfileText(profile, section, FormattedTransferKey("FeldFormat_%i", i), ""));
    f.limit = ProfileText(profile, section, FormattedTransferKey("AnzZeich_%i", i), "?");

    if (headerRow > 0) {
      COleDispatchDriver range = write(CellAddress(f.column, headerRow), f.header);
      range.SetProperty("NumberFormat", Variant::Of("@"));
    }
    const std::size_t column = transfer.Column(FieldKey(f.name));
    const std::size_t locked = transfer.Column("Gesperrt");
    // q numbers the records that are not locked: a locked one undoes its increment, so with record
    // 2 locked, record 3 takes q = 2. An empty value still keeps its q, leaving its row blank.
    int q = 0;
    for (int r = 1; r <= parts; ++r) {
      ++q;
      if (IsLocked(transfer.Value(r, locked))) {
        --q;
        continue;
      }
      std::string value = transfer.Value(r, column);
      if (value.empty()) continue;
      // Number conversion comes before the OEM-to-ANSI step and the limit, so "12,5" with limit 4
      // becomes "12.500000", then "12.5".
      if (f.number) value = NumberFieldValue(value);
      value = LimitCharacters(qv::OemToAnsi(value), f.limit);
      COleDispatchDriver range = write(CellAddress(f.column, CellRow(startRow, spacing, q, f.dataRow)), value);
      // Named from the record number r, not q, and the field number i: record 3, field 2 is
      // "Pos_3_2".
      range.SetProperty("Name", Variant::Of(FormattedTransferKey("Pos_%i_", r) + std::to_string(i)));
      range.SetProperty("NumberFormat", Variant::Of(f.number ? f.format : std::string("@")));
    }
  }
}

void CExcelTransfer::Release() {
  sheets_.ReleaseDispatch();
  workbook_.ReleaseDispatch();
  workbooks_.ReleaseDispatch();
  application_.ReleaseDispatch();
}

}  // namespace tabulor
