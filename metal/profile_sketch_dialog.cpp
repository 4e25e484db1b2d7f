// The dialog of the steel-profile sketch.
#include "metal/profile_sketch_dialog.h"

#include <string>
#include <vector>

#include "foundation/optionen_dialog.h"
#include "metal/profile_sketch_materials.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"
#include "platform/message_box.h"

IMPLEMENT_DYNAMIC(CStahlprofileDlg, CDialog)

namespace {

// Builds the dialog layout in code from the class's id constants, so the handlers, the data
// exchange and OnInitDialog address the same controls. WS_GROUP on the first radio and again on
// the first check box keeps the three auto radio buttons in a group of their own.
qv::DialogTemplate StahlprofileTemplate() {
  using qv::ControlKind;
  using D = CStahlprofileDlg;
  qv::DialogTemplate t;
  t.id = D::kTemplateId;
  t.caption = "Profile";
  t.rect = {0, 0, 240, 150};
  t.controls = {
      {IDC_STATIC, ControlKind::Static, "Profiltyp", 0, {7, 9, 50, 8}, {}},
      {D::kTypCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {60, 7, 80, 80}, {}},
      {IDC_STATIC, ControlKind::Static, "Werkstoff", 0, {7, 27, 50, 8}, {}},
      {D::kWerkstoffCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {60, 25, 80, 80}, {}},
      {IDC_STATIC, ControlKind::GroupBox, "Ansicht", 0, {7, 45, 133, 56}, {}},
      {D::kQuerschnittRadio, ControlKind::RadioButton, "Querschnitt", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
       {14, 57, 100, 10}, {}},
      {D::kSeitenansichtRadio, ControlKind::RadioButton, "Seitenansicht", BS_AUTORADIOBUTTON, {14, 71, 100, 10}, {}},
      {D::kDraufsichtRadio, ControlKind::RadioButton, "Draufsicht", BS_AUTORADIOBUTTON, {14, 85, 100, 10}, {}},
      {D::kSchraffurCheck, ControlKind::CheckBox, "Schraffur", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
       {150, 9, 85, 10}, {}},
      {D::kFuellungCheck, ControlKind::CheckBox, "Füllung", BS_AUTOCHECKBOX | WS_TABSTOP, {150, 23, 85, 10}, {}},
      {D::kVerdeckungCheck, ControlKind::CheckBox, "Verdeckungsfläche hinterlegen", BS_AUTOCHECKBOX | WS_TABSTOP,
       {150, 37, 85, 20}, {}},
      {D::kOptionenButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {150, 87, 50, 14}, {}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {129, 129, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {183, 129, 50, 14}, {}},
  };
  return t;
}

}  // namespace

// One range handler serves all three radios and receives the clicked id. It relies on the ids
// kQuerschnittRadio to kDraufsichtRadio being consecutive.
CStahlprofileDlg::CStahlprofileDlg(CWnd* parent) : CDialog(StahlprofileTemplate(), parent) {
  MapClick(kSchraffurCheck, &CStahlprofileDlg::OnSchraffur);
  MapClick(kFuellungCheck, &CStahlprofileDlg::OnFuellung);
  MapClick(kVerdeckungCheck, &CStahlprofileDlg::OnVerdeckung);
  MapClickRange(kQuerschnittRadio, kDraufsichtRadio, &CStahlprofileDlg::OnView);
  MapClick(kOptionenButton, &CStahlprofileDlg::OnOptionen);
}

// Only the three check boxes and the type combo's text are exchanged. The material combo is not
// read back, and the view is kept solely through OnView.
void CStahlprofileDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, kSchraffurCheck, schraffur);
  DDX_Check(pDX, kFuellungCheck, fuellung);
  DDX_Check(pDX, kVerdeckungCheck, verdeckungsflaeche);
  DDX_CBString(pDX, kTypCombo, profileType);
}

BOOL CStahlprofileDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A view of 1 to 3 checks the radio at id kQuerschnittRadio + view - 1; for example, view 2
  // checks 4059. Any other value leaves all three radios unchecked.
  if (view >= 1 && view <= 3) CheckRadioButton(kQuerschnittRadio, kDraufsichtRadio, kQuerschnittRadio + view - 1);

  // The type combo was created with CBS_SORT, so its entries are listed in sorted order whatever
  // the order of these calls.
  auto* typCombo = static_cast<CComboBox*>(GetDlgItem(kTypCombo));
  typCombo->AddString("FL");
  typCombo->AddString("VKT");

  const std::string file = qv::MaterialFileName();
  // An empty file name leaves the material combo empty and shows no message.
  if (file.empty()) return TRUE;
  std::vector<std::string> materials;
  // A file that cannot be opened gives a message, but the dialog still opens, with an empty
  // material list.
  if (!qv::ReadMaterialFile(file, &materials)) {
    AfxMessageBox(qv::kMaterialFileMessage, MB_OK);
    return TRUE;
  }
  auto* werkstoffCombo = static_cast<CComboBox*>(GetDlgItem(kWerkstoffCombo));
  // Each line of the file becomes one entry, blank lines included. The material combo is not
  // sorted, so the file's order is kept.
  for (const std::string& material : materials) werkstoffCombo->AddString(material);
  return TRUE;
}

// The check handlers update the BOOL fields at each click, so the fields match the boxes even
// before DoDataExchange runs on OK.
void CStahlprofileDlg::OnSchraffur() { schraffur = IsDlgButtonChecked(kSchraffurCheck) == BST_CHECKED; }

void CStahlprofileDlg::OnFuellung() { fuellung = IsDlgButtonChecked(kFuellungCheck) == BST_CHECKED; }

void CStahlprofileDlg::OnVerdeckung() { verdeckungsflaeche = IsDlgButtonChecked(kVerdeckungCheck) == BST_CHECKED; }

void CStahlprofileDlg::OnView(UINT id) {
  // The view is the clicked id's offset from the first radio plus 1; for example, 4060 - 4058 + 1
  // = 3. An id whose button is not checked gives 0.
  view = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED
             ? static_cast<int16_t>(static_cast<int>(id) - kQuerschnittRadio + 1)
             : static_cast<int16_t>(0);
}

void CStahlprofileDlg::OnOptionen() { RunOptionenDialog(); }
