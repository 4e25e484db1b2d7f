// The transfer profile editor: the profile's general keys, the list of tables, and one table's fields at a time;
// switching tables writes the table left.
#include "bom/profil_definieren_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/transfer_profile.h"
#include "foundation/settings_save.h"
#include "foundation/stored_name.h"
#include "platform/codepage.h"
#include "platform/current_directory.h"
#include "platform/dialog/file_dialog.h"
#include "platform/dialog/list_ctrl.h"
#include "platform/dialog/typed_number.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;
namespace bom = qv::bom;

using D = CProfilDefinieren;
const qv::DialogTemplate kTemplate{15041, "Übergabeprofil", {0, 0, 380, 260}, {
    {IDC_STATIC, ControlKind::Static, "Excel- Datei"},
    {D::kWorkbook, ControlKind::Edit, ""},
    {D::kChooseWorkbook, ControlKind::PushButton, "..."},
    {IDC_STATIC, ControlKind::Static, "Anzahl Tabellen in Datei"},
    {D::kTableCount, ControlKind::Edit, ""},
    {D::kTableList, ControlKind::ListView, ""},
    {D::kTableGroup, ControlKind::GroupBox, "Tabelle"},
    {IDC_STATIC, ControlKind::Static, "Tabelle"},
    {D::kSheet, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Start der Kopfzeile"},
    {D::kHeaderRow, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Start der Liste"},
    {D::kListStart, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Zeilendistanz"},
    {D::kRowStep, ControlKind::Edit, ""},
    {D::kFieldList, ControlKind::ListView, ""},
    {IDC_STATIC, ControlKind::Static, "Feldname"},
    {D::kFieldName, ControlKind::ComboBox, "", CBS_DROPDOWN},
    {IDC_STATIC, ControlKind::Static, "Excelspalte"},
    {D::kColumn, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Kopftext"},
    {D::kHeaderText, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Feldtyp"},
    {D::kFieldType, ControlKind::Edit, "", WS_DISABLED},
    {IDC_STATIC, ControlKind::Static, "Zahlenformat"},
    {D::kNumberFormat, ControlKind::ComboBox, "", CBS_DROPDOWN},
    {D::kAdd, ControlKind::PushButton, "Hinzufügen"},
    {D::kEdit, ControlKind::PushButton, "Editieren"},
    {D::kDelete, ControlKind::PushButton, "Löschen"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

constexpr const char* kFieldColumns[] = {"Feldname", "Excel-Spalte", "Kopftext", "Feldtyp", "Zahlenformat"};
constexpr const char* kNoProfile = "Kein Übergabeprofil gewählt";
constexpr const char* kWorkbookFilter =
    "Excel Dateien (*.xls)|*.xls|Excel Vorlagen (*.xlt)|*.xlt|Alle Dateien (*.*)|*.*||";
constexpr const char* kGeneralSection = "Allgemein";

std::string Format(const char* format, int number) {
  char text[64];
  qv::PrintfInto(text, sizeof text, format, number);
  return text;
}

// The row a change of a list is about, when that row is selected after it: a click on a row changes that row
// (selected, focused) and also clears the row selected before, which is no change of the row shown.
int SelectedByChange(NMHDR* header) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  if (change->iItem < 0 || (change->uNewState & LVIS_SELECTED) == 0) return -1;
  return change->iItem;
}

}  // namespace

CProfilDefinieren::CProfilDefinieren(CWnd* parent) : CDialog(kTemplate, parent) {
  MapNotify(kTableList, LVN_ITEMCHANGED, &CProfilDefinieren::OnTableListChanged);
  MapNotify(kFieldList, LVN_ITEMCHANGED, &CProfilDefinieren::OnFieldListChanged);
  MapChange(kTableCount, &CProfilDefinieren::OnTableCountChanged);
  MapSelChange(kFieldName, &CProfilDefinieren::OnFieldNameChosen);
  MapClick(kAdd, &CProfilDefinieren::OnAdd);
  MapClick(kEdit, &CProfilDefinieren::OnEdit);
  MapClick(kDelete, &CProfilDefinieren::OnDelete);
  MapClick(kChooseWorkbook, &CProfilDefinieren::OnChooseWorkbook);
}

INT_PTR CProfilDefinieren::DoModal() {
  if (profilePath.empty()) {
    AfxMessageBox(kNoProfile, MB_OK);
    return IDCANCEL;
  }
  return CDialog::DoModal();
}

CListCtrl* CProfilDefinieren::TableList() const { return static_cast<CListCtrl*>(GetDlgItem(kTableList)); }
CListCtrl* CProfilDefinieren::FieldList() const { return static_cast<CListCtrl*>(GetDlgItem(kFieldList)); }

void CProfilDefinieren::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kNumberFormat, numberFormatBox);
  DDX_Control(pDX, kFieldName, fieldNameBox);
  DDX_Text(pDX, kWorkbook, workbookPath);
  DDX_Text(pDX, kTableCount, tableCount);
  DDX_Text(pDX, kSheet, sheetNumber);
  DDX_Text(pDX, kHeaderRow, headerRow);
  DDX_Text(pDX, kListStart, listStart);
  DDX_Text(pDX, kRowStep, rowStep);
  DDX_CBString(pDX, kFieldName, fieldName);
  DDX_Text(pDX, kColumn, column);
  DDX_Text(pDX, kFieldType, fieldType);
  DDX_CBString(pDX, kNumberFormat, numberFormat);
  DDX_Text(pDX, kHeaderText, headerText);
}

int CProfilDefinieren::HighestField() const {
  return static_cast<int>(GetPrivateProfileIntA("Felder", "Anz", 1, settingsFile.c_str()));
}

std::string CProfilDefinieren::SettingsFieldName(int field) const {
  return qv::ReadProfileString(settingsFile, "Felder", std::to_string(field), "1");
}

std::string CProfilDefinieren::SettingsFieldType(int field) const {
  return qv::ReadProfileString(settingsFile, "Felder", Format("Typ_%i", field), "0");
}

BOOL CProfilDefinieren::OnInitDialog() {
  settingsFile = bom::DbInfoFile();
  workbookPath = qv::ReadProfileString(profilePath, kGeneralSection, "Vorlage", "");
  tableCount = qv::ReadProfileString(profilePath, kGeneralSection, "AnzTabellen", "1");
  CDialog::OnInitDialog();
  for (const char* format : {"0", "0,0", "0,00", "0,000"}) numberFormatBox.AddString(format);
  CListCtrl* tables = TableList();
  tables->SetExtendedStyle(LVS_EX_FULLROWSELECT);
  tables->InsertColumn(0, "Tabelle");
  FillTableList(std::atoi(tableCount.c_str()));
  CListCtrl* fields = FieldList();
  fields->SetExtendedStyle(LVS_EX_FULLROWSELECT);
  for (int c = 0; c < 5; ++c) fields->InsertColumn(c, kFieldColumns[c]);
  LoadTable(1);
  return TRUE;
}

void CProfilDefinieren::FillTableList(int count) {
  CListCtrl* tables = TableList();
  tables->DeleteAllItems();
  for (int t = 1; t <= std::min(count, kMaxListedTables); ++t) {
    tables->InsertItem(tables->GetItemCount(), (std::string("Tabelle") + " " + std::to_string(t)).c_str());
  }
}

void CProfilDefinieren::LoadTable(int table) {
  SetDlgItemText(kTableGroup, Format("Tabelle %i", table));
  currentTable = table;
  const std::string section = bom::TableSection(table);
  SetDlgItemText(kSheet, qv::ReadProfileString(profilePath, section, "Tabelle", "1"));
  SetDlgItemText(kHeaderRow, qv::ReadProfileString(profilePath, section, "Kopfzeile", "1"));
  SetDlgItemText(kListStart, qv::ReadProfileString(profilePath, section, "Listenstart", "2"));
  SetDlgItemText(kRowStep, qv::ReadProfileString(profilePath, section, "Zeilenabstand", "1"));

  CListCtrl* fields = FieldList();
  fields->DeleteAllItems();
  fieldNameBox.ResetContent();
  currentRow = -1;
  const int highest = HighestField();
  for (int i = 0; i <= highest; ++i) {
    const std::string name = SettingsFieldName(i);
    const std::string letters = qv::ReadProfileString(profilePath, section, name, "");
    if (letters.empty()) {
      fieldNameBox.AddString(name.c_str());
      continue;
    }
    const int row = fields->InsertItem(fields->GetItemCount(), name.c_str());
    fields->SetItemText(row, 1, letters);
    fields->SetItemText(row, 2, qv::ReadProfileString(profilePath, section, name + "_Kopf", ""));
    const std::string type = SettingsFieldType(i);
    fields->SetItemText(row, 3, type == "0" ? "Text" : type == "1" ? "Zahl" : type);
    fields->SetItemText(row, 4, qv::ReadProfileString(profilePath, section, name + "_Format", ""));
  }
  for (int c = 0; c < 5; ++c) {
    fields->SetColumnWidth(c, LVSCW_AUTOSIZE);
    fields->SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
  }
}

bool CProfilDefinieren::SaveTable() {
  const std::string section = bom::TableSection(currentTable);
  const char* file = profilePath.c_str();
  // The table's section is emptied and written anew: in one write, so that a full disk cannot leave it empty.
  SettingsSave save(profilePath, SettingsWording::File);
  WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file);
  CString text;
  GetDlgItemText(kWorkbook, text);
  WritePrivateProfileStringA(kGeneralSection, "Vorlage", text.c_str(), file);
  GetDlgItemText(kTableCount, text);
  WritePrivateProfileStringA(kGeneralSection, "AnzTabellen", text.c_str(), file);
  const std::pair<int, const char*> numbers[] = {
      {kSheet, "Tabelle"}, {kHeaderRow, "Kopfzeile"}, {kListStart, "Listenstart"}, {kRowStep, "Zeilenabstand"}};
  for (const auto& [id, key] : numbers) {
    GetDlgItemText(id, text);
    WritePrivateProfileStringA(section.c_str(), key, text.c_str(), file);
  }
  CListCtrl* fields = FieldList();
  for (int row = 0; row < fields->GetItemCount(); ++row) {
    const std::string name = fields->GetItemText(row, 0);
    if (name.empty()) continue;  // a key without a name could never be read back
    WritePrivateProfileStringA(section.c_str(), name.c_str(), fields->GetItemText(row, 1).c_str(), file);
    WritePrivateProfileStringA(section.c_str(), (name + "_Kopf").c_str(), fields->GetItemText(row, 2).c_str(), file);
    WritePrivateProfileStringA(section.c_str(), (name + "_Format").c_str(), fields->GetItemText(row, 4).c_str(), file);
  }
  return save.Commit();
}

void CProfilDefinieren::OnTableListChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (keepingTable) return;
  const int row = SelectedByChange(header);
  if (row < 0) return;
  // A number of the table on display that is no count typed whole is refused, and that table stays on display
  // (its row chosen again), so that nothing is written and nothing typed is lost.
  if (!NumbersTypedWhole()) {
    keepingTable = true;
    qv::SelectOnlyRow(*TableList(), currentTable - 1);
    keepingTable = false;
    return;
  }
  lastTableRow = row;
  SaveTable();
  LoadTable(row + 1);
}

// The transfer reads the table count and the table's numbers as whole numbers: each must be typed so, else the first
// that is not is refused (said once, the focus on it).
bool CProfilDefinieren::NumbersTypedWhole() {
  for (int id : {kTableCount, kSheet, kHeaderRow, kListStart, kRowStep}) {
    if (!qv::TakeTypedCount(m_hWnd, id)) return false;
  }
  return true;
}

void CProfilDefinieren::OnFieldListChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (ignoreFieldListChange) {
    ignoreFieldListChange = false;
    return;
  }
  const int row = SelectedByChange(header);
  if (row < 0) return;
  ShowFieldRow(row);
}

void CProfilDefinieren::ShowFieldRow(int row) {
  currentRow = row;
  CListCtrl* fields = FieldList();
  SetDlgItemText(kFieldName, fields->GetItemText(row, 0));
  SetDlgItemText(kColumn, fields->GetItemText(row, 1));
  SetDlgItemText(kHeaderText, fields->GetItemText(row, 2));
  SetDlgItemText(kFieldType, fields->GetItemText(row, 3));
  SetDlgItemText(kNumberFormat, fields->GetItemText(row, 4));
}

void CProfilDefinieren::ChooseFieldRow(int row) {
  // Selected as a click selects it; its change notification shows it.
  qv::SelectOnlyRow(*FieldList(), row);
  if (currentRow != row) ShowFieldRow(row);
}

bool CProfilDefinieren::NameOfAnotherRow(const std::string& name, int row) const {
  CListCtrl* fields = FieldList();
  std::vector<std::string> others;
  for (int other = 0; other < fields->GetItemCount(); ++other) {
    if (other != row) others.push_back(fields->GetItemText(other, 0));
  }
  return qv::AnsiHoldsNoCase(others, name);
}

void CProfilDefinieren::OnTableCountChanged() {
  CString text;
  GetDlgItemText(kTableCount, text);
  // A text that is no count changes no list; OK and a change of table refuse it.
  if (const std::optional<int> count = qv::ReadTypedCount(text)) FillTableList(*count);
}

void CProfilDefinieren::OnFieldNameChosen() {
  const int chosen = fieldNameBox.GetCurSel();
  if (chosen < 0) return;
  CString name;
  fieldNameBox.GetLBText(chosen, name);
  const int highest = HighestField();
  for (int i = 0; i <= highest; ++i) {
    if (SettingsFieldName(i) != name) continue;
    SetDlgItemText(kHeaderText, name);
    SetDlgItemText(kColumn, bom::TransferColumnLetters(FieldList()->GetItemCount() + 1));
    const std::string type = SettingsFieldType(i);
    if (type == "0") {
      SetDlgItemText(kFieldType, "Text");
      SetDlgItemText(kNumberFormat, "");
    } else if (type == "1") {
      SetDlgItemText(kFieldType, "Zahl");
      SetDlgItemText(kNumberFormat, "0");
    }
    return;
  }
}

// A field is mapped by one row: the profile keeps a field's keys under its name (without case), so a second row of
// the name would write over the first row's. Such a name is refused, the list left as it was, and so is a name
// that cannot be a key.
void CProfilDefinieren::OnAdd() {
  CString name, letters, header, type, format;
  GetDlgItemText(kFieldName, name);
  GetDlgItemText(kColumn, letters);
  GetDlgItemText(kHeaderText, header);
  GetDlgItemText(kFieldType, type);
  GetDlgItemText(kNumberFormat, format);
  if (!TakesStoredName(name, kNameAsKey)) return;
  if (NameOfAnotherRow(name, -1)) {
    AfxMessageBox(bom::kNameExists, MB_OK);
    return;
  }
  // The list here reports only changes of a row's state, never the texts the new row gets: the change the
  // insertion would report is the one to ignore, so the flag ends with the insertion.
  ignoreFieldListChange = true;
  CListCtrl* fields = FieldList();
  const int row = fields->InsertItem(fields->GetItemCount(), name.c_str());
  fields->SetItemText(row, 1, letters);
  fields->SetItemText(row, 2, header);
  fields->SetItemText(row, 3, type);
  fields->SetItemText(row, 4, format);
  ignoreFieldListChange = false;
  const int chosen = fieldNameBox.GetCurSel();
  if (chosen >= 0) fieldNameBox.DeleteString(chosen);
  // The new row, which the fields show, is the one "Editieren" and "Löschen" act on next.
  ChooseFieldRow(row);
}

void CProfilDefinieren::OnEdit() {
  CListCtrl* fields = FieldList();
  if (currentRow < 0 || currentRow >= fields->GetItemCount()) return;
  CString name;
  GetDlgItemText(kFieldName, name);
  if (!TakesStoredName(name, kNameAsKey)) return;
  if (NameOfAnotherRow(name, currentRow)) {
    AfxMessageBox(bom::kNameExists, MB_OK);
    return;
  }
  const std::pair<int, int> cells[] = {{kFieldName, 0}, {kColumn, 1}, {kHeaderText, 2}, {kFieldType, 3}, {kNumberFormat, 4}};
  for (const auto& [id, cell] : cells) {
    CString text;
    GetDlgItemText(id, text);
    fields->SetItemText(currentRow, cell, text);
  }
}

void CProfilDefinieren::OnDelete() {
  CListCtrl* fields = FieldList();
  if (currentRow < 0 || currentRow >= fields->GetItemCount()) return;
  const int deleted = currentRow;
  // The deleted row's field can be mapped again: its name goes back into the name box (once).
  const CString name = fields->GetItemText(deleted, 0);
  if (!name.empty() && fieldNameBox.FindStringExact(-1, name.c_str()) == CB_ERR) fieldNameBox.AddString(name.c_str());
  fields->DeleteItem(deleted);
  // The row that took the deleted one's place (after the last row, the row above) is selected: it becomes the
  // current row the fields show, so that "Editieren" and the next "Löschen" act on the row shown. With no row left
  // none is current.
  currentRow = -1;
  const int next = deleted < fields->GetItemCount() ? deleted : deleted - 1;
  if (next >= 0) ChooseFieldRow(next);
}

void CProfilDefinieren::OnChooseWorkbook() {
  char current[260] = {};
  GetCurrentDirectoryA(sizeof current, current);
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWorkbookFilter, this);
  if (dialog.DoModal() == IDOK) SetDlgItemText(kWorkbook, dialog.GetPathName());
  SetCurrentDirectoryA(current);
}

void CProfilDefinieren::OnOK() {
  // The dialog stays open with what the user entered when a number is refused or the file cannot be written.
  if (!NumbersTypedWhole() || !SaveTable()) return;
  CDialog::OnOK();
}
