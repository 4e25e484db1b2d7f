// Kelvrin's position-symbol dialog and its options.
#include "mech/positionssymbol_form.h"

#include <memory>

#include "bom/balloon_dialog_steps.h"
#include "bom/balloon_options_texts.h"
#include "bom/balloon_settings.h"
#include "foundation/config_dateien.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "platform/dialog/data_exchange.h"

namespace kelvrin {

// The runtime type information covers both dialogs of this file.
IMPLEMENT_DYNAMIC(CPositionssymbol, CDialog)
IMPLEMENT_DYNAMIC(COptionPositionssymbol, CDialog)

namespace {

// The topic is handed to CConfigDateien::ShowHelp together with the help path it reads.
constexpr const char* kSymbolHelpTopic = "::/WordDocuments/positionssymboleerzeugen.htm";
constexpr const char* kOptionsHelpTopic = "::/WordDocuments/optionenfrpositionssymbole.htm";
// A radius left by the user is written back with "%f".
constexpr int kRadiusDecimals = 6;

// The range of each attribute column: group, layer, pen (1-based), width, line style, colour.
struct Range {
  int low, high;
};
// Indexed by column in the order of ExchangeRow's fields and of the headings: column 2 (pen) takes
// 1 to 16, column 5 (colour) 0 to 255.
constexpr Range kRanges[6] = {{0, 65535}, {0, 65535}, {1, 16}, {1, 8}, {1, 14}, {0, 255}};

// The template is built anew for each dialog; WS_GROUP on the first radio button starts the group
// that both buttons share.
qv::DialogTemplate SymbolTemplate() {
  using qv::ControlKind;
  // Each radio button says in words what the picture above it shows.
  return qv::DialogTemplate{CPositionssymbol::kTemplateId, "Positionierung", {0, 0, 186, 80}, {
      {CPositionssymbol::kWithCircle, ControlKind::RadioButton, "mit Kreis", WS_GROUP | WS_TABSTOP, {7, 48, 73, 10}},
      {241, ControlKind::Picture, "", 0, {20, 7, 60, 40}},
      {CPositionssymbol::kWithoutCircle, ControlKind::RadioButton, "ohne Kreis", 0, {93, 48, 73, 10}},
      {242, ControlKind::Picture, "", 0, {106, 7, 60, 40}},
      {CPositionssymbol::kOptions, ControlKind::PushButton, "Optionen", WS_TABSTOP, {7, 59, 50, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {75, 59, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {129, 59, 50, 14}},
  }};
}

qv::DialogTemplate OptionsTemplate() {
  using qv::ControlKind;
  using D = COptionPositionssymbol;
  // Controls are appended in the order they are listed; column c of each row sits at x = 50 + 45 *
  // c, so column 3 starts at 185.
  qv::DialogTemplate t{D::kTemplateId, "Optionen für das Positionierungssymbol", {0, 0, 330, 170}, {}};
  auto add = [&t](qv::ControlTemplate c) { t.controls.push_back(std::move(c)); };
  add({1037, ControlKind::GroupBox, "Kreis Positionsnummer", 0, {7, 7, 155, 50}});
  add({1038, ControlKind::Static, "Radius", 0, {14, 22, 40, 8}});
  add({D::kCircleRadius, ControlKind::Edit, "", WS_TABSTOP, {60, 20, 50, 14}});
  add({1048, ControlKind::GroupBox, "Kreis Bezugspunkt", 0, {168, 7, 155, 50}});
  add({1049, ControlKind::Static, "Radius", 0, {175, 22, 40, 8}});
  add({D::kReferenceRadius, ControlKind::Edit, "", WS_TABSTOP, {221, 20, 50, 14}});
  add({D::kReferenceCircle, ControlKind::CheckBox, "Bezugspunktkeis setzen", WS_TABSTOP, {175, 40, 95, 10}});
  add({1039, ControlKind::GroupBox, "Attribute", 0, {7, 62, 316, 80}});
  add({1040, ControlKind::Static, "Text", 0, {14, 94, 30, 8}});
  add({1041, ControlKind::Static, "Linien", 0, {14, 114, 30, 8}});
  const char* headings[6] = {"Gruppe", "Layer", "Pen", "Width", "Linestyle", "Color"};
  for (int c = 0; c < 6; ++c) add({1042 + c, ControlKind::Static, headings[c], 0, {50 + 45 * c, 76, 40, 8}});
  // The text row's ids run from 1002 to 1007 and the line row's from 1008 to 1013; because they
  // are contiguous, ExchangeRow can add the column index to the first id.
  for (int c = 0; c < 6; ++c) add({D::kFirstTextEdit + c, ControlKind::Edit, "", WS_TABSTOP, {50 + 45 * c, 90, 40, 14}});
  for (int c = 0; c < 6; ++c) add({D::kFirstLineEdit + c, ControlKind::Edit, "", WS_TABSTOP, {50 + 45 * c, 110, 40, 14}});
  add({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {219, 149, 50, 14}});
  add({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {273, 149, 50, 14}});
  return t;
}

void ShowHelp(const char* topic) {
  // A new reader is created for each request, so the help path is read again before every display.
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(topic);
}

// Each field's range check follows its own exchange, so it tests the value just taken.
void ExchangeRow(CDataExchange* pDX, int firstEdit, qv::bom::BalloonAttributeValues& a) {
  int* fields[6] = {&a.group, &a.layer, &a.pen, &a.width, &a.style, &a.colour};
  for (int c = 0; c < 6; ++c) {
    DDX_Text(pDX, firstEdit + c, *fields[c]);
    DDV_MinMaxInt(pDX, *fields[c], kRanges[c].low, kRanges[c].high);
  }
}

}  // namespace

CPositionssymbol::CPositionssymbol(CWnd* parent) : CDialog(SymbolTemplate(), parent) {
  // The click handlers are mapped in the constructor, before the window exists.
  MapClick(kWithCircle, &CPositionssymbol::OnWithCircle);
  MapClick(kWithoutCircle, &CPositionssymbol::OnWithoutCircle);
  MapClick(kOptions, &CPositionssymbol::OnOptions);
}

BOOL CPositionssymbol::OnInitDialog() {
  CDialog::OnInitDialog();
  qv::bom::OpenBalloonDialog(*this, kWithCircle, kWithoutCircle, kOptions);
  return TRUE;
}

void CPositionssymbol::OnWithCircle() {
  // The choice is written to the profile at the click itself, before OK or Cancel is pressed.
  circleChoice = 1;
  qv::bom::WriteCircleChoice(1);
}

void CPositionssymbol::OnWithoutCircle() {
  circleChoice = 0;
  qv::bom::WriteCircleChoice(0);
}

void CPositionssymbol::OnOptions() {
  // The options dialog writes its own values on OK; its result is not used here, and the
  // unique_ptr frees it once DoModal returns.
  auto options = std::make_unique<COptionPositionssymbol>(this);
  options->DoModal();
}

BOOL CPositionssymbol::OnHelpInfo(HELPINFO* helpInfo) {
  ShowHelp(kSymbolHelpTopic);
  // The help is shown first, and the base handler still runs afterwards.
  return CDialog::OnHelpInfo(helpInfo);
}

COptionPositionssymbol::COptionPositionssymbol(CWnd* parent)
    : CDialog(OptionsTemplate(), parent), values(qv::bom::ReadBalloonOptions()) {
  MapKillFocus(kCircleRadius, &COptionPositionssymbol::OnKillCircleRadius);
  MapKillFocus(kReferenceRadius, &COptionPositionssymbol::OnKillReferenceRadius);
}

BOOL COptionPositionssymbol::OnInitDialog() {
  CDialog::OnInitDialog();
  qv::bom::SetBalloonOptionsTexts(*this, 1037);
  // The check box takes its state from FootCircle, not from `values`.
  CheckDlgButton(kReferenceCircle, static_cast<UINT>(qv::bom::FootCircle()));
  return TRUE;
}

void COptionPositionssymbol::DoDataExchange(CDataExchange* pDX) {
  // The two radii are exchanged without a range check; only the twelve attribute fields are
  // checked.
  DDX_Text(pDX, kCircleRadius, values.circleRadius);
  DDX_Text(pDX, kReferenceRadius, values.referenceRadius);
  ExchangeRow(pDX, kFirstTextEdit, values.text);
  ExchangeRow(pDX, kFirstLineEdit, values.line);
}

// The host's value with "%f"; a text it cannot evaluate stays as typed, for OK to refuse.
void COptionPositionssymbol::EvaluateRadius(int id) { ReformatDlgItemNumber(m_hWnd, id, kRadiusDecimals); }

void COptionPositionssymbol::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  // Nothing is written until every field is taken, so a Cancel after a refused field writes nothing.
  if (!UpdateData(TRUE)) return;
  // The check box is read before EndDialog, while the control still exists.
  const int footCircle = IsDlgButtonChecked(kReferenceCircle) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
  // The options are written only after the dialog has been told to end with IDOK.
  qv::bom::WriteBalloonOptions(values, footCircle, false);
}

BOOL COptionPositionssymbol::OnHelpInfo(HELPINFO* helpInfo) {
  // The help is shown first, and the base handler still runs afterwards.
  ShowHelp(kOptionsHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}

}  // namespace kelvrin
