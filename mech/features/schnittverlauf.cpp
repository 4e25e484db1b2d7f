// Schnittverlauf: the section line's dialog, its path and its inputs.
#include "mech/features/schnittverlauf.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "foundation/ini_texts.h"
#include "foundation/text_lines.h"
#include "hostapi/host_functions.h"
#include "mech/features/symbol_options.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/dialog/data_exchange.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// Passed to the base dialog, to the mouse button texts and to the attribute tag's registration.
constexpr const char* kSectionLineCommand = "104";
constexpr const char* kSectionLineSection = "Schnitt";
// Name under which each finished section line is inserted.
constexpr const char* kSectionLineMacroName = "Schnittsymbol.MAC";
// Q lies this far from M.
constexpr double kViewDistance = 50.0;
// A divisor of 0 (a vertical last dash) is replaced by this.
constexpr double kSmallDivisor = 0.000001;
// Preview modes of the path and its lines while the points are given, of letter 1, of the path while the
// viewing side is given.
constexpr int16_t kPreviewPath = 1040;
constexpr int16_t kPreviewLetter = 1024;
constexpr int16_t kPreviewViewPath = 272;
constexpr int16_t kSectionPreviewPlain = 0;

using qv::ControlKind;
using Sv = Schnittverlauf;

// The second list has CBS_SORT, so its entries are sorted as they are added, while the first keeps
// the text file's order.
qv::DialogTemplate SectionTemplate() {
  constexpr DWORD kDropDown = CBS_DROPDOWN | WS_TABSTOP;
  return qv::DialogTemplate{Sv::IDD, "Schnittverlauf", {0, 0, 200, 80}, {
      {Sv::kLabel1, ControlKind::Static, "", 0, {6, 8, 60, 8}},
      {Sv::kBuchstabe1, ControlKind::ComboBox, "", kDropDown, {70, 6, 50, 80}},
      {Sv::kLabel2, ControlKind::Static, "", 0, {6, 26, 60, 8}},
      {Sv::kBuchstabe2, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {70, 24, 50, 80}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {146, 6, 45, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {146, 24, 45, 14}},
      {Sv::kOptions, ControlKind::PushButton, "&Optionen", WS_TABSTOP, {146, 42, 45, 14}},
      {Sv::kHelp, ControlKind::PushButton, "&Hilfe", WS_TABSTOP, {146, 60, 45, 14}},
  }};
}

// p moved t times along v; with a unit v, t is the distance.
PointXY Plus(const PointXY& p, const PointXY& v, double t) { return PointXY{p.x + t * v.x, p.y + t * v.y}; }

// Unit vector from one point to another, e.g. (0,0) to (3,4) gives (0.6, 0.8); equal points give
// (0,0), which callers treat as no direction.
PointXY Unit(const PointXY& from, const PointXY& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  return length > 0.0 ? PointXY{dx / length, dy / length} : PointXY{0.0, 0.0};
}

// What the previews draw: the path so far, the letters, the last points, M and Q.
struct SectionPreview {
  // Points at the SectionPath local to Draw's loop while its points are given; it is null
  // otherwise, and both callbacks then draw nothing.
  SectionPath* path = nullptr;
  TextData letter1{};
  TextData letter2{};
  PointXY q{};
};
// One shared instance, since the preview callbacks get no data; Draw fills it before each input
// with a preview.
SectionPreview& Preview() {
  static SectionPreview preview;
  return preview;
}

// The vertices are copied so the record gets a mutable array that lives through the host call; a
// path with no vertices yet draws nothing.
void DrawPathPreview(const SectionPath& path, int16_t mode) {
  if (path.Vertices().empty()) return;
  std::vector<PolylineVertex> vertices = path.Vertices();
  SectionPolylineData record{};
  double zero = 0.0;
  record.polyline.vertexCount = static_cast<int16_t>(vertices.size());
  record.polyline.vertices = vertices.data();
  record.zeroValue = &zero;
  HostDrawPreview(kTypePolyline, &record, mode, kTypePolyline);
}

void DrawLinePreview(const PointXY& a, const PointXY& b) {
  LineData line{a.x, a.y, b.x, b.y};
  HostDrawPreview(kTypeLine, &line, kPreviewPath, kTypeLine);
}

// The preview of a path point: the path so far, the line between the last two points taken, letter 1 and the
// line from the last point to the cursor.
int32_t DrawSectionPointPreview(void* /*data*/) {
  SectionPreview& preview = Preview();
  if (preview.path == nullptr || preview.path->Points().empty()) return 0;
  const std::vector<PointXY>& points = preview.path->Points();
  DrawPathPreview(*preview.path, kPreviewPath);
  // Letter 1 appears only from the second point on, because its place is set when that point is
  // added.
  if (points.size() >= 2) DrawLinePreview(points[points.size() - 2], points.back());
  if (points.size() >= 2) {
    // The text pointer is aimed again at this struct's own buffer, since letter1 was copied in by
    // assignment.
    preview.letter1.text = preview.letter1.buffer;
    HostDrawPreview(kTypeTextLine, &preview.letter1, kPreviewLetter, kTypeTextLine);
  }
  DrawLinePreview(points.back(), SymbolPreviewCursor());
  return 0;
}

// The preview of the viewing side: the path, both letters and the line from M to Q, which it keeps.
int32_t DrawSectionViewPreview(void* /*data*/) {
  SectionPreview& preview = Preview();
  if (preview.path == nullptr) return 0;
  DrawPathPreview(*preview.path, kPreviewViewPath);
  for (TextData* letter : {&preview.letter1, &preview.letter2}) {
    letter->text = letter->buffer;
    HostDrawPreview(kTypeTextLine, letter, kSectionPreviewPlain, kTypeTextLine);
  }
  // Q is recomputed from the cursor at each redraw and kept in the shared preview; no line is
  // drawn while Q equals M.
  const PointXY m = preview.path->ViewAnchor();
  preview.q = preview.path->ViewPoint(SymbolPreviewCursor());
  if (preview.q.x != m.x || preview.q.y != m.y) DrawLinePreview(m, preview.q);
  return 0;
}

// Numbers of the Schnitt section of the symbol profile, parsed from the stored text or the
// default.
double ProfileNumber(const char* key, const char* defaultText) {
  return qv::Atof(qv::ReadProfileString(SymbolProfile(), kSectionLineSection, key, defaultText).c_str());
}

// The letter as the profile holds it: one character.
std::string ProfileLetter(const char* key) {
  // Longer entries are cut to their first character; an empty entry stays empty.
  return qv::ReadProfileString(SymbolProfile(), kSectionLineSection, key, "A").substr(0, 1);
}

}  // namespace

// Marks a gap segment with all 64 bits set, a NaN bit pattern that no finite segment value has.
double SectionGapMark() {
  const uint64_t bits = ~uint64_t{0};
  double mark;
  std::memcpy(&mark, &bits, sizeof mark);
  return mark;
}

// Compares bits, since a NaN compares unequal even to itself.
bool IsSectionGap(double segment) {
  uint64_t bits;
  std::memcpy(&bits, &segment, sizeof bits);
  return bits == ~uint64_t{0};
}

// Drawn vertices carry segment 0, the others the gap mark.
void SectionPath::Append(const PointXY& p, bool drawn) {
  PolylineVertex vertex{0.0, p.x, p.y};
  if (!drawn) vertex.segment = SectionGapMark();
  vertices_.push_back(vertex);
}

// Point on the first segment's extension beyond the first point, at the given distance from it;
// e.g. points (0,0) and (10,0) with distance 3 give (-3,0). Needs two points.
PointXY SectionPath::Start(double distance) const {
  return Plus(points_[0], Unit(points_[1], points_[0]), distance);
}

// Vertices lag one point behind. The second point lays only the start extension, five vertices at
// o, L3(), L2(), L1() and d beyond the first point; each later point appends the segment before
// it. E.g. with d = 1 and points (0,0), (10,0), (10,10), the third point adds (1,0), the
// gap-marked (9,0) and (10,0).
void SectionPath::AddPoint(const PointXY& p) {
  points_.push_back(p);
  const std::size_t n = points_.size() - 1;
  if (n == 1) {
    Append(Start(lengths_.o), true);
    Append(Start(lengths_.L3()), true);
    Append(Start(lengths_.L2()), false);
    Append(Start(lengths_.L1()), true);
    Append(Start(lengths_.d), false);
  } else if (n >= 2) {
    const PointXY& before = points_[n - 2];
    const PointXY& last = points_[n - 1];
    const PointXY u = Unit(before, last);
    Append(Plus(before, u, lengths_.d), true);
    Append(Plus(last, u, -lengths_.d), false);
    Append(last, true);
  }
}

// Returns false with fewer than two points, and Draw then draws nothing. Otherwise it appends the
// last segment as AddPoint does, then the end extension at d, L1(), L2(), L3() and o beyond the
// last point, mirroring the start.
bool SectionPath::Finish() {
  if (points_.size() < 2) return false;
  const PointXY& before = points_[points_.size() - 2];
  const PointXY& last = points_.back();
  const PointXY u = Unit(before, last);
  Append(Plus(before, u, lengths_.d), true);
  Append(Plus(last, u, -lengths_.d), false);
  Append(last, true);
  Append(Plus(last, u, lengths_.d), true);
  Append(Plus(last, u, lengths_.L1()), false);
  Append(Plus(last, u, lengths_.L2()), true);
  Append(Plus(last, u, lengths_.L3()), false);
  Append(Plus(last, u, lengths_.o), true);
  return true;
}

// On the start extension 1.5 w + o from the first point, moved down by half the text height.
PointXY SectionPath::FirstLetter(double w) const {
  const PointXY p = Start(1.5 * w + lengths_.o);
  return PointXY{p.x, p.y - 0.5 * height_};
}

// Direction of the last segment; needs two points.
PointXY SectionPath::LastDirection() const { return Unit(points_[points_.size() - 2], points_.back()); }

// x lies 0.5 w + o along the last direction past the last point. y uses that same distance when
// the last segment rises and o + 1.5 w otherwise, so a segment straight down moves the letter w
// further than one straight up.
PointXY SectionPath::SecondLetter(double w) const {
  const PointXY& before = points_[points_.size() - 2];
  const PointXY& last = points_.back();
  const PointXY u = LastDirection();
  const double b = 0.5 * w + lengths_.o;
  const double y = before.y < last.y ? last.y - 0.5 * height_ + b * u.y
                                     : last.y - 0.5 * height_ + (lengths_.o + 1.5 * w) * u.y;
  return PointXY{last.x + b * u.x, y};
}

// M is the midpoint of the end extension's points at L3() and o beyond the last point.
PointXY SectionPath::ViewAnchor() const {
  const PointXY u = LastDirection();
  const PointXY a = Plus(points_.back(), u, lengths_.L3());
  const PointXY b = Plus(points_.back(), u, lengths_.o);
  return PointXY{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// t makes the perpendicular's point meet the cursor's y, so the cursor's height picks the side.
// E.g. u = (1,0), M = (20,0) and cursor y = 5 give t = 5, found (20,5) and Q = (20,50). A cursor
// at M's height gives M itself.
PointXY SectionPath::ViewPoint(const PointXY& cursor) const {
  const PointXY u = LastDirection();
  const PointXY m = ViewAnchor();
  // The perpendicular through M runs along (-u.y, u.x); its point at the cursor's y.
  const double divisor = u.x == 0.0 ? kSmallDivisor : u.x;
  const double t = (cursor.y - m.y) / divisor;
  // With a vertical last segment t becomes huge and found keeps M's y, so the side follows the
  // cursor's offset times -u.y.
  const PointXY found{m.x - t * u.y, m.y + t * u.x};
  const PointXY q = Unit(m, found);
  if (q.x == 0.0 && q.y == 0.0) return m;
  return Plus(m, q, kViewDistance);
}

// Line from M toward Q with length a; when Q equals M it has no length.
LineData SectionPath::EndArrow(const PointXY& q) const {
  const PointXY m = ViewAnchor();
  const PointXY tip = Plus(m, Unit(m, q), lengths_.a);
  return LineData{m.x, m.y, tip.x, tip.y};
}

// d is the angle at the end extension's L3() point between the path direction and the end arrow's
// tip. Its sign turns the start arrow -90° or +90° from a0, the direction from the start's o point
// to its L3() point; d = 0 leaves it along a0. The arrow starts midway between those two points
// and has length a.
LineData SectionPath::StartArrow(const PointXY& endTip) const {
  const PointXY u = LastDirection();
  const PointXY far = Plus(points_.back(), u, lengths_.L3());
  const PointXY outer = Plus(points_.back(), u, lengths_.o);
  const double a1 = std::atan2(outer.y - far.y, outer.x - far.x);
  const double a2 = std::atan2(endTip.y - far.y, endTip.x - far.x);
  const double d = a1 - a2;
  const PointXY startOuter = Start(lengths_.o);
  const PointXY startFar = Start(lengths_.L3());
  const double a0 = std::atan2(startFar.y - startOuter.y, startFar.x - startOuter.x);
  const double t = d > 0 ? a0 - std::numbers::pi / 2 : d < 0 ? a0 + std::numbers::pi / 2 : a0;
  const PointXY from{(startOuter.x + startFar.x) / 2.0, (startOuter.y + startFar.y) / 2.0};
  return LineData{from.x, from.y, from.x + lengths_.a * std::cos(t), from.y + lengths_.a * std::sin(t)};
}

// Profile letters, or A when missing, until OnInitDialog loads edit-file values.
Schnittverlauf::Schnittverlauf(CWnd* parent)
    : CSymbolDialog(SectionTemplate(), kSectionLineCommand, kSectionLineSection, kelvrin_help::kSchnittverlauf,
                    parent) {
  m_Buchstabe1 = ProfileLetter("Schnittbuchstabe1");
  m_Buchstabe2 = ProfileLetter("Schnittbuchstabe2");
  MapClick(kOptions, &Schnittverlauf::ShowOptions<OptionenSchnittverlauf>);
  MapClick(kHelp, &Schnittverlauf::OnHelp);
}

void Schnittverlauf::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kBuchstabe1, m_Buchstabe1);
  DDX_CBString(pDX, kBuchstabe2, m_Buchstabe2);
}

BOOL Schnittverlauf::OnInitDialog() {
  CDialog::OnInitDialog();
  LimitTexts({}, {kBuchstabe1, kBuchstabe2});
  SetCaptionAndButtons(kOptions, kHelp);
  SetItemText(kLabel1, "2");
  SetItemText(kLabel2, "3");
  // The list file named under Standards; when it can't be read, the user is told, the lists stay
  // empty and edit-file values are not loaded.
  const std::string path = qv::ReadProfileString(SymbolProfile(), "Standards", "Schnittverlauf", "");
  const auto lines = qv::ReadTextLines(path.c_str());
  if (!lines) {
    HostMessageBox(SymbolHostText("Generell", "5", "OK").c_str(), SymbolHostText("Generell", "6", "OK").c_str(),
                   nullptr, nullptr, "OK", 3);
    return TRUE;
  }
  // CDialog::OnInitDialog has already put the letters into the combo texts through DoDataExchange;
  // the lists are filled after that.
  for (int id : {kBuchstabe1, kBuchstabe2}) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    for (const std::string& line : *lines) combo->AddString(line);
  }
  if (FromEditFile()) {
    m_Buchstabe1 = EditValue("Schnittbuchstabe1", "A");
    m_Buchstabe2 = EditValue("Schnittbuchstabe2", "A");
  }
  // SelectString picks the first entry that begins with the letter and leaves the selection
  // unchanged when none does.
  static_cast<CComboBox*>(GetDlgItem(kBuchstabe1))->SelectString(-1, m_Buchstabe1.c_str());
  static_cast<CComboBox*>(GetDlgItem(kBuchstabe2))->SelectString(-1, m_Buchstabe2.c_str());
  CreateTips({{kBuchstabe1, "9"}, {kBuchstabe2, "10"}});
  return TRUE;
}

void Schnittverlauf::OnOK() {
  if (!UpdateData(TRUE)) return;
  const std::vector<SymbolValue> values{{"Schnittbuchstabe1", m_Buchstabe1}, {"Schnittbuchstabe2", m_Buchstabe2}};
  // Texts that don't fit keep the dialog open.
  if (!AttributeTextFits(values)) return;
  // The dialog is ended before the points are asked for; Draw still runs inside OnOK.
  EndDialog(IDOK);
  RegisterHelp();
  WriteProfileValues(values);
  // A tag that could not be made places no symbol, as a cancelled placement.
  const std::optional<uint16_t> handle = RegisterSymbolAttributeText(kSectionLineCommand, values);
  const int placed = handle ? Draw(*handle) : 0;
  // In edit mode 1 with nothing placed, a second EndDialog turns the result into IDCANCEL.
  if (SymbolEditMode == 1 && placed == 0) EndDialog(IDCANCEL);
}

// Asks for a first point, further points and the viewing side, builds one macro per section line
// and returns how many were inserted. It repeats until a first point is cancelled, or stops after
// one line in edit mode 1.
int Schnittverlauf::Draw(uint16_t handle) {
  AttributeSet text =
      ReadSymbolAttributeSet(kSectionLineSection, "Text-", SymbolSetDefaults{12, 1, 1, 1, 0, 0}, handle);
  AttributeSet line = ReadSymbolAttributeSet(kSectionLineSection, "Line-", SymbolSetDefaults{1, 1, 1, 1, 0, 0}, handle);
  SymbolTextStyle style;
  style.height = ProfileNumber("Texthoehe", "7");
  // The letters keep the masking of the host's current text settings.
  style.masking = true;
  SectionLengths lengths;
  lengths.a = ProfileNumber("Pfeillaenge", "1");
  lengths.s = ProfileNumber("Strichlaenge", "1");
  lengths.g = ProfileNumber("Luecke", "1");
  lengths.d = ProfileNumber("AbsLuecke", "1");
  lengths.o = ProfileNumber("Ueberstand", "1");
  const int arrowKind = std::atoi(qv::ReadProfileString(SymbolProfile(), kSectionLineSection, "Pfeil", "1").c_str());
  SectionPreview& preview = Preview();
  // Clears what an earlier run left, the path pointer included.
  preview = SectionPreview{};
  preview.letter1 = SymbolText(m_Buchstabe1, style, false);
  preview.letter2 = SymbolText(m_Buchstabe2, style, false);
  // The letters' measure16 values serve as w in the letter placements.
  const double w1 = preview.letter1.measure16;
  const double w2 = preview.letter2.measure16;

  const std::string strings = KelvrinStringsFile();
  // Sets the left mouse button's text by key, with its default, and the right one to cancel.
  const auto mouseTexts = [&](const char* left, const char* leftDefault) {
    IniToHostButtonTexts(leftDefault, "Abbrechen", kSectionLineCommand, left, "5", strings.c_str());
  };
  int placed = 0;
  PointXY first{};
  mouseTexts("4", "Anfangspunkt");
  // Cancelling the first point places nothing and returns 0.
  if (HostInputPoint(&first, 0, 1) != 1) return placed;
  for (;;) {
    SectionPath path(lengths, style.height);
    // The pointer is reset to null before path leaves scope at the end of each pass.
    preview.path = &path;
    path.AddPoint(first);
    mouseTexts("6", "Nächster Punkt");
    for (;;) {
      PointXY& cursor = SymbolPreviewCursor();
      // The input starts at the last point, so the rubber line starts with no length.
      cursor = path.Points().back();
      if (HostInputPointWithPreview(&cursor, 0, &DrawSectionPointPreview, nullptr) != 1) break;
      path.AddPoint(cursor);
      // FirstLetter needs the first segment's direction, which is known once the second point is
      // in.
      if (path.Points().size() == 2) {
        const PointXY at = path.FirstLetter(w1);
        preview.letter1.x = at.x;
        preview.letter1.y = at.y;
      }
      // At kMaxPoints points the user is told, and the path ends as if input had stopped.
      if (static_cast<int>(path.Points().size()) >= kMaxPoints) {
        HostMessageBox(HostText("7").c_str(), HostText("8").c_str(), nullptr, nullptr, "ok", 3);
        break;
      }
    }
    if (path.Finish()) {
      const PointXY at = path.SecondLetter(w2);
      preview.letter2.x = at.x;
      preview.letter2.y = at.y;
      PointXY& cursor = SymbolPreviewCursor();
      cursor = path.ViewAnchor();
      // Q stays M when no viewing side is given.
      preview.q = path.ViewAnchor();
      // The section line is completed whatever the answer; a point given counts also when no preview ran.
      if (HostInputPointWithPreview(&cursor, 0, &DrawSectionViewPreview, nullptr) == 1) {
        preview.q = path.ViewPoint(cursor);
      }
      ClearHostPrompts(1, 0);
      const LineData end = path.EndArrow(preview.q);
      // The start arrow's side follows the end arrow's tip.
      const LineData start = path.StartArrow(PointXY{end.x2, end.y2});

      SymbolMacro macro;
      std::vector<SymbolMacro::PolylinePoint> points;
      std::vector<double> segments;
      // The reservation keeps segments from reallocating, so the pointers taken to its elements
      // stay valid while the macro is built.
      segments.reserve(path.Vertices().size());
      for (const PolylineVertex& v : path.Vertices()) {
        segments.push_back(v.segment);
        points.push_back({v.x, v.y, &segments.back()});
      }
      PolylineData plain{};
      macro.AddPolyline(&line, plain, points, true);
      const PolylineData arrow = ArrowPolylineHeader(style.height, arrowKind);
      macro.AddPolyline(&line, arrow, {{end.x1, end.y1}, {end.x2, end.y2}}, false);
      macro.AddPolyline(&line, arrow, {{start.x1, start.y1}, {start.x2, start.y2}}, false);
      macro.AddText(&text, preview.letter1, preview.letter1.x, preview.letter1.y);
      macro.AddText(&text, preview.letter2, preview.letter2.x, preview.letter2.y);
      // The coordinates are already absolute, so the macro goes in at the origin with angle 0.
      macro.Insert(kSectionLineMacroName, PointXY{0.0, 0.0}, 0.0);
      ++placed;
      if (SymbolEditMode == 1) break;
    }
    // A path of one point draws nothing; the next section line starts at a new first point.
    preview.path = nullptr;
    mouseTexts("4", "Anfangspunkt");
    // A new first point starts the next section line; cancelling it ends the command.
    if (HostInputPoint(&first, 0, 1) != 1) break;
  }
  // The edit-mode break skips the reset inside the loop, so the pointer is cleared here too.
  preview.path = nullptr;
  ClearHostPrompts(1, 0);
  return placed;
}
