// The stair parameter dialogs' one design: template from the rows, texts, exchange, "..." buttons, sketch, help.
#include "stairs/stair_dialog.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include "foundation/config_dateien.h"
#include "foundation/part_preview.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/paint.h"
#include "platform/dialog/typed_number.h"
#include "platform/dialog/window_functions.h"
#include "stairs/gradivo_texts.h"

namespace {

using qv::ControlKind;

// The host's settings name handed to the preview library.
constexpr const char* kHostSettingsName = "quorvis.ini";
// The unit text of every row that is not an angle row; OnInitDialog then overwrites all length
// units with one key of the language section.
constexpr const char* kLengthUnitCaption = "[mm]";
// The grating box's text until OnInitDialog replaces it with that box's key of the language
// section.
constexpr const char* kGratingCaption = "Treppen aus Gitterroststufen";

// The layout in dialog units: a margin, one row per field, the check box, the button row; the sketch takes the rest.
constexpr int kMargin = 7;
constexpr int kRowHeight = 18;
constexpr int kCheckBoxHeight = 14;
constexpr int kButtonHeight = 14;
constexpr int kButtonWidth = 50;
constexpr int kLabelWidth = 70;
constexpr int kUnitWidth = 20;
// The "..." button's width; the button sits flush with the right margin and the edit fills the
// space between the unit and it.
constexpr int kMeasureWidth = 16;
constexpr int kGap = 3;

// Lays the controls out bottom-up: the buttons sit kMargin above the bottom, the check box (if
// any) above them, then the rows, and the sketch frame takes what is left at the top. For the
// straight stair (cy 199, three rows, a grating box): buttonsTop = 199-7-14 = 178, checkTop =
// 178-3-14 = 161, rowsTop = 161-3*18 = 107, so the sketch is 107-14 = 93 high and 186-14 = 172
// wide.
qv::DialogTemplate BuildTemplate(const StairDialogDesign& design) {
  std::vector<qv::ControlTemplate> controls;
  const int buttonsTop = design.cy - kMargin - kButtonHeight;
  const int checkTop = buttonsTop - kGap - (design.gratingBox != 0 ? kCheckBoxHeight : 0);
  const int rowsTop = checkTop - static_cast<int>(design.rows.size()) * kRowHeight;
  const int width = design.cx - 2 * kMargin;
  controls.push_back({kStairSketchFrame, ControlKind::Static, "", 0, {kMargin, kMargin, width, rowsTop - 2 * kMargin}});
  const int unitX = kMargin + kLabelWidth + kGap;
  const int editX = unitX + kUnitWidth + kGap;
  const int measureX = design.cx - kMargin - kMeasureWidth;
  const int editWidth = measureX - kGap - editX;
  int y = rowsTop;
  for (const StairDialogRow& row : design.rows) {
    const char* unit = row.angle ? design.angleUnitCaption : kLengthUnitCaption;
    // An angle row (code 0) still gets its button control, so every id of the row exists, but the
    // button is hidden and disabled and no click is mapped for it.
    const DWORD buttonStyle = row.code == 0 ? (qv::kHidden | WS_DISABLED) : WS_TABSTOP;
    controls.push_back({row.label, ControlKind::Static, row.labelText, 0, {kMargin, y + 2, kLabelWidth, 8}});
    controls.push_back({row.unit, ControlKind::Static, unit, 0, {unitX, y + 2, kUnitWidth, 8}});
    controls.push_back({row.edit, ControlKind::Edit, "", WS_TABSTOP, {editX, y, editWidth, 12}});
    // With cx 186: unitX = 80, editX = 103, measureX = 186-7-16 = 163, editWidth = 163-3-103 = 57.
    controls.push_back({row.button, ControlKind::PushButton, "...", buttonStyle, {measureX, y, kMeasureWidth, 12}});
    y += kRowHeight;
  }
  if (design.gratingBox != 0) {
    controls.push_back({design.gratingBox, ControlKind::CheckBox, kGratingCaption, WS_TABSTOP, {kMargin, checkTop, width, 10}});
  }
  // With width 172, step is (172-50)/2 = 61: OK starts at 7, Cancel at 68 and Help at 129, so Help
  // ends at 179 = cx - kMargin.
  const int step = (width - kButtonWidth) / 2;
  controls.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                      {kMargin, buttonsTop, kButtonWidth, kButtonHeight}});
  controls.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP,
                      {kMargin + step, buttonsTop, kButtonWidth, kButtonHeight}});
  controls.push_back({design.helpButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP,
                      {kMargin + 2 * step, buttonsTop, kButtonWidth, kButtonHeight}});
  return qv::DialogTemplate(design.templateId, design.caption, {0, 0, design.cx, design.cy}, std::move(controls));
}

}  // namespace

// Caches by the design's address, so each design object builds its template once; the reference
// stays valid because std::map entries do not move when others are added.
const qv::DialogTemplate& StairDialogTemplate(const StairDialogDesign& design) {
  static std::map<const StairDialogDesign*, qv::DialogTemplate> templates;
  auto found = templates.find(&design);
  if (found == templates.end()) found = templates.emplace(&design, BuildTemplate(design)).first;
  return found->second;
}

// Each inner vector takes one language key, counted from "2". Example for the straight stair:
// labels "2" to "4", length units "5", grating box "6", OK "7", Cancel "8", Help "9".
std::vector<std::vector<int>> StairTextControls(const StairDialogDesign& design) {
  std::vector<std::vector<int>> keys;
  for (const StairDialogRow& row : design.rows) keys.push_back({row.label});
  std::vector<int> lengthUnits, angleUnits;
  for (const StairDialogRow& row : design.rows) (row.angle ? angleUnits : lengthUnits).push_back(row.unit);
  keys.push_back(lengthUnits);
  // Only a design with angle rows uses a key for angle units, so for the other types every key
  // after the length units is one lower.
  if (!angleUnits.empty()) keys.push_back(angleUnits);
  if (design.gratingBox != 0) keys.push_back({design.gratingBox});
  keys.push_back({IDOK});
  keys.push_back({IDCANCEL});
  keys.push_back({design.helpButton});
  return keys;
}

// Only rows with a non-zero code get a click handler; the lambda captures the code by value, so
// each button ends the dialog with its own row's code.
CStairDialog::CStairDialog(const StairDialogDesign& design, CWnd* parent)
    : CDialog(StairDialogTemplate(design), parent), design_(design) {
  for (const StairDialogRow& row : design.rows) {
    if (row.code != 0) MapEvent(row.button, qv::ControlEvent::Click, [this, code = row.code] { OnMeasure(code); });
  }
  MapClick(design.helpButton, &CStairDialog::OnHelp);
}

// The position in fieldOrder is the slot in fields_; DoDataExchange uses the same position, so
// both stay in step.
std::size_t CStairDialog::IndexOf(int editId) const {
  for (std::size_t i = 0; i < design_.fieldOrder.size(); ++i) {
    if (design_.fieldOrder[i] == editId) return i;
  }
  throw std::logic_error("stair dialog " + std::to_string(design_.templateId) + " has no field " + std::to_string(editId));
}

double& CStairDialog::Field(int editId) { return fields_[IndexOf(editId)]; }
double CStairDialog::Field(int editId) const { return fields_[IndexOf(editId)]; }

BOOL CStairDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(gradivo::LanguageText(design_.section, "1"));
  // The caption uses key "1", so the control groups count from "2" in the order that
  // StairTextControls gives.
  int key = 2;
  for (const std::vector<int>& controls : StairTextControls(design_)) {
    const std::string text = gradivo::LanguageText(design_.section, std::to_string(key++).c_str());
    for (int id : controls) SetDlgItemText(id, text);
  }
  return TRUE;
}

void CStairDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // fieldOrder has at most kMaxStairFields entries (the double winders have seven), so fields_[i]
  // stays in range.
  for (std::size_t i = 0; i < design_.fieldOrder.size(); ++i) DDX_Text(pDX, design_.fieldOrder[i], fields_[i]);
  if (design_.gratingBox != 0) DDX_Check(pDX, design_.gratingBox, grating);
}

// A "..." button: the fields as the edits hold them, each read whole as a typed number; a field that holds none is
// refused (said, the focus back on it) and the dialog stays, except the row's own field, whose length is about to
// be measured: it keeps the value held. The grating box is not carried over, the caller opens the next dialog
// with its own value.
void CStairDialog::OnMeasure(int code) {
  // The edit id of the row whose "..." was pressed; its field is the one allowed to hold no
  // number.
  int measured = 0;
  for (const StairDialogRow& row : design_.rows) {
    if (row.code == code) measured = row.edit;
  }
  // The values are read into a copy, so a refused field leaves fields_ as it was and the dialog
  // stays open unchanged.
  std::array<double, kMaxStairFields> read = fields_;
  for (std::size_t i = 0; i < design_.fieldOrder.size(); ++i) {
    const int id = design_.fieldOrder[i];
    char text[gradivo::kTextChars + 1] = {};
    GetDlgItemTextA(m_hWnd, id, text, sizeof text);
    if (const std::optional<double> value = qv::ReadTypedNumber(text)) {
      read[i] = *value;
    } else if (id != measured) {
      qv::RefuseTypedNumber(::GetDlgItem(m_hWnd, id));
      return;
    }
  }
  // EndDialog bypasses DoDataExchange, which is why the edits were read by hand above; the modal
  // run returns the row's code.
  fields_ = read;
  EndDialog(code);
}

void CStairDialog::OnPaint() {
  CPaintDC paint(this);  // validates the dialog's area
  CWnd* frame = GetDlgItem(kStairSketchFrame);
  const HWND window = frame != nullptr ? frame->m_hWnd : nullptr;
  // Returns without drawing when the sketch frame is missing.
  if (window == nullptr) return;  // a null window would unload the preview library instead of drawing
  const HDC dc = GetDC(window);
  // Only the straight stair's design sets straightSketch; every other type uses DrawStairSketch.
  if (design_.straightSketch) {
    DrawStraightStairSketch(window, dc, design_.sketch, kHostSettingsName);
  } else {
    DrawStairSketch(window, dc, design_.sketch, kHostSettingsName);
  }
  ReleaseDC(window, dc);
}

BOOL CStairDialog::OnHelpInfo(HELPINFO* helpInfo) {
  // F1 shows the same help topic as the Help button, then the base class handles the message as
  // well.
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

void CStairDialog::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(design_.helpTopic);
}
