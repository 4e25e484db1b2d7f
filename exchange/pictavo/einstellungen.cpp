// The image export's settings dialog.
#include "exchange/pictavo/einstellungen.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "exchange/pictavo/graphik_settings.h"
#include "foundation/config_dateien.h"
#include "foundation/settings_save.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typed_number.h"
#include "platform/number_text.h"

namespace {

using qv::ControlKind;
using namespace pictavo;

// Ids of the dialog's controls, shared by the template and the handlers. The format radios do not
// form one run: kRadioFree is 15016. A range from 15000 to 15016 would also catch the orientation
// and type radios and the resolution field.
constexpr int kRadioA4 = 15000, kRadioA3 = 15001, kRadioA2 = 15002, kRadioA1 = 15003, kRadioA0 = 15004,
              kRadioFree = 15016;
constexpr int kPortrait = 15005, kLandscape = 15006;
// The type radios run from 15007 to 15014, and a type's number is its id minus kFirstType. Their
// template order Bmp to PDF must therefore match types 0 to 7; kRadioPdf, the last, gives 7, which
// is CEinstellungen::kPdf.
constexpr int kFirstType = 15007, kLastType = 15014, kRadioPdf = 15014;
constexpr int kResolution = 15015, kFreeWidth = 15017, kFreeHeight = 15018;
// The free size's two edit fields and four labels, shown and hidden together by ShowFreeSize.
constexpr int kFirstFreeSize = 15017, kLastFreeSize = 15022;
constexpr int kLimitLabel = 15024, kSelect = 15025;
constexpr int kMarginTop = 15026, kMarginBottom = 15027, kMarginLeft = 15028, kMarginRight = 15029;
constexpr int kHelp = 15030;

// Only the data exchange's bound on the field. The format's tighter limit is applied on OK by
// lowering m_resolution.
constexpr int kMaxDpiField = 10000;
constexpr const char* kHelpTopic = "::/WordDocuments/bitmaperzeugen.htm";

struct FormatRadio {
  int id;
  int format;
};
// Used both ways: to check the radio of m_paperFormat and to turn a clicked id into a format. A
// stored format missing from the table checks no radio.
constexpr FormatRadio kFormatRadios[] = {{kRadioA4, CEinstellungen::kA4}, {kRadioA3, CEinstellungen::kA3},
                                         {kRadioA2, CEinstellungen::kA2}, {kRadioA1, CEinstellungen::kA1},
                                         {kRadioA0, CEinstellungen::kA0}, {kRadioFree, CEinstellungen::kFree}};

struct Limit {
  int maximum;
  const char* label;
};

// The resolution limit of a format; a format number outside the table has none and keeps the one in force.
bool LimitOf(int format, Limit& limit) {
  switch (format) {
    case CEinstellungen::kA4:
    case CEinstellungen::kA3:
    case CEinstellungen::kA2: limit = {600, "max. 600 dpi"}; return true;
    case CEinstellungen::kA1: limit = {300, "max. 300 dpi"}; return true;
    case CEinstellungen::kA0:
    case CEinstellungen::kFree: limit = {200, "max. 200 dpi"}; return true;
    default: return false;
  }
}

// WS_GROUP starts a new group at the first radio of formats, orientation and types, and at the
// fields after them. This keeps the three radio sets apart.
const qv::DialogTemplate kEinstellungen{CEinstellungen::kTemplateId, "Bitmap erzeugen", {0, 0, 300, 210}, {
    {IDC_STATIC, ControlKind::GroupBox, "Format", 0, {7, 7, 90, 110}},
    {kRadioA4, ControlKind::RadioButton, "A4", WS_GROUP, {14, 20, 40, 10}},
    {kRadioA3, ControlKind::RadioButton, "A3", 0, {14, 32, 40, 10}},
    {kRadioA2, ControlKind::RadioButton, "A2", 0, {14, 44, 40, 10}},
    {kRadioA1, ControlKind::RadioButton, "A1", 0, {14, 56, 40, 10}},
    {kRadioA0, ControlKind::RadioButton, "A0", 0, {14, 68, 40, 10}},
    {kRadioFree, ControlKind::RadioButton, "frei", 0, {14, 80, 40, 10}},
    {kFreeWidth, ControlKind::Edit, "", WS_GROUP, {20, 94, 30, 12}},
    {kFreeHeight, ControlKind::Edit, "", 0, {60, 94, 30, 12}},
    {15019, ControlKind::Static, "x", 0, {14, 96, 6, 8}},
    {15020, ControlKind::Static, "y", 0, {54, 96, 6, 8}},
    {15021, ControlKind::Static, "mm", 0, {20, 106, 12, 8}},
    {15022, ControlKind::Static, "mm", 0, {60, 106, 12, 8}},
    {IDC_STATIC, ControlKind::GroupBox, "Ausrichtung", 0, {104, 7, 90, 40}},
    {kPortrait, ControlKind::RadioButton, "Hochformat", WS_GROUP, {110, 20, 70, 10}},
    {kLandscape, ControlKind::RadioButton, "Querformat", 0, {110, 32, 70, 10}},
    {IDC_STATIC, ControlKind::GroupBox, "Typ", 0, {200, 7, 92, 110}},
    {15007, ControlKind::RadioButton, "Bmp", WS_GROUP, {206, 20, 40, 10}},
    {15008, ControlKind::RadioButton, "Tiff", 0, {206, 32, 40, 10}},
    {15009, ControlKind::RadioButton, "JPG", 0, {206, 44, 40, 10}},
    {15010, ControlKind::RadioButton, "GIF", 0, {206, 56, 40, 10}},
    {15011, ControlKind::RadioButton, "PNG", 0, {250, 20, 40, 10}},
    {15012, ControlKind::RadioButton, "EMF", 0, {250, 32, 40, 10}},
    {15013, ControlKind::RadioButton, "WMF", 0, {250, 44, 40, 10}},
    {kRadioPdf, ControlKind::RadioButton, "PDF", 0, {250, 56, 40, 10}},
    {kSelect, ControlKind::CheckBox, "Elemente wählen", WS_GROUP, {206, 72, 80, 10}},
    {IDC_STATIC, ControlKind::Static, "Auflösung", 0, {104, 56, 40, 8}},
    {kResolution, ControlKind::Edit, "", 0, {104, 66, 40, 12}},
    {kLimitLabel, ControlKind::Static, "", 0, {148, 68, 48, 8}},
    {IDC_STATIC, ControlKind::GroupBox, "Ränder (mm)", 0, {7, 122, 285, 40}},
    {IDC_STATIC, ControlKind::Static, "oben", 0, {14, 136, 24, 8}},
    {kMarginTop, ControlKind::Edit, "", 0, {40, 134, 30, 12}},
    {IDC_STATIC, ControlKind::Static, "unten", 0, {80, 136, 24, 8}},
    {kMarginBottom, ControlKind::Edit, "", 0, {106, 134, 30, 12}},
    {IDC_STATIC, ControlKind::Static, "links", 0, {146, 136, 24, 8}},
    {kMarginLeft, ControlKind::Edit, "", 0, {172, 134, 30, 12}},
    {IDC_STATIC, ControlKind::Static, "rechts", 0, {212, 136, 24, 8}},
    {kMarginRight, ControlKind::Edit, "", 0, {238, 134, 30, 12}},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON, {130, 188, 50, 14}},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen", 0, {186, 188, 50, 14}},
    {kHelp, ControlKind::PushButton, "Hilfe", 0, {242, 188, 50, 14}},
}};

// A control the template lacks is skipped, as GetDlgItem gives null for it.
void ShowControl(CWnd& dialog, int id, bool show) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The resolution as the user typed it, when it reads whole as a number of dots; none for any other text, which the
// exchange on OK refuses.
std::optional<int> TypedResolution(const CWnd& dialog) {
  CString text;
  dialog.GetDlgItemText(kResolution, text);
  return qv::ReadTypedCount(text);
}

}  // namespace

// Each format radio is mapped singly because their ids are not contiguous. Orientation and type
// are ranges whose handlers receive the clicked id.
CEinstellungen::CEinstellungen(CWnd* parent) : CDialog(kEinstellungen, parent) {
  for (const FormatRadio& radio : kFormatRadios) {
    MapClickRange(radio.id, radio.id, &CEinstellungen::OnFormat);
  }
  MapClickRange(kPortrait, kLandscape, &CEinstellungen::OnOrientation);
  MapClickRange(kFirstType, kLastType, &CEinstellungen::OnType);
  MapClick(kSelect, &CEinstellungen::OnSelectElements);
  MapClick(kHelp, &CEinstellungen::OnHelp);
}

// On OK a resolution outside 0 to 10000 fails the exchange, and UpdateData returns FALSE. Margins
// and the free size are read as doubles.
void CEinstellungen::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kResolution, m_resolution);
  DDV_MinMaxInt(pDX, m_resolution, 0, kMaxDpiField);
  DDX_Text(pDX, kFreeWidth, m_freeWidth);
  DDX_Text(pDX, kFreeHeight, m_freeHeight);
  DDX_Check(pDX, kSelect, m_selectElements);
  DDX_Text(pDX, kMarginTop, m_marginTop);
  DDX_Text(pDX, kMarginBottom, m_marginBottom);
  DDX_Text(pDX, kMarginLeft, m_marginLeft);
  DDX_Text(pDX, kMarginRight, m_marginRight);
}

BOOL CEinstellungen::OnInitDialog() {
  CDialog::OnInitDialog();
  // Defaults when the file lacks a key: A4, BMP, portrait.
  m_paperFormat = ReadGraphikInt(kKeyFormat, kA4);
  m_outputType = ReadGraphikInt(kKeyType, kBmp);
  m_orientation = ReadGraphikInt(kKeyOrientation, 0);
  // Makes the first UpdateControls write the format's limit into the resolution field.
  // UpdateControls resets the flag to 0, so later format clicks only lower a larger typed value.
  m_forceMaximum = 1;
  UpdateControls();

  // A stored resolution of one digit is not taken.
  const std::string dpi = ReadGraphik(kKeyDpi, "");
  // Set after UpdateControls so that a stored value replaces the limit written there. For example,
  // "150" is taken while "9" or an empty text is not.
  if (dpi.size() > 1) SetDlgItemText(kResolution, dpi);

  // Binds each margin's key, member and field so that one loop reads all four.
  struct Margin {
    const char* key;
    double& member;
    int id;
  } margins[] = {{kKeyMarginTop, m_marginTop, kMarginTop},
                 {kKeyMarginBottom, m_marginBottom, kMarginBottom},
                 {kKeyMarginLeft, m_marginLeft, kMarginLeft},
                 {kKeyMarginRight, m_marginRight, kMarginRight}};
  for (Margin& margin : margins) {
    // A missing key gives "5". The member gets the number and the field gets the text as stored,
    // so "5" shows as "5" and holds 5.0.
    const std::string text = ReadGraphik(margin.key, "5");
    margin.member = qv::Atof(text.c_str());
    SetDlgItemText(margin.id, text);
  }
  ReadSelection();
  return TRUE;
}

void CEinstellungen::UpdateControls() {
  // Any non-zero orientation checks Landscape.
  CheckDlgButton(kPortrait, m_orientation == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kLandscape, m_orientation == 0 ? BST_UNCHECKED : BST_CHECKED);

  for (const FormatRadio& radio : kFormatRadios) {
    CheckDlgButton(radio.id, radio.format == m_paperFormat ? BST_CHECKED : BST_UNCHECKED);
  }
  // The free-size fields appear only for format 99, kFree.
  ShowFreeSize(m_paperFormat == kFree);
  ApplyResolutionLimit(m_forceMaximum == 1);

  // The radio whose offset from 15007 equals the type is checked; for example type 2 checks 15009,
  // JPG.
  for (int id = kFirstType; id <= kLastType; ++id) {
    CheckDlgButton(id, id - kFirstType == m_outputType ? BST_CHECKED : BST_UNCHECKED);
  }
  // PDF shows the selection check box and hides the A1, A0 and free radios and the free-size
  // fields. Types 0 to 6 hide the check box, and a type outside 0 to 7 leaves it as it is. The
  // hidden radios are shown again only by OnType.
  if (m_outputType == kPdf) {
    ShowControl(*this, kSelect, true);
    ShowPdfFormats(false);
    ShowFreeSize(false);
  } else if (m_outputType >= 0 && m_outputType < kPdf) {
    ShowControl(*this, kSelect, false);
  }
  // After the first call, the limit only lowers a larger typed value.
  m_forceMaximum = 0;
}

void CEinstellungen::ApplyResolutionLimit(bool force) {
  Limit limit{};
  // For an unknown format, m_maxResolution and the label stay as they were.
  if (!LimitOf(m_paperFormat, limit)) return;
  m_maxResolution = limit.maximum;
  const std::optional<int> typed = TypedResolution(*this);
  // Under A1 (limit 300), a typed 600 becomes "300", a typed 150 stays, and text that is not a
  // whole number is left for the exchange on OK to refuse.
  if (force || (typed && m_maxResolution < *typed)) {
    SetDlgItemText(kResolution, std::to_string(m_maxResolution));
  }
  SetDlgItemText(kLimitLabel, limit.label);
}

void CEinstellungen::ShowFreeSize(bool show) {
  for (int id = kFirstFreeSize; id <= kLastFreeSize; ++id) ShowControl(*this, id, show);
}

void CEinstellungen::ShowPdfFormats(bool show) {
  ShowControl(*this, kRadioA1, show);
  ShowControl(*this, kRadioA0, show);
  ShowControl(*this, kRadioFree, show);
}

// Reads the stored value, not the check box, so each switch to PDF sets the box to the file's
// state. A missing key gives "1", checked; text atoi cannot read gives 0.
void CEinstellungen::ReadSelection() {
  m_selectElements = std::atoi(ReadGraphik(kKeySelect, "1").c_str());
  CheckDlgButton(kSelect, m_selectElements != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CEinstellungen::OnFormat(UINT id) {
  for (const FormatRadio& radio : kFormatRadios) {
    // An id absent from the table leaves m_paperFormat as it was.
    if (radio.id == static_cast<int>(id)) m_paperFormat = radio.format;
  }
  UpdateControls();
}

void CEinstellungen::OnOrientation(UINT id) {
  m_orientation = static_cast<int>(id) == kPortrait ? 0 : 1;
  UpdateControls();
}

void CEinstellungen::OnType(UINT id) {
  m_outputType = static_cast<int>(id) - kFirstType;
  // The update shows the check box and hides the formats for a PDF, and hides the check box for another type.
  UpdateControls();
  // The box is re-read for PDF. Any other type shows the A1, A0 and free radios again, which an
  // earlier PDF choice hid.
  if (m_outputType == kPdf) {
    ReadSelection();
  } else {
    ShowPdfFormats(true);
  }
}

// The check box is read by the data exchange on OK.
void CEinstellungen::OnSelectElements() {}

void CEinstellungen::OnOK() {
  // A refused field keeps the dialog open and the settings file as it was, so that Cancel leaves it untouched.
  if (!UpdateData(TRUE)) return;
  CString typed;
  GetDlgItemText(kResolution, typed);
  // Under A1, a typed 800 makes m_resolution 300 for the run. The file gets the field's text read
  // above, unchanged.
  if (m_resolution > m_maxResolution) m_resolution = m_maxResolution;
  // The settings reach the file in one write: all of them or, on a full disk, none, said once. The export goes on
  // with the values chosen.
  const std::string file = GraphikSettingsFile();
  SettingsSave save(file);
  WriteGraphik(kKeyDpi, typed);
  WriteGraphikInt(kKeyFormat, m_paperFormat);
  WriteGraphikInt(kKeyType, m_outputType);
  WriteGraphikInt(kKeyOrientation, m_orientation);
  WriteGraphikInt(kKeySelect, m_selectElements);
  WriteGraphikMillimetres(kKeyMarginTop, m_marginTop);
  WriteGraphikMillimetres(kKeyMarginBottom, m_marginBottom);
  WriteGraphikMillimetres(kKeyMarginLeft, m_marginLeft);
  WriteGraphikMillimetres(kKeyMarginRight, m_marginRight);
  // Commit comes after every write and before the dialog ends.
  save.Commit();
  EndDialog(IDOK);
}

void CEinstellungen::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

// F1 shows the dialog's own topic, then lets the base class handle the request.
BOOL CEinstellungen::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

LRESULT CEinstellungen::OnCommandHelp(WPARAM, LPARAM) {
  OnHelp();
  return CDialog::OnHelpInfo(nullptr);
}
