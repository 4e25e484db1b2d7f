// The position-symbol dialog: circle choice, options, help; OK hands over to the placement.
#include "bom/positionssymbol_dialog.h"

#include <memory>

#include "bom/balloon_settings.h"
#include "bom/balloon_dialog_steps.h"
#include "bom/optionen_positionssymbol_dialog.h"
#include "bom/position_balloons.h"
#include "foundation/config_dateien.h"

IMPLEMENT_DYNAMIC(CPositionssymbol, CDialog)

namespace {

constexpr const char* kHelpTopic = "::/WordDocuments/positionssymboleerzeugen.htm";

// The combo box 15003 is created disabled and hidden, so the user sees only the two radio buttons,
// the two pictures and the three push buttons.
qv::DialogTemplate PositionssymbolTemplate() {
  using qv::ControlKind;
  // Each radio button says in words what the picture above it shows.
  return qv::DialogTemplate{CPositionssymbol::kTemplateId, "Positionierung", {0, 0, 186, 98}, {
      {CPositionssymbol::kWithCircle, ControlKind::RadioButton, "mit Kreis", WS_GROUP | WS_TABSTOP, {7, 50, 73, 10}},
      {15004, ControlKind::Picture, "", 0, {20, 7, 60, 40}},
      {CPositionssymbol::kWithoutCircle, ControlKind::RadioButton, "ohne Kreis", 0, {93, 50, 73, 10}},
      {15005, ControlKind::Picture, "", 0, {106, 7, 60, 40}},
      {15003, ControlKind::ComboBox, "", CBS_DROPDOWNLIST | WS_DISABLED | qv::kHidden, {7, 55, 60, 60}},
      {CPositionssymbol::kOptions, ControlKind::PushButton, "Optionen", WS_TABSTOP, {7, 77, 50, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {75, 77, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {129, 77, 50, 14}},
  }};
}

}  // namespace

CPositionssymbol::CPositionssymbol(CWnd* parent) : CDialog(PositionssymbolTemplate(), parent) {
  // Only the radio buttons and "Optionen" are mapped; OK goes through the OnOK override and Cancel
  // through CDialog.
  MapClick(kWithCircle, &CPositionssymbol::OnWithCircle);
  MapClick(kWithoutCircle, &CPositionssymbol::OnWithoutCircle);
  MapClick(kOptions, &CPositionssymbol::OnOptions);
}

BOOL CPositionssymbol::OnInitDialog() {
  CDialog::OnInitDialog();
  // The base initialisation runs first, so the controls exist before the shared step receives the
  // ids of both radio buttons and the options button.
  qv::bom::OpenBalloonDialog(*this, kWithCircle, kWithoutCircle, kOptions);
  return TRUE;
}

void CPositionssymbol::OnWithCircle() {
  circleChoice = 1;
  // Written to the settings at once, so the choice holds even if the dialog is then cancelled.
  qv::bom::WriteCircleChoice(1);
}

void CPositionssymbol::OnWithoutCircle() {
  circleChoice = 0;
  qv::bom::WriteCircleChoice(0);
}

void CPositionssymbol::OnOptions() {
  // Modal and owned here, so the options dialog is destroyed on return; its result is not looked
  // at.
  auto options = std::make_unique<COptionenPositionssymbol>(this);
  options->DoModal();
}

void CPositionssymbol::OnOK() {
  // The dialog is ended before the placement starts. The placement uses the placementMode and
  // partHandle the caller set beforehand.
  CDialog::OnOK();
  qv::bom::PlaceBalloons(placementMode, partHandle);
}

BOOL CPositionssymbol::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}

// partHandle is left at 0, which mode 0 does not use. The result of the dialog is not passed on.
int16_t RunPositionssymbol() {
  auto dialog = std::make_unique<CPositionssymbol>(nullptr);
  dialog->placementMode = 0;
  dialog->DoModal();
  return 0;
}
