// The line-attribute options dialog.
#include "foundation/optionen_dialog.h"

#include <memory>
#include <string>

#include "foundation/attribute_settings.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"
#include "platform/help.h"

IMPLEMENT_DYNAMIC(COptionen, CDialog)

const char* const kOptionenSections[COptionen::kRows] = {kSectionBodyEdges, kSectionCentreLines, kSectionPoints,
                                                         kSectionFill};

namespace {

// The host's number of each column's attribute for its sample drawing.
constexpr int32_t kSampleField[COptionen::kColumns] = {5, 4, 1, 3, 0, 2};

// Layout in dialog units: the button grid's columns and rows.
constexpr int kColumnX[COptionen::kColumns] = {81, 134, 187, 241, 295, 349};
constexpr int kRowY[COptionen::kRows] = {35, 53, 71, 87};
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

const char* const kColumnHeadings[COptionen::kColumns] = {"Gruppe", "Layer", "Pen", "Width", "Linestyle", "Color"};
const char* const kRowLabels[COptionen::kRows] = {"Körperkanten", "Mittellinien", "Punkte", "Füllung"};

qv::DialogTemplate OptionenTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = COptionen::kTemplateId;
  t.caption = "Optionen";
  t.rect = {0, 0, 428, 145};
  t.controls.push_back({IDC_STATIC, ControlKind::GroupBox, "Attribute", 0, {7, 7, 414, 105}, {}});
  for (int c = 0; c < COptionen::kColumns; ++c) {
    t.controls.push_back({IDC_STATIC, ControlKind::Static, kColumnHeadings[c], 0, {kColumnX[c], 22, 50, 8}, {}});
  }
  for (int r = 0; r < COptionen::kRows; ++r) {
    t.controls.push_back({IDC_STATIC, ControlKind::Static, kRowLabels[r], 0, {14, kRowY[r] + 3, 60, 8}, {}});
    for (int c = 0; c < COptionen::kColumns; ++c) {
      int id = COptionen::kFirstButton + COptionen::kColumns * r + c;
      t.controls.push_back({id, ControlKind::PushButton, "", BS_OWNERDRAW | WS_TABSTOP,
                            {kColumnX[c], kRowY[r], kButtonWidth, kButtonHeight}, {}});
    }
  }
  t.controls.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {317, 124, 50, 14}, {}});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {371, 124, 50, 14}, {}});
  return t;
}

const char* OptionsSettingsFile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName.c_str() : "";
}

}  // namespace

COptionen::COptionen(CWnd* parent) : CDialog(OptionenTemplate(), parent), m_sets{} {
  for (int r = 0; r < kRows; ++r) ReadAttributeSet(&m_sets[r], kOptionenSections[r], OptionsSettingsFile());
  MapClickRange(kFirstButton, kLastButton, &COptionen::OnAttributeButton);
}

void COptionen::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  if (idCtl >= kFirstButton && idCtl <= kLastButton) {
    int row = (idCtl - kFirstButton) / kColumns;
    int column = (idCtl - kFirstButton) % kColumns;
    // The sample shows every field of the set; the mask never reaches the settings file.
    m_sets[row].handleOrMask = kFieldAll;
    HostDrawAttributeSample(&m_sets[row], kSampleField[column], drawItem->hwndItem, drawItem->hDC, 0);
  }
  CDialog::OnDrawItem(idCtl, drawItem);
}

void COptionen::OnAttributeButton(UINT id) {
  int row = static_cast<int>(id - kFirstButton) / kColumns;
  int column = static_cast<int>(id - kFirstButton) % kColumns;
  AttributeSet& set = m_sets[row];
  int32_t value = 0;
  switch (column) {
    case kGroup:
      value = static_cast<uint16_t>(set.group);
      HostPickGroup(&value);
      set.group = static_cast<int16_t>(value);
      break;
    case kLayer:
      value = static_cast<uint16_t>(set.layer);
      HostPickLayer(&value);
      set.layer = static_cast<int16_t>(value);
      break;
    case kPen:
      // The host counts pens from 1.
      value = set.pen + 1;
      HostPickPen(&value);
      set.pen = static_cast<uint8_t>(static_cast<uint32_t>(value) - 1u);
      break;
    case kWidth:
      value = set.width;
      HostPickWidth(&value);
      set.width = static_cast<uint8_t>(value);
      break;
    case kLineStyle:
      value = set.lineStyle;
      HostPickLineStyle(&value);
      set.lineStyle = static_cast<uint8_t>(value);
      break;
    case kColour:
      value = set.colour;
      HostPickColour(&value, 0);
      set.colour = static_cast<uint8_t>(value);
      break;
  }
  UpdateData(TRUE);
  // The picker's window covered the dialog; the button shows its new sample when uncovered.
  if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->Invalidate();
}

void COptionen::OnOK() {
  CDialog::OnOK();
  // The four sets reach the file in one write, so that a file that cannot be written is said once.
  const std::string file = OptionsSettingsFile();
  SettingsSave save(file, SettingsWording::Options);
  for (int r = 0; r < kRows; ++r) WriteAttributeSet(&m_sets[r], kOptionenSections[r], file.c_str());
  save.Commit();
}

BOOL COptionen::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  CWinApp* app = AfxGetApp();
  WinHelpA(m_hWnd, app != nullptr ? app->helpFilePath.c_str() : "", HELP_CONTEXT, kHelpContext);
  // The framework's own handling would ask the viewer for the dialog's generic topic next, replacing this one;
  // on the host nothing follows the options topic, so the request ends here.
  return TRUE;
}

int16_t RunOptionenDialog() {
  auto dialog = std::make_unique<COptionen>(nullptr);
  dialog->DoModal();
  return 0;
}
