// The filter, sort, quantity-mode and cell-value dialogs of the parts list, and the about box.
#include "bom/list_small_dialogs.h"

#include "bom/bom_settings.h"
#include "foundation/settings_save.h"
#include "foundation/text_lines.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;

const qv::DialogTemplate kFilterTemplate{15031, "Einstellungen", {0, 0, 186, 86}, {
    {IDC_STATIC, ControlKind::GroupBox, "Filter"},
    {15008, ControlKind::Static, ""},
    {15004, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT, {}, {"=", "<>"}},
    {15003, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kSortTemplate{15045, "Sortieren", {0, 0, 186, 130}, {
    {IDC_STATIC, ControlKind::GroupBox, "Sortieren nach"},
    {15003, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDC_STATIC, ControlKind::GroupBox, "Anschließend nach"},
    {15004, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDC_STATIC, ControlKind::GroupBox, "Zuletzt nach"},
    {15005, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kMengeTemplate{15026, "Menge ermitteln", {0, 0, 200, 70}, {
    {1020, ControlKind::CheckBox, "automatisch Menge ermitteln im 3D Modus"},
    {1021, ControlKind::CheckBox, "automatisch Menge ermitteln im 2D Modus"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kEingabeTemplate{15035, "Eingabe", {0, 0, 186, 80}, {
    {15008, ControlKind::Static, ""},
    {15003, ControlKind::ComboBox, "", CBS_DROPDOWN},
    {1020, ControlKind::CheckBox, "komplette Zeile kopieren"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kInfoTemplate{15027, "Info", {0, 0, 200, 60}, {
    {IDC_STATIC, ControlKind::Static, "Quorvis Stücklistenmodul"},
    {IDC_STATIC, ControlKind::Static, "DB-Info, Stücklisten und Positionen"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
}};

}  // namespace

CFilterDlg1::CFilterDlg1(CWnd* parent) : CDialog(kFilterTemplate, parent) {}

// The base initialisation runs first; the value box is filled before the presets are set, and
// because it has CBS_SORT the order of `values` does not matter.
BOOL CFilterDlg1::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(15008, heading);
  for (const CString& offered : values) valueBox.AddString(offered.c_str());
  // The presets as the texts of the two boxes.
  SetDlgItemText(15003, value);
  SetDlgItemText(15004, comparison);
  return TRUE;
}

// `valueBox` is bound on every exchange, but the two texts are only read back when saving; when
// loading, OnInitDialog sets them instead, so the presets are not overwritten.
void CFilterDlg1::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, 15003, valueBox);
  if (pDX->m_bSaveAndValidate) {
    GetDlgItemText(15003, value);
    GetDlgItemText(15004, comparison);
  }
}

CSortDlg::CSortDlg(CWnd* parent) : CDialog(kSortTemplate, parent) {}

BOOL CSortDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Each of the three combos gets the same `names`, and each sorts them itself; an empty `names`
  // leaves only the preset texts to choose.
  for (const int id : {15003, 15004, 15005}) {
    auto* box = static_cast<CComboBox*>(GetDlgItem(id));
    for (const CString& name : names) box->AddString(name.c_str());
  }
  // The presets are set after the lists are filled, as the edit texts of the drop-down combos, so
  // a preset need not be one of the names.
  SetDlgItemText(15003, first);
  SetDlgItemText(15004, second);
  SetDlgItemText(15005, third);
  return TRUE;
}

// No control is bound here: the keys are only read back on save, and an empty text means that key
// is unset.
void CSortDlg::DoDataExchange(CDataExchange* pDX) {
  if (pDX->m_bSaveAndValidate) {
    GetDlgItemText(15003, first);
    GetDlgItemText(15004, second);
    GetDlgItemText(15005, third);
  }
}

CMengeErmitteln::CMengeErmitteln(CWnd* parent) : CDialog(kMengeTemplate, parent) {}

// Both check boxes start from the settings file through the QuantityModeDialog reader, not from
// members, so the dialog always shows what the file holds.
BOOL CMengeErmitteln::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::string dbIni = qv::bom::DbInfoFile();
  using Reader = qv::bom::QuantityModeReader;
  CheckDlgButton(1020, qv::bom::CountsEqualParts(dbIni, Reader::QuantityModeDialog) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(1021, qv::bom::CountsEqualParts2D(dbIni, Reader::QuantityModeDialog) ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

// This replaces the base OnOK, so the dialog ends only after the commit; each mode is written as
// "1" or "0" under [Pos].
void CMengeErmitteln::OnOK() {
  const std::string dbIni = qv::bom::DbInfoFile();
  const char* automatic3d = IsDlgButtonChecked(1020) == BST_CHECKED ? "1" : "0";
  const char* automatic2d = IsDlgButtonChecked(1021) == BST_CHECKED ? "1" : "0";
  // Both modes reach the settings file in one write; a file that takes neither keeps the dialog open, so that the
  // list does not count by a mode the file does not hold.
  SettingsSave save(dbIni);
  WritePrivateProfileStringA("Pos", "AutoMenge", automatic3d, dbIni.c_str());
  WritePrivateProfileStringA("Pos", "AutoMenge2D", automatic2d, dbIni.c_str());
  if (!save.Commit()) return;
  EndDialog(IDOK);
}

// Clicks on check box 1020 go to OnCopyRow, which hides or shows the value controls while the
// dialog is open.
CEingaben::CEingaben(CWnd* parent) : CDialog(kEingabeTemplate, parent) { MapClick(1020, &CEingaben::OnCopyRow); }

BOOL CEingaben::OnInitDialog() {
  CDialog::OnInitDialog();
  // The settings file names a pick-list file for this field; an empty name leaves the combo with
  // only the preset text.
  const std::string list = qv::bom::CellValueList(qv::bom::DbInfoFile(), fieldName);
  if (!list.empty()) {
    const auto lines = qv::ReadTextLines(list.c_str());
    // A pick list that cannot be read gives a message, but the dialog still opens with an empty
    // list, so a value can be typed.
    if (!lines) {
      AfxMessageBox("Konnte Datei nicht öffnen", MB_OK);
    } else {
      auto* box = static_cast<CComboBox*>(GetDlgItem(15003));
      for (const std::string& line : *lines) box->AddString(line.c_str());
    }
  }
  SetDlgItemText(15003, value);
  // When no row copy is offered, the check box is hidden but not removed, so DoDataExchange still
  // reads its preset state back into `copyRow`.
  if (!offerCopyRow) GetDlgItem(1020)->ShowWindow(SW_HIDE);
  return TRUE;
}

// The field name and the check box are exchanged in both directions; the value is only read on
// save, because OnInitDialog sets it.
void CEingaben::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, 15008, fieldName);
  DDX_Check(pDX, 1020, copyRow);
  if (pDX->m_bSaveAndValidate) GetDlgItemText(15003, value);
}

// A checked box means the whole row is copied, so the field name and the value combo are hidden;
// unchecking shows them again.
void CEingaben::OnCopyRow() {
  const int shown = IsDlgButtonChecked(1020) == BST_CHECKED ? SW_HIDE : SW_SHOW;
  GetDlgItem(15008)->ShowWindow(shown);
  GetDlgItem(15003)->ShowWindow(shown);
}

CInfoDlg::CInfoDlg(CWnd* parent) : CDialog(kInfoTemplate, parent) {}
