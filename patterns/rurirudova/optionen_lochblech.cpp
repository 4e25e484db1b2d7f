// COptionenLochblech: the perforated sheet's four attribute sets, read and written in the settings file.
#include "patterns/rurirudova/optionen_lochblech.h"

#include <string>

#include "foundation/attribute_settings.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"

IMPLEMENT_DYNAMIC(COptionenLochblech, CDialog)

const int COptionenLochblech::kButtons[kRows][kColumns] = {
    {15011, 15019, 15020, 15021, 15022, 15023},
    {15014, 15024, 15034, 15036, 15037, 15038},
    {15012, 15025, 15026, 15027, 15028, 15029},
    {15013, 15030, 15031, 15032, 15033, 15035},
};

// Indexed by the row constants, not by the file order; the sheet command reads each row's
// attributes from these same sections when it builds the sheet, so a section renamed here moves
// where the drawing takes them from.
const char* const kLochblechAttributeSections[COptionenLochblech::kRows] = {
    "VODADOZ-VOLLLINIE-DICK", "Frezzo-NoCAM", "Frezzo-Lochbereich", "Frezzo-Wiederhol"};

namespace {

// The order in which the sets are read and written: holes, contour, repeat unit, hole area.
constexpr int kFileOrder[COptionenLochblech::kRows] = {COptionenLochblech::kLinien, COptionenLochblech::kAussenkontur,
                                                       COptionenLochblech::kWiederholmuster,
                                                       COptionenLochblech::kLochbereich};

// The host's number of each column's attribute for its sample: 0 line style, 1 pen, 2 colour, 3 width, 4 layer,
// 5 group.
constexpr int32_t kSampleField[COptionenLochblech::kColumns] = {5, 4, 1, 3, 0, 2};

// Each column's heading and its four buttons share this x; every button is 50 wide and 14 high.
constexpr int kColumnX[COptionenLochblech::kColumns] = {81, 134, 187, 241, 295, 349};
// Each row's label is drawn 3 below its buttons' top.
constexpr int kRowY[COptionenLochblech::kRows] = {35, 53, 79, 97};
const char* const kColumnHeadings[COptionenLochblech::kColumns] = {"Gruppe", "Layer", "Pen",
                                                                   "Width",  "Linestyle", "Color"};
const char* const kRowLabels[COptionenLochblech::kRows] = {"Linien", "Aussenkontur", "Lochbereich",
                                                           "Wiederholmuster"};

// Builds the dialog in code: a group box, six column headings, four rows of a label and six
// owner-drawn buttons whose ids come from kButtons, then OK and Abbrechen; the constructor's click
// mapping and OnDrawItem find the buttons by those same ids.
qv::DialogTemplate OptionenTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = COptionenLochblech::kTemplateId;
  t.caption = "Optionen";
  t.rect = {0, 0, 428, 145};
  t.controls.push_back({IDC_STATIC, ControlKind::GroupBox, "Attribute", 0, {7, 7, 414, 66}, {}});
  for (int c = 0; c < COptionenLochblech::kColumns; ++c) {
    t.controls.push_back({IDC_STATIC, ControlKind::Static, kColumnHeadings[c], 0, {kColumnX[c], 22, 50, 8}, {}});
  }
  for (int r = 0; r < COptionenLochblech::kRows; ++r) {
    t.controls.push_back({IDC_STATIC, ControlKind::Static, kRowLabels[r], 0, {14, kRowY[r] + 3, 64, 8}, {}});
    for (int c = 0; c < COptionenLochblech::kColumns; ++c) {
      t.controls.push_back({COptionenLochblech::kButtons[r][c], ControlKind::PushButton, "",
                            BS_OWNERDRAW | WS_TABSTOP, {kColumnX[c], kRowY[r], 50, 14}, {}});
    }
  }
  t.controls.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {317, 124, 50, 14}, {}});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {371, 124, 50, 14}, {}});
  return t;
}

const char* SettingsFile() {
  CWinApp* app = AfxGetApp();
  // Without an application object the empty name is passed on as the file.
  return app != nullptr ? app->profileName.c_str() : "";
}

// The row's value of one column, the pen as stored (from 0).
int32_t ValueOf(const AttributeSet& set, int column) {
  // Group and layer are widened through uint16_t, so a stored int16_t of -1 reaches the picker as
  // 65535 and a negative value never does.
  switch (column) {
    case COptionenLochblech::kGroup: return static_cast<uint16_t>(set.group);
    case COptionenLochblech::kLayer: return static_cast<uint16_t>(set.layer);
    case COptionenLochblech::kPen: return set.pen;
    case COptionenLochblech::kWidth: return set.width;
    case COptionenLochblech::kLineStyle: return set.lineStyle;
    default: return set.colour;
  }
}

}  // namespace

// Every one of the 24 buttons is bound to OnAttributeButton with its row and column captured;
// m_sets starts zeroed and holds the file's values only once OnInitDialog has run.
COptionenLochblech::COptionenLochblech(CWnd* parent) : CDialog(OptionenTemplate(), parent), m_sets{} {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      MapEvent(kButtons[r][c], qv::ControlEvent::Click, [this, r, c] { OnAttributeButton(r, c); });
    }
  }
}

BOOL COptionenLochblech::OnInitDialog() {
  CDialog::OnInitDialog();
  // Read in file order, not row order; each row's set comes from its own section of the settings
  // file.
  for (int row : kFileOrder) ReadAttributeSet(&m_sets[row], kLochblechAttributeSections[row], SettingsFile());
  return TRUE;
}

void COptionenLochblech::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  // Only the button whose id matches idCtl gets a sample; the base handler runs for every item
  // afterwards.
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (kButtons[r][c] != idCtl) continue;
      // A sample of the one attribute: everything else zero, every field marked.
      AttributeSet sample{};
      const AttributeSet& set = m_sets[r];
      switch (c) {
        case kGroup: sample.group = set.group; break;
        case kLayer: sample.layer = set.layer; break;
        case kPen: sample.pen = set.pen; break;
        case kWidth: sample.width = set.width; break;
        case kLineStyle: sample.lineStyle = set.lineStyle; break;
        default: sample.colour = set.colour; break;
      }
      sample.handleOrMask = kFieldAll;
      // kSampleField turns the column into the host's field number: the group column (0) asks for
      // field 5, the pen column (2) for field 1.
      HostDrawAttributeSample(&sample, kSampleField[c], drawItem->hwndItem, drawItem->hDC, 0);
    }
  }
  CDialog::OnDrawItem(idCtl, drawItem);
}

void COptionenLochblech::OnAttributeButton(int row, int column) {
  AttributeSet& set = m_sets[row];
  // The host's pickers count pens from 1.
  int32_t value = ValueOf(set, column) + (column == kPen ? 1 : 0);
  switch (column) {
    case kGroup:
      HostPickGroup(&value);
      // Group and layer are narrowed back to int16_t, so 65535 from the picker is stored as -1
      // again.
      set.group = static_cast<int16_t>(value);
      break;
    case kLayer:
      HostPickLayer(&value);
      set.layer = static_cast<int16_t>(value);
      break;
    case kPen:
      HostPickPen(&value);
      // The picker's 1-based answer goes back to 0-based: a pick of 3 is stored as 2, and a value
      // of 0 wraps through uint32_t to 255.
      set.pen = static_cast<uint8_t>(static_cast<uint32_t>(value) - 1u);
      break;
    case kWidth:
      HostPickWidth(&value);
      set.width = static_cast<uint8_t>(value);
      break;
    case kLineStyle:
      HostPickLineStyle(&value);
      set.lineStyle = static_cast<uint8_t>(value);
      break;
    default:
      HostPickColour(&value, 0);
      set.colour = static_cast<uint8_t>(value);
      break;
  }
  UpdateData(TRUE);
}

void COptionenLochblech::OnOK() {
  // The four sets reach the file in one write; a file that takes none of them is said once the dialog has closed,
  // as the line-attribute options say it.
  SettingsSave save(SettingsFile(), SettingsWording::Options);
  // Written in the same file order as they were read.
  for (int row : kFileOrder) WriteAttributeSet(&m_sets[row], kLochblechAttributeSections[row], SettingsFile());
  CDialog::OnOK();
  save.Commit();
}
