// The parts-list output dialog of Kelvrin.
#include "mech/partlist/partlist_dialog.h"

#include <string>

#include "bom/dialog_texts.h"
#include "foundation/config_dateien.h"
#include "foundation/hand_over.h"
#include "mech/help_topics.h"
#include "mech/schriftkopf_form.h"
#include "platform/app.h"

namespace kelvrin {

IMPLEMENT_DYNAMIC(CPartlist, CDialog)

namespace {

constexpr const char* kSection = "Partlist";
// Without the automatic radio style, clicking checks nothing by itself; CheckInGroup in each
// handler does the checking and unchecking.
constexpr DWORD kPlainRadio = BS_RADIOBUTTON | BS_PUSHLIKE | WS_TABSTOP;

// The in-memory template takes its ids from CPartlist. WS_GROUP opens each of the three radio
// groups, and OnInitDialog replaces these built-in texts with the [114] language texts.
qv::DialogTemplate PartlistTemplate() {
  using qv::ControlKind;
  using D = CPartlist;
  return qv::DialogTemplate{D::kTemplateId, "Stücklistenausgabe", {0, 0, 318, 111}, {
      {D::kSortGroup, ControlKind::GroupBox, "Sortierkriterium", 0, {7, 7, 93, 70}},
      {D::kSortPosition, ControlKind::RadioButton, "  Positionsnummer", kPlainRadio | WS_GROUP, {14, 17, 81, 12}},
      {D::kSortType, ControlKind::RadioButton, "Erzeugnistyp", kPlainRadio, {14, 37, 81, 12}},
      {D::kSortNorm, ControlKind::RadioButton, "Norm", kPlainRadio, {13, 58, 81, 12}},
      {D::kOutputGroup, ControlKind::GroupBox, "Stückliste ausgeben", 0, {107, 7, 97, 70}},
      {D::kPortrait, ControlKind::RadioButton, "A4 -hochformatig", kPlainRadio | WS_GROUP, {113, 18, 86, 10}},
      {D::kLandscape, ControlKind::RadioButton, "A4 -querformatig", kPlainRadio, {113, 32, 86, 10}},
      {D::kStacked, ControlKind::RadioButton, "Aufsetzstückliste", kPlainRadio, {113, 46, 86, 10}},
      {D::kCsvFile, ControlKind::RadioButton, "CSV- Datei f.MS Excel ", kPlainRadio, {113, 60, 86, 10}},
      {D::kSourceGroup, ControlKind::GroupBox, "Stückliste einlesen", 0, {212, 7, 99, 46}},
      {D::kFromDrawing, ControlKind::RadioButton, "aus Zeichnung erstellen", kPlainRadio | WS_GROUP, {218, 21, 87, 10}},
      {D::kFromCsv, ControlKind::RadioButton, "CSV- Datei einlesen", kPlainRadio, {217, 37, 87, 10}},
      {D::kTitleBlock, ControlKind::PushButton, "&Schriftkopfdaten", WS_TABSTOP, {212, 62, 99, 14}},
      {D::kEvaluatePositions, ControlKind::CheckBox, "Positionsnummer auswerten", WS_TABSTOP, {7, 81, 190, 9}},
      {D::kEvaluateParts, ControlKind::CheckBox, "Bauteil / Macro auswerten", WS_TABSTOP, {7, 94, 106, 10}},
      {D::kTopLevelOnly, ControlKind::CheckBox, "nur oberste Ebene", WS_TABSTOP, {122, 94, 74, 10}},
      {IDOK, ControlKind::PushButton, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {202, 90, 56, 14}},
      {IDCANCEL, ControlKind::PushButton, "&Abbrechen", WS_TABSTOP, {265, 90, 46, 14}},
  }};
}

// The controls and their [Partlist] keys, in the order OK writes them.
struct KeyedControl {
  int id;
  const char* key;
};
// OnInitDialog presets from this table and OnOK writes back from it, so a control listed here is
// both restored and saved under its key.
constexpr KeyedControl kKeyedControls[] = {
    {CPartlist::kEvaluatePositions, "PosNum"}, {CPartlist::kEvaluateParts, "Bauteil"},
    {CPartlist::kTopLevelOnly, "Ebene1"},      {CPartlist::kSortPosition, "SortPosi"},
    {CPartlist::kSortType, "SortType"},        {CPartlist::kSortNorm, "SortLevel"},
    {CPartlist::kPortrait, "A4-PORT"},         {CPartlist::kLandscape, "A4-LAND"},
    {CPartlist::kStacked, "SFIELD"},           {CPartlist::kCsvFile, "File"},
    {CPartlist::kFromDrawing, "PRT"},          {CPartlist::kFromCsv, "CSV"},
};

// The controls whose texts come from [114], with their keys.
constexpr KeyedControl kLanguageTexts[] = {
    {CPartlist::kSortGroup, "2"},   {CPartlist::kSortPosition, "3"},   {CPartlist::kSortType, "4"},
    {CPartlist::kSortNorm, "5"},    {CPartlist::kOutputGroup, "6"},    {CPartlist::kPortrait, "7"},
    {CPartlist::kLandscape, "8"},   {CPartlist::kStacked, "9"},        {CPartlist::kCsvFile, "10"},
    {CPartlist::kSourceGroup, "11"}, {CPartlist::kFromDrawing, "12"},  {CPartlist::kFromCsv, "13"},
    {CPartlist::kTitleBlock, "14"}, {CPartlist::kEvaluatePositions, "15"}, {CPartlist::kEvaluateParts, "16"},
    {CPartlist::kTopLevelOnly, "38"},
};

// The mode of the checked button of a group: its place in the group from 1, 0 when none is checked.
int32_t CheckedMode(const CWnd& dialog, std::initializer_list<int> group) {
  // Counting starts at 1 so that 0 can mean none is checked. For example, with the output group
  // and only kLandscape checked, kPortrait fails at 1, kLandscape returns 2, which is the
  // landscape outputMode. The order of the group list therefore sets the numbering.
  int32_t mode = 1;
  for (int id : group) {
    if (dialog.IsDlgButtonChecked(id) == BST_CHECKED) return mode;
    ++mode;
  }
  return 0;
}

}  // namespace

// The output range 1010 to 1012 ends before kStacked (1015), so the stacked button gets its own
// click mapping; the sort range runs 1007 to 1009 and the source range 1013 to 1014.
CPartlist::CPartlist(CWnd* parent) : CDialog(PartlistTemplate(), parent) {
  MapClickRange(kSortPosition, kSortNorm, &CPartlist::OnSortRadio);
  MapClickRange(kPortrait, kCsvFile, &CPartlist::OnOutputRadio);
  MapClick(kStacked, &CPartlist::OnStackedRadio);
  MapClickRange(kFromDrawing, kFromCsv, &CPartlist::OnSourceRadio);
  MapClick(kTitleBlock, &CPartlist::OnTitleBlock);
}

// Any nonzero [Partlist] value checks its control. The presets come from that profile, so several
// buttons of one group can start checked; OnOK then takes the first checked one in group order.
BOOL CPartlist::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(qv::bom::DialogCaption("114", "1", "Stücklistenausgabe"));
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "OK");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");
  for (const KeyedControl& text : kLanguageTexts) qv::bom::LanguageToDlgItem(*this, text.id, "114", text.key, text.key);
  CWinApp& app = *AfxGetApp();
  for (const KeyedControl& control : kKeyedControls) {
    CheckDlgButton(control.id, app.GetProfileInt(kSection, control.key, 0) != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  return TRUE;
}

void CPartlist::CheckInGroup(int clicked, std::initializer_list<int> group) {
  for (int id : group) CheckDlgButton(id, id == clicked ? BST_CHECKED : BST_UNCHECKED);
}

// This relies on the sort ids being consecutive. For example, kSortType 1008 gives 1008 - 1007 + 1
// = 2, the product type.
void CPartlist::OnSortRadio(UINT id) {
  sortMode = static_cast<int32_t>(id) - kSortPosition + 1;
  CheckInGroup(static_cast<int>(id), {kSortPosition, kSortType, kSortNorm});
}

// The output ids are not consecutive, since kStacked is 1015, so a switch maps them; the default
// case catches kCsvFile.
void CPartlist::OnOutputRadio(UINT id) {
  switch (id) {
    case kPortrait: outputMode = 1; break;
    case kLandscape: outputMode = 2; break;
    case kStacked: outputMode = 3; break;
    default: outputMode = 4; break;
  }
  CheckInGroup(static_cast<int>(id), {kPortrait, kLandscape, kStacked, kCsvFile});
}

// The stacked button's click carries no id, so this passes it on as if the range handler had been
// called.
void CPartlist::OnStackedRadio() { OnOutputRadio(kStacked); }

// For example, kFromCsv 1014 gives 1014 - 1013 + 1 = 2, a CSV file.
void CPartlist::OnSourceRadio(UINT id) {
  sourceMode = static_cast<int32_t>(id) - kFromDrawing + 1;
  CheckInGroup(static_cast<int>(id), {kFromDrawing, kFromCsv});
}

void CPartlist::OnTitleBlock() {
  // The title-block dialog's result is not looked at here; the forms read their title block from
  // the profile later.
  CSchriftkopf titleBlock(this);
  titleBlock.DoModal();
}

void CPartlist::OnOK() {
  CDialog::OnOK();
  CWinApp& app = *AfxGetApp();
  {
    // The position walk reads "PosNum" and "Bauteil" back: the twelve keys go in one write, and a profile that
    // does not take them is said and keeps the command from what an earlier run left there.
    HandOver choices(app.profileName);
    // Each control is written as 1 or 0, so an unchecked button clears a value an earlier run
    // left.
    for (const KeyedControl& control : kKeyedControls) {
      app.WriteProfileInt(kSection, control.key, IsDlgButtonChecked(control.id) == BST_CHECKED ? 1 : 0);
    }
    choices.Commit();
  }
  evaluatePositions = IsDlgButtonChecked(kEvaluatePositions) == BST_CHECKED ? 1 : 0;
  evaluateParts = IsDlgButtonChecked(kEvaluateParts) == BST_CHECKED ? 1 : 0;
  topLevelOnly = IsDlgButtonChecked(kTopLevelOnly) == BST_CHECKED ? 1 : 0;
  // The modes are read again from the check states rather than kept from the click handlers, so a
  // button that was preset from the profile and never clicked still counts. A group with nothing
  // checked gives 0, which the command's switches pass over.
  sortMode = CheckedMode(*this, {kSortPosition, kSortType, kSortNorm});
  outputMode = CheckedMode(*this, {kPortrait, kLandscape, kStacked, kCsvFile});
  sourceMode = CheckedMode(*this, {kFromDrawing, kFromCsv});
}

// F1 shows the parts-list output help topic, whatever control has the focus.
BOOL CPartlist::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  CConfigDateien help;
  help.ShowHelp(kelvrin_help::kStcklistenAusgeben);
  return TRUE;
}

}  // namespace kelvrin
