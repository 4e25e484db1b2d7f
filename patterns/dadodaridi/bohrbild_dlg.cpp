// CBohrbildDlg: the drill-pattern dialog, its lists from the hole table and its tabs.
#include "patterns/dadodaridi/bohrbild_dlg.h"

#include <vector>

#include "foundation/config_dateien.h"
#include "foundation/input_functions.h"
#include "foundation/leave_focused_field.h"
#include "patterns/dadodaridi/hole_table.h"
#include "platform/app.h"
#include "platform/codepage.h"

namespace {

using qv::ControlKind;

// The control IDs and styles here are the ones the handlers and the show/hide lists below refer
// to. CBS_SORT orders the type, standard and execution lists alphabetically, while the size list
// keeps the order in which entries are added.
const qv::DialogTemplate kBohrbild{CBohrbildDlg::IDD, "Bohrbild", {0, 0, 330, 200}, {
    {IDC_STATIC, ControlKind::Static, "Typ"},
    {CBohrbildDlg::kTypCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDC_STATIC, ControlKind::Static, "Standard"},
    {CBohrbildDlg::kStandardCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDC_STATIC, ControlKind::Static, "Ausführung"},
    {CBohrbildDlg::kAusfuehrungCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT},
    {IDC_STATIC, ControlKind::Static, "Größe"},
    {CBohrbildDlg::kGroesseCombo, ControlKind::ComboBox, "", CBS_DROPDOWN},
    {CBohrbildDlg::kTab, ControlKind::Tab},
    {CBohrbildDlg::kPicture, ControlKind::Picture},
    // The bolt-circle fields and the matrix fields share one place; the tab shows one group.
    {3011, ControlKind::Static, "Teilkreisdurchmesser"},
    {CBohrbildDlg::kTkDurchmesser, ControlKind::Edit},
    {3010, ControlKind::Static, "Anzahl"},
    {CBohrbildDlg::kTkAnzahl, ControlKind::Edit},
    {3009, ControlKind::Static, "Startwinkel"},
    {CBohrbildDlg::kTkStartwinkel, ControlKind::Edit},
    {3013, ControlKind::Static, "Abstand Horizontal", qv::kHidden},
    {CBohrbildDlg::kMatAbHorz, ControlKind::Edit, "", qv::kHidden},
    {3014, ControlKind::Static, "Abstand Vertikal", qv::kHidden},
    {CBohrbildDlg::kMatAbVert, ControlKind::Edit, "", qv::kHidden},
    {3016, ControlKind::Static, "Anzahl Horizontal", qv::kHidden},
    {CBohrbildDlg::kMatAnzHoriz, ControlKind::Edit, "", qv::kHidden},
    {3018, ControlKind::Static, "Anzahl Vertikal", qv::kHidden},
    {CBohrbildDlg::kMatAnzVert, ControlKind::Edit, "", qv::kHidden},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
    {CBohrbildDlg::kHilfe, ControlKind::PushButton, "Hilfe"},
}};

// The positions in this list match kTabTeilkreis, kTabMatrix and kTabMatrix2, because the tab
// index is used directly as m_LastTyp.
const char* const kTabNames[] = {"Teilkreis", "Matrix", "Matrix 2"};
// ShowTab shows one of these two groups and hides the other; both matrix tabs use the same matrix
// controls.
const int kBoltCircleControls[] = {3011, 3010, 3009, CBohrbildDlg::kTkDurchmesser, CBohrbildDlg::kTkAnzahl,
                                   CBohrbildDlg::kTkStartwinkel};
const int kMatrixControls[] = {3013, 3014, 3016, 3018, CBohrbildDlg::kMatAbHorz, CBohrbildDlg::kMatAbVert,
                               CBohrbildDlg::kMatAnzHoriz, CBohrbildDlg::kMatAnzVert};
// Fields that are reformatted when they lose the focus.
constexpr int kReformatDecimals = 6;

CComboBox* Combo(CWnd& dialog, int id) { return static_cast<CComboBox*>(dialog.GetDlgItem(id)); }

// The text of the selected entry; the edit field's text when none is selected.
CString SelectedText(CComboBox& combo) {
  CString text;
  const int selected = combo.GetCurSel();
  if (selected >= 0) {
    combo.GetLBText(selected, text);
  } else {
    combo.GetWindowText(text);
  }
  return text;
}

// Selects the entry equal to the text (without case); an empty text or one not in the list changes nothing.
void SelectByText(CComboBox& combo, const CString& text) {
  if (text.empty()) return;
  const int found = combo.FindStringExact(-1, text.c_str());
  if (found >= 0) combo.SetCurSel(found);
}

// Entries are appended, never replaced, so a caller that refills a list must call ResetContent
// first.
void FillCombo(CComboBox& combo, const std::vector<std::string>& names) {
  for (const std::string& name : names) combo.AddString(name);
}

}  // namespace

// Only the decimal fields get a kill-focus handler; the two count fields are not reformatted.
CBohrbildDlg::CBohrbildDlg(std::string holeTable, CWnd* parent)
    : CDialog(kBohrbild, parent), holeTable_(std::move(holeTable)) {
  MapSelChange(kTypCombo, &CBohrbildDlg::OnSelchangeTyp);
  MapSelChange(kStandardCombo, &CBohrbildDlg::OnSelchangeStandardOrAusfuehrung);
  MapSelChange(kAusfuehrungCombo, &CBohrbildDlg::OnSelchangeStandardOrAusfuehrung);
  MapNotify(kTab, TCN_SELCHANGE, &CBohrbildDlg::OnSelchangeTab);
  MapKillFocus(kTkDurchmesser, &CBohrbildDlg::OnKillfocusTkDurchmesser);
  MapKillFocus(kTkStartwinkel, &CBohrbildDlg::OnKillfocusTkStartwinkel);
  MapKillFocus(kMatAbHorz, &CBohrbildDlg::OnKillfocusMatAbHorz);
  MapKillFocus(kMatAbVert, &CBohrbildDlg::OnKillfocusMatAbVert);
  MapClick(kHilfe, &CBohrbildDlg::OnHilfe);
}

void CBohrbildDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kTypCombo, m_Typ);
  DDX_CBString(pDX, kStandardCombo, m_Standard);
  DDX_CBString(pDX, kAusfuehrungCombo, m_Ausfuehrung);
  DDX_CBString(pDX, kGroesseCombo, m_Groesse);
  DDX_Text(pDX, kTkDurchmesser, m_TkDurchmesser);
  DDX_Text(pDX, kTkAnzahl, m_TkAnzahl);
  DDX_Text(pDX, kTkStartwinkel, m_TkStartwinkel);
  DDX_Text(pDX, kMatAbHorz, m_MatAbHorz);
  DDX_Text(pDX, kMatAbVert, m_MatAbVert);
  DDX_Text(pDX, kMatAnzHoriz, m_MatAnzHoriz);
  DDX_Text(pDX, kMatAnzVert, m_MatAnzVert);
}

BOOL CBohrbildDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = static_cast<CTabCtrl*>(GetDlgItem(kTab));
  for (int i = 0; i < 3; ++i) tab->InsertItem(i, kTabNames[i]);

  // The type is preselected from the thread and countersink flags, with countersink winning over
  // thread. The index refers to the sorted type list, and FillStandardsAndExecutions lists the
  // standards and executions for whichever type is selected at that point.
  CComboBox& types = *Combo(*this, kTypCombo);
  FillCombo(types, ReadTableNames(holeTable_.c_str(), kHoleTypesSection));
  int type = 0;
  if (m_Gewinde != 0) type = 1;
  if (m_Senkung != 0) type = 2;
  types.SetCurSel(type);
  FillStandardsAndExecutions();

  // The saved texts then override the preselection where they appear in their lists.
  SelectByText(types, m_Typ);
  SelectByText(*Combo(*this, kStandardCombo), m_Standard);
  SelectByText(*Combo(*this, kAusfuehrungCombo), m_Ausfuehrung);
  SelectByText(*Combo(*this, kGroesseCombo), m_Groesse);
  // RefillSizes clears the size list and selects its first entry, so the saved size is selected
  // again afterwards.
  RefillSizes();
  SelectByText(*Combo(*this, kGroesseCombo), m_Groesse);
  // A typed drill size that is not in the list survives.
  if (qv::AnsiEqualNoCase(m_Typ, "Bohrung") || qv::AnsiEqualNoCase(m_Typ, "Drilling")) {
    Combo(*this, kGroesseCombo)->SetWindowText(m_Groesse);
  }

  ShowTab(m_LastTyp);
  return TRUE;
}

// The lists are not cleared here; OnSelchangeTyp clears them before calling this.
void CBohrbildDlg::FillStandardsAndExecutions() {
  const CString type = SelectedText(*Combo(*this, kTypCombo));
  struct List {
    int id;
    std::string section;
  } lists[] = {{kStandardCombo, StandardsSection(type)}, {kAusfuehrungCombo, ExecutionsSection(type)}};
  for (const List& list : lists) {
    CComboBox& combo = *Combo(*this, list.id);
    const std::vector<std::string> names = ReadTableNames(holeTable_.c_str(), list.section);
    FillCombo(combo, names);
    // Selecting by text finds the name read first from the file (key "1") wherever the sort has
    // placed it.
    if (!names.empty()) SelectByText(combo, names.front());
  }
}

// m_Abschnitt is taken from the selected entries; if a list has no selection, the text typed into
// its edit field is used instead (SelectedText).
void CBohrbildDlg::RefillSizes() {
  m_Abschnitt = SizeSection(SelectedText(*Combo(*this, kStandardCombo)),
                            SelectedText(*Combo(*this, kAusfuehrungCombo)));
  CComboBox& sizes = *Combo(*this, kGroesseCombo);
  sizes.ResetContent();
  // m_LastTyp2 chooses which sizes are listed, so a type change must come before this call, as it
  // does in OnSelchangeTyp.
  FillCombo(sizes, ReadSizeNames(holeTable_.c_str(), m_Abschnitt, m_LastTyp2));
  sizes.SetCurSel(0);
}

void CBohrbildDlg::OnSelchangeTyp() {
  // Index 1 switches thread on and 2 switches countersink on; any other index clears both.
  m_LastTyp2 = Combo(*this, kTypCombo)->GetCurSel();
  m_Gewinde = m_LastTyp2 == 1 ? 1 : 0;
  m_Senkung = m_LastTyp2 == 2 ? 1 : 0;
  // All three lists are emptied, since FillCombo only appends and the sizes depend on the new
  // standard and execution.
  for (int id : {kStandardCombo, kAusfuehrungCombo, kGroesseCombo}) Combo(*this, id)->ResetContent();
  FillStandardsAndExecutions();
  RefillSizes();
}

void CBohrbildDlg::OnSelchangeStandardOrAusfuehrung() { RefillSizes(); }

void CBohrbildDlg::OnSelchangeTab(NMHDR*, LRESULT*) {
  m_LastTyp = static_cast<CTabCtrl*>(GetDlgItem(kTab))->GetCurSel();
  ShowTab(m_LastTyp);
}

void CBohrbildDlg::ShowTab(int tab) {
  auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(kTab));
  // A tab index the control rejects, such as an out-of-range value held in m_LastTyp, falls back
  // to the current tab, so the fields and picture shown always match the visible tab.
  if (tabs->SetCurSel(tab) < 0) tab = tabs->GetCurSel();
  const bool boltCircle = tab == kTabTeilkreis;
  for (int id : kBoltCircleControls) GetDlgItem(id)->ShowWindow(boltCircle ? SW_SHOW : SW_HIDE);
  for (int id : kMatrixControls) GetDlgItem(id)->ShowWindow(boltCircle ? SW_HIDE : SW_SHOW);
  // The bitmap ID is kFirstPictureBitmap plus the tab index, so tab 2 shows bitmap 3004.
  const HBITMAP picture = LoadBitmapA(nullptr, MAKEINTRESOURCEA(kFirstPictureBitmap + tab));
  static_cast<CStatic*>(GetDlgItem(kPicture))->SetBitmap(picture);
}

// Only the field text is reformatted here; DoDataExchange reads the diameter into m_TkDiameter
// when OK is pressed.
void CBohrbildDlg::OnKillfocusTkDurchmesser() { ReformatDlgItemNumber(m_hWnd, kTkDurchmesser, kReformatDecimals); }

void CBohrbildDlg::OnKillfocusTkStartwinkel() {
  // A text the host cannot evaluate stays in the field for OK to refuse; the angle held stays as it was.
  if (const auto angle = ReformatDlgItemNumber(m_hWnd, kTkStartwinkel, kReformatDecimals)) m_TkStartwinkel = *angle;
}

void CBohrbildDlg::OnKillfocusMatAbHorz() { ReformatDlgItemNumber(m_hWnd, kMatAbHorz, kReformatDecimals); }

void CBohrbildDlg::OnKillfocusMatAbVert() { ReformatDlgItemNumber(m_hWnd, kMatAbVert, kReformatDecimals); }

void CBohrbildDlg::OnOK() {
  // Enter leaves the field typed into as the click on OK does, so that its step runs first.
  qv::LeaveFocusedField(*this);
  // The pattern drawn follows the tab that is actually visible. This is read before CDialog::OnOK,
  // which exchanges the field data and closes the dialog.
  m_LastTyp = static_cast<CTabCtrl*>(GetDlgItem(kTab))->GetCurSel();
  CDialog::OnOK();
}

void CBohrbildDlg::OnHilfe() {
  // The application's help is opened at its topic display first, then the dialog's own page is
  // shown.
  if (CWinApp* app = AfxGetApp()) app->HtmlHelp(0, HH_DISPLAY_TOPIC);
  CConfigDateien help;
  help.ShowHelp(kBohrbildHelpTopic);
}

// F1 shows the dialog's page, then passes the request on to the base class.
BOOL CBohrbildDlg::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ShowHelp(kBohrbildHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}
