// The free bar field dialog: template, data exchange, the recomputing handlers, help and options.
#include "metal/freies_stabfeld_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/config_dateien.h"
#include "foundation/info_block.h"
#include "foundation/input_functions.h"
#include "foundation/kept_text.h"
#include "foundation/optionen_dialog.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/window_functions.h"
#include "platform/number_text.h"
#include "platform/profile.h"

// The help topic opened both by F1 (OnHelpInfo) and by the "Hilfe" button, so both show the same
// page.
IMPLEMENT_DYNAMIC(CFreiesStabfeld, CDialog)

namespace {

constexpr const char* kHelpTopic = "::/WordDocuments/freiesgitterfeld.htm";
// The material file's name is read as text of at most this many characters.
constexpr int kMaterialFileChars = 255;
// A field's text is read for evaluation up to this many characters.
constexpr int kFieldChars = 255;

// Length, height and gap are read-only edits: the command fills length and height, and the
// handlers compute the gap. Suggested count, chosen count, thickness and the overhangs are open to
// typing.
qv::DialogTemplate FreiesStabfeldTemplate() {
  using qv::ControlKind;
  using D = CFreiesStabfeld;
  qv::DialogTemplate t;
  t.id = D::kTemplateId;
  t.caption = "freies Stabfeld";
  t.rect = {0, 0, 299, 238};
  t.controls = {
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {242, 7, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {242, 24, 50, 14}, {}},
      {4003, ControlKind::Static, "Länge", 0, {14, 20, 40, 8}, {}},
      {4002, ControlKind::Static, "Höhe", 0, {14, 36, 40, 8}, {}},
      {D::kLengthEdit, ControlKind::Edit, "", ES_READONLY | WS_TABSTOP, {60, 18, 60, 12}, {}},
      {D::kHeightEdit, ControlKind::Edit, "", ES_READONLY | WS_TABSTOP, {60, 34, 60, 12}, {}},
      {4005, ControlKind::Static, "mm", 0, {124, 20, 14, 8}, {}},
      {4006, ControlKind::Static, "mm", 0, {124, 36, 14, 8}, {}},
      {4004, ControlKind::GroupBox, "Grundabmessungen", 0, {7, 7, 228, 48}, {}},
      {IDC_STATIC, ControlKind::GroupBox, "Stabaufteilung", 0, {7, 60, 228, 171}, {}},
      {IDC_STATIC, ControlKind::Static, "Vorschlag Stabanzahl", 0, {14, 74, 80, 8}, {}},
      {D::kSuggestedCountEdit, ControlKind::Edit, "", WS_TABSTOP, {100, 72, 40, 12}, {}},
      {IDC_STATIC, ControlKind::Static, "gewählte Stabanzahl", 0, {14, 90, 80, 8}, {}},
      {IDC_STATIC, ControlKind::Static, "Abstand zw. Stäben", 0, {14, 106, 80, 8}, {}},
      {D::kChosenCountEdit, ControlKind::Edit, "", WS_TABSTOP, {100, 88, 40, 12}, {}},
      {D::kGapEdit, ControlKind::Edit, "", ES_READONLY | WS_TABSTOP, {100, 104, 60, 12}, {}},
      {D::kThicknessEdit, ControlKind::Edit, "", WS_TABSTOP, {100, 120, 60, 12}, {}},
      {IDC_STATIC, ControlKind::Static, "Stabstärke", 0, {14, 122, 80, 8}, {}},
      {D::kDrawBarsCheck, ControlKind::CheckBox, "Stab zeichnen", BS_AUTOCHECKBOX | WS_TABSTOP, {170, 72, 60, 10}, {}},
      {IDC_STATIC, ControlKind::Static, "Werkstoff", 0, {14, 138, 80, 8}, {}},
      {D::kMaterialCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {100, 136, 80, 80}, {}},
      {IDC_STATIC, ControlKind::Static, "Stabprofil", 0, {14, 154, 80, 8}, {}},
      {D::kBarProfileCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {100, 152, 80, 80}, {}},
      {D::kOverhangTopEdit, ControlKind::Edit, "", WS_TABSTOP, {100, 168, 60, 12}, {}},
      {IDC_STATIC, ControlKind::Static, "Überstand Oben", 0, {14, 170, 80, 8}, {}},
      {D::kOverhangBottomEdit, ControlKind::Edit, "", WS_TABSTOP, {100, 184, 60, 12}, {}},
      {IDC_STATIC, ControlKind::Static, "Überstand Unten", 0, {14, 186, 80, 8}, {}},
      {D::kCentreLineCheck, ControlKind::CheckBox, "Mittellinie", BS_AUTOCHECKBOX | WS_TABSTOP, {170, 88, 60, 10}, {}},
      {D::kOptionenButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {242, 194, 50, 14}, {}},
      {D::kHilfeButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {242, 212, 50, 14}, {}},
  };
  return t;
}

}  // namespace

// These mappings form a chain. Picking a profile writes the thickness, its handler writes the
// chosen count, and that handler rewrites gap and suggested count.
CFreiesStabfeld::CFreiesStabfeld(CWnd* parent) : CDialog(FreiesStabfeldTemplate(), parent) {
  MapSelChange(kBarProfileCombo, &CFreiesStabfeld::OnSelChangeBarProfile);
  MapChange(kChosenCountEdit, &CFreiesStabfeld::OnChangeChosenCount);
  MapChange(kThicknessEdit, &CFreiesStabfeld::OnChangeThickness);
  MapClick(kOptionenButton, &CFreiesStabfeld::OnOptionen);
  MapClick(kHilfeButton, &CFreiesStabfeld::OnHilfe);
}

void CFreiesStabfeld::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Binds barProfileList to the profile combo so that OnInitDialog and the selection handler can
  // fill and read it through the member.
  DDX_Control(pDX, kBarProfileCombo, barProfileList);
  DDX_Text(pDX, kLengthEdit, length);
  DDX_Text(pDX, kHeightEdit, height);
  DDX_Text(pDX, kSuggestedCountEdit, suggestedCount);
  DDX_Text(pDX, kChosenCountEdit, chosenCount);
  DDX_Text(pDX, kGapEdit, gap);
  DDX_Text(pDX, kThicknessEdit, thickness);
  DDX_Check(pDX, kDrawBarsCheck, drawBars);
  // Each bar's block names them in its entries "Werkstoff" and "Bezeichnung": texts those could not hold are refused.
  DDX_CBString(pDX, kMaterialCombo, material);
  // Each check follows its DDX_CBString, so it tests the text just read from the combo.
  qv::DDV_EntryKeptWhole(pDX, material, "Werkstoff", "Werkstoff");
  DDX_CBString(pDX, kBarProfileCombo, barProfile);
  qv::DDV_EntryKeptWhole(pDX, barProfile, "Stabprofil", "Bezeichnung");
  DDX_Text(pDX, kOverhangTopEdit, overhangTop);
  DDX_Text(pDX, kOverhangBottomEdit, overhangBottom);
  DDX_Check(pDX, kCentreLineCheck, centreLine);
}

BOOL CFreiesStabfeld::OnInitDialog() {
  CDialog::OnInitDialog();

  // The settings entry "Standards"/"Werkstoff" names the file whose lines fill the material combo.
  // Its default is "0", and the name is read into kMaterialFileChars characters plus the
  // terminator.
  char materialFile[kMaterialFileChars + 1] = {};
  const CWinApp* app = AfxGetApp();
  // Without an application object the path is empty.
  const std::string settings = app != nullptr ? app->profileName : std::string();
  GetPrivateProfileStringA("Standards", "Werkstoff", "0", materialFile, sizeof materialFile, settings.c_str());
  FillComboFromFile(m_hWnd, kMaterialCombo, materialFile);

  // Profile slots count from 1, so combo index i holds slot i + 1; OnSelChangeBarProfile maps back
  // the same way.
  for (int k = 1; k <= profiles.Count(); ++k) barProfileList.AddString(profiles.Slot(k)->matchcode);
  // The list's own select-by-prefix, started after the first entry.
  barProfileList.SelectString(0, barProfile.c_str());
  return TRUE;
}

BOOL CFreiesStabfeld::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}

void CFreiesStabfeld::OnHilfe() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

void CFreiesStabfeld::OnOptionen() { RunOptionenDialog(); }

void CFreiesStabfeld::OnSelChangeBarProfile() {
  // With nothing selected GetCurSel gives -1 and slot 0 is asked for. A null slot leaves every
  // field as it is.
  const CQuorProfilliste* profile = profiles.Slot(barProfileList.GetCurSel() + 1);
  if (profile == nullptr) return;
  // Writing the thickness runs its handler, which recomputes the proposal.
  SetNumber(kThicknessEdit, "%.1f", profile->breite);
}

// The gap comes from the length, thickness and count just read. The suggested field then shows
// division.n as it stands after ComputeGap, not the typed text: a typed 80 is read as 50.
void CFreiesStabfeld::OnChangeChosenCount() {
  ReadDivisionFromFields();
  const double computedGap = division.ComputeGap();
  SetNumber(kGapEdit, "%f", computedGap);
  SetCount(kSuggestedCountEdit, division.n);
}

// The gap written here still uses the count typed before. Writing the chosen count next runs
// OnChangeChosenCount, which overwrites the gap with one computed from the new count.
void CFreiesStabfeld::OnChangeThickness() {
  ReadDivisionFromFields();
  const int count = division.ComputeBarCount();
  const double computedGap = division.ComputeGap();
  SetNumber(kGapEdit, "%f", computedGap);
  SetCount(kSuggestedCountEdit, count);
  // The chosen count shows the whole search; its handler computes the other two with at most 50 bars.
  SetCount(kChosenCountEdit, count);
}

// The count text is read first and taken by its leading number: "12 Stäbe" gives 12, and a text
// without a number gives 0. The result is capped, so "80" gives kMaxComputedBars, 50. The
// division's a and b are zeroed on every read, and length and thickness are evaluated by the host.
void CFreiesStabfeld::ReadDivisionFromFields() {
  char text[kFieldChars + 1] = {};
  GetDlgItemTextA(m_hWnd, kChosenCountEdit, text, sizeof text);
  division.a = 0;
  division.b = 0;
  division.L = EvaluateField(kLengthEdit);
  division.t = EvaluateField(kThicknessEdit);
  division.n = std::min(qv::LeadingIntOrZero(text), kMaxComputedBars);
}

// The text is read up to kFieldChars characters. Because value starts at 0, a field the host
// cannot evaluate counts as 0.
double CFreiesStabfeld::EvaluateField(int id) const {
  char text[kFieldChars + 1] = {};
  GetDlgItemTextA(m_hWnd, id, text, sizeof text);
  // A text the host cannot evaluate leaves the value as it was.
  double value = 0;
  HostEvaluateNumber(text, &value);
  return value;
}

// Formats in the C locale through qv::Printf. Writing the text fires the field's change handler,
// on which the recomputing chain relies.
void CFreiesStabfeld::SetNumber(int id, const char* format, double value) {
  SetDlgItemTextA(m_hWnd, id, qv::Printf(format, value).c_str());
}

// A 32-character buffer holds any int written with "%i", sign included.
void CFreiesStabfeld::SetCount(int id, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", value);
  SetDlgItemTextA(m_hWnd, id, text);
}
