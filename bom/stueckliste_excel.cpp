// The parts-list dialog's transfer into the spreadsheet program (menu "Microsoft Excel"): the options dialog, the
// connection, the plain transfer or the profile's tables, and the sheet dialog loop.
#include <algorithm>
#include <cstdio>

#include "bom/bom_settings.h"
#include "bom/excel_com.h"
#include "bom/excel_dialogs.h"
#include "bom/stueckliste_dlg.h"
#include "bom/transfer_profile.h"
#include "foundation/settings_save.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

namespace bom = qv::bom;

constexpr const char* kNoSheets = "Keine Mappen vorhanden";
constexpr int16_t kAttachVersion = 8;
constexpr int16_t kStartVersion = 14;

// The sheet the user chooses, kept from table to table of a profile transfer.
struct SheetChoice {
  int index = 1;
  std::string name;
};

// The sheet dialog until the user takes a sheet (true, the sheet selected) or the transfer ends (false).
bool ChooseSheet(CExcelCom& excel, SheetChoice& choice) {
  for (;;) {
    CExcelMappeDlg dialog;
    // The names as the workbook has them now: sheets added or copied in the loop are listed too.
    excel.ListSheetNames();
    dialog.sheetNames = excel.SheetNames();
    dialog.sheetCount = excel.sheetCount;
    dialog.sheetIndex = choice.index;
    dialog.sheetName = choice.name;
    const INT_PTR result = dialog.DoModal();
    if (result == CExcelMappeDlg::kResultNewEmpty) {
      // The new sheet stands before the active one, not last: it is offered by its name and place.
      choice.name = excel.AddSheet();
      excel.ListSheetNames();
      const auto& names = excel.SheetNames();
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == choice.name) choice.index = static_cast<int>(i) + 1;
      }
      if (excel.CountSheets() == 0) {
        AfxMessageBox(kNoSheets, MB_OK);
        return false;
      }
      continue;
    }
    if (result == CExcelMappeDlg::kResultNewCopied) {
      excel.CopySheet(excel.sheetCount, excel.sheetCount, dialog.sheetName);
      choice.name = dialog.sheetName;
      if (excel.CountSheets() == 0) {
        AfxMessageBox(kNoSheets, MB_OK);
        return false;
      }
      continue;
    }
    if (result != IDOK) return false;
    const int16_t found = excel.FindSheet(dialog.sheetName);
    excel.SelectSheet(found);
    choice.index = found;
    choice.name = dialog.sheetName;
    return true;
  }
}

void WriteCells(CExcelCom& excel, const std::vector<bom::CellWrite>& writes) {
  for (const bom::CellWrite& cell : writes) {
    excel.SetCell(cell.letters, cell.row, cell.text);
    if (cell.setFormat) excel.SetNumberFormat(cell.format);
  }
}

}  // namespace

bom::TransferGrid CStuecklistenDlg::TransferGridOf() {
  bom::TransferGrid table;
  const short columns = grid.GetColumnCount();
  for (short c = 0; c < columns; ++c) {
    table.titles.push_back(grid.GetColumnHeading(c));
    table.numeric.push_back(grid.GetColumnProperty(qv::kGridColumnEditType, c) == bom::kFieldNumber);
  }
  const long rows = grid.GetRowCount();
  for (long r = 0; r < rows; ++r) {
    std::vector<std::string> cells;
    for (short c = 0; c < columns; ++c) {
      // The cell is read as text: the column's edit type is 0 while it is read.
      const long type = grid.GetColumnProperty(qv::kGridColumnEditType, c);
      grid.SetColumnProperty(qv::kGridColumnEditType, c, 0);
      cells.push_back(grid.GetCellText(r, c));
      grid.SetColumnProperty(qv::kGridColumnEditType, c, type);
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

void CStuecklistenDlg::OnExcelExport() {
  const std::string dbIni = bom::DbInfoFile();
  CString view;
  GetDlgItemText(kViewBoxId, view);
  const std::string section = bom::ViewSection(view);
  const char* file = dbIni.c_str();

  CExcelUebergabeDlg options(this);
  options.profilePath = qv::ReadProfileString(dbIni, section, "Excel", "");
  options.versionText = qv::ReadProfileString(dbIni, section, "ExcelVersion", "Excel 2007");
  options.useProfile = static_cast<int>(GetPrivateProfileIntA(section.c_str(), "ExcelProfil", 0, file));
  options.askSheet = static_cast<int>(GetPrivateProfileIntA(section.c_str(), "FrageMappe", 0, file));
  options.fillOpenFile = static_cast<int>(GetPrivateProfileIntA(section.c_str(), "OffeneDatei", 0, file));
  if (options.DoModal() != IDOK) return;

  auto writeInt = [&](const char* key, int value) {
    WritePrivateProfileStringA(section.c_str(), key, std::to_string(value).c_str(), file);
  };
  {
    // The options in one write of the file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(dbIni);
    writeInt("ExcelProfil", options.useProfile);
    if (options.useProfile == 1 && options.profilePath.empty()) return;
    writeInt("FrageMappe", options.askSheet);
    writeInt("OffeneDatei", options.fillOpenFile);
    WritePrivateProfileStringA(section.c_str(), "Excel", options.profilePath.c_str(), file);
  }

  const std::string profile = options.useProfile == 1 ? options.profilePath : std::string();
  const std::string templatePath = bom::ProfileTemplate(options.profilePath);

  CExcelCom excel;
  if (options.fillOpenFile) {
    excel.AttachRunning(kAttachVersion);
    if (!excel.HasApplication()) return;
  } else if (excel.StartApplication(kStartVersion) == CExcelCom::kNoVersion) {
    AfxMessageBox("Problem bei Übergabe", MB_OK);
    return;
  }

  const bom::TransferGrid table = TransferGridOf();
  if (profile.empty()) {
    if (table.rows.empty()) return;
    excel.EnsureWorkbook();
    if (excel.CountSheets() == 0) {
      AfxMessageBox(kNoSheets, MB_OK);
      return;
    }
    SheetChoice choice;
    if (options.askSheet) {
      if (!ChooseSheet(excel, choice)) return;
    } else {
      excel.SelectSheet(1);
    }
    WriteCells(excel, bom::PlanPlainTransfer(table));
    return;
  }

  excel.EnsureWorkbook();
  if (!templatePath.empty() && !options.fillOpenFile) {
    excel.OpenWorkbook(templatePath);
    excel.EnsureWorkbook();
  }
  excel.ListSheetNames();
  const int tables = bom::ProfileTableCount(profile);
  if (tables > bom::kMaxTransferTables) {
    char text[160];
    std::snprintf(text, sizeof text, "Das Übergabeprofil nennt %i Tabellen, mehr als %i: es wird nicht übergeben.",
                  tables, bom::kMaxTransferTables);
    AfxMessageBox(text, MB_OK);
    return;
  }
  SheetChoice choice;
  for (int t = 1; t <= tables; ++t) {
    if (excel.CountSheets() == 0) {
      AfxMessageBox(kNoSheets, MB_OK);
      return;
    }
    excel.ListSheetNames();
    excel.CountSheets();
    if (options.askSheet) {
      if (!ChooseSheet(excel, choice)) return;
    } else {
      excel.SelectSheet(static_cast<int16_t>(bom::ReadTransferTable(profile, t).sheet));
    }
    WriteCells(excel, bom::PlanProfileTable(profile, t, table));
  }
  AfxMessageBox("Übergabe abgeschlossen", MB_OK);
}
