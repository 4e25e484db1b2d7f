// Kantenbemassung: the edge symbol's dialog, its geometry and its placement.
#include "mech/features/kantenbemassung.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "foundation/text_lines.h"
#include "hostapi/host_functions.h"
#include "mech/features/symbol_options.h"
#include "mech/help_topics.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/device_context.h"
#include "platform/profile.h"

namespace {

// Command key shared by the dialog base, the tag registration and PlaceSymbols in OnOK, so the
// stored text and the placement belong together.
constexpr const char* kEdgeCommand = "101";
constexpr const char* kEdgeSection = "Kanten";
constexpr const char* kEdgeMacroName = "Kantensymbol.MAC";
// Each list line read in OnInitDialog is cut to this many characters before it goes into the
// combos.
constexpr int kLineLimit = 254;

// Prompt texts for the first placement step, the point on the edge; the next set is for the corner
// step, and PlaceSymbols gets them in that order.
const SymbolMouseTexts kEdgeAnchorTexts{"8", "9", "Kante", "Abbrechen"};
const SymbolMouseTexts kCornerTexts{"10", "9", "Eckpunkt", "Abbrechen"};

using qv::ControlKind;
using Kb = Kantenbemassung;

// Layout in dialog units: the four combos hold the values, and the frame kPreview is the area
// OnPaint draws its sketch into.
qv::DialogTemplate EdgeTemplate() {
  constexpr DWORD kDropDown = CBS_DROPDOWN | WS_TABSTOP;
  return qv::DialogTemplate{Kb::IDD, "Werkstückkanten", {0, 0, 260, 150}, {
      {Kb::kLabel1, ControlKind::Static, "", 0, {6, 6, 100, 8}},
      {Kb::kA1Oben, ControlKind::ComboBox, "", kDropDown, {110, 20, 60, 60}},
      {Kb::kA1Unten, ControlKind::ComboBox, "", kDropDown, {110, 36, 60, 60}},
      {Kb::kA2, ControlKind::ComboBox, "", kDropDown, {40, 4, 60, 60}},
      {Kb::kA3, ControlKind::ComboBox, "", kDropDown, {150, 70, 60, 60}},
      {Kb::kLabel2, ControlKind::Static, "", 0, {6, 90, 100, 8}},
      {Kb::kPreview, ControlKind::Static, "", 0, {6, 20, 100, 66}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {210, 6, 45, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {210, 24, 45, 14}},
      {Kb::kOptions, ControlKind::PushButton, "O&ptionen", WS_TABSTOP, {210, 42, 45, 14}},
      {Kb::kHelp, ControlKind::PushButton, "&Hilfe", WS_TABSTOP, {210, 60, 45, 14}},
  }};
}

// Reads the attribute set stored under the prefix in the edge section, with the given colour as
// default, and binds it to the registered tag's handle.
AttributeSet EdgeSet(const char* prefix, int colour, uint16_t handle) {
  return ReadSymbolAttributeSet(kEdgeSection, prefix, SymbolSetDefaults{colour, 1, 1, 1, 0, 0}, handle);
}

}  // namespace

// One symbol shared by the preview callback, whose only argument is the anchor point, and the
// placement lambda in OnOK; OnOK resets it before each placement run.
EdgeSymbol& EdgeSymbolState() {
  static EdgeSymbol symbol;
  return symbol;
}

// Derives the legs and the text places from the leader's direction: u is 1 when the corner is not
// below the anchor, else -1, and right holds while the leader points rightwards (|c| up to π/2);
// equal points give c = 0, so they count as right and up. For p0 (0,0), p1 (10,10) and H 3.5:
// verticalLeg runs to (10,13.5), horizontalLeg to (13.5,10), a3 sits at (15.6,6.5) and a1unten at
// (11.05,10.35).
void ComputeEdgeSymbol(EdgeSymbol& e) {
  const double c = std::atan2(e.p1.y - e.p0.y, e.p1.x - e.p0.x);
  const double u = c < 0 ? -1.0 : 1.0;
  const bool right = !(c > std::numbers::pi / 2 || c < -std::numbers::pi / 2);
  const double H = e.height;
  const PointXY p = e.p1;
  e.verticalLeg = LineData{p.x, p.y, p.x, p.y + u * H};
  e.horizontalLeg = LineData{p.x, p.y, p.x + (right ? H : -H), p.y};
  // Leftwards, each text is shifted by its own width to mirror the right-hand layout, so the
  // widths must be set before this runs, as OnOK does with SymbolText.
  e.a2.x = right ? p.x - 0.3 * H : p.x - e.a2.width + 0.3 * H;
  // Below the anchor the text's height is subtracted as well, so the box ends at p.y - H instead
  // of starting there.
  e.a2.y = u > 0 ? p.y + H : p.y - H - e.a2.height;
  e.a3.x = right ? p.x + 1.6 * H : p.x - e.a3.width - 1.6 * H;
  e.a3.y = p.y - H;
  e.a1oben.x = right ? p.x + 0.3 * H : p.x - e.a1oben.width - 0.3 * H;
  e.a1oben.y = u > 0 ? p.y + 1.6 * H : p.y - 1.6 * H - e.a1oben.height;
  e.a1unten.x = right ? p.x + 0.3 * H : p.x - e.a1unten.width - 0.3 * H;
  e.a1unten.y = u > 0 ? p.y + 0.1 * H : p.y - 0.1 * H - e.a1unten.height;
}

int32_t DrawEdgeSymbolPreview(void* data) {
  const auto* anchor = static_cast<const PointXY*>(data);
  if (anchor == nullptr) return 0;
  EdgeSymbol& e = EdgeSymbolState();
  // The shared symbol takes this step's anchor and cursor, so the placement lambda, which reads
  // the same cursor, recomputes the symbol the last preview showed.
  e.p0 = *anchor;
  e.p1 = SymbolPreviewCursor();
  ComputeEdgeSymbol(e);
  LineData leader{e.p0.x, e.p0.y, e.p1.x, e.p1.y};
  HostDrawPreview(kTypeLine, &leader, 0, kTypeLine);
  HostDrawPreview(kTypeLine, &e.verticalLeg, 0, kTypeLine);
  HostDrawPreview(kTypeLine, &e.horizontalLeg, 0, kTypeLine);
  for (TextData* text : {&e.a2, &e.a3, &e.a1oben, &e.a1unten}) {
    text->text = text->buffer;
    HostDrawPreview(kTypeTextLine, text, 0, kTypeTextLine);
  }
  return 0;
}

Kantenbemassung::Kantenbemassung(CWnd* parent)
    : CSymbolDialog(EdgeTemplate(), kEdgeCommand, kEdgeSection, kelvrin_help::kWerkstueckkanten, parent) {
  m_A2 = ProfileValue("Zeile a2", "");
  m_A1Unten = ProfileValue("Zeile a1unten", "");
  m_A1Oben = ProfileValue("Zeile a1oben", "");
  m_A3 = ProfileValue("Zeile a3", "");
  MapClick(kOptions, &Kantenbemassung::ShowOptions<OptionenKantenbemassung>);
  MapClick(kHelp, &Kantenbemassung::OnHelp);
}

void Kantenbemassung::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kA2, m_A2);
  DDX_CBString(pDX, kA3, m_A3);
  DDX_CBString(pDX, kA1Oben, m_A1Oben);
  DDX_CBString(pDX, kA1Unten, m_A1Unten);
}

BOOL Kantenbemassung::OnInitDialog() {
  CDialog::OnInitDialog();
  LimitTexts({}, {kA2, kA3, kA1Oben, kA1Unten});
  SetCaptionAndButtons(kOptions, kHelp, "Werkstückkanten");
  SetItemText(kLabel1, "2", "Zeichnung");
  SetItemText(kLabel2, "3", "Zeichnung");
  // The list path comes from [Standards] "Kanten" of the symbol profile; an unreadable file
  // returns early with all four combos empty, no re-edit values and no tips.
  const std::string path = qv::ReadProfileString(SymbolProfile(), "Standards", "Kanten", "");
  const auto lines = qv::ReadTextLines(path.c_str());
  if (!lines) {
    // The built-in text is stored in code page 850, as the host shows it.
    HostMessageBox(SymbolHostText("Generell", "5", "Fehler!").c_str(),
                   SymbolHostText("Generell", "6", "Konnte Datei nicht \x94" "ffnen").c_str(), nullptr, nullptr, "OK",
                   3);
    return TRUE;
  }
  for (int id : {kA2, kA3, kA1Oben, kA1Unten}) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    for (std::string line : *lines) {
      if (line.size() > static_cast<std::size_t>(kLineLimit)) line.resize(kLineLimit);
      combo->AddString(line);
    }
  }
  // Re-editing a placed symbol: its stored values replace the profile's and are written into the
  // combos directly.
  if (FromEditFile()) {
    m_A2 = EditValue("Zeile a2", "");
    m_A1Unten = EditValue("Zeile a1unten", "");
    m_A1Oben = EditValue("Zeile a1oben", "");
    m_A3 = EditValue("Zeile a3", "");
    const std::pair<int, const CString*> texts[] = {
        {kA2, &m_A2}, {kA3, &m_A3}, {kA1Oben, &m_A1Oben}, {kA1Unten, &m_A1Unten}};
    for (const auto& [id, value] : texts) SetDlgItemText(id, value->c_str());
  }
  CreateTips({{kA2, "4"}, {kA3, "5"}, {kA1Oben, "6"}, {kA1Unten, "7"}});
  return TRUE;
}

void Kantenbemassung::OnPaint() {
  CPaintDC paint(this);
  CWnd* frame = GetDlgItem(kPreview);
  if (frame == nullptr) return;
  // The sketch is drawn in pixels into the preview frame's own DC; the CPaintDC only answers the
  // dialog's paint request.
  const HDC dc = ::GetDC(frame->m_hWnd);
  const HPEN pen = CreatePen(PS_DASHDOTDOT, 3, RGB(0, 0, 0));
  const HGDIOBJ previous = SelectObject(dc, pen);
  // Leader from the bottom-left up to the corner (30,90), then the horizontal leg; the next
  // polyline is the vertical leg.
  const POINT leader[] = {{0, 120}, {30, 90}, {90, 90}};
  Polyline(dc, leader, 3);
  const POINT leg[] = {{30, 90}, {30, 30}};
  Polyline(dc, leg, 2);
  // This and the next polyline form the arrowhead at the leader's start, (0,120).
  const POINT arrow[] = {{0, 120}, {6, 108}};
  Polyline(dc, arrow, 2);
  const POINT head[] = {{0, 120}, {12, 114}, {6, 108}};
  Polyline(dc, head, 3);
  // The old pen goes back into the DC before deletion, since GDI does not delete a pen still
  // selected into a DC.
  SelectObject(dc, previous);
  DeleteObject(pen);
  ::ReleaseDC(frame->m_hWnd, dc);
}

// Same keys as the profile; the list serves the size check, the profile write and the tag
// registration.
std::vector<SymbolValue> Kantenbemassung::Values() const {
  return {{"Zeile a2", m_A2}, {"Zeile a1unten", m_A1Unten}, {"Zeile a1oben", m_A1Oben}, {"Zeile a3", m_A3}};
}

void Kantenbemassung::OnOK() {
  // A failed exchange or text too long for the attribute keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  if (!AttributeTextFits(Values())) return;
  EndDialog(IDOK);
  RegisterHelp();
  const std::vector<SymbolValue> values = Values();
  WriteProfileValues(values);
  const std::optional<uint16_t> handle = RegisterSymbolAttributeText(kEdgeCommand, values);
  if (!handle) {
    // A tag that could not be made places no symbol, as a cancelled placement: a re-edit keeps the old one.
    if (SymbolEditMode == 1) EndDialog(IDCANCEL);
    return;
  }
  AttributeSet text = EdgeSet("Text-", 12, *handle);
  AttributeSet line = EdgeSet("Line-", 1, *handle);
  const SymbolTextStyle style = ReadSymbolTextStyle(kEdgeSection);
  // Profile key "Pfeil", 1 when missing; atoi reads a non-numeric value as 0.
  const int arrowKind = std::atoi(ProfileValue("Pfeil", "1").c_str());

  EdgeSymbol& e = EdgeSymbolState();
  // Reset so nothing from an earlier run remains, then given the text height and the sized texts
  // that ComputeEdgeSymbol needs for the left and lower places.
  e = EdgeSymbol{};
  e.height = style.height;
  e.a2 = SymbolText(m_A2, style, true);
  e.a3 = SymbolText(m_A3, style, true);
  e.a1oben = SymbolText(m_A1Oben, style, true);
  e.a1unten = SymbolText(m_A1Unten, style, true);
  const int placed = PlaceSymbols(kEdgeCommand, SymbolEditMode, kEdgeAnchorTexts, kCornerTexts, &DrawEdgeSymbolPreview,
                                  [&](const SymbolPlacement& placement) {
                                    e.p0 = placement.anchor;
                                    e.p1 = SymbolPreviewCursor();
                                    ComputeEdgeSymbol(e);
                                    SymbolMacro macro;
                                    macro.AddPolyline(&line, ArrowPolylineHeader(e.height, arrowKind),
                                                      {{e.p0.x, e.p0.y}, {e.p1.x, e.p1.y}}, false);
                                    macro.AddLine(&line, e.verticalLeg.x1, e.verticalLeg.y1, e.verticalLeg.x2,
                                                  e.verticalLeg.y2);
                                    macro.AddLine(&line, e.horizontalLeg.x1, e.horizontalLeg.y1,
                                                  e.horizontalLeg.x2, e.horizontalLeg.y2);
                                    for (const TextData* t : {&e.a2, &e.a3, &e.a1oben, &e.a1unten}) {
                                      macro.AddText(&text, *t, t->x, t->y);
                                    }
                                    // The coordinates are already absolute drawing coordinates, so
                                    // the macro goes in at the origin without rotation.
                                    macro.Insert(kEdgeMacroName, PointXY{0.0, 0.0}, 0.0);
                                  });
  // A re-edit that placed nothing ends as cancelled, which keeps the old symbol.
  if (SymbolEditMode == 1 && placed == 0) EndDialog(IDCANCEL);
}
