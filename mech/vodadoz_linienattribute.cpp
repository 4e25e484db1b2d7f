// The catalogue line attributes dialog and command 113.
#include "mech/vodadoz_linienattribute.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/config_dateien.h"
#include "foundation/ini_texts.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/app.h"
#include "platform/profile.h"

// Grid rows 0 to 8, in the order of m_values; "Bemassung" holds these six column keys and also the
// six dimension keys of the last two rows.
const char* const kLinienattributSections[CVodadozLinienattribute::kSectionRows] = {
    "VODADOZ-VOLLLINIE-DICK", "VODADOZ-VOLLLINIE", "VODADOZ-GESTRICHELT", "VODADOZ-MITTE", "VODADOZ-MITTE-DICK",
    "VODADOZ-PHANTOM",        "VODADOZ-PHANTOM-DICK", "Schraffur",      "Bemassung",
};

namespace {

using Dlg = CVodadozLinienattribute;

// Indexed by column; each column key is read with the default at the same index.
constexpr const char* kColumnKeys[Dlg::kColumns] = {"Gruppe", "Layer", "Pen", "Width", "Lstyle", "Color"};
constexpr const char* kColumnDefaults[Dlg::kColumns] = {"0", "0", "1", "1", "1", "0"};
constexpr const char* kDimensionSection = "Bemassung";
// The two extra rows in pen, width, colour order: row 10 gives the "hl" keys, row 11 the "t" keys,
// as ValueIndexOf's 0, 1, 2 pick them.
constexpr const char* kDimensionKeys[6] = {"hlpen", "hlwid", "hlcol", "tpen", "twid", "tcol"};
constexpr const char* kDimensionDefaults[6] = {"1", "1", "0", "1", "1", "0"};
// Row 2 is written a second time under this name.
constexpr const char* kConstructionSection = "VODADOZ-CONSTRUKTION";
constexpr int kSolidLineRow = 1;
// Values are read as texts of at most this many characters.
constexpr int kValueBytes = 129;
// The host's number of each column's attribute for its sample.
constexpr int32_t kSampleField[Dlg::kColumns] = {5, 4, 1, 3, 0, 2};
// The settings of this version keep the pens as the host's records count them, from 0.
constexpr int kVersionPensFromZero = 2004;
// 9 section rows and the 2 dimension rows.
constexpr int kRows = 11;

// Button ids run row by row from kFirstButton, six to a row; the buttons that hold no value are
// created hidden and disabled, e.g. Gruppe, Layer and Linestyle in rows 10 and 11.
qv::DialogTemplate LinienattributTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = Dlg::IDD;
  t.caption = "Linieneinstellungen";
  t.rect = {0, 0, 420, 250};
  const char* headings[7] = {"Linienart", "Gruppe", "Layer", "Pen", "Width", "Linestyle", "Farbe"};
  for (int i = 0; i < 7; ++i) {
    // Seven headings, the row label and then the six columns, at ids kRowLabelHeading to
    // kRowLabelHeading + 6.
    t.controls.push_back({Dlg::kRowLabelHeading + i, ControlKind::Static, headings[i], 0, {10 + 55 * i, 8, 50, 8}, {}});
  }
  for (int r = 0; r < kRows; ++r) {
    t.controls.push_back({IDC_STATIC, ControlKind::Picture, "", 0, {10, 22 + 18 * r, 50, 14}, {}});
    for (int c = 0; c < Dlg::kColumns; ++c) {
      const int id = Dlg::kFirstButton + Dlg::kColumns * r + c;
      DWORD style = BS_OWNERDRAW | WS_TABSTOP;
      if (Dlg::ValueIndexOf(id) < 0) style |= qv::kHidden | WS_DISABLED;
      t.controls.push_back({id, ControlKind::PushButton, "", style, {65 + 55 * c, 22 + 18 * r, 50, 14}, {}});
    }
  }
  t.controls.push_back({IDOK, ControlKind::PushButton, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {300, 226, 50, 14}, {}});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "&Abbrechen", WS_TABSTOP, {360, 226, 50, 14}, {}});
  return t;
}

std::string Profile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

int32_t ReadValue(const char* section, const char* key, const char* def, const std::string& file) {
  char text[kValueBytes] = {};
  GetPrivateProfileStringA(section, key, def, text, kValueBytes, file.c_str());
  // atoi gives 0 for a text that does not start with a number.
  return std::atoi(text);
}

void WriteValue(const char* section, const char* key, int32_t value, const std::string& file) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  WritePrivateProfileStringA(section, key, text, file.c_str());
}

}  // namespace

int CVodadozLinienattribute::ValueIndexOf(int buttonId) {
  if (buttonId < kFirstButton || buttonId > kLastButton) return -1;
  // E.g. row 2, column 3 gives index 15; row 9 Pen gives 54, and row 10 Colour gives 54 + 3 + 2 =
  // 59.
  const int row = (buttonId - kFirstButton) / kColumns;
  const int column = ColumnOf(buttonId);
  if (row < kSectionRows) return row * kColumns + column;
  // Rows 10 and 11: pen, width and colour only.
  const int extra = column == kPen ? 0 : column == kWidth ? 1 : column == kColor ? 2 : -1;
  if (extra < 0) return -1;
  return kSectionRows * kColumns + (row - kSectionRows) * 3 + extra;
}

CVodadozLinienattribute::CVodadozLinienattribute(CWnd* parent)
    : CDialog(LinienattributTemplate(), parent), m_values{} {
  const std::string file = Profile();
  for (int r = 0; r < kSectionRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      m_values[r * kColumns + c] = ReadValue(kLinienattributSections[r], kColumnKeys[c], kColumnDefaults[c], file);
    }
  }
  for (int i = 0; i < 6; ++i) {
    m_values[kSectionRows * kColumns + i] = ReadValue(kDimensionSection, kDimensionKeys[i], kDimensionDefaults[i], file);
  }
  // One handler serves the whole button range; hidden buttons are filtered there by ValueIndexOf.
  MapClickRange(kFirstButton, kLastButton, &CVodadozLinienattribute::OnAttributeButton);
}

BOOL CVodadozLinienattribute::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::string strings = KelvrinStringsFile();
  char caption[kValueBytes] = {};
  // The [VERSION] "Caption" text of the profile goes before the title.
  GetPrivateProfileStringA("VERSION", "Caption", "", caption, kValueBytes, Profile().c_str());
  SetWindowText((std::string(caption) + "- " + KelvrinText("113", "1", "Linieneinstellungen")).c_str());
  IniToDlgItemText(m_hWnd, IDOK, "OK", "Generell", "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  for (int i = 0; i < 7; ++i) {
    const std::string key = std::to_string(i + 2);
    // The headings use keys "2" to "8" of section "113"; the key itself is the default text.
    IniToDlgItemText(m_hWnd, kRowLabelHeading + i, key.c_str(), "113", key.c_str(), strings.c_str());
  }
  return TRUE;
}

void CVodadozLinienattribute::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  const int index = ValueIndexOf(idCtl);
  if (index >= 0) {
    // Read at each draw; 2005 when the key is absent.
    const int version = static_cast<int>(GetPrivateProfileIntA("Version", "Version", 2005, Profile().c_str()));
    const int32_t value = m_values[index];
    AttributeSet set{};
    const int column = ColumnOf(idCtl);
    switch (column) {
      case kGruppe: set.group = static_cast<int16_t>(value); break;
      case kLayer: set.layer = static_cast<int16_t>(value); break;
      // E.g. a stored 3 draws pen 3 under version 2004 and pen 2 under any other version.
      case kPen: set.pen = static_cast<uint8_t>(version == kVersionPensFromZero ? value : value - 1); break;
      case kWidth: set.width = static_cast<uint8_t>(value); break;
      case kLstyle: set.lineStyle = static_cast<uint8_t>(value); break;
      case kColor: set.colour = static_cast<uint8_t>(value); break;
    }
    set.handleOrMask = kFieldAll;
    HostDrawAttributeSample(&set, kSampleField[column], drawItem->hwndItem, drawItem->hDC, 0);
  }
  // The base handler runs for every item, value buttons included.
  CDialog::OnDrawItem(idCtl, drawItem);
}

void CVodadozLinienattribute::OnAttributeButton(UINT id) {
  const int index = ValueIndexOf(static_cast<int>(id));
  if (index < 0) return;
  // The picker writes straight into m_values through this reference.
  int32_t& value = m_values[index];
  switch (ColumnOf(static_cast<int>(id))) {
    case kGruppe: HostPickGroup(&value); break;
    case kLayer: HostPickLayer(&value); break;
    case kPen: HostPickPen(&value); break;
    case kWidth: HostPickWidth(&value); break;
    case kLstyle: HostPickLineStyle(&value); break;
    case kColor: HostPickColour(&value, 0); break;
  }
  // The repaint goes through OnDrawItem, which draws the new value.
  if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->Invalidate();
}

void CVodadozLinienattribute::OnOK() {
  // The base handler ends the dialog first; m_values stays readable because the object lives until
  // RunVodadozLinienattribute returns.
  CDialog::OnOK();
  WriteValues();
}

void CVodadozLinienattribute::WriteValues() {
  const std::string file = Profile();
  // The 66 keys reach the file in one write; a file that takes none of them is said.
  SettingsSave save(file);
  for (int r = 0; r < kSectionRows; ++r) {
    for (int c = 0; c < kColumns; ++c) WriteValue(kLinienattributSections[r], kColumnKeys[c], m_values[r * kColumns + c], file);
  }
  for (int i = 0; i < 6; ++i) WriteValue(kDimensionSection, kDimensionKeys[i], m_values[kSectionRows * kColumns + i], file);
  // The construction section receives the row 1 values under the same six column keys.
  for (int c = 0; c < kColumns; ++c) {
    WriteValue(kConstructionSection, kColumnKeys[c], m_values[kSolidLineRow * kColumns + c], file);
  }
  save.Commit();
}

BOOL CVodadozLinienattribute::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  CConfigDateien help;
  help.ShowHelp(kelvrin_help::kLinienattribute);
  return TRUE;
}

int16_t RunVodadozLinienattribute() {
  auto dialog = std::make_unique<CVodadozLinienattribute>(nullptr);
  // Values are written only in OnOK; a cancel leaves the profile as it was.
  dialog->DoModal();
  return 0;
}
