// Command 133: reference and zero points.
#include "mech/features/ref_punkte.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "foundation/attribute_settings.h"
#include "foundation/drawing_scale.h"
#include "foundation/ini_texts.h"
#include "foundation/leave_focused_field.h"
#include "foundation/settings_save.h"
#include "mech/features/feature_commands.h"
#include "mech/features/hole_placement.h"
#include "mech/help_topics.h"
#include "platform/profile.h"

namespace {

// Section of the settings file that holds D1, D2 and Typ between runs; the constructor reads it
// and OnOK writes it.
constexpr const char* kRefPointSection = "RefPunkte";
constexpr const char* kRefPointLanguage = "133";
constexpr const char* kTitle = "Referenz- und Nullpunkte";
// Attribute sections read in DrawReferenceSymbol, one for the fill and one for the circles and
// cross lines.
constexpr const char* kFillSection = "Schraffur";
constexpr const char* kThinSection = "VODADOZ-VOLLLINIE";
constexpr const char* kFillPattern = "_SOLID_";
// Placement: scale given, the user places the symbol at its centre.
constexpr int32_t kRefPointPlaceByUser = 138;
// Places after the decimal point when a diameter field is rewritten on losing focus.
constexpr int kDecimals = 6;
// Indexed by symbol minus 1: 1 the coordinate zero point, 2 the workpiece zero point, 3 the
// reference point, in the order of the radio buttons.
constexpr const char* kGroupNames[] = {"Koordinatennullpunkt.MAC", "Werkstuecknullpunkt.MAC", "Referenzpunkt.MAC"};

// The first radio button carries WS_GROUP, so the three form one group for CheckRadioButton; their
// captions are empty here and listed in RefPunkteTexts.
qv::DialogTemplate RefPunkteTemplate() {
  using qv::ControlKind;
  return {CRefPunkte::IDD, kTitle, {0, 0, 260, 120}, {
      {IDOK, ControlKind::PushButton, "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, {200, 10, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {200, 28, 50, 14}, {}},
      {kFeatureOptionsButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {200, 46, 50, 14}, {}},
      {kFeatureHelpButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {200, 64, 50, 14}, {}},
      {CRefPunkte::kZeroPoint, ControlKind::RadioButton, "", WS_GROUP | WS_TABSTOP, {10, 10, 110, 10}, {}},
      {CRefPunkte::kWorkpieceZero, ControlKind::RadioButton, "", 0, {10, 24, 110, 10}, {}},
      {CRefPunkte::kReferencePoint, ControlKind::RadioButton, "", 0, {10, 38, 110, 10}, {}},
      {273, ControlKind::Picture, "", 0, {125, 8, 14, 14}, {}},
      {274, ControlKind::Picture, "", 0, {125, 22, 14, 14}, {}},
      {275, ControlKind::Picture, "", 0, {125, 36, 14, 14}, {}},
      {1039, ControlKind::GroupBox, "", 0, {5, 55, 180, 50}, {}},
      {1037, ControlKind::Static, "", 0, {10, 68, 70, 8}, {}},
      {CRefPunkte::kDiameter1, ControlKind::Edit, "", WS_TABSTOP, {85, 66, 50, 12}, {}},
      {1038, ControlKind::Static, "", 0, {10, 86, 70, 8}, {}},
      {CRefPunkte::kDiameter2, ControlKind::Edit, "", WS_TABSTOP, {85, 84, 50, 12}, {}},
  }};
}

// Labels of the size group, both diameter fields and the three radio buttons, each with a key and
// its German text.
std::vector<FeatureText> RefPunkteTexts() {
  return {{1037, "2", "Durchmesser 1"},        {1038, "3", "Durchmesser 2"},
          {1039, "4", "Größe"},                {CRefPunkte::kZeroPoint, "5", "Koordinatennullpunkt"},
          {CRefPunkte::kWorkpieceZero, "6", "Werkstücknullpunkt"}, {CRefPunkte::kReferencePoint, "7", "Referenzpunkt"}};
}

// A stored symbol outside 1 to 3 is the reference point.
int KnownSymbol(int symbol) { return symbol >= 1 && symbol <= 3 ? symbol : 3; }

}  // namespace

// Vertices are {segment, x, y}, starting and ending at the centre. With r1 = 5, h = (1 - cos 45°)
// * 5 ≈ 1.46, the rise of the arc over a quarter's chord. Symbol 1 fills the quarter from (-r1, 0)
// to (0, r1) and symbol 2 the one from (r1, 0) to (0, -r1). Any other symbol fills both, crossing
// the centre from (0, -r1) to (0, r1) and running the second arc backwards with -h.
std::vector<PolylineVertex> ReferenceFillBoundary(int symbol, double r1) {
  const double h = (1.0 - std::cos(std::acos(-1.0) / 4.0)) * r1;
  switch (symbol) {
    case 1: return {{0, 0, 0}, {0, -r1, 0}, {h, 0, r1}, {0, 0, 0}};
    case 2: return {{0, 0, 0}, {0, r1, 0}, {h, 0, -r1}, {0, 0, 0}};
    default: return {{0, 0, 0}, {0, r1, 0}, {h, 0, -r1}, {0, 0, r1}, {-h, -r1, 0}, {0, 0, 0}};
  }
}

void DrawReferenceSymbol(int symbol, double d1, double d2, double s) {
  // Out-of-range values become 3, so the group-name index below stays within 0 to 2.
  symbol = KnownSymbol(symbol);
  const std::string profile = CFeatureDialog::Profile();
  AttributeSet thin{};
  AttributeSet fill{};
  ReadAttributeSet(&thin, kThinSection, profile.c_str());
  ReadAttributeSet(&fill, kFillSection, profile.c_str());
  // Radii from the typed diameters; e.g. d1 = 10 and d2 = 12 give circles of 5 and 6 and a cross
  // from -6 to 6 on each axis.
  const double r1 = d1 / 2.0;
  const double r2 = d2 / 2.0;

  std::vector<PolylineVertex> boundary = ReferenceFillBoundary(symbol, r1);
  HatchData record{};
  // The hatch pattern is scaled by the drawing-unit factor, not by the symbol size.
  record.pattern1 = s;
  std::snprintf(record.patternName, sizeof record.patternName, "%s", kFillPattern);
  record.vertexCount = static_cast<int16_t>(boundary.size());
  // The record points into boundary, which lives until the function returns, after the insertion.
  record.vertices = boundary.data();

  FeatureElements elements;
  elements.AddHatch(fill, record);
  elements.AddCircle(thin, {0.0, 0.0, r1});
  // The reference point (3) has only the r1 circle, so its cross reaches r2 - r1 beyond it; the
  // zero points also get the r2 circle.
  if (symbol != 3) elements.AddCircle(thin, {0.0, 0.0, r2});
  elements.AddLine(thin, {0.0, r2, 0.0, -r2});
  elements.AddLine(thin, {r2, 0.0, -r2, 0.0});
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.flags = kRefPointPlaceByUser;
  elements.Insert(kGroupNames[symbol - 1], placement);
}

CRefPunkte::CRefPunkte(CWnd* /*parent*/)
    : CFeatureDialog(RefPunkteTemplate(), kRefPointLanguage, kTitle, kelvrin_help::kRefPunkte, RefPunkteTexts()) {
  // The stored texts are kept so the edits show them unchanged, as DoDataExchange does not load
  // them; the defaults are 10 and 12.
  storedD1_ = ReadString(kRefPointSection, "D1", "10");
  storedD2_ = ReadString(kRefPointSection, "D2", "12");
  m_D1 = FeatureNumber(storedD1_);
  m_D2 = FeatureNumber(storedD2_);
  // A stored type outside 1 to 3 becomes 3; the cast truncates, so a stored 2.7 becomes 2.
  m_Typ = KnownSymbol(static_cast<int>(FeatureNumber(ReadString(kRefPointSection, "Typ", "3"))));
  MapClickRange(kZeroPoint, kReferencePoint, &CRefPunkte::OnSymbolChosen);
  // Leaving either diameter edit rewrites its text with kDecimals places.
  MapEvent(kDiameter1, qv::ControlEvent::KillFocus, [this] { OnDiameterLeft(kDiameter1); });
  MapEvent(kDiameter2, qv::ControlEvent::KillFocus, [this] { OnDiameterLeft(kDiameter2); });
}

BOOL CRefPunkte::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowTexts();
  SetDlgItemText(kDiameter1, storedD1_.c_str());
  SetDlgItemText(kDiameter2, storedD2_.c_str());
  // Typ 1 to 3 checks ids 1007 to 1009; e.g. Typ 2 checks kWorkpieceZero.
  CheckRadioButton(kZeroPoint, kReferencePoint, kZeroPoint + m_Typ - 1);
  return TRUE;
}

void CRefPunkte::DoDataExchange(CDataExchange* pDX) {
  if (!pDX->m_bSaveAndValidate) return;  // the edits show the stored texts as they are
  DDX_Text(pDX, kDiameter1, m_D1);
  // A failed check makes UpdateData fail, so OnOK returns with the dialog open and nothing
  // written.
  ValidatePositiveSize(pDX, m_D1);
  DDX_Text(pDX, kDiameter2, m_D2);
  ValidatePositiveSize(pDX, m_D2);
}

// Radio ids 1007 to 1009 map back to types 1 to 3, e.g. 1009 gives 3.
void CRefPunkte::OnSymbolChosen(UINT id) { m_Typ = static_cast<int>(id) - kZeroPoint + 1; }

void CRefPunkte::OnDiameterLeft(UINT id) { ReformatNumberField(m_hWnd, static_cast<int>(id), kDecimals); }

void CRefPunkte::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  if (!UpdateData(TRUE)) return;
  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(Profile());
    WriteDouble(kRefPointSection, "D1", m_D1);
    WriteDouble(kRefPointSection, "D2", m_D2);
    WriteInt(kRefPointSection, "Typ", m_Typ);
  }
  EndDialog(IDOK);
}

int16_t RunRefPunkteCommand() {
  // The fill's pattern is scaled to the drawing's unit: with no usable scale the command ends before its dialog.
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  // Returns 1 both with no usable scale and on cancel, and 0 after the symbol is inserted.
  if (!unitScale) return 1;
  const double s = *unitScale;
  // Loads the host prompt text from the strings file before the dialog opens.
  IniToHostPrompt(kTitle, kRefPointLanguage, "1", CFeatureDialog::StringsFile().c_str());
  auto dialog = std::make_unique<CRefPunkte>();
  if (dialog->DoModal() == IDCANCEL) return 1;
  // The values stay readable after DoModal returns because the dialog object is still owned here.
  DrawReferenceSymbol(dialog->m_Typ, dialog->m_D1, dialog->m_D2, s);
  return 0;
}
