// The decorative-bar picker: the grid's current row shown with its preview, and the hand-over file on OK.
#include "metal/zierstabauswahl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/hand_over.h"
#include "foundation/part_preview.h"
#include "metal/zierstab_uebergabe.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/device_context.h"
#include "platform/number_text.h"
#include "platform/profile.h"

IMPLEMENT_DYNAMIC(CZierstabauswahl, CDialog)

namespace {

// The hand-over keys in their order, with the grid column each takes (0 = first column of Baugruppen).
struct HandOverColumn {
  const char* key;
  short column;
};
constexpr HandOverColumn kHandOverColumns[] = {
    {"ID", 0},
    {"Bezeichnung", 1},
    {"Einheit", 2},
    {"Klasse", 3},
    {"Klasse2", 4},
    {"Herstellerartikelnr", 5},
    {"Herstellerartikelnr_gespiegelt", 6},
    {"Artikelnr", 7},
    {"Artikelnr_gespiegelt", 8},
    {"Werkstoff", 9},
    {"Gewicht", 10},
    {"Bemerkung", 11},
    {"Hersteller", 12},
    {"Oberfläche", 13},
    {"Norm", 14},
    {"Verzinkungsgewicht", 15},
    {"Datei", 16},
    {"gesperrt", 17},
    {"Preis", 19},
    {"Waehrungseinheit", 20},
    {"Faktor", 22},
    {"Typ", 30},
    {"Stablaenge", 31},
    {"StabDX", 32},
    {"StabDY", 33},
    {"Stabdurchmesser", 34},
    {"Werkstoff_Verlaengerung", 35},
    {"Durchmesser_Verlaengerung", 36},
};
constexpr short kFileColumn = 16;
constexpr short kBarLengthColumn = 31;
constexpr short kOffsetYColumn = 33;

// The folder of the macro files; the two places that read it know different defaults.
constexpr const char* kPreviewFolderDefault = "C:\\Programme\\Quorvis_Metall_2006\\Mac";
constexpr const char* kHandOverFolderDefault = "C:\\Programme\\Quorvis_Metall_2007\\Mac";
// The host's settings file, handed to the preview library.
constexpr const char* kHostSettingsName = "quorvis.ini";

std::string MacroFolder(const char* defaultFolder) {
  char folder[kHandOverTextChars + 1] = {};
  GetPrivateProfileStringA(kCatalogueSection, kCatalogueFolderKey, defaultFolder, folder, sizeof folder,
                           kCatalogueSettingsFile);
  return folder;
}

// A cell text as one line of the hand-over file: a line break in a cell would start keys of its own.
std::string OneLine(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

qv::DialogTemplate ZierstabTemplate() {
  using C = CZierstabauswahl;
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = C::kTemplateId;
  t.caption = "Zierstab";
  t.rect = {0, 0, 481, 254};
  t.controls = {
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {424, 7, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {424, 24, 50, 14}},
      {C::kGrid, ControlKind::Grid, "", WS_TABSTOP, {7, 128, 467, 119}, {},
       {{qv::kGridConnectionProperty, kZierstabConnection}, {qv::kGridQueryProperty, kZierstabQuery}}},
      {IDC_STATIC, ControlKind::GroupBox, "Ausrichtung", 0, {250, 60, 110, 60}},
      {IDC_STATIC, ControlKind::GroupBox, "Anordnung", 0, {250, 7, 110, 50}},
      {IDC_STATIC, ControlKind::GroupBox, "Vorschau", 0, {367, 45, 107, 75}},
      {C::kArticleGroup, ControlKind::GroupBox, "Zierstab", 0, {7, 7, 237, 113}},
      {IDC_STATIC, ControlKind::Static, "erster Zierstab", 0, {256, 20, 55, 8}},
      {IDC_STATIC, ControlKind::Static, "nächster Zierstab", 0, {256, 37, 55, 8}},
      {C::kPreview, ControlKind::Picture, "", 0, {372, 55, 97, 60}},
      {C::kAlongBottom, ControlKind::RadioButton, "entlang Untergurt", WS_GROUP | WS_TABSTOP, {256, 72, 95, 10}},
      {C::kCentred, ControlKind::RadioButton, "Ornament Mittig", 0, {256, 87, 95, 10}},
      {C::kAlongTop, ControlKind::RadioButton, "entlang Obergurt", 0, {256, 102, 95, 10}},
      {IDC_STATIC, ControlKind::Static, "ID", 0, {13, 22, 70, 8}},
      {C::kIdField, ControlKind::Edit, "", WS_TABSTOP, {90, 20, 148, 14}},
      {IDC_STATIC, ControlKind::Static, "Bezeichnung", 0, {13, 40, 70, 8}},
      {C::kDesignationField, ControlKind::Edit, "", WS_TABSTOP, {90, 38, 148, 14}},
      {IDC_STATIC, ControlKind::Static, "Hersteller", 0, {13, 58, 70, 8}},
      {C::kMakerField, ControlKind::Edit, "", WS_TABSTOP, {90, 56, 148, 14}},
      {IDC_STATIC, ControlKind::Static, "Herstellerartikelnr.", 0, {13, 76, 70, 8}},
      {C::kMakerArticleField, ControlKind::Edit, "", WS_TABSTOP, {90, 74, 148, 14}},
      {IDC_STATIC, ControlKind::Static, "Artikelnummer", 0, {13, 94, 70, 8}},
      {C::kArticleField, ControlKind::Edit, "", WS_TABSTOP, {90, 92, 148, 14}},
      {C::kFirstBarField, ControlKind::Edit, "", WS_TABSTOP, {315, 18, 40, 14}},
      {C::kNextBarField, ControlKind::Edit, "", WS_TABSTOP, {315, 35, 40, 14}},
  };
  return t;
}

}  // namespace

CZierstabauswahl::CZierstabauswahl(CWnd* parent) : CDialog(ZierstabTemplate(), parent) {
  MapControlEvent(kGrid, qv::kGridRowChangeEvent, &CZierstabauswahl::OnRowChange);
}

void CZierstabauswahl::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGrid, m_grid);
  DDX_Text(pDX, kFirstBarField, m_firstBar);
  DDX_Text(pDX, kNextBarField, m_nextBar);
  DDX_Control(pDX, IDCANCEL, m_cancelButton);
}

BOOL CZierstabauswahl::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_alignment == 1) CheckDlgButton(kAlongBottom, BST_CHECKED);
  if (m_alignment == 2) CheckDlgButton(kCentred, BST_CHECKED);
  if (m_alignment == 3) CheckDlgButton(kAlongTop, BST_CHECKED);
  return TRUE;
}

void CZierstabauswahl::OnRowChange(long) {
  const long row = m_grid.GetRow();
  SetDlgItemText(kIdField, m_grid.GetCellText(row, 0));
  SetDlgItemText(kDesignationField, m_grid.GetCellText(row, 1));
  SetDlgItemText(kMakerField, m_grid.GetCellText(row, 12));
  SetDlgItemText(kMakerArticleField, m_grid.GetCellText(row, 5));
  SetDlgItemText(kArticleField, m_grid.GetCellText(row, 7));
  const std::string file = m_grid.GetCellText(row, kFileColumn);
  SetDlgItemText(kArticleGroup, file);
  const std::string part = MacroFolder(kPreviewFolderDefault) + file;
  CWnd* preview = GetDlgItem(kPreview);
  const HWND window = preview != nullptr ? preview->m_hWnd : nullptr;
  const HDC dc = GetDC(window);
  DrawPartPreview(window, dc, part.c_str(), kHostSettingsName);
  ReleaseDC(window, dc);
}

void CZierstabauswahl::OnOK() {
  // A refused number keeps the dialog open and writes nothing: the file would carry the numbers of before.
  if (!UpdateData(TRUE)) return;
  const long row = m_grid.GetRow();
  if (row >= 0) WriteHandOver(row);
  EndDialog(IDOK);
}

void CZierstabauswahl::WriteHandOver(long row) {
  const std::string folder = MacroFolder(kHandOverFolderDefault);
  // The keys go to the file in one write: a grid drawn later in this command reads them, and a write that failed
  // is said and keeps the grid from the earlier choice the file still holds.
  HandOver handOver(kHandOverFile);
  for (const HandOverColumn& entry : kHandOverColumns) {
    std::string value = OneLine(m_grid.GetCellText(row, entry.column));
    if (entry.column == kFileColumn) {
      value = folder + value;  // no separator: the folder ends where the file name begins
    } else if (entry.column == kOffsetYColumn && qv::Atof(value.c_str()) == 0.0) {
      value = qv::Printf("%f", qv::Atof(OneLine(m_grid.GetCellText(row, kBarLengthColumn)).c_str()) / 2);
    }
    WritePrivateProfileStringA(kHandOverArticle, entry.key, value.c_str(), kHandOverFile);
  }
  WritePrivateProfileStringA(kHandOverArrangement, "Zierstab1", std::to_string(m_firstBar).c_str(), kHandOverFile);
  WritePrivateProfileStringA(kHandOverArrangement, "Zierstab2", std::to_string(m_nextBar).c_str(), kHandOverFile);
  // With no button checked the alignment the dialog was opened with stays.
  int alignment = m_alignment;
  if (IsDlgButtonChecked(kAlongBottom) == BST_CHECKED) alignment = 1;
  if (IsDlgButtonChecked(kCentred) == BST_CHECKED) alignment = 2;
  if (IsDlgButtonChecked(kAlongTop) == BST_CHECKED) alignment = 3;
  WritePrivateProfileStringA(kHandOverArrangement, "Ausrichtung", std::to_string(alignment).c_str(), kHandOverFile);
  handOver.Commit();
}

void ChooseDecorativeBars() {
  CZierstabauswahl picker;
  picker.m_firstBar = static_cast<int>(GetPrivateProfileIntA(kHandOverArrangement, "Zierstab1", 1, kHandOverFile));
  picker.m_nextBar = static_cast<int>(GetPrivateProfileIntA(kHandOverArrangement, "Zierstab2", 2, kHandOverFile));
  picker.m_alignment = static_cast<int>(GetPrivateProfileIntA(kHandOverArrangement, "Ausrichtung", 1, kHandOverFile));
  picker.DoModal();
}
