// The component browser: opening, the list fill, the row shown, the choices of class and maker, the searches,
// the file and scale fields, the preview and help.
#include "componentdb/bauteile_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "componentdb/bauteile_template.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "componentdb/grosse_vorschau.h"
#include "componentdb/part_preview_frame.h"
#include "componentdb/settings_list.h"
#include "foundation/config_dateien.h"
#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

IMPLEMENT_DYNAMIC(CBauteileDialog, CDialog)

namespace {

// The help page opened by OnHilfe, and through it by F1.
constexpr const char* kHelpTopic = "::/WordDocuments/bauteiledatenbank.htm";
// The defaults below are used only when the application's profile holds no value for the key read.
constexpr const char* kUnitsDefault = ".\\kelvrin\\Einheiten.ini";
// Setting cuts the path of the units file to this many characters.
constexpr int kUnitsPathChars = 127;
// The line buffer holds this many characters plus the terminator, so fgets splits a longer line: a
// 300-character line becomes one entry of 254 characters and one of 46.
constexpr int kUnitLineChars = 254;
constexpr const char* kPartFolderDefault = "c:\\QZR\\MAC";
constexpr const char* kMakerDefault = " ";
constexpr const char* kClassDefault = "Barockschnörkel";

// The filters of the browser's own fills.
constexpr const char* kFilterClassMaker = "Klasse = '%s' AND Hersteller = '%s'";
constexpr const char* kFilterClassChosen = "Klasse = '%s' AND Hersteller ='%s'";
constexpr const char* kFilterMakerChosen = "Klasse = '%s'AND Hersteller = '%s' ";
constexpr const char* kFilterMaker = "Hersteller = '%s' ";
// The trailing "%%" formats to a single "%", the LIKE wildcard, so both searches match values that
// begin with the typed text: "AB" gives "Artikelnummer LIKE 'AB%'".
constexpr const char* kFilterMakerArticle = "Hersteller= '%s' AND Herstellerartikelnummer LIKE '%s%%'";
constexpr const char* kFilterArticle = "Artikelnummer LIKE '%s%%'";

// The headings of the list's columns in creation order.
constexpr const char* kColumnHeadings[CBauteileDialog::kColumnCount] = {
    "Klasse", "Bezeichnung", "Norm", "Einheit", "Werkstoff", "Gewicht", "Verzinkungsgewicht", "Oberflaeche",
    "Bemerkung", "Hersteller", "Datei", "Herstellerartikelnummer", "Herstellerartikelnummer_gespiegelt",
    "Artikelnummer", "Artikelnummer_gespiegelt", "Preis", "Währung", "nicht verwenden", "ID", "Ansicht", "Maßstab"};
// The indices of "Datei" and "ID" in kColumnHeadings; they must stay in step with that array and
// with the texts FillList builds.
constexpr int kFileColumn = 10;
constexpr int kIdColumn = 18;

// The field each column of the row shown goes to; -1: not copied (the maker keeps its own text).
constexpr int kFieldOfColumn[CBauteileDialog::kColumnCount] = {
    CBauteileDialog::kKlasse,     CBauteileDialog::kBezeichnung,     CBauteileDialog::kNorm,
    CBauteileDialog::kEinheit,    CBauteileDialog::kWerkstoff,       CBauteileDialog::kGewicht,
    CBauteileDialog::kVerzinkungsgewicht, CBauteileDialog::kOberflaeche, CBauteileDialog::kBemerkung,
    -1,                           CBauteileDialog::kDatei,           CBauteileDialog::kHerstellerArtnr,
    CBauteileDialog::kHerstellerArtnrGespiegelt, CBauteileDialog::kArtnr, CBauteileDialog::kArtnrGespiegelt,
    CBauteileDialog::kPreis,      CBauteileDialog::kWaehrung,        CBauteileDialog::kGesperrt,
    CBauteileDialog::kID,         CBauteileDialog::kAnsicht,         CBauteileDialog::kMassstab,
};

// The text of the entry chosen in a combo box, "" for none.
std::string ChosenEntry(CComboBox& combo) {
  // GetCurSel is negative when no entry is chosen, which gives the empty text.
  const int chosen = combo.GetCurSel();
  if (chosen < 0) return {};
  CString text;
  combo.GetLBText(chosen, text);
  return text;
}

// Text longer than chars keeps its first chars characters; shorter text comes back unchanged.
std::string CutToLength(std::string text, std::size_t chars) {
  if (text.size() > chars) text.resize(chars);
  return text;
}

// Reads a profile string, or def when the key is absent, and cuts it to chars characters.
std::string Setting(const char* section, const char* key, const char* def, int chars) {
  return CutToLength(AfxGetApp()->GetProfileString(section, key, def), static_cast<std::size_t>(chars));
}

// Decides whether FillList takes a stored file name as a full path. Under ColonAnywhere any colon
// counts. The other rule needs ":\" at index 1 or later, so "C:\a.mac" counts while ":\a.mac" and
// "C:a.mac" do not.
bool HasDrivePart(const std::string& file, CBauteileDialog::DriveRule rule) {
  if (rule == CBauteileDialog::DriveRule::ColonAnywhere) return file.find(':') != std::string::npos;
  const auto at = file.find(":\\");
  return at != std::string::npos && at >= 1;
}

}  // namespace

CBauteileDialog::CBauteileDialog(CWnd* parent) : CDialog(BauteileTemplate(), parent) {
  MapSelChange(kKlasse, &CBauteileDialog::OnSelchangeKlasse);
  MapSelChange(kHersteller, &CBauteileDialog::OnSelchangeHersteller);
  // A click and a change of the selected item both show the row. A selection made by keyboard or
  // by SetItemState therefore fills the fields too.
  MapNotify(kList, NM_CLICK, &CBauteileDialog::OnListClick);
  MapNotify(kList, LVN_ITEMCHANGED, &CBauteileDialog::OnListClick);
  MapClick(kSuchenHerstellerArtnr, &CBauteileDialog::OnSuchenHerstellerArtnr);
  MapClick(kSuchenArtnr, &CBauteileDialog::OnSuchenArtnr);
  MapClick(kDateiWaehlen, &CBauteileDialog::OnDateiWaehlen);
  MapChange(kDatei, &CBauteileDialog::OnChangeDatei);
  MapCommand(kDatei, EN_UPDATE, &CBauteileDialog::OnUpdateDatei);
  MapKillFocus(kMassstab, &CBauteileDialog::OnKillfocusMassstab);
  MapClick(kGrosseVorschau, &CBauteileDialog::OnGrosseVorschau);
  MapClick(kHilfe, &CBauteileDialog::OnHilfe);
  // The button with identifier kEditieren runs the "Speichern" store.
  MapClick(kEditieren, &CBauteileDialog::OnSpeichern);
  MapClick(kSpeichernNeu, &CBauteileDialog::OnSpeichernNeu);
  MapClick(kLoeschen, &CBauteileDialog::OnLoeschen);
  MapClick(kAusschneiden, &CBauteileDialog::OnAusschneiden);
  MapClick(kOptionen, &CBauteileDialog::OnOptionen);
  MapClick(kKlassen, &CBauteileDialog::OnKlassen);
  // The toolbar event's item arrives as a long and is passed on as a short; the BOOL argument is
  // always FALSE.
  AddControlEvent(kToolBar, qv::kToolbarClickEvent,
                  [this](long item) { OnToolBarClick(static_cast<short>(item), FALSE); });
}

// DDX_Text into the double m_Massstab parses the field as a number when saving and writes the
// number when loading.
void CBauteileDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kBezeichnung, m_Bezeichnung);
  DDX_CBString(pDX, kKlasse, m_Klasse);
  DDX_Text(pDX, kPreis, m_Preis);
  DDX_Text(pDX, kWaehrung, m_Waehrung);
  DDX_Text(pDX, kNorm, m_Norm);
  DDX_Text(pDX, kWerkstoff, m_Werkstoff);
  DDX_Text(pDX, kHerstellerVerborgen, m_HerstellerVerborgen);
  DDX_Text(pDX, kHerstellerArtnr, m_HerstellerArtnr);
  DDX_Text(pDX, kArtnr, m_Artnr);
  DDX_Text(pDX, kGewicht, m_Gewicht);
  DDX_Text(pDX, kOberflaeche, m_Oberflaeche);
  DDX_Text(pDX, kVerzinkungsgewicht, m_Verzinkungsgewicht);
  DDX_Text(pDX, kBemerkung, m_Bemerkung);
  DDX_Text(pDX, kHerstellerArtnrGespiegelt, m_HerstellerArtnrGespiegelt);
  DDX_Text(pDX, kArtnrGespiegelt, m_ArtnrGespiegelt);
  DDX_Text(pDX, kID, m_ID);
  DDX_Text(pDX, kDatei, m_Datei);
  DDX_CBString(pDX, kAnsicht, m_Ansicht);
  DDX_Text(pDX, kMassstab, m_Massstab);
  DDX_CBString(pDX, kHersteller, m_Hersteller);
  DDX_CBString(pDX, kEinheit, m_Einheit);
}

// Assumes the control with identifier kList is a list control; the cast does not check.
CListCtrl& CBauteileDialog::List() { return *static_cast<CListCtrl*>(GetDlgItem(kList)); }

// Fills the units, makers, view and class combo boxes, builds the list's columns in their stored
// order, and lists the components of the last class and maker. Then it shows the first row.
BOOL CBauteileDialog::OnInitDialog() {
  CDialog::OnInitDialog();

  const std::string units = Setting("Standards", "Einheiten", kUnitsDefault, kUnitsPathChars);
  FILE* file = qv::OpenFile(units, "r");
  // Returning FALSE here does not close the dialog. It opens with no columns, no list and empty
  // combo boxes.
  if (file == nullptr) {
    AfxMessageBox("Konnte Datei nicht öffnen");
    return FALSE;
  }
  auto* unitCombo = static_cast<CComboBox*>(GetDlgItem(kEinheit));
  char line[kUnitLineChars + 1];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    // A last line without a newline is added as it is.
    if (char* feed = std::strchr(line, '\n')) *feed = '\0';
    unitCombo->AddString(line);
  }
  std::fclose(file);

  // The maker is read first because the class combo box's section depends on it.
  m_Hersteller = Setting("Last", "Hersteller", kMakerDefault, kTextChars);
  SetDlgItemText(kHersteller, m_Hersteller);
  m_Teileordner = Setting("Standards", "Pfad", kPartFolderDefault, kTextChars);

  FillCombo(kAnsicht, "Ansicht");
  FillCombo(kKlasse, ClassListSection(m_Hersteller));
  FillCombo(kHersteller, "Hersteller");

  CListCtrl& list = List();
  for (int i = 0; i < kColumnCount; ++i) list.InsertColumn(i, kColumnHeadings[i], LVCFMT_LEFT);
  m_Spaltenanzahl = kColumnCount;
  int order[kColumnCount];
  for (int i = 0; i < kColumnCount; ++i) {
    // Keys "0" to "20" of section "ColumOrder" give the column shown at each position. A missing
    // key keeps position i for column i, and a text that is not a number gives 0.
    const std::string value = AfxGetApp()->GetProfileString("ColumOrder", std::to_string(i).c_str(), "");
    order[i] = value.empty() ? i : std::atoi(value.c_str());
  }
  list.SetColumnOrderArray(kColumnCount, order);

  const std::string klasse = Setting("Last", "Klasse", kClassDefault, kTextChars);
  FillRules rules;
  // At opening, an error after the first record keeps the rows listed so far instead of failing.
  rules.keepRowsOnLaterError = true;
  try {
    FillList(BuildFilter(kFilterClassMaker, {klasse, m_Hersteller}), StoredListSort(), rules);
  } catch (CException* e) {
    // The framework's report of what the data source refused; the opening ends here.
    e->ReportError();
    e->Delete();
    // The grid styles are not set and no row is shown; the dialog stays open.
    return TRUE;
  }

  // Header drag and drop lets the user reorder the columns that the "ColumOrder" settings restore.
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  // With an empty list, row 0 names no row, so every field is cleared and the preview is drawn for
  // an empty file.
  ShowRow(0);
  return TRUE;
}

// Appends entries without removing those already in the combo box.
void CBauteileDialog::FillCombo(int id, const std::string& section) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
  for (const std::string& entry : ReadSettingsList(section, " ", " ")) combo->AddString(entry.c_str());
}

void CBauteileDialog::FillList(const RecordFilter& filter, const std::optional<std::string>& sort,
                               const FillRules& rules) {
  CListCtrl& list = List();
  list.DeleteAllItems();
  // The rows go, and the row shown with them: until a caller or the user shows one, a file typed or chosen changes
  // the field and the preview and no row, since a row of the same number may now hold another component.
  m_SelektierteZeile = -1;
  {
    // The record set lives in this block, so it is closed and destroyed before the columns are
    // resized.
    CDatenbank_RuvaroDazizoru set;
    SetFilter(set, filter);
    if (sort) set.m_strSort = *sort;
    set.Open();
    bool walk = true;
    try {
      set.MoveFirst();
    } catch (CDBException* e) {
      // With default rules, a failing first move, such as on an empty result, leaves an empty
      // list.
      if (!rules.emptyOnFirstMoveError) throw;
      e->Delete();
      walk = false;
    }
    // Locked records are skipped but still moved past, so the loop runs GetRecordCount times at
    // most.
    for (long i = 0; walk && i < set.GetRecordCount(); ++i) {
      if (!set.m_gesperrt) {
        // The class becomes the item text of column 0, which is why the text loop below starts at
        // column 1.
        const int row = list.InsertItem(list.GetItemCount(), set.m_Klasse.c_str());
        // A name without a drive part gets the part folder put before it, as one string with no
        // separator added.
        const std::string file = HasDrivePart(set.m_Datei, rules.drive) ? set.m_Datei : m_Teileordner + set.m_Datei;
        const std::string texts[kColumnCount] = {
            set.m_Klasse, set.m_Bezeichnung, set.m_Norm, set.m_Einheit, set.m_Werkstoff, set.m_Gewicht,
            set.m_Verzinkungsgewicht, set.m_Oberflaeche, set.m_Bemerkung, set.m_Hersteller, file,
            set.m_Herstellerartikelnummer, set.m_Herstellerartikelnummer_gespiegelt, set.m_Artikelnummer,
            set.m_Artikelnummer_gespiegelt, set.m_Preis, set.m_Waehrungseinheit, std::to_string(set.m_gesperrt),
            std::to_string(set.m_ID), set.m_Ansicht, set.m_Massstabsfaktor};
        for (int column = 1; column < kColumnCount; ++column) list.SetItemText(row, column, texts[column]);
      }
      try {
        set.MoveNext();
      } catch (CDBException* e) {
        // With default rules the error reaches the caller; the rows listed so far stay in the
        // list.
        if (!rules.keepRowsOnLaterError) throw;
        e->Delete();
        break;
      }
    }
    set.Close();
  }
  for (int column = 0; column < kColumnCount; ++column) {
    // Each column is sized to its contents and then again with LVSCW_AUTOSIZE_USEHEADER, which
    // takes the header into account.
    list.SetColumnWidth(column, LVSCW_AUTOSIZE);
    list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
  }
}

// A row past the end, such as 0 in an empty list, clears the fields.
void CBauteileDialog::ShowRow(int row) {
  m_SelektierteZeile = row;
  ShowSelectedRow();
}

// Compares the text of each row's ID column with the identifier's decimal text.
void CBauteileDialog::ShowRecord(long id) {
  const std::string idText = std::to_string(id);
  CListCtrl& list = List();
  for (int row = 0; row < list.GetItemCount(); ++row) {
    if (list.GetItemText(row, kIdColumn) != idText) continue;
    // Chosen as a click chooses it; its change notification shows it.
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
    // Covers a row that was already selected, where no change notification comes.
    if (m_SelektierteZeile != row) ShowRow(row);
    return;
  }
  SetDlgItemText(kID, idText);
}

// Walks kFieldOfColumn. The maker column is skipped, "nicht verwenden" sets the check box from its
// number, and every other column sets its field. The file column also becomes m_Makrodatei, cut to
// kTextChars characters, which the preview drawn last then uses. With m_SelektierteZeile at -1,
// every field is emptied and the box is unchecked.
void CBauteileDialog::ShowSelectedRow() {
  CListCtrl& list = List();
  const int row = m_SelektierteZeile;
  const bool named = row >= 0 && row < list.GetItemCount();
  for (int column = 0; column < kColumnCount; ++column) {
    const int field = kFieldOfColumn[column];
    if (field < 0) continue;
    const std::string text = named ? std::string(list.GetItemText(row, column)) : std::string();
    if (field == kGesperrt) {
      CheckDlgButton(kGesperrt, std::atoi(text.c_str()) != 0 ? BST_CHECKED : BST_UNCHECKED);
      continue;
    }
    SetDlgItemText(field, text);
    if (column == kFileColumn) m_Makrodatei = CutToLength(text, kTextChars);
  }
  DrawPreview();
}

void CBauteileDialog::DrawPreview() { DrawPreviewInFrame(*this, kVorschau, m_Makrodatei); }

// An empty class lists every class of the current maker. The default rules apply: an error on the
// first record empties the list, and a later error reaches the caller.
void CBauteileDialog::OnSelchangeKlasse() {
  const std::string klasse = CutToLength(ChosenEntry(*static_cast<CComboBox*>(GetDlgItem(kKlasse))), kTextChars);
  const RecordFilter filter = klasse.empty() ? BuildFilter(kFilterMaker, {m_Hersteller})
                                             : BuildFilter(kFilterClassChosen, {klasse, m_Hersteller});
  FillList(filter, StoredListSort(), FillRules{});
  ShowRow(0);
}

// Stores the chosen maker and refills the class combo box from that maker's section. The first
// entry becomes the class text and chooses the filter; a first entry of one character lists the
// maker's components of every class.
void CBauteileDialog::OnSelchangeHersteller() {
  m_Hersteller = CutToLength(ChosenEntry(*static_cast<CComboBox*>(GetDlgItem(kHersteller))), kTextChars);
  auto* classes = static_cast<CComboBox*>(GetDlgItem(kKlasse));
  classes->ResetContent();
  const std::string section = ClassListSection(m_Hersteller);
  const std::vector<std::string> entries = ReadSettingsList(section, "1", "*", 1);
  std::string first;
  RecordFilter filter;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    classes->AddString(entries[i].c_str());
    if (i != 0) continue;
    first = entries[i];
    SetDlgItemText(kKlasse, first);
    filter = first.size() == 1 ? BuildFilter(kFilterMaker, {m_Hersteller})
                               : BuildFilter(kFilterMakerChosen, {first, m_Hersteller});
  }
  // With no entries, the class combo box stays empty while the list keeps its rows.
  if (entries.empty()) return;  // the class list of the settings was refused
  FillList(filter, StoredListSort(), FillRules{});
  ShowRow(0);
  // Showing row 0 writes that row's class into the class field, so the first entry is put back.
  SetDlgItemText(kKlasse, first);
}

void CBauteileDialog::OnListClick(NMHDR* header, LRESULT* result) {
  // The notification's iItem is -1 when the click hits no row, which clears the fields.
  m_SelektierteZeile = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  ShowSelectedRow();
  *result = 0;
}

// Lists the current maker's components whose maker article number begins with the typed text, in
// the data source's order.
void CBauteileDialog::OnSuchenHerstellerArtnr() {
  char text[kTextChars + 1] = {};
  GetDlgItemText(kHerstellerArtnr, text, sizeof text);
  FillList(BuildFilter(kFilterMakerArticle, {m_Hersteller, text}), std::nullopt, FillRules{});
  ShowRow(0);
}

// Searches every class and maker by article number prefix.
void CBauteileDialog::OnSuchenArtnr() {
  char text[kTextChars + 1] = {};
  GetDlgItemText(kArtnr, text, sizeof text);
  FillList(BuildFilter(kFilterArticle, {text}), std::nullopt, FillRules{});
  ShowRow(0);
}

void CBauteileDialog::OnDateiWaehlen() {
  char text[kTextChars + 1] = {};
  GetDlgItemText(kDatei, text, sizeof text);
  std::string path = text;
  // A field of fewer than three characters starts the choice in the part folder: "" gives the
  // folder followed by "\*.mac". A name without ".mac" gets it appended, so "abc" becomes
  // "abc.mac".
  if (path.size() < 3) path = m_Teileordner + "\\*.mac";
  if (path.find(".mac") == std::string::npos) path += ".mac";
  char chosen[kTextChars + 1] = {};
  std::strncpy(chosen, path.c_str(), kTextChars);
  // The host hands a chosen path back in OEM; a cancelled choice leaves the start text as it was, in ANSI.
  const bool taken = HostSelectFile(kChooseFileTitle, chosen) == 1;
  // A text that still holds the wildcard leaves the field unchanged; this happens when a choice
  // started from the folder pattern is cancelled.
  if (std::strchr(chosen, '*') != nullptr) return;
  SetDlgItemText(kDatei, taken ? qv::OemToAnsi(chosen).c_str() : chosen);
}

void CBauteileDialog::OnChangeDatei() {}

// Runs on each edit of the file field. The preview follows the typed name at once.
void CBauteileDialog::OnUpdateDatei() {
  char text[kTextChars + 1] = {};
  GetDlgItemText(kDatei, text, sizeof text);
  m_Makrodatei = text;
  DrawPreview();
  // The row shown takes the file; with none shown (after a fill) no row does.
  if (m_SelektierteZeile >= 0) List().SetItemText(m_SelektierteZeile, kFileColumn, text);
}

// Reformats the scale field to six decimals once it loses focus.
void CBauteileDialog::OnKillfocusMassstab() { ReformatDlgItemRatio(m_hWnd, kMassstab, 6); }

// Shows the file named in the field at the time of the click, which may differ from the row's
// file.
void CBauteileDialog::OnGrosseVorschau() {
  CGVorschau preview(this);
  char text[kTextChars + 1] = {};
  GetDlgItemText(kDatei, text, sizeof text);
  preview.m_Datei = text;
  preview.DoModal();
}

void CBauteileDialog::OnPaint() {
  // The paint context validates the window before the preview is drawn over it.
  CPaintDC dc(this);
  DrawPreview();
}

void CBauteileDialog::OnHilfe() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

// F1 opens the browser's help page before the framework's own help handling.
BOOL CBauteileDialog::OnHelpInfo(HELPINFO* helpInfo) {
  OnHilfe();
  return CDialog::OnHelpInfo(helpInfo);
}

double ReformatDlgItemRatio(HWND window, int itemId, int decimals) {
  char text[CBauteileDialog::kTextChars + 1] = {};
  GetDlgItemTextA(window, itemId, text, sizeof text);
  // Replaces every colon, so "1:10" is written back as "1/10" before ReformatDlgItemNumber reads
  // it.
  for (char* c = text; *c != '\0'; ++c) {
    if (*c == ':') *c = '/';
  }
  SetDlgItemTextA(window, itemId, text);
  return ReformatDlgItemNumber(window, itemId, decimals);
}

void RunBauteileverwaltung() {
  // One dialog object serves every opening, so field values set in one opening are still held at
  // the next. The currency "EUR" and scale 1 are set once, before the first opening.
  const auto dialog = std::make_unique<CBauteileDialog>();
  dialog->m_Waehrung = "EUR";
  dialog->m_Massstab = 1.0;
  // Each OK opens the browser again; cancel ends the command.
  while (dialog->DoModal() == IDOK) {
  }
}
