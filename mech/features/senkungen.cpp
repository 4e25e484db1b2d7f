// Command 124: counterbores and countersinks.
#include "mech/features/senkungen.h"

#include <cmath>
#include <memory>

#include "foundation/drawing_scale.h"
#include "foundation/geometry.h"
#include "foundation/ini_texts.h"
#include "foundation/input_functions.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/features/feature_commands.h"
#include "mech/features/hole_table.h"
#include "mech/help_topics.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

constexpr const char* kCountersinkSection = "Senkung";
constexpr const char* kCountersinkLanguage = "124";
constexpr const char* kGroupName = "OrnivoSenkung.mac";
constexpr int kCountersinkEntryBytes = 255;
constexpr int kExplanation1 = 1041;
constexpr int kExplanation2 = 1042;
constexpr int kCountersinkHidingArea = 1076;
constexpr int kCountersinkOutlineNotRedrawn = 1020;
constexpr int kCountersinkCentreLine = 1077;
constexpr int kPreviewPictures = 4;

qv::DialogTemplate SenkungTemplate() {
  using qv::ControlKind;
  return {CSenkungen::IDD, "Senkungen", {0, 0, 280, 170}, {
      {IDOK, ControlKind::PushButton, "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, {220, 10, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {220, 28, 50, 14}, {}},
      {kFeatureOptionsButton, ControlKind::PushButton, "Optionen", WS_TABSTOP, {220, 46, 50, 14}, {}},
      {kFeatureHelpButton, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {220, 64, 50, 14}, {}},
      {1037, ControlKind::Static, "Form", 0, {10, 5, 60, 8}, {}},
      {CSenkungen::kForm, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {10, 15, 90, 60}, {}},
      {1038, ControlKind::Static, "Ausführung", 0, {10, 32, 60, 8}, {}},
      {CSenkungen::kExecution, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {10, 42, 90, 60}, {}},
      {1039, ControlKind::Static, "Gewinde", 0, {10, 59, 60, 8}, {}},
      {CSenkungen::kThread, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {10, 69, 90, 60}, {}},
      {1044, ControlKind::GroupBox, "Ansicht", 0, {10, 88, 90, 36}, {}},
      {CSenkungen::kTopView, ControlKind::RadioButton, "Draufsicht", WS_GROUP | WS_TABSTOP, {15, 98, 80, 10}, {}},
      {CSenkungen::kSideView, ControlKind::RadioButton, "Seitenansicht", 0, {15, 110, 80, 10}, {}},
      {1043, ControlKind::Static, "Vorschau", 0, {110, 5, 60, 8}, {}},
      {CSenkungen::kPicture, ControlKind::PushButton, "", WS_TABSTOP, {110, 15, 100, 80}, {}},
      {1040, ControlKind::Static, "Erläuterung", 0, {110, 100, 60, 8}, {}},
      {kExplanation1, ControlKind::Static, "", 0, {110, 110, 160, 8}, {}},
      {kExplanation2, ControlKind::Static, "", 0, {110, 120, 160, 8}, {}},
      {kCountersinkHidingArea, ControlKind::CheckBox, "mit Verdeckungsfläche", WS_TABSTOP, {10, 130, 100, 10}, {}},
      {kCountersinkOutlineNotRedrawn, ControlKind::CheckBox, "Kontur nicht nachzeichnen", WS_TABSTOP,
       {20, 142, 100, 10}, {}},
      {kCountersinkCentreLine, ControlKind::CheckBox, "mit Mittellinie", WS_TABSTOP, {10, 154, 100, 10}, {}},
  }};
}

std::vector<FeatureText> SenkungTexts() {
  return {{1037, "2", "Form"},          {1038, "3", "Ausführung"},       {1039, "4", "Gewinde"},
          {1044, "5", "Ansicht"},       {CSenkungen::kTopView, "6", "Draufsicht"},
          {CSenkungen::kSideView, "7", "Seitenansicht"}, {1043, "8", "Vorschau"}, {1040, "9", "Erläuterung"},
          {kCountersinkHidingArea, "28", "mit Verdeckungsfläche"},
          {kCountersinkOutlineNotRedrawn, "28a", "Kontur nicht nachzeichnen"},
          {kCountersinkCentreLine, "29", "mit Mittellinie"}};
}

// The top view's record and the step circle, which no top view shows yet (its flag stays 0).
struct CounterboreRecord {
  HoleTopViewRecord hole;
  CircleData third{};
  int16_t thirdFlag = 0;
};

void FitCounterboreRecord(CounterboreRecord& record) {
  const PointXY centre = record.hole.centre;
  record.hole.second.cx = record.third.cx = centre.x;
  record.hole.second.cy = record.third.cy = centre.y;
  SetCentreLineValues(record.hole.centreLine, centre, record.hole.second.r);
}

int32_t DrawCounterborePreview(void* data) {
  auto* record = static_cast<CounterboreRecord*>(data);
  CircleData first{record->hole.centre.x, record->hole.centre.y, record->hole.r};
  HostDrawPreview(kTypeCircle, &first, kPreviewOutline, kTypeCircle);
  FitCounterboreRecord(*record);
  HostDrawPreview(kTypeCircle, &record->hole.second, kPreviewOutline, kTypeCircle);
  if (record->thirdFlag == 2) HostDrawPreview(kTypeCircle, &record->third, kPreviewOutline, kTypeCircle);
  HostDrawPreview(kTypeCentreLine, &record->hole.centreLine, kPreviewConstruction, kTypeCentreLine);
  return 0;
}

}  // namespace

CSenkungen::CSenkungen(CWnd* /*parent*/)
    : CFeatureDialog(SenkungTemplate(), kCountersinkLanguage, "Senkungen", kelvrin_help::kSenkungen, SenkungTexts()) {
  m_Form = ReadString(kCountersinkSection, "Form", "");
  m_Ausfuehrung = ReadString(kCountersinkSection, "Ausfuehrung", "");
  m_Gewinde = ReadString(kCountersinkSection, "Gewinde", "");
  m_FlaecheZeichnen = ReadInt(kCountersinkSection, "FlaecheZeichnen", 1);
  MapCommand(kForm, CBN_CLOSEUP, &CSenkungen::FillCounterboreThreads);
  MapChange(kForm, &CSenkungen::FillCounterboreThreads);
  MapCommand(kForm, CBN_EDITUPDATE, &CSenkungen::FillCounterboreThreads);
  MapSelChange(kForm, &CSenkungen::UpdateCounterborePreview);
  MapKillFocus(kForm, &CSenkungen::UpdateCounterborePreview);
  MapSelChange(kExecution, &CSenkungen::UpdateCounterborePreview);
  MapCommand(kExecution, CBN_CLOSEUP, &CSenkungen::UpdateCounterborePreview);
  MapChange(kExecution, &CSenkungen::UpdateCounterborePreview);
  MapCommand(kExecution, CBN_EDITUPDATE, &CSenkungen::UpdateCounterborePreview);
  MapKillFocus(kExecution, &CSenkungen::UpdateCounterborePreview);
  MapClick(kTopView, &CSenkungen::OnTopView);
  MapClick(kSideView, &CSenkungen::OnSideView);
}

CSenkungen::~CSenkungen() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

BOOL CSenkungen::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowTexts();
  table_ = HoleTablePath("Bohrungen.ini");
  const std::string holeType = HoleTypeName(table_, "3", "Senkung");
  const auto fill = [this](int id, const std::vector<std::string>& entries, const std::string& stored) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    AddComboEntries(combo, entries);
    combo->SetCurSel(0);
    combo->SelectString(-1, stored.c_str());
  };
  fill(kForm, ReadTableList(table_, holeType + "_Norm", 0, "Fehler", kCountersinkEntryBytes), m_Form);
  fill(kExecution, ReadTableList(table_, holeType + "_Ausführung", 0, "Fehler", kCountersinkEntryBytes), m_Ausfuehrung);
  fill(kThread, ReadRecordSizes(table_, SizeSection()), m_Gewinde);
  ShowPicture(kTopViewPicture);
  m_Ansicht = ReadInt(kCountersinkSection, "Ansicht", 2);
  CheckRadioButton(kTopView, kSideView, m_Ansicht == 1 ? kTopView : kSideView);
  UpdateCounterborePreview();
  return TRUE;
}

void CSenkungen::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kForm, m_Form);
  DDX_CBString(pDX, kExecution, m_Ausfuehrung);
  DDX_CBString(pDX, kThread, m_Gewinde);
  DDX_Check(pDX, kCountersinkHidingArea, m_Flaeche);
  DDX_Check(pDX, kCountersinkOutlineNotRedrawn, m_FlaecheZeichnen);
  DDX_Check(pDX, kCountersinkCentreLine, m_Mittellinie);
}

std::string CSenkungen::SizeSection() const { return ControlText(kForm) + "-" + ControlText(kExecution); }

// Deletes the previous bitmap before loading the next, so the dialog holds one bitmap handle at a
// time; the destructor frees the last.
void CSenkungen::ShowPicture(int bitmapId) {
  auto* button = static_cast<CButton*>(GetDlgItem(kPicture));
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  bitmap_ = LoadBitmapA(nullptr, MAKEINTRESOURCEA(bitmapId));
  button->SetBitmap(bitmap_);
}

// The table section is "form-execution". A "Vorschau" value from 1 to 4 selects bitmap
// kTopViewPicture plus that value; for example, 3 gives 268. A value outside that range leaves the
// current picture in place. The explanation lines are still refreshed in top view, but the picture
// then switches back to the top view's own.
void CSenkungen::UpdateCounterborePreview() {
  const std::string section = SizeSection();
  const int preview = static_cast<int>(GetPrivateProfileIntA(section.c_str(), "Vorschau", 1, table_.c_str()));
  if (preview >= 1 && preview <= kPreviewPictures) ShowPicture(kTopViewPicture + preview);
  char line[kFeatureValueBytes] = {};
  // The one buffer serves both lines; the default " " blanks a line whose key is missing.
  GetPrivateProfileStringA(section.c_str(), "Verwendung1", " ", line, kFeatureValueBytes, table_.c_str());
  SetDlgItemText(kExplanation1, line);
  GetPrivateProfileStringA(section.c_str(), "Verwendung2", " ", line, kFeatureValueBytes, table_.c_str());
  SetDlgItemText(kExplanation2, line);
  if (m_Ansicht == 1) ShowPicture(kTopViewPicture);
}

// Refilling selects the first size, so a thread chosen before the form changed is not kept.
void CSenkungen::FillCounterboreThreads() {
  UpdateCounterborePreview();
  auto* threads = static_cast<CComboBox*>(GetDlgItem(kThread));
  threads->ResetContent();
  AddComboEntries(threads, ReadRecordSizes(table_, SizeSection()));
  threads->SetCurSel(0);
}

void CSenkungen::OnTopView() {
  m_Ansicht = 1;
  ShowPicture(kTopViewPicture);
}

// Side view goes through the preview update, so the picture follows the chosen form and execution.
void CSenkungen::OnSideView() {
  m_Ansicht = 2;
  UpdateCounterborePreview();
}

void CSenkungen::OnOK() {
  // A failed data exchange leaves the dialog open with nothing written.
  if (!UpdateData(TRUE)) return;
  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(Profile());
    WriteString(kCountersinkSection, "Form", m_Form);
    WriteString(kCountersinkSection, "Ausfuehrung", m_Ausfuehrung);
    WriteString(kCountersinkSection, "Gewinde", m_Gewinde);
    WriteInt(kCountersinkSection, "Ansicht", m_Ansicht);
    WriteInt(kCountersinkSection, "Flaeche", m_Flaeche);
    WriteInt(kCountersinkSection, "FlaecheZeichnen", m_FlaecheZeichnen);
    WriteInt(kCountersinkSection, "Mittellinie", m_Mittellinie);
  }

  // Built from the exchanged members; this is the same section SizeSection reads from the combos.
  const std::string section = m_Form + "-" + m_Ausfuehrung;
  CDatenDat reader;
  if (!FindSizeRecord(reader, table_, section, m_Gewinde)) {
    ShowIniMessage("Ausgewählte Werte-Kombination nicht hinterlegt!", kCountersinkLanguage, "37",
                   StringsFile().c_str());
    // The dialog still ends with IDOK, so the command reports success without placing anything.
    EndDialog(IDOK);
    return;
  }
  // Record fields 2 to 7 are d1, d2, d3, depth, entry and angle. Only the exact execution "fein"
  // sets the cylindrical entry.
  Recess recess{reader.GetDouble(2), reader.GetDouble(3), reader.GetDouble(4), reader.GetDouble(5),
                reader.GetDouble(6), reader.GetDouble(7), false, m_Ausfuehrung == "fein"};
  // Zero diameters fall back in this order: d2 takes d3, then d3 takes d1. For example, d1 = 6.6,
  // d2 = 0, d3 = 11 gives d2 = 11; with d2 and d3 both 0, d2 stays 0 and d3 becomes 6.6.
  if (recess.d2 == 0.0) recess.d2 = recess.d3;
  if (recess.d3 == 0.0) recess.d3 = recess.d1;
  const int geo = static_cast<int>(GetPrivateProfileIntA(section.c_str(), "Geo", 1, table_.c_str()));
  // "Geo" 1 or 2, or no key at all, draws a countersink; any other value draws a counterbore.
  recess.countersink = geo == 1 || geo == 2;
  Place(recess);
  EndDialog(IDOK);
}

void CSenkungen::Place(const Recess& recess) {
  const double s = GetDrawingUnitScale();
  FeatureAttributes sets = ReadFeatureAttributes();
  IniToHostPrompt("Senkungen", kCountersinkLanguage, "1", StringsFile().c_str());

  if (m_Ansicht == 1) {
    CounterboreRecord record;
    // Table values are diameters in mm, turned into radii in drawing units; for example, d1 = 6.6
    // at s = 1 gives r = 3.3.
    record.hole.r = recess.d1 / 2.0 * s;
    record.hole.second.r = recess.d2 / 2.0 * s;
    record.third.r = recess.d3 / 2.0 * s;
    // The loop writes the picked point into record.hole.centre and passes &record to
    // DrawCounterborePreview, so the preview follows the cursor.
    const TopViewLoop loop{kCountersinkLanguage, {"35", "Mittelpunkt", "36", "neu ansetzen"}, &record.hole.centre,
                           DrawCounterborePreview, &record, kGroupName, kPlaceHoleAtAxis};
    RunTopViewLoop(loop, [&](FeatureElements& elements) {
      // Recentres the second circle and the centre line on the final picked point before they are
      // added.
      FitCounterboreRecord(record);
      elements.AddCircle(sets.thick, {record.hole.centre.x, record.hole.centre.y, record.hole.r});
      elements.AddCircle(sets.thick, record.hole.second);
      if (m_Mittellinie != 0) elements.AddCentreLine(sets.centreMark, record.hole.centreLine);
    });
    return;
  }

  // The side view asks for two points, both with key 31 to cancel, and carries the hiding-area,
  // outline-redraw and centre-line choices along with the scale.
  const SideViewLoop loop{kCountersinkLanguage, {"30", "1. Punkt", "31", "Abbrechen"},
                          {"32", "End.-Punkt", "31", "Abbrechen"}, kGroupName, m_Flaeche != 0,
                          static_cast<uint8_t>(m_FlaecheZeichnen), m_Mittellinie != 0, s};
  RunSideViewLoop(loop, sets, [&](double depth) { return SideView(recess, sets, s, depth); });
}

std::optional<SideViewHole> CSenkungen::SideView(const Recess& recess, FeatureAttributes& sets, double s,
                                                 double depth) {
  // The depth arrives in drawing units while recess.depth is in mm, so the depth is divided by s
  // before comparing. A plate thinner than the recess shows the message and returns no hole.
  if (recess.depth > depth / s) {
    AfxMessageBox(Text("33", "Plattenstärke ist kleiner Senkungstiefe!") + "\n" + Text("34", "Bitte neu wählen."),
                  MB_OK);
    return std::nullopt;
  }
  const double L = depth;
  const double r1 = recess.d1 / 2.0 * s;
  const double r2 = recess.d2 / 2.0 * s;
  const double r3 = recess.d3 / 2.0 * s;
  SideViewHole hole;
  hole.farEnd = L;
  // x runs along the axis from the entry face (0) to L, and y across it; every line uses the thick
  // set.
  auto line = [&](double x1, double y1, double x2, double y2) { hole.lines.push_back({&sets.thick, {x1, y1, x2, y2}}); };

  if (!recess.countersink) {
    const double t = recess.depth * s;
    // The counterbore's floor narrows from r3 to r1 over an axial run equal to the radial drop,
    // which is a 45-degree slope; for example, d3 = 8 and d1 = 6.6 give step = 0.7.
    const double step = (recess.d3 - recess.d1) / 2.0 * s;
    line(0, r2, t, r2);
    line(0, -r2, t, -r2);
    line(t, -r2, t, r2);
    line(t, -r3, t + step, -r1);
    line(t, r3, t + step, r1);
    line(t + step, -r1, t + step, r1);
    line(t + step, r1, L, r1);
    line(t + step, -r1, L, -r1);
    // The outline is walked around and closed by repeating its first point; {t + step, r1} appears
    // twice.
    hole.hidingArea = {{0, r2},         {t, r2},        {t, r3},   {t + step, r1}, {t + step, r1}, {L, r1},
                       {L, -r1},        {t + step, -r1}, {t, -r3}, {t, -r2},       {0, -r2},       {0, r2}};
    return hole;
  }

  // The length of the cone along the axis.
  const double w = (recess.d2 - recess.d1) / 2.0 * std::tan(DegToRad(180.0 - recess.angle) / 2.0) * s;
  // "fein" sets a cylinder of radius r2 to depth h ahead of the cone.
  if (recess.fine) {
    const double h = recess.entry * s;
    line(0, r2, h, r2);
    line(0, -r2, h, -r2);
    line(h, r2, h, -r2);
    line(h, r2, h + w, r1);
    line(h, -r2, h + w, -r1);
    line(h + w, r1, h + w, -r1);
    line(h + w, -r1, L, -r1);
    line(h + w, r1, L, r1);
    hole.hidingArea = {{0, r2},  {h, r2},       {h + w, r1}, {L, r1}, {L, -r1},
                       {h + w, -r1}, {h, -r2}, {0, -r2},    {0, r2}};
    return hole;
  }
  // "mittel", and any other execution of a countersink.
  line(0, r2, w, r1);
  line(0, -r2, w, -r1);
  line(w, r1, w, -r1);
  line(w, -r1, L, -r1);
  line(w, r1, L, r1);
  // The hiding-area polygon closes on its first point, like the other two outlines.
  hole.hidingArea = {{0, r2}, {w, r1}, {L, r1}, {L, -r1}, {w, -r1}, {0, -r2}, {0, r2}};
  return hole;
}

int16_t RunSenkungenCommand() {
  // The recess is scaled to the drawing's unit: with no usable scale the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return 1;
  auto dialog = std::make_unique<CSenkungen>();
  const std::string profile = CFeatureDialog::Profile();
  // The constructor does not read these two checkbox values, so they are loaded here, before
  // DoModal, and OnOK writes them back.
  dialog->m_Flaeche = static_cast<int>(GetPrivateProfileIntA(kCountersinkSection, "Flaeche", 0, profile.c_str()));
  dialog->m_Mittellinie =
      static_cast<int>(GetPrivateProfileIntA(kCountersinkSection, "Mittellinie", 0, profile.c_str()));
  // Cancel gives 1; OK gives 0, even when OnOK found no size record.
  return dialog->DoModal() == IDCANCEL ? 1 : 0;
}
