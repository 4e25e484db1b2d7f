// The polygon profile dialog: template, data exchange, profile and orientation, alignment, bending, help.
#include "metal/polygon_profil_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/config_dateien.h"
#include "foundation/cut_on_reading.h"
#include "foundation/info_block.h"
#include "foundation/kept_text.h"
#include "foundation/optionen_dialog.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typed_number.h"
#include "platform/dialog/window_functions.h"
#include "platform/number_text.h"
#include "platform/profile.h"

// Builds the polygon profile dialog from a template held in code, and the constructor routes each
// control to its handler. OnInitDialog shows the values the caller stored in the public members,
// and fills both combos from the profile slots and the bending radius file. The profile combo and
// the orientation button rewrite the width and height edits directly. The radio buttons and the
// bending check box write `ausrichtung` and `biegeteil` at once; the other members change only
// when Polygonzug or Fläche runs the exchange, which ends the dialog with their result code unless
// a field was refused.
IMPLEMENT_DYNAMIC(CPolygonProfilDlg, CDialog)

namespace {

constexpr const char* kHelpTopic = "::/WordDocuments/freierrahmenprofilpolygon.htm";
constexpr const char* kUpright = "hochkant";
constexpr const char* kFlat = "flachkant";
constexpr const char* kNoRadius = "kein Radius";
// A bending radius entry is read into a buffer of this size.
constexpr int kRadiusEntryBytes = 255;
constexpr int kButtonTextBytes = 64;

// OK shares its rectangle with "Polygonzug", but it is hidden and disabled, so only the two path
// buttons end the dialog. The four radio ids run from kRechtsRadio to kRechtsRadio + 3 =
// kVersatzRadio, which the range mapping and the loops below rely on.
qv::DialogTemplate PolygonProfilTemplate() {
  using qv::ControlKind;
  using D = CPolygonProfilDlg;
  qv::DialogTemplate t;
  t.id = D::kTemplateId;
  t.caption = "Profil polygonförmig";
  t.rect = {0, 0, 230, 180};
  t.controls = {
      {IDOK, ControlKind::PushButton, "OK", qv::kHidden | WS_DISABLED, {173, 7, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {173, 159, 50, 14}, {}},
      {D::kPolygonzugButton, ControlKind::PushButton, "Polygonzug", WS_TABSTOP, {173, 7, 50, 14}, {}},
      {D::kFlaecheButton, ControlKind::PushButton, "Fläche", WS_TABSTOP, {173, 24, 50, 14}, {}},
      {IDC_STATIC, ControlKind::Static, "Profil", 0, {7, 9, 40, 8}, {}},
      {D::kProfileCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {50, 7, 110, 100}, {}},
      {IDC_STATIC, ControlKind::Static, "Breite", 0, {7, 27, 40, 8}, {}},
      {D::kBreiteEdit, ControlKind::Edit, "", WS_TABSTOP, {50, 25, 50, 12}, {}},
      {IDC_STATIC, ControlKind::Static, "Höhe", 0, {7, 43, 40, 8}, {}},
      {D::kHoeheEdit, ControlKind::Edit, "", WS_TABSTOP, {50, 41, 50, 12}, {}},
      {D::kOrientationButton, ControlKind::PushButton, kUpright, WS_TABSTOP, {110, 32, 50, 14}, {}},
      {IDC_STATIC, ControlKind::GroupBox, "Ausrichtung", 0, {7, 60, 153, 62}, {}},
      {D::kRechtsRadio, ControlKind::RadioButton, "rechts", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
       {14, 72, 60, 10}, {}},
      {D::kRechtsRadio + 1, ControlKind::RadioButton, "links", BS_AUTORADIOBUTTON, {14, 84, 60, 10}, {}},
      {D::kRechtsRadio + 2, ControlKind::RadioButton, "mittig", BS_AUTORADIOBUTTON, {14, 96, 60, 10}, {}},
      {D::kVersatzRadio, ControlKind::RadioButton, "Versatz", BS_AUTORADIOBUTTON, {14, 108, 60, 10}, {}},
      {D::kVersatzEdit, ControlKind::Edit, "", WS_TABSTOP, {80, 106, 50, 12}, {}},
      {D::kBiegeteilCheck, ControlKind::CheckBox, "als Biegeteil erzeugen", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
       {7, 130, 100, 10}, {}},
      {D::kRadiusCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {50, 144, 80, 80}, {}},
      {D::kRadiusLabel, ControlKind::Static, "ri", 0, {14, 146, 30, 8}, {}},
      {D::kHilfeButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {173, 125, 50, 14}, {}},
      {D::kOptionenButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {173, 142, 50, 14}, {}},
  };
  return t;
}

}  // namespace

CPolygonProfilDlg::CPolygonProfilDlg(CWnd* parent) : CDialog(PolygonProfilTemplate(), parent) {
  MapSelChange(kProfileCombo, &CPolygonProfilDlg::OnSelChangeProfile);
  MapClick(kOrientationButton, &CPolygonProfilDlg::OnOrientation);
  // The range covers ids 4058 to 4061, so OnAusrichtung maps the clicked id to 0 to 3 by
  // subtracting kRechtsRadio.
  MapClickRange(kRechtsRadio, kVersatzRadio, &CPolygonProfilDlg::OnAusrichtung);
  MapClick(kBiegeteilCheck, &CPolygonProfilDlg::OnBiegeteil);
  MapClick(kPolygonzugButton, &CPolygonProfilDlg::OnPolygonzug);
  MapClick(kFlaecheButton, &CPolygonProfilDlg::OnFlaeche);
  MapClick(kHilfeButton, &CPolygonProfilDlg::OnHilfe);
  MapClick(kOptionenButton, &CPolygonProfilDlg::OnOptionen);
}

void CPolygonProfilDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kHoeheEdit, hoehe);
  DDX_Text(pDX, kBreiteEdit, breite);
  DDX_Text(pDX, kVersatzEdit, versatz);
  DDX_CBString(pDX, kProfileCombo, profiltyp);
  // The type is each piece's entry "Bezeichnung": one the host cannot keep whole is refused before anything is drawn.
  qv::DDV_EntryKeptWhole(pDX, profiltyp, "Profil", kDesignationEntry);
  DDX_Check(pDX, kBiegeteilCheck, biegeteil);
  DDX_CBString(pDX, kRadiusCombo, biegeradius);
  // A bent part's radius is an entry of the list as its file gives it ("kein Radius" bends sharp), or a number
  // typed whole.
  if (pDX->m_bSaveAndValidate && biegeteil == 1 && !IsListedRadius(biegeradius)) {
    qv::DDV_TypedNumber(pDX, biegeradius);
  }
}

// An entry matches only when its text is exactly the same, character for character. If the combo
// cannot be found, no text counts as listed.
bool CPolygonProfilDlg::IsListedRadius(const CString& text) const {
  const auto* radii = static_cast<const CComboBox*>(GetDlgItem(kRadiusCombo));
  for (int i = 0; radii != nullptr && i < radii->GetCount(); ++i) {
    CString entry;
    radii->GetLBText(i, entry);
    if (entry == text) return true;
  }
  return false;
}

BOOL CPolygonProfilDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  auto* profileList = static_cast<CComboBox*>(GetDlgItem(kProfileCombo));
  // Slots are counted from 1, so combo index i holds slot i + 1, and SelectedProfile relies on
  // that mapping.
  for (int k = 1; k <= profiles.Count(); ++k) profileList->AddString(profiles.Slot(k)->matchcode);
  profileList->SelectString(0, profiltyp.c_str());

  // The template labels the button "hochkant". Only a height below the width turns it to
  // "flachkant", so a square 40 x 40 stays "hochkant".
  if (hoehe < breite) SetDlgItemTextA(m_hWnd, kOrientationButton, kFlat);

  for (int id = kRechtsRadio; id <= kVersatzRadio; ++id) {
    // One radio is checked only when `ausrichtung` is 0 to 3; a stored value outside that range
    // checks none and hides the offset edit.
    CheckDlgButton(id, id - kRechtsRadio == ausrichtung ? BST_CHECKED : BST_UNCHECKED);
  }
  GetDlgItem(kVersatzEdit)->ShowWindow(ausrichtung == 3 ? SW_SHOW : SW_HIDE);
  ShowBendingRadius(biegeteil == 1);

  // The list is filled after the exchange: the combo keeps the stored radius as its text, nothing selected.
  const int count = qv::CountReadUpTo(
      kBendingRadiiFile, static_cast<int>(GetPrivateProfileIntA("Biegeradien", "Anz", 1, kBendingRadiiFile)),
      kMaxBendingRadii);
  auto* radiusList = static_cast<CComboBox*>(GetDlgItem(kRadiusCombo));
  for (int k = 1; k <= count; ++k) {
    char key[16];
    std::snprintf(key, sizeof key, "%i", k);
    char entry[kRadiusEntryBytes] = {};
    // A key missing from the file still adds "kein Radius", so the list always holds `count`
    // entries.
    GetPrivateProfileStringA("Biegeradien", key, kNoRadius, entry, sizeof entry, kBendingRadiiFile);
    radiusList->AddString(entry);
  }
  return TRUE;
}

// F1 opens the same help topic as the "Hilfe" button, then passes the event on to the base dialog.
BOOL CPolygonProfilDlg::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}

void CPolygonProfilDlg::OnHilfe() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

void CPolygonProfilDlg::OnOptionen() { RunOptionenDialog(); }

const CQuorProfilliste* CPolygonProfilDlg::SelectedProfile() const {
  const auto* profileList = static_cast<CComboBox*>(GetDlgItem(kProfileCombo));
  // With nothing selected, GetCurSel gives CB_ERR (-1), so slot 0 is asked for, which lies before
  // the first slot.
  return profiles.Slot(profileList->GetCurSel() + 1);
}

void CPolygonProfilDlg::OnSelChangeProfile() {
  const CQuorProfilliste* profile = SelectedProfile();
  if (profile == nullptr) return;
  // The edits are written directly; `breite` and `hoehe` only change with the next exchange.
  SetOneDecimal(kBreiteEdit, profile->breite);
  SetOneDecimal(kHoeheEdit, profile->hoehe);
  // Only a flat profile turns the button; it is not turned back for an upright one.
  if (profile->hoehe < profile->breite) SetDlgItemTextA(m_hWnd, kOrientationButton, kFlat);
}

void CPolygonProfilDlg::OnOrientation() {
  const CQuorProfilliste* profile = SelectedProfile();
  if (profile == nullptr) return;
  char text[kButtonTextBytes] = {};
  GetDlgItemTextA(m_hWnd, kOrientationButton, text, sizeof text);
  // Both branches reset the edits to the profile's listed values, so numbers the user typed are
  // lost. Example: for a profile with breite 60 and hoehe 40, turning the button to "hochkant"
  // shows Höhe 60.0 and Breite 40.0. Turning it to "flachkant" shows them as listed.
  if (std::strncmp(text, kUpright, std::strlen(kUpright)) == 0) {
    SetDlgItemTextA(m_hWnd, kOrientationButton, kFlat);
    SetOneDecimal(kBreiteEdit, profile->breite);
    SetOneDecimal(kHoeheEdit, profile->hoehe);
  } else {
    SetDlgItemTextA(m_hWnd, kOrientationButton, kUpright);
    SetOneDecimal(kHoeheEdit, profile->breite);
    SetOneDecimal(kBreiteEdit, profile->hoehe);
  }
}

void CPolygonProfilDlg::OnAusrichtung(UINT id) {
  // Example: clicking "Versatz" (4061) gives 4061 - 4058 = 3, which shows the offset edit.
  ausrichtung = static_cast<int>(id) - kRechtsRadio;
  GetDlgItem(kVersatzEdit)->ShowWindow(ausrichtung == 3 ? SW_SHOW : SW_HIDE);
}

void CPolygonProfilDlg::OnBiegeteil() {
  // The flag changes at once, so the radius controls appear or hide without an exchange.
  biegeteil = IsDlgButtonChecked(kBiegeteilCheck) == BST_CHECKED ? 1 : 0;
  ShowBendingRadius(biegeteil == 1);
}

void CPolygonProfilDlg::OnPolygonzug() {
  // UpdateData returns FALSE when a validation refused a field; the dialog then stays open.
  if (UpdateData(TRUE)) EndDialog(kResultPolyline);
}

void CPolygonProfilDlg::OnFlaeche() {
  if (UpdateData(TRUE)) EndDialog(kResultContour);
}

void CPolygonProfilDlg::ShowBendingRadius(bool shown) {
  GetDlgItem(kRadiusCombo)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  GetDlgItem(kRadiusLabel)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CPolygonProfilDlg::SetOneDecimal(int id, double value) {
  // The value is shown with one decimal, so 40 appears as "40.0".
  SetDlgItemTextA(m_hWnd, id, qv::Printf("%.1f", value).c_str());
}
