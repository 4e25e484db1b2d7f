// The position-balloon options with attribute samples and the host's pickers.
#include "bom/optionen_positionssymbol_dialog.h"

#include "bom/balloon_options_texts.h"
#include "bom/bom_settings.h"
#include "foundation/config_dateien.h"
#include "hostapi/host_functions.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(COptionenPositionssymbol, CDialog)

namespace {

// The help topic is opened in the help file whose path CConfigDateien reads in OnHelpInfo.
constexpr const char* kOptionenPositionssymbolHelpTopic = "::/WordDocuments/optionenfrpositionssymbole.htm";
// The host's sample field of each column: group, layer, pen, width, line style, colour.
constexpr int32_t kSampleField[6] = {5, 4, 1, 3, 0, 2};
// The host version whose pen samples take the 1-based pen.
constexpr int kVersionWithOneBasedPenSample = 2004;

// The layout is built in code: each of the six attribute columns sits at x = 50 + 45·c. Column 5
// therefore runs from 275 to 315, inside the Attribute group box, which spans 7 to 323. The text
// row is at y 110 and the line row at y 130.
qv::DialogTemplate OptionenTemplate() {
  using qv::ControlKind;
  using D = COptionenPositionssymbol;
  qv::DialogTemplate t{D::kTemplateId, "Optionen für Positionierungssymbol", {0, 0, 330, 190}, {}};
  auto add = [&t](qv::ControlTemplate c) { t.controls.push_back(std::move(c)); };
  add({15008, ControlKind::GroupBox, "Kreis Positionsnummer", 0, {7, 7, 155, 70}});
  add({15004, ControlKind::Picture, "", 0, {14, 20, 40, 40}});
  add({1038, ControlKind::Static, "Radius", 0, {60, 22, 40, 8}});
  add({D::kCircleRadius, ControlKind::Edit, "", WS_TABSTOP, {105, 20, 50, 14}});
  add({IDC_STATIC, ControlKind::Static, "Texthöhe", 0, {60, 42, 40, 8}});
  add({D::kTextHeight, ControlKind::Edit, "", WS_TABSTOP, {105, 40, 50, 14}});
  add({1048, ControlKind::GroupBox, "Kreis Bezugspunkt", 0, {168, 7, 155, 70}});
  add({15006, ControlKind::Picture, "", 0, {175, 20, 40, 40}});
  add({1049, ControlKind::Static, "Radius", 0, {221, 22, 40, 8}});
  add({D::kReferenceRadius, ControlKind::Edit, "", WS_TABSTOP, {266, 20, 50, 14}});
  add({D::kReferenceCircle, ControlKind::CheckBox, "Bezugspunktkeis setzen", WS_TABSTOP, {221, 42, 95, 10}});
  add({1039, ControlKind::GroupBox, "Attribute", 0, {7, 82, 316, 80}});
  add({1040, ControlKind::Static, "Text", 0, {14, 114, 30, 8}});
  add({1041, ControlKind::Static, "Linien", 0, {14, 134, 30, 8}});
  const char* headings[6] = {"Gruppe", "Layer", "Pen", "Width", "Linestyle", "Color"};
  for (int c = 0; c < 6; ++c) add({1042 + c, ControlKind::Static, headings[c], 0, {50 + 45 * c, 96, 40, 8}});
  for (int c = 0; c < 6; ++c) {
    // Owner-drawn, so OnDrawItem paints the host's sample. The text row has IDs 15018 to 15023 and
    // the line row 15025 to 15030, with 15024 between them unused.
    add({D::kFirstTextButton + c, ControlKind::PushButton, "", BS_OWNERDRAW | WS_TABSTOP, {50 + 45 * c, 110, 40, 14}});
  }
  for (int c = 0; c < 6; ++c) {
    add({D::kFirstLineButton + c, ControlKind::PushButton, "", BS_OWNERDRAW | WS_TABSTOP, {50 + 45 * c, 130, 40, 14}});
  }
  add({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {219, 169, 50, 14}});
  add({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {273, 169, 50, 14}});
  return t;
}

// Maps columns 0 to 5 to the attribute fields in the same order as the headings and kSampleField.
// The column must be in 0..5, because the array has no other entries.
int* ColumnValue(qv::bom::BalloonAttributeValues& a, int column) {
  int* fields[6] = {&a.group, &a.layer, &a.pen, &a.width, &a.style, &a.colour};
  return fields[column];
}

}  // namespace

// The options are read from the settings at construction, before any window exists. Both
// six-button ranges share one click handler, which finds the row and column from the ID.
COptionenPositionssymbol::COptionenPositionssymbol(CWnd* parent)
    : CDialog(OptionenTemplate(), parent), values(qv::bom::ReadBalloonOptions()) {
  MapClickRange(kFirstTextButton, kFirstTextButton + 5, &COptionenPositionssymbol::OnAttributeButton);
  MapClickRange(kFirstLineButton, kFirstLineButton + 5, &COptionenPositionssymbol::OnAttributeButton);
}

// The group-box texts are set from 15008 on, and the reference-circle check box is set from the
// stored foot-circle setting, not from `values`.
BOOL COptionenPositionssymbol::OnInitDialog() {
  CDialog::OnInitDialog();
  qv::bom::SetBalloonOptionsTexts(*this, 15008);
  CheckDlgButton(kReferenceCircle, static_cast<UINT>(qv::bom::FootCircle()));
  return TRUE;
}

// Only the three numbers go through data exchange; the attribute values change only through the
// pickers in OnAttributeButton.
void COptionenPositionssymbol::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kCircleRadius, values.circleRadius);
  DDX_Text(pDX, kReferenceRadius, values.referenceRadius);
  DDX_Text(pDX, kTextHeight, values.textHeight);
}

// The row follows from the ID range and the column from the offset; for example, 15027 is the line
// row, column 2 (pen). Other owner-drawn controls fall straight through to the base handler.
void COptionenPositionssymbol::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  const bool textRow = idCtl >= kFirstTextButton && idCtl < kFirstTextButton + 6;
  const bool lineRow = idCtl >= kFirstLineButton && idCtl < kFirstLineButton + 6;
  if (textRow || lineRow) {
    const int column = idCtl - (textRow ? kFirstTextButton : kFirstLineButton);
    const int value = *ColumnValue(textRow ? values.text : values.line, column);
    AttributeSet sample{};
    sample.handleOrMask = 63;
    switch (column) {
      case 0: sample.group = static_cast<int16_t>(value); break;
      case 1: sample.layer = static_cast<int16_t>(value); break;
      case 2:
        // The stored pens are 1-based: host version 2004 gets the value as it is, and any other
        // version gets it one lower, so pen 3 is drawn as 2.
        sample.pen = static_cast<uint8_t>(qv::bom::HostVersion() == kVersionWithOneBasedPenSample ? value : value - 1);
        break;
      case 3: sample.width = static_cast<uint8_t>(value); break;
      case 4: sample.lineStyle = static_cast<uint8_t>(value); break;
      case 5: sample.colour = static_cast<uint8_t>(value); break;
    }
    // kSampleField picks the host's sample kind for this column, which then draws into the
    // button's own window and DC.
    HostDrawAttributeSample(&sample, kSampleField[column], drawItem->hwndItem, drawItem->hDC, 0);
  }
  CDialog::OnDrawItem(idCtl, drawItem);
}

// IDs below 15024 belong to the text row; for example, 15026 is the line row, column 1 (layer).
// Each picker edits a copy of the value in place, and the copy is stored back after the switch.
void COptionenPositionssymbol::OnAttributeButton(UINT id) {
  const bool textRow = static_cast<int>(id) < kFirstTextButton + 6;
  const int column = static_cast<int>(id) - (textRow ? kFirstTextButton : kFirstLineButton);
  int32_t value = *ColumnValue(textRow ? values.text : values.line, column);
  switch (column) {
    case 0: HostPickGroup(&value); break;
    case 1: HostPickLayer(&value); break;
    case 2: HostPickPen(&value); break;
    case 3: HostPickWidth(&value); break;
    case 4: HostPickLineStyle(&value); break;
    case 5: HostPickColour(&value, 0); break;
  }
  *ColumnValue(textRow ? values.text : values.line, column) = value;
  // This also takes the edit fields into `values`, so that typed radii and heights are kept when
  // the button is repainted.
  UpdateData(TRUE);
  // Only the clicked button is invalidated, so OnDrawItem repaints that one sample with its new
  // value.
  if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->Invalidate();
}

void COptionenPositionssymbol::OnOK() {
  // Nothing is written until every field is taken: a refused field keeps the dialog open with the profile as it
  // was, so a Cancel after it writes nothing.
  if (!UpdateData(TRUE)) return;
  // The foot circle comes from the check box and is not part of `values`, so it is passed to the
  // writer separately.
  const int footCircle = IsDlgButtonChecked(kReferenceCircle) == BST_CHECKED ? 1 : 0;
  // A profile that takes none of the options keeps the dialog open with what was entered.
  if (!qv::bom::WriteBalloonOptions(values, footCircle, true)) return;
  EndDialog(IDOK);
}

// The help topic is shown first, and then the base handler still gets the request.
BOOL COptionenPositionssymbol::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kOptionenPositionssymbolHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}
