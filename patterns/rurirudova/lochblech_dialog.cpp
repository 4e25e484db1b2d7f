// CLochblech1DLG: the perforated-sheet dialog with its live recalculation.
#include "patterns/rurirudova/lochblech_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/config_dateien.h"
#include "foundation/leave_focused_field.h"
#include "hostapi/host_functions.h"
#include "patterns/rurirudova/diagonale_dialog.h"
#include "patterns/rurirudova/optionen_lochblech.h"
#include "patterns/rurirudova/sheet_layout.h"
#include "platform/dialog/data_exchange.h"
#include "platform/message_box.h"

IMPLEMENT_DYNAMIC(CLochblech1DLG, CDialog)

namespace {

// Controls of the dialog.
constexpr int kLaenge = 15000, kBreite = 15001, kDurchmesser = 15002, kTeilungx = 15003, kTeilungy = 15004;
constexpr int kAnzahlx = 15005, kAnzahly = 15006, kRandx = 15007, kRandy = 15008, kRandxIst = 15009;
constexpr int kRandyIst = 15010, kMaus = 15011, kBohrung = 15012, kLangloch = 15013, kLabelBL = 15014;
constexpr int kBL = 15015, kLabelDurchmesser = 15016, kRechteck = 15017, kQuadrat = 15018, kQuadrat45 = 15019;
constexpr int kRandRechts = 15020, kRandRechtsIst = 15021, kRandOben = 15022, kRandObenIst = 15023;
constexpr int kVersetzen = 15024, kErsteVersetzt = 15025, kZweiteVersetzt = 15026, kHidden45 = 15027;
constexpr int kHidden60 = 15028, kOptionen = 15029, kLangloch90 = 15030, kRegel45 = 15031, kRegel60 = 15032;
constexpr int kRegelFrei = 15033, kBemassung = 15034, kDiagonale = 15035, kOhneKontur = 15036;
constexpr int kVerkuerzt = 15037, kVerlaengert = 15038, kHilfe = 15039, kWiederhol = 15040;
constexpr int kLochbereich = 15041;

// The shape buttons in the order of the shapes 1 to 6.
constexpr int kShapeButtons[6] = {kBohrung, kLangloch, kRechteck, kQuadrat, kQuadrat45, kLangloch90};

// The most characters of an edit the host evaluates.
constexpr int kEvaluatedChars = 255;

// Shown by RefusePitch whenever a pitch rounds to 0 or less at the dialog's decimals.
const char* const kPitchRefused = "Die Teilung muss größer als 0 sein.";

// The button order of kShapeButtons fixes the shape numbers. Shape 3 (Rechteck) gets "Höhe" and
// shapes 4 and 5 (the squares) get "Kantenlänge". Every other value, including one outside 1 to 6,
// gets the diameter label.
const char* DiameterLabel(int shape) {
  if (shape == 3) return "Höhe";
  if (shape == 4 || shape == 5) return "Kantenlänge";
  return "Bohrungsdurchmesser";
}

// Shapes 2, 3 and 6 (the two Langloch buttons and Rechteck) also take a length. Only then are
// kLabelBL and kBL shown.
bool ShapeHasLength(int shape) { return shape == 2 || shape == 3 || shape == 6; }

qv::DialogTemplate LochblechTemplate() {
  using qv::ControlKind;
  const DWORD tab = WS_TABSTOP;
  qv::DialogTemplate t;
  t.id = CLochblech1DLG::kTemplateId;
  t.caption = "Lochblech";
  t.rect = {0, 0, 430, 300};
  auto add = [&](int id, ControlKind kind, const char* text, DWORD style, qv::DialogRect rect) {
    t.controls.push_back({id, kind, text, style, rect, {}});
  };
  add(IDC_STATIC, ControlKind::GroupBox, "Blech", 0, {7, 7, 200, 50});
  add(IDC_STATIC, ControlKind::Static, "Länge", 0, {14, 20, 60, 8});
  add(kLaenge, ControlKind::Edit, "", tab, {80, 18, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Breite", 0, {14, 36, 60, 8});
  add(kBreite, ControlKind::Edit, "", tab, {80, 34, 50, 12});
  add(IDC_STATIC, ControlKind::GroupBox, "Muster", 0, {7, 62, 200, 180});
  add(kLabelDurchmesser, ControlKind::Static, "Bohrungsdurchmesser", 0, {14, 75, 64, 8});
  add(kDurchmesser, ControlKind::Edit, "", tab, {80, 73, 50, 12});
  // The length label and edit start hidden; OnShape and UpdateShapeControls show them for shapes
  // that have a length.
  add(kLabelBL, ControlKind::Static, "Länge", qv::kHidden, {14, 91, 60, 8});
  add(kBL, ControlKind::Edit, "", tab | qv::kHidden, {80, 89, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Teilung x", 0, {14, 107, 60, 8});
  add(kTeilungx, ControlKind::Edit, "", tab, {80, 105, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Teilung y", 0, {14, 123, 60, 8});
  add(kTeilungy, ControlKind::Edit, "", tab, {80, 121, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Anzahl Abstände x", 0, {14, 139, 64, 8});
  add(kAnzahlx, ControlKind::Edit, "", tab, {80, 137, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Anzahl Abstände y", 0, {14, 155, 64, 8});
  add(kAnzahly, ControlKind::Edit, "", tab, {80, 153, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "soll", 0, {80, 171, 50, 8});
  add(IDC_STATIC, ControlKind::Static, "ist", 0, {136, 171, 50, 8});
  add(IDC_STATIC, ControlKind::Static, "Randabstand links", 0, {14, 185, 64, 8});
  add(kRandx, ControlKind::Edit, "", tab, {80, 183, 50, 12});
  add(kRandxIst, ControlKind::Edit, "", ES_READONLY, {136, 183, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Randabstand unten", 0, {14, 199, 64, 8});
  add(kRandy, ControlKind::Edit, "", tab, {80, 197, 50, 12});
  add(kRandyIst, ControlKind::Edit, "", ES_READONLY, {136, 197, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Randabstand rechts", 0, {14, 213, 64, 8});
  add(kRandRechts, ControlKind::Edit, "", tab, {80, 211, 50, 12});
  add(kRandRechtsIst, ControlKind::Edit, "", ES_READONLY, {136, 211, 50, 12});
  add(IDC_STATIC, ControlKind::Static, "Randabstand oben", 0, {14, 227, 64, 8});
  add(kRandOben, ControlKind::Edit, "", tab, {80, 225, 50, 12});
  add(kRandObenIst, ControlKind::Edit, "", ES_READONLY, {136, 225, 50, 12});
  add(IDC_STATIC, ControlKind::GroupBox, "Lochbild", 0, {214, 7, 208, 90});
  // Each radio button carrying WS_GROUP opens one of the three radio groups: shape, shifted row
  // and pitch rule. The handlers set the checks themselves with CheckDlgButton.
  add(kBohrung, ControlKind::RadioButton, "Bohrung", WS_GROUP | tab, {221, 20, 90, 10});
  add(kLangloch, ControlKind::RadioButton, "Langloch", 0, {221, 32, 90, 10});
  add(kRechteck, ControlKind::RadioButton, "Rechteck", 0, {221, 44, 90, 10});
  add(kQuadrat, ControlKind::RadioButton, "Quadrat", 0, {221, 56, 90, 10});
  add(kQuadrat45, ControlKind::RadioButton, "Quadrat, 45° gedreht", 0, {221, 68, 90, 10});
  add(kLangloch90, ControlKind::RadioButton, "Langloch, 90° gedreht", 0, {221, 80, 90, 10});
  add(IDC_STATIC, ControlKind::GroupBox, "Anordnung", 0, {214, 102, 208, 140});
  add(kVersetzen, ControlKind::CheckBox, "jede 2. Reihe nach rechts versetzen", tab, {221, 115, 190, 10});
  add(kErsteVersetzt, ControlKind::RadioButton, "1. versetzt", WS_GROUP | tab, {221, 128, 90, 10});
  add(kZweiteVersetzt, ControlKind::RadioButton, "2. versetzt", 0, {316, 128, 90, 10});
  add(kVerkuerzt, ControlKind::CheckBox, "versetzte Reihe um ein Muster verkürzen (rechts)", tab,
      {221, 141, 195, 10});
  add(kVerlaengert, ControlKind::CheckBox, "versetzte Reihe um ein Muster verlängern (links)", tab,
      {221, 154, 195, 10});
  // BS_PUSHLIKE draws the three pitch-rule radios as buttons that stay pressed.
  add(kRegel45, ControlKind::RadioButton, "45°", WS_GROUP | BS_PUSHLIKE | tab, {221, 169, 40, 14});
  add(kRegel60, ControlKind::RadioButton, "60°", BS_PUSHLIKE, {265, 169, 40, 14});
  add(kRegelFrei, ControlKind::RadioButton, "frei", BS_PUSHLIKE, {309, 169, 40, 14});
  add(kHidden45, ControlKind::PushButton, "45°", qv::kHidden | WS_DISABLED, {221, 169, 40, 14});
  add(kHidden60, ControlKind::PushButton, "60°", qv::kHidden | WS_DISABLED, {265, 169, 40, 14});
  // Starts hidden. UpdateShapeControls shows it only while rows are shifted and the 45° rule is
  // chosen.
  add(kDiagonale, ControlKind::PushButton, "L Diagonale", tab | qv::kHidden, {353, 169, 60, 14});
  add(kOhneKontur, ControlKind::CheckBox, "Aussenkontur nicht erzeugen", tab, {221, 190, 190, 10});
  add(kBemassung, ControlKind::CheckBox, "Bemassung", tab, {221, 203, 190, 10});
  add(kWiederhol, ControlKind::CheckBox, "Wiederholmuster hervorheben", tab, {221, 216, 190, 10});
  add(kLochbereich, ControlKind::CheckBox, "Lochbereich zeichen", tab, {221, 229, 190, 10});
  // IDOK places the pattern at 0,0. kMaus ends the dialog with its own result code instead.
  add(IDOK, ControlKind::PushButton, "auf 0,0 platzieren", BS_DEFPUSHBUTTON | tab, {7, 250, 80, 14});
  add(kMaus, ControlKind::PushButton, "mit Maus absetzen", tab, {92, 250, 80, 14});
  add(kOptionen, ControlKind::PushButton, "Optionen", tab, {214, 250, 60, 14});
  add(kHilfe, ControlKind::PushButton, "Hilfe", tab, {280, 250, 60, 14});
  add(IDCANCEL, ControlKind::PushButton, "Abbrechen", tab, {362, 250, 60, 14});
  return t;
}

}  // namespace

CLochblech1DLG::CLochblech1DLG(CWnd* parent) : CDialog(LochblechTemplate(), parent) {
  // The nine plain numeric edits share OnKillNumber. Pitch x and the two counts have their own
  // handlers: pitch x also drives the pitch rule, and a typed count recalculates only its margins.
  for (int id : {kLaenge, kBreite, kDurchmesser, kTeilungy, kRandx, kRandy, kBL, kRandRechts, kRandOben}) {
    MapEvent(id, qv::ControlEvent::KillFocus, [this, id] { OnKillNumber(id); });
  }
  MapKillFocus(kTeilungx, &CLochblech1DLG::OnKillTeilungx);
  MapKillFocus(kAnzahlx, &CLochblech1DLG::OnKillAnzahlx);
  MapKillFocus(kAnzahly, &CLochblech1DLG::OnKillAnzahly);
  for (int id : kShapeButtons) MapEvent(id, qv::ControlEvent::Click, [this, id] { OnShape(id); });
  for (int id : {kErsteVersetzt, kZweiteVersetzt}) {
    MapEvent(id, qv::ControlEvent::Click, [this, id] { OnFirstShifted(id); });
  }
  for (int id : {kVersetzen, kVerkuerzt, kVerlaengert}) {
    MapEvent(id, qv::ControlEvent::Click, [this, id] { OnArrangement(id); });
  }
  for (int id : {kBemassung, kOhneKontur, kWiederhol, kLochbereich}) {
    MapEvent(id, qv::ControlEvent::Click, [this, id] { OnDrawingOption(id); });
  }
  for (int id : {kRegel45, kRegel60, kRegelFrei}) {
    MapEvent(id, qv::ControlEvent::Click, [this, id] { OnPitchRule(id); });
  }
  MapClick(kDiagonale, &CLochblech1DLG::OnDiagonal);
  MapClick(kOptionen, &CLochblech1DLG::OnOptions);
  MapClick(kHilfe, &CLochblech1DLG::OnHelp);
  MapClick(kMaus, &CLochblech1DLG::OnPlaceWithMouse);
}

// Values and SetValues copy the same 27 fields in both directions. A field added to SheetSettings
// must be added to both, or it is lost on the way to or from the layout functions.
qv::SheetSettings CLochblech1DLG::Values() const {
  qv::SheetSettings s;
  s.Blechbreite = m_Blechbreite;
  s.Blechhoehe = m_Blechhoehe;
  s.Durchmesser = m_Durchmesser;
  s.Teilungx = m_Teilungx;
  s.Teilungy = m_Teilungy;
  s.Randx = m_Randx;
  s.Randy = m_Randy;
  s.RandxIst = m_RandxIst;
  s.RandyIst = m_RandyIst;
  s.Anzahlx = m_Anzahlx;
  s.Anzahly = m_Anzahly;
  s.KurzBeginnen = m_KurzBeginnen;
  s.AnordnungKurz = m_AnordnungKurz;
  s.Verkuerzt = m_Verkuerzt;
  s.Verlaengert = m_Verlaengert;
  s.BL = m_BL;
  s.Lochbild = m_Lochbild;
  s.TeilungsBerechnung = m_TeilungsBerechnung;
  s.SetzeBemassung = m_SetzeBemassung;
  s.AussenkonturZeichnen = m_AussenkonturZeichnen;
  s.LochbereichZeichnen = m_LochbereichZeichnen;
  s.Wiederholmuster = m_Wiederholmuster;
  s.RandRechts = m_RandRechts;
  s.RandRechtsIst = m_RandRechtsIst;
  s.RandOben = m_RandOben;
  s.RandObenIst = m_RandObenIst;
  s.Nachkomma = m_Nachkomma;
  return s;
}

void CLochblech1DLG::SetValues(const qv::SheetSettings& s) {
  m_Blechbreite = s.Blechbreite;
  m_Blechhoehe = s.Blechhoehe;
  m_Durchmesser = s.Durchmesser;
  m_Teilungx = s.Teilungx;
  m_Teilungy = s.Teilungy;
  m_Randx = s.Randx;
  m_Randy = s.Randy;
  m_RandxIst = s.RandxIst;
  m_RandyIst = s.RandyIst;
  m_Anzahlx = s.Anzahlx;
  m_Anzahly = s.Anzahly;
  m_KurzBeginnen = s.KurzBeginnen;
  m_AnordnungKurz = s.AnordnungKurz;
  m_Verkuerzt = s.Verkuerzt;
  m_Verlaengert = s.Verlaengert;
  m_BL = s.BL;
  m_Lochbild = s.Lochbild;
  m_TeilungsBerechnung = s.TeilungsBerechnung;
  m_SetzeBemassung = s.SetzeBemassung;
  m_AussenkonturZeichnen = s.AussenkonturZeichnen;
  m_LochbereichZeichnen = s.LochbereichZeichnen;
  m_Wiederholmuster = s.Wiederholmuster;
  m_RandRechts = s.RandRechts;
  m_RandRechtsIst = s.RandRechtsIst;
  m_RandOben = s.RandOben;
  m_RandObenIst = s.RandObenIst;
  m_Nachkomma = s.Nachkomma;
}

// The edit labelled "Länge" (kLaenge) is tied to m_Blechbreite and kBreite to m_Blechhoehe. The
// box kOhneKontur is tied to m_AussenkonturZeichnen, so ticking it sets that member to 1. Shape,
// shifted row and pitch rule are not exchanged here; the click handlers keep those members.
void CLochblech1DLG::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kLaenge, m_Blechbreite);
  DDX_Text(pDX, kBreite, m_Blechhoehe);
  DDX_Text(pDX, kDurchmesser, m_Durchmesser);
  DDX_Text(pDX, kBL, m_BL);
  DDX_Text(pDX, kTeilungx, m_Teilungx);
  DDX_Text(pDX, kTeilungy, m_Teilungy);
  DDX_Text(pDX, kAnzahlx, m_Anzahlx);
  DDX_Text(pDX, kAnzahly, m_Anzahly);
  DDX_Text(pDX, kRandx, m_Randx);
  DDX_Text(pDX, kRandxIst, m_RandxIst);
  DDX_Text(pDX, kRandy, m_Randy);
  DDX_Text(pDX, kRandyIst, m_RandyIst);
  DDX_Text(pDX, kRandRechts, m_RandRechts);
  DDX_Text(pDX, kRandRechtsIst, m_RandRechtsIst);
  DDX_Text(pDX, kRandOben, m_RandOben);
  DDX_Text(pDX, kRandObenIst, m_RandObenIst);
  DDX_Check(pDX, kVersetzen, m_AnordnungKurz);
  DDX_Check(pDX, kVerkuerzt, m_Verkuerzt);
  DDX_Check(pDX, kVerlaengert, m_Verlaengert);
  DDX_Check(pDX, kOhneKontur, m_AussenkonturZeichnen);
  DDX_Check(pDX, kBemassung, m_SetzeBemassung);
  DDX_Check(pDX, kWiederhol, m_Wiederholmuster);
  DDX_Check(pDX, kLochbereich, m_LochbereichZeichnen);
}

BOOL CLochblech1DLG::OnInitDialog() {
  CDialog::OnInitDialog();
  // Sets the radio checks and the visibility of the length and diagonal controls from the members.
  // The recalculation then fills the counts and the actual margins.
  UpdateShapeControls(m_Lochbild, m_KurzBeginnen, m_TeilungsBerechnung);
  RecalculatePattern();
  return TRUE;
}

// Every number shown by the dialog goes through this format, with m_Nachkomma decimals, so
// displayed and stored values agree.
std::string CLochblech1DLG::Format(double value) const {
  const int length = std::snprintf(nullptr, 0, "%.*f", m_Nachkomma, value);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", m_Nachkomma, value);
  return text;
}

// Returns the value as the edit would hold it. With 2 decimals, 0.004 gives "0.00" and so 0.0.
double CLochblech1DLG::Held(double value) const { return std::strtod(Format(value).c_str(), nullptr); }

// Because the value is rounded first, a pitch such as 0.004 at 2 decimals is refused. A NaN fails
// the comparison and is refused too.
bool CLochblech1DLG::RefusePitch(double pitch) const {
  // The counts are quotients by the pitches, which are taken as the edits hold them.
  if (Held(pitch) > 0) return false;
  AfxMessageBox(kPitchRefused, MB_OK | MB_ICONEXCLAMATION);
  return true;
}

// While UpdateData runs, exchanging_ makes the kill-focus handlers and any nested call return at
// once. The Done guard clears the flag on every way out, an exception included.
void CLochblech1DLG::TakeControlValues() {
  if (exchanging_) return;
  exchanging_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{exchanging_};
  UpdateData(TRUE);
}

// Both the edit and the member get the formatted value. With 2 decimals, 12.3456 shows as "12.35"
// and the member becomes 12.35.
void CLochblech1DLG::ShowNumber(int id, double value, double& member) {
  const std::string text = Format(value);
  SetDlgItemText(id, text);
  member = std::strtod(text.c_str(), nullptr);
}

// Only these ten edits hold plain numbers. Any other id, the two counts among them, gives nullptr
// and is ignored by EvaluateAndReformat.
double* CLochblech1DLG::MemberOf(int id) {
  switch (id) {
    case kLaenge: return &m_Blechbreite;
    case kBreite: return &m_Blechhoehe;
    case kDurchmesser: return &m_Durchmesser;
    case kBL: return &m_BL;
    case kTeilungx: return &m_Teilungx;
    case kTeilungy: return &m_Teilungy;
    case kRandx: return &m_Randx;
    case kRandy: return &m_Randy;
    case kRandRechts: return &m_RandRechts;
    case kRandOben: return &m_RandOben;
    default: return nullptr;
  }
}

// Evaluates the edit's text through the host, writes the result back formatted, then takes all
// control values so the member holds the rounded number. Example with 2 decimals: pitch x is 10
// and the user types 0; the pitch is refused, the old 10 is restored, and the edit shows "10.00".
void CLochblech1DLG::EvaluateAndReformat(int id) {
  double* member = MemberOf(id);
  if (member == nullptr) return;
  char text[kEvaluatedChars + 1] = {};
  GetDlgItemText(id, text, sizeof text);
  // The host leaves the value untouched for a text it cannot evaluate: the field gets the member's value back.
  double value = *member;
  HostEvaluateNumber(text, &value);
  if ((id == kTeilungx || id == kTeilungy) && RefusePitch(value)) value = *member;
  SetDlgItemText(id, Format(value));
  TakeControlValues();
}

// Counts are shown as whole numbers and the actual margins with the dialog's decimals. The flags
// let a caller leave a typed count in place; RecalculatePattern passes both as true.
void CLochblech1DLG::ShowCounts(const qv::SheetSettings& s, bool countX, bool countY) {
  if (countX) {
    SetDlgItemText(kAnzahlx, std::to_string(s.Anzahlx));
    m_Anzahlx = s.Anzahlx;
  }
  ShowNumber(kRandxIst, s.RandxIst, m_RandxIst);
  ShowNumber(kRandRechtsIst, s.RandRechtsIst, m_RandRechtsIst);
  if (countY) {
    SetDlgItemText(kAnzahly, std::to_string(s.Anzahly));
    m_Anzahly = s.Anzahly;
  }
  ShowNumber(kRandyIst, s.RandyIst, m_RandyIst);
  ShowNumber(kRandObenIst, s.RandObenIst, m_RandObenIst);
}

// Takes the edits, lets the layout compute counts and actual margins from a copy of the settings,
// and shows the results.
void CLochblech1DLG::RecalculatePattern() {
  TakeControlValues();
  qv::SheetSettings s = Values();
  qv::RecalculatePattern(s);
  ShowCounts(s, true, true);
}

// Keeps the typed x count and recomputes only the left and right actual margins from it.
// RecalculateMarginsY does the same for y.
void CLochblech1DLG::RecalculateMarginsX() {
  TakeControlValues();
  qv::SheetSettings s = Values();
  qv::RecalculateMarginsX(s);
  ShowNumber(kRandxIst, s.RandxIst, m_RandxIst);
  ShowNumber(kRandRechtsIst, s.RandRechtsIst, m_RandRechtsIst);
}

void CLochblech1DLG::RecalculateMarginsY() {
  TakeControlValues();
  qv::SheetSettings s = Values();
  qv::RecalculateMarginsY(s);
  ShowNumber(kRandyIst, s.RandyIst, m_RandyIst);
  ShowNumber(kRandObenIst, s.RandObenIst, m_RandObenIst);
}

// A shape outside 1 to 6 leaves the shape controls unchanged, and a rule other than 45, 60 or 0
// leaves the rule buttons unchanged. The diagonal button reads m_AnordnungKurz directly rather
// than a parameter. A firstShifted of 1 checks "2. versetzt"; any other value checks "1.
// versetzt".
void CLochblech1DLG::UpdateShapeControls(int shape, int firstShifted, int pitchRule) {
  if (shape >= 1 && shape <= 6) {
    for (int k = 0; k < 6; ++k) CheckDlgButton(kShapeButtons[k], k + 1 == shape ? BST_CHECKED : BST_UNCHECKED);
    const int show = ShapeHasLength(shape) ? SW_SHOW : SW_HIDE;
    if (CWnd* label = GetDlgItem(kLabelBL)) label->ShowWindow(show);
    if (CWnd* edit = GetDlgItem(kBL)) edit->ShowWindow(show);
    SetDlgItemText(kLabelDurchmesser, DiameterLabel(shape));
  }
  if (CWnd* diagonal = GetDlgItem(kDiagonale)) {
    diagonal->ShowWindow(m_AnordnungKurz == 1 && pitchRule == 45 ? SW_SHOW : SW_HIDE);
  }
  CheckDlgButton(kZweiteVersetzt, firstShifted == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kErsteVersetzt, firstShifted == 1 ? BST_UNCHECKED : BST_CHECKED);
  if (pitchRule == 45 || pitchRule == 60 || pitchRule == 0) {
    CheckDlgButton(kRegel45, pitchRule == 45 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRegel60, pitchRule == 60 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRegelFrei, pitchRule == 0 ? BST_CHECKED : BST_UNCHECKED);
  }
}

// Acts only for the 45° and 60° rules, deriving pitch y from pitch x. If the result is refused,
// the y edit keeps its text.
void CLochblech1DLG::ApplyPitchRule() {
  if (m_TeilungsBerechnung != 45 && m_TeilungsBerechnung != 60) return;
  const double pitchY = qv::PitchYForRule(m_TeilungsBerechnung, m_Teilungx);
  if (RefusePitch(pitchY)) return;
  // Taken over by the recalculation that follows.
  SetDlgItemText(kTeilungy, Format(pitchY));
}

void CLochblech1DLG::OnKillNumber(int id) {
  // Skips events raised while the controls are being read back.
  if (exchanging_) return;
  EvaluateAndReformat(id);
  RecalculatePattern();
}

// Recalculates twice. The first pass uses the new pitch x. For a 45° or 60° rule, the second pass
// runs after pitch y has been rewritten, so the counts follow the new pitch y as well.
void CLochblech1DLG::OnKillTeilungx() {
  if (exchanging_) return;
  EvaluateAndReformat(kTeilungx);
  RecalculatePattern();
  if (m_TeilungsBerechnung == 45 || m_TeilungsBerechnung == 60) {
    ApplyPitchRule();
    RecalculatePattern();
  }
}

// The margins follow the typed count; they take the control values themselves.
void CLochblech1DLG::OnKillAnzahlx() {
  if (exchanging_) return;
  RecalculateMarginsX();
}

void CLochblech1DLG::OnKillAnzahly() {
  if (exchanging_) return;
  RecalculateMarginsY();
}

// A notification for a button that is not checked is ignored. The loop turns the button into its
// shape number, index plus one: kQuadrat sits at index 3 and gives shape 4. UpdateShapeControls
// then re-sets all six checks from m_Lochbild.
void CLochblech1DLG::OnShape(UINT id) {
  if (IsDlgButtonChecked(static_cast<int>(id)) != BST_CHECKED) return;
  for (int k = 0; k < 6; ++k) {
    if (kShapeButtons[k] == static_cast<int>(id)) m_Lochbild = k + 1;
  }
  const int show = ShapeHasLength(m_Lochbild) ? SW_SHOW : SW_HIDE;
  if (CWnd* label = GetDlgItem(kLabelBL)) label->ShowWindow(show);
  if (CWnd* edit = GetDlgItem(kBL)) edit->ShowWindow(show);
  SetDlgItemText(kLabelDurchmesser, DiameterLabel(m_Lochbild));
  RecalculatePattern();
  UpdateShapeControls(m_Lochbild, m_KurzBeginnen, m_TeilungsBerechnung);
}

// "2. versetzt" stores 1 and "1. versetzt" stores 0.
void CLochblech1DLG::OnFirstShifted(UINT id) {
  if (IsDlgButtonChecked(static_cast<int>(id)) != BST_CHECKED) return;
  m_KurzBeginnen = static_cast<int>(id) == kZweiteVersetzt ? 1 : 0;
  UpdateShapeControls(m_Lochbild, m_KurzBeginnen, m_TeilungsBerechnung);
  RecalculatePattern();
}

// The checkbox's state goes to its own member. UpdateShapeControls runs first so that the diagonal
// button follows the shift checkbox before the recalculation.
void CLochblech1DLG::OnArrangement(UINT id) {
  const int ticked = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0;
  if (static_cast<int>(id) == kVersetzen) m_AnordnungKurz = ticked;
  if (static_cast<int>(id) == kVerkuerzt) m_Verkuerzt = ticked;
  if (static_cast<int>(id) == kVerlaengert) m_Verlaengert = ticked;
  UpdateShapeControls(m_Lochbild, m_KurzBeginnen, m_TeilungsBerechnung);
  RecalculatePattern();
}

// Only the member is set; no recalculation follows these options.
void CLochblech1DLG::OnDrawingOption(UINT id) {
  const int ticked = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0;
  if (static_cast<int>(id) == kBemassung) m_SetzeBemassung = ticked;
  if (static_cast<int>(id) == kOhneKontur) m_AussenkonturZeichnen = ticked;
  if (static_cast<int>(id) == kWiederhol) m_Wiederholmuster = ticked;
  if (static_cast<int>(id) == kLochbereich) m_LochbereichZeichnen = ticked;
}

// "frei" stores 0 and recalculates without touching pitch y. For 45° and 60°, the control values
// are taken first so that the rule is applied to the pitch x currently in the edit.
void CLochblech1DLG::OnPitchRule(UINT id) {
  if (IsDlgButtonChecked(static_cast<int>(id)) != BST_CHECKED) return;
  if (static_cast<int>(id) == kRegelFrei) {
    m_TeilungsBerechnung = 0;
    UpdateShapeControls(m_Lochbild, m_KurzBeginnen, m_TeilungsBerechnung);
    RecalculatePattern();
    return;
  }
  m_TeilungsBerechnung = static_cast<int>(id) == kRegel45 ? 45 : 60;
  UpdateShapeControls(m_Lochbild, m_KurzBeginnen, m_TeilungsBerechnung);
  TakeControlValues();
  ApplyPitchRule();
  RecalculatePattern();
}

// The dialog opens with the diagonal of the current pitch x. Both pitch x and the pitch y derived
// from its rounded value are checked before anything is written. Control values are taken again
// after pitch x is set, so pitch y is computed from the stored, rounded m_Teilungx.
void CLochblech1DLG::OnDiagonal() {
  TakeControlValues();
  CDiagonaleDlg1 dialog(qv::DiagonalOfPitch(m_Teilungx), m_Nachkomma, this);
  if (dialog.DoModal() != IDOK) return;
  const double pitch = qv::PitchOfDiagonal(dialog.m_Diagonale);
  if (RefusePitch(pitch) || RefusePitch(qv::PitchYForRule(45, Held(pitch)))) return;
  SetDlgItemText(kTeilungx, Format(pitch));
  TakeControlValues();
  SetDlgItemText(kTeilungy, Format(qv::PitchYForRule(45, m_Teilungx)));
  RecalculatePattern();
}

void CLochblech1DLG::OnOptions() {
  auto options = std::make_unique<COptionenLochblech>(this);
  // The options dialog's result is not used here.
  options->DoModal();
}

void CLochblech1DLG::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

// F1 shows the dialog's help topic before the base handling runs.
BOOL CLochblech1DLG::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

// As in CDiagonaleDlg1, the focused field is left first so that its kill-focus evaluation runs
// before the dialog closes.
void CLochblech1DLG::OnOK() {
  qv::LeaveFocusedField(*this);
  CDialog::OnOK();
}

// Ends with kPlaceWithMouse rather than IDOK, so the caller can tell mouse placement from placing
// at 0,0.
void CLochblech1DLG::OnPlaceWithMouse() { EndDialog(kPlaceWithMouse); }
