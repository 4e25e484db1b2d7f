// The profile editor dialog and command 91.
#include "metal/profil_edit.h"

#include <cstdio>
#include <string>

#include "foundation/kept_text.h"
#include "hostapi/host_limits.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/list_ctrl.h"
#include "platform/list_count.h"
#include "platform/message_box.h"
#include "platform/profile.h"

IMPLEMENT_DYNAMIC(CProfilEdit, CDialog)

namespace {

constexpr int kColumnCount = 1 + qv::kProfileFieldCount;
const char* const kColumnHeadings[kColumnCount] = {"Nr.",           "Matchcode", "Typ", "Breite",   "Höhe",
                                                   "Wandstärke",    "Gewicht/m", "Artikelnummer", "ra",
                                                   "ri",            "Preis/kg",  "Norm", "Hersteller"};
const char* const kFieldLabels[qv::kProfileFieldCount] = {
    "Matchcode", "Typ",           "Höhe hy",         "Höhe hz",         "Wandstärke t", "Gewicht /m",
    "Artikelnummer", "Radius aussen ra", "Radius innen ri", "Preis / kg", "Norm",         "Hersteller"};

// The record's room for each text field (characters); 0 for the number fields, which the file keeps as typed.
constexpr std::size_t kFieldChars[qv::kProfileFieldCount] = {
    CQuorProfilliste::kTextBytes - 1, CQuorProfilliste::kTypBytes - 1, 0, 0, 0, 0,
    CQuorProfilliste::kTextBytes - 1, 0, 0, 0, CQuorProfilliste::kTextBytes - 1, CQuorProfilliste::kTextBytes - 1};

qv::DialogTemplate ProfilEditTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = CProfilEdit::kTemplateId;
  t.caption = "Profildaten";
  t.rect = {0, 0, 480, 330};
  for (int field = 0; field < qv::kProfileFieldCount; ++field) {
    const int column = field < 6 ? 0 : 1;
    const int y = 7 + 16 * (field % 6);
    t.controls.push_back({IDC_STATIC, ControlKind::Static, kFieldLabels[field], 0, {7 + 240 * column, y + 2, 70, 8}, {}});
    t.controls.push_back(
        {CProfilEdit::kFieldEdits[field], ControlKind::Edit, "", WS_TABSTOP, {80 + 240 * column, y, 150, 12}, {}});
  }
  t.controls.push_back({IDC_STATIC, ControlKind::Static, "Datensatznummer", 0, {7, 105, 70, 8}, {}});
  t.controls.push_back({CProfilEdit::kNummerEdit, ControlKind::Edit, "", WS_TABSTOP, {80, 103, 40, 12}, {}});
  t.controls.push_back({CProfilEdit::kNeuButton, ControlKind::PushButton, "Neu", WS_TABSTOP, {247, 102, 55, 14}, {}});
  t.controls.push_back(
      {CProfilEdit::kEditierenButton, ControlKind::PushButton, "Editieren", WS_TABSTOP, {306, 102, 55, 14}, {}});
  t.controls.push_back(
      {CProfilEdit::kLoeschenButton, ControlKind::PushButton, "Löschen", WS_TABSTOP, {365, 102, 55, 14}, {}});
  t.controls.push_back({CProfilEdit::kBearbeitenButton, ControlKind::PushButton, "Bearbeiten", WS_TABSTOP | qv::kHidden,
                        {424, 102, 49, 14}, {}});
  t.controls.push_back(
      {CProfilEdit::kProfileList, ControlKind::ListView, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP,
       {7, 122, 466, 180}, {}});
  t.controls.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {369, 309, 50, 14}, {}});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {423, 309, 50, 14}, {}});
  return t;
}

std::string NumberText(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", number);
  return text;
}

}  // namespace

CProfilEdit::CProfilEdit(CWnd* parent) : CDialog(ProfilEditTemplate(), parent) {
  MapNotify(kProfileList, LVN_ITEMCHANGED, &CProfilEdit::OnItemChanged);
  MapNotify(kProfileList, NM_CLICK, &CProfilEdit::OnListClick);
  MapClick(kBearbeitenButton, &CProfilEdit::OnBearbeiten);
  MapClick(kEditierenButton, &CProfilEdit::OnEditieren);
  MapClick(kNeuButton, &CProfilEdit::OnNeu);
  MapClick(kLoeschenButton, &CProfilEdit::OnLoeschen);
}

void CProfilEdit::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int field = 0; field < qv::kProfileFieldCount; ++field) DDX_Text(pDX, kFieldEdits[field], fieldTexts[field]);
}

CListCtrl* CProfilEdit::List() const { return static_cast<CListCtrl*>(GetDlgItem(kProfileList)); }

BOOL CProfilEdit::OnInitDialog() {
  CDialog::OnInitDialog();
  CListCtrl* list = List();
  list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
  for (int column = 0; column < kColumnCount; ++column) list->InsertColumn(column, kColumnHeadings[column]);

  // A missing file still shows one row: the record a missing key reads as. Each record is shown whole, as the file
  // holds it, also beyond what the commands read of a line: OK writes back whole what the user did not change.
  const std::string file = qv::ProfileTableFileName();
  const int count = qv::ReadProfileCount(file, 1);
  const qv::RecordLines lines(file);
  for (int number = 1; number <= count; ++number) {
    const int row = list->InsertItem(list->GetItemCount(), NumberText(number).c_str());
    PutIntoRow(row, qv::SplitProfileRecord(lines.WholeLine(number)));
    lastRowIndex = row;
  }
  for (int column = 0; column < kColumnCount; ++column) {
    list->SetColumnWidth(column, LVSCW_AUTOSIZE);
    list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
  }
  return TRUE;
}

void CProfilEdit::PutIntoRow(int row, const qv::ProfileFieldTexts& fields) {
  for (int field = 0; field < qv::kProfileFieldCount; ++field) List()->SetItemText(row, field + 1, fields[field]);
}

void CProfilEdit::ShowRowInEdits(int row) {
  if (row < 0 || row >= List()->GetItemCount()) return;
  for (int field = 0; field < qv::kProfileFieldCount; ++field) {
    SetDlgItemText(kFieldEdits[field], List()->GetItemText(row, field + 1));
  }
}

int CProfilEdit::SelectedRow() const {
  const CListCtrl* list = List();
  if (currentRow >= 0 && currentRow < list->GetItemCount() && (list->GetItemState(currentRow, LVIS_SELECTED) != 0)) {
    return currentRow;
  }
  return list->GetNextItem(-1, LVNI_SELECTED);
}

bool CProfilEdit::ReadFieldEdits(qv::ProfileFieldTexts* fields) {
  for (int field = 0; field < qv::kProfileFieldCount; ++field) {
    CString text;
    GetDlgItemText(kFieldEdits[field], text);
    // A ";" inside a field would split it into two when the file is read back.
    if (text.find(';') != CString::npos) {
      AfxMessageBox(qv::kProfileSemicolonMessage, MB_OK);
      return false;
    }
    // The record has no room for more: the readers would cut it.
    if (kFieldChars[field] > 0 && !qv::KeptWhole(text.size(), kFieldChars[field])) {
      AfxMessageBox(qv::FieldTooLongText(kColumnHeadings[field + 1], text.size(), kFieldChars[field]).c_str(), MB_OK);
      return false;
    }
    (*fields)[field] = text;
  }
  // The readers take at most this much of a record line; a longer one would lose its rightmost fields.
  if (!qv::KeptWhole(qv::JoinProfileRecord(*fields).size(), static_cast<std::size_t>(qv::kProfileLineBytes - 1))) {
    AfxMessageBox(qv::kProfileLineTooLongMessage, MB_OK);
    return false;
  }
  return true;
}

// A row the user selects becomes the current row; rows losing their selection or focus leave it alone.
void CProfilEdit::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  *result = 0;
  if (change->iItem < 0) return;
  if ((change->uNewState & LVIS_SELECTED) == 0 || (change->uOldState & LVIS_SELECTED) != 0) return;
  currentRow = change->iItem;
  SetDlgItemText(kNummerEdit, List()->GetItemText(currentRow, 0));
}

void CProfilEdit::OnListClick(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
  OnBearbeiten();
}

void CProfilEdit::OnBearbeiten() { ShowRowInEdits(currentRow); }

void CProfilEdit::OnEditieren() {
  const int row = SelectedRow();
  if (row < 0) return;
  qv::ProfileFieldTexts fields;
  if (!ReadFieldEdits(&fields)) return;
  PutIntoRow(row, fields);
}

void CProfilEdit::OnNeu() {
  qv::ProfileFieldTexts fields;
  if (!ReadFieldEdits(&fields)) return;
  CListCtrl* list = List();
  const int row = list->InsertItem(list->GetItemCount(), NumberText(list->GetItemCount() + 1).c_str());
  PutIntoRow(row, fields);
  lastRowIndex = row;
  // The new record, which the fields show, is the one "Editieren" and "Löschen" act on next, not the row it was
  // made from.
  MakeRowCurrent(row);
}

void CProfilEdit::OnLoeschen() {
  CListCtrl* list = List();
  if (currentRow < 0 || currentRow >= list->GetItemCount()) return;
  list->DeleteItem(currentRow);
  lastRowIndex = list->GetItemCount() - 1;
  if (currentRow > lastRowIndex) currentRow = lastRowIndex;
  if (currentRow < 0) {
    SetDlgItemText(kNummerEdit, "");
    return;
  }
  list->SetHotItem(currentRow);
  // The row now shown in the fields is the one "Editieren" and "Löschen" act on next.
  MakeRowCurrent(currentRow);
  ShowRowInEdits(currentRow);
}

void CProfilEdit::MakeRowCurrent(int row) {
  CListCtrl* list = List();
  currentRow = row;
  SetDlgItemText(kNummerEdit, list->GetItemText(row, 0));
  qv::SelectOnlyRow(*list, row);
}

void CProfilEdit::OnOK() {
  const std::string file = qv::ProfileTableFileName();
  // The whole table reaches the file in one write: quick on thousands of records, and a file that cannot be
  // written is known before the dialog closes.
  qv::ProfileWriteBatch batch(file);
  const int oldCount = qv::ReadProfileCount(file, 1);
  for (int number = 1; number <= oldCount; ++number) {
    WritePrivateProfileStringA(qv::kProfileSection, NumberText(number).c_str(), nullptr, file.c_str());
  }
  CListCtrl* list = List();
  const int rows = list->GetItemCount();
  WritePrivateProfileStringA(qv::kProfileSection, qv::kProfileCountKey, NumberText(rows).c_str(), file.c_str());
  for (int row = 0; row < rows; ++row) {
    qv::ProfileFieldTexts fields;
    for (int field = 0; field < qv::kProfileFieldCount; ++field) fields[field] = list->GetItemText(row, field + 1);
    WritePrivateProfileStringA(qv::kProfileSection, NumberText(row + 1).c_str(),
                               qv::JoinProfileRecord(fields).c_str(), file.c_str());
  }
  if (!batch.Commit()) {
    AfxMessageBox((qv::kProfileWriteFailedMessage + file).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CDialog::OnOK();
}

int16_t RunProfilEdit() {
  // The editor shows every record in a row of its list: a table beyond the records the suite reads is refused.
  const std::string table = qv::ProfileTableFileName();
  if (!qv::ListCountFits(table, qv::kProfileSection, qv::kProfileCountKey, qv::kMaxProfileRecords)) return 0;
  CProfilEdit dialog(nullptr);
  dialog.DoModal();
  return 0;
}
