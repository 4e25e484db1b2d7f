// The common part of the three grid dialogs: opening, bar division, profiles, constant gap, picker, decorative
// bars, options, help and the checks on OK.
#include "metal/grid_dialog.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "foundation/config_dateien.h"
#include "foundation/input_functions.h"
#include "foundation/kept_text.h"
#include "foundation/leave_focused_field.h"
#include "foundation/optionen_dialog.h"
#include "foundation/profil_bestimmung.h"
#include "hostapi/host_functions.h"
#include "metal/abstand_konstant_dialog.h"
#include "metal/parameter_liste.h"
#include "metal/zierstabauswahl.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typed_number.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

// Shared base of the grid dialogs: the constructor ties control events to handlers, OnInitDialog
// fills the material and profile lists from the settings file and a freshly loaded profile table,
// and the exchange methods move the shared fields between controls and `values` in a fixed order.
// While the user edits, the length, bar thickness and left and right member heights feed
// `division_`, whose bar count and gap are written back into the proposal, chosen-count and gap
// fields. Member rows are indexed 0 to 3 as left, right, bottom, top in kMembers and memberCombos_
// alike. Derived dialogs join in through OnOpened, CheckMore and RecountAfterConstantGap.
IMPLEMENT_DYNAMIC(CGridDialog, CDialog)

using namespace grid_ids;

namespace {

// The most bars a grid draws; the chosen count is reduced to it for the gap.
constexpr int kMaxBars = 50;
// Field texts are read with at most this many characters.
constexpr int kFieldChars = 255;

// Captions of the swap buttons. ToggleOrientation reads the caption back as the row's orientation
// state, and the template starts every row with kHochkant.
constexpr const char* kHochkant = "hochkant";
constexpr const char* kFlachkant = "flachkant";

// Path of the settings file, taken from the application object; an empty string when there is no
// application object.
std::string SettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// Reads a control's text into a zero-filled buffer of kFieldChars characters plus the terminator,
// so no more than kFieldChars characters arrive.
std::string FieldText(const CWnd& dialog, int id) {
  char text[kFieldChars + 1] = {};
  dialog.GetDlgItemText(id, text, sizeof text);
  return text;
}

}  // namespace

namespace qv {

// Six decimals, as the gap field shows them: 812.5 becomes "812.500000".
std::string FormatF(double value) { return qv::Printf("%f", value); }

// One decimal, as member sizes, thickness and length are written: 40 becomes "40.0".
std::string Format1(double value) { return qv::Printf("%.1f", value); }

std::string FormatI(int value) { return std::to_string(value); }

// Builds the shared part of a grid dialog's template. Labels use IDC_STATIC, and the controls
// whose ids differ between dialogs (bar profile list, check boxes, help, options, picker and AB
// buttons) take them from `ids`.
std::vector<ControlTemplate> GridDialogControls(const GridDialogIds& ids) {
  using K = ControlKind;
  // Drop-down combos carry an edit field, so a profile or material name can be typed as well as
  // chosen from the list.
  constexpr DWORD kCombo = CBS_DROPDOWN | WS_TABSTOP;
  // The gap field is read-only: its text is written by the division handlers and the constant-gap
  // step, and read back by EvaluateField.
  return {
      {IDC_STATIC, K::Picture, "", 0, {7, 7, 120, 80}},
      {IDC_STATIC, K::GroupBox, "Grundabmessungen", 0, {135, 7, 120, 80}},
      {IDC_STATIC, K::Static, "Länge", 0, {141, 20, 40, 8}},
      {kLaenge, K::Edit, "", WS_TABSTOP, {185, 18, 45, 12}},
      {IDC_STATIC, K::Static, "mm", 0, {233, 20, 15, 8}},
      {IDC_STATIC, K::Static, "Höhe", 0, {141, 36, 40, 8}},
      {kHoehe, K::Edit, "", WS_TABSTOP, {185, 34, 45, 12}},
      {IDC_STATIC, K::Static, "mm", 0, {233, 36, 15, 8}},
      {IDC_STATIC, K::GroupBox, "Profile", 0, {7, 92, 250, 120}},
      {ids.auswahl, K::PushButton, "Auswahl", WS_TABSTOP, {13, 102, 40, 12}},
      {IDC_STATIC, K::Static, "Breite", 0, {150, 104, 30, 8}},
      {IDC_STATIC, K::Static, "Höhe", 0, {185, 104, 30, 8}},
      {IDC_STATIC, K::Static, "Profil links", 0, {13, 120, 45, 8}},
      {kProfilLinks, K::ComboBox, "", kCombo, {60, 118, 85, 80}},
      {kLinksBreite, K::Edit, "", WS_TABSTOP, {150, 118, 30, 12}},
      {kLinksHoehe, K::Edit, "", WS_TABSTOP, {185, 118, 30, 12}},
      {kSwapLinks, K::PushButton, kHochkant, WS_TABSTOP, {220, 118, 32, 12}},
      {IDC_STATIC, K::Static, "Profil rechts", 0, {13, 136, 45, 8}},
      {kProfilRechts, K::ComboBox, "", kCombo, {60, 134, 85, 80}},
      {kRechtsBreite, K::Edit, "", WS_TABSTOP, {150, 134, 30, 12}},
      {kRechtsHoehe, K::Edit, "", WS_TABSTOP, {185, 134, 30, 12}},
      {kSwapRechts, K::PushButton, kHochkant, WS_TABSTOP, {220, 134, 32, 12}},
      {IDC_STATIC, K::Static, "Profil unten", 0, {13, 152, 45, 8}},
      {kProfilUnten, K::ComboBox, "", kCombo, {60, 150, 85, 80}},
      {kUntenBreite, K::Edit, "", WS_TABSTOP, {150, 150, 30, 12}},
      {kUntenHoehe, K::Edit, "", WS_TABSTOP, {185, 150, 30, 12}},
      {kSwapUnten, K::PushButton, kHochkant, WS_TABSTOP, {220, 150, 32, 12}},
      {IDC_STATIC, K::Static, "Profil oben", 0, {13, 168, 45, 8}},
      {kProfilOben, K::ComboBox, "", kCombo, {60, 166, 85, 80}},
      {kObenBreite, K::Edit, "", WS_TABSTOP, {150, 166, 30, 12}},
      {kObenHoehe, K::Edit, "", WS_TABSTOP, {185, 166, 30, 12}},
      {kSwapOben, K::PushButton, kHochkant, WS_TABSTOP, {220, 166, 32, 12}},
      {IDC_STATIC, K::Static, "Werkstoff", 0, {13, 186, 45, 8}},
      {kProfilWerkstoff, K::ComboBox, "", kCombo, {60, 184, 85, 80}},
      {IDC_STATIC, K::GroupBox, "Stabaufteilung", 0, {262, 7, 150, 215}},
      {IDC_STATIC, K::Static, "Vorschlag Stabanzahl", 0, {268, 20, 75, 8}},
      {kVorschlag, K::Edit, "", WS_TABSTOP, {350, 18, 40, 12}},
      {IDC_STATIC, K::Static, "gewählte Stabanzahl", 0, {268, 36, 75, 8}},
      {kGewaehlt, K::Edit, "", WS_TABSTOP, {350, 34, 40, 12}},
      {IDC_STATIC, K::Static, "Abstand zw. Stäben", 0, {268, 52, 75, 8}},
      {kAbstand, K::Edit, "", ES_READONLY | WS_TABSTOP, {350, 50, 40, 12}},
      {ids.ab, K::PushButton, "AB", WS_TABSTOP, {393, 50, 15, 12}},
      {IDC_STATIC, K::Static, "Stabstärke", 0, {268, 68, 75, 8}},
      {kStabstaerke, K::Edit, "", WS_TABSTOP, {350, 66, 40, 12}},
      {IDC_STATIC, K::Static, "Stabprofil", 0, {268, 84, 75, 8}},
      {ids.barProfile, K::ComboBox, "", kCombo, {320, 82, 85, 80}},
      {IDC_STATIC, K::Static, "Werkstoff", 0, {268, 100, 75, 8}},
      {kStabWerkstoff, K::ComboBox, "", kCombo, {320, 98, 85, 80}},
      {IDC_STATIC, K::Static, "Überstand Oben", 0, {268, 116, 75, 8}},
      {kUeberstandOben, K::Edit, "", WS_TABSTOP, {350, 114, 40, 12}},
      {IDC_STATIC, K::Static, "Überstand Unten", 0, {268, 132, 75, 8}},
      {kUeberstandUnten, K::Edit, "", WS_TABSTOP, {350, 130, 40, 12}},
      {ids.mittellinie, K::CheckBox, "Mittellinie", BS_AUTOCHECKBOX | WS_TABSTOP, {268, 148, 80, 10}},
      {ids.zierstab, K::CheckBox, "Zierstab einfügen", BS_AUTOCHECKBOX | WS_TABSTOP, {268, 160, 80, 10}},
      {kPictureButton, K::Custom, "Zierstäbe", WS_TABSTOP, {350, 158, 55, 20}},
      {kStabZeichnen, K::CheckBox, "Stab zeichnen", BS_AUTOCHECKBOX | WS_TABSTOP, {268, 182, 80, 10}},
      {ids.hilfe, K::PushButton, "Hilfe", WS_TABSTOP, {7, 228, 50, 14}},
      {ids.optionen, K::PushButton, "Optionen", WS_TABSTOP, {61, 228, 50, 14}},
      {kPictureHolder, K::Custom, "", 0, {115, 228, 20, 14}},
  };
}

}  // namespace qv

// One member row: its profile list, Breite and Höhe fields and swap button.
struct CGridDialog::MemberRow {
  // Control ids of the row's profile list, its Breite and Höhe fields and its orientation button.
  int combo;
  int breite;
  int hoehe;
  int swap;
  // Only rows with this set recompute the division after a profile or orientation change, since
  // TakeDivisionInputs reads only the left and right Höhe.
  bool side;  // left or right: the bar division follows
};

// Row order is left, right, bottom, top, the member index used throughout the dialog.
// ToggleOrientation derives it as id minus kSwapLinks, which holds only because kSwapLinks to
// kSwapOben run 4024 to 4027 in this same order.
const CGridDialog::MemberRow CGridDialog::kMembers[4] = {
    {kProfilLinks, kLinksBreite, kLinksHoehe, kSwapLinks, true},
    {kProfilRechts, kRechtsBreite, kRechtsHoehe, kSwapRechts, true},
    {kProfilUnten, kUntenBreite, kUntenHoehe, kSwapUnten, false},
    {kProfilOben, kObenBreite, kObenHoehe, kSwapOben, false},
};

CGridDialog::CGridDialog(const qv::DialogTemplate& dialogTemplate, const GridDialogIds& ids, CWnd* parent)
    : CDialog(dialogTemplate, parent), ids_(ids) {
  // OK takes a field's number only whole: an expression is the host's to evaluate as the field is left, and a text
  // it left standing ("812,5", "10 mm", "") is refused with the framework's message.
  MapChange(kLaenge, &CGridDialog::UpdateBarDivision);
  // Length and thickness recompute the whole division on every change, so both the proposal and
  // the chosen count follow them.
  MapChange(kStabstaerke, &CGridDialog::UpdateBarDivision);
  // A typed chosen count keeps the user's number and recomputes only the gap.
  MapChange(kGewaehlt, &CGridDialog::ApplyChosenCount);
  // The left and right heights enter the division too, but only when their field is left, after
  // its text has been reformatted, so the division reads the reformatted number.
  for (int id : {kLinksHoehe, kRechtsHoehe}) {
    MapEvent(id, qv::ControlEvent::KillFocus, [this, id] {
      ReformatField(id);
      UpdateBarDivision();
    });
  }
  // The other numeric fields are only reformatted on leaving. Length and thickness appear here as
  // well, so they recompute on each change and are reformatted once left.
  for (int id : {kLaenge, kHoehe, kStabstaerke, kLinksBreite, kRechtsBreite, kUntenBreite, kUntenHoehe, kObenBreite,
                 kObenHoehe, kUeberstandOben, kUeberstandUnten}) {
    MapEvent(id, qv::ControlEvent::KillFocus, [this, id] { ReformatField(id); });
  }
  // The clicked id reaches ToggleOrientation, which turns it into the row index.
  MapClickRange(kSwapLinks, kSwapOben, &CGridDialog::ToggleOrientation);
  for (int member = 0; member < 4; ++member) {
    // `member` is captured by value, so each lambda keeps its own row index.
    MapEvent(kMembers[member].combo, qv::ControlEvent::SelChange, [this, member] { ApplyProfileRow(member); });
  }
  MapSelChange(ids.barProfile, &CGridDialog::ApplyBarProfile);
  MapClick(ids.ab, &CGridDialog::ApplyConstantGap);
  MapClick(ids.auswahl, &CGridDialog::PickProfiles);
  MapClick(kPictureButton, &CGridDialog::ChooseDecorativeBars);
  MapClick(ids.optionen, &CGridDialog::ShowOptions);
  MapClick(ids.hilfe, &CGridDialog::ShowHelp);
  // OK goes through CheckBeforeOK, which ends the dialog itself only once the checks and
  // UpdateData succeed.
  MapClick(IDOK, &CGridDialog::CheckBeforeOK);
}

// Frees the records of the last opening. OnInitDialog also frees them before each reload, so
// repeated openings do not pile up records.
CGridDialog::~CGridDialog() { qv::DeleteProfileTable(&profileTable); }

// Callers pass a combo's current selection, which is negative when nothing is selected. The range
// check turns that, and any index past the table, into null.
const CQuorProfilliste* CGridDialog::ProfileAt(int index) const {
  if (index < 0 || index >= static_cast<int>(profileTable.GetSize())) return nullptr;
  return profileTable.GetAt(index);
}

// When the exchange writes the controls, member sizes come only after the length, counts and
// thickness. While the recomputes triggered by those writes run, the height fields are not yet
// written, so TakeDivisionInputs keeps the left and right Höhe stored in `values`.
void CGridDialog::ExchangeLeadingFields(CDataExchange* pDX) {
  ExchangeMemberNames(pDX);
  DDX_Text(pDX, kLaenge, values.laenge);
  DDX_Text(pDX, kHoehe, values.hoehe);
  DDX_Text(pDX, kVorschlag, values.stabzahlVorschlag);
  DDX_Text(pDX, kGewaehlt, values.stabzahlGewaehlt);
  DDX_Text(pDX, kAbstand, values.stabAbstand);
  DDX_Text(pDX, kStabstaerke, values.stabstaerke);
  DDX_Check(pDX, kStabZeichnen, values.stabZeichnen);
  ExchangeMemberSizes(pDX);
  ExchangeMemberCombos(pDX);
  DDX_CBString(pDX, kProfilWerkstoff, values.profilWerkstoff);
  qv::DDV_KeptWhole(pDX, values.profilWerkstoff, "Werkstoff", kParameterTextChars);
  DDX_CBString(pDX, kStabWerkstoff, values.stabWerkstoff);
  qv::DDV_KeptWhole(pDX, values.stabWerkstoff, "Werkstoff", kParameterTextChars);
}

void CGridDialog::ExchangeMemberNames(CDataExchange* pDX) {
  DDX_CBString(pDX, kProfilLinks, values.profilLinks);
  qv::DDV_KeptWhole(pDX, values.profilLinks, "Profil links", kParameterTextChars);
  DDX_CBString(pDX, kProfilRechts, values.profilRechts);
  qv::DDV_KeptWhole(pDX, values.profilRechts, "Profil rechts", kParameterTextChars);
  DDX_CBString(pDX, kProfilUnten, values.profilUnten);
  qv::DDV_KeptWhole(pDX, values.profilUnten, "Profil unten", kParameterTextChars);
  DDX_CBString(pDX, kProfilOben, values.profilOben);
  qv::DDV_KeptWhole(pDX, values.profilOben, "Profil oben", kParameterTextChars);
}

void CGridDialog::ExchangeMemberSizes(CDataExchange* pDX) {
  DDX_Text(pDX, kLinksBreite, values.linksBreite);
  DDX_Text(pDX, kLinksHoehe, values.linksHoehe);
  DDX_Text(pDX, kRechtsBreite, values.rechtsBreite);
  DDX_Text(pDX, kRechtsHoehe, values.rechtsHoehe);
  DDX_Text(pDX, kUntenBreite, values.untenBreite);
  DDX_Text(pDX, kUntenHoehe, values.untenHoehe);
  DDX_Text(pDX, kObenBreite, values.obenBreite);
  DDX_Text(pDX, kObenHoehe, values.obenHoehe);
}

void CGridDialog::ExchangeMemberCombos(CDataExchange* pDX) {
  // Attaches memberCombos_ to the four row lists in kMembers order. OnInitDialog,
  // ToggleOrientation and PickProfiles all work through this binding.
  for (int member = 0; member < 4; ++member) DDX_Control(pDX, kMembers[member].combo, memberCombos_[member]);
}

BOOL CGridDialog::OnInitDialog() {
  // The exchange runs the recomputes as it writes the length, the chosen count and the thickness.
  CDialog::OnInitDialog();
  const std::string settings = SettingsFile();

  // Both material lists are filled from the same source named under Standards/Werkstoff.
  const std::string materials = qv::ReadProfileString(settings, "Standards", "Werkstoff", "0");
  FillComboFromFile(m_hWnd, kProfilWerkstoff, materials.c_str());
  FillComboFromFile(m_hWnd, kStabWerkstoff, materials.c_str());

  // The profile table's file name, also read from the settings file.
  const std::string table = qv::ReadProfileString(settings, "Standards", "Stahlprofile1", "Stahlprofile1.dat");
  // Each opening loads the table afresh; the records of an earlier opening go first.
  qv::DeleteProfileTable(&profileTable);
  LoadProfileTable(table.c_str(), &profileTable);
  // The four member lists and the bar profile list are all filled from this one table. The
  // handlers later look their selections up in it by index through ProfileAt.
  for (const MemberRow& row : kMembers) FillProfileCombo(m_hWnd, row.combo, &profileTable);
  FillProfileCombo(m_hWnd, ids_.barProfile, &profileTable);

  // The stored names select their entries, searching from the second entry on and ending with the first.
  const CString* names[4] = {&values.profilLinks, &values.profilRechts, &values.profilUnten, &values.profilOben};
  for (int member = 0; member < 4; ++member) memberCombos_[member].SelectString(0, names[member]->c_str());
  barCombo_.SelectString(0, values.stabProfil.c_str());

  const double sizes[4][2] = {{values.linksBreite, values.linksHoehe},
                              {values.rechtsBreite, values.rechtsHoehe},
                              {values.untenBreite, values.untenHoehe},
                              {values.obenBreite, values.obenHoehe}};
  for (int member = 0; member < 4; ++member) {
    // A stored Höhe below the Breite turns the caption to flachkant; an equal or larger one keeps
    // the template's hochkant. For example, Breite 60 and Höhe 40 show flachkant.
    if (sizes[member][1] < sizes[member][0]) SetDlgItemText(kMembers[member].swap, kFlachkant);
  }

  const std::string picture = qv::ReadProfileString(settings, "Standards", "ButtonImage1", " ");
  // The picture named in the settings is loaded into the holder, then handed to the picture
  // button.
  pictureHolder_.LoadPicture(picture);
  pictureButton_.SetPicture(pictureHolder_.Picture());

  // Derived dialogs run their own opening steps here, once the lists are filled and the stored
  // names selected.
  OnOpened();
  return TRUE;
}

// Starts from NaN. A text the host does not turn into a number, whether it writes nothing or NaN,
// returns false and leaves *value untouched.
bool CGridDialog::EvaluateField(int id, double* value) const {
  double evaluated = std::numeric_limits<double>::quiet_NaN();
  HostEvaluateNumber(FieldText(*this, id).c_str(), &evaluated);
  if (std::isnan(evaluated)) return false;
  *value = evaluated;
  return true;
}

void CGridDialog::TakeDivisionInputs() {
  // A field without a number leaves its value as it was (the stored member sizes survive the opening).
  EvaluateField(kStabstaerke, &division_.t);
  EvaluateField(kLaenge, &division_.L);
  EvaluateField(kLinksHoehe, &values.linksHoehe);
  EvaluateField(kRechtsHoehe, &values.rechtsHoehe);
  // a and b are copied whether or not their fields were evaluated, so an unreadable field leaves
  // the division using the previously stored Höhe.
  division_.a = values.linksHoehe;
  division_.b = values.rechtsHoehe;
}

// The count is computed first, then the gap. The count goes into both the proposal and the chosen
// field, so a change of length, thickness or side height replaces any count the user chose.
void CGridDialog::UpdateBarDivision() {
  TakeDivisionInputs();
  const int n = division_.ComputeBarCount();
  const double gap = division_.ComputeGap();
  SetDlgItemText(kAbstand, qv::FormatF(gap));
  SetDlgItemText(kVorschlag, qv::FormatI(n));
  SetDlgItemText(kGewaehlt, qv::FormatI(n));
}

void CGridDialog::ApplyChosenCount() {
  // Keeps the division's other inputs fresh, then replaces only its count with the typed one.
  TakeDivisionInputs();
  int count = qv::LeadingIntOrZero(FieldText(*this, kGewaehlt));
  // Counts above kMaxBars are limited for the gap and the proposal, while the chosen field keeps
  // the typed text: 80 computes with 50 and shows 50 as the proposal.
  if (count > kMaxBars) count = kMaxBars;
  division_.n = count;
  const double gap = division_.ComputeGap();
  SetDlgItemText(kAbstand, qv::FormatF(gap));
  SetDlgItemText(kVorschlag, qv::FormatI(count));
}

// For example, a record with Breite 60 and Höhe 40 shows "60.0" and "40.0" and sets the caption to
// flachkant.
void CGridDialog::ShowMemberProfile(int member, const CQuorProfilliste& profile) {
  SetDlgItemText(kMembers[member].breite, qv::Format1(profile.breite));
  SetDlgItemText(kMembers[member].hoehe, qv::Format1(profile.hoehe));
  if (profile.hoehe < profile.breite) SetDlgItemText(kMembers[member].swap, kFlachkant);
}

void CGridDialog::ToggleOrientation(UINT id) {
  // The swap ids run from kSwapLinks to kSwapOben in kMembers order, so the difference is the row
  // index 0 to 3.
  const int member = static_cast<int>(id) - kSwapLinks;
  const MemberRow& row = kMembers[member];
  // A name that selects no entry has no profile to turn.
  const CQuorProfilliste* profile = ProfileAt(memberCombos_[member].GetCurSel());
  if (profile == nullptr) return;
  // A caption starting with hochkant leads to flachkant with the record's sizes as stored; any
  // other caption leads to hochkant with the sizes exchanged. For a 60 by 40 record, one click
  // from hochkant shows 60.0 and 40.0, and the next shows 40.0 and 60.0.
  if (FieldText(*this, row.swap).rfind(kHochkant, 0) == 0) {
    SetDlgItemText(row.swap, kFlachkant);
    SetDlgItemText(row.breite, qv::Format1(profile->breite));
    SetDlgItemText(row.hoehe, qv::Format1(profile->hoehe));
  } else {
    SetDlgItemText(row.swap, kHochkant);
    SetDlgItemText(row.breite, qv::Format1(profile->hoehe));
    SetDlgItemText(row.hoehe, qv::Format1(profile->breite));
  }
  // Only the side members' Höhe enters the division.
  if (row.side) UpdateBarDivision();
}

void CGridDialog::ApplyProfileRow(int member) {
  // Runs on a row's list selection; a selection outside the table changes nothing.
  const CQuorProfilliste* profile = ProfileAt(memberCombos_[member].GetCurSel());
  if (profile == nullptr) return;
  ShowMemberProfile(member, *profile);
  if (kMembers[member].side) UpdateBarDivision();
}

void CGridDialog::ApplyBarProfile() {
  const CQuorProfilliste* profile = ProfileAt(barCombo_.GetCurSel());
  if (profile == nullptr) return;
  // The bar thickness field takes the bar profile's Breite with one decimal.
  SetDlgItemText(kStabstaerke, qv::Format1(profile->breite));
}

void CGridDialog::ReformatField(int id) { ReformatDlgItemNumber(m_hWnd, id, 6); }

void CGridDialog::ApplyConstantGap() {
  // The length is computed from the chosen count and the count written back: it is taken only whole, and a text
  // that is no whole number ("6,5", "abc", "") is refused before anything is computed or written.
  const std::optional<int> chosen = qv::TakeTypedCount(m_hWnd, kGewaehlt);
  // Nothing is changed when the count is refused.
  if (!chosen) return;
  values.stabzahlGewaehlt = *chosen;
  // The current gap field gives the gap dialog's starting value; when it holds no number, the
  // previously stored gap is offered.
  EvaluateField(kAbstand, &values.stabAbstand);
  CAbstandKonstantDlg gapDialog;
  gapDialog.m_abstand = values.stabAbstand;
  // Cancel leaves fields and values as they were, apart from the chosen count taken above.
  if (gapDialog.DoModal() != IDOK) return;
  values.stabAbstand = gapDialog.m_abstand;
  const int n = values.stabzahlGewaehlt;
  // The thickness held in the dialog, not the field's current text.
  values.laenge = values.linksHoehe + values.rechtsHoehe + n * values.stabstaerke + (n + 1) * values.stabAbstand;
  SetDlgItemText(kLaenge, qv::Format1(values.laenge));
  // The count is written back after the length, with the value that produced it.
  SetDlgItemText(kGewaehlt, qv::FormatI(n));
  // Derived dialogs that ask for it recompute the gap from the chosen count once more.
  if (RecountAfterConstantGap()) ApplyChosenCount();
}

void CGridDialog::PickProfiles() {
  CProfilbestimmung picker;
  if (picker.DoModal() != IDOK) return;
  // The picker's selection is used directly as an index into this dialog's table.
  const CQuorProfilliste* profile = ProfileAt(picker.selection);
  if (profile == nullptr) return;  // the picker's table and this dialog's no longer agree
  const struct {
    BOOL chosen;
    int member;
  } sides[] = {{picker.links, 0}, {picker.rechts, 1}, {picker.oben, 3}, {picker.unten, 2}};
  for (const auto& side : sides) {
    if (!side.chosen) continue;
    // Both the list's text and its selection are set, so the exchange and later handlers see the
    // picked profile.
    memberCombos_[side.member].SetWindowText(profile->matchcode);
    memberCombos_[side.member].SetCurSel(picker.selection);
    ShowMemberProfile(side.member, *profile);
  }
  // The division is recomputed once, after all rows. The bar thickness then follows the bar list's
  // own selection, not the picked profile.
  UpdateBarDivision();
  ApplyBarProfile();
}

// The picker keeps its choice in the hand-over file; its result is not used here.
void CGridDialog::ChooseDecorativeBars() { ::ChooseDecorativeBars(); }

void CGridDialog::ShowOptions() { RunOptionenDialog(); }

void CGridDialog::ShowHelp() {
  CConfigDateien help;
  // Each dialog shows its own help topic, taken from `ids_`.
  help.ShowHelp(ids_.helpTopic);
}

BOOL CGridDialog::OnHelpInfo(HELPINFO* helpInfo) {
  // F1 opens the same topic, and then the base handling still runs.
  ShowHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

void CGridDialog::RefuseField(int id, const char* label) {
  AfxMessageBox((std::string("Unzulässiger Wert bei ") + label).c_str(), MB_OK);
  GotoDlgCtrl(GetDlgItem(id));
}

bool CGridDialog::CheckPositive(int id, const char* label) {
  // "0", "-5" and a text with no leading number fail; "12 mm" passes as 12.
  if (qv::LeadingDoubleOrZero(FieldText(*this, id)) > 0.0) return true;
  RefuseField(id, label);
  return false;
}

void CGridDialog::CheckBeforeOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  // Every check runs even after one fails, so each bad field gets its own message, and the last
  // refused field keeps the focus.
  bool failed = false;
  const int selected = barCombo_.GetCurSel();
  CString selectedText;
  if (selected >= 0) barCombo_.GetLBText(selected, selectedText);
  // No selection, or a selected entry with an empty text, refuses the bar profile.
  if (selected < 0 || selectedText.empty()) {
    RefuseField(ids_.barProfile, "Stabprofil");
    failed = true;
  }
  // The check stands before `|| failed`, so an earlier failure does not skip it.
  failed = !CheckPositive(kStabstaerke, "Stabstärke") || failed;
  failed = !CheckPositive(kLaenge, "Länge") || failed;
  failed = !CheckPositive(kHoehe, "Höhe") || failed;
  // The dialog's own checks run last and report failure with true, the opposite sense of
  // CheckPositive.
  failed = CheckMore() || failed;
  if (failed) return;
  // UpdateData reads every field into `values`; the dialog closes with IDOK only when that
  // exchange succeeds.
  if (UpdateData(TRUE)) EndDialog(IDOK);
}
