// The dialogs of the double gates and their leaf logic.
#include "metal/double_gate_dialog.h"

#include <algorithm>
#include <string>

#include "foundation/config_dateien.h"
#include "foundation/cut_on_reading.h"
#include "foundation/input_functions.h"
#include "foundation/kept_text.h"
#include "foundation/leave_focused_field.h"
#include "foundation/optionen_dialog.h"
#include "foundation/profil_bestimmung.h"
#include "hostapi/host_functions.h"
#include "metal/double_gate_leaves.h"
#include "metal/parameter_liste.h"
#include "platform/app.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"
#include "platform/number_text.h"
#include "platform/profile.h"

IMPLEMENT_DYNAMIC(CDoppelTorDialog, CDialog)

namespace {

// The swap button's caption is also its state: ToggleOrientation compares against these texts to
// decide which way to write the sizes.
constexpr const char* kHochkant = "hochkant";
constexpr const char* kFlachkant = "flachkant";

// Settings read by the dialogs as text of at most this many characters.
constexpr DWORD kSettingChars = 256;

// A material list of the swept-arch gate's settings longer than this is not a list a user keeps (a damaged count):
// the rest is left out, and the command says so at its end.
constexpr int kMaxMaterialEntries = 10000;

using D = CDoppelTorDialog;

// Builds the dialog template in code, in dialog units, so that one dialog class serves all three
// gates. The layout decides whether the mm labels appear (not for the swept arch), and likewise
// the rise field, the pick button, the fill check boxes and the picture.
qv::DialogTemplate DoubleGateTemplate(const DoubleGateDialogLayout& layout) {
  using qv::ControlKind;
  constexpr DWORD kEdit = WS_TABSTOP;
  constexpr DWORD kCombo = CBS_DROPDOWN | WS_TABSTOP;
  const bool millimetres = layout.kind != qv::DoubleGateKind::kSweptArch;
  qv::DialogTemplate t;
  t.id = layout.templateId;
  t.caption = layout.caption;
  t.rect = {0, 0, 470, 300};
  // Controls go into the template in the order they are added, and in a Windows dialog template
  // that order also sets the tab order.
  auto add = [&t](int id, ControlKind kind, const char* text, DWORD style, qv::DialogRect rect) {
    t.controls.emplace_back(id, kind, text, style, rect);
  };
  auto mm = [&](int y) {
    if (millimetres) add(IDC_STATIC, ControlKind::Static, "mm", 0, {122, y, 14, 8});
  };

  // Basic sizes.
  add(IDC_STATIC, ControlKind::GroupBox, "Grundabmessungen", 0, {7, 7, 135, 120});
  add(IDC_STATIC, ControlKind::Static, "Höhe", 0, {12, 20, 50, 8});
  add(D::kHoehe, ControlKind::Edit, "", kEdit, {64, 18, 55, 12});
  mm(20);
  add(IDC_STATIC, ControlKind::Static, "Breite    B", 0, {12, 35, 50, 8});
  add(D::kBreite, ControlKind::Edit, "", kEdit, {64, 33, 55, 12});
  mm(35);
  add(IDC_STATIC, ControlKind::Static, "Breite    B1", 0, {12, 50, 50, 8});
  add(D::kBreite1, ControlKind::Edit, "", kEdit, {64, 48, 55, 12});
  mm(50);
  add(IDC_STATIC, ControlKind::Static, "Breite    B2", 0, {12, 65, 50, 8});
  add(D::kBreite2, ControlKind::Edit, "", kEdit, {64, 63, 55, 12});
  mm(65);
  add(IDC_STATIC, ControlKind::Static, "Abstand AB", 0, {12, 80, 50, 8});
  add(D::kAbstandAB, ControlKind::Edit, "", kEdit, {64, 78, 55, 12});
  mm(80);
  add(IDC_STATIC, ControlKind::Static, "Abstand ABT", 0, {12, 95, 50, 8});
  add(D::kAbstandABT, ControlKind::Edit, "", kEdit, {64, 93, 55, 12});
  mm(95);
  if (layout.hasRise) {
    add(4052, ControlKind::Static, "Stichhöhe", 0, {12, 110, 50, 8});
    add(D::kStichhoehe, ControlKind::Edit, "", kEdit, {64, 108, 55, 12});
    mm(110);
  }

  // Bars.
  add(IDC_STATIC, ControlKind::GroupBox, "Stabwerte", 0, {150, 7, 313, 120});
  add(IDC_STATIC, ControlKind::Static, "links", 0, {250, 16, 40, 8});
  add(IDC_STATIC, ControlKind::Static, "rechts", 0, {300, 16, 40, 8});
  add(IDC_STATIC, ControlKind::Static, "Vorschlag Stabanzahl", 0, {155, 28, 90, 8});
  add(D::kVorschlagLinks, ControlKind::Edit, "", kEdit, {250, 26, 45, 12});
  add(D::kVorschlagRechts, ControlKind::Edit, "", kEdit, {300, 26, 45, 12});
  add(IDC_STATIC, ControlKind::Static, "gewählte Stabanzahl", 0, {155, 43, 90, 8});
  add(D::kGewaehltLinks, ControlKind::Edit, "", kEdit, {250, 41, 45, 12});
  add(D::kGewaehltRechts, ControlKind::Edit, "", kEdit, {300, 41, 45, 12});
  add(IDC_STATIC, ControlKind::Static, "Abstand zw. Stäben", 0, {155, 58, 90, 8});
  // Read-only: the gap between bars is only ever computed by the leaf logic and written back.
  add(D::kAbstandLinks, ControlKind::Edit, "", ES_READONLY, {250, 56, 45, 12});
  add(D::kAbstandRechts, ControlKind::Edit, "", ES_READONLY, {300, 56, 45, 12});
  add(IDC_STATIC, ControlKind::Static, "Stabstärke", 0, {155, 73, 60, 8});
  add(D::kStabstaerke, ControlKind::Edit, "", kEdit, {250, 71, 45, 12});
  add(IDC_STATIC, ControlKind::Static, "Stabprofil", 0, {155, 88, 60, 8});
  add(D::kStabProfil, ControlKind::ComboBox, "", kCombo, {250, 86, 95, 100});
  add(IDC_STATIC, ControlKind::Static, "Werkstoff", 0, {155, 103, 60, 8});
  add(D::kStabWerkstoff, ControlKind::ComboBox, "", kCombo, {250, 101, 95, 100});
  add(IDC_STATIC, ControlKind::Static, "Überstand Oben", 0, {355, 28, 60, 8});
  add(D::kUeberstandOben, ControlKind::Edit, "", kEdit, {415, 26, 40, 12});
  add(IDC_STATIC, ControlKind::Static, "Überstand Unten", 0, {355, 43, 60, 8});
  add(D::kUeberstandUnten, ControlKind::Edit, "", kEdit, {415, 41, 40, 12});
  add(D::kMittellinie, ControlKind::CheckBox, "Mittellinie", BS_AUTOCHECKBOX | WS_TABSTOP, {355, 60, 100, 10});
  add(D::kStabZeichnen, ControlKind::CheckBox, "Stab zeichnen", BS_AUTOCHECKBOX | WS_TABSTOP, {355, 74, 100, 10});
  add(D::kOptimieren, ControlKind::PushButton, "B1/B2 Optimieren", WS_TABSTOP, {355, 88, 100, 14});
  // Each gate type has its own split button id, so the id comes from the layout and the
  // constructor maps the click to the same id.
  add(layout.splitButton, ControlKind::PushButton, "B1 = B2", WS_TABSTOP, {355, 106, 100, 14});

  // Profiles.
  add(IDC_STATIC, ControlKind::GroupBox, "Profile", 0, {7, 132, 456, 110});
  add(IDC_STATIC, ControlKind::Static, "Breite", 0, {180, 141, 40, 8});
  add(IDC_STATIC, ControlKind::Static, "Höhe", 0, {230, 141, 40, 8});
  static constexpr const char* kRowLabels[D::kRows] = {"Profil aussen", "Profil innen", "Profil unten",
                                                       "Profil oben"};
  // One row per frame member, 16 units apart. Row 2, for example, sits at y = 152 + 32 = 184, and
  // its label is 2 units lower to line up with the 12-unit edit.
  for (int row = 0; row < D::kRows; ++row) {
    const int y = 152 + 16 * row;
    const D::RowControls& c = D::kRowControls[row];
    add(IDC_STATIC, ControlKind::Static, kRowLabels[row], 0, {12, y + 2, 55, 8});
    add(c.combo, ControlKind::ComboBox, "", kCombo, {70, y, 100, 100});
    add(c.breite, ControlKind::Edit, "", kEdit, {180, y, 40, 12});
    add(c.hoehe, ControlKind::Edit, "", kEdit, {230, y, 40, 12});
    // Every swap button starts as "hochkant"; OnInitDialog and the profile choices switch it to
    // "flachkant" for a profile lying flat.
    add(c.swap, ControlKind::PushButton, kHochkant, WS_TABSTOP, {280, y, 45, 12});
  }
  add(IDC_STATIC, ControlKind::Static, "Werkstoff", 0, {12, 220, 55, 8});
  add(D::kProfilWerkstoff, ControlKind::ComboBox, "", kCombo, {70, 218, 100, 100});
  if (layout.pickButton != 0) {
    add(layout.pickButton, ControlKind::PushButton, "Auswahl", WS_TABSTOP, {280, 218, 45, 14});
  }
  if (layout.hasFillOptions) {
    add(D::kFarbigFuellen, ControlKind::CheckBox, "Farbig füllen", BS_AUTOCHECKBOX | WS_TABSTOP,
        {340, 152, 100, 10});
    add(D::kVerdecken, ControlKind::CheckBox, "Verdecken", BS_AUTOCHECKBOX | WS_TABSTOP, {340, 166, 100, 10});
  }
  // The straight gate has one picture and both arched gates share the other.
  const char* picture = layout.kind == qv::DoubleGateKind::kStraight ? "#4010" : "#4015";
  add(IDC_STATIC, ControlKind::Picture, picture, 0, {340, 182, 115, 55});

  add(D::kOptionen, ControlKind::PushButton, "Optionen", WS_TABSTOP, {7, 279, 50, 14});
  add(D::kHilfe, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {61, 279, 50, 14});
  add(IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {359, 279, 50, 14});
  add(IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {413, 279, 50, 14});
  return t;
}

const CWinApp* App() { return AfxGetApp(); }

// Same lookup as SettingsFileName: an empty name when no application object exists.
std::string SettingsFile() {
  const CWinApp* app = App();
  return app != nullptr ? app->profileName : std::string();
}

}  // namespace

// profileSlots is sized by the layout's highest slot before any handler can run. A change of B1
// and leaving B1 go to the same handler, while leaving B2 has its own.
CDoppelTorDialog::CDoppelTorDialog(const DoubleGateDialogLayout& layout, CWnd* parent)
    : CDialog(DoubleGateTemplate(layout), parent), profileSlots(layout.highestSlot), layout_(layout) {
  MapChange(kBreite1, &CDoppelTorDialog::OnChangeBreite1);
  MapKillFocus(kBreite1, &CDoppelTorDialog::OnChangeBreite1);
  MapChange(kBreite2, &CDoppelTorDialog::OnChangeBreite2);
  MapKillFocus(kBreite2, &CDoppelTorDialog::OnKillFocusBreite2);
  MapChange(kBreite, &CDoppelTorDialog::RescaleLeaves);
  MapChange(kAbstandAB, &CDoppelTorDialog::OnChangeDistances);
  MapChange(kAbstandABT, &CDoppelTorDialog::OnChangeDistances);
  MapChange(kGewaehltLinks, &CDoppelTorDialog::OnChangeGewaehltLinks);
  MapChange(kGewaehltRechts, &CDoppelTorDialog::OnChangeGewaehltRechts);
  MapClick(layout.splitButton, &CDoppelTorDialog::SplitLeavesEvenly);
  MapClick(kOptimieren, &CDoppelTorDialog::BalanceLeafGaps);
  MapSelChange(kRowControls[kOuter].combo, &CDoppelTorDialog::OnSelOuter);
  MapSelChange(kRowControls[kInner].combo, &CDoppelTorDialog::OnSelInner);
  MapSelChange(kRowControls[kBottom].combo, &CDoppelTorDialog::OnSelBottom);
  MapSelChange(kRowControls[kTop].combo, &CDoppelTorDialog::OnSelTop);
  // The four swap buttons are mapped as one id range from the outer row to the top row, so their
  // ids must be consecutive. OnSwap turns the clicked id back into a row.
  MapClickRange(kRowControls[kOuter].swap, kRowControls[kTop].swap, &CDoppelTorDialog::OnSwap);
  MapSelChange(kStabProfil, &CDoppelTorDialog::ApplyBarProfile);
  if (layout.pickButton != 0) MapClick(layout.pickButton, &CDoppelTorDialog::PickProfiles);
  MapClick(kOptionen, &CDoppelTorDialog::OnOptionen);
  MapClick(kHilfe, &CDoppelTorDialog::OnHilfe);
}

// Frees the table that FillProfileCombos may have loaded.
CDoppelTorDialog::~CDoppelTorDialog() { qv::DeleteProfileTable(&profileTable); }

void CDoppelTorDialog::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  CDialog::OnOK();
}

// Searches each leaf with the same bar thickness and the same outer and inner heights, each with
// its own width. The suggested count and gap it finds go into values, so the dialog opens showing
// them.
void CDoppelTorDialog::SetUpDivisions() {
  const qv::LeafDivision left = qv::SearchLeaf(leftDivision, values.barThickness, values.leftWidth,
                                               values.outerHeight, values.innerHeight);
  const qv::LeafDivision right = qv::SearchLeaf(rightDivision, values.barThickness, values.rightWidth,
                                                values.outerHeight, values.innerHeight);
  values.suggestedLeft = left.count;
  values.gapLeft = left.gap;
  values.suggestedRight = right.count;
  values.gapRight = right.gap;
}

// The rise field and the fill check boxes exist only for some layouts, so they are exchanged only
// then; exchanging a control that is not in the template would fail.
void CDoppelTorDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  qv::DoubleGateValues& v = values;
  DDX_Text(pDX, kHoehe, v.height);
  DDX_Text(pDX, kBreite, v.width);
  DDX_Text(pDX, kBreite1, v.leftWidth);
  DDX_Text(pDX, kBreite2, v.rightWidth);
  DDX_Text(pDX, kAbstandAB, v.sideDistance);
  DDX_Text(pDX, kAbstandABT, v.leafDistance);
  DDX_Text(pDX, kVorschlagLinks, v.suggestedLeft);
  DDX_Text(pDX, kVorschlagRechts, v.suggestedRight);
  DDX_Text(pDX, kAbstandLinks, v.gapLeft);
  DDX_Text(pDX, kAbstandRechts, v.gapRight);
  DDX_Text(pDX, kRowControls[kOuter].hoehe, v.outerHeight);
  DDX_Text(pDX, kRowControls[kInner].hoehe, v.innerHeight);
  // Every text goes into the gate's parameter list: one its slot would cut is refused.
  DDX_CBString(pDX, kRowControls[kOuter].combo, v.outerProfile);
  qv::DDV_KeptWhole(pDX, v.outerProfile, "Profil aussen", kParameterTextChars);
  DDX_CBString(pDX, kRowControls[kInner].combo, v.innerProfile);
  qv::DDV_KeptWhole(pDX, v.innerProfile, "Profil innen", kParameterTextChars);
  DDX_CBString(pDX, kRowControls[kBottom].combo, v.bottomProfile);
  qv::DDV_KeptWhole(pDX, v.bottomProfile, "Profil unten", kParameterTextChars);
  DDX_CBString(pDX, kRowControls[kTop].combo, v.topProfile);
  qv::DDV_KeptWhole(pDX, v.topProfile, "Profil oben", kParameterTextChars);
  DDX_CBString(pDX, kStabProfil, v.barProfile);
  qv::DDV_KeptWhole(pDX, v.barProfile, "Stabprofil", kParameterTextChars);
  DDX_Text(pDX, kRowControls[kTop].hoehe, v.topHeight);
  DDX_Text(pDX, kRowControls[kBottom].hoehe, v.bottomHeight);
  DDX_Text(pDX, kRowControls[kOuter].breite, v.outerBreite);
  DDX_Text(pDX, kRowControls[kInner].breite, v.innerBreite);
  DDX_Text(pDX, kRowControls[kBottom].breite, v.bottomBreite);
  DDX_Text(pDX, kRowControls[kTop].breite, v.topBreite);
  DDX_Text(pDX, kStabstaerke, v.barThickness);
  DDX_CBString(pDX, kProfilWerkstoff, v.profileMaterial);
  // Both material fields are checked under the same label, so a refusal message does not tell
  // which of them is too long.
  qv::DDV_KeptWhole(pDX, v.profileMaterial, "Werkstoff", kParameterTextChars);
  DDX_CBString(pDX, kStabWerkstoff, v.barMaterial);
  qv::DDV_KeptWhole(pDX, v.barMaterial, "Werkstoff", kParameterTextChars);
  DDX_Text(pDX, kUeberstandOben, v.overhangTop);
  DDX_Text(pDX, kUeberstandUnten, v.overhangBottom);
  DDX_Check(pDX, kMittellinie, v.centreLines);
  DDX_Check(pDX, kStabZeichnen, v.drawBars);
  // The typed bar counts are not limited here: AcceptDoubleGate checks them after OK.
  DDX_Text(pDX, kGewaehltLinks, v.chosenLeft);
  DDX_Text(pDX, kGewaehltRechts, v.chosenRight);
  if (layout_.hasRise) DDX_Text(pDX, kStichhoehe, v.rise);
  if (layout_.hasFillOptions) {
    DDX_Check(pDX, kFarbigFuellen, v.fillSolid);
    DDX_Check(pDX, kVerdecken, v.hide);
  }
}

BOOL CDoppelTorDialog::OnInitDialog() {
  // The exchange sets off the leaf reactions with half-filled fields; the last step overwrites their results.
  CDialog::OnInitDialog();
  FillMaterials();
  FillProfileCombos();

  const std::string* names[] = {&values.outerProfile, &values.innerProfile, &values.bottomProfile,
                                &values.topProfile, &values.barProfile};
  const int combos[] = {kRowControls[kOuter].combo, kRowControls[kInner].combo, kRowControls[kBottom].combo,
                        kRowControls[kTop].combo, kStabProfil};
  // An empty name would select the second entry (every text begins with it): it selects nothing.
  for (int i = 0; i < 5; ++i) {
    // Selection happens after FillProfileCombos, since the combos are empty until then.
    if (!names[i]->empty()) Combo(combos[i])->SelectString(0, names[i]->c_str());
  }

  const double heights[kRows] = {values.outerHeight, values.innerHeight, values.bottomHeight, values.topHeight};
  const double breiten[kRows] = {values.outerBreite, values.innerBreite, values.bottomBreite, values.topBreite};
  for (int row = 0; row < kRows; ++row) {
    // A profile lower than it is wide lies flat, so its swap button must offer the other
    // orientation.
    if (heights[row] < breiten[row]) SetDlgItemText(kRowControls[row].swap, kFlachkant);
  }

  // The left update rewrites B2 from B1, then the right update rewrites B1 from B2. B1 ends as the
  // leaf space minus B2, and both gaps match the widths shown.
  UpdateLeftLeaf();
  UpdateRightLeafAndB1();
  return TRUE;
}

// Both material combos always get the same list. For the swept arch it comes from the settings'
// "Werkstoffe" section: keys "1" up to the count under "Anz" (1 when missing), held to
// kMaxMaterialEntries, with "kein Werkstoff" for a missing key. For the other gates the list comes
// from the file named under Standards/Werkstoff.
void CDoppelTorDialog::FillMaterials() {
  const std::string settings = SettingsFile();
  if (layout_.kind == qv::DoubleGateKind::kSweptArch) {
    const int count = qv::CountReadUpTo(
        settings, static_cast<int>(GetPrivateProfileIntA("Werkstoffe", "Anz", 1, settings.c_str())),
        kMaxMaterialEntries);
    for (int i = 1; i <= count; ++i) {
      char text[kSettingChars] = {};
      GetPrivateProfileStringA("Werkstoffe", qv::FormatCount(i).c_str(), "kein Werkstoff", text, kSettingChars,
                               settings.c_str());
      Combo(kProfilWerkstoff)->AddString(text);
      Combo(kStabWerkstoff)->AddString(text);
    }
    return;
  }
  char file[kSettingChars] = {};
  GetPrivateProfileStringA("Standards", "Werkstoff", "0", file, kSettingChars, settings.c_str());
  FillComboFromFile(m_hWnd, kProfilWerkstoff, file);
  FillComboFromFile(m_hWnd, kStabWerkstoff, file);
}

void CDoppelTorDialog::FillProfileCombos() {
  const int combos[] = {kRowControls[kOuter].combo, kRowControls[kInner].combo, kRowControls[kBottom].combo,
                        kRowControls[kTop].combo, kStabProfil};
  // With a loaded table, profileCount is overwritten by the table's count; otherwise the count set
  // before the dialog opened is used.
  if (layout_.loadsProfileTable) {
    // A dialog shown again loads the table anew.
    qv::DeleteProfileTable(&profileTable);
    const std::string file = qv::ProfileTableFileName();
    profileCount = LoadProfileTable(file.c_str(), &profileTable);
    for (int id : combos) FillProfileCombo(m_hWnd, id, &profileTable);
    return;
  }
  // The loop stops at the smaller of the loaded count and the slot capacity. For example, 40
  // loaded with 30 slots gives 30 entries, so Slot(key) always has a key it holds.
  const int last = std::min(profileCount, profileSlots.Count());
  for (int key = 1; key <= last; ++key) {
    // Combo entry i is slot i + 1, in every combo; SelectedProfile relies on that order.
    for (int id : combos) Combo(id)->AddString(profileSlots.Slot(key)->matchcode);
  }
}

CComboBox* CDoppelTorDialog::Combo(int id) const { return static_cast<CComboBox*>(GetDlgItem(id)); }

// The value starts as the fallback, so whatever HostEvaluateNumber leaves in it is returned. A
// field it cannot evaluate keeps the last known value.
double CDoppelTorDialog::ReadNumber(int id, double fallback) const {
  char text[kDlgItemNumberChars + 1] = {};
  GetDlgItemText(id, text, sizeof text);
  double value = fallback;
  HostEvaluateNumber(text, &value);
  return value;
}

void CDoppelTorDialog::WriteNumber(int id, const char* format, double value) {
  SetDlgItemText(id, qv::FormatNumber(format, value));
}

void CDoppelTorDialog::WriteCount(int id, int count) { SetDlgItemText(id, qv::FormatCount(count)); }

// Besides its outputs, this stores the heights read from the outer and inner rows in values, so
// later fallbacks use the newest heights.
void CDoppelTorDialog::ReadLeaf(int widthId, double* t, double* width, double* a, double* b) {
  *t = ReadNumber(kStabstaerke, values.barThickness);
  *width = ReadNumber(widthId, widthId == kBreite1 ? values.leftWidth : values.rightWidth);
  values.outerHeight = ReadNumber(kRowControls[kOuter].hoehe, values.outerHeight);
  values.innerHeight = ReadNumber(kRowControls[kInner].hoehe, values.innerHeight);
  *a = values.outerHeight;
  *b = values.innerHeight;
}

// Searches the left leaf, shows the gap, and puts the same count into both the suggested and the
// chosen field. Then B2 becomes whatever the leaf space leaves after B1.
void CDoppelTorDialog::UpdateLeftLeaf() {
  double t, b1, a, b;
  ReadLeaf(kBreite1, &t, &b1, &a, &b);
  const qv::LeafDivision leaf = qv::SearchLeaf(leftDivision, t, b1, a, b);
  WriteNumber(kAbstandLinks, "%f", leaf.gap);
  WriteCount(kVorschlagLinks, leaf.count);
  WriteCount(kGewaehltLinks, leaf.count);

  const double width = ReadNumber(kBreite, values.width);
  const double ab = ReadNumber(kAbstandAB, values.sideDistance);
  const double abt = ReadNumber(kAbstandABT, values.leafDistance);
  // B1 is read again after the search, from the field as it stands, before B2 is derived from it.
  b1 = ReadNumber(kBreite1, values.leftWidth);
  WriteNumber(kBreite2, "%f", qv::LeafSpace(width, ab, abt) - b1);
}

void CDoppelTorDialog::UpdateRightLeaf() {
  double t, b2, a, b;
  ReadLeaf(kBreite2, &t, &b2, &a, &b);
  const qv::LeafDivision leaf = qv::SearchLeaf(rightDivision, t, b2, a, b);
  WriteNumber(kAbstandRechts, "%f", leaf.gap);
  WriteCount(kVorschlagRechts, leaf.count);
  WriteCount(kGewaehltRechts, leaf.count);
}

// The mirror of the left case: after the right leaf is searched, B1 becomes the leaf space minus
// B2.
void CDoppelTorDialog::UpdateRightLeafAndB1() {
  UpdateRightLeaf();
  const double b2 = ReadNumber(kBreite2, values.rightWidth);
  const double width = ReadNumber(kBreite, values.width);
  const double ab = ReadNumber(kAbstandAB, values.sideDistance);
  const double abt = ReadNumber(kAbstandABT, values.leafDistance);
  WriteNumber(kBreite1, "%f", qv::LeafSpace(width, ab, abt) - b2);
}

// The count is taken from the typed text's leading integer, with 0 when there is none. Only the
// gap is rewritten, so the suggested count stays as the last search left it.
void CDoppelTorDialog::ApplyChosenCount(bool left) {
  double t, width, a, b;
  ReadLeaf(left ? kBreite1 : kBreite2, &t, &width, &a, &b);
  char text[kDlgItemNumberChars + 1] = {};
  GetDlgItemText(left ? kGewaehltLinks : kGewaehltRechts, text, sizeof text);
  const int count = qv::LeadingIntOrZero(text);
  const double gap = qv::GapForCount(left ? leftDivision : rightDivision, t, width, a, b, count);
  WriteNumber(left ? kAbstandLinks : kAbstandRechts, "%f", gap);
}

// Changing AB or ABT changes the leaf space. Both leaves are searched again, and the left step
// also rewrites B2 as the space minus B1.
void CDoppelTorDialog::OnChangeDistances() {
  UpdateLeftLeaf();
  UpdateRightLeaf();
}

// On a new overall width the leaves keep their ratio, as RescaledLeftLeaf computes it. B2 is then
// set to the space minus the new B1, so the two widths always add up to the space.
void CDoppelTorDialog::RescaleLeaves() {
  const double b1 = ReadNumber(kBreite1, values.leftWidth);
  const double b2 = ReadNumber(kBreite2, values.rightWidth);
  const double width = ReadNumber(kBreite, values.width);
  const double ab = ReadNumber(kAbstandAB, values.sideDistance);
  const double abt = ReadNumber(kAbstandABT, values.leafDistance);
  const double space = qv::LeafSpace(width, ab, abt);
  const std::optional<double> newB1 = qv::RescaledLeftLeaf(b1, b2, space);
  if (!newB1) return;  // both widths 0: no ratio to keep, the leaves stay as they are
  WriteNumber(kBreite1, "%f", *newB1);
  WriteNumber(kBreite2, "%f", space - *newB1);
}

// Both divisions get half the leaf space; a space of 3000, for example, gives each leaf 1500. The
// thickness and heights the divisions already hold from their last search are used unchanged, and
// each leaf's count is the division's n after ComputeGap.
void CDoppelTorDialog::SplitLeavesEvenly() {
  const double width = ReadNumber(kBreite, values.width);
  const double ab = ReadNumber(kAbstandAB, values.sideDistance);
  const double abt = ReadNumber(kAbstandABT, values.leafDistance);
  const double half = qv::LeafSpace(width, ab, abt) / 2.0;
  leftDivision.L = half;
  rightDivision.L = half;
  const double gapLeft = leftDivision.ComputeGap();
  const double gapRight = rightDivision.ComputeGap();
  WriteNumber(kAbstandLinks, "%f", gapLeft);
  WriteCount(kVorschlagLinks, leftDivision.n);
  WriteCount(kGewaehltLinks, leftDivision.n);
  WriteNumber(kBreite1, "%f", half);
  WriteNumber(kAbstandRechts, "%f", gapRight);
  WriteCount(kVorschlagRechts, rightDivision.n);
  WriteCount(kGewaehltRechts, rightDivision.n);
  WriteNumber(kBreite2, "%f", half);
}

// Works from the divisions and the typed widths. When it finds a balance, the widths, counts and
// gaps of both leaves are rewritten together.
void CDoppelTorDialog::BalanceLeafGaps() {
  const double b1 = ReadNumber(kBreite1, values.leftWidth);
  const double b2 = ReadNumber(kBreite2, values.rightWidth);
  const std::optional<qv::LeafBalance> balance = qv::BalanceLeafGaps(leftDivision, rightDivision, b1, b2);
  if (!balance) return;  // no balance to be had: the fields stay as they are
  WriteNumber(kAbstandLinks, "%f", balance->left.gap);
  WriteCount(kVorschlagLinks, balance->left.count);
  WriteCount(kGewaehltLinks, balance->left.count);
  WriteNumber(kBreite1, "%f", balance->leftWidth);
  WriteNumber(kAbstandRechts, "%f", balance->right.gap);
  WriteCount(kVorschlagRechts, balance->right.count);
  WriteCount(kGewaehltRechts, balance->right.count);
  WriteNumber(kBreite2, "%f", balance->rightWidth);
}

// No selection (index -1) gives null. Otherwise entry i maps to slot i + 1, as FillProfileCombos
// filled them.
const CQuorProfilliste* CDoppelTorDialog::SelectedProfile(int comboId) const {
  const int entry = Combo(comboId)->GetCurSel();
  if (entry < 0) return nullptr;
  return profileSlots.Slot(entry + 1);
}

// Bounds-checked, because the index comes from the picker's own copy of the profile file.
const CQuorProfilliste* CDoppelTorDialog::TableProfile(int index) const {
  if (index < 0 || index >= profileTable.GetSize()) return nullptr;
  return profileTable.GetAt(index);
}

// Writes the chosen profile's sizes with one decimal and switches the caption to "flachkant" for a
// flat profile. It never switches back here. A stile choice also recomputes the bar fields when
// the layout asks for it.
void CDoppelTorDialog::ApplyProfileRow(Row row) {
  const RowControls& c = kRowControls[row];
  const CQuorProfilliste* profile = SelectedProfile(c.combo);
  if (profile == nullptr) return;
  WriteNumber(c.breite, "%.1f", profile->breite);
  WriteNumber(c.hoehe, "%.1f", profile->hoehe);
  if (profile->hoehe < profile->breite) SetDlgItemText(c.swap, kFlachkant);
  if ((row == kOuter || row == kInner) && layout_.stileChoiceRecomputes) ApplyBarProfile();
}

// From "hochkant" the sizes are written as the record holds them; from "flachkant" they are
// swapped. A profile with breite 40 and hoehe 20 shows 40/20 after the first click and 20/40 after
// the next.
void CDoppelTorDialog::ToggleOrientation(Row row) {
  const RowControls& c = kRowControls[row];
  const CQuorProfilliste* profile = SelectedProfile(c.combo);
  if (profile == nullptr) return;
  CString caption;
  GetDlgItem(c.swap)->GetWindowText(caption);
  if (caption == kHochkant) {
    SetDlgItemText(c.swap, kFlachkant);
    WriteNumber(c.breite, "%.1f", profile->breite);
    WriteNumber(c.hoehe, "%.1f", profile->hoehe);
  } else {
    SetDlgItemText(c.swap, kHochkant);
    WriteNumber(c.hoehe, "%.1f", profile->breite);
    WriteNumber(c.breite, "%.1f", profile->hoehe);
  }
}

// Run after a stile or picker choice too, when the bar list may have no selection (its saved name is not in the
// list): the thickness then stays as it stands and only the leaves are recomputed.
void CDoppelTorDialog::ApplyBarProfile() {
  if (const CQuorProfilliste* profile = SelectedProfile(kStabProfil)) {
    // The bar thickness is the bar profile's width.
    WriteNumber(kStabstaerke, "%.1f", profile->breite);
  }
  UpdateLeftLeaf();
  UpdateRightLeafAndB1();
}

// For each side ticked in the picker, the matching row gets the chosen record's name, selection
// and sizes. The sides array is indexed by Row, so its order must follow the row order outer,
// inner, bottom, top.
void CDoppelTorDialog::PickProfiles() {
  CProfilbestimmung picker;
  if (picker.DoModal() != IDOK) return;
  // The picker loads its own copy of the profile file: its index must name a record of this dialog's table.
  const int chosen = picker.selection;
  const CQuorProfilliste* profile = TableProfile(chosen);
  if (profile == nullptr) return;
  const BOOL sides[kRows] = {picker.links, picker.rechts, picker.unten, picker.oben};
  for (Row row : {kOuter, kInner, kTop, kBottom}) {
    if (!sides[row]) continue;
    const RowControls& c = kRowControls[row];
    Combo(c.combo)->SetWindowText(profile->matchcode);
    // Selects by the table index, which assumes the combo holds the table's records in table
    // order.
    Combo(c.combo)->SetCurSel(chosen);
    WriteNumber(c.breite, "%.1f", profile->breite);
    WriteNumber(c.hoehe, "%.1f", profile->hoehe);
    if (profile->hoehe < profile->breite) SetDlgItemText(c.swap, kFlachkant);
  }
  // Pulls every field into values before ApplyBarProfile, so its fallbacks are the values now
  // shown.
  UpdateData(TRUE);
  ApplyBarProfile();
}

void CDoppelTorDialog::OnSelOuter() { ApplyProfileRow(kOuter); }

void CDoppelTorDialog::OnSelInner() { ApplyProfileRow(kInner); }

void CDoppelTorDialog::OnSwap(UINT id) { ToggleOrientation(static_cast<Row>(static_cast<int>(id) - 4024)); }

void CDoppelTorDialog::OnOptionen() { RunOptionenDialog(); }

// A layout without a help topic makes "Hilfe" do nothing.
void CDoppelTorDialog::OnHilfe() {
  if (layout_.helpTopic == nullptr) return;
  CConfigDateien config;
  config.ShowHelp(layout_.helpTopic);
}

// F1 shows the gate's help page, then goes on to the default handling.
BOOL CDoppelTorDialog::OnHelpInfo(HELPINFO* helpInfo) {
  OnHilfe();
  return CDialog::OnHelpInfo(helpInfo);
}

namespace {

// Positional values in the field order of DoubleGateDialogLayout; the three tables differ only
// where their gates do.
constexpr DoubleGateDialogLayout kTyp1Layout{qv::DoubleGateKind::kStraight,
                                             CRahmenDoppelTor_Typ1::kTemplateId,
                                             "gerades Doppeltor",
                                             CRahmenDoppelTor_Typ1::kSplitButton,
                                             CRahmenDoppelTor_Typ1::kPickButton,
                                             false,
                                             true,
                                             "::/WordDocuments/gradesdoppeltor.htm",
                                             true,
                                             true,
                                             qv::kStraightGateProfileSlots};

constexpr DoubleGateDialogLayout kTyp2Layout{qv::DoubleGateKind::kSegmentalArch,
                                             CRahmenDoppelTor_Typ2::kTemplateId,
                                             "Doppeltor mit Stichbogen",
                                             CRahmenDoppelTor_Typ2::kSplitButton,
                                             CRahmenDoppelTor_Typ2::kPickButton,
                                             true,
                                             true,
                                             "::/WordDocuments/doppeltormitstichbogen.htm",
                                             true,
                                             true,
                                             qv::kArchedGateProfileSlots};

// No help page of the swept-arch gate exists: "Hilfe" opens nothing and F1 goes to the default handling.
constexpr DoubleGateDialogLayout kTyp3Layout{qv::DoubleGateKind::kSweptArch,
                                             CRahmenDoppelTor_Typ3::kTemplateId,
                                             "Doppeltor mit Schweifbogen",
                                             CRahmenDoppelTor_Typ3::kSplitButton,
                                             0,
                                             true,
                                             false,
                                             nullptr,
                                             false,
                                             false,
                                             qv::kArchedGateProfileSlots};

}  // namespace

// Each gate type is the shared dialog with its own layout.
CRahmenDoppelTor_Typ1::CRahmenDoppelTor_Typ1(CWnd* parent) : CDoppelTorDialog(kTyp1Layout, parent) {}

CRahmenDoppelTor_Typ2::CRahmenDoppelTor_Typ2(CWnd* parent) : CDoppelTorDialog(kTyp2Layout, parent) {}

CRahmenDoppelTor_Typ3::CRahmenDoppelTor_Typ3(CWnd* parent) : CDoppelTorDialog(kTyp3Layout, parent) {}
