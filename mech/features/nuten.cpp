// Command 122: keyways.
#include "mech/features/nuten.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "foundation/attribute_settings.h"
#include "foundation/drawing_scale.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/features/feature_commands.h"
#include "mech/features/hole_placement.h"
#include "mech/features/hole_table.h"
#include "mech/features/keyway_table.h"
#include "mech/help_topics.h"
#include "platform/dialog/typed_number.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

constexpr const char* kSection = "Nuten";
// Language key of the dialog's texts.
constexpr const char* kLanguage = "122";
constexpr const char* kHatchSection = "Schraffur";
constexpr const char* kGroupName = "NutQuerschnitt.MAC";
// The first message answers a chosen diameter; the second answers a type change and asks for
// manual entry.
constexpr const char* kNoValues = "Für den Durchmesser keine Werte in der Datenbank gefunden";
constexpr const char* kNoValuesTypeChanged =
    "Für den Durchmesser keine Werte in der Datenbank gefunden!\n\n Bitte manuell eintragen.";
constexpr const char* kWidthNotBelowDiameter = "Die Nutbreite muss kleiner als der Durchmesser sein.";
// Placement: the group scaled as given, placed by the user at its centre.
constexpr int32_t kPlaceByUser = 138;
// The hatch's pattern and its line style when the settings hold none.
constexpr const char* kHatchPattern = "TYP1";
constexpr int kHatchLineStyle = 2;
// Id of the picture control that ShowPicture fills.
constexpr int kPicture = 251;
// Buffer size for the type list read from [Feder_Typ].
constexpr int kTypeListBytes = 256;

qv::DialogTemplate NutenTemplate() {
  using qv::ControlKind;
  return {CNuten::IDD, "Nuten", {0, 0, 260, 150}, {
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {200, 10, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {200, 28, 50, 14}, {}},
      {kFeatureOptionsButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {200, 46, 50, 14}, {}},
      {kFeatureHelpButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {200, 64, 50, 14}, {}},
      {CNuten::kShaftKeyway, ControlKind::RadioButton, "", WS_GROUP | WS_TABSTOP, {10, 10, 180, 10}, {}},
      {CNuten::kHubKeyway, ControlKind::RadioButton, "", 0, {10, 22, 180, 10}, {}},
      {CNuten::kType, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {10, 38, 180, 60}, {}},
      {1041, ControlKind::Static, "", 0, {10, 56, 60, 8}, {}},
      {CNuten::kDiameter, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {75, 54, 50, 80}, {}},
      {1037, ControlKind::Static, "", 0, {10, 72, 60, 8}, {}},
      {CNuten::kWidth, ControlKind::Edit, "", WS_TABSTOP, {75, 70, 50, 12}, {}},
      {1040, ControlKind::Static, "", 0, {10, 88, 60, 8}, {}},
      {CNuten::kHeight, ControlKind::Edit, "", WS_TABSTOP, {75, 86, 50, 12}, {}},
      {1039, ControlKind::Static, "", 0, {10, 104, 60, 8}, {}},
      {CNuten::kDepth, ControlKind::Edit, "", WS_TABSTOP, {75, 102, 50, 12}, {}},
      {kPicture, ControlKind::Picture, "", 0, {135, 85, 60, 60}, {}},
  }};
}

// Controls whose captions come from the language texts under these keys.
std::vector<FeatureText> NutenTexts() {
  return {{CNuten::kShaftKeyway, "2", ""}, {CNuten::kHubKeyway, "3", ""}, {1041, "4", ""},
          {1037, "5", ""},                 {1040, "6", ""},               {1039, "7", ""}};
}

// The host evaluates the text; the result stays 0.0 unless the host writes one.
double HostNumber(const std::string& text) {
  double value = 0.0;
  HostEvaluateNumber(text.c_str(), &value);
  return value;
}

}  // namespace

// Vertices are (rise, x, y) about the shaft centre. k is the height at which a chord of width b
// meets the circle, and the first arc bows by R + k round the circle's underside to the chord's
// other end; two lines then close the slot. For d 20, b 6 and t1 3.5: R is 10, k ≈ 9.54, and the
// slot floor lies at 6.5. For a hub with H 22.8, the floor lies at 12.8, above the bore. asin
// needs b below d, which OnOK checks.
std::vector<PolylineVertex> KeywayOutline(int kind, double d, double b, double height, double depth) {
  const double R = d / 2.0;
  const double k = R * std::cos(std::asin(b / d));
  const double bottom = kind == 1 ? R - depth : height - R;
  return {{0.0, b / 2.0, k}, {R + k, -b / 2.0, k}, {0.0, -b / 2.0, bottom}, {0.0, b / 2.0, bottom},
          {0.0, b / 2.0, k}};
}

// The stored texts are kept apart from their numbers so that OnInitDialog can show them exactly as
// saved.
CNuten::CNuten(CWnd* /*parent*/)
    : CFeatureDialog(NutenTemplate(), kLanguage, "", kelvrin_help::kNuten, NutenTexts()) {
  m_Typ = ReadInt(kSection, "Typ", 1);
  storedWidth_ = ReadString(kSection, "Breite", "");
  storedHeight_ = ReadString(kSection, "Hoehe", "");
  storedDepth_ = ReadString(kSection, "Tiefe", "");
  m_Breite = FeatureNumber(storedWidth_);
  m_Hoehe = FeatureNumber(storedHeight_);
  m_Tiefe = FeatureNumber(storedDepth_);
  m_Durchmesser = ReadString(kSection, "Durchmesser", "");
  m_Federtyp = ReadString(kSection, "Federtyp", "");
  MapClick(kShaftKeyway, &CNuten::OnShaftKeyway);
  MapClick(kHubKeyway, &CNuten::OnHubKeyway);
  MapSelChange(kDiameter, &CNuten::OnDiameterChosen);
  MapSelChange(kType, &CNuten::OnTypeChosen);
  for (int id : {kWidth, kHeight, kDepth, kDiameter}) MapNumberField(id);
}

BOOL CNuten::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowTexts();
  ShowKind();
  SetDlgItemText(kWidth, storedWidth_.c_str());
  SetDlgItemText(kHeight, storedHeight_.c_str());
  SetDlgItemText(kDepth, storedDepth_.c_str());
  ShowPicture(kPicture);
  table_ = KeywayTablePath();
  auto* types = static_cast<CComboBox*>(GetDlgItem(kType));
  AddComboEntries(types, ReadTableList(table_, "Feder_Typ", 0, "", kTypeListBytes));
  // The first type is selected, then the stored one if the list holds it, since SelectString
  // leaves the selection alone when nothing matches.
  types->SetCurSel(0);
  types->SelectString(-1, m_Federtyp.c_str());
  FillDiameters();
  auto* diameters = static_cast<CComboBox*>(GetDlgItem(kDiameter));
  diameters->SelectString(-1, m_Durchmesser.c_str());
  // The text is set after the selection so that a stored diameter missing from the list still
  // shows.
  diameters->SetWindowText(m_Durchmesser.c_str());
  return TRUE;
}

void CNuten::DoDataExchange(CDataExchange* pDX) {
  if (!pDX->m_bSaveAndValidate) return;  // the edits show the stored texts as they are
  DDX_Text(pDX, kWidth, m_Breite);
  // The width is taken and checked for both kinds.
  ValidatePositiveSize(pDX, m_Breite);
  // The kind's own field is taken and checked; the disabled one, which the user cannot mend, keeps its value
  // unless it holds a number.
  const int used = m_Typ == 1 ? kDepth : kHeight;
  const int unused = m_Typ == 1 ? kHeight : kDepth;
  double& usedValue = m_Typ == 1 ? m_Tiefe : m_Hoehe;
  DDX_Text(pDX, used, usedValue);
  ValidatePositiveSize(pDX, usedValue);
  TakeNumber(unused, m_Typ == 1 ? m_Hoehe : m_Tiefe);
  DDX_CBString(pDX, kDiameter, m_Durchmesser);
  qv::DDV_TypedNumber(pDX, m_Durchmesser);
  ValidatePositiveSize(pDX, FeatureNumber(m_Durchmesser));
  DDX_CBString(pDX, kType, m_Federtyp);
}

void CNuten::TakeNumber(int id, double& value) const {
  if (const std::optional<double> number = qv::ReadTypedNumber(ControlText(id))) value = *number;
}

void CNuten::ShowKind() {
  // Kind 1 is the shaft keyway and edits the depth; kind 2 edits the height; only the chosen
  // kind's field is enabled, matching DoDataExchange.
  CheckRadioButton(kShaftKeyway, kHubKeyway, m_Typ == 1 ? kShaftKeyway : kHubKeyway);
  EnableControl(kHeight, m_Typ != 1);
  EnableControl(kDepth, m_Typ == 1);
}

void CNuten::OnShaftKeyway() {
  m_Typ = 1;
  ShowKind();
}

void CNuten::OnHubKeyway() {
  m_Typ = 2;
  ShowKind();
}

// During a selection change the combo's edit still holds the old text, so the chosen entry is read
// from the list.
void CNuten::OnDiameterChosen() {
  auto* diameters = static_cast<CComboBox*>(GetDlgItem(kDiameter));
  CString entry;
  if (diameters->GetCurSel() >= 0) diameters->GetLBText(diameters->GetCurSel(), entry);
  LookupKeywayDimensions(HostNumber(entry), kNoValues);
}

void CNuten::OnTypeChosen() { ChangeKeywayType(); }

// A hit fills all three edits in %f form (6 as 6.000000), the disabled one too, so both kinds get
// a proposal; a miss shows the message and leaves the edits as they are.
void CNuten::LookupKeywayDimensions(double d, const char* message) {
  KeywayDimensions found;
  if (FindKeywayDimensions(table_, m_Federtyp, d, found) != KeywayLookup::kFound) {
    AfxMessageBox(message, MB_OK);
    return;
  }
  SetDlgItemText(kWidth, qv::Printf("%f", found.width).c_str());
  SetDlgItemText(kHeight, qv::Printf("%f", found.height).c_str());
  SetDlgItemText(kDepth, qv::Printf("%f", found.depth).c_str());
}

void CNuten::ChangeKeywayType() {
  auto* types = static_cast<CComboBox*>(GetDlgItem(kType));
  // Read from the list for the same reason as in OnDiameterChosen.
  if (types->GetCurSel() >= 0) types->GetLBText(types->GetCurSel(), m_Federtyp);
  const std::string diameter = ControlText(kDiameter);
  // The lookup uses the diameter text from before the refill for the new type, and that text is
  // put back afterwards even when the new range no longer offers it.
  LookupKeywayDimensions(HostNumber(diameter), kNoValuesTypeChanged);
  FillDiameters();
  auto* diameters = static_cast<CComboBox*>(GetDlgItem(kDiameter));
  diameters->SelectString(-1, diameter.c_str());
  diameters->SetWindowText(diameter.c_str());
}

void CNuten::FillDiameters() {
  auto* diameters = static_cast<CComboBox*>(GetDlgItem(kDiameter));
  diameters->ResetContent();
  const std::string type = ControlText(kType);
  // On the first fill m_Federtyp may be empty, and the type combo's text stands in.
  if (m_Federtyp.empty()) m_Federtyp = type;
  const ShaftDiameters offered = ReadShaftDiameters(table_, m_Federtyp);
  AddComboEntries(diameters, offered.texts);
  if (offered.firstQualifies) diameters->SetCurSel(0);
}

void CNuten::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  if (!UpdateData(TRUE)) return;
  // The width must stay below the diameter, which also keeps asin in KeywayOutline defined.
  if (m_Breite >= FeatureNumber(m_Durchmesser)) {
    AfxMessageBox(kWidthNotBelowDiameter, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(Profile());
    WriteInt(kSection, "Typ", m_Typ);
    WriteDouble(kSection, "Breite", m_Breite);
    WriteString(kSection, "Durchmesser", m_Durchmesser);
    WriteDouble(kSection, "Tiefe", m_Tiefe);
    WriteDouble(kSection, "Hoehe", m_Hoehe);
    WriteString(kSection, "Federtyp", m_Federtyp);
  }
  // Drawn before the dialog ends, from the values UpdateData has just taken.
  DrawCrossSection();
  EndDialog(IDOK);
}

void CNuten::DrawCrossSection() {
  const std::string profile = Profile();
  AttributeSet outline{};
  AttributeSet hatch{};
  ReadAttributeSet(&outline, kSectionBodyEdges, profile.c_str());
  // Outline attributes come from the body edges section and the hatch's from [Schraffur], whose
  // "Lstyle" key defaults to 2.
  ReadAttributeSet(&hatch, kHatchSection, profile.c_str());
  hatch.lineStyle = static_cast<uint8_t>(GetPrivateProfileIntA(kHatchSection, "Lstyle", kHatchLineStyle,
                                                               profile.c_str()));

  std::vector<PolylineVertex> vertices =
      KeywayOutline(m_Typ, FeatureNumber(m_Durchmesser), m_Breite, m_Hoehe, m_Tiefe);
  FeatureElements elements;
  elements.AddPolyline(outline, vertices);
  // Only the shaft keyway is hatched; the hub's bore stays an outline.
  if (m_Typ == 1) {
    // The host completes the hatch as it creates it; the element itself is taken back at once.
    HatchData record{};
    record.pattern1 = 1.0;
    std::snprintf(record.patternName, sizeof record.patternName, "%s", kHatchPattern);
    record.vertexCount = static_cast<int16_t>(vertices.size());
    // The record points into vertices, which lives until the group is inserted.
    record.vertices = vertices.data();
    SideBlock side = IdentitySideBlock();
    HostCreateElement(kTypeHatch, nullptr, &record, nullptr, &side, 0);
    HostFinishChanges();
    HostExecuteCommand("Undo");
    elements.AddHatch(hatch, record);
  }
  PlacementBlock placement{};
  // The scale that RunNutenCommand checked before opening the dialog.
  placement.scale = GetDrawingUnitScale();
  placement.flags = kPlaceByUser;
  elements.Insert(kGroupName, placement);
}

int16_t RunNutenCommand() {
  // The keyway goes in at the drawing's unit scale: with none usable the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return 1;
  auto dialog = std::make_unique<CNuten>();
  // 1 for a cancelled dialog, 0 once the cross-section was drawn.
  return dialog->DoModal() == IDCANCEL ? 1 : 0;
}
