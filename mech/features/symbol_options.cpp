// The options dialogs of the surface texture, weld and edge symbols and of the section line.
#include "mech/features/symbol_options.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/command_paths.h"
#include "foundation/config_dateien.h"
#include "foundation/ini_texts.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/features/symbol_frame.h"
#include "mech/kelvrin_strings.h"
#include "platform/dialog/data_exchange.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// Buffer for formatting an int value before it is written to the profile.
constexpr int kOptionsTextBytes = 256;
// The program the list files open in, as the host commands name it.
constexpr const char* kTextEditor = "notepad";

using qv::ControlKind;

// The grid's column headings and row labels stand beside the buttons; their texts come from the language file.
qv::DialogTemplate OptionsTemplate(const SymbolOptionsLayout& layout, std::vector<qv::ControlTemplate> own,
                                   int firstHeading, const std::vector<int>& rowLabels) {
  const int rows = static_cast<int>(layout.prefixes.size());
  // The height grows by 18 units a grid row: 2 rows give 146, 4 rows give 182. Edit 1001 is added
  // to every options template.
  qv::DialogTemplate t{layout.templateId, layout.caption, {0, 0, 330, 110 + 18 * rows}, std::move(own)};
  t.controls.push_back({1001, ControlKind::Edit, "", WS_TABSTOP, {80, 8, 40, 12}});
  for (int c = 0; c < SymbolAttributeGrid::kColumns; ++c) {
    // One heading per grid column, ids firstHeading onward, 44 units apart starting at x 60.
    t.controls.push_back({firstHeading + c, ControlKind::Static, "", 0, {60 + 44 * c, 52, 40, 8}});
  }
  for (int r = 0; r < rows; ++r) {
    // rowLabels must hold at least one id per prefix; the label of row r stands at y 66 + 18r.
    t.controls.push_back({rowLabels[static_cast<std::size_t>(r)], ControlKind::Static, "", 0, {6, 66 + 18 * r, 50, 8}});
  }
  SymbolAttributeGrid::AddButtons(t, rows, 60, 64);
  // OK and Cancel sit below the grid: 2 rows put them at y 126, 4 rows at 162.
  const int bottom = 90 + 18 * rows;
  t.controls.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {160, bottom, 50, 14}});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {214, bottom, 50, 14}});
  return t;
}

// Surface options: section "Oberflaechen", language section "100-O", switch key "IsoNorm" and two
// grid rows. The empty title default leaves only the caption prefix when key 1 is missing.
const SymbolOptionsLayout kSurfaceLayout{OptionenSchweissSymbole::IDD,
                                         "Optionen für Oberflächentolerierung",
                                         "Oberflaechen",
                                         "100-O",
                                         "",
                                         "IsoNorm",
                                         {"Text-", "Line-"},
                                         "Exec  wp,notepad ",
                                         "::/WordDocuments/optionenfroberflchenzeichen.htm"};

// Weld options have four grid rows, the only layout beyond two, and the arrow switch "Pfeil".
const SymbolOptionsLayout kWeldLayout{OptionenSchweissnahtbemassung::IDD,
                                      "Optionen für Schweisnahtbemassung",
                                      "Schweisssymbol",
                                      "102-O",
                                      "Optionen für Schweissnahtbemassung",
                                      "Pfeil",
                                      {"Text-", "Line-", "SLine-", "SymbolLine-"},
                                      "Exec  pw,notepad ",
                                      "::/WordDocuments/optionenfrschweissnahtbemaung.htm"};

const SymbolOptionsLayout kEdgeLayout{OptionenKantenbemassung::IDD,
                                      "Optionen für Kantenbemassung",
                                      "Kanten",
                                      "101-O",
                                      "Optionen für Werkstückkanten",
                                      "Pfeil",
                                      {"Text-", "Line-"},
                                      "Exec  pw,notepad ",
                                      "::/WordDocuments/optionenfrkantenbemassung.htm"};

const SymbolOptionsLayout kSectionLayout{OptionenSchnittverlauf::IDD,
                                         "Optionen für Schnitte",
                                         "Schnitt",
                                         "104-O",
                                         "Optionen für Schweissnahtbemassung",
                                         "Pfeil",
                                         {"Text-", "Line-"},
                                         "Exec  pw,notepad ",
                                         "::/WordDocuments/optionenfrschnittverlauf.htm"};

qv::DialogTemplate EdgeOptionsTemplate() {
  using D = OptionenKantenbemassung;
  // The edge dialog's headings start at 1042 and its two row labels are 1040 and 1041.
  return OptionsTemplate(kEdgeLayout,
                         {{1037, ControlKind::Static, "", 0, {6, 10, 70, 8}},
                          {1038, ControlKind::Static, "", 0, {6, 24, 70, 8}},
                          {1039, ControlKind::GroupBox, "", 0, {6, 36, 318, 90}},
                          {1048, ControlKind::Static, "", 0, {6, 130, 60, 8}},
                          {D::kVerdeckung, ControlKind::CheckBox, "Text mit Verdeckungsfläche", WS_TABSTOP,
                           {130, 8, 120, 10}},
                          {D::kPfeil, ControlKind::CheckBox, "gefüllt", WS_TABSTOP, {130, 22, 120, 10}},
                          {D::kKantenwerte, ControlKind::PushButton, "Kantenwerte", WS_TABSTOP, {6, 140, 90, 14}}},
                         1042, {1040, 1041});
}

qv::DialogTemplate SectionOptionsTemplate() {
  using D = OptionenSchnittverlauf;
  std::vector<qv::ControlTemplate> own{
      {D::kPfeil, ControlKind::CheckBox, "gefüllt", WS_TABSTOP, {250, 8, 70, 10}},
      {D::kBuchstaben, ControlKind::PushButton, "Schnittbuchstaben", WS_TABSTOP, {6, 170, 90, 14}}};
  // The five length edits stand 12 units apart: y 22, 34, 46, 58 and 70.
  const int fields[] = {D::kPfeillaenge, D::kStrich, D::kLuecke, D::kAbsLuecke, D::kUeberstand};
  for (int i = 0; i < 5; ++i) {
    own.push_back({fields[i], ControlKind::Edit, "", WS_TABSTOP, {200, 22 + 12 * i, 40, 12}});
  }
  // Labels 1037 to 1053 take the language texts.
  for (int id = 1037; id <= 1053; ++id) own.push_back({id, ControlKind::Static, "", 0, {130, 22 + 6 * (id - 1037), 60, 8}});
  // The section dialog's headings start at 1054 and its row labels are 1060 and 1061.
  return OptionsTemplate(kSectionLayout, std::move(own), 1054, {1060, 1061});
}

qv::DialogTemplate SurfaceOptionsTemplate() {
  using D = OptionenSchweissSymbole;
  return OptionsTemplate(kSurfaceLayout,
                         {{1037, ControlKind::Static, "", 0, {6, 10, 70, 8}},
                          {D::kVerdeckung, ControlKind::CheckBox, "Text mit Verdeckungsfläche", WS_TABSTOP,
                           {130, 8, 120, 10}},
                          {D::kIsoNorm, ControlKind::CheckBox, "Symboldarstellung vor ISO 1302:2002", WS_TABSTOP,
                           {130, 22, 150, 10}},
                          {1038, ControlKind::GroupBox, "", 0, {6, 36, 318, 90}},
                          {D::kRaWerte, ControlKind::PushButton, "Ra-Werte", WS_TABSTOP, {6, 140, 60, 14}},
                          {D::kRzWerte, ControlKind::PushButton, "Rz-/ Rt-Werte", WS_TABSTOP, {70, 140, 60, 14}},
                          {D::kVerfahren, ControlKind::PushButton, "Bearbeitungsverfahren", WS_TABSTOP,
                           {134, 140, 90, 14}},
                          {1041, ControlKind::Static, "", 0, {6, 44, 60, 8}},
                          {D::kHelp, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {268, 140, 50, 14}}},
                         1042, {1039, 1040});
}

qv::DialogTemplate WeldOptionsTemplate() {
  using D = OptionenSchweissnahtbemassung;
  // The weld dialog's headings start at 1044, with one row label for each of its four prefixes.
  return OptionsTemplate(kWeldLayout,
                         {{1037, ControlKind::Static, "", 0, {6, 10, 70, 8}},
                          {1038, ControlKind::Static, "", 0, {6, 24, 70, 8}},
                          {1039, ControlKind::GroupBox, "", 0, {6, 36, 318, 130}},
                          {1050, ControlKind::Static, "", 0, {6, 44, 60, 8}},
                          {D::kVerdeckung, ControlKind::CheckBox, "Text mit Verdeckungsfläche", WS_TABSTOP,
                           {130, 8, 120, 10}},
                          {D::kPfeil, ControlKind::CheckBox, "gefüllt", WS_TABSTOP, {130, 22, 120, 10}},
                          {D::kVerfahren, ControlKind::PushButton, "Bearbeitungsverfahren", WS_TABSTOP,
                           {6, 170, 90, 14}}},
                         1044, {1040, 1041, 1042, 1043});
}

}  // namespace

CSymbolOptionsDialog::CSymbolOptionsDialog(const qv::DialogTemplate& dialogTemplate, const SymbolOptionsLayout& layout,
                                           CWnd* parent)
    : CDialog(dialogTemplate, parent), m_Grid(static_cast<int>(layout.prefixes.size())), layout_(layout) {
  // Every grid button from kFirstButton to the grid's last one goes to OnGridButton.
  MapClickRange(SymbolAttributeGrid::kFirstButton, m_Grid.LastButton(), &CSymbolOptionsDialog::OnGridButton);
  // The text height is read here, before the dialog exists, so the data exchange shows it when the
  // dialog opens.
  m_Texthoehe = qv::Atof(qv::ReadProfileString(SymbolProfile(), layout.section, "Texthoehe", "3.5").c_str());
}

int CSymbolOptionsDialog::StartInt(const char* key, const char* defaultText) const {
  // A value that is not a number starts as 0, not as the default.
  return std::atoi(qv::ReadProfileString(SymbolProfile(), layout_.section, key, defaultText).c_str());
}

std::string CSymbolOptionsDialog::Text(const char* key, const char* defaultText) const {
  return SymbolLanguageText(layout_.languageSection, key, defaultText);
}

BOOL CSymbolOptionsDialog::OnInitDialog() {
  // The base initialisation runs first, so the controls exist before their texts are set. TRUE
  // lets the system give the focus.
  CDialog::OnInitDialog();
  const std::string caption = qv::ReadProfileString(SymbolProfile(), "VERSION", "Caption", "");
  SetWindowText((caption + "- " + Text("1", layout_.captionDefault)).c_str());
  const std::string strings = KelvrinStringsFile();
  IniToDlgItemText(m_hWnd, IDOK, "OK", "Generell", "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  return TRUE;
}

BOOL CSymbolOptionsDialog::PreTranslateMessage(MSG* message) {
  m_ToolTip.RelayEvent(message);
  return CDialog::PreTranslateMessage(message);
}

void CSymbolOptionsDialog::ShowHelp() const {
  CConfigDateien help;
  help.ShowHelp(layout_.helpTopic);
}

BOOL CSymbolOptionsDialog::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  ShowHelp();
  return TRUE;
}

void CSymbolOptionsDialog::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  // The grid draws its own owner-drawn buttons; any other control, or a null struct, goes to the
  // base.
  if (drawItem != nullptr && m_Grid.DrawItem(idCtl, *drawItem)) return;
  CDialog::OnDrawItem(idCtl, drawItem);
}

void CSymbolOptionsDialog::OnGridButton(UINT id) { m_Grid.Click(*this, static_cast<int>(id)); }

void CSymbolOptionsDialog::OpenListFile(const char* standardsKey) const {
  // The list file's path comes from the "Standards" section under the given key.
  const std::string file = qv::ReadProfileString(SymbolProfile(), "Standards", standardsKey, "");
  // The list file is one argument of the editor, blanks and parentheses in its name and all; without a file the
  // editor opens empty.
  if (!qv::CommandPathUsable(standardsKey, file)) return;
  // Example: "Exec  pw,notepad " followed by the quoted path; with no file named the command ends
  // after the editor's name.
  const std::string command = layout_.notepadCommand + (file.empty() ? file : qv::QuotedPath(file));
  // A result of 0 is said with the editor's name, and "RegenAll" runs in either case.
  if (HostExecuteCommand(command.c_str()) == 0) qv::SayProgramNotStarted(kTextEditor);
  HostExecuteCommand("RegenAll");
}

void CSymbolOptionsDialog::WriteValue(const std::string& key, const char* format, double value) const {
  // The double is written in the given format, so "%f" makes 3.5 the text "3.500000".
  WritePrivateProfileStringA(layout_.section, key.c_str(), qv::Printf(format, value).c_str(), SymbolProfile().c_str());
}

void CSymbolOptionsDialog::WriteValue(const std::string& key, const char* format, int value) const {
  char text[kOptionsTextBytes] = {};
  // The int is formatted into the 256-byte buffer before it is written to the profile.
  qv::PrintfInto(text, sizeof text, format, value);
  WritePrivateProfileStringA(layout_.section, key.c_str(), text, SymbolProfile().c_str());
}

void CSymbolOptionsDialog::WriteTextValues() const {
  WriteValue("TextVerdeckung", "%i", m_TextVerdeckung);
  WriteValue("Texthoehe", "%f", m_Texthoehe);
}

void CSymbolOptionsDialog::OnOK() {
  // A value the data exchange rejects keeps the dialog open, and nothing is written.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  // The section reaches the file in one write; a file that takes none of it is said, since the next symbol would
  // be drawn with the options of before.
  SettingsSave save(SymbolProfile(), SettingsWording::Options);
  // The surface dialog is told apart by its template id: it writes its switch before the other
  // values, and the others write theirs last.
  const bool surface = layout_.templateId == OptionenSchweissSymbole::IDD;
  if (surface) WriteValue(layout_.switchKey, "%i", m_Switch);
  WriteTextValues();
  for (int r = 0; r < m_Grid.Rows(); ++r) {
    for (int c = 0; c < SymbolAttributeGrid::kColumns; ++c) {
      // Keys are a row's prefix followed by the column's key, e.g. "Text-" plus the column key,
      // one per grid cell.
      WriteValue(std::string(layout_.prefixes[static_cast<std::size_t>(r)]) + SymbolAttributeGrid::kKeys[c], "%i",
                 m_Grid[r][c]);
    }
  }
  if (!surface) WriteValue(layout_.switchKey, "%i", m_Switch);
  save.Commit();
}

void CSymbolOptionsDialog::StartGridRow(int row, const char* lineStyle, const char* colour) {
  const std::string prefix = layout_.prefixes[static_cast<std::size_t>(row)];
  // Columns start in the order Gruppe, Layer, Pen, Width, Lstyle, Color. Only the line style and
  // colour defaults are given per row.
  m_Grid[row] = {StartInt((prefix + "Gruppe").c_str(), "0"), StartInt((prefix + "Layer").c_str(), "0"),
                 StartInt((prefix + "Pen").c_str(), "1"),    StartInt((prefix + "Width").c_str(), "1"),
                 StartInt((prefix + "Lstyle").c_str(), lineStyle), StartInt((prefix + "Color").c_str(), colour)};
}

OptionenSchweissSymbole::OptionenSchweissSymbole(CWnd* parent)
    : CSymbolOptionsDialog(SurfaceOptionsTemplate(), kSurfaceLayout, parent) {
  m_TextVerdeckung = StartInt("TextVerdeckung", "0");
  m_Switch = StartInt("IsoNorm", "0");
  // The surface rows are read directly, with line style 1 and colour 0 as defaults for both.
  for (int r = 0; r < 2; ++r) {
    const std::string prefix = kSurfaceLayout.prefixes[static_cast<std::size_t>(r)];
    m_Grid[r] = {StartInt((prefix + "Gruppe").c_str(), "0"), StartInt((prefix + "Layer").c_str(), "0"),
                 StartInt((prefix + "Pen").c_str(), "1"),    StartInt((prefix + "Width").c_str(), "1"),
                 StartInt((prefix + "Lstyle").c_str(), "1"), StartInt((prefix + "Color").c_str(), "0")};
  }
  // The list buttons open the files named under "RA", "RZ" and "Fertigungsverfahren" in the
  // "Standards" section.
  MapClick(kRaWerte, &OptionenSchweissSymbole::OnRaWerte);
  MapClick(kRzWerte, &OptionenSchweissSymbole::OnRzWerte);
  MapClick(kVerfahren, &OptionenSchweissSymbole::OnVerfahren);
  MapClick(kHelp, &OptionenSchweissSymbole::OnHelp);
}

void OptionenSchweissSymbole::OnRaWerte() { OpenListFile("RA"); }
void OptionenSchweissSymbole::OnRzWerte() { OpenListFile("RZ"); }
void OptionenSchweissSymbole::OnVerfahren() { OpenListFile("Fertigungsverfahren"); }
void OptionenSchweissSymbole::OnHelp() { ShowHelp(); }

BOOL OptionenSchweissSymbole::OnInitDialog() {
  CSymbolOptionsDialog::OnInitDialog();
  // The help button's text comes from key 4 of "Generell", as in the common buttons.
  IniToDlgItemText(m_hWnd, kHelp, "Hilfe", "Generell", "4", KelvrinStringsFile().c_str());
  // Keys 2 to 15 of the language section, each to its control.
  constexpr int kControls[] = {1037, 1038, 1021, 1022, 1023, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047};
  const std::string strings = KelvrinStringsFile();
  for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
    IniToDlgItemText(m_hWnd, kControls[i], "", layout_.languageSection, std::to_string(i + 2).c_str(),
                     strings.c_str());
  }
  return TRUE;
}

void OptionenSchweissSymbole::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTexthoehe, m_Texthoehe);
  DDX_Check(pDX, kVerdeckung, m_TextVerdeckung);
  // The IsoNorm check box is bound to m_Switch, which OnOK writes under the "IsoNorm" key.
  DDX_Check(pDX, kIsoNorm, m_Switch);
}


OptionenSchweissnahtbemassung::OptionenSchweissnahtbemassung(CWnd* parent)
    : CSymbolOptionsDialog(WeldOptionsTemplate(), kWeldLayout, parent) {
  // Weld texts start with masking and a filled arrow, unlike the surface dialog's 0.
  m_TextVerdeckung = StartInt("TextVerdeckung", "1");
  m_Switch = StartInt("Pfeil", "1");
  for (int r = 0; r < 4; ++r) {
    const std::string prefix = kWeldLayout.prefixes[static_cast<std::size_t>(r)];
    // The "SLine-" row starts with line style 2, and every row starts with colour 1.
    const char* lineStyle = prefix == "SLine-" ? "2" : "1";
    m_Grid[r] = {StartInt((prefix + "Gruppe").c_str(), "0"),     StartInt((prefix + "Layer").c_str(), "0"),
                 StartInt((prefix + "Pen").c_str(), "1"),        StartInt((prefix + "Width").c_str(), "1"),
                 StartInt((prefix + "Lstyle").c_str(), lineStyle), StartInt((prefix + "Color").c_str(), "1")};
  }
  MapClick(kPfeil, &OptionenSchweissnahtbemassung::OnPfeil);
  MapClick(kVerfahren, &OptionenSchweissnahtbemassung::OnVerfahren);
}

// m_Switch follows the check box at once; the data exchange on OK reads it again from the box.
void OptionenSchweissnahtbemassung::OnPfeil() { m_Switch = IsDlgButtonChecked(kPfeil) == BST_CHECKED ? 1 : 0; }
void OptionenSchweissnahtbemassung::OnVerfahren() { OpenListFile("Schweissverfahren"); }

BOOL OptionenSchweissnahtbemassung::OnInitDialog() {
  CSymbolOptionsDialog::OnInitDialog();
  // Keys 2 to 15 to controls 1037 to 1050, 16 to the list button, 17 to the arrow check.
  const std::string strings = KelvrinStringsFile();
  for (int key = 2; key <= 17; ++key) {
    // Example: key 2 goes to 1037 and key 15 to 1050, key 16 to the list button and key 17 to the
    // arrow check.
    const int control = key <= 15 ? 1035 + key : (key == 16 ? kVerfahren : kPfeil);
    // Keys 2 to 5 default to "1" to "4"; every other key defaults to "1".
    const char* defaultText = key == 2 ? "1" : key == 3 ? "2" : key == 4 ? "3" : key == 5 ? "4" : "1";
    IniToDlgItemText(m_hWnd, control, defaultText, layout_.languageSection, std::to_string(key).c_str(),
                     strings.c_str());
  }
  return TRUE;
}

void OptionenSchweissnahtbemassung::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTexthoehe, m_Texthoehe);
  DDX_Check(pDX, kVerdeckung, m_TextVerdeckung);
  DDX_Check(pDX, kPfeil, m_Switch);
}


OptionenKantenbemassung::OptionenKantenbemassung(CWnd* parent)
    : CSymbolOptionsDialog(EdgeOptionsTemplate(), kEdgeLayout, parent) {
  m_TextVerdeckung = StartInt("TextVerdeckung", "1");
  m_Switch = StartInt("Pfeil", "1");
  StartGridRow(0, "1", "1");
  StartGridRow(1, "1", "1");
  MapClick(kPfeil, &OptionenKantenbemassung::OnPfeil);
  MapClick(kKantenwerte, &OptionenKantenbemassung::OnKantenwerte);
}

void OptionenKantenbemassung::OnPfeil() { m_Switch = IsDlgButtonChecked(kPfeil) == BST_CHECKED ? 1 : 0; }
void OptionenKantenbemassung::OnKantenwerte() { OpenListFile("Kanten"); }

BOOL OptionenKantenbemassung::OnInitDialog() {
  CSymbolOptionsDialog::OnInitDialog();
  const std::string strings = KelvrinStringsFile();
  // The first three labels have their own built-in texts; the rest share one default.
  const std::pair<int, const char*> labels[] = {{1037, "2"}, {1038, "3"}, {1039, "4"}};
  const char* defaults[] = {"Texthöhe", "Pfeilart", "Attribute"};
  for (int i = 0; i < 3; ++i) {
    IniToDlgItemText(m_hWnd, labels[i].first, defaults[i], layout_.languageSection, labels[i].second, strings.c_str());
  }
  // Keys 5 to 15 to 1040 to 1048, the arrow check and the list button.
  const int controls[] = {1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, kPfeil, kKantenwerte};
  // Key i + 5: key 5 goes to 1040, key 13 to 1048, key 14 to the arrow check and key 15 to the
  // list button.
  for (int i = 0; i < 11; ++i) {
    IniToDlgItemText(m_hWnd, controls[i], "Texthöhe", layout_.languageSection, std::to_string(i + 5).c_str(),
                     strings.c_str());
  }
  // Only a stored 1 shows the box as checked.
  CheckDlgButton(kPfeil, m_Switch == 1 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void OptionenKantenbemassung::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTexthoehe, m_Texthoehe);
  DDX_Check(pDX, kVerdeckung, m_TextVerdeckung);
  DDX_Check(pDX, kPfeil, m_Switch);
}

OptionenSchnittverlauf::OptionenSchnittverlauf(CWnd* parent)
    : CSymbolOptionsDialog(SectionOptionsTemplate(), kSectionLayout, parent) {
  const auto start = [this](const char* key) {
    // The five lengths each default to 1 when their key is missing.
    return qv::Atof(qv::ReadProfileString(SymbolProfile(), layout_.section, key, "1").c_str());
  };
  m_Pfeillaenge = start("Pfeillaenge");
  m_Strichlaenge = start("Strichlaenge");
  m_Luecke = start("Luecke");
  m_AbsLuecke = start("AbsLuecke");
  m_Ueberstand = start("Ueberstand");
  m_Switch = StartInt("Pfeil", "1");
  StartGridRow(0, "1", "1");
  StartGridRow(1, "1", "1");
  MapClick(kPfeil, &OptionenSchnittverlauf::OnPfeil);
  MapClick(kBuchstaben, &OptionenSchnittverlauf::OnBuchstaben);
}

void OptionenSchnittverlauf::OnPfeil() { m_Switch = IsDlgButtonChecked(kPfeil) == BST_CHECKED ? 1 : 0; }
void OptionenSchnittverlauf::OnBuchstaben() { OpenListFile("Schnittverlauf"); }

BOOL OptionenSchnittverlauf::OnInitDialog() {
  CSymbolOptionsDialog::OnInitDialog();
  const std::string strings = KelvrinStringsFile();
  // Keys 2 to 18 to labels 1037 to 1053, 19 to the list button, 20 to the arrow check.
  for (int key = 2; key <= 20; ++key) {
    // Example: key 2 goes to 1037 and key 18 to 1053, key 19 to the letters button and key 20 to
    // the arrow check.
    const int control = key <= 18 ? 1035 + key : (key == 19 ? kBuchstaben : kPfeil);
    IniToDlgItemText(m_hWnd, control, layout_.captionDefault, layout_.languageSection, std::to_string(key).c_str(),
                     strings.c_str());
  }
  CheckDlgButton(kPfeil, m_Switch == 1 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void OptionenSchnittverlauf::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTexthoehe, m_Texthoehe);
  DDX_Text(pDX, kPfeillaenge, m_Pfeillaenge);
  DDX_Text(pDX, kStrich, m_Strichlaenge);
  DDX_Text(pDX, kLuecke, m_Luecke);
  DDX_Text(pDX, kAbsLuecke, m_AbsLuecke);
  DDX_Text(pDX, kUeberstand, m_Ueberstand);
  DDX_Check(pDX, kPfeil, m_Switch);
}

void OptionenSchnittverlauf::WriteTextValues() const {
  // Writes the text height and the five lengths; TextVerdeckung is not among them.
  WriteValue("Texthoehe", "%f", m_Texthoehe);
  WriteValue("Pfeillaenge", "%f", m_Pfeillaenge);
  WriteValue("Strichlaenge", "%f", m_Strichlaenge);
  WriteValue("Luecke", "%f", m_Luecke);
  WriteValue("AbsLuecke", "%f", m_AbsLuecke);
  WriteValue("Ueberstand", "%f", m_Ueberstand);
}
