// Schweisssymbole: the weld symbol's dialog and its placement.
#include "mech/features/schweisssymbole.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/ini_texts.h"
#include "foundation/text_lines.h"
#include "hostapi/host_functions.h"
#include "mech/features/symbol_options.h"
#include "mech/features/weld_symbol.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/dialog/data_exchange.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// The command key for the language texts, prompts and attribute text; the constructor, OnOK and
// Draw all pass it to the shared symbol functions.
constexpr const char* kWeldCommand = "102";
// Profile section for every stored dialog value, and for the attribute sets, text style and arrow
// kind that Draw reads.
constexpr const char* kWeldSection = "Schweisssymbol";
// Macro name under which each placed symbol is inserted at its arrow tip.
constexpr const char* kWeldMacroName = "Schweisssymbol.MAC";
// Default surface when neither the profile nor the edit file holds one; unless it equals a surface
// text, IndexOf turns it into surface 0.
constexpr const char* kNoSurface = "keine Angabe";
// Longest process text; longer lines read from the process file are cut to this many characters
// before they enter the combo boxes.
constexpr int kWeldTextLimit = kSymbolTextChars;
// The weld types: item 0 is blank, items 1 to 24 take the texts of keys "18" to "41".
constexpr int kWeldTypes = 25;
// With kWeldTypes 25, TypeTexts reads keys 18 up to 18 + 25 - 2 = 41, one key for each non-blank
// item.
constexpr int kFirstTypeKey = 18;
// SurfaceTexts reads keys 47 to 51, and their order gives the numbers stored in surfaceReference
// and surfaceOther.
constexpr int kFirstSurfaceKey = 47;
constexpr int kSurfaces = 5;
// Item 0 of every type list; a type text equal to it, or matching no item, becomes type 0 in Draw.
constexpr const char* kBlankType = "                 ";  // 17 blanks
// The type list's icons in their order: 157, 146 to 156, 179 to 191.
constexpr int kBlankIcon = 157;
// The two ranges add 11 and 13 icons, so with the blank icon there are 25 images, one per type,
// and image i belongs to list item i.
constexpr int kFirstIcons = 146, kLastFirstIcons = 156, kSecondIcons = 179, kLastSecondIcons = 191;

// Prompt button texts for the first point, the arrow tip, set again before each symbol in Draw.
const SymbolMouseTexts kTipTexts{"44", "45", "Pfeilspitze", "Abbrechen"};
// Prompt button texts for the second point, the elbow, which is picked while the preview runs.
const SymbolMouseTexts kElbowTexts{"46", "45", "Knickpunkt", "Abbrechen"};

using qv::ControlKind;
using Sws = Schweisssymbole;

// The labels and group boxes start empty and take their language texts in OnInitDialog; only the
// four push buttons carry fixed captions here. The two hidden radio buttons sit one row below the
// circle and flag boxes and share their texts.
qv::DialogTemplate WeldTemplate() {
  // Process boxes are drop-downs so a process can also be typed; surface boxes are drop lists
  // limited to the listed texts; both type lists allow one selection only.
  constexpr DWORD kDropDown = CBS_DROPDOWN | WS_TABSTOP;
  constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_TABSTOP;
  constexpr DWORD kList = LVS_SMALLICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP;
  return qv::DialogTemplate{Sws::IDD, "Schweißnähte", {0, 0, 400, 250}, {
      {Sws::kGroupBezug, ControlKind::GroupBox, "", 0, {6, 4, 190, 150}},
      {Sws::kGroupGegen, ControlKind::GroupBox, "", 0, {200, 4, 190, 150}},
      {Sws::kLabelTyp, ControlKind::Static, "", 0, {10, 16, 60, 8}},
      {Sws::kTypBezug, ControlKind::Edit, "", ES_READONLY, {70, 14, 120, 12}},
      {Sws::kListeBezug, ControlKind::ListView, "", kList, {10, 28, 180, 50}},
      {Sws::kTypGegen, ControlKind::Edit, "", ES_READONLY, {264, 14, 120, 12}},
      {Sws::kListeGegen, ControlKind::ListView, "", kList, {204, 28, 180, 50}},
      {Sws::kLabelDicke, ControlKind::Static, "", 0, {10, 82, 60, 8}},
      {Sws::kDickeBezug, ControlKind::Edit, "", WS_TABSTOP, {70, 80, 120, 12}},
      {Sws::kDickeGegen, ControlKind::Edit, "", WS_TABSTOP, {264, 80, 120, 12}},
      {Sws::kLabelFolge, ControlKind::Static, "", 0, {10, 96, 60, 8}},
      {Sws::kFolgeBezug, ControlKind::Edit, "", WS_TABSTOP, {70, 94, 120, 12}},
      {Sws::kFolgeGegen, ControlKind::Edit, "", WS_TABSTOP, {264, 94, 120, 12}},
      {Sws::kLabelOberflaeche, ControlKind::Static, "", 0, {10, 110, 60, 8}},
      {Sws::kOberflaecheBezug, ControlKind::ComboBox, "", kDropList, {70, 108, 120, 60}},
      {Sws::kOberflaecheGegen, ControlKind::ComboBox, "", kDropList, {264, 108, 120, 60}},
      {Sws::kLabelVerfahren, ControlKind::Static, "", 0, {10, 124, 60, 8}},
      {Sws::kVerfahrenBezug, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {70, 122, 120, 60}},
      {Sws::kVerfahrenGegen, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {264, 122, 120, 60}},
      {Sws::kLabelMitte, ControlKind::Static, "", 0, {10, 160, 60, 8}},
      {Sws::kVerfahrenMitte, ControlKind::ComboBox, "", kDropDown | CBS_SORT, {70, 158, 120, 60}},
      {Sws::kLabelZusatz, ControlKind::Static, "", 0, {10, 178, 60, 8}},
      {Sws::kKein, ControlKind::RadioButton, "", WS_TABSTOP, {70, 178, 40, 10}},
      {Sws::kKreis, ControlKind::CheckBox, "", WS_TABSTOP, {114, 178, 40, 10}},
      {Sws::kFahne, ControlKind::CheckBox, "", WS_TABSTOP, {158, 178, 40, 10}},
      {Sws::kHiddenKreis, ControlKind::RadioButton, "", 0, {114, 190, 40, 10}},
      {Sws::kHiddenFahne, ControlKind::RadioButton, "", 0, {158, 190, 40, 10}},
      {IDC_STATIC, ControlKind::Picture, "193", 0, {70, 202, 20, 14}},
      {IDC_STATIC, ControlKind::Picture, "194", 0, {114, 202, 20, 14}},
      {IDC_STATIC, ControlKind::Picture, "195", 0, {158, 202, 20, 14}},
      {Sws::kLabelStrich, ControlKind::Static, "", 0, {204, 178, 60, 8}},
      {Sws::kStrichKeine, ControlKind::RadioButton, "", WS_GROUP | WS_TABSTOP, {264, 178, 40, 10}},
      {Sws::kStrichOben, ControlKind::RadioButton, "", 0, {264, 192, 40, 10}},
      {Sws::kStrichUnten, ControlKind::RadioButton, "", 0, {264, 206, 40, 10}},
      {IDC_STATIC, ControlKind::Picture, "196", 0, {308, 192, 20, 14}},
      {IDC_STATIC, ControlKind::Picture, "197", 0, {308, 206, 20, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {100, 230, 45, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {150, 230, 45, 14}},
      {Sws::kOptions, ControlKind::PushButton, "Optionen", WS_TABSTOP, {200, 230, 45, 14}},
      {Sws::kHelp, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {250, 230, 45, 14}},
  }};
}

// Reads one key of the weld section from the symbol profile, with defaultText passed as the
// fallback.
std::string ReadProfile(const char* key, const char* defaultText) {
  return qv::ReadProfileString(SymbolProfile(), kWeldSection, key, defaultText);
}

// The index of the text among the list's texts, compared exactly; 0 when it is none of them.
int IndexOf(const std::vector<std::string>& texts, const std::string& text) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] == text) return static_cast<int>(i);
  }
  // Zero serves both as the first text and as no match, so an unknown type counts as the blank
  // type, and an unknown surface as the first surface.
  return 0;
}

// The index of each item is the type number that Rejected, CombineTypes and the symbol computation
// use, so the order must match the icon order and FillTypeList.
std::vector<std::string> TypeTexts() {
  std::vector<std::string> texts{kBlankType};
  for (int key = kFirstTypeKey; key < kFirstTypeKey + kWeldTypes - 1; ++key) {
    texts.push_back(SymbolLanguageText(kWeldCommand, std::to_string(key).c_str()));
  }
  return texts;
}

// The order of these texts defines the surface numbers; Draw maps the chosen text back with
// IndexOf.
std::vector<std::string> SurfaceTexts() {
  std::vector<std::string> texts;
  for (int key = kFirstSurfaceKey; key < kFirstSurfaceKey + kSurfaces; ++key) {
    texts.push_back(SymbolLanguageText(kWeldCommand, std::to_string(key).c_str()));
  }
  return texts;
}

// Rejected pairs: 10 with 15 in either order, 12 on both sides, and any two of 13 and 14,
// including 13 with 13 or 14 with 14.
bool Rejected(int reference, int other) {
  const auto backing = [](int type) { return type == 13 || type == 14; };
  return (reference == 10 && other == 15) || (reference == 15 && other == 10) || (reference == 12 && other == 12) ||
         (backing(reference) && backing(other));
}

// The combination rules of the sides' types; false when the pair is rejected.
bool CombineTypes(WeldSymbolInputs& in) {
  // Checked on the types as chosen, before 22 or 23 rewrites them.
  if (Rejected(in.typeReference, in.typeOther)) return false;
  // Type 23 wins over 22: whichever side holds it, the result is 23 on the reference side and 0 on
  // the other. For example reference 22 and other 23 becomes reference 23 and other 0; only
  // without a 23 does a 22 get the same treatment.
  if (in.typeOther == 23) {
    in.typeReference = 23;
    in.typeOther = 0;
  } else if (in.typeReference == 23) {
    in.typeOther = 0;
  } else if (in.typeOther == 22) {
    in.typeReference = 22;
    in.typeOther = 0;
  } else if (in.typeReference == 22) {
    in.typeOther = 0;
  }
  return true;
}

// The elements of the last preview, moved by -P1, as the macro's entries in their order.
struct WeldSets {
  // One attribute set per element kind; Of returns the member that an element of that kind is
  // written with.
  AttributeSet line, sline, text, symbolLine;
  AttributeSet* Of(WeldSet set) {
    switch (set) {
      case WeldSet::Line: return &line;
      case WeldSet::SLine: return &sline;
      case WeldSet::Text: return &text;
      case WeldSet::SymbolLine: return &symbolLine;
    }
    // A WeldSet value outside the four cases falls back to the line set.
    return &line;
  }
};

// Lines this short are left out of the symbol.
constexpr double kShortestLine = 0.2;

// The reference line from tip to elbow comes first, with the header for arrowKind, followed by
// every computed element in order, all shifted by -P1 because the macro is inserted at P1.
void AddEntries(SymbolMacro& macro, WeldSets& sets, const WeldPlacement& state, int arrowKind) {
  const PointXY p1 = state.p1;
  const double h = state.inputs.h;
  macro.AddPolyline(&sets.line, WeldArrowHeader(h, arrowKind),
                    {{0.0, 0.0}, {state.p2.x - p1.x, state.p2.y - p1.y}}, false);
  for (const WeldElement& element : state.elements) {
    AttributeSet* set = sets.Of(element.set);
    if (const auto* line = std::get_if<LineData>(&element.data)) {
      // Lines no longer than 0.2 are dropped; a line from (0,0) to (0.1,0.1) has length about 0.14
      // and is skipped.
      if (std::hypot(line->x2 - line->x1, line->y2 - line->y1) <= kShortestLine) continue;
      macro.AddLine(set, line->x1 - p1.x, line->y1 - p1.y, line->x2 - p1.x, line->y2 - p1.y);
    } else if (const auto* circle = std::get_if<CircleData>(&element.data)) {
      macro.AddCircle(set, circle->cx - p1.x, circle->cy - p1.y, circle->r);
    } else if (const auto* arc = std::get_if<ArcData>(&element.data)) {
      // Only the centre moves; radius and start and end angles stay as computed.
      macro.AddArc(set, ArcData{arc->cx - p1.x, arc->cy - p1.y, arc->r, arc->start, arc->end});
    } else if (const auto* text = std::get_if<TextData>(&element.data)) {
      // The text keeps its own data but gets the shifted position, with angle2 passed as its
      // angle.
      macro.AddText(set, *text, text->x - p1.x, text->y - p1.y, text->angle2);
    }
  }
}

}  // namespace

// Loads the values used last from the profile, which OnInitDialog may replace with an edit file's
// values, and binds the buttons and list clicks to their handlers.
Schweisssymbole::Schweisssymbole(CWnd* parent)
    : CSymbolDialog(WeldTemplate(), kWeldCommand, kWeldSection, kelvrin_help::kSchweissnaht, parent) {
  // atoi yields 0 for text that is not a number, so a missing or bad entry gives state 0.
  m_Zusatzsymbol = std::atoi(ReadProfile("Zusatzsymbol", "0").c_str());
  m_Zusatzsymbol1 = std::atoi(ReadProfile("Zusatzsymbol1", "0").c_str());
  m_Zusatzsymbol2 = std::atoi(ReadProfile("Zusatzsymbol2", "0").c_str());
  m_Strichlinie = std::atoi(ReadProfile("Strichlinie", "0").c_str());
  m_OberflaecheBezug = ReadProfile("Oberflaeche_Bezug", kNoSurface);
  m_OberflaecheGegen = ReadProfile("Oberflaeche_Gegen", kNoSurface);
  m_NahtdickeBezug = ReadProfile("Nahtdicke_Bezug", "");
  m_NahtdickeGegen = ReadProfile("Nahtdicke_Gegen", "");
  m_NahtfolgeBezug = ReadProfile("Nahtfolge_Bezug", "");
  m_NahtfolgeGegen = ReadProfile("Nahtfolge_Gegen", "");
  m_VerfahrenBezug = ReadProfile("Verfahren_Bezug", "");
  m_VerfahrenGegen = ReadProfile("Verfahren_Gegen", "");
  m_VerfahrenMitte = ReadProfile("Verfahren_Mitte", "");
  m_NahttypBezug = ReadProfile("Nahttyp_Bezug", "");
  m_NahttypGegen = ReadProfile("Nahttyp_Gegen", "");
  // The circle and flag handlers toggle their stored state and do not read the box, so the stored
  // states decide what ShowSymbolStates shows.
  MapClick(kKreis, &Schweisssymbole::OnKreis);
  MapClick(kFahne, &Schweisssymbole::OnFahne);
  MapClick(kKein, &Schweisssymbole::OnKein);
  MapClick(kStrichKeine, &Schweisssymbole::OnStrichKeine);
  MapClick(kStrichOben, &Schweisssymbole::OnStrichOben);
  MapClick(kStrichUnten, &Schweisssymbole::OnStrichUnten);
  // The options button opens a dialog of type OptionenSchweissnahtbemassung through the shared
  // ShowOptions template.
  MapClick(kOptions, &Schweisssymbole::ShowOptions<OptionenSchweissnahtbemassung>);
  MapClick(kHelp, &Schweisssymbole::OnHelp);
  // A click in either type list copies the selected item's text into that side's read-only type
  // field.
  MapNotify(kListeBezug, NM_CLICK, &Schweisssymbole::OnListeBezug);
  MapNotify(kListeGegen, NM_CLICK, &Schweisssymbole::OnListeGegen);
}

// The lists are bound as controls. The type fields are read-only and filled only by CopySelection
// or the edit file, and DDX reads them back into the type members. The combo boxes exchange their
// current text.
void Schweisssymbole::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kListeBezug, m_ListeBezug);
  DDX_Control(pDX, kListeGegen, m_ListeGegen);
  DDX_Text(pDX, kTypBezug, m_NahttypBezug);
  DDX_Text(pDX, kTypGegen, m_NahttypGegen);
  DDX_Text(pDX, kDickeBezug, m_NahtdickeBezug);
  DDX_Text(pDX, kDickeGegen, m_NahtdickeGegen);
  DDX_Text(pDX, kFolgeBezug, m_NahtfolgeBezug);
  DDX_Text(pDX, kFolgeGegen, m_NahtfolgeGegen);
  DDX_CBString(pDX, kOberflaecheBezug, m_OberflaecheBezug);
  DDX_CBString(pDX, kOberflaecheGegen, m_OberflaecheGegen);
  DDX_CBString(pDX, kVerfahrenBezug, m_VerfahrenBezug);
  DDX_CBString(pDX, kVerfahrenGegen, m_VerfahrenGegen);
  DDX_CBString(pDX, kVerfahrenMitte, m_VerfahrenMitte);
}

BOOL Schweisssymbole::OnInitDialog() {
  CDialog::OnInitDialog();
  // Limits the thickness and sequence edits and the three process combo boxes.
  LimitTexts({kDickeBezug, kDickeGegen, kFolgeBezug, kFolgeGegen}, {kVerfahrenBezug, kVerfahrenGegen, kVerfahrenMitte});
  SetCaptionAndButtons(kOptions, kHelp);
  // Pairs of control and language key; the hidden radio buttons take the same keys as the circle
  // and flag boxes they sit under.
  const std::pair<int, const char*> labels[] = {
      {kLabelTyp, "2"},   {kLabelDicke, "3"},  {kLabelFolge, "4"},    {kLabelOberflaeche, "5"}, {kLabelVerfahren, "6"},
      {kGroupBezug, "7"}, {kGroupGegen, "8"},  {kLabelZusatz, "9"},   {kLabelStrich, "10"},     {kLabelMitte, "11"},
      {kKein, "12"},      {kKreis, "13"},      {kHiddenKreis, "13"},  {kFahne, "14"},           {kHiddenFahne, "14"},
      {kStrichKeine, "15"}, {kStrichOben, "16"}, {kStrichUnten, "17"}};
  for (const auto& [id, key] : labels) SetItemText(id, key, "Hilfe");
  // The hidden radio buttons keep their place in the dialog but are never shown.
  for (int id : {kHiddenKreis, kHiddenFahne}) {
    if (CWnd* hidden = GetDlgItem(id)) hidden->ShowWindow(SW_HIDE);
  }

  // The process list is a text file whose path is kept under Standards; each of its lines becomes
  // one process entry.
  const std::string path = qv::ReadProfileString(SymbolProfile(), "Standards", "Schweissverfahren", "");
  const auto processes = qv::ReadTextLines(path.c_str());
  // When the file cannot be read, a message is shown and init ends here, so the surface boxes,
  // type lists, edit-file values, button states and tips are not set up.
  if (!processes) {
    HostMessageBox(SymbolHostText("Generell", "5", "OK").c_str(), SymbolHostText("Generell", "6", "OK").c_str(),
                   nullptr, nullptr, "OK", 3);
    return TRUE;
  }
  for (int id : {kVerfahrenBezug, kVerfahrenGegen, kVerfahrenMitte}) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    // Each line is taken by value, so cutting it leaves the read list unchanged for the next combo
    // box; the three boxes sort their entries.
    for (std::string line : *processes) {
      if (line.size() > static_cast<std::size_t>(kWeldTextLimit)) line.resize(kWeldTextLimit);
      combo->AddString(line);
    }
  }
  for (int id : {kOberflaecheBezug, kOberflaecheGegen}) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    for (const std::string& text : SurfaceTexts()) combo->AddString(text);
  }

  // 16 by 16 images with room for all 25 types and no growth.
  m_Images.Create(16, 16, ILC_COLOR, kWeldTypes, 0);
  m_Images.Add(LoadIconA(nullptr, MAKEINTRESOURCEA(kBlankIcon)));
  for (int icon = kFirstIcons; icon <= kLastFirstIcons; ++icon) m_Images.Add(LoadIconA(nullptr, MAKEINTRESOURCEA(icon)));
  for (int icon = kSecondIcons; icon <= kLastSecondIcons; ++icon) {
    m_Images.Add(LoadIconA(nullptr, MAKEINTRESOURCEA(icon)));
  }
  // Both lists share the one image list and the same texts, so item, image and type number agree
  // on either side.
  FillTypeList(m_ListeBezug);
  FillTypeList(m_ListeGegen);

  // When a symbol is edited again, its stored values replace the profile values; they are written
  // to the controls directly because the first data exchange has already run.
  if (FromEditFile()) {
    m_NahttypBezug = EditValue("Nahttyp_Bezug", "");
    m_NahtdickeBezug = EditValue("Nahtdicke_Bezug", "");
    m_NahttypGegen = EditValue("Nahttyp_Gegen", "");
    m_NahtdickeGegen = EditValue("Nahtdicke_Gegen", "");
    m_NahtfolgeBezug = EditValue("Nahtfolge_Bezug", "");
    m_NahtfolgeGegen = EditValue("Nahtfolge_Gegen", "");
    m_VerfahrenBezug = EditValue("Verfahren_Bezug", "");
    m_VerfahrenGegen = EditValue("Verfahren_Gegen", "");
    m_VerfahrenMitte = EditValue("Verfahren_Mitte", "");
    m_OberflaecheBezug = EditValue("Oberflaeche_Bezug", kNoSurface);
    m_OberflaecheGegen = EditValue("Oberflaeche_Gegen", kNoSurface);
    m_Zusatzsymbol = std::atoi(EditValue("Zusatzsymbol", "0").c_str());
    m_Zusatzsymbol1 = std::atoi(EditValue("Zusatzsymbol1", "0").c_str());
    m_Zusatzsymbol2 = std::atoi(EditValue("Zusatzsymbol2", "0").c_str());
    m_Strichlinie = std::atoi(EditValue("Strichlinie", "0").c_str());
    const std::pair<int, const CString*> texts[] = {
        {kTypBezug, &m_NahttypBezug},         {kDickeBezug, &m_NahtdickeBezug},
        {kTypGegen, &m_NahttypGegen},         {kDickeGegen, &m_NahtdickeGegen},
        {kFolgeBezug, &m_NahtfolgeBezug},     {kFolgeGegen, &m_NahtfolgeGegen},
        {kVerfahrenBezug, &m_VerfahrenBezug}, {kVerfahrenGegen, &m_VerfahrenGegen},
        {kVerfahrenMitte, &m_VerfahrenMitte}};
    for (const auto& [id, value] : texts) SetDlgItemText(id, value->c_str());
    // SelectString looks for an item that begins with the text, ignoring case, and leaves the
    // selection unchanged when none does.
    for (const auto& [id, value] : {std::pair{kOberflaecheBezug, &m_OberflaecheBezug},
                                    std::pair{kOberflaecheGegen, &m_OberflaecheGegen}}) {
      static_cast<CComboBox*>(GetDlgItem(id))->SelectString(-1, value->c_str());
    }
  }
  // Shows the numeric states loaded from the profile or the edit file in the check boxes and radio
  // buttons.
  ShowSymbolStates();
  CreateTips({{kListeBezug, "52"}, {kListeGegen, "53"}, {kDickeBezug, "54"}, {kDickeGegen, "55"},
              {kFolgeBezug, "56"}, {kFolgeGegen, "57"}, {kOberflaecheBezug, "58"}, {kOberflaecheGegen, "59"},
              {kVerfahrenBezug, "60"}, {kVerfahrenGegen, "61"}, {kVerfahrenMitte, "62"}, {kKein, "63"},
              {kKreis, "64"}, {kFahne, "65"}, {kStrichKeine, "66"}, {kStrichOben, "67"}, {kStrichUnten, "68"}});
  return TRUE;
}

void Schweisssymbole::FillTypeList(CListCtrl& list) {
  list.SetImageList(&m_Images, LVSIL_SMALL);
  const std::vector<std::string> texts = TypeTexts();
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) list.InsertItem(i, texts[i].c_str(), i);
}

// Applied in order: a zero additional symbol clears both boxes and checks none, then a circle or
// flag state of 1 checks its box and clears none again. With circle 0 and flag 1, for example, the
// end state is flag checked and none and circle cleared.
void Schweisssymbole::ShowSymbolStates() {
  if (m_Zusatzsymbol == 0) {
    CheckDlgButton(kKein, BST_CHECKED);
    CheckDlgButton(kKreis, BST_UNCHECKED);
    CheckDlgButton(kFahne, BST_UNCHECKED);
  }
  if (m_Zusatzsymbol1 == 1) {
    CheckDlgButton(kKein, BST_UNCHECKED);
    CheckDlgButton(kKreis, BST_CHECKED);
  }
  if (m_Zusatzsymbol2 == 1) {
    CheckDlgButton(kKein, BST_UNCHECKED);
    CheckDlgButton(kFahne, BST_CHECKED);
  }
  // A line state outside 0 to 2 leaves the three radio buttons as they are.
  if (m_Strichlinie >= 0 && m_Strichlinie <= 2) {
    CheckRadioButton(kStrichKeine, kStrichUnten,
                     m_Strichlinie == 0 ? kStrichKeine : m_Strichlinie == 1 ? kStrichOben : kStrichUnten);
  }
}

// Flips the circle state between 0 and 1; any other stored value becomes 0.
void Schweisssymbole::OnKreis() {
  m_Zusatzsymbol1 = m_Zusatzsymbol1 == 0 ? 1 : 0;
  ShowSymbolStates();
}

void Schweisssymbole::OnFahne() {
  m_Zusatzsymbol2 = m_Zusatzsymbol2 == 0 ? 1 : 0;
  ShowSymbolStates();
}

// Clears all three additional symbol states, so ShowSymbolStates ends with only none checked.
void Schweisssymbole::OnKein() {
  m_Zusatzsymbol = m_Zusatzsymbol1 = m_Zusatzsymbol2 = 0;
  ShowSymbolStates();
}

void Schweisssymbole::OnStrichKeine() {
  m_Strichlinie = 0;
  ShowSymbolStates();
}

void Schweisssymbole::OnStrichOben() {
  m_Strichlinie = 1;
  ShowSymbolStates();
}

void Schweisssymbole::OnStrichUnten() {
  m_Strichlinie = 2;
  ShowSymbolStates();
}

// Takes the first selected item; after a click beside every item nothing is selected, and the type
// field keeps its text.
void Schweisssymbole::CopySelection(int listId, int editId) {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(listId));
  const int item = list->GetNextItem(-1, LVNI_SELECTED);
  if (item >= 0) SetDlgItemText(editId, list->GetItemText(item, 0).c_str());
}

void Schweisssymbole::OnListeBezug(NMHDR* /*header*/, LRESULT* result) {
  CopySelection(kListeBezug, kTypBezug);
  *result = 0;
}

void Schweisssymbole::OnListeGegen(NMHDR* /*header*/, LRESULT* result) {
  CopySelection(kListeGegen, kTypGegen);
  *result = 0;
}

// One list of key and value shared by the fit check, the profile writing and the attribute text,
// using the same keys that the constructor and the edit file read.
std::vector<SymbolValue> Schweisssymbole::Values() const {
  return {{"Zusatzsymbol", std::to_string(m_Zusatzsymbol)},
          {"Zusatzsymbol1", std::to_string(m_Zusatzsymbol1)},
          {"Zusatzsymbol2", std::to_string(m_Zusatzsymbol2)},
          {"Strichlinie", std::to_string(m_Strichlinie)},
          {"Oberflaeche_Bezug", m_OberflaecheBezug},
          {"Oberflaeche_Gegen", m_OberflaecheGegen},
          {"Nahtdicke_Bezug", m_NahtdickeBezug},
          {"Nahtdicke_Gegen", m_NahtdickeGegen},
          {"Nahtfolge_Bezug", m_NahtfolgeBezug},
          {"Nahtfolge_Gegen", m_NahtfolgeGegen},
          {"Verfahren_Bezug", m_VerfahrenBezug},
          {"Verfahren_Gegen", m_VerfahrenGegen},
          {"Verfahren_Mitte", m_VerfahrenMitte},
          {"Nahttyp_Bezug", m_NahttypBezug},
          {"Nahttyp_Gegen", m_NahttypGegen}};
}

// The dialog is ended before placement, so points are picked after the values are read and stored.
// A failed exchange or a text that does not fit leaves the dialog open.
void Schweisssymbole::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!AttributeTextFits(Values())) return;
  EndDialog(IDOK);
  RegisterHelp();
  const std::vector<SymbolValue> values = Values();
  WriteProfileValues(values);
  // A tag that could not be made places no symbol, as a cancelled placement.
  const std::optional<uint16_t> handle = RegisterSymbolAttributeText(kWeldCommand, values);
  // With no handle nothing is drawn and zero symbols count as placed.
  const int placed = handle ? Draw(*handle) : 0;
  // A re-edit that placed nothing keeps the old symbol: the shell deletes it only after an accepted dialog.
  if (SymbolEditMode == 1 && placed == 0) EndDialog(IDCANCEL);
}

// Reads the four attribute sets and the text style, fills the shared placement state, checks the
// inputs, then places symbols until a prompt is cancelled; returns how many were inserted.
int Schweisssymbole::Draw(uint16_t handle) {
  WeldSets sets{ReadSymbolAttributeSet(kWeldSection, "Line-", SymbolSetDefaults{1, 1, 1, 1, 0, 0}, handle),
                ReadSymbolAttributeSet(kWeldSection, "SLine-", SymbolSetDefaults{1, 2, 1, 1, 0, 0}, handle),
                ReadSymbolAttributeSet(kWeldSection, "Text-", SymbolSetDefaults{12, 1, 1, 1, 0, 0}, handle),
                ReadSymbolAttributeSet(kWeldSection, "SymbolLine-", SymbolSetDefaults{1, 2, 1, 1, 0, 0}, handle)};
  const SymbolTextStyle style = ReadSymbolTextStyle(kWeldSection);
  const int arrowKind = std::atoi(ReadProfile("Pfeil", "1").c_str());

  // The shared state is also used by the preview callback, so it is reset here and no previous
  // symbol carries over.
  WeldPlacement& state = WeldPlacementState();
  state = WeldPlacement{};
  WeldSymbolInputs& in = state.inputs;
  in.h = style.height;
  // Thickness and sequence texts get a leading blank, process texts do not.
  const auto blankLed = [&](const CString& text) { return SymbolText(" " + text, style, true); };
  in.thicknessReference = blankLed(m_NahtdickeBezug);
  in.thicknessOther = blankLed(m_NahtdickeGegen);
  in.sequenceReference = blankLed(m_NahtfolgeBezug);
  in.sequenceOther = blankLed(m_NahtfolgeGegen);
  in.processReference = SymbolText(m_VerfahrenBezug, style, true);
  in.processOther = SymbolText(m_VerfahrenGegen, style, true);
  in.processBoth = SymbolText(m_VerfahrenMitte, style, true);
  // The flags test the members, not the built texts, so an empty field counts as absent even
  // though its blank-led text is not empty.
  in.hasSequence = !m_NahtfolgeBezug.empty() || !m_NahtfolgeGegen.empty();
  in.hasProcess = !m_VerfahrenBezug.empty() || !m_VerfahrenGegen.empty() || !m_VerfahrenMitte.empty();
  in.circle = m_Zusatzsymbol1 == 1;
  in.flag = m_Zusatzsymbol2 == 1;
  in.identificationLine = m_Strichlinie;

  // A middle process excludes a process on either side; the message appears before any point is
  // asked for, and nothing is placed.
  if (!m_VerfahrenMitte.empty() && (!m_VerfahrenBezug.empty() || !m_VerfahrenGegen.empty())) {
    MessageBoxA(m_hWnd, Text("42", "Hilfe").c_str(), Text("1", "Schweißnähte").c_str(), MB_OK | MB_ICONQUESTION);
    return 0;
  }
  const std::vector<std::string> types = TypeTexts();
  const std::vector<std::string> surfaces = SurfaceTexts();
  in.typeReference = IndexOf(types, m_NahttypBezug);
  in.typeOther = IndexOf(types, m_NahttypGegen);
  in.surfaceReference = IndexOf(surfaces, m_OberflaecheBezug);
  in.surfaceOther = IndexOf(surfaces, m_OberflaecheGegen);
  if (!CombineTypes(in)) {
    MessageBoxA(m_hWnd, Text("43", "43").c_str(), Text("1", "Schweißnähte").c_str(), MB_OK | MB_ICONERROR);
    return 0;
  }
  // The rejection rules allow at most one side to hold 13 or 14, so only one backing text is made,
  // at half the text height: M for 13 and MR for 14.
  const bool strip = in.typeReference == 13 || in.typeOther == 13;
  const bool stripRemoved = in.typeReference == 14 || in.typeOther == 14;
  if (strip || stripRemoved) {
    SymbolTextStyle half = style;
    half.height = style.height / 2.0;
    in.hasBacking = true;
    in.backing = SymbolText(stripRemoved ? "MR" : "M", half, true);
  }

  const std::string strings = KelvrinStringsFile();
  int placed = 0;
  // Each pass asks for the tip, then the elbow with the preview; cancelling either prompt ends the
  // loop, and a re-edit places one symbol at most.
  for (;;) {
    IniToHostButtonTexts(kTipTexts.leftDefault, kTipTexts.rightDefault, kWeldCommand, kTipTexts.leftKey,
                         kTipTexts.rightKey, strings.c_str());
    // Only an answer of 1 counts as a given point; any other answer stops placement.
    if (HostInputPoint(&state.p1, 0, 1) != 1) break;
    IniToHostButtonTexts(kElbowTexts.leftDefault, kElbowTexts.rightDefault, kWeldCommand, kElbowTexts.leftKey,
                         kElbowTexts.rightKey, strings.c_str());
    // The length is set before each preview, so every symbol starts from the same reference
    // length.
    state.length = kWeldReferenceLength;
    // The preview cursor starts on the tip; the callback gets the tip's address, while the host
    // moves the cursor.
    PointXY& cursor = SymbolPreviewCursor();
    cursor = state.p1;
    const int32_t answer = HostInputPointWithPreview(&cursor, 0, &DrawWeldSymbolPreview, &state.p1);
    // The prompts are cleared before the answer is tested, so they also disappear after a cancel.
    ClearHostPrompts(1, 0);
    if (answer != 1) break;
    // The symbol at the elbow as given, also when the preview never ran.
    state.p2 = cursor;
    ComputeWeldSymbol(state);
    SymbolMacro macro;
    AddEntries(macro, sets, state, arrowKind);
    // Inserted at the tip with angle 0, matching the entries that AddEntries shifted by -P1.
    macro.Insert(kWeldMacroName, state.p1, 0.0);
    ++placed;
    if (SymbolEditMode == 1) break;
  }
  return placed;
}
