// The profile picker dialog.
#include "foundation/profil_bestimmung.h"

#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CProfilbestimmung, CDialog)

namespace {

qv::DialogTemplate ProfilbestimmungTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = CProfilbestimmung::kTemplateId;
  t.caption = "Proffilauswahl";
  t.rect = {0, 0, 186, 110};
  t.controls = {
      {IDC_STATIC, ControlKind::Static, "Profil", 0, {7, 9, 30, 8}, {}},
      {CProfilbestimmung::kProfilCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {40, 7, 139, 120}, {}},
      {CProfilbestimmung::kLinksCheck, ControlKind::CheckBox, "links", BS_AUTOCHECKBOX | WS_TABSTOP,
       {7, 30, 50, 10}, {}},
      {CProfilbestimmung::kRechtsCheck, ControlKind::CheckBox, "rechts", BS_AUTOCHECKBOX | WS_TABSTOP,
       {7, 44, 50, 10}, {}},
      {CProfilbestimmung::kObenCheck, ControlKind::CheckBox, "oben", BS_AUTOCHECKBOX | WS_TABSTOP,
       {7, 58, 50, 10}, {}},
      {CProfilbestimmung::kUntenCheck, ControlKind::CheckBox, "unten", BS_AUTOCHECKBOX | WS_TABSTOP,
       {7, 72, 50, 10}, {}},
      {CProfilbestimmung::kAlleButton, ControlKind::PushButton, "alle", WS_TABSTOP, {70, 42, 40, 14}, {}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {75, 89, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {129, 89, 50, 14}, {}},
  };
  return t;
}

}  // namespace

CProfilbestimmung::CProfilbestimmung(CWnd* parent) : CDialog(ProfilbestimmungTemplate(), parent) {
  MapSelChange(kProfilCombo, &CProfilbestimmung::OnSelChangeProfil);
  MapClick(kAlleButton, &CProfilbestimmung::OnAlle);
}

CProfilbestimmung::~CProfilbestimmung() { qv::DeleteProfileTable(&profileTable); }

void CProfilbestimmung::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, kLinksCheck, links);
  DDX_Check(pDX, kRechtsCheck, rechts);
  DDX_Check(pDX, kObenCheck, oben);
  DDX_Check(pDX, kUntenCheck, unten);
  DDX_CBString(pDX, kProfilCombo, matchcode);
}

CComboBox* CProfilbestimmung::ProfilCombo() const { return static_cast<CComboBox*>(GetDlgItem(kProfilCombo)); }

// Nothing is exchanged into the controls at opening: the boxes start unticked whatever the flags hold, and the
// combo shows the first profile without selecting it.
BOOL CProfilbestimmung::OnInitDialog() {
  // A dialog shown again loads the table anew; the records of the last showing are its own to free.
  qv::DeleteProfileTable(&profileTable);
  const std::string file = qv::ProfileTableFileName();
  LoadProfileTable(file.c_str(), &profileTable);
  FillProfileCombo(m_hWnd, kProfilCombo, &profileTable);

  if (profileTable.GetSize() > 0) {
    ProfilCombo()->SetWindowText(profileTable.GetAt(0)->matchcode);
    if (selection < 0 || selection >= profileTable.GetSize()) selection = 0;
  } else {
    // Nothing to pick: OK would hand the caller an index into an empty table.
    ProfilCombo()->SetWindowText("");
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  }
  return TRUE;
}

void CProfilbestimmung::OnSelChangeProfil() {
  const int chosen = ProfilCombo()->GetCurSel();
  if (chosen >= 0 && chosen < profileTable.GetSize()) selection = chosen;
}

// Ticks the boxes only; the flags follow with the exchange on OK.
void CProfilbestimmung::OnAlle() {
  for (int id : {kLinksCheck, kRechtsCheck, kObenCheck, kUntenCheck}) CheckDlgButton(id, BST_CHECKED);
}

void CProfilbestimmung::OnOK() {
  if (profileTable.GetSize() == 0) return;
  CDialog::OnOK();
}
