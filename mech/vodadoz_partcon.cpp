// The wall-thickness dialog and command 110 with the catalogue's connection program.
#include "mech/vodadoz_partcon.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "foundation/command_paths.h"
#include "foundation/config_dateien.h"
#include "foundation/drawing_scale.h"
#include "foundation/ini_texts.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "hostapi/host_functions.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "mech/vodadoz_catalogue.h"
#include "platform/app.h"
#include "platform/cursor.h"
#include "platform/dialog/data_exchange.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// Size of the buffer for the caption read from the profile file; GetPrivateProfileStringA cuts a
// longer value to fit and keeps the terminating zero.
constexpr int kPartconValueBytes = 256;
// Section of the text files that the dialog's texts and the host's texts of command 110 are read
// from.
constexpr const char* kSection = "110";

// The two radio buttons form one group that starts at Sackloch. The pick buttons are owner-drawn
// so that AutoLoad in OnInitDialog can give them their bitmaps.
const qv::DialogTemplate kPartConTemplate{CVodadozPartCon::IDD, "Wandstärken setzen", {0, 0, 200, 120}, {
    {CVodadozPartCon::kSackloch, qv::ControlKind::RadioButton, "Sackloch", WS_GROUP},
    {CVodadozPartCon::kDurchgang, qv::ControlKind::RadioButton, "Durchgangsbohrung"},
    {CVodadozPartCon::kLabelS, qv::ControlKind::Static, "Wandstärke (S)"},
    {CVodadozPartCon::kWallS, qv::ControlKind::Edit},
    {CVodadozPartCon::kPickS, qv::ControlKind::PushButton, "Wands", BS_OWNERDRAW},
    {CVodadozPartCon::kLabelM, qv::ControlKind::Static, "Wandstärke (M)"},
    {CVodadozPartCon::kWallM, qv::ControlKind::Edit},
    {CVodadozPartCon::kPickM, qv::ControlKind::PushButton, "Wandm", BS_OWNERDRAW},
    {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
}};

// The application's profile file, which holds both the caption and LastPlane; without an
// application object the name is empty.
std::string PartconSettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// Both look-ups read the key from section "110" and fall back to the given default text.
std::string Text(const char* key, const char* defaultText) { return KelvrinText(kSection, key, defaultText); }
std::string HostText(const char* key, const char* oemDefault) { return KelvrinHostText(kSection, key, oemDefault); }

// Two points picked with the texts of the wall: their distance in millimetres, or nothing when cancelled.
bool MeasureWall(const char* promptKey, const char* promptDefault, double factor, double& wall) {
  HostShowPrompt(HostText(promptKey, promptDefault).c_str());
  const std::string cancel = HostText("5", "Abbrechen");
  HostSetMouseTexts(HostText("4", "1.Punkt").c_str(), cancel.c_str(), 0);
  PointXY first{};
  // A return of 0 ends the measuring, which leaves wall unchanged; the cast means only the low 16
  // bits of the result are tested.
  if (static_cast<int16_t>(HostInputPoint(&first, 0, 1)) == 0) return false;
  HostSetMouseTexts(HostText("6", "2.Punkt").c_str(), cancel.c_str(), 0);
  PointXY second{};
  if (static_cast<int16_t>(HostInputPoint(&second, 0, 1)) == 0) return false;
  // The distance in drawing units is divided by the unit scale. For example, points (0,0) and
  // (30,40) with factor 10 give 50 / 10 = 5.
  wall = std::hypot(second.x - first.x, second.y - first.y) / factor;
  return true;
}

}  // namespace

// The leading 1 or 2 depends only on wall M being exactly 0, and each wall has width 5 with one
// decimal. For example, 3 and 0 give "    1,  3.0,  0.0,   -1".
std::string PlaneText(double wallS, double wallM) {
  return qv::Printf(wallM == 0.0 ? "    1,%5.1f,%5.1f,   -1" : "    2,%5.1f,%5.1f,   -1", wallS, wallM);
}

// The pick and radio buttons answer clicks, and the two edit fields answer losing the focus.
CVodadozPartCon::CVodadozPartCon(CWnd* parent) : CDialog(kPartConTemplate, parent) {
  MapClick(kPickS, &CVodadozPartCon::OnPickS);
  MapClick(kPickM, &CVodadozPartCon::OnPickM);
  MapClick(kSackloch, &CVodadozPartCon::OnSackloch);
  MapClick(kDurchgang, &CVodadozPartCon::OnDurchgang);
  MapKillFocus(kWallS, &CVodadozPartCon::OnLeaveWallS);
  MapKillFocus(kWallM, &CVodadozPartCon::OnLeaveWallM);
}

// Both walls are exchanged between the edit fields and the members, so a measured value set
// between two DoModal calls shows up in the next one.
void CVodadozPartCon::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kWallS, m_WallS);
  DDX_Text(pDX, kWallM, m_WallM);
}

BOOL CVodadozPartCon::OnInitDialog() {
  CDialog::OnInitDialog();
  m_PickS.AutoLoad(kPickS, this);
  m_PickM.AutoLoad(kPickM, this);
  // This is reset on every showing because RunVodadozPartCon reuses the dialog object; a pick mode
  // left over from the last round would otherwise turn a plain OK into another measurement.
  m_Mode = kModeOk;
  // Every showing starts with a through hole, and m_HoleKind is kept in step with the checked
  // button, but m_WallM keeps its value.
  CheckDlgButton(kDurchgang, BST_CHECKED);
  m_HoleKind = kThroughHole;

  const std::string strings = KelvrinStringsFile();
  char caption[kPartconValueBytes] = {};
  // The caption comes from the VERSION section of the profile file, is empty when missing, and
  // gets the text of key 12 appended.
  GetPrivateProfileStringA("VERSION", "Caption", "", caption, kPartconValueBytes, PartconSettingsFile().c_str());
  SetWindowText((std::string(caption) + "- " + Text("12", "")).c_str());
  // Button and label texts come from the strings file, with the German defaults given here used
  // for missing keys.
  IniToDlgItemText(m_hWnd, IDOK, "OK", "Generell", "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  IniToDlgItemText(m_hWnd, kSackloch, "Wandstärke (S)", kSection, "8", strings.c_str());
  IniToDlgItemText(m_hWnd, kDurchgang, "Wandstärke (M)", kSection, "9", strings.c_str());
  IniToDlgItemText(m_hWnd, kLabelS, "Wandstärke (S)", kSection, "10", strings.c_str());
  IniToDlgItemText(m_hWnd, kLabelM, "Wandstärke (M)", kSection, "11", strings.c_str());

  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  // The tooltip texts are keys 13 to 18 of section 110, in this order of controls.
  const int tipped[] = {kPickS, kPickM, kSackloch, kDurchgang, kWallS, kWallM};
  for (int i = 0; i < 6; ++i) {
    const std::string key = std::to_string(13 + i);
    m_ToolTip.AddTool(GetDlgItem(tipped[i]), Text(key.c_str(), "").c_str());
  }
  return TRUE;
}

BOOL CVodadozPartCon::PreTranslateMessage(MSG* message) {
  // Mouse messages are passed to the tooltip control first so that it can show its tips.
  m_ToolTip.RelayEvent(message);
  return CDialog::PreTranslateMessage(message);
}

// The dialog closes with OK and a pick mode; RunVodadozPartCon then measures the wall and shows
// the dialog again.
void CVodadozPartCon::OnPickS() {
  m_Mode = kModePickS;
  OnOK();
}

// Only a through hole has a second wall to measure.
void CVodadozPartCon::OnPickM() {
  if (m_HoleKind != kThroughHole) return;
  m_Mode = kModePickM;
  OnOK();
}

void CVodadozPartCon::OnSackloch() {
  // A blind hole has no wall M: it is zeroed and shown as "0", so PlaneText writes the leading 1.
  m_WallM = 0.0;
  m_HoleKind = kBlindHole;
  SetDlgItemText(kWallM, qv::Printf("%.0f", m_WallM));
}

// Switching back does not restore the wall M that was cleared for the blind hole.
void CVodadozPartCon::OnDurchgang() { m_HoleKind = kThroughHole; }

void CVodadozPartCon::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  CDialog::OnOK();
}

void CVodadozPartCon::OnLeaveWallS() { ReformatDlgItemNumber(m_hWnd, kWallS, 6); }
void CVodadozPartCon::OnLeaveWallM() { ReformatDlgItemNumber(m_hWnd, kWallM, 6); }

BOOL CVodadozPartCon::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  // Help opens on the partcon topic, and returning TRUE marks the message as handled.
  CConfigDateien help;
  help.ShowHelp(kelvrin_help::kPartConnection);
  return TRUE;
}

int16_t RunVodadozPartCon() {
  // Without the catalogue the command ends at once.
  if (!CatalogueInstalled()) return 0;
  RegisterHelpTopic(kelvrin_help::kPartConnection);
  // One dialog object serves every round, so typed and measured walls carry over between showings.
  auto dialog = std::make_unique<CVodadozPartCon>(nullptr);
  for (;;) {
    HostShowPrompt(HostText("1", "Vodadoz Schraubverbindung").c_str());
    // Cancel in any round ends the command without writing LastPlane.
    if (dialog->DoModal() == IDCANCEL) return 0;
    const bool wallS = dialog->m_Mode == CVodadozPartCon::kModePickS;
    // Only a plain OK, with neither pick mode set, leaves the loop.
    if (!wallS && dialog->m_Mode != CVodadozPartCon::kModePickM) break;
    // A wall measured in the drawing goes back to millimetres by the drawing's unit scale: with none usable the
    // command ends before the measuring.
    const std::optional<double> factor = UsableDrawingUnitScale();
    if (!factor) return 0;
    // The result goes straight into the dialog's member. A cancelled measurement keeps the old
    // value, and the loop shows the dialog again either way.
    if (wallS) {
      MeasureWall("3", "Wandstaerke S abgreifen", *factor, dialog->m_WallS);
    } else {
      MeasureWall("7", "Wandstaerke M abgreifen", *factor, dialog->m_WallM);
    }
  }
  // The plane is stored as LastPlane before the catalogue paths are checked, so it is written even
  // when the program cannot be started.
  const std::string plane = PlaneText(dialog->m_WallS, dialog->m_WallM);
  WritePrivateProfileStringA("VODADOZ", "LastPlane", plane.c_str(), PartconSettingsFile().c_str());
  HostShowPrompt(HostText("2", "Warte auf Bauteil...").c_str());
  const std::string metadatei = ReadVodadozSetting("Metadatei");
  const std::string pstart = ReadVodadozSetting("Pstart");
  if (!qv::CommandPathUsable("Pstart", pstart) || !qv::CommandPathUsable("Metadatei", metadatei)) return 0;
  // With both walls exactly 0 the command is built without a plane.
  const bool walls = dialog->m_WallS != 0.0 || dialog->m_WallM != 0.0;
  const std::string command =
      vodadoz_text::WallConnectionCommand(pstart, metadatei, walls ? std::optional<std::string>(plane) : std::nullopt);
  if (!StartCatalogueProgram(pstart, command)) return 0;
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // The wait cursor stays set while the part is imported under the tag "[110]".
  ImportCataloguePart("[110]", 0);
  return 0;
}
