// The shift dialog of Kelvrin's position dialog.
#include "mech/positions/positionsverschiebung.h"

#include <string>

#include "mech/positions/position_texts.h"
#include "platform/dialog/data_exchange.h"
#include "platform/profile.h"

// The runtime type information lets the dialog be identified as a CPositionsverschiebung at run
// time.
IMPLEMENT_DYNAMIC(CPositionsverschiebung, CDialog)

namespace {

// The caption prefix of the module profile is read with this many characters at most.
constexpr int kShiftCaptionBytes = 128;

// The template is built once at namespace scope and shared by every instance; OnInitDialog
// replaces the English and German texts set here, so only the ids and layout count.
const qv::DialogTemplate kTemplate{CPositionsverschiebung::kTemplateId, "Verschieben um", {0, 0, 122, 47}, {
    {1037, qv::ControlKind::Static, "Verschiebung:", 0, {7, 10, 66, 8}},
    {CPositionsverschiebung::kShift, qv::ControlKind::Edit, "", WS_TABSTOP, {75, 7, 40, 14}},
    {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {7, 26, 50, 14}},
    {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {65, 26, 50, 14}},
}};

}  // namespace

CPositionsverschiebung::CPositionsverschiebung(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CPositionsverschiebung::OnInitDialog() {
  CDialog::OnInitDialog();
  char caption[kShiftCaptionBytes] = {};
  // The caption buffer holds at most 127 characters plus the NUL; an empty or missing entry leaves
  // the title starting with "- ".
  GetPrivateProfileStringA("VERSION", "Caption", "", caption, kShiftCaptionBytes, kelvrin::ModuleProfile().c_str());
  SetWindowText(std::string(caption) + "- " + kelvrin::PositionText("116", "28", "28"));
  SetDlgItemText(1037, kelvrin::PositionText("116", "29", "29"));
  SetDlgItemText(IDOK, kelvrin::PositionText("Generell", "1", "OK"));
  SetDlgItemText(IDCANCEL, kelvrin::PositionText("Generell", "2", "Abbrechen"));
  return TRUE;
}

// Runs in both directions: it fills the edit from `shift` and takes the typed number back into
// `shift` when the data is taken.
void CPositionsverschiebung::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kShift, shift); }
