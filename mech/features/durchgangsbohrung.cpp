// Command 123: through and blind holes.
#include "mech/features/durchgangsbohrung.h"

#include <memory>

#include "foundation/drawing_scale.h"
#include "foundation/ini_texts.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "foundation/settings_save.h"
#include "mech/features/feature_commands.h"
#include "mech/features/hole_table.h"
#include "mech/help_topics.h"
#include "platform/dialog/typed_number.h"
#include "platform/profile.h"

using namespace hole_ids;

namespace {

// Section of the settings file that OnOK writes the dialog's values to.
constexpr const char* kSection = "Durchgangsbohrung";
constexpr const char* kLanguage = "123";
// Selected when the dialog opens; together they name the first size list read from the hole table.
constexpr const char* kNormShown = "Durchgangsloch EN 20 273";
constexpr const char* kExecutionShown = "mittel";
// Bitmap of the dialog's picture.
constexpr int kPicture = 255;

// HoleDialogControls gives the part shared with the other hole dialogs, and the norm and execution
// combos, their labels, the point-angle label and the picture are added here.
qv::DialogTemplate BohrungTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t{CDBohrung::IDD, "Durchgangsbohrung", {0, 0, 260, 150},
                       HoleDialogControls({"1", "2", "3"}, CBS_DROPDOWN | CBS_SORT)};
  t.controls.push_back({1040, ControlKind::Static, "Typ", 0, {100, 30, 60, 8}, {}});
  t.controls.push_back({CDBohrung::kNorm, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP,
                        {100, 40, 90, 60}, {}});
  t.controls.push_back({1041, ControlKind::Static, "Ausführung", 0, {100, 85, 60, 8}, {}});
  t.controls.push_back({CDBohrung::kExecution, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP,
                        {100, 95, 90, 60}, {}});
  t.controls.push_back({1038, ControlKind::Static, "Spitzenwinkel", 0, {145, 70, 50, 8}, {}});
  t.controls.push_back({kPicture, ControlKind::Picture, "", 0, {200, 90, 50, 50}, {}});
  return t;
}

// Each entry is a control, its key in language section 123 and its German default; 1038 is the
// point-angle label that BohrungTemplate adds.
std::vector<FeatureText> BohrungTexts() {
  return {{kTopView, "2", "Draufsicht"},       {kSideView, "3", "Seitenansicht"},
          {kSizeLabel, "4", "Durchmesser"},    {kChamfer, "5", "mit Fase"},
          {kBlind, "6", "Sacklochbohrung"},    {1038, "7", "Spitzenwinkel"},
          {kViewGroup, "8", "Ansicht"},        {kHidingArea, "9", "mit Verdeckungsfläche"},
          {kOutlineNotRedrawn, "9a", "Kontur nicht nachzeichnen"}, {kCentreLine, "10", "mit Mittellinie"}};
}

// The hole table section holding one norm's sizes for one execution, e.g. "Durchgangsloch EN 20
// 273-mittel".
std::string SizeSection(const std::string& norm, const std::string& execution) { return norm + "-" + execution; }

}  // namespace

// The parent argument is not passed on.
CDBohrung::CDBohrung(CWnd* /*parent*/)
    : CHoleDialog(BohrungTemplate(), kSection, kLanguage, "OrnivoBohrung", kelvrin_help::kDurchgangsbohrung,
                  BohrungTexts(), {kPointAngle}) {
  MapSelChange(kNorm, &CDBohrung::OnNormChanged);
  MapSelChange(kExecution, &CDBohrung::OnExecutionChanged);
  MapNumberField(kSize);
  MapNumberField(kPointAngle);
  MapNumberField(kChamferWidth);
}

BOOL CDBohrung::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowTexts();
  ShowStates();
  ShowPicture(kPicture);
  // The hole type read from the table (key 1, default "Bohrung") names the lists, e.g.
  // "Bohrung_Norm" and "Bohrung_Ausführung".
  table_ = HoleTablePath("");
  holeType_ = HoleTypeName(table_, "1", "Bohrung");
  auto* norms = static_cast<CComboBox*>(GetDlgItem(kNorm));
  auto* executions = static_cast<CComboBox*>(GetDlgItem(kExecution));
  AddComboEntries(norms, ReadHoleList(holeType_ + "_Norm"));
  // SelectString with -1 searches the whole list; a name missing from it leaves the selection
  // unchanged.
  norms->SelectString(-1, kNormShown);
  AddComboEntries(executions, ReadHoleList(holeType_ + "_Ausführung"));
  executions->SelectString(-1, kExecutionShown);
  // Filled from the section of the two shown names; unlike FillDiameters, nothing is preselected
  // here.
  AddComboEntries(static_cast<CComboBox*>(GetDlgItem(kSize)),
                  ReadRecordSizes(table_, SizeSection(ControlText(kNorm), ControlText(kExecution))));
  // Returning TRUE leaves the focus to the default control.
  return TRUE;
}

void CDBohrung::DoDataExchange(CDataExchange* pDX) {
  ExchangeHoleValues(pDX);
  // Validation runs only when values are read back from the controls.
  if (!pDX->m_bSaveAndValidate) return;
  // A hole needs a diameter: a number above 0, taken only whole.
  pDX->PrepareCtrl(kSize);
  qv::DDV_TypedNumber(pDX, m_Durchmesser);
  ValidatePositiveSize(pDX, FeatureNumber(m_Durchmesser));
}

void CDBohrung::OnNormChanged() {
  auto* executions = static_cast<CComboBox*>(GetDlgItem(kExecution));
  // The execution list is read by hole type alone, not by norm, so a norm change refills the same
  // entries and selects the first.
  executions->ResetContent();
  AddComboEntries(executions, ReadHoleList(holeType_ + "_Ausführung"));
  executions->SetCurSel(0);
  // The size section pairs this execution with the newly selected norm.
  FillDiameters(ControlText(kExecution));
}

void CDBohrung::OnExecutionChanged() { FillDiameters(ControlText(kExecution)); }

void CDBohrung::FillDiameters(const std::string& execution) {
  auto* sizes = static_cast<CComboBox*>(GetDlgItem(kSize));
  sizes->ResetContent();
  const std::vector<std::string> entries = ReadRecordSizes(table_, SizeSection(ControlText(kNorm), execution));
  // An execution without sizes leaves the size list empty, with nothing selected.
  if (entries.empty()) return;
  AddComboEntries(sizes, entries);
  sizes->SetCurSel(0);
}

void CDBohrung::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  // A failed validation keeps the dialog open and writes nothing.
  if (!UpdateData(TRUE)) return;
  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(Profile());
    WriteInt(kSection, "Typ", m_Typ);
    WriteInt(kSection, "Fase", m_Fase);
    WriteString(kSection, "Durchmesser", m_Durchmesser);
    WriteDouble(kSection, "Fasenbreite", m_Fasenbreite);
    WriteString(kSection, "Spitzenwinkel", m_Spitzenwinkel);
    WriteInt(kSection, "Sackloch", m_Sackloch);
    WriteInt(kSection, "Flaeche", m_Flaeche);
    WriteInt(kSection, "FlaecheZeichnen", m_FlaecheZeichnen);
    WriteInt(kSection, "Mittellinie", m_Mittellinie);
  }
  // Placing runs before EndDialog, so the point input happens while the dialog still exists.
  Place();
  EndDialog(IDOK);
}

void CDBohrung::Place() {
  // All drawn sizes are scaled by s; e.g. diameter 10 at s 1 gives r 5.
  const double s = GetDrawingUnitScale();
  const double d = FeatureNumber(m_Durchmesser);
  const double r = d / 2.0 * s;
  const double c = s * DrawnChamferWidth();
  FeatureAttributes sets = ReadFeatureAttributes();
  IniToHostPrompt("Bohrungen", kLanguage, "11", StringsFile().c_str());

  // Typ 1 places circles in top view around picked centres, repeated by the loop; any other Typ
  // goes on to the side view.
  if (m_Typ == 1) {
    HoleTopViewRecord record;
    record.r = r;
    record.chamfer = static_cast<int16_t>(m_Fase);
    // The chamfer circle lies outside the hole by the chamfer width: r 5, width 1 and s 1 give 6.
    record.second.r = r + s * m_Fasenbreite;
    const double chamferRadius = record.second.r;
    const TopViewLoop loop{kLanguage, {"12", "Mittelpunkt", "13", "Neu ansetzen"}, &record.centre, DrawHolePreview,
                           &record, "OrnivoBohrung.MAC", kPlaceHoleTopView};
    RunTopViewLoop(loop, [&](FeatureElements& elements) {
      // Reset before each fit, so every placement starts from the radius set above, not from the
      // previous fit.
      record.second.r = chamferRadius;
      FitHoleRecord(record);
      elements.AddCircle(sets.thick, {record.centre.x, record.centre.y, r});
      // Only chamfer value 2 draws the outer circle; value 2 also selects the chamfer lines in
      // side view.
      if (record.chamfer == 2) elements.AddCircle(sets.thick, record.second);
      if (m_Mittellinie != 0) elements.AddCentreLine(sets.centreMark, record.centreLine);
    });
    return;
  }

  const SideViewLoop loop{kLanguage, {"14", "1. Punkt", "15", "Abbrechen"}, {"16", "End.-Punkt", "15", "Abbrechen"},
                          "OrnivoBohrung.Mac", m_Flaeche != 0, static_cast<uint8_t>(m_FlaecheZeichnen),
                          m_Mittellinie != 0, s};
  const bool chamferLines = m_Fase == 2;
  const double angle = PointAngle();
  RunSideViewLoop(loop, sets, [&](double depth) -> std::optional<SideViewHole> {
    SideViewHole hole;
    // Sackloch 0 gives a through hole over the whole depth. Otherwise the hole gets an entry
    // chamfer and a body whose drill point ends s times DrillPointLength(d, angle) beyond the
    // depth.
    if (m_Sackloch == 0) {
      AddThroughHole(hole, sets.thick, r, c, depth, chamferLines);
    } else {
      AddEntryChamfer(hole, sets.thick, r, c, chamferLines);
      AddBlindHoleBody(hole, sets.thick, r, c, depth, depth + s * DrillPointLength(d, angle));
    }
    return hole;
  });
}

int16_t RunDurchgangsbohrungCommand() {
  // The hole is scaled to the drawing's unit: with no usable scale the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return 1;
  auto dialog = std::make_unique<CDBohrung>();
  // Any result but IDCANCEL gives 0.
  return dialog->DoModal() == IDCANCEL ? 1 : 0;
}
