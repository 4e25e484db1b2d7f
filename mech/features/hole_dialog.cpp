// The shared part of the hole dialogs.
#include "mech/features/hole_dialog.h"

#include <utility>

#include "hostapi/host_functions.h"
#include "mech/features/hole_table.h"
#include "platform/dialog/typed_number.h"

using namespace hole_ids;

namespace {

// Norms, executions and type names are read with this limit.
constexpr int kEntryBytes = 128;
// Without chamfer the chamfer segments keep this width (mm).
constexpr double kNoChamferWidth = 0.00001;

}  // namespace

// The size combo takes over the given entries, while the point-angle combo is always preloaded
// with 80, 118, 130 and 140 degrees and gets the caller's style on top of WS_TABSTOP.
std::vector<qv::ControlTemplate> HoleDialogControls(std::vector<std::string> sizeEntries, DWORD angleStyle) {
  using qv::ControlKind;
  return {
      {IDOK, ControlKind::PushButton, "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, {200, 10, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {200, 28, 50, 14}, {}},
      {kFeatureOptionsButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {200, 46, 50, 14}, {}},
      {kFeatureHelpButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {200, 64, 50, 14}, {}},
      {kViewGroup, ControlKind::GroupBox, "Ansicht", 0, {10, 5, 80, 40}, {}},
      {kTopView, ControlKind::RadioButton, "Draufsicht", WS_GROUP | WS_TABSTOP, {15, 15, 70, 10}, {}},
      {kSideView, ControlKind::RadioButton, "Seitenansicht", 0, {15, 28, 70, 10}, {}},
      {kSizeLabel, ControlKind::Static, "Durchmesser", 0, {100, 5, 60, 8}, {}},
      {kSize, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {100, 15, 80, 60}, std::move(sizeEntries)},
      {kChamfer, ControlKind::CheckBox, "mit Fase", WS_TABSTOP, {10, 55, 70, 10}, {}},
      {kChamferWidth, ControlKind::Edit, "", WS_TABSTOP, {100, 55, 40, 12}, {}},
      {kBlind, ControlKind::CheckBox, "Sacklochbohrung", WS_TABSTOP, {10, 70, 80, 10}, {}},
      {kPointAngle, ControlKind::ComboBox, "", angleStyle | WS_TABSTOP, {100, 70, 40, 60},
       {"80", "118", "130", "140"}},
      {kHidingArea, ControlKind::CheckBox, "mit Verdeckungsfläche", WS_TABSTOP, {10, 100, 100, 10}, {}},
      {kOutlineNotRedrawn, ControlKind::CheckBox, "Kontur nicht nachzeichnen", WS_TABSTOP, {20, 112, 100, 10}, {}},
      {kCentreLine, ControlKind::CheckBox, "mit Mittellinie", WS_TABSTOP, {10, 124, 100, 10}, {}},
  };
}

// Settings are read before the window exists, so data exchange and ShowStates start from the
// stored values; missing keys give top view, no chamfer, through hole, outline flag 1, no hiding
// area and no centre line. The four clicks go to handlers that only toggle fields.
CHoleDialog::CHoleDialog(const qv::DialogTemplate& dialogTemplate, const char* section, const char* languageSection,
                         const char* titleBuiltIn, const char* helpTopic, std::vector<FeatureText> texts,
                         std::vector<int> blindControls)
    : CFeatureDialog(dialogTemplate, languageSection, titleBuiltIn, helpTopic, std::move(texts)),
      section_(section),
      blindControls_(std::move(blindControls)) {
  m_Typ = ReadInt(section, "Typ", 1);
  m_Fase = ReadInt(section, "Fase", 1);
  m_Sackloch = ReadInt(section, "Sackloch", 0);
  m_Durchmesser = ReadString(section, "Durchmesser", "");
  m_Fasenbreite = FeatureNumber(ReadString(section, "Fasenbreite", ""));
  m_Spitzenwinkel = ReadString(section, "Spitzenwinkel", "");
  m_Flaeche = ReadInt(section, "Flaeche", 0);
  m_FlaecheZeichnen = ReadInt(section, "FlaecheZeichnen", 1);
  m_Mittellinie = ReadInt(section, "Mittellinie", 0);
  MapClick(kTopView, &CHoleDialog::OnTopView);
  MapClick(kSideView, &CHoleDialog::OnSideView);
  MapClick(kChamfer, &CHoleDialog::OnChamfer);
  MapClick(kBlind, &CHoleDialog::OnBlind);
}

void CHoleDialog::ShowStates() {
  // Any m_Typ other than 1 shows the side view.
  CheckRadioButton(kTopView, kSideView, m_Typ == 1 ? kTopView : kSideView);
  // The check and the width's enabling treat every value but 1 as with chamfer.
  CheckDlgButton(kChamfer, m_Fase != 1 ? BST_CHECKED : BST_UNCHECKED);
  EnableControl(kChamferWidth, m_Fase != 1);
  CheckDlgButton(kBlind, m_Sackloch != 0 ? BST_CHECKED : BST_UNCHECKED);
  for (int id : blindControls_) EnableControl(id, m_Sackloch != 0);
}

void CHoleDialog::ExchangeHoleValues(CDataExchange* pDX) {
  DDX_CBString(pDX, kSize, m_Durchmesser);
  DDX_Text(pDX, kChamferWidth, m_Fasenbreite);
  DDV_MinMaxDouble(pDX, m_Fasenbreite, 0.0, 9999.0);
  DDX_CBString(pDX, kPointAngle, m_Spitzenwinkel);
  // The angle is checked only when saving and only for a blind hole; a through hole keeps whatever
  // text the combo holds.
  if (pDX->m_bSaveAndValidate && m_Sackloch == 1) {
    // The tip's distance divides by the tangent of half the angle: only a point angle between 0 and 180
    // degrees makes a drill point.
    qv::DDV_TypedNumber(pDX, m_Spitzenwinkel);
    const double angle = PointAngle();
    // A bad angle is mapped to -1 so that the inclusive 0..180 check fails: 118 passes as 118,
    // while 0 or 180 become -1 and are refused, keeping DrillPointLength away from a zero tangent.
    DDV_MinMaxDouble(pDX, angle > 0.0 && angle < 180.0 ? angle : -1.0, 0.0, 180.0);
  }
  DDX_Check(pDX, kHidingArea, m_Flaeche);
  DDX_Check(pDX, kOutlineNotRedrawn, m_FlaecheZeichnen);
  DDX_Check(pDX, kCentreLine, m_Mittellinie);
}

// Exactly 2 draws the typed width; any other value gives 0.00001 mm, so the chamfer lines keep a
// length.
double CHoleDialog::DrawnChamferWidth() const { return m_Fase == 2 ? m_Fasenbreite : kNoChamferWidth; }

// Anz defaults to 1; table_ must already hold the table's path.
std::vector<std::string> CHoleDialog::ReadHoleList(const std::string& section) const {
  return ReadTableList(table_, section, 1, "", kEntryBytes);
}

// The radio handlers only store the view; nothing else changes until the dialog reads m_Typ.
void CHoleDialog::OnTopView() { m_Typ = 1; }

void CHoleDialog::OnSideView() { m_Typ = 2; }

// Toggles 2 to 1 and any other value to 2; the width edit is enabled only for 2.
void CHoleDialog::OnChamfer() {
  m_Fase = m_Fase == 2 ? 1 : 2;
  EnableControl(kChamferWidth, m_Fase == 2);
}

// Toggles 1 to 0 and any other value to 1; the controls given to the constructor follow the new
// state.
void CHoleDialog::OnBlind() {
  m_Sackloch = m_Sackloch == 1 ? 0 : 1;
  for (int id : blindControls_) EnableControl(id, m_Sackloch == 1);
}

// With chamfer the second circle keeps the radius the caller set and only moves to the centre;
// without, it takes the drill radius and keeps its old centre, as it is not drawn. The centre line
// is sized by second.r: drill 4 with chamfer circle 5 gives 2.5, 0.5, 3, 5.
void FitHoleRecord(HoleTopViewRecord& record) {
  if (record.chamfer == 2) {
    record.second.cx = record.centre.x;
    record.second.cy = record.centre.y;
  } else {
    record.second.r = record.r;
  }
  SetCentreLineValues(record.centreLine, record.centre, record.second.r);
}

// The host calls this during point input with the record whose centre it updates; the drill circle
// is built from the centre before fitting, the chamfer circle is drawn only for chamfer 2, and the
// centre line as construction. Always returns 0.
int32_t DrawHolePreview(void* data) {
  auto* record = static_cast<HoleTopViewRecord*>(data);
  CircleData drill{record->centre.x, record->centre.y, record->r};
  HostDrawPreview(kTypeCircle, &drill, kPreviewOutline, kTypeCircle);
  FitHoleRecord(*record);
  if (record->chamfer == 2) HostDrawPreview(kTypeCircle, &record->second, kPreviewOutline, kTypeCircle);
  HostDrawPreview(kTypeCentreLine, &record->centreLine, kPreviewConstruction, kTypeCentreLine);
  return 0;
}
