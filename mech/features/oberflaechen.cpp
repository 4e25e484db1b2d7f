// Oberflaechen: the surface texture symbol's dialog, its drawing and the composition of drawn symbols.
#include "mech/features/oberflaechen.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/hand_over.h"
#include "foundation/text_lines.h"
#include "hostapi/host_functions.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/features/symbol_options.h"
#include "mech/help_topics.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/device_context.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// Command key shared by the dialog base, the tag registration and PlaceSymbols; ComposeSymbols
// accepts only parameter blocks whose first line is this key in brackets, "[100]".
constexpr const char* kSurfaceCommand = "100";
constexpr const char* kSurfaceSection = "Oberflaechen";
constexpr const char* kSurfaceMacroName = "Oberflaechensymbol.MAC";
// List lines read by ListFile are cut to the symbol text length.
constexpr int kSurfaceTextLimit = kSymbolTextChars;
// Size of the buffer that HostPickElement fills with the picked element's information.
constexpr int32_t kSurfaceInfoBytes = 32000;
constexpr const char* kNoSurfaceSymbol = "Hinweis:\n\nEs wurde kein Oberflächenzeichen angeklickt!";
// Charset values for HostSetTextCharset: the first is set only around the insertion-point input in
// ComposeSymbols, and the second is restored on both outcomes of that input.
constexpr uint8_t kCharsetAnsi = 0;
constexpr uint8_t kCharsetOem = 255;

// Prompt texts for the insertion-point step; the next set is for the direction step.
const SymbolMouseTexts kSurfaceAnchorTexts{"23", "24", "Einfügepunkt", "Abbrechen"};
const SymbolMouseTexts kDirectionTexts{"25", "24", "Richtung", "Abbrechen"};

using qv::ControlKind;
using Ofl = Oberflaechen;

// Layout in dialog units. kTyp1 to kTyp3 are used by offset in OnInitDialog and SelectedTyp, so
// their ids must be consecutive; the groove-direction combo offers a fixed list.
qv::DialogTemplate SurfaceTemplate() {
  constexpr DWORD kDropDown = CBS_DROPDOWN | WS_TABSTOP;
  return qv::DialogTemplate{Ofl::IDD, "Oberflächentolerierung", {0, 0, 330, 200}, {
      {Ofl::kGroup, ControlKind::GroupBox, "", 0, {6, 6, 110, 70}},
      {Ofl::kTyp1, ControlKind::RadioButton, "", WS_GROUP | WS_TABSTOP, {12, 18, 60, 10}},
      {Ofl::kTyp2, ControlKind::RadioButton, "", 0, {12, 36, 60, 10}},
      {Ofl::kTyp3, ControlKind::RadioButton, "", 0, {12, 54, 60, 10}},
      {IDC_STATIC, ControlKind::Picture, "176", 0, {76, 16, 30, 14}},
      {IDC_STATIC, ControlKind::Picture, "177", 0, {76, 34, 30, 14}},
      {IDC_STATIC, ControlKind::Picture, "178", 0, {76, 52, 30, 14}},
      {Ofl::kLabelRaMax, ControlKind::Static, "", 0, {124, 8, 80, 8}},
      {Ofl::kRaMax, ControlKind::ComboBox, "", kDropDown, {210, 6, 70, 60}},
      {Ofl::kLabelRaMin, ControlKind::Static, "", 0, {124, 24, 80, 8}},
      {Ofl::kRaMin, ControlKind::ComboBox, "", kDropDown, {210, 22, 70, 60}},
      {Ofl::kLabelZugabe, ControlKind::Static, "", 0, {124, 40, 80, 8}},
      {Ofl::kZugabe, ControlKind::Edit, "", WS_TABSTOP, {210, 38, 70, 12}},
      {Ofl::kLabelVerfahren, ControlKind::Static, "", 0, {124, 56, 80, 8}},
      {Ofl::kVerfahren, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {210, 54, 70, 60}},
      {Ofl::kLabelRz, ControlKind::Static, "", 0, {124, 72, 80, 8}},
      {Ofl::kRz, ControlKind::ComboBox, "", kDropDown, {210, 70, 70, 60}},
      {Ofl::kRz2, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {210, 86, 70, 60}},
      {Ofl::kLabelRillen, ControlKind::Static, "", 0, {124, 104, 80, 8}},
      {Ofl::kRillen, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {210, 102, 70, 60},
       {"=", "T", "X", "M", "C", "R", "P"}},
      {Ofl::kPreview, ControlKind::Static, "", 0, {6, 84, 110, 80}},
      {Ofl::kMitHaupt, ControlKind::PushButton, "OberflKlammer", BS_OWNERDRAW | WS_TABSTOP, {124, 124, 30, 20}},
      {Ofl::kNurNeben, ControlKind::PushButton, "OberflInKlammer", BS_OWNERDRAW | WS_TABSTOP, {158, 124, 30, 20}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {286, 6, 40, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbruch", WS_TABSTOP, {286, 24, 40, 14}},
      {Ofl::kOptions, ControlKind::PushButton, "Optionen", WS_TABSTOP, {286, 42, 40, 14}},
      {Ofl::kHelp, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {286, 60, 40, 14}},
  }};
}

// The preview shows the type of the profile, the third when it holds none.
constexpr SymbolChoice kSurfacePreviewChoice{"Symboltyp", 3, 1, 3};

// An integer from the surface section of the symbol profile.
int ProfileInt(const char* key, int defaultValue) {
  return static_cast<int>(GetPrivateProfileIntA(kSurfaceSection, key, defaultValue, SymbolProfile().c_str()));
}

// The file named by the key of [Standards], its lines cut to the list's limit; nothing when it cannot be read.
std::optional<std::vector<std::string>> ListFile(const char* key) {
  const std::string path = qv::ReadProfileString(SymbolProfile(), "Standards", key, "");
  auto lines = qv::ReadTextLines(path.c_str());
  if (!lines) return std::nullopt;
  for (std::string& line : *lines) {
    if (line.size() > static_cast<std::size_t>(kSurfaceTextLimit)) line.resize(kSurfaceTextLimit);
  }
  return lines;
}

// The sets the symbol draws with, each carrying the block's handle.
SurfaceSets ReadSurfaceSets(uint16_t handle) {
  SymbolSetDefaults defaults;
  return SurfaceSets{ReadSymbolAttributeSet(kSurfaceSection, "Line-", defaults, handle),
                     ReadSymbolAttributeSet(kSurfaceSection, "Text-", defaults, handle)};
}

// A bracket beside the composed symbols: a vertical polyline of height 4h whose second vertex bows by rise.
void DrawBracket(double x, double y, double h, double rise) {
  // Handle 0 leaves the bracket unbound to any tag.
  AttributeSet line = ReadSymbolAttributeSet(kSurfaceSection, "Line-", SymbolSetDefaults{}, 0);
  // Only the second vertex carries the rise; with h 3.5 the bracket is 14 high.
  PolylineVertex vertices[2] = {{0.0, x, y}, {rise, x, y + 4.0 * h}};
  PolylineData polyline{};
  polyline.vertexCount = 2;
  polyline.vertices = vertices;
  // Created directly rather than through a macro, and committed at once.
  HostCreateElement(kTypePolyline, &line, &polyline, nullptr, nullptr, 0);
  HostFinishChanges();
}

}  // namespace

// Preview of the direction step: a line from the anchor to the cursor, with the cursor's angle
// from the anchor in radians kept in the shared preview state.
int32_t DrawSurfaceSymbolPreview(void* data) {
  const auto* anchor = static_cast<const PointXY*>(data);
  const PointXY& cursor = SymbolPreviewCursor();
  if (anchor == nullptr) return 0;
  LineData line{anchor->x, anchor->y, cursor.x, cursor.y};
  HostDrawPreview(kTypeLine, &line, 0, kTypeLine);
  SymbolPreviewState().angle = std::atan2(cursor.y - anchor->y, cursor.x - anchor->x);
  return 0;
}

// Starts from the values last stored in the profile; a selection in any of four combos only
// repaints.
Oberflaechen::Oberflaechen(CWnd* parent)
    : CSymbolDialog(SurfaceTemplate(), kSurfaceCommand, kSurfaceSection, kelvrin_help::kOberflaechenzeichen, parent) {
  const auto read = [](const char* key) { return qv::ReadProfileString(SymbolProfile(), kSurfaceSection, key, ""); };
  m_RAmax = read("RAmax");
  m_RAmin = read("RAmin");
  m_Zugabe = read("Bearbeitungszugabe");
  m_Verfahren = read("Verfahren");
  m_RZ = read("RZ");
  m_RZ2 = read("RZ2");
  m_Rillen = read("Rillenrichtung");
  m_SymbolTyp = ProfileChoice(kSurfaceTypeChoice);
  MapClick(kTyp1, &Oberflaechen::OnTyp1);
  MapClick(kTyp2, &Oberflaechen::OnTyp2);
  MapClick(kTyp3, &Oberflaechen::OnTyp3);
  for (int id : {kRaMin, kRaMax, kRz, kVerfahren}) MapSelChange(id, &Oberflaechen::OnRepaint);
  MapClick(kOptions, &Oberflaechen::OnOptions);
  MapClick(kHelp, &Oberflaechen::OnHelp);
  MapClick(kMitHaupt, &Oberflaechen::OnMitHaupt);
  MapClick(kNurNeben, &Oberflaechen::OnNurNeben);
}

void Oberflaechen::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kRaMax, m_RAmax);
  DDX_CBString(pDX, kRaMin, m_RAmin);
  DDX_Text(pDX, kZugabe, m_Zugabe);
  DDX_CBString(pDX, kVerfahren, m_Verfahren);
  DDX_CBString(pDX, kRz, m_RZ);
  DDX_CBString(pDX, kRz2, m_RZ2);
  DDX_CBString(pDX, kRillen, m_Rillen);
}

BOOL Oberflaechen::OnInitDialog() {
  CDialog::OnInitDialog();
  SetCaptionAndButtons(kOptions, kHelp);
  const std::pair<int, const char*> labels[] = {{kTyp1, "2"},        {kTyp2, "3"},         {kTyp3, "4"},
                                                {kLabelRaMax, "5"},  {kLabelRaMin, "6"},   {kLabelZugabe, "7"},
                                                {kLabelVerfahren, "8"}, {kLabelRz, "9"}, {kLabelRillen, "10"},
                                                {kGroup, "20"}};
  for (const auto& [id, key] : labels) SetItemText(id, key);
  m_MitHaupt.LoadBitmaps("OBERFLKLAMMERU", "OBERFLKLAMMERD");
  m_MitHaupt.SubclassDlgItem(kMitHaupt, this);
  m_NurNeben.LoadBitmaps("OBERFLINKLAMMERU", "OBERFLINKLAMMERD");
  m_NurNeben.SubclassDlgItem(kNurNeben, this);
  LimitTexts({kZugabe}, {kRaMax, kRaMin, kVerfahren, kRz, kRz2, kRillen});

  // All three list files are needed; an unreadable one shows the message and returns before the
  // type radio, the tips and the RA visibility are set.
  if (!FillLists()) {
    HostMessageBox(HostText("21").c_str(), HostText("22").c_str(), nullptr, nullptr, "OK", 3);
    return TRUE;
  }
  // A re-edit takes every value, the symbol type included, from the edit file and writes the texts
  // into the controls directly; otherwise the type is read from the profile again.
  if (FromEditFile()) {
    const SurfaceValues values = SurfaceValues::FromEditFile();
    m_RAmin = values.raMin;
    m_RAmax = values.raMax;
    m_Zugabe = values.zugabe;
    m_RZ = values.rz;
    m_RZ2 = values.rz2;
    m_Verfahren = values.verfahren;
    m_Rillen = values.rillenrichtung;
    m_SymbolTyp = values.symbolTyp;
    const std::pair<int, const CString*> controls[] = {{kRaMin, &m_RAmin}, {kRaMax, &m_RAmax}, {kZugabe, &m_Zugabe},
                                                       {kRz, &m_RZ},       {kRz2, &m_RZ2},     {kVerfahren, &m_Verfahren},
                                                       {kRillen, &m_Rillen}};
    for (const auto& [id, value] : controls) SetDlgItemText(id, value->c_str());
  } else {
    m_SymbolTyp = ProfileChoice(kSurfaceTypeChoice);
  }
  CheckRadioButton(kTyp1, kTyp3, kTyp1 + m_SymbolTyp - 1);
  CreateTips({{kTyp1, "17"}, {kTyp2, "18"}, {kTyp3, "19"}, {kRaMax, "12"}, {kRaMin, "11"}, {kZugabe, "13"},
              {kVerfahren, "15"}, {kRz, "14"}, {kRillen, "16"}});
  // The two bitmap buttons get literal tips, not language texts.
  m_ToolTip.AddTool(GetDlgItem(kMitHaupt), "Oberflächenzeichen zusammenstellen mit Haupt- und Nebenangaben ");
  m_ToolTip.AddTool(GetDlgItem(kNurNeben), "Oberflächenzeichen zusammenstellen, nur Nebenangaben");
  ShowRaFields();
  return TRUE;
}

// Returns false before filling anything when any of the three lists cannot be read.
bool Oberflaechen::FillLists() {
  const auto ra = ListFile("RA");
  const auto rz = ListFile("RZ");
  const auto methods = ListFile("Fertigungsverfahren");
  if (!ra || !rz || !methods) return false;
  auto* raMax = static_cast<CComboBox*>(GetDlgItem(kRaMax));
  auto* raMin = static_cast<CComboBox*>(GetDlgItem(kRaMin));
  auto* rz1 = static_cast<CComboBox*>(GetDlgItem(kRz));
  auto* rz2 = static_cast<CComboBox*>(GetDlgItem(kRz2));
  auto* verfahren = static_cast<CComboBox*>(GetDlgItem(kVerfahren));
  // RA lines feed both RA combos, and RZ lines feed both RZ combos.
  for (const std::string& line : *ra) {
    raMax->AddString(line);
    raMin->AddString(line);
  }
  for (const std::string& line : *rz) {
    rz1->AddString(line);
    rz2->AddString(line);
  }
  // An empty first entry lets the process be left blank.
  verfahren->AddString("");
  for (const std::string& line : *methods) verfahren->AddString(line);
  return true;
}

// The IsoNorm flag is read again on each call, so a change made in the options dialog applies;
// OnOK uses the same flag to drop the RA values.
void Oberflaechen::ShowRaFields() {
  m_IsoNorm = ProfileInt("IsoNorm", 0) != 0;
  for (int id : {kRaMax, kRaMin, kLabelRaMax, kLabelRaMin}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(m_IsoNorm ? SW_SHOW : SW_HIDE);
  }
}

// GetCheckedRadioButton gives 0 when no button is checked, and the stored type then stands;
// otherwise the result is the offset from kTyp1, so kTyp3 gives 3.
int Oberflaechen::SelectedTyp() const {
  const int checked = GetCheckedRadioButton(kTyp1, kTyp3);
  return checked == 0 ? m_SymbolTyp : checked - kTyp1 + 1;
}

// The type goes to the profile before the repaint because OnPaint reads the preview type from the
// profile, not from the member.
void Oberflaechen::SetTyp(int typ) {
  m_SymbolTyp = typ;
  char text[16];
  std::snprintf(text, sizeof text, " %i", typ);
  WriteProfileValue("Symboltyp", text);
  Invalidate();
}

void Oberflaechen::OnTyp1() { SetTyp(1); }
void Oberflaechen::OnTyp2() { SetTyp(2); }
void Oberflaechen::OnTyp3() { SetTyp(3); }
void Oberflaechen::OnRepaint() { Invalidate(); }

void Oberflaechen::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  if (!show) return;
  // The start type through the radio handler, so that the key and the preview agree; where they agree already the
  // file is left as it was (a dialog shown and left as it opened writes nothing).
  if (ProfileChoice(kSurfacePreviewChoice) == m_SymbolTyp) {
    Invalidate();
    return;
  }
  SetTyp(m_SymbolTyp);
}

// A fixed sketch in pixels in the preview frame's DC: the tick shape for every type, plus a
// horizontal stroke from its short leg's end for type 2 and a 40-pixel circle for type 3; the old
// pen is restored before the new one is deleted.
void Oberflaechen::OnPaint() {
  CPaintDC paint(this);
  CWnd* frame = GetDlgItem(kPreview);
  if (frame == nullptr) return;
  m_PreviewTyp = ProfileChoice(kSurfacePreviewChoice);
  const HDC dc = ::GetDC(frame->m_hWnd);
  const HPEN pen = CreatePen(PS_DASHDOTDOT, 3, RGB(0, 0, 0));
  const HGDIOBJ previous = SelectObject(dc, pen);
  const POINT v[] = {{270, 60}, {80, 60}, {20, 160}, {-10, 110}};
  Polyline(dc, v, 4);
  if (m_PreviewTyp == 2) {
    MoveToEx(dc, -10, 110, nullptr);
    LineTo(dc, 50, 110);
  }
  if (m_PreviewTyp == 3) Ellipse(dc, 0, 100, 40, 140);
  SelectObject(dc, previous);
  DeleteObject(pen);
  ::ReleaseDC(frame->m_hWnd, dc);
}

// The checked type is stored even on cancel, so the next dialog opens with it.
void Oberflaechen::OnCancel() {
  char text[16];
  std::snprintf(text, sizeof text, "%i", SelectedTyp());
  WriteProfileValue("Symboltyp", text);
  CDialog::OnCancel();
}

// The options may change IsoNorm, so the RA fields' visibility is read again.
void Oberflaechen::OnOptions() {
  ShowOptions<OptionenSchweissSymbole>();
  ShowRaFields();
}

SurfaceValues Oberflaechen::Values() const {
  SurfaceValues values;
  values.symbolTyp = m_SymbolTyp;
  values.verfahren = m_Verfahren;
  values.zugabe = m_Zugabe;
  values.rz = m_RZ;
  values.rz2 = m_RZ2;
  values.raMin = m_RAmin;
  values.raMax = m_RAmax;
  values.rillenrichtung = m_Rillen;
  return values;
}

// A direction warning does not stop the placement; the symbol is built for the placement angle and
// inserted at the anchor rotated by it.
void Oberflaechen::PlaceSurfaceSymbol(const SurfaceValues& values, const SymbolPlacement& placement,
                                      uint16_t handle) {
  if (values.HasTexts() && SurfaceDirectionWarns(placement.angle)) {
    HostMessageBox(HostText("26").c_str(), HostText("27").c_str(), nullptr, nullptr, "ok", 3);
  }
  SurfaceSets sets = ReadSurfaceSets(handle);
  SymbolMacro macro;
  BuildSurfaceSymbol(macro, values, ReadSymbolTextStyle(kSurfaceSection), placement.angle, sets);
  macro.Insert(kSurfaceMacroName, placement.anchor, placement.angle);
}

void Oberflaechen::OnOK() {
  // The type is taken from the radios before the exchange, since Values reads it from the member.
  m_SymbolTyp = SelectedTyp();
  if (!UpdateData(TRUE)) return;
  SurfaceValues kept = Values();
  // Without IsoNorm, the hidden RA texts are left out of the size check and cleared from the
  // members once the dialog ends, so they are neither stored, registered nor drawn.
  if (!m_IsoNorm) kept.raMin = kept.raMax = "";
  if (!AttributeTextFits(kept.AttributeText())) return;
  EndDialog(IDOK);
  RegisterHelp();
  if (!m_IsoNorm) {
    ShowRaFields();
    m_RAmin.clear();
    m_RAmax.clear();
  }
  const SurfaceValues values = Values();
  char typ[16];
  std::snprintf(typ, sizeof typ, "%i", values.symbolTyp);
  // Symboltyp is written first and skipped in the attribute text below, so the key is written
  // once.
  std::vector<SymbolValue> stored{{"Symboltyp", typ}};
  for (const SymbolValue& value : values.AttributeText()) {
    if (value.first != "Symboltyp") stored.push_back(value);
  }
  WriteProfileValues(stored);
  // A tag that could not be made places no symbol, as a cancelled placement.
  const std::optional<uint16_t> handle = RegisterSymbolAttributeText(kSurfaceCommand, values.AttributeText());
  // Without a handle, placed is 0 and no point is asked for.
  const int placed = !handle ? 0
                             : PlaceSymbols(kSurfaceCommand, SymbolEditMode, kSurfaceAnchorTexts, kDirectionTexts,
                                            &DrawSurfaceSymbolPreview, [&](const SymbolPlacement& placement) {
                                              PlaceSurfaceSymbol(values, placement, *handle);
                                            });
  // A re-edit that placed nothing keeps the old symbol: the shell deletes it only after an accepted dialog.
  if (SymbolEditMode == 1 && placed == 0) EndDialog(IDCANCEL);
}

void Oberflaechen::OnMitHaupt() { ComposeSymbols(false); }
void Oberflaechen::OnNurNeben() { ComposeSymbols(true); }

void Oberflaechen::ComposeSymbols(bool secondaryOnly) {
  // The framework's OK step: the dialog closes, its values are neither kept nor drawn.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  HostSetTextCharset(kCharsetAnsi);
  HostSetMouseTexts("Einfüge Punkt", "Abbrechen", 0);
  PointXY p{};
  // A cancelled input sets no point, as the answer 2 does.
  const int32_t answer = HostInputPoint(&p, 0, 1);
  if (answer != 1) {
    HostSetTextCharset(kCharsetOem);
    return;
  }
  HostShowPrompt("Oberflächentolerierung zusammenstellen");
  HostSetMouseTexts("Symbol", "Abbrechen", 0);
  HostSetTextCharset(kCharsetOem);

  const double h = ReadSymbolTextStyle(kSurfaceSection).height;
  // m_Counter tracks the drawn symbols for the brackets. With main data it starts at 0: the first
  // symbol draws no bracket, the second draws the opening one at the offset the first left, and a
  // closing bracket follows from two symbols on. With secondary data only it starts at 1 and the
  // offset at 2h, so the first symbol already gets the opening bracket.
  m_Counter = secondaryOnly ? 1 : 0;
  if (secondaryOnly) m_BracketOffset = 2.0 * h;
  // The buffers are made once and zeroed on every pick.
  auto record = std::make_unique<ElementRecord>();
  auto info = std::make_unique<char[]>(kSurfaceInfoBytes);
  auto block = std::make_unique<ParameterBlock>();
  for (;;) {
    std::memset(record.get(), 0, sizeof(ElementRecord));
    PointXY pick{};
    // A pick answer of 0 ends the composition.
    if (static_cast<int16_t>(HostPickElement(kMaskAllTypes, kMaskAllTypes, &pick, 0, 0, record.get(), info.get(),
                                             static_cast<int16_t>(kSurfaceInfoBytes), 0, 0)) == 0) {
      break;
    }
    std::memset(block.get(), 0, sizeof(ParameterBlock));
    // The handle of the picked element's parameter block comes from its attributes.
    const auto handle = static_cast<int16_t>(record->head.attributes.handleOrMask);
    if (HostReadParameterBlock(handle, block.get()) == 0) {
      AfxMessageBox(kNoSurfaceSymbol, MB_OK);
      continue;
    }
    const std::vector<std::string> lines = ParameterBlockLines(*block);
    // Blocks without lines, or whose first line does not start with '[', are skipped without a
    // message.
    if (lines.empty() || lines.front().rfind('[', 0) != 0) continue;
    // The copy is drawn from the file: one that still holds an earlier symbol's values is said, and the
    // composition ends with what it has drawn.
    if (!HandOverWritten(EditExchangeFile(), WriteEditExchangeFile(lines))) break;
    // Only this command's blocks are drawn; any other tagged element is reported, and the next
    // pick follows.
    if (lines.front() != "[100]") {
      AfxMessageBox(kNoSurfaceSymbol, MB_OK);
      continue;
    }
    // A tag that cannot be registered ends the composition.
    if (!DrawComposedSymbol(p)) break;
  }
  // The closing bracket bows the other way and sits h further left than the last stored offset.
  if (m_Counter >= 2) DrawBracket(p.x - m_BracketOffset - h, p.y, h, -h);
}

// Draws the symbol held in the edit file that ComposeSymbols has just written, at p and unrotated,
// then moves p past it and stores where the next opening bracket goes; returns false when no tag
// could be registered.
bool Oberflaechen::DrawComposedSymbol(PointXY& p) {
  const SymbolTextStyle style = ReadSymbolTextStyle(kSurfaceSection);
  const SurfaceMeasures m(style.height);
  const SurfaceValues values = SurfaceValues::FromEditFile();
  const std::optional<uint16_t> handle = RegisterSymbolAttributeText(kSurfaceCommand, values.AttributeText());
  if (!handle) return false;
  if (m_Counter == 1) {
    // The opening bracket, then 2h of room after it before the symbol.
    DrawBracket(p.x - m_BracketOffset, p.y, m.h, m.h);
    p.x += 2.0 * m.h;
  }
  SurfaceSets sets = ReadSurfaceSets(*handle);
  SymbolMacro macro;
  const SurfaceExtent extent = BuildSurfaceSymbol(macro, values, style, 0.0, sets);
  macro.Insert(kSurfaceMacroName, p, 0.0);
  p.x += m.b / m.t;
  if (extent.topLine) p.x += m.b / m.t + extent.topLength;
  p.x += extent.allowanceWidth + 3.0 * m.h;
  // With the advance above, the next opening bracket at p.x - m_BracketOffset falls h past the
  // point where the advance for the allowance began.
  m_BracketOffset = extent.allowanceWidth + 2.0 * m.h;
  ++m_Counter;
  return true;
}
