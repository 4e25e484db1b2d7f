// Page 1 of the archive wizard: pack as they are or convert first, the format, deleting and mailing.
#include "exchange/bundrel/seite1.h"

#include "exchange/bundrel/bundrel_texts.h"
#include "exchange/bundrel/wizard_help.h"
#include "hostapi/host_functions.h"

namespace {

using qv::ControlKind;
// Control ids of dialog 15001; kDxf and kDwg form a radio group of their own, started by WS_GROUP
// in the template, apart from kPack and kConvert.
constexpr int kPack = 15007, kConvert = 15008, kDxf = 15009, kDwg = 15010, kDelete = 15018, kMail = 15011,
              kHelp = 15014;

const qv::DialogTemplate kSeite1{15001, "Bundrel", {0, 0, 330, 200}, {
    // The picture at the left (bitmap 15002).
    {IDC_STATIC, ControlKind::Picture, "", 0, {0, 0, 80, 200}},
    {15000, ControlKind::Static, "", 0, {90, 8, 230, 10}},
    {15001, ControlKind::Static, "", 0, {90, 24, 230, 10}},
    {15002, ControlKind::Static, "", 0, {90, 34, 230, 10}},
    {15003, ControlKind::Static, "", 0, {90, 46, 230, 10}},
    {15004, ControlKind::Static, "", 0, {90, 60, 230, 10}},
    {15006, ControlKind::Static, "", 0, {90, 72, 230, 10}},
    {kPack, ControlKind::RadioButton, "", WS_GROUP, {90, 86, 230, 10}},
    {kConvert, ControlKind::RadioButton, "", 0, {90, 100, 230, 10}},
    {kDxf, ControlKind::RadioButton, "", WS_GROUP, {110, 114, 60, 10}},
    {kDwg, ControlKind::RadioButton, "", 0, {180, 114, 60, 10}},
    {kDelete, ControlKind::CheckBox, "", 0, {90, 132, 230, 10}},
    {kMail, ControlKind::CheckBox, "", 0, {90, 146, 230, 10}},
    {IDOK, ControlKind::PushButton, "", BS_DEFPUSHBUTTON, {150, 176, 55, 14}},
    {IDCANCEL, ControlKind::PushButton, "", 0, {210, 176, 55, 14}},
    {kHelp, ControlKind::PushButton, "", 0, {270, 176, 55, 14}},
}};

}  // namespace

CSeite1::CSeite1(CWnd* parent) : CDialog(kSeite1, parent) {
  MapClick(kPack, &CSeite1::OnPack);
  MapClick(kConvert, &CSeite1::OnConvert);
  MapClick(kDxf, &CSeite1::OnDxf);
  MapClick(kDwg, &CSeite1::OnDwg);
  MapClick(kHelp, &CSeite1::OnHelp);
}

BOOL CSeite1::OnInitDialog() {
  CDialog::OnInitDialog();
  using bundrel::LanguageText;
  // Each text is looked up in section "OVZIP1" by its key, with the German text as fallback; the
  // buttons both pages share come from section "Generell".
  SetWindowText(LanguageText("OVZIP1", "1", "Bundrel"));
  struct Text {
    int id;
    const char* key;
    const char* def;
  } texts[] = {
      {15000, "2", "Willkommen beim Projekt Packer Assitenten!"},
      {15001, "3", "Dieser Assitent wird Sie Schritt für Schritt beim Packen und versenden "},
      {15002, "4", "Ihrer Dateien helfen."},
      {15003, "5", " "},
      {15004, "6", "Was wollen Sie tun?"},
      {15006, "7", " "},
      {kPack, "8", "PRT- / MAC- Dateien in ein ZIP- Archiv speichern"},
      {kConvert, "9", "PRT- / MAC- Dateien Konvertieren und ein ZIP- Archiv speichern"},
      {kDxf, "10", "DXF"},
      {kDwg, "11", "DWG"},
      {kDelete, "12", "Konvertierte Dateien nach Komprimierung wieder löschen"},
      {kMail, "13", "Archiv per eMail versenden"},
      {IDOK, "14", "Weiter >>"},
  };
  for (const Text& t : texts) SetDlgItemText(t.id, LanguageText("OVZIP1", t.key, t.def));
  SetDlgItemText(IDCANCEL, LanguageText("Generell", "2", "Abbrechen"));
  SetDlgItemText(kHelp, LanguageText("Generell", "4", "Hilfe"));
  // The page opens in pack mode with the format buttons disabled, matching mode = 1 and format = 0
  // below, so OK without any click asks for packing as is.
  CheckRadioButton(kPack, kConvert, kPack);
  GetDlgItem(kDxf)->EnableWindow(FALSE);
  GetDlgItem(kDwg)->EnableWindow(FALSE);
  format = 0;
  mode = 1;
  return TRUE;
}

// Back to packing: format returns to 0 whichever format button is still checked, so that checked
// button no longer counts.
void CSeite1::OnPack() {
  GetDlgItem(kDxf)->EnableWindow(FALSE);
  GetDlgItem(kDwg)->EnableWindow(FALSE);
  mode = 1;
  format = 0;
}

// Switching to convert enables the format buttons and preselects DWG, so format is 2 until DXF is
// clicked.
void CSeite1::OnConvert() {
  GetDlgItem(kDxf)->EnableWindow(TRUE);
  GetDlgItem(kDwg)->EnableWindow(TRUE);
  CheckRadioButton(kDxf, kDwg, kDwg);
  mode = 2;
  format = 2;
}

// The format buttons are enabled only in convert mode; rechecking kConvert keeps the first group
// in line with the format, and mode stays as OnConvert set it.
void CSeite1::OnDxf() {
  CheckRadioButton(kPack, kConvert, kConvert);
  format = 1;
}

void CSeite1::OnDwg() {
  CheckRadioButton(kPack, kConvert, kConvert);
  format = 2;
}

void CSeite1::OnOK() {
  // The check boxes are read only here, on OK; a cancelled page leaves the fields as they were.
  // Both are stored as 0 or 1.
  deleteConverted = IsDlgButtonChecked(kDelete) == BST_CHECKED ? 1 : 0;
  sendMail = IsDlgButtonChecked(kMail) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}

// Cancelling the wizard on its first page cancels the host's command.
void CSeite1::OnCancel() {
  HostCancelCommand();
  EndDialog(IDCANCEL);
}

void CSeite1::OnHelp() { bundrel::ShowWizardHelp(); }

// F1 shows the same help page as the Help button, then the base class handles the request as well.
BOOL CSeite1::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}
