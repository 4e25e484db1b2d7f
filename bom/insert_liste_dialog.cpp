// The parts-list output dialog: its texts and settings, the radio pairs and the buttons.
#include "bom/insert_liste_dialog.h"

#include <cstdlib>
#include <string>

#include "bom/dialog_texts.h"
#include "bom/list_form_settings.h"
#include "bom/list_forms.h"
#include "bom/schriftkopf_dialog.h"
#include "bom/bom_settings.h"
#include "foundation/config_dateien.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CInsertListe, CDialog)

namespace {

// Help topic shown by OnHelpInfo; the help path is read anew before each showing.
constexpr const char* kInsertListeHelpTopic = "::/WordDocuments/stcklistenausgeben.htm";

// Builds the in-memory dialog template the constructor hands to CDialog: each control is its id,
// kind, text, extra styles and rectangle {x, y, width, height}.
qv::DialogTemplate InsertListeTemplate() {
  using qv::ControlKind;
  using D = CInsertListe;
  // Used by both form combo boxes: an editable drop-down that sorts its items, so the forms appear
  // in alphabetical order rather than in the profile's numbering, and the edit field can hold a
  // name that is not in the list.
  constexpr DWORD kSortedEditCombo = CBS_DROPDOWN | CBS_SORT | WS_TABSTOP;
  // WS_GROUP on "Semikolon ;", "nur Positionsnummern auswerten" and "nur Level 0" starts a new
  // group at each, so each radio pair forms its own group and the check box stands alone.
  return qv::DialogTemplate{D::kTemplateId, "Stücklistenausgabe", {0, 0, 176, 252}, {
      {15008, ControlKind::GroupBox, "Formularauswahl", 0, {6, 7, 163, 71}},
      {1038, ControlKind::Static, "Formular", 0, {19, 20, 37, 8}},
      {D::kSheetForm, ControlKind::ComboBox, "", kSortedEditCombo, {59, 18, 101, 83}},
      {D::kTitleBlock, ControlKind::PushButton, "Schriftfelddaten", WS_TABSTOP, {12, 40, 148, 13}},
      {D::kInsertSheets, ControlKind::PushButton, "Einfügen", WS_TABSTOP, {12, 56, 148, 13}},
      {1039, ControlKind::GroupBox, "Aufsetzliste", 0, {6, 81, 163, 52}},
      {1040, ControlKind::Static, "Aufsetzliste", 0, {12, 97, 36, 8}},
      {D::kStackedForm, ControlKind::ComboBox, "", kSortedEditCombo, {60, 95, 101, 75}},
      {D::kInsertStacked, ControlKind::PushButton, "Einfügen", WS_TABSTOP, {12, 113, 148, 13}},
      {1041, ControlKind::GroupBox, "CSV-Datei", 0, {6, 137, 163, 62}},
      {D::kExport, ControlKind::PushButton, "Export", WS_TABSTOP, {12, 148, 148, 13}},
      {1042, ControlKind::GroupBox, "Trennzeichen", 0, {10, 167, 153, 28}},
      {D::kSemicolon, ControlKind::RadioButton, "Semikolon ;", WS_GROUP | WS_TABSTOP, {20, 179, 66, 10}},
      {D::kComma, ControlKind::RadioButton, "Komma  ,", 0, {92, 179, 64, 10}},
      {D::kOnlyBalloons, ControlKind::RadioButton, "nur Positionsnummern auswerten", WS_GROUP | WS_TABSTOP,
       {6, 205, 119, 10}},
      {D::kAssemblies, ControlKind::RadioButton, "Baugruppen auswerten", 0, {6, 219, 89, 10}},
      {D::kOnlyLevel1, ControlKind::CheckBox, "nur Level 0", WS_GROUP | WS_TABSTOP, {6, 234, 51, 10}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {86, 231, 83, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_DISABLED | qv::kHidden, {119, 203, 50, 14}},
      {D::kImport, ControlKind::PushButton, "Import", WS_DISABLED | qv::kHidden, {77, 161, 77, 13}},
  }};
}

}  // namespace

// Eight buttons are mapped to handlers here; the "nur Level 0" check box gets none, so its state
// reaches onlyLevel1 only through DoDataExchange when the dialog closes with OK.
CInsertListe::CInsertListe(CWnd* parent) : CDialog(InsertListeTemplate(), parent) {
  MapClick(kOnlyBalloons, &CInsertListe::OnOnlyBalloons);
  MapClick(kAssemblies, &CInsertListe::OnAssemblies);
  MapClick(kSemicolon, &CInsertListe::OnSemicolon);
  MapClick(kComma, &CInsertListe::OnComma);
  MapClick(kTitleBlock, &CInsertListe::OnTitleBlock);
  MapClick(kInsertSheets, &CInsertListe::OnInsertSheets);
  MapClick(kInsertStacked, &CInsertListe::OnInsertStacked);
  MapClick(kExport, &CInsertListe::OnExport);
}

BOOL CInsertListe::OnInitDialog() {
  namespace bom = qv::bom;
  // The base runs first, so the controls exist before their texts, checks and combo items are set
  // below.
  CDialog::OnInitDialog();
  SetWindowText(bom::DialogCaption("OVS103", "1", "Stücklistenausgabe"));
  struct Label {
    int id;
    const char* key;
    const char* text;
  } labels[] = {{15008, "2", "Formularauswahl"},
                {1038, "3", "Formular"},
                {kTitleBlock, "4", "Schriftfelddaten"},
                {kInsertSheets, "5", "Einfügen"},
                {1039, "6", "Aufsetzliste"},
                {1040, "7", "Aufsetzliste"},
                {kInsertStacked, "8", "Einfügen"},
                {1041, "9", "CSV-DAtei"},
                {kExport, "10", "Export"},
                {1042, "11", "Trennzeichen"},
                {kSemicolon, "12", "Semikolon ;"},
                {kComma, "13", "Komma ,"},
                {kOnlyBalloons, "14", "nur Positionsnummern auswerten"},
                {kAssemblies, "15", "Baugruppen auswerten"},
                {kOnlyLevel1, "16", "nur Level 0"}};
  // Each control gets the text held under its key in section "OVS103", with the German text as the
  // fallback; "Abbrechen" uses the shared section "Generell".
  for (const Label& label : labels) bom::LanguageToDlgItem(*this, label.id, "OVS103", label.key, label.text);
  bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");

  // The check box is set by hand from the profile's "Level" key; DoDataExchange only reads it
  // back.
  onlyLevel1 = bom::ListsOnlyLevel1() ? 1 : 0;
  CheckDlgButton(kOnlyLevel1, onlyLevel1 != 0 ? BST_CHECKED : BST_UNCHECKED);
  onlyBalloons = bom::ListsOnlyBalloons() ? 1 : 0;
  // Only a stored setting of exactly 1 selects the semicolon; any other value, a missing key
  // included, selects the comma.
  separator = bom::CsvSeparatorSetting(bom::CsvSeparatorReader::OutputDialog) == 1 ? 1 : 0;
  // Pushes the two choices just read into both radio pairs.
  CheckRadioPairs();

  auto* sheetForms = static_cast<CComboBox*>(GetDlgItem(kSheetForm));
  // The names are added in profile order ("1" to "Anz"), but the combo box sorts them.
  for (const std::string& name : bom::SheetFormNames()) sheetForms->AddString(name);
  // Puts the last chosen form into the edit field, even when that name is no longer among the
  // names offered.
  SetDlgItemText(kSheetForm, bom::LastSheetForm());
  auto* stackedForms = static_cast<CComboBox*>(GetDlgItem(kStackedForm));
  for (const std::string& name : bom::StackedFormNames()) stackedForms->AddString(name);
  SetDlgItemText(kStackedForm, bom::LastStackedForm());
  return TRUE;
}

// Only the two form names and the level check are exchanged; onlyBalloons and separator are kept
// up to date by the radio handlers instead.
void CInsertListe::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kSheetForm, formName);
  DDX_CBString(pDX, kStackedForm, stackedFormName);
  DDX_Check(pDX, kOnlyLevel1, onlyLevel1);
}

bool CInsertListe::CloseWithOk() {
  if (!UpdateData(TRUE)) return false;
  // Ends the dialog only after the controls were read, so formName, stackedFormName and onlyLevel1
  // hold the user's last input when it closes.
  EndDialog(IDOK);
  return true;
}

void CInsertListe::CheckRadioPairs() {
  // CheckRadioButton checks the given id and unchecks the rest of the id range; each pair's ids
  // are adjacent (1007/1008, 15031/15032), so the range covers just the two buttons.
  CheckRadioButton(kOnlyBalloons, kAssemblies, onlyBalloons != 0 ? kOnlyBalloons : kAssemblies);
  CheckRadioButton(kSemicolon, kComma, separator != 0 ? kSemicolon : kComma);
}

// Each radio handler stores its choice, then re-checks both pairs; for example, clicking "Komma"
// sets separator to 0 and kComma is checked.
void CInsertListe::OnOnlyBalloons() {
  onlyBalloons = 1;
  CheckRadioPairs();
}

void CInsertListe::OnAssemblies() {
  onlyBalloons = 0;
  CheckRadioPairs();
}

void CInsertListe::OnSemicolon() {
  separator = 1;
  CheckRadioPairs();
}

void CInsertListe::OnComma() {
  separator = 0;
  CheckRadioPairs();
}

// The four action buttons hand this dialog to their helpers and run while it stays open; the title
// block helper takes a pointer, the others a reference.
void CInsertListe::OnTitleBlock() { EditTitleBlock(this); }
void CInsertListe::OnInsertSheets() { InsertSheetForms(*this); }
void CInsertListe::OnInsertStacked() { InsertStackedList(*this); }
void CInsertListe::OnExport() { ExportListCsv(*this); }

BOOL CInsertListe::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kInsertListeHelpTopic);
  // After the topic is shown, the base class still handles the help request.
  return CDialog::OnHelpInfo(helpInfo);
}
