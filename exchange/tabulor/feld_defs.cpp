// The field definition dialog.
#include "exchange/tabulor/feld_defs.h"

#include "exchange/tabulor/dialog_texts.h"
#include "exchange/tabulor/grund_werte.h"
#include "exchange/tabulor/tabulor_files.h"
#include "foundation/info_block.h"
#include "platform/codepage.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;
using F = CFeldDefs;

// Each control is created from this template before the language texts replace some captions. The
// three kind radio buttons start hidden, but OnInitDialog still checks the one matching kind. The
// number edit is disabled, so it only shows the number the caller sets. The field name, data row
// and type combos are sorted as text, so with twelve data rows "10", "11" and "12" come between
// "1" and "2". The number-format combo is unsorted and keeps the order of NumberFormats.
const qv::DialogTemplate kFeldDefsTemplate{F::kTemplateId, "Felddefinitionen", {0, 0, 320, 240}, {
    {F::kNumberLabel, ControlKind::Static, "Nr.: "},
    {F::kNumber, ControlKind::Edit, "", WS_DISABLED},
    {F::kUnused, ControlKind::Edit, "", qv::kHidden},
    {F::kFieldNameLabel, ControlKind::Static, "Feldname"},
    {F::kFieldName, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {F::kVariables, ControlKind::ComboBox, "", CBS_DROPDOWNLIST | CBS_SORT},
    {F::kTakeVariable, ControlKind::PushButton, "<--"},
    {F::kAutoPosition, ControlKind::PushButton, "AutoPos"},
    {F::kAutoQuantity, ControlKind::PushButton, "AutoMenge "},
    {F::kColumnLabel, ControlKind::Static, "Excel-Spalte"},
    {F::kColumn, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Datenzeile"},
    {F::kDataRow, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {F::kHeaderLabel, ControlKind::Static, "Spaltenüberschrift"},
    {F::kHeader, ControlKind::Edit, ""},
    {F::kLimitLabel, ControlKind::Static, "Anzahl Zeichen"},
    {F::kCharacterLimit, ControlKind::Edit, ""},
    {IDC_STATIC, ControlKind::Static, "Typ"},
    {F::kFieldType, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {F::kFormatLabel, ControlKind::Static, "Zahlenformat"},
    {F::kNumberFormat, ControlKind::ComboBox, "", CBS_DROPDOWN},
    {F::kKindText, ControlKind::RadioButton, "Text", WS_GROUP | qv::kHidden},
    {F::kKindPosition, ControlKind::RadioButton, "Automatiche Positonsnr.", qv::kHidden},
    {F::kKindQuantity, ControlKind::RadioButton, "automatische Menge", qv::kHidden},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

// The language texts of section "3" by control; 0 is the caption.
constexpr tabulor::ControlKey kFeldDefsTexts[] = {
    {0, "1"},  {F::kNumberLabel, "2"},   {F::kColumnLabel, "3"}, {F::kHeaderLabel, "4"},
    {F::kLimitLabel, "5"}, {F::kFieldNameLabel, "6"}, {F::kFormatLabel, "11"}, {IDOK, "7"},
    {IDCANCEL, "8"},       {F::kAutoPosition, "9"},    {F::kAutoQuantity, "10"},
};

// This is the first entry of HostVariables. SelectString matches by prefix, so OnInitDialog
// preselects this entry in the variable list.
constexpr const char* kFirstVariable = "$(3D_OBJ:NAME)";

}  // namespace

namespace tabulor {

// The function-local list is built on the first call and shared after that. Its order is the order
// the unsorted number-format combo shows.
const std::vector<std::string>& NumberFormats() {
  static const std::vector<std::string> formats = {"0",      "0,0",        "0,00",     "0,00 €",
                                                   "0,00 kg", "0,00 %",    "T.M.",     "T.M.JJ",
                                                   "T.M.JJJJ", "TT.MM.JJJJ", "0,00E+00", "Text"};
  return formats;
}

// The combo that receives these entries is sorted, so their order here does not decide the order
// on screen.
const std::vector<std::string>& HostVariables() {
  static const std::vector<std::string> variables = {
      "$(3D_OBJ:NAME)",  "$(3D_OBJ:TYPNAME)", "$(3D_OBJ:LEN)",     "$(3D_OBJ:WID)",   "$(3D_OBJ:HEIGHT)",
      "$(3D_OBJ:RAD1)",  "$(3D_OBJ:RAD2)",    "$(3D_OBJ:SWEEPLEN)", "$(3D_OBJ:AREA)", "$(3D_OBJ:VOLUME)",
      "$(3D_OBJ:WEIGHT)", "$(ATTR:PEN)",      "$(ATTR:STYLE)",     "$(ATTR:WIDTH)",   "$(ATTR:COL)",
      "$(ATTR:COL_R)",   "$(ATTR:COL_G)",     "$(ATTR:COL_B)",     "$(ATTR:LAY)",     "$(ATTR:LAY_BEZ)",
      "$(ATTR:GRP)",     "$(ATTR:GRP_BEZ)",   "$(3D_INFO:AREA)",   "$(3D_INFO:VOLUME)", "$(3D_INFO:WEIGHT)",
      "$(BG:NAME)",      "$(QUOR_PARA:H1)",   "$(VARIABLE:Hoehe)", "MAT_KENN="};
  return variables;
}

}  // namespace tabulor

// Only these six buttons get click handlers. All other values reach the members through
// DoDataExchange.
CFeldDefs::CFeldDefs(CWnd* parent) : CDialog(kFeldDefsTemplate, parent) {
  MapClick(kAutoPosition, &CFeldDefs::OnAutoPosition);
  MapClick(kAutoQuantity, &CFeldDefs::OnAutoQuantity);
  MapClick(kTakeVariable, &CFeldDefs::OnTakeVariable);
  MapClick(kKindText, &CFeldDefs::OnKindText);
  MapClick(kKindPosition, &CFeldDefs::OnKindPosition);
  MapClick(kKindQuantity, &CFeldDefs::OnKindQuantity);
}

// The two DDX_Control lines attach variableButton and variableList to their combo and button,
// which OnInitDialog uses after the base call. The other lines move the text of each control to
// and from its member.
void CFeldDefs::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kTakeVariable, variableButton);
  DDX_Control(pDX, kVariables, variableList);
  DDX_Text(pDX, kColumn, column);
  DDX_Text(pDX, kNumber, number);
  DDX_Text(pDX, kHeader, columnHeader);
  DDX_Text(pDX, kCharacterLimit, characterLimit);
  DDX_CBString(pDX, kFieldName, fieldName);
  DDX_CBString(pDX, kDataRow, dataRow);
  DDX_CBString(pDX, kFieldType, fieldType);
  DDX_CBString(pDX, kNumberFormat, numberFormat);
}

BOOL CFeldDefs::OnInitDialog() {
  CDialog::OnInitDialog();
  // When key "2D" of section [Excel] is 1, the variable list and its take button are hidden. The
  // field name is then typed, chosen from the field-name list, or set by AutoPos or AutoMenge.
  if (GetPrivateProfileIntA("Excel", "2D", 0, tabulor::kSettingsFile) == 1) {
    variableList.ShowWindow(SW_HIDE);
    variableButton.ShowWindow(SW_HIDE);
  }
  // A kind outside 1 to 3, such as the default 0, checks no button. Kind 2 picks kKinds[1], which
  // is kKindPosition.
  if (kind >= 1 && kind <= 3) {
    constexpr int kKinds[] = {kKindText, kKindPosition, kKindQuantity};
    CheckRadioButton(kKindText, kKindQuantity, kKinds[kind - 1]);
  }
  tabulor::ShowTexts(*this, "3", kFeldDefsTexts);
  auto* names = static_cast<CComboBox*>(GetDlgItem(kFieldName));
  CQuorInfo info;
  info.CollectPlainFieldNames();
  // The collected names are converted from OEM to ANSI before they are listed.
  for (const std::string& name : info.FieldNames()) names->AddString(qv::OemToAnsi(name).c_str());
  // The caller's field name is set as the combo's text after filling, so it shows even when no
  // listed name matches.
  names->SetWindowText(fieldName);

  auto* rows = static_cast<CComboBox*>(GetDlgItem(kDataRow));
  // A dataRowsOffered of 0 or less offers no rows, and the caller's dataRow is still shown as
  // text.
  for (int row = 1; row <= dataRowsOffered; ++row) rows->AddString(std::to_string(row).c_str());
  rows->SetWindowText(dataRow);

  auto* types = static_cast<CComboBox*>(GetDlgItem(kFieldType));
  const std::string textType = tabulor::Text("3", "13");
  types->AddString(textType.c_str());
  types->AddString(tabulor::Text("3", "14").c_str());
  // An empty field type becomes the language's text type, which is entry "13" of section "3".
  if (fieldType.empty()) fieldType = textType;
  // A stored type that no entry starts with, for example "Text" in a language whose entries
  // differ, is shown as typed text rather than selected.
  if (types->SelectString(-1, fieldType.c_str()) == CB_ERR) types->SetWindowText(fieldType);

  auto* formats = static_cast<CComboBox*>(GetDlgItem(kNumberFormat));
  for (const std::string& format : tabulor::NumberFormats()) formats->AddString(format.c_str());
  // The number format is set as the combo's text, not selected, so formats not in the list stay as
  // they were.
  formats->SetWindowText(numberFormat);

  for (const std::string& variable : tabulor::HostVariables()) variableList.AddString(variable.c_str());
  variableList.SelectString(-1, kFirstVariable);
  return TRUE;
}

void CFeldDefs::OnAutoPosition() {
  // Only the field name and header change here; kind keeps its value.
  SetDlgItemText(kFieldName, "%i");
  SetDlgItemText(kHeader, "Pos.");
}

void CFeldDefs::OnAutoQuantity() {
  SetDlgItemText(kFieldName, "%n");
  SetDlgItemText(kHeader, "Anzahl");
}

void CFeldDefs::OnTakeVariable() {
  const int selected = variableList.GetCurSel();
  // Without a selected variable the field name is left unchanged.
  if (selected == CB_ERR) return;
  CString text;
  variableList.GetLBText(selected, text);
  SetDlgItemText(kFieldName, text);
}

// These handlers are the only code shown that sets kind, because kind is not exchanged in
// DoDataExchange.
void CFeldDefs::OnKindText() { kind = 1; }
void CFeldDefs::OnKindPosition() { kind = 2; }
void CFeldDefs::OnKindQuantity() { kind = 3; }

BOOL CFeldDefs::OnHelpInfo(HELPINFO* helpInfo) {
  // F1 shows the transfer's help topic and then passes on to the base handling.
  tabulor::ShowTransferHelp();
  return CDialog::OnHelpInfo(helpInfo);
}
