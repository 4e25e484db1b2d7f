// Command 125: tapped holes.
#include "mech/features/gewindebohrung.h"

#include <cstdio>
#include <memory>

#include "foundation/drawing_scale.h"
#include "foundation/ini_texts.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/features/feature_commands.h"
#include "mech/features/hole_table.h"
#include "mech/help_topics.h"
#include "platform/number_text.h"
#include "platform/profile.h"

using namespace hole_ids;

namespace {

// The settings section in the profile where this dialog's values are read and written.
constexpr const char* kThreadSection = "Gewindebohrung";
// The language section, which also serves as the message section passed to ShowIniMessage.
constexpr const char* kThreadLanguage = "125";
// The thread type selected when the profile has no saved Gewindetyp.
constexpr const char* kThreadTypeShown = "Gewindebohrung DIN 13";
// The picture control's id, which is also the number of the bitmap resource it shows.
constexpr int kThreadPicture = 254;
// The thread of a top view: three quarters of a circle, from 174 to 84 degrees.
constexpr double kThreadArcStart = 3.036872898470133;
constexpr double kThreadArcEnd = 1.4660765716752369;

// The shared hole controls, with an editable drop-down for the size, plus a sorted type list, the
// point-angle label, the run-out field and the picture.
qv::DialogTemplate GewindeTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t{CGewindeBohrung::IDD, "Gewindebohrung", {0, 0, 260, 150},
                       HoleDialogControls({""}, CBS_DROPDOWN)};
  t.controls.push_back({1040, ControlKind::Static, "Typ", 0, {100, 30, 60, 8}, {}});
  t.controls.push_back({CGewindeBohrung::kThreadType, ControlKind::ComboBox, "",
                        CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {100, 40, 90, 60}, {}});
  t.controls.push_back({1091, ControlKind::Static, "Spitzenwinkel", 0, {145, 70, 50, 8}, {}});
  t.controls.push_back({1038, ControlKind::Static, "Auslauflänge       e", 0, {10, 85, 80, 8}, {}});
  t.controls.push_back({CGewindeBohrung::kRunOut, ControlKind::Edit, "", WS_TABSTOP, {100, 85, 40, 12}, {}});
  t.controls.push_back({kThreadPicture, ControlKind::Picture, "", 0, {200, 90, 50, 50}, {}});
  return t;
}

// Each control id paired with its key in section "125" and the text shown when the key is missing.
// Key "9a" sits beside "9".
std::vector<FeatureText> GewindeTexts() {
  return {{kTopView, "2", "Draufsicht"},    {kSideView, "3", "Seitenansicht"},
          {kSizeLabel, "4", "Durchmesser"}, {kChamfer, "5", "mit Fase"},
          {kBlind, "6", "Sacklochbohrung"}, {1091, "7", "Spitzenwinkel"},
          {1038, "11", "Auslauflänge       e"}, {1040, "18", "Typ"},
          {kHidingArea, "9", "mit Verdeckungsfläche"}, {kOutlineNotRedrawn, "9a", "Kontur nicht nachzeichnen"},
          {kCentreLine, "10", "mit Mittellinie"}};
}

// Example: the type "Gewindebohrung DIN 13" reads its sizes from the section
// "Regelgewinde-Gewindebohrung DIN 13" of the hole table.
std::string ThreadSection(const std::string& threadType) { return "Regelgewinde-" + threadType; }

// The top view's record and the thread arc about the same centre.
struct TappedHoleRecord {
  HoleTopViewRecord hole;
  ArcData thread{};
};

// The centre follows the mouse, so the chamfer circle, the thread arc and the centre line are
// moved to it before each draw. The centre line is sized by the thread radius, not the core
// radius.
void FitTappedRecord(TappedHoleRecord& record) {
  const PointXY centre = record.hole.centre;
  record.hole.second.cx = record.thread.cx = centre.x;
  record.hole.second.cy = record.thread.cy = centre.y;
  SetCentreLineValues(record.hole.centreLine, centre, record.thread.r);
}

// Draws the core circle at the current centre first. The record is then fitted so that the thread
// arc and the centre line follow the same point.
int32_t DrawTappedHolePreview(void* data) {
  auto* record = static_cast<TappedHoleRecord*>(data);
  CircleData core{record->hole.centre.x, record->hole.centre.y, record->hole.r};
  HostDrawPreview(kTypeCircle, &core, kPreviewOutline, kTypeCircle);
  FitTappedRecord(*record);
  HostDrawPreview(kTypeArc, &record->thread, kPreviewOutline, kTypeArc);
  HostDrawPreview(kTypeCentreLine, &record->hole.centreLine, kPreviewConstruction, kTypeCentreLine);
  return 0;
}

}  // namespace

// An empty saved Auslauf reads as 0. The size field is mapped three times (selection, change and
// edit update), so choosing a size or typing one both refresh the run-out length.
CGewindeBohrung::CGewindeBohrung(CWnd* /*parent*/)
    : CHoleDialog(GewindeTemplate(), kThreadSection, kThreadLanguage, "Gewindebohrungen", kelvrin_help::kGewindebohrung,
                  GewindeTexts(), {kPointAngle, kRunOut}) {
  m_Auslauf = FeatureNumber(ReadString(kThreadSection, "Auslauf", ""));
  m_Gewindetyp = ReadString(kThreadSection, "Gewindetyp", "");
  MapSelChange(kSize, &CGewindeBohrung::UpdateRunOutLength);
  MapChange(kSize, &CGewindeBohrung::UpdateRunOutLength);
  MapCommand(kSize, CBN_EDITUPDATE, &CGewindeBohrung::UpdateRunOutLength);
  MapSelChange(kThreadType, &CGewindeBohrung::FillThreadSizes);
  MapNumberField(kChamferWidth);
  MapNumberField(kRunOut);
}

// The order matters. The type must be selected before the sizes are filled, because the size list
// is read from the section of whatever text the type field then shows.
BOOL CGewindeBohrung::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowTexts();
  ShowStates();
  ShowPicture(kThreadPicture);
  table_ = HoleTablePath("");
  const std::string holeType = HoleTypeName(table_, "2", "Gewindebohrung");
  auto* types = static_cast<CComboBox*>(GetDlgItem(kThreadType));
  AddComboEntries(types, ReadHoleList(holeType + "_Ausführung"));
  types->SelectString(-1, m_Gewindetyp.empty() ? kThreadTypeShown : m_Gewindetyp.c_str());
  AddComboEntries(static_cast<CComboBox*>(GetDlgItem(kSize)),
                  ReadRecordSizes(table_, ThreadSection(ControlText(kThreadType))));
  return TRUE;
}

// On saving, the type is taken from the combo's text, so a typed type name is kept as typed.
void CGewindeBohrung::DoDataExchange(CDataExchange* pDX) {
  ExchangeHoleValues(pDX);
  DDX_Text(pDX, kRunOut, m_Auslauf);
  if (pDX->m_bSaveAndValidate) m_Gewindetyp = ControlText(kThreadType);
}

// A new type replaces the size list, selects its first entry and refreshes the run-out for it.
void CGewindeBohrung::FillThreadSizes() {
  auto* sizes = static_cast<CComboBox*>(GetDlgItem(kSize));
  sizes->ResetContent();
  AddComboEntries(sizes, ReadRecordSizes(table_, ThreadSection(ControlText(kThreadType))));
  sizes->SetCurSel(0);
  UpdateRunOutLength();
}

// When the table has no record for this type and size, the run-out field keeps its text.
void CGewindeBohrung::UpdateRunOutLength() {
  CDatenDat reader;
  if (!FindSizeRecord(reader, table_, ThreadSection(ControlText(kThreadType)), ControlText(kSize))) return;
  // Field 3 of the size record is the proposed run-out, written with six decimals: 2.5 shows as
  // "2.500000".
  SetDlgItemText(kRunOut, qv::Printf("%f", reader.GetDouble(3)));
}

void CGewindeBohrung::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  // A failed exchange or check keeps the dialog open and stores nothing.
  if (!UpdateData(TRUE)) return;
  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(Profile());
    WriteInt(kThreadSection, "Typ", m_Typ);
    WriteInt(kThreadSection, "Fase", m_Fase);
    WriteString(kThreadSection, "Durchmesser", m_Durchmesser);
    WriteDouble(kThreadSection, "Fasenbreite", m_Fasenbreite);
    WriteString(kThreadSection, "Spitzenwinkel", m_Spitzenwinkel);
    WriteInt(kThreadSection, "Sackloch", m_Sackloch);
    WriteDouble(kThreadSection, "Auslauf", m_Auslauf);
    WriteInt(kThreadSection, "Flaeche", m_Flaeche);
    WriteInt(kThreadSection, "FlaecheZeichnen", m_FlaecheZeichnen);
    WriteInt(kThreadSection, "Mittellinie", m_Mittellinie);
    WriteString(kThreadSection, "Gewindetyp", m_Gewindetyp);
  }
  // Field 1 of the record gives the core diameter and field 2 the nominal diameter, both in
  // millimetres.
  CDatenDat reader;
  if (FindSizeRecord(reader, table_, ThreadSection(m_Gewindetyp), m_Durchmesser)) {
    const double core = reader.GetDouble(1);
    Place(core, reader.GetDouble(2));
  } else {
    // A size the table does not hold has no core diameter to draw.
    ShowIniMessage("Ausgewählte Werte-Kombination nicht hinterlegt!", kThreadLanguage, "37", StringsFile().c_str());
  }
  // Ends with IDOK even when nothing was placed, so the command reports 0 in both cases.
  EndDialog(IDOK);
}

// Example with s = 1, core 10 and nominal 12: rk = 5 and rn = 6. The chamfer is drawn only when
// m_Fase is 2.
void CGewindeBohrung::Place(double coreDiameter, double nominalDiameter) {
  const double s = GetDrawingUnitScale();
  const double rk = coreDiameter / 2.0 * s;
  const double rn = nominalDiameter / 2.0 * s;
  const bool chamfer = m_Fase == 2;
  const double c = s * DrawnChamferWidth();
  FeatureAttributes sets = ReadFeatureAttributes();
  IniToHostPrompt("Gewindebohrungen", kThreadLanguage, "1", StringsFile().c_str());

  // Type 1 is the top view, placed by centre points. Any other type is the side view, placed by
  // two points.
  if (m_Typ == 1) {
    TappedHoleRecord record;
    record.hole.r = rk;
    record.hole.chamfer = static_cast<int16_t>(m_Fase);
    // The chamfer circle's radius is the core radius widened by the scaled chamfer width.
    record.hole.second.r = rk + s * m_Fasenbreite;
    // The arc is built at the origin; FitTappedRecord moves it to each placed centre.
    record.thread = {0.0, 0.0, rn, kThreadArcStart, kThreadArcEnd};
    const TopViewLoop loop{kThreadLanguage, {"13", "Mittelpunkt", "14", "Neu ansetzen"}, &record.hole.centre,
                           DrawTappedHolePreview, &record, "OrnivoBohrung.MAC", kPlaceHoleTopView};
    // Runs once per placed centre. The record is fitted first so that all four elements share that
    // centre.
    RunTopViewLoop(loop, [&](FeatureElements& elements) {
      FitTappedRecord(record);
      elements.AddCircle(sets.thick, {record.hole.centre.x, record.hole.centre.y, rk});
      elements.AddArc(sets.thin, record.thread);
      if (m_Mittellinie != 0) elements.AddCentreLine(sets.centreMark, record.hole.centreLine);
      if (chamfer) elements.AddCircle(sets.thick, record.hole.second);
    });
    return;
  }

  const SideViewLoop loop{kThreadLanguage, {"15", "1. Punkt", "16", "Abbrechen"},
                          {"17", "End.-Punkt", "16", "Abbrechen"}, "OrnivoBohrung.Mac", m_Flaeche != 0,
                          static_cast<uint8_t>(m_FlaecheZeichnen), m_Mittellinie != 0, s};
  // Where the 45 degree chamfer reaches the nominal diameter.
  const double threadStart = chamfer ? c - (rn - rk) : 0.0;
  // The run-out length is scaled to drawing units, like every other distance here.
  const double runOut = s * m_Auslauf;
  const double angle = PointAngle();
  RunSideViewLoop(loop, sets, [&](double depth) -> std::optional<SideViewHole> {
    SideViewHole hole;
    double threadEnd = depth;
    // Through hole: the thread runs to the far end. A chamfer there shortens it in mirror image to
    // the entry: depth 20, c 1.5, rn 6 and rk 5 give an end at 19.5.
    if (m_Sackloch == 0) {
      AddThroughHole(hole, sets.thick, rk, c, depth, chamfer);
      if (chamfer) threadEnd = depth - c + (rn - rk);
    } else {
      // Blind hole: the drilled bottom lies the run-out beyond the thread depth, and the drill
      // point goes past it. The thick line at depth, from -rn to rn, marks where the thread ends.
      const double bottom = depth + runOut;
      AddEntryChamfer(hole, sets.thick, rk, c, chamfer);
      AddBlindHoleBody(hole, sets.thick, rk, c, bottom, bottom + s * DrillPointLength(coreDiameter, angle));
      hole.lines.push_back({&sets.thick, {depth, -rn, depth, rn}});
    }
    // The two thin lines at ±rn are the thread's outer diameter. With a chamfer they start where
    // the chamfer reaches rn, for example at 0.5 for c = 1.5.
    hole.lines.push_back({&sets.thin, {threadStart, -rn, threadEnd, -rn}});
    hole.lines.push_back({&sets.thin, {threadStart, rn, threadEnd, rn}});
    return hole;
  });
}

int16_t RunGewindebohrungCommand() {
  // The hole is scaled to the drawing's unit: with no usable scale the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return 1;
  auto dialog = std::make_unique<CGewindeBohrung>();
  // Cancel gives 1 and OK gives 0, as for the other feature commands.
  return dialog->DoModal() == IDCANCEL ? 1 : 0;
}
