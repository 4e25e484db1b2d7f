// The ISO fit calculation's dialog.
#include "mech/features/toleranzberechnung_dlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/config_dateien.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "hostapi/host_functions.h"
#include "mech/features/toleranzsuche.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typed_number.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

using Tb = ToleranzberechnungsDLG;

// The language file's section of this dialog's texts, the same as the command's.
constexpr const char* kCalculationDialogSection = "134";
// The labels' controls.
constexpr int kFirstLabel = 1040;
// The list's own text that a side's refresh takes: at most this many characters.
constexpr int kListTextBytes = 5;
// A deviation field as the calculation reads it: at most this many characters.
constexpr int kDeviationFieldBytes = 10;
// A deviation text shorter than this counts as missing.
constexpr std::size_t kShortestDeviation = 2;
constexpr DWORD kCaptionBytes = 256;
// The nominal size is written back with "%f".
constexpr int kNominalDecimals = 6;

// A control's text: its id, its key in the language file and the German text, which MakeTemplate
// puts on the static labels and ShowTexts hands over with the key.
struct Label {
  int id;
  const char* key;
  const char* text;
};
// Labels with their language-file keys; a key given twice labels the hole's and the shaft's field.
const Label kLabels[] = {
    {kFirstLabel, "5", "Nennmaß"},
    {kFirstLabel + 1, "6", "Höchstmaß"},       {kFirstLabel + 2, "6", "Höchstmaß"},
    {kFirstLabel + 3, "7", "Mindestmaß"},      {kFirstLabel + 4, "7", "Mindestmaß"},
    {kFirstLabel + 5, "8", "Toleranzfeld"},
    {kFirstLabel + 6, "9", "Fertigungsmaße"},  {kFirstLabel + 7, "9", "Fertigungsmaße"},
    {kFirstLabel + 8, "10", "Oberes Abmaß"},   {kFirstLabel + 9, "10", "Oberes Abmaß"},
    {kFirstLabel + 10, "11", "Unteres Abmaß"}, {kFirstLabel + 11, "11", "Unteres Abmaß"},
    {kFirstLabel + 12, "12", "Abmaße"},        {kFirstLabel + 13, "12", "Abmaße"},
    {kFirstLabel + 14, "13", "Toleranzklasse"},
    {Tb::kEnterHoleFit, "14", "Eintragen"},     {Tb::kEnterShaftFit, "14", "Eintragen"},
    {kFirstLabel + 15, "15", "zu paarende Toleranz"},
    {kFirstLabel + 16, "16", "Bohrung"},
    {kFirstLabel + 17, "17", "Welle"},
    {kFirstLabel + 18, "18", "Spiel /Übermaß"},
    {kFirstLabel + 19, "19", "Maximales Spiel / Minimales Übermaß"},
    {kFirstLabel + 20, "20", "Minimales Spiel / Maximales Übermaß"},
    {kFirstLabel + 21, "21", "Positive Werte bedeuten Spiel, negative Werte Übermaß in der Passung"},
    {Tb::kCalculate, "22", "Berechnen"},
    {Tb::kInsertHoleLimits, "23", "Einfügen"},  {Tb::kInsertHoleDeviations, "23", "Einfügen"},
    {Tb::kInsertShaftLimits, "23", "Einfügen"}, {Tb::kInsertShaftDeviations, "23", "Einfügen"},
    {IDOK, "24", "&Zuweisen"},
};

// The grades both grade lists offer, kept in this order because those lists do not sort; the
// letter lists sort theirs.
const std::vector<std::string> kGrades{"01", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                       "10", "11", "12", "13", "14", "15", "16", "17", "18"};

// The dialog's controls built in code: the fields and lists bound by DoDataExchange, the boxes and
// buttons, then the static labels.
qv::DialogTemplate MakeTemplate() {
  using K = qv::ControlKind;
  std::vector<qv::ControlTemplate> controls{
      {Tb::kNominal, K::Edit},
      {Tb::kPrefix, K::Edit, "", qv::kHidden},
      {Tb::kHoleLetters, K::ComboBox, "", CBS_DROPDOWN | CBS_SORT, {},
       {"A", "B", "C", "CD", "D", "E", "EF", "F", "FG", "G", "H", "JS", "J", "K", "M", "N", "P", "R", "S", "T",
        "U", "V", "X", "Y", "Z", "ZA", "ZB", "ZC"}},
      {Tb::kHoleGrade, K::ComboBox, "", CBS_DROPDOWN, {}, kGrades},
      {Tb::kHoleMaximum, K::Edit}, {Tb::kHoleMinimum, K::Edit}, {Tb::kHoleUpper, K::Edit}, {Tb::kHoleLower, K::Edit},
      {Tb::kEnterHoleFit, K::CheckBox, "Eintragen"},
      {Tb::kShaftLetters, K::ComboBox, "", CBS_DROPDOWN | CBS_SORT, {},
       {"a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h", "js", "j", "k", "m", "n", "p", "r", "s", "t",
        "u", "v", "x", "y", "z", "za", "zb", "zc"}},
      {Tb::kShaftGrade, K::ComboBox, "", CBS_DROPDOWN, {}, kGrades},
      {Tb::kShaftMaximum, K::Edit}, {Tb::kShaftMinimum, K::Edit}, {Tb::kShaftUpper, K::Edit},
      {Tb::kShaftLower, K::Edit},
      {Tb::kEnterShaftFit, K::CheckBox, "Eintragen"},
      {Tb::kMaximumClearance, K::Edit}, {Tb::kMinimumClearance, K::Edit},
      {Tb::kInsertHoleLimits, K::CheckBox, "Einfügen"}, {Tb::kInsertHoleDeviations, K::CheckBox, "Einfügen"},
      {Tb::kInsertShaftLimits, K::CheckBox, "Einfügen"}, {Tb::kInsertShaftDeviations, K::CheckBox, "Einfügen"},
      {Tb::kCalculate, K::PushButton, "Berechnen"},
      {IDOK, K::PushButton, "&Zuweisen", BS_DEFPUSHBUTTON},
      {IDCANCEL, K::PushButton, "Abbrechen"},
      {Tb::kHelp, K::PushButton, "Hilfe"},
  };
  // The entries of kLabels with an id of at least kFirstLabel also become static controls with
  // their German text; ShowTexts later sets the language file's text on every entry.
  for (const Label& label : kLabels) {
    if (label.id >= kFirstLabel) controls.push_back({label.id, K::Static, label.text});
  }
  return qv::DialogTemplate{Tb::IDD, "Toleranzberechnung", {0, 0, 380, 260}, controls};
}

// The caption's first part from the application profile's [VERSION] "Caption", at most 255
// characters, and empty without an application or entry.
std::string ProfileCaption() {
  char caption[kCaptionBytes] = {};
  const CWinApp* app = AfxGetApp();
  const std::string profile = app != nullptr ? app->profileName : std::string();
  GetPrivateProfileStringA("VERSION", "Caption", "", caption, kCaptionBytes, profile.c_str());
  return caption;
}

// The text as a number, as the C library reads it.
double ParsedNumber(const CString& text) { return qv::Atof(text.c_str()); }

// A deviation text that is no number, such as " ", adds 0, so a nominal size of 20 gives
// "20.0000".
std::string Limit(double nominal, const std::string& deviation) {
  return qv::Printf("%.4f", nominal + qv::Atof(deviation.c_str()));
}

}  // namespace

// The control ids of each side, so that Refresh and BlankSide serve hole and shaft alike.
const ToleranzberechnungsDLG::Side ToleranzberechnungsDLG::kHole{
    kHoleLetters, kHoleGrade, kHoleMaximum, kHoleMinimum, kHoleUpper, kHoleLower, kEnterHoleFit};
const ToleranzberechnungsDLG::Side ToleranzberechnungsDLG::kShaft{
    kShaftLetters, kShaftGrade, kShaftMaximum, kShaftMinimum, kShaftUpper, kShaftLower, kEnterShaftFit};

// The nominal size refreshes both sides on each change and is reformatted when left; each list
// refreshes its own side; the four "Einfügen" boxes share OnInsert.
ToleranzberechnungsDLG::ToleranzberechnungsDLG(CWnd* parent) : CDialog(MakeTemplate(), parent) {
  MapChange(kNominal, &Tb::OnChangeNominal);
  MapKillFocus(kNominal, &Tb::OnKillNominal);
  MapListChanges(kHoleLetters, &Tb::OnHoleLetters);
  MapListChanges(kHoleGrade, &Tb::OnHoleGrade);
  MapListChanges(kShaftLetters, &Tb::OnShaftLetters);
  MapListChanges(kShaftGrade, &Tb::OnShaftGrade);
  MapClick(kCalculate, &Tb::Calculate);
  MapClick(kHelp, &Tb::OnHelp);
  MapClickRange(kInsertHoleLimits, kInsertShaftDeviations, &Tb::OnInsert);
}

// A list's refresh runs on every change of it: a choice, the list closing, typing, leaving it.
void ToleranzberechnungsDLG::MapListChanges(int id, void (ToleranzberechnungsDLG::*handler)()) {
  // One edit can send several of these notifications, so the refresh may run several times for it,
  // each time reading the controls afresh.
  MapSelChange(id, handler);
  MapCommand(id, CBN_CLOSEUP, handler);
  MapCommand(id, CBN_EDITUPDATE, handler);
  MapChange(id, handler);
  MapKillFocus(id, handler);
}

void ToleranzberechnungsDLG::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kNominal, m_Nominal);
  // The nominal size becomes the dimension's value: taken only whole.
  qv::DDV_TypedNumber(pDX, m_Nominal);
  DDX_Text(pDX, kPrefix, m_Prefix);
  // The value fields go back as the text shown, which the lookups' formatting produced or the user
  // typed.
  DDX_CBStringExact(pDX, kHoleLetters, m_HoleLetters);
  DDX_CBStringExact(pDX, kHoleGrade, m_HoleGrade);
  DDX_Text(pDX, kHoleMaximum, m_HoleMaximum);
  DDX_Text(pDX, kHoleMinimum, m_HoleMinimum);
  DDX_Text(pDX, kHoleUpper, m_HoleUpper);
  DDX_Text(pDX, kHoleLower, m_HoleLower);
  DDX_CBStringExact(pDX, kShaftLetters, m_ShaftLetters);
  DDX_CBStringExact(pDX, kShaftGrade, m_ShaftGrade);
  DDX_Text(pDX, kShaftMaximum, m_ShaftMaximum);
  DDX_Text(pDX, kShaftMinimum, m_ShaftMinimum);
  DDX_Text(pDX, kShaftUpper, m_ShaftUpper);
  DDX_Text(pDX, kShaftLower, m_ShaftLower);
  // The six boxes come back as BOOL for the command's WriteBack and AnnotationTexts.
  DDX_Check(pDX, kEnterHoleFit, m_EnterHoleFit);
  DDX_Check(pDX, kEnterShaftFit, m_EnterShaftFit);
  DDX_Check(pDX, kInsertHoleLimits, m_InsertHoleLimits);
  DDX_Check(pDX, kInsertHoleDeviations, m_InsertHoleDeviations);
  DDX_Check(pDX, kInsertShaftLimits, m_InsertShaftLimits);
  DDX_Check(pDX, kInsertShaftDeviations, m_InsertShaftDeviations);
}

// After the base class has moved the members into the controls, each list's refresh recomputes its
// side from the lists at the nominal size, and Calculate fills the clearances from the deviation
// fields.
BOOL ToleranzberechnungsDLG::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowTexts();
  Refresh(kHole, kHole.letters);
  Refresh(kHole, kHole.grade);
  Refresh(kShaft, kShaft.letters);
  Refresh(kShaft, kShaft.grade);
  Calculate();
  return TRUE;
}

void ToleranzberechnungsDLG::ShowTexts() {
  // The title is the profile caption, "- " and the language file's title.
  const std::string strings = KelvrinStringsFile();
  SetWindowText(ProfileCaption() + "- " +
                qv::ReadLanguageText(strings, kCalculationDialogSection, "1", "Toleranzberechnung", kCaptionBytes));
  for (const Label& label : kLabels) {
    // Labels, boxes and OK take their texts from this dialog's section; Cancel and Help take
    // theirs from the "Generell" section.
    IniToDlgItemText(m_hWnd, label.id, label.text, kCalculationDialogSection, label.key, strings.c_str());
  }
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  IniToDlgItemText(m_hWnd, kHelp, "Hilfe", "Generell", "4", strings.c_str());
}

// A new nominal size changes the limits and possibly the deviations, so both sides are looked up
// again before the clearances are recalculated.
void ToleranzberechnungsDLG::OnChangeNominal() {
  Refresh(kHole, kHole.letters);
  Refresh(kShaft, kShaft.letters);
  Calculate();
}

void ToleranzberechnungsDLG::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  CDialog::OnOK();
}

// The host's value of the text with "%f"; a text it cannot evaluate stays as typed, for "Zuweisen" to refuse.
void ToleranzberechnungsDLG::OnKillNominal() { ReformatDlgItemNumber(m_hWnd, kNominal, kNominalDecimals); }

void ToleranzberechnungsDLG::Refresh(const Side& side, int changed) {
  // The other list of the same side; the zone is built as letters then grade, whichever of the two
  // changed.
  const int other = changed == side.letters ? side.grade : side.letters;
  // The changed list gives its chosen entry; a text typed that is no entry counts as given too.
  CString chosen;
  // A selected entry is read from the list, since during a selection change the edit text need not
  // hold it yet; otherwise the typed text is taken, at most four characters, as "ZC18".
  auto* list = static_cast<CComboBox*>(GetDlgItem(changed));
  if (list != nullptr && list->GetCurSel() >= 0) {
    list->GetLBText(list->GetCurSel(), chosen);
  } else {
    char typed[kListTextBytes] = {};
    GetDlgItemText(changed, typed, kListTextBytes);
    chosen = typed;
  }
  char otherText[kListTextBytes] = {};
  GetDlgItemText(other, otherText, kListTextBytes);
  // Without both letters and grade there is no zone: the side's four fields and both clearances
  // are blanked.
  if (chosen.empty() || otherText[0] == '\0') {
    BlankSide(side);
    return;
  }
  // With "H" in the letters and "7" in the grade list, the zone is "H7" whichever list changed.
  const std::string zone = changed == side.letters ? chosen + otherText : otherText + chosen;
  CString nominalText;
  GetDlgItemText(kNominal, nominalText);
  // "18.5" gives 18.5, and a text without a leading number gives 0.
  const double nominal = ParsedNumber(nominalText);
  std::string upper;
  std::string lower;
  CToleranzsuche search;
  search.LookupDeviations(nominal, zone.c_str(), upper, lower);
  SetDlgItemText(side.maximum, Limit(nominal, upper));
  SetDlgItemText(side.minimum, Limit(nominal, lower));
  SetDlgItemText(side.upper, upper);
  SetDlgItemText(side.lower, lower);
  // The side's "Eintragen" box is ticked after each lookup, so a fit chosen here is written back
  // unless the box is cleared again.
  CheckDlgButton(side.enter, BST_CHECKED);
  // Empty texts, from a zone the file lacks or an unopened file, blank the side, the fields just
  // written included; a zone found only at other sizes gives " ", which is kept and makes
  // Calculate blank the clearances.
  if (!upper.empty() && !lower.empty()) {
    Calculate();
  } else {
    BlankSide(side);
  }
}

void ToleranzberechnungsDLG::BlankSide(const Side& side) {
  // Each field gets a single space, which Calculate reads as shorter than kShortestDeviation, so
  // the clearances stay blank until both sides are filled again.
  for (int id : {side.maximum, side.minimum, side.upper, side.lower, int{kMaximumClearance},
                 int{kMinimumClearance}}) {
    SetDlgItemText(id, " ");
  }
}

void ToleranzberechnungsDLG::Calculate() {
  const int fields[] = {kHoleUpper, kHoleLower, kShaftUpper, kShaftLower};
  double values[4] = {};
  bool missing = false;
  for (int i = 0; i < 4; ++i) {
    char text[kDeviationFieldBytes] = {};
    // At most nine characters of each field are handed to the host's evaluation.
    GetDlgItemText(fields[i], text, kDeviationFieldBytes);
    HostEvaluateNumber(text, &values[i]);
    // A field with fewer than two characters, such as the blank " ", marks the result missing;
    // every field is still read.
    missing = missing || std::char_traits<char>::length(text) < kShortestDeviation;
  }
  if (missing) {
    SetDlgItemText(kMaximumClearance, " ");
    SetDlgItemText(kMinimumClearance, " ");
    return;
  }
  // Maximum clearance is the hole's upper deviation minus the shaft's lower, minimum clearance the
  // hole's lower minus the shaft's upper: with hole +0.0180/0.0000 and shaft -0.0060/-0.0170 they
  // are 0.035 and 0.006.
  SetDlgItemText(kMaximumClearance, qv::Printf("%f", values[0] - values[3]));
  SetDlgItemText(kMinimumClearance, qv::Printf("%f", values[1] - values[2]));
}

// One "Einfügen" box at most: ticking one clears the other three.
void ToleranzberechnungsDLG::OnInsert(UINT id) {
  // Unticking changes nothing; only a box that became ticked clears the others, whose ids run
  // consecutively from kInsertHoleLimits to kInsertShaftDeviations.
  if (IsDlgButtonChecked(static_cast<int>(id)) != BST_CHECKED) return;
  for (int other = kInsertHoleLimits; other <= kInsertShaftDeviations; ++other) {
    if (other != static_cast<int>(id)) CheckDlgButton(other, BST_UNCHECKED);
  }
}

void ToleranzberechnungsDLG::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(kelvrin_help::kToleranzberechnung);
}

// F1 opens the same help topic as the Help button, and the message counts as handled.
BOOL ToleranzberechnungsDLG::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  OnHelp();
  return TRUE;
}
