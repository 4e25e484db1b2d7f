// CRahmen_Typ1: the dialog "Gitter grade" of the straight grid.
#include "metal/straight_grid_dialog.h"

#include "platform/app.h"
#include "foundation/kept_text.h"
#include "platform/dialog/data_exchange.h"
#include "platform/profile.h"

IMPLEMENT_DYNAMIC(CRahmen_Typ1, CGridDialog)

using namespace grid_ids;

namespace {

using D = CRahmen_Typ1;

// The ids the common grid dialog needs for its shared controls, together with the help page this
// dialog opens.
constexpr GridDialogIds kIds{D::kBarProfile, D::kMittellinie, D::kZierstab, D::kHilfe, D::kOptionen,
                             D::kAuswahl,    D::kAb,          "::/WordDocuments/gradesgitter.htm"};

// Builds the template from the common grid controls, then appends this dialog's three check boxes
// and OK and Abbrechen. Their ids must match the ones DoDataExchange binds.
qv::DialogTemplate Template() {
  using K = qv::ControlKind;
  std::vector<qv::ControlTemplate> controls = qv::GridDialogControls(kIds);
  controls.insert(controls.end(), {
      {D::kFarbigFuellen, K::CheckBox, "Farbig füllen", BS_AUTOCHECKBOX | WS_TABSTOP, {268, 194, 80, 10}},
      {D::kVerdecken, K::CheckBox, "Verdecken", BS_AUTOCHECKBOX | WS_TABSTOP, {268, 206, 80, 10}},
      {D::kBohrprogramm, K::CheckBox, "Bohrprogramm schreiben", BS_AUTOCHECKBOX | WS_TABSTOP, {140, 230, 100, 10}},
      {IDOK, K::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {300, 245, 50, 14}},
      {IDCANCEL, K::PushButton, "Abbrechen", WS_TABSTOP, {360, 245, 50, 14}},
  });
  return qv::DialogTemplate(D::kTemplateId, "Gitter grade", {0, 0, 417, 266}, std::move(controls));
}

}  // namespace

CRahmen_Typ1::CRahmen_Typ1(CWnd* parent) : CGridDialog(Template(), kIds, parent) {}

void CRahmen_Typ1::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  ExchangeLeadingFields(pDX);
  DDX_CBString(pDX, kBarProfile, values.stabProfil);
  // Rejects on save a profile name longer than kParameterTextChars, before the combo box is bound
  // as a control.
  qv::DDV_KeptWhole(pDX, values.stabProfil, "Stabprofil", kParameterTextChars);
  DDX_Control(pDX, kBarProfile, barCombo_);
  DDX_Text(pDX, kUeberstandOben, values.ueberstandOben);
  DDX_Text(pDX, kUeberstandUnten, values.ueberstandUnten);
  DDX_Check(pDX, kMittellinie, values.mittellinie);
  DDX_Control(pDX, kPictureButton, pictureButton_);
  DDX_Check(pDX, kZierstab, values.zierstab);
  DDX_Control(pDX, kPictureHolder, pictureHolder_);
  DDX_Check(pDX, kBohrprogramm, values.bohrprogramm);
  // The same id is exchanged as a value and bound as a control, so that OnOpened can hide and
  // uncheck the switch.
  DDX_Control(pDX, kBohrprogramm, drillSwitch_);
  DDX_Check(pDX, kFarbigFuellen, values.farbigFuellen);
  DDX_Check(pDX, kVerdecken, values.verdecken);
}

void CRahmen_Typ1::OnOpened() {
  const CWinApp* app = AfxGetApp();
  const std::string settings = app != nullptr ? app->profileName : std::string();
  // The switch shows only when [Tor_Typ1] "Tarnek" in the application's settings file is 1. A
  // missing key reads as 0 and hides it, and with no application object an empty file name is
  // used.
  if (GetPrivateProfileIntA("Tor_Typ1", "Tarnek", 0, settings.c_str()) == 1) {
    drillSwitch_.ShowWindow(SW_SHOW);
    return;
  }
  // When hidden, the switch is also unchecked and its value cleared, so an earlier stored 1 cannot
  // ask for the drilling program through a switch the user cannot see.
  drillSwitch_.ShowWindow(SW_HIDE);
  drillSwitch_.SetCheck(BST_UNCHECKED);
  values.bohrprogramm = 0;
}
