// The field and view settings dialogs of the parts list, writing the settings file's [Felder], [Views] and view
// sections.
#include "bom/ansicht_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/sage_transfer.h"
#include "bom/view_columns.h"
#include "foundation/settings_save.h"
#include "foundation/stored_name.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;
namespace bom = qv::bom;

constexpr int kList = 15000;
constexpr int kSecondList = 15001;
constexpr int kEdit = 15002;
constexpr int kCombo = 15003;
constexpr const char* kFixedField = "Das Feld ist nicht veränderbar!\n\nAb Feld 9 können Anpassungen vorgenommen werden.";

const qv::DialogTemplate kFeldTemplate{15032, "Felder einstellen", {0, 0, 300, 200}, {
    {kList, ControlKind::ListView, ""},
    {IDC_STATIC, ControlKind::Static, "Feldname"},
    {kEdit, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Feldtyp"},
    {kCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {15018, ControlKind::PushButton, "Hinzufügen"},
    {1022, ControlKind::PushButton, "Editieren"},
    {1021, ControlKind::PushButton, "Entfernen"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kAnsichtTemplate{15033, "Listenansicht einstellen", {0, 0, 320, 220}, {
    {IDC_STATIC, ControlKind::Static, "Listenansicht"},
    {kCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {1023, ControlKind::PushButton, "neu"},
    {1020, ControlKind::CheckBox, "Zebramuster"},
    {IDC_STATIC, ControlKind::Static, "mögliche Felder"},
    {kList, ControlKind::ListView, ""},
    {IDC_STATIC, ControlKind::Static, "angezeigte Felder"},
    {kSecondList, ControlKind::ListView, ""},
    {15018, ControlKind::PushButton, "-->"},
    {15019, ControlKind::PushButton, "<--"},
    {1021, ControlKind::PushButton, "vor"},
    {1022, ControlKind::PushButton, "zurück"},
    {IDC_STATIC, ControlKind::Static, "Offset Zeilenhöhe"},
    {kEdit, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Punkte"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kNeueAnsichtTemplate{15034, "Neue Ansicht", {0, 0, 180, 60}, {
    {IDC_STATIC, ControlKind::Static, "Name Listenansicht"},
    {kEdit, ControlKind::Edit, ""},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

std::string Read(const std::string& file, const char* section, const std::string& key, const char* def) {
  return qv::ReadProfileString(file, section, key, def);
}
int ReadInt(const std::string& file, const char* section, const std::string& key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section, key.c_str(), def, file.c_str()));
}
void WriteIniEntry(const std::string& file, const char* section, const std::string& key, const char* value) {
  WritePrivateProfileStringA(section, key.c_str(), value, file.c_str());
}
std::string TypeKey(int field) { return "Typ_" + std::to_string(field); }

void SizeColumns(CListCtrl* list, int columns) {
  for (int c = 0; c < columns; ++c) {
    list->SetColumnWidth(c, LVSCW_AUTOSIZE);
    list->SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
  }
}

int ClickedRow(NMHDR* header) { return reinterpret_cast<NMITEMACTIVATE*>(header)->iItem; }

std::string_view BlanksAroundCut(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The names [Views] lists, keys "1" to its count.
std::vector<std::string> ListedViews(const std::string& dbIni) {
  std::vector<std::string> views;
  const int count = bom::ViewCount(dbIni);
  for (int i = 1; i <= count; ++i) views.push_back(bom::ViewName(dbIni, i));
  return views;
}

// The settings that read a field by its number, as "[section] key": the roles of [Map] and the entry texts of
// [Sage]. A view's columns are not among them: a view loses the column of a removed field.
std::vector<std::string> SettingsNamingField(const std::string& dbIni, int field) {
  std::vector<std::string> users;
  for (const bom::Role role : {bom::Role::Position, bom::Role::Quantity, bom::Role::Unit, bom::Role::Lock,
                               bom::Role::Type, bom::Role::Designation, bom::Role::Norm}) {
    if (bom::MappedField(dbIni, role) == field) users.push_back(std::string("[Map] ") + bom::RoleKey(role));
  }
  for (const auto& [key, number] : bom::SageEntryNumbers(bom::ReadSageSettings(dbIni))) {
    if (number == field) users.push_back(std::string("[Sage] ") + key);
  }
  return users;
}

}  // namespace

namespace qv::bom {

std::optional<int> FieldTypeValue(const std::string& shown) {
  if (shown == "Text") return kFieldText;
  if (shown == "Zahl") return kFieldNumber;
  if (shown == "Schnittbild") return kFieldPicture;
  if (shown == "Gleitkommazahl") return kFieldDecimal;
  if (shown.empty() || shown.size() > 9) return std::nullopt;
  for (const char c : shown) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::atoi(shown.c_str());
}

std::string FieldTypeShown(const std::string& stored) {
  const std::pair<const char*, const char*> names[] = {
      {"0", "Text"}, {"1", "Zahl"}, {"8", "Schnittbild"}, {"11", "Gleitkommazahl"}};
  for (const auto& [value, name] : names) {
    if (qv::AnsiEqualNoCase(stored, value)) return name;
  }
  return stored;
}

}  // namespace qv::bom

// ---- CFeldEinstell ----

CFeldEinstell::CFeldEinstell(CWnd* parent) : CDialog(kFeldTemplate, parent) {
  MapNotify(kList, NM_CLICK, &CFeldEinstell::OnListClick);
  MapClick(15018, &CFeldEinstell::OnHinzufuegen);
  MapClick(1022, &CFeldEinstell::OnEditieren);
  MapClick(1021, &CFeldEinstell::OnEntfernen);
}

CListCtrl* CFeldEinstell::List() const { return static_cast<CListCtrl*>(GetDlgItem(kList)); }

BOOL CFeldEinstell::OnInitDialog() {
  CDialog::OnInitDialog();
  dbIni_ = bom::DbInfoFile();
  CListCtrl* list = List();
  list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list->InsertColumn(0, "Nr.");
  list->InsertColumn(1, "Feldname");
  list->InsertColumn(2, "Feldtyp");
  highestField = ReadInt(dbIni_, "Felder", "Anz", 0);
  for (int i = 0; i <= highestField; ++i) {
    const int row = list->InsertItem(list->GetItemCount(), std::to_string(i).c_str());
    list->SetItemText(row, 1, Read(dbIni_, "Felder", std::to_string(i), "15"));
    list->SetItemText(row, 2, bom::FieldTypeShown(Read(dbIni_, "Felder", TypeKey(i), "Text")));
  }
  SizeColumns(list, 3);
  auto* types = static_cast<CComboBox*>(GetDlgItem(kCombo));
  for (const char* name : {"Text", "Zahl", "Gleitkommazahl", "Schnittbild"}) types->AddString(name);
  SetDlgItemText(kCombo, "Text");
  return TRUE;
}

void CFeldEinstell::OnListClick(NMHDR* header, LRESULT*) {
  selectedRow = ClickedRow(header);
  if (selectedRow < 0 || selectedRow >= List()->GetItemCount()) return;
  SetDlgItemText(kEdit, List()->GetItemText(selectedRow, 1));
  SetDlgItemText(kCombo, List()->GetItemText(selectedRow, 2));
}

bool CFeldEinstell::NameAccepted(const CString& name, int row) {
  // A field's name is the name of its entry in the parts' information, a key of the transfer profiles and the
  // section of its column's pick list.
  if (!TakesStoredName(name, kNameAsInfoEntry | kNameAsKey | kNameAsSection)) return false;
  // Two fields of one name would stand for one entry: the write-back would give it the value of the later one.
  const std::string_view wanted = BlanksAroundCut(name);
  CListCtrl* list = List();
  for (int other = 0; other < list->GetItemCount(); ++other) {
    if (other != row && qv::AnsiEqualNoCase(BlanksAroundCut(list->GetItemText(other, 1)), wanted)) {
      AfxMessageBox(bom::kNameExists, MB_OK);
      return false;
    }
  }
  return true;
}

bool CFeldEinstell::TypeAccepted(const CString& type) {
  if (bom::FieldTypeValue(type)) return true;
  AfxMessageBox("Unbekannter Feldtyp \"" + type + "\".\n\nErlaubt sind Text, Zahl, Gleitkommazahl und Schnittbild.",
                MB_OK);
  return false;
}

void CFeldEinstell::OnHinzufuegen() {
  CString name;
  CString type;
  GetDlgItemText(kEdit, name);
  GetDlgItemText(kCombo, type);
  name = name.substr(0, 254);
  if (!NameAccepted(name, -1) || !TypeAccepted(type)) return;
  CListCtrl* list = List();
  ++highestField;
  const int row = list->InsertItem(list->GetItemCount(), std::to_string(highestField).c_str());
  list->SetItemText(row, 1, name);
  list->SetItemText(row, 2, type.substr(0, 254));
  // The new field, which the edit and the combo box show, is the one "Editieren" and "Entfernen" act on next.
  selectedRow = row;
  qv::SelectOnlyRow(*list, row);
}

void CFeldEinstell::OnEditieren() {
  if (selectedRow < bom::kFirstExtraField) {
    AfxMessageBox(kFixedField, MB_OK);
    return;
  }
  if (selectedRow >= List()->GetItemCount()) return;
  CString name;
  CString type;
  GetDlgItemText(kEdit, name);
  GetDlgItemText(kCombo, type);
  name = name.substr(0, 254);
  if (!NameAccepted(name, selectedRow) || !TypeAccepted(type)) return;
  List()->SetItemText(selectedRow, 1, name);
  List()->SetItemText(selectedRow, 2, type.substr(0, 254));
}

void CFeldEinstell::OnEntfernen() {
  if (selectedRow < bom::kFirstExtraField) {
    AfxMessageBox(kFixedField, MB_OK);
    return;
  }
  // Only the last field goes: the numbers of the others stay.
  if (selectedRow != highestField || selectedRow >= List()->GetItemCount()) return;
  // A field added next takes the number: a setting that reads this field by its number would read that one, and
  // without its key it would read its default, another field. So such a field stays.
  const std::vector<std::string> users = SettingsNamingField(dbIni_, selectedRow);
  if (!users.empty()) {
    std::string text = "Das Feld \"" + List()->GetItemText(selectedRow, 1) +
                       "\" wird noch verwendet und kann nicht entfernt werden:";
    for (const std::string& user : users) text += "\n" + user;
    AfxMessageBox(text, MB_OK);
    return;
  }
  List()->DeleteItem(selectedRow);
  if (lowestRemoved_ < 0 || selectedRow < lowestRemoved_) lowestRemoved_ = selectedRow;
  --highestField;
  selectedRow = -1;
}

std::vector<std::string> CFeldEinstell::DropRemovedFieldsFromViews(int storedHighest) {
  std::vector<std::string> changed;
  if (lowestRemoved_ < 0 || lowestRemoved_ > storedHighest) return changed;
  // Every stored field from the lowest removed one on was taken away (only the last can go); one added since
  // holds the number anew.
  auto removed = [&](const std::optional<int>& field) {
    return field && *field >= lowestRemoved_ && *field <= storedHighest;
  };
  std::vector<std::string> views = ListedViews(dbIni_);
  views.push_back(bom::LastView(dbIni_));
  for (std::size_t v = 0; v < views.size(); ++v) {
    const std::string& view = views[v];
    const auto seen = [&](const std::string& earlier) { return qv::AnsiEqualNoCase(earlier, view); };
    if (std::any_of(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(v), seen)) continue;
    std::vector<std::optional<int>> columns = bom::StoredViewColumns(dbIni_, view);
    if (std::none_of(columns.begin(), columns.end(), removed)) continue;
    columns.erase(std::remove_if(columns.begin(), columns.end(), removed), columns.end());
    const int highest = bom::StoreViewColumns(dbIni_, view, columns);
    WriteIniEntry(dbIni_, bom::ViewSection(view).c_str(), "Anz", std::to_string(highest).c_str());
    changed.push_back(view);
  }
  return changed;
}

void CFeldEinstell::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The fields reach the settings file in one write; a file that takes none of them keeps the dialog open with the
  // rows entered.
  SettingsSave save(dbIni_);
  const int stored = ReadInt(dbIni_, "Felder", "Anz", 0);
  for (int i = bom::kFirstExtraField; i <= stored; ++i) {
    WriteIniEntry(dbIni_, "Felder", std::to_string(i), nullptr);
    WriteIniEntry(dbIni_, "Felder", TypeKey(i), nullptr);
  }
  CListCtrl* list = List();
  const int rows = list->GetItemCount();
  for (int i = bom::kFirstExtraField; i < rows; ++i) {
    WriteIniEntry(dbIni_, "Felder", std::to_string(i), list->GetItemText(i, 1).c_str());
    // Rows added or edited were checked; a stored type of any other text is written as its leading number.
    const CString type = list->GetItemText(i, 2);
    const int value = bom::FieldTypeValue(type).value_or(std::atoi(type.c_str()));
    WriteIniEntry(dbIni_, "Felder", TypeKey(i), std::to_string(value).c_str());
  }
  WriteIniEntry(dbIni_, "Felder", "Anz", std::to_string(rows - 1).c_str());
  std::vector<std::string> views = DropRemovedFieldsFromViews(stored);
  if (!save.Commit()) return;
  changedViews = std::move(views);
  if (!changedViews.empty()) {
    std::string text = "Die entfernten Felder wurden aus diesen Listenansichten genommen:";
    for (const std::string& view : changedViews) text += "\n" + view;
    AfxMessageBox(text, MB_OK);
  }
  EndDialog(IDOK);
}

// ---- CListenAnsichtEinstellen ----

CListenAnsichtEinstellen::CListenAnsichtEinstellen(CWnd* parent) : CDialog(kAnsichtTemplate, parent) {
  MapSelChange(kCombo, &CListenAnsichtEinstellen::OnViewChosen);
  MapNotify(kList, NM_CLICK, &CListenAnsichtEinstellen::OnPossibleClick);
  MapNotify(kSecondList, NM_CLICK, &CListenAnsichtEinstellen::OnShownClick);
  MapClick(15018, &CListenAnsichtEinstellen::OnToShown);
  MapClick(15019, &CListenAnsichtEinstellen::OnToPossible);
  MapClick(1021, &CListenAnsichtEinstellen::OnVor);
  MapClick(1022, &CListenAnsichtEinstellen::OnZurueck);
  MapClick(1023, &CListenAnsichtEinstellen::OnNeu);
}

CListCtrl* CListenAnsichtEinstellen::Possible() const { return static_cast<CListCtrl*>(GetDlgItem(kList)); }
CListCtrl* CListenAnsichtEinstellen::Shown() const { return static_cast<CListCtrl*>(GetDlgItem(kSecondList)); }

void CListenAnsichtEinstellen::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, 1020, stripes);
  DDX_Text(pDX, kEdit, rowOffset);
}

BOOL CListenAnsichtEinstellen::OnInitDialog() {
  dbIni_ = bom::DbInfoFile();
  auto* views = static_cast<CComboBox*>(GetDlgItem(kCombo));
  const int count = ReadInt(dbIni_, "Views", "Anz", 0);
  for (int i = 1; i <= count; ++i) views->AddString(Read(dbIni_, "Views", std::to_string(i), "15"));
  viewName = Read(dbIni_, "Views", "Lastview", "");
  Possible()->InsertColumn(0, "Felder");
  Shown()->InsertColumn(0, "Felder");
  LoadView(viewName);
  CDialog::OnInitDialog();
  SetDlgItemText(kCombo, viewName);
  SizeColumns(Possible(), 1);
  SizeColumns(Shown(), 1);
  return TRUE;
}

void CListenAnsichtEinstellen::LoadView(const std::string& view) {
  const std::string section = bom::ViewSection(view);
  stripes = ReadInt(dbIni_, section.c_str(), "Zebra", 1) == 1 ? 1 : 0;
  rowOffset = std::atoi(Read(dbIni_, section.c_str(), "HOffset", "0").c_str());
  Possible()->DeleteAllItems();
  Shown()->DeleteAllItems();
  const int m = ReadInt(dbIni_, section.c_str(), "Anz", 0);
  std::vector<int> shown;
  for (int k = 1; k <= m; ++k) shown.push_back(ReadInt(dbIni_, section.c_str(), std::to_string(k), -1));
  const int fields = ReadInt(dbIni_, "Felder", "Anz", 0);
  for (int j = 0; j <= fields; ++j) {
    if (std::find(shown.begin(), shown.end(), j) != shown.end()) continue;
    Possible()->InsertItem(Possible()->GetItemCount(), Read(dbIni_, "Felder", std::to_string(j), "15").c_str());
  }
  for (const int field : shown) {
    Shown()->InsertItem(Shown()->GetItemCount(), Read(dbIni_, "Felder", std::to_string(field), "15").c_str());
  }
  shownCount = Shown()->GetItemCount();
  selectedPossible = -1;
  selectedShown = -1;
}

void CListenAnsichtEinstellen::OnViewChosen() {
  auto* views = static_cast<CComboBox*>(GetDlgItem(kCombo));
  if (views->GetCurSel() < 0) return;
  views->GetLBText(views->GetCurSel(), viewName);
  WriteIniEntry(dbIni_, "Views", "Lastview", viewName.c_str());
  LoadView(viewName);
  CheckDlgButton(1020, stripes ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(kEdit, std::to_string(rowOffset));
}

void CListenAnsichtEinstellen::OnPossibleClick(NMHDR* header, LRESULT*) { selectedPossible = ClickedRow(header); }
void CListenAnsichtEinstellen::OnShownClick(NMHDR* header, LRESULT*) { selectedShown = ClickedRow(header); }

namespace {
// Moves a row to the end of the other list; the selection index stays.
void MoveRow(CListCtrl* from, CListCtrl* to, int row) {
  if (row < 0 || row >= from->GetItemCount()) return;
  const CString text = from->GetItemText(row, 0);
  from->DeleteItem(row);
  to->InsertItem(to->GetItemCount(), text.c_str());
}

void SwapRows(CListCtrl* list, int a, int b) {
  const CString first = list->GetItemText(a, 0);
  list->SetItemText(a, 0, list->GetItemText(b, 0));
  list->SetItemText(b, 0, first);
}
}  // namespace

// The selection index of the list left stays, so that a repeated click moves the next row; that row is the one
// marked.
void CListenAnsichtEinstellen::OnToShown() {
  MoveRow(Possible(), Shown(), selectedPossible);
  qv::SelectOnlyRow(*Possible(), selectedPossible);
  shownCount = Shown()->GetItemCount();
}

void CListenAnsichtEinstellen::OnToPossible() {
  MoveRow(Shown(), Possible(), selectedShown);
  qv::SelectOnlyRow(*Shown(), selectedShown);
  shownCount = Shown()->GetItemCount();
}

// The field moved keeps the selection: its new row is the one marked and the one the next action takes.
void CListenAnsichtEinstellen::OnVor() {
  if (selectedShown < 1 || selectedShown >= Shown()->GetItemCount()) return;
  SwapRows(Shown(), selectedShown, selectedShown - 1);
  --selectedShown;
  qv::SelectOnlyRow(*Shown(), selectedShown);
}

void CListenAnsichtEinstellen::OnZurueck() {
  if (selectedShown < 0 || selectedShown + 1 >= Shown()->GetItemCount()) return;
  SwapRows(Shown(), selectedShown, selectedShown + 1);
  ++selectedShown;
  qv::SelectOnlyRow(*Shown(), selectedShown);
}

void CListenAnsichtEinstellen::OnNeu() {
  CNeueAnsicht ask(this);
  ask.takenNames = ListedViews(dbIni_);
  if (ask.DoModal() != IDOK || ask.name.empty()) return;
  // The new view is listed in one write; one the settings file did not take is said and not offered.
  SettingsSave save(dbIni_);
  WriteIniEntry(dbIni_, "Views", "Lastview", ask.name.c_str());
  const int count = ReadInt(dbIni_, "Views", "Anz", 0) + 1;
  WriteIniEntry(dbIni_, "Views", "Anz", std::to_string(count).c_str());
  WriteIniEntry(dbIni_, "Views", std::to_string(count), ask.name.c_str());
  if (!save.Commit()) return;
  auto* views = static_cast<CComboBox*>(GetDlgItem(kCombo));
  views->AddString(ask.name);
  SetDlgItemText(kCombo, ask.name);
}

void CListenAnsichtEinstellen::OnOK() {
  if (!UpdateData(TRUE)) return;
  GetDlgItemText(kCombo, viewName);
  // A name typed into the box names the view's section.
  if (!TakesStoredName(viewName, kNameAsSection)) return;
  // The view reaches the settings file in one write; a file that takes none of it keeps the dialog open with the
  // fields chosen.
  SettingsSave save(dbIni_);
  const std::string section = bom::ViewSection(viewName);
  // Each shown row's field: the first of that name. A row whose name no field has shows none, and the rows after
  // it keep their own columns.
  const int fields = ReadInt(dbIni_, "Felder", "Anz", 0);
  std::vector<std::optional<int>> columns;
  for (int r = 0; r < Shown()->GetItemCount(); ++r) {
    const CString text = Shown()->GetItemText(r, 0);
    std::optional<int>& field = columns.emplace_back();
    for (int j = 0; j <= fields && !field; ++j) {
      if (qv::AnsiEqualNoCase(Read(dbIni_, "Felder", std::to_string(j), ""), text)) field = j;
    }
  }
  // The filters, widths and sort keys the view kept by column go with their fields.
  const int highest = bom::StoreViewColumns(dbIni_, viewName, columns);
  WriteIniEntry(dbIni_, section.c_str(), "Zebra", std::to_string(stripes).c_str());
  WriteIniEntry(dbIni_, section.c_str(), "Anz", std::to_string(highest).c_str());
  WriteIniEntry(dbIni_, section.c_str(), "HOffset", std::to_string(rowOffset).c_str());
  if (!save.Commit()) return;
  EndDialog(IDOK);
}

// ---- CNeueAnsicht ----

CNeueAnsicht::CNeueAnsicht(CWnd* parent) : CDialog(kNeueAnsichtTemplate, parent) {}

void CNeueAnsicht::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kEdit, name); }

void CNeueAnsicht::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The name is kept in [Views] and names the view's section.
  if (!TakesStoredName(name, kNameAsSection)) return;
  if (qv::AnsiHoldsNoCase(takenNames, name)) {
    AfxMessageBox(bom::kNameExists, MB_OK);
    return;
  }
  EndDialog(IDOK);
}
