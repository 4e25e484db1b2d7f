// The table of fits: its dialog, its options and the drawing of the table.
#include "mech/features/toleranztabellen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config_dateien.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/features/tolerance_list.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/codepage.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typed_number.h"
#include "platform/number_text.h"
#include "platform/profile.h"
#include "platform/temp_files.h"
#include "platform/text_file.h"

namespace {

using K = qv::ControlKind;
using T = Toleranztabellen;
using O = OptionenToleranztabelle;

// The command number given both to the dialog and to RegisterSymbolAttributeText in DrawTable.
// kToleranceTableSection is the profile section that every key of this file is read from and
// written to.
constexpr const char* kToleranceTableCommand = "105";
constexpr const char* kToleranceTableSection = "TolTab";
constexpr const char* kOptionsHelpTopic = "::/WordDocuments/optionenfrtoleranztabelle.htm";
// The parameter block's lines and the group's information lines: at most this many bytes.
constexpr int32_t kBlockBytes = 6000;
constexpr int32_t kInformationBytes = 5000;
// The placement flags of DrawTable. kTablePlaceByUser is used for a new table, or when the old
// table's placement cannot be read; kPlaceAt is used when a replaced table keeps the old one's
// point and scale.
constexpr int32_t kTablePlaceByUser = 202;
constexpr int32_t kPlaceAt = 218;
// Text blocks: their line spacing, and that of a block converted to the OEM code page.
constexpr double kLineSpacing = 1.375;
constexpr double kOemLineSpacing = 1.5;
// LayOutColumn compares the host's oemText field with this value to decide whether each line is
// converted to the OEM code page.
constexpr uint8_t kOemCharset = 255;
// The buffer size, in bytes, for each of the two language texts of ShowFileFailure.
constexpr int kTableTextBytes = 256;

// The table's form (0 form 1, 1 form 2) and the corner on the insertion point (1 to 4), as the radio buttons set them.
constexpr SymbolChoice kFormChoice{"Form", 0, 0, 1};
constexpr SymbolChoice kCornerChoice{"Lage", 1, 1, 4};

// The text block of one column, with the line buffer its text pointer addresses.
struct ColumnBlock {
  TextData data{};
  std::vector<char> lines;
};

// Index 0 to 2 are form 1's three columns and 3 to 4 are form 2's two, with the same index in
// kTitleKeys, kWidthKeys and both default tables. DrawTable reads the window its form needs; the
// options dialog reads all five.
const char* const kTitleKeys[5] = {"Tabf1-Spalte1", "Tabf1-Spalte2", "Tabf1-Spalte3", "Tabf2-Spalte1",
                                   "Tabf2-Spalte2"};
const char* const kWidthKeys[5] = {"Tabf1-Spalte1_Breite", "Tabf1-Spalte2_Breite", "Tabf1-Spalte3_Breite",
                                   "Tabf2-Spalte1_Breite", "Tabf2-Spalte2_Breite"};
const char* const kTitleDefaults[5] = {"Paßmaß", "Mindestmaß", "Höchstmaß", "Paßmaß", "Abmaße"};
// The widths the table is drawn with when the profile has none, and those the options dialog starts from.
const char* const kDrawWidthDefaults[5] = {"22", "28", "28", "22", "22"};
const char* const kOptionsWidthDefaults[5] = {"22", "29", "30", "22", "29"};

// Each call asks SymbolProfile again, so every read and write goes to the profile file it names at
// that moment.
std::string Profile() { return SymbolProfile(); }
std::string ProfileText(const char* key, const char* defaultText) {
  return qv::ReadProfileString(Profile(), kToleranceTableSection, key, defaultText);
}
// qv::Printf applies format to value; the options dialog writes the text height with "%f".
void WriteProfile(const char* key, const char* format, double value) {
  WritePrivateProfileStringA(kToleranceTableSection, key, qv::Printf(format, value).c_str(), Profile().c_str());
}
void WriteProfileInt(const char* key, int value) {
  WritePrivateProfileStringA(kToleranceTableSection, key, std::to_string(value).c_str(), Profile().c_str());
}

const qv::DialogTemplate kTableTemplate{T::IDD, "Toleranztabelle", {0, 0, 220, 130}, {
    {T::kFrameForm, K::GroupBox, "Hilfe", 0, {6, 6, 100, 50}},
    {T::kForm1, K::RadioButton, "Form 1", WS_GROUP, {12, 18, 80, 10}},
    {T::kForm2, K::RadioButton, "Form 2", 0, {12, 32, 80, 10}},
    {T::kFrameCorner, K::GroupBox, "Hilfe", 0, {112, 6, 100, 70}},
    {T::kTopLeft, K::RadioButton, "", WS_GROUP, {118, 18, 20, 10}},
    {T::kTopRight, K::RadioButton, "", 0, {160, 18, 20, 10}},
    {T::kBottomLeft, K::RadioButton, "", 0, {118, 50, 20, 10}},
    {T::kBottomRight, K::RadioButton, "", 0, {160, 50, 20, 10}},
    {IDOK, K::PushButton, "OK", BS_DEFPUSHBUTTON, {6, 110, 48, 14}},
    {IDCANCEL, K::PushButton, "Abbrechen", 0, {58, 110, 48, 14}},
    {T::kOptions, K::PushButton, "Optionen", 0, {110, 110, 48, 14}},
    {T::kHelp, K::PushButton, "Hilfe", 0, {162, 110, 48, 14}},
}};

// The corner of each radio button.
int CornerOf(int id) {
  // The numbering follows m_Corner (1 top left, 2 bottom right, 3 top right, 4 bottom left), not
  // the order of the control ids. kBottomLeft and any other id fall to 4.
  switch (id) {
    case T::kTopLeft: return 1;
    case T::kBottomRight: return 2;
    case T::kTopRight: return 3;
    default: return 4;
  }
}

// Writes the lines into a new temporary file and reads them back as a text block's lines (code 14); the file
// goes. False when no file could be made or written whole.
bool ReadColumnLines(const std::vector<std::string>& lines, ColumnBlock& block) {
  char folder[kMaxPath] = {};
  char file[kMaxPath] = {};
  // GetTempFileNameA with a unique number of 0 creates the empty file itself, which is why every
  // later failure path deletes it.
  if (GetTempPathA(kMaxPath, folder) == 0 || GetTempFileNameA(folder, "tmp", 0, file) == 0) return false;
  FILE* out = qv::OpenFile(file, "w");
  if (out == nullptr) {
    DeleteFileA(file);
    return false;
  }
  for (const std::string& line : lines) std::fprintf(out, "%s\n", line.c_str());
  // A column cut short by a full disk would be drawn short without a word.
  const bool written = std::ferror(out) == 0;
  if (std::fclose(out) != 0 || !written) {
    DeleteFileA(file);
    return false;
  }
  // The buffer is zeroed to kBlockBytes before the read, and the line count the host returns is
  // narrowed to int16_t for the text record.
  block.lines.assign(kBlockBytes, '\0');
  block.data.text = block.lines.data();
  block.data.lineCount = static_cast<int16_t>(HostReadTextFile(file, block.lines.data(), kBlockBytes));
  DeleteFileA(file);
  return true;
}

// The text block's layout: the host's settings, OEM where the host stores texts so, the table's height.
void LayOutColumn(ColumnBlock& block, double textHeight, double x, double y) {
  TextData& t = block.data;
  t.lineSpacing = kLineSpacing;
  t.blockFlag86 = 1;
  HostLayoutText(kTypeTextBlock, 1, &t);
  if (t.oemText == kOemCharset) {
    // The lines lie one after another, each ended by a zero byte. At most the original length is
    // copied back, so each terminator stays put and line + length + 1 still reaches the next line.
    char* line = block.lines.data();
    for (int i = 0; i < t.lineCount; ++i) {
      const std::size_t length = std::strlen(line);
      const std::string oem = qv::AnsiToOem(std::string(line, length));
      std::memcpy(line, oem.data(), std::min(length, oem.size()));
      line += length + 1;
    }
    // After the conversion the block is laid out again with the wider OEM line spacing.
    t.lineSpacing = kOemLineSpacing;
    HostLayoutText(kTypeTextBlock, 0, &t);
  }
  t.lineSpacing = kLineSpacing;
  // Scales the host's measures to the table's text height. With a laid-out height of 2.5 and a
  // text height of 3.5 the factor is 1.4, and both measures grow by 40 percent; a height of 0
  // leaves the factor at 1 instead of dividing by zero.
  const double factor = t.height != 0.0 ? textHeight / t.height : 1.0;
  t.height = textHeight;
  t.measure16 *= factor;
  t.measure32 *= factor;
  HostLayoutText(kTypeTextBlock, 0, &t);
  // These fields are set after the last layout call, so they are what the block is inserted with,
  // whatever the layout call left in them.
  t.lineSpacing = kLineSpacing;
  t.blockFlag86 = 1;
  t.blockFlag85 = 2;
  t.x = x;
  t.y = y;
}

// firstColumn picks the milder caption, which DrawTable uses only for form 1's first column. Both
// texts are looked up under "Generell" keys 5 and 6 of the strings file, with the literals as
// fallbacks.
void ShowFileFailure(bool firstColumn) {
  // The captions are stored in code page 850.
  const char* caption = firstColumn ? "Fehler: Konnte Datei nicht \x94" "ffnen!"
                                    : "Schwerer Fehler: Konnte Datei nicht \x94" "ffnen!";
  const char* text = firstColumn ? "Die Datei ist evtl. bereits in Benutzung" : "ie Datei ist evtl. bereits in Benutzung";
  const std::string strings = KelvrinStringsFile();
  const std::string captionRead = qv::ReadHostLanguageText(strings, "Generell", "5", caption, kTableTextBytes);
  const std::string textRead = qv::ReadHostLanguageText(strings, "Generell", "6", text, kTableTextBytes);
  HostMessageBox(captionRead.c_str(), textRead.c_str(), nullptr, nullptr, "OK", 3);
}

}  // namespace

// The form radios and the corner radios are mapped as ranges, so their ids must stay consecutive
// as in the enum (kForm1 to kForm2, kTopLeft to kBottomRight).
Toleranztabellen::Toleranztabellen(CWnd* parent)
    : CSymbolDialog(kTableTemplate, kToleranceTableCommand, kToleranceTableSection, kelvrin_help::kToleranztabelle,
                    parent) {
  MapClickRange(kForm1, kForm2, &T::OnForm);
  MapClickRange(kTopLeft, kBottomRight, &T::OnCorner);
  MapClick(kOptions, &T::ShowOptions<OptionenToleranztabelle>);
  MapClick(kHelp, &T::OnHelp);
}

BOOL Toleranztabellen::OnInitDialog() {
  CDialog::OnInitDialog();
  SetCaptionAndButtons(kOptions, kHelp);
  SetItemText(kFrameForm, "2", "Hilfe");
  SetItemText(kFrameCorner, "3", "Hilfe");
  // A replaced table starts from its own stored choices, read by EditChoice. A new one starts from
  // the profile, which DrawTable updates on every accepted dialog.
  if (m_EditFlag == 1) {
    m_Form = EditChoice(kFormChoice);
    m_Corner = EditChoice(kCornerChoice);
  } else {
    m_Form = ProfileChoice(kFormChoice);
    m_Corner = ProfileChoice(kCornerChoice);
  }
  // The radios are checked only after both choices are known; from then on OnForm and OnCorner
  // keep m_Form and m_Corner in step with the clicks.
  CheckChoices();
  CreateTips({{kTopLeft, "4"}, {kTopRight, "5"}, {kBottomLeft, "6"}, {kBottomRight, "7"}, {kForm1, "8"},
              {kForm2, "9"}});
  return TRUE;
}

void Toleranztabellen::CheckChoices() {
  CheckDlgButton(kForm1, m_Form == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kForm2, m_Form == 1 ? BST_CHECKED : BST_UNCHECKED);
  // Exactly one corner radio ends up checked while m_Corner is 1 to 4, because CornerOf gives each
  // of the four ids a different corner.
  for (int id = kTopLeft; id <= kBottomRight; ++id) {
    CheckDlgButton(id, CornerOf(id) == m_Corner ? BST_CHECKED : BST_UNCHECKED);
  }
}

void Toleranztabellen::OnForm(UINT id) { m_Form = id == kForm1 ? 0 : 1; }
void Toleranztabellen::OnCorner(UINT id) { m_Corner = CornerOf(static_cast<int>(id)); }

void Toleranztabellen::OnOK() {
  // CDialog::OnOK ends the dialog with IDOK first. The table is drawn afterwards, and for a
  // replaced table a failed drawing turns the result into IDCANCEL.
  CDialog::OnOK();
  RegisterHelp();
  // A table that could not be drawn does not replace the old one: the shell deletes it only after an accepted
  // dialog.
  if (!DrawTable() && m_EditFlag == 1) EndDialog(IDCANCEL);
}

bool Toleranztabellen::DrawTable() {
  const double textHeight = qv::Atof(ProfileText("Texthoehe", "3.5").c_str());
  const SymbolSetDefaults defaults;
  {
    // Form and corner in one write of the settings file: a host ended between them leaves neither.
    const RememberedEntries save(Profile());
    // Written before any drawing, so the chosen form and corner become the next new table's start
    // even when the drawing then fails.
    WriteProfileInt("Form", m_Form);
    WriteProfileInt("Lage", m_Corner);
  }

  SymbolInformation information;
  const std::optional<uint16_t> block = RegisterSymbolAttributeText(
      kToleranceTableCommand, {{"Form", std::to_string(m_Form)}, {"Lage", std::to_string(m_Corner)}}, &information,
      kInformationBytes);
  // Returns before the tolerance list is collected, so nothing needs clearing on this path.
  if (!block) return false;
  AttributeSet textSet = ReadSymbolAttributeSet(kToleranceTableSection, "Text-", defaults, *block);
  AttributeSet lineSet = ReadSymbolAttributeSet(kToleranceTableSection, "Line-", defaults, *block);

  // The list filled here is cleared on both later exits: success and a column that could not be
  // written.
  CollectToleranceList();
  SortToleranceList();

  const bool form2 = m_Form == 1;
  // Form 1 takes the keys at index 0 to 2 and form 2 those at 3 and 4. For form 2, c runs 3, 4, so
  // titles and widths get two entries each.
  const int first = form2 ? 3 : 0;
  const int columns = form2 ? 2 : 3;
  std::vector<std::string> titles;
  std::vector<double> widths;
  for (int c = first; c < first + columns; ++c) {
    titles.push_back(ProfileText(kTitleKeys[c], kTitleDefaults[c]));
    widths.push_back(qv::Atof(ProfileText(kWidthKeys[c], kDrawWidthDefaults[c]).c_str()));
  }
  const ToleranceTableLayout layout =
      LayOutToleranceTable(ToleranceList(), m_Form, m_Corner, textHeight, titles, widths);

  // Deques are used because entries keeps pointers to column.data and to each LineData. Appending
  // at a deque's end leaves existing elements where they are, which a growing vector would not.
  std::deque<ColumnBlock> blocks;
  std::deque<LineData> lines;
  std::vector<ElementEntry> entries;
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    ColumnBlock& column = blocks.emplace_back();
    if (!ReadColumnLines(layout.columns[c].lines, column)) {
      // Only form 1's first column gets the milder message.
      ShowFileFailure(c == 0 && !form2);
      ToleranceList().clear();
      return false;
    }
    LayOutColumn(column, textHeight, layout.columns[c].x, layout.textY);
    // Each column's text block carries the text attribute set and each layout line the line
    // attribute set; all of them go into one element group.
    entries.push_back({&textSet, &column.data, 0, kTypeTextBlock});
  }
  for (const ToleranceTableLayout::Line& l : layout.lines) {
    lines.push_back({l.x1, l.y1, l.x2, l.y2});
    entries.push_back({&lineSet, &lines.back(), 0, kTypeLine});
  }

  MacroHeaderData name{kToleranztabelleMacro, 0, information.lines, information.text.data()};
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.flags = kTablePlaceByUser;
  // A replaced table is inserted at the old table's point, with the first of its three scales,
  // when the host can report that placement. Otherwise, as for a new table, the user places it.
  if (m_EditFlag == 1) {
    SideBlock side = IdentitySideBlock();
    PointXYZ point{};
    double scale[3] = {};
    if (HostGetMacroPlacement(m_TableHandle, &side, &point, scale) != 0) {
      placement.flags = kPlaceAt;
      placement.x = point.x;
      placement.y = point.y;
      placement.z = point.z;
      placement.scale = scale[0];
    }
  }
  HostInsertElementGroup(&name, entries.data(), static_cast<int32_t>(entries.size()), &placement, 0, 0);
  HostFinishChanges();
  ToleranceList().clear();
  return true;
}

namespace {

qv::DialogTemplate ToleranztabelleOptionsTemplate() {
  qv::DialogTemplate t{O::IDD, "Optionen für Toleranztabellen", {0, 0, 330, 220}, {
      {O::kTextHeight, K::Edit, "", 0, {80, 8, 40, 12}},
      {IDOK, K::PushButton, "OK", BS_DEFPUSHBUTTON, {160, 200, 50, 14}},
      {IDCANCEL, K::PushButton, "Abbrechen", 0, {214, 200, 50, 14}},
  }};
  // Five rows, each with a title edit and a width edit, 14 units apart from y 26. Row i is
  // kFirstTitle + i and kFirstWidth + i, matching index i of kTitleKeys and kWidthKeys.
  for (int i = 0; i < 5; ++i) {
    t.controls.push_back({O::kFirstTitle + i, K::Edit, "", 0, {80, 26 + 14 * i, 100, 12}});
    t.controls.push_back({O::kFirstWidth + i, K::Edit, "", 0, {190, 26 + 14 * i, 40, 12}});
  }
  // Seventeen labels carry the placeholder "1" until OnInitDialog reads their language texts.
  for (int i = 0; i < 17; ++i) {
    t.controls.push_back({O::kFirstLabel + i, K::Static, "1", 0, {6, 10 + 10 * i, 70, 8}});
  }
  SymbolAttributeGrid::AddButtons(t, 2, 60, 110);
  return t;
}

}  // namespace

OptionenToleranztabelle::OptionenToleranztabelle(CWnd* parent) : CDialog(ToleranztabelleOptionsTemplate(), parent) {
  // Every grid button from kFirstButton to the grid's last button goes to OnGridButton, which
  // passes the id on to the grid.
  MapClickRange(SymbolAttributeGrid::kFirstButton, m_Grid.LastButton(), &O::OnGridButton);
  m_TextHeight = qv::Atof(ProfileText("Texthoehe", "3.5").c_str());
  // All five titles and widths are loaded whatever the table's form. Widths are kept as text,
  // starting from the options dialog's own defaults.
  for (int i = 0; i < 5; ++i) {
    m_Titles[i] = ProfileText(kTitleKeys[i], kTitleDefaults[i]);
    m_Widths[i] = ProfileText(kWidthKeys[i], kOptionsWidthDefaults[i]);
  }
  const char* prefixes[2] = {"Text-", "Line-"};
  // Row 0 holds the text attributes and row 1 the line attributes. Their keys are the prefix plus
  // the grid's key names, the same keys DrawTable reads through ReadSymbolAttributeSet and OnOK
  // writes.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < SymbolAttributeGrid::kColumns; ++c) {
      const std::string key = std::string(prefixes[r]) + SymbolAttributeGrid::kKeys[static_cast<std::size_t>(c)];
      // Group and layer start at 0; colour and every other column start at 1.
      const char* start = c == SymbolAttributeGrid::kColour ? "1"
                          : c == SymbolAttributeGrid::kGroup || c == SymbolAttributeGrid::kLayer ? "0"
                                                                                                 : "1";
      m_Grid[r][static_cast<std::size_t>(c)] = std::atoi(ProfileText(key.c_str(), start).c_str());
    }
  }
}

BOOL OptionenToleranztabelle::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < 5; ++i) {
    if (auto* title = static_cast<CEdit*>(GetDlgItem(kFirstTitle + i))) title->LimitText(kSymbolTextChars);
  }
  const std::string caption = qv::ReadProfileString(Profile(), "VERSION", "Caption", "");
  SetWindowText(caption + "- " + SymbolLanguageText("105-O", "1", "Optionen für Schweissnahtbemassung"));
  const std::string strings = KelvrinStringsFile();
  for (int i = 0; i < 17; ++i) {
    // Label i reads key i + 2 of section "105-O": the first label reads key "2" and the
    // seventeenth reads "18". Key "1" of that section names the caption.
    IniToDlgItemText(m_hWnd, kFirstLabel + i, "1", "105-O", std::to_string(i + 2).c_str(), strings.c_str());
  }
  IniToDlgItemText(m_hWnd, IDOK, "OK", "Generell", "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  return TRUE;
}

void OptionenToleranztabelle::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // m_TextHeight goes through the numeric DDX_Text overload, which rejects input that is not a
  // number; titles and widths pass as text.
  DDX_Text(pDX, kTextHeight, m_TextHeight);
  for (int i = 0; i < 5; ++i) {
    DDX_Text(pDX, kFirstTitle + i, m_Titles[i]);
    DDX_Text(pDX, kFirstWidth + i, m_Widths[i]);
    // A width is kept as typed, and the table reads it as a number: it must be one, whole.
    qv::DDV_TypedNumber(pDX, m_Widths[i]);
  }
}

void OptionenToleranztabelle::OnOK() {
  // A failed validation keeps the dialog open and writes nothing.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  // The section reaches the file in one write; a file that takes none of it is said.
  SettingsSave save(Profile(), SettingsWording::Options);
  for (int i = 0; i < 5; ++i) {
    WritePrivateProfileStringA(kToleranceTableSection, kTitleKeys[i], m_Titles[i].c_str(), Profile().c_str());
  }
  for (int i = 0; i < 5; ++i) {
    WritePrivateProfileStringA(kToleranceTableSection, kWidthKeys[i], m_Widths[i].c_str(), Profile().c_str());
  }
  // Written with "%f", so 3.5 is stored as "3.500000", which the constructor and DrawTable read
  // back through Atof.
  WriteProfile("Texthoehe", "%f", m_TextHeight);
  const char* prefixes[2] = {"Text-", "Line-"};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < SymbolAttributeGrid::kColumns; ++c) {
      const std::string key = std::string(prefixes[r]) + SymbolAttributeGrid::kKeys[static_cast<std::size_t>(c)];
      WriteProfileInt(key.c_str(), m_Grid[r][static_cast<std::size_t>(c)]);
    }
  }
  save.Commit();
}

BOOL OptionenToleranztabelle::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  CConfigDateien help;
  help.ShowHelp(kOptionsHelpTopic);
  return TRUE;
}

void OptionenToleranztabelle::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  // The grid draws its own owner-drawn items and reports whether it did. Any other item, or a null
  // structure, goes to the base class.
  if (drawItem != nullptr && m_Grid.DrawItem(idCtl, *drawItem)) return;
  CDialog::OnDrawItem(idCtl, drawItem);
}

void OptionenToleranztabelle::OnGridButton(UINT id) { m_Grid.Click(*this, static_cast<int>(id)); }
