// The transfer profile editor.
#include "exchange/tabulor/profildefinition.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "exchange/tabulor/default_sheets.h"
#include "exchange/tabulor/dialog_texts.h"
#include "exchange/tabulor/feld_defs.h"
#include "exchange/tabulor/tabulor_files.h"
#include "exchange/tabulor/grund_werte.h"
#include "foundation/leave_focused_field.h"
#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/current_directory.h"
#include "platform/dialog/file_dialog.h"
#include "platform/dialog/typed_number.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;
using P = CProfildefinition;

const qv::DialogTemplate kProfildefinitionTemplate{P::kTemplateId, "Übergabeprofil definieren", {0, 0, 420, 300}, {
    {P::kWorkbookLabel, ControlKind::Static, "Excel-Datei"},
    {P::kWorkbook, ControlKind::Edit, ""},
    {P::kChooseWorkbook, ControlKind::PushButton, "..."},
    {P::kTableCountLabel, ControlKind::Static, "Anzahl Tabellen in Datei "},
    {P::kTableCount, ControlKind::Edit, ""},
    {P::kDefaultSheets, ControlKind::Static, ""},
    {P::kTableList, ControlKind::ListView, ""},
    {P::kTableGroup, ControlKind::GroupBox, ""},
    {P::kSheetLabel, ControlKind::Static, "Tabelle"},
    {P::kSheet, ControlKind::Edit, ""},
    {P::kHeaderRowLabel, ControlKind::Static, "Startzeile der Kopfzeile:"},
    {P::kHeaderRow, ControlKind::Edit, ""},
    {P::kStartRowLabel, ControlKind::Static, "Startzeile der Liste:"},
    {P::kStartRow, ControlKind::Edit, ""},
    {P::kRowSpacingLabel, ControlKind::Static, "Abstand der Zeilen"},
    {P::kRowSpacing, ControlKind::Edit, ""},
    {P::kFieldList, ControlKind::ListView, ""},
    {P::kAddField, ControlKind::PushButton, "Feld hinzufügen"},
    {P::kDeleteField, ControlKind::PushButton, "Feld löschen"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

// The language texts of section "2" by control; 0 is the caption.
constexpr tabulor::ControlKey kProfildefinitionTexts[] = {
    {0, "1"},  {P::kWorkbookLabel, "2"},   {P::kTableCountLabel, "3"}, {P::kSheetLabel, "4"},
    {P::kHeaderRowLabel, "5"}, {P::kStartRowLabel, "6"}, {P::kRowSpacingLabel, "19"}, {P::kAddField, "7"},
    {P::kDeleteField, "15"},   {IDOK, "8"},              {IDCANCEL, "9"},
};

// The field list's column titles (section "2") and the per-field keys shown in them after the number.
constexpr const char* kColumnTitles[P::kAllFieldColumns] = {"10", "11", "12", "13", "14", "14a", "14b", "14c"};
struct ShownKey {
  const char* format;
  const char* def;
};
constexpr ShownKey kShownKeys[P::kAllFieldColumns - 1] = {
    {"Feld_%i", ""},         {"Spalte_%i", ""},      {"AnzZeich_%i", ""}, {"Spaltenkopf_%i", ""},
    {"Datenzeile_%i", "1"},  {"Feldtyp_%i", "Text"}, {"FeldFormat_%i", ""}};
// Every key a field has, as deleting a field moves them.
constexpr const char* kFieldKeys[] = {"Feld", "Spaltenkopf", "Spalte", "AnzZeich",
                                      "Typ",  "Datenzeile",  "Feldtyp", "FeldFormat"};

constexpr const char* kWorkbookFilter =
    "Excel Dateien 97-2003 (*.xls)|*.xls|Excel Dateien 2007 (*.xlsx)|*.xlsx|Excel Vorlagen 97-2003 (*.xlt)|*.xlt|"
    "Excel Vorlagen 2007 (*.xltx)|*.xltx|Alle Dateien (*.*)|*.*||";

std::string FormattedProfileKey(const char* format, int number) {
  char text[64];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

// The working folder kept across the file dialog.
constexpr DWORD kWorkDirBytes = 260;

std::string TableWord() { return tabulor::Text("2", "4"); }

std::string TableName(int table) { return TableWord() + " " + std::to_string(table); }

// The row whose selection a change notification reports; -1 when the change is no selection.
int SelectedByChange(NMHDR* header) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  if (change->iItem < 0 || (change->uNewState & LVIS_SELECTED) == 0 || (change->uOldState & LVIS_SELECTED) != 0) {
    return -1;
  }
  return change->iItem;
}

}  // namespace

CProfildefinition::CProfildefinition(CWnd* parent) : CDialog(kProfildefinitionTemplate, parent) {
  MapKillFocus(kTableCount, &CProfildefinition::OnKillTableCount);
  MapKillFocus(kHeaderRow, &CProfildefinition::OnKillHeaderRow);
  MapKillFocus(kStartRow, &CProfildefinition::OnKillStartRow);
  MapKillFocus(kSheet, &CProfildefinition::OnKillSheet);
  MapKillFocus(kRowSpacing, &CProfildefinition::OnKillRowSpacing);
  MapNotify(kTableList, LVN_ITEMCHANGED, &CProfildefinition::OnTableChanged);
  MapNotify(kFieldList, LVN_ITEMCHANGED, &CProfildefinition::OnFieldChanged);
  MapNotify(kFieldList, NM_DBLCLK, &CProfildefinition::OnFieldDoubleClick);
  MapClick(kAddField, &CProfildefinition::OnAddField);
  MapClick(kDeleteField, &CProfildefinition::OnDeleteField);
  MapClick(kChooseWorkbook, &CProfildefinition::OnChooseWorkbook);
}

CListCtrl* CProfildefinition::TableList() const { return static_cast<CListCtrl*>(GetDlgItem(kTableList)); }
CListCtrl* CProfildefinition::FieldList() const { return static_cast<CListCtrl*>(GetDlgItem(kFieldList)); }

std::string CProfildefinition::Key(const char* format, int field) const { return FormattedProfileKey(format, field); }

std::string CProfildefinition::Read(const std::string& key, const char* def) const {
  return qv::ReadProfileString(profilePath, currentTable, key, def);
}

void CProfildefinition::Write(const std::string& key, const std::string& value) const {
  WritePrivateProfileStringA(currentTable.c_str(), key.c_str(), value.c_str(), profilePath.c_str());
}

// One change of the profile in one write of the file; false when the file could not be written. That is said once
// until a write reaches the file again, so that a field left by the click on OK, which writes it once more, is
// not said twice.
bool CProfildefinition::Save(const std::function<void()>& writes) {
  qv::ProfileWriteBatch batch(profilePath);
  writes();
  if (batch.Commit()) {
    notWrittenSaid_ = false;
    return true;
  }
  if (!notWrittenSaid_) SayNotWritten(profilePath, SettingsWording::File);
  notWrittenSaid_ = true;
  return false;
}

std::string CProfildefinition::ControlText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

BOOL CProfildefinition::OnInitDialog() {
  CDialog::OnInitDialog();
  tabulor::ShowTexts(*this, "2", kProfildefinitionTexts);
  const int version = static_cast<int>(GetPrivateProfileIntA("Excel", "Version", 10, tabulor::kSettingsFile));
  const int sheets = tabulor::DefaultSheetCount(version);
  SetDlgItemText(kDefaultSheets, "(" + tabulor::Text("2", "18") + " " + std::to_string(sheets) + ")");
  SetDlgItemText(kTableCount, std::to_string(sheets));

  currentTable = TableName(1);
  const std::string word = TableWord();
  SetDlgItemText(kTableCount, qv::ReadProfileString(profilePath, "Datei", word, "1"));
  LoadTable();
  SetDlgItemText(kWorkbook, qv::ReadProfileString(profilePath, "Datei", "Excelvorlage", ""));

  CListCtrl* tables = TableList();
  tables->SetExtendedStyle(LVS_EX_FULLROWSELECT);
  tables->InsertColumn(0, word.c_str());
  FillTableList(static_cast<int>(GetPrivateProfileIntA("Datei", "Tabelle", 1, profilePath.c_str())));
  FieldList()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillFieldList(kAllFieldColumns);
  return TRUE;
}

void CProfildefinition::LoadTable() {
  SetDlgItemText(kHeaderRow, Read("Kopfzeile", "1"));
  SetDlgItemText(kStartRow, Read("Startzeile", "2"));
  SetDlgItemText(kSheet, Read("Blatt", "1"));
  const std::string spacing = Read("ZeilenAbstand", "1");
  SetDlgItemText(kRowSpacing, spacing);
  rowSpacing = static_cast<int16_t>(std::atoi(spacing.c_str()));
  SetDlgItemText(kTableGroup, currentTable);
}

void CProfildefinition::FillTableList(int count) {
  CListCtrl* tables = TableList();
  tables->DeleteAllItems();
  for (int n = 1; n <= std::min(count, tabulor::kMaxTables); ++n) {
    const int row = tables->InsertItem(tables->GetItemCount(), TableName(n).c_str());
    tables->SetItemData(row, static_cast<DWORD_PTR>(n));
  }
}

void CProfildefinition::FillFieldList(int columns) {
  CListCtrl* fields = FieldList();
  fields->DeleteAllItems();
  // A row chosen before may now hold another field, or another table's: the user chooses again.
  chosenFieldRow = -1;
  while (fieldColumns > 0) fields->DeleteColumn(--fieldColumns);
  for (int c = 0; c < columns; ++c) fields->InsertColumn(c, tabulor::Text("2", kColumnTitles[c]).c_str());
  fieldColumns = columns;
  const int count = tabulor::TableFieldCount(profilePath, currentTable);
  for (int i = 1; i <= count; ++i) {
    const int row = fields->InsertItem(fields->GetItemCount(), std::to_string(i).c_str());
    fields->SetItemData(row, static_cast<DWORD_PTR>(i));
    for (int c = 1; c < columns; ++c) fields->SetItemText(row, c, Read(Key(kShownKeys[c - 1].format, i), kShownKeys[c - 1].def));
  }
  for (int c = 0; c < columns; ++c) fields->SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
}

// The number of the field whose row the user chose since the list was last filled; 0 when no row is chosen.
int CProfildefinition::ChosenField() const {
  if (chosenFieldRow < 0 || chosenFieldRow >= FieldList()->GetItemCount()) return 0;
  return static_cast<int>(FieldList()->GetItemData(chosenFieldRow));
}

// A number field left with a text that reads whole as a count is written at once; any other text stays in the
// field unwritten, for OK to refuse.
void CProfildefinition::OnKillTableCount() {
  const std::string text = ControlText(kTableCount);
  const std::optional<int> count = qv::ReadTypedCount(text);
  if (!count) return;
  Save([&] { WritePrivateProfileStringA("Datei", "Tabelle", text.c_str(), profilePath.c_str()); });
  FillTableList(*count);
}

void CProfildefinition::OnKillHeaderRow() {
  const std::string text = ControlText(kHeaderRow);
  const std::optional<int> row = qv::ReadTypedCount(text);
  if (!row) return;
  Save([&] { Write("Kopfzeile", text); });
  SetDlgItemText(kStartRow, std::to_string(*row + 1));
}

void CProfildefinition::OnKillStartRow() {
  const std::string text = ControlText(kStartRow);
  if (qv::ReadTypedCount(text)) Save([&] { Write("Startzeile", text); });
}

void CProfildefinition::OnKillSheet() {
  const std::string text = ControlText(kSheet);
  if (qv::ReadTypedCount(text)) Save([&] { Write("Blatt", text); });
}

void CProfildefinition::OnKillRowSpacing() {
  const std::string text = ControlText(kRowSpacing);
  const std::optional<int> spacing = qv::ReadTypedCount(text);
  if (!spacing) return;
  Save([&] { Write("ZeilenAbstand", text); });
  rowSpacing = static_cast<int16_t>(*spacing);
}

void CProfildefinition::OnTableChanged(NMHDR* header, LRESULT* /*result*/) {
  const int row = SelectedByChange(header);
  if (row < 0) return;
  if (currentTable.empty()) currentTable = TableName(1);
  currentTable = TableList()->GetItemText(row, 0);
  WritePrivateProfileStringA("Temp", "Tabelle", currentTable.c_str(), tabulor::kEditorScratchFile);
  LoadTable();
  FillFieldList(kShortFieldColumns);
}

void CProfildefinition::OnFieldChanged(NMHDR* header, LRESULT* /*result*/) {
  const int row = SelectedByChange(header);
  if (row < 0) return;
  chosenFieldRow = static_cast<int16_t>(row);
  const auto number = static_cast<int>(FieldList()->GetItemData(row));
  WritePrivateProfileStringA("Temp", "Nr", std::to_string(number).c_str(), tabulor::kEditorScratchFile);
}

void CProfildefinition::OnAddField() {
  const int n = std::atoi(Read("Anzahl", "0").c_str()) + 1;
  CFeldDefs dialog(this);
  dialog.number = n;
  dialog.dataRow = "1";
  dialog.kind = 1;
  dialog.fieldType = "";
  dialog.dataRowsOffered = rowSpacing;
  if (dialog.DoModal() != IDOK) return;
  Save([&] {
    WriteField(n, dialog);
    Write("Anzahl", std::to_string(n));
  });
  FillFieldList(kAllFieldColumns);
}

// The field dialog's values as field n of the current table.
void CProfildefinition::WriteField(int n, const CFeldDefs& dialog) const {
  Write(Key("Feld_%i", n), dialog.fieldName);
  Write(Key("Spaltenkopf_%i", n), dialog.columnHeader);
  Write(Key("Spalte_%i", n), dialog.column);
  Write(Key("AnzZeich_%i", n), dialog.characterLimit);
  Write(Key("Typ_%i", n), std::to_string(dialog.kind));
  Write(Key("Datenzeile_%i", n), dialog.dataRow);
  Write(Key("Feldtyp_%i", n), dialog.fieldType);
  Write(Key("FeldFormat_%i", n), dialog.numberFormat);
}

void CProfildefinition::OnFieldDoubleClick(NMHDR* /*header*/, LRESULT* /*result*/) {
  const int n = ChosenField();
  if (n == 0) return;
  CFeldDefs dialog(this);
  dialog.number = n;
  dialog.fieldName = Read(Key("Feld_%i", n), "");
  dialog.columnHeader = Read(Key("Spaltenkopf_%i", n), "");
  dialog.column = Read(Key("Spalte_%i", n), "");
  dialog.characterLimit = Read(Key("AnzZeich_%i", n), "?");
  dialog.kind = std::atoi(Read(Key("Typ_%i", n), "1").c_str());
  dialog.dataRow = Read(Key("Datenzeile_%i", n), "1");
  dialog.fieldType = Read(Key("Feldtyp_%i", n), "Text");
  dialog.numberFormat = Read(Key("FeldFormat_%i", n), "");
  dialog.dataRowsOffered = static_cast<int16_t>(std::atoi(Read("ZeilenAbstand", "1").c_str()));
  if (dialog.DoModal() != IDOK) return;
  Save([&] { WriteField(n, dialog); });
  FillFieldList(kAllFieldColumns);
}

void CProfildefinition::OnDeleteField() {
  // Without a field row chosen there is no field the question could mean: nothing is asked or deleted.
  const int field = ChosenField();
  const int count = tabulor::TableFieldCount(profilePath, currentTable);
  if (field < 1 || field > count) return;
  const std::string question = tabulor::Text("2", "16") + "\n\n" + tabulor::Text("2", "17");
  if (MessageBoxA(nullptr, question.c_str(), tabulor::Text("2", "1").c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  // Either the whole shift reaches the file or none of it: the list then shows the fields as they still are.
  Save([&] {
    for (int k = field; k < count; ++k) {
      for (const char* name : kFieldKeys) {
        const std::string format = std::string(name) + "_%i";
        const std::string next = qv::ReadProfileString(profilePath, currentTable, Key(format.c_str(), k + 1), "");
        Write(Key(format.c_str(), k), next);
      }
    }
    for (const char* name : kFieldKeys) {
      WritePrivateProfileStringA(currentTable.c_str(), Key((std::string(name) + "_%i").c_str(), count).c_str(),
                                 nullptr, profilePath.c_str());
    }
    Write("Anzahl", std::to_string(count - 1));
  });
  FillFieldList(kShortFieldColumns);
}

void CProfildefinition::OnChooseWorkbook() {
  char workDir[kWorkDirBytes] = {};
  GetCurrentDirectoryA(sizeof workDir, workDir);
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWorkbookFilter, this);
  const INT_PTR result = dialog.DoModal();
  SetCurrentDirectoryA(workDir);
  if (result != IDOK) return;
  const std::string path = dialog.GetPathName();
  SetDlgItemText(kWorkbook, path);
  Save([&] { WritePrivateProfileStringA("Datei", "Excelvorlage", path.c_str(), profilePath.c_str()); });
}

void CProfildefinition::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  // The transfer reads these as numbers: each must be a count typed whole, or nothing is written.
  for (int id : {kTableCount, kRowSpacing, kSheet, kHeaderRow, kStartRow}) {
    if (!qv::TakeTypedCount(m_hWnd, id)) return;
  }
  const bool saved = Save([&] {
    WritePrivateProfileStringA("Datei", "Tabelle", ControlText(kTableCount).c_str(), profilePath.c_str());
    Write("ZeilenAbstand", ControlText(kRowSpacing));
    Write("Blatt", ControlText(kSheet));
    Write("Kopfzeile", ControlText(kHeaderRow));
    Write("Startzeile", ControlText(kStartRow));
    WritePrivateProfileStringA("Datei", "Excelvorlage", ControlText(kWorkbook).c_str(), profilePath.c_str());
  });
  // A profile that took nothing keeps the dialog open with what was entered, as a field that could not be deleted
  // does; a further OK says it again.
  notWrittenSaid_ = false;
  if (!saved) return;
  CDialog::OnOK();
}

BOOL CProfildefinition::OnHelpInfo(HELPINFO* helpInfo) {
  const CWinApp* app = AfxGetApp();
  HtmlHelpA(nullptr, ((app != nullptr ? app->helpFilePath : std::string()) + tabulor::kHelpTopic).c_str(),
            HH_DISPLAY_TOPIC, 0);
  return CDialog::OnHelpInfo(helpInfo);
}
