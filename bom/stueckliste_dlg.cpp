// The parts-list dialog: set-up and refill from the view, rows of the groups, filters, view change, sorting,
// quantity mode, help and the layout on resizing.
#include "bom/stueckliste_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bom/bom_settings.h"
#include "bom/list_small_dialogs.h"
#include "bom/parts_collection.h"
#include "bom/parts_numbering.h"
#include "foundation/config_dateien.h"
#include "foundation/hand_over.h"
#include "foundation/info_block.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "foundation/sort_string_array.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;
namespace bom = qv::bom;

// Help topic passed to CConfigDateien::ShowHelp by OnHilfe, which serves both the "Hilfe" button,
// menu item 40015 and F1 through OnHelpInfo.
constexpr const char* kHelpTopic = "::/WordDocuments/dbinfoerzeugen.htm";
// Control ids are shared by the template below, the handler wiring in the constructor and the
// placement in OnSize, so a changed id must be changed in all three places.
constexpr int kGridId = 15034;
constexpr int kViewBox = 15003;
constexpr int kStartEdit = 15005;
constexpr int kStepEdit = 15006;
constexpr int kShowLockedBox = 15042;
constexpr int kFilterActiveBox = 15043;
// The box is created disabled and is only ever set from the quantity mode (in SetUp and
// OnMengeAuszaehlen); nothing here reads its check back.
constexpr int kAutoQuantityBox = 1020;
constexpr int kHelpButton = 1032;
// These two hidden custom controls have no rectangle; SetUp only sets one property on each of
// them.
constexpr int kImageControl = 15046;
constexpr int kFontControl = 15047;
// A view column whose heading equals this text exactly becomes the lock column. When no view
// column has it and locked parts are shown, SetUp appends a column with this heading after the
// view's columns.
constexpr const char* kLockHeading = "Gesperrt";
// The grid's font objects and the properties they are given back to.
constexpr long kFontProperty = -512;
constexpr long kHeadingFontProperty = 11;

// Dialog 15000 in dialog units; OK is the default button. The grid sits between the top row (view
// box and the two filter boxes) and the bottom row that OnSize later moves with the window's size.
const qv::DialogTemplate kTemplate{15000, "DB-Info erzeugen", {0, 0, 495, 166}, {
    {IDC_STATIC, ControlKind::Static, "Listenansicht: ", 0, {6, 8, 50, 10}},
    {kViewBox, ControlKind::ComboBox, "", CBS_DROPDOWNLIST, {58, 6, 100, 60}},
    {kShowLockedBox, ControlKind::CheckBox, "gesperrte zeigen", 0, {170, 8, 70, 10}},
    {kFilterActiveBox, ControlKind::CheckBox, "Filterung aktiv", 0, {250, 8, 70, 10}},
    {kGridId, ControlKind::Grid, "", 0, {6, 27, 482, 110}},
    {kAutoQuantityBox, ControlKind::CheckBox, "Menge automatisch", WS_DISABLED, {63, 144, 86, 10}},
    {1038, ControlKind::Static, "Start", 0, {150, 144, 17, 10}},
    {kStartEdit, ControlKind::Edit, "", 0, {173, 144, 23, 12}},
    {1039, ControlKind::Static, "Schrittweite", 0, {203, 144, 40, 10}},
    {kStepEdit, ControlKind::Edit, "", 0, {250, 144, 23, 12}},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON, {380, 144, 50, 16}},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen", 0, {437, 144, 50, 16}},
    {kHelpButton, ControlKind::PushButton, "&Hilfe", 0, {6, 144, 50, 16}},
    {kImageControl, ControlKind::Custom, "", qv::kHidden},
    {kFontControl, ControlKind::Custom, "", qv::kHidden},
}};

// A leaf entry carrying its command id and no children; Popup gives id 0 and carries the children
// instead.
qv::MenuItem Item(int id, const char* text) { return {id, text, {}, false, true}; }
qv::MenuItem Popup(const char* text, std::vector<qv::MenuItem> items) { return {0, text, std::move(items), false, true}; }

// The full menu as loaded. SetUpMenu then removes 40009, 40005, 40017 and 40034 every time, and
// removes the ERP export items whose caption key is shorter than two characters, so the shown menu
// is always smaller than this one.
const qv::MenuTemplate kMenu{15025, {
    Popup("Datei", {Item(40007, "Drucken"), Item(40009, "Liste"),
                    Popup("Export", {Item(40008, "CSV"), Item(40024, "XML"), Item(40035, "Microsoft Excel"),
                                     Item(40005, "Excel"), Item(40023, "SAGE HWP"), Item(40037, "Inform"),
                                     Item(40038, "Komet"), Item(40039, "Moser"), Item(40040, "Lexware")})}),
    Popup("Bearbeiten", {Item(40014, "Tausche vor"), Item(40010, "Tausche zurück"), Item(40011, "Nummerierung neu"),
                         Item(40012, "Menge aktuell"), Item(40036, "Sortieren"), Item(40034, "Zeile kopieren")}),
    Popup("Ansicht", {Item(40018, "unsichtbar schalten"), Item(40019, "sichtbar schalten"),
                      Item(40021, "alle Baugruppen unsichtbar"), Item(40020, "alle Baugruppen sichtbar"),
                      Item(40022, "auf Baugruppen zoomen"), Item(40043, "Nur Baugruppe darstellen"),
                      Item(40017, "Anzeigen")}),
    Popup("Einstellungen", {Item(40013, "Menge auszählen"), Item(40032, "Felder einstellen"),
                            Item(40033, "Listenansichten einstellen")}),
    Popup("?", {Item(40015, "Hilfe"), Item(40016, "Info")}),
}};

// The ERP items: shown only when their key has two or more characters, with that text as caption.
struct ErpItem {
  // Command id of the item in kMenu whose caption is replaced or which is removed.
  int id;
  // Used as both the section and the key when SetUpMenu reads the caption from the settings file.
  const char* section;
};
// Each id here must also be in kMenu's "Export" popup; otherwise ModifyMenu and RemoveMenu by
// command find nothing to change.
constexpr ErpItem kErpItems[] = {
    {40023, "Sage"}, {40037, "Inform"}, {40038, "Komet"}, {40039, "Moser"}, {40040, "Lexware"},
};

// A part's values under the names, as the collection reads them from its block.
std::vector<std::string> ReadPartValues(const CMyStkListe& entry, const std::vector<std::string>& names) {
  // The part's info block is read from its element with OEM conversion off. Exactly one value is
  // returned per name, in the order of the names, each with its leading blanks trimmed.
  CQuorInfo info;
  info.ClearOemConversion();
  info.ReadFromElement(entry.elementHandle);
  std::vector<std::string> values;
  for (const std::string& name : names) {
    std::string value;
    info.GetValue(name.c_str(), value);
    values.push_back(bom::TrimLeft(value));
  }
  return values;
}

// GetPrivateProfileIntA returns def when the key is absent, so a view without a stored position
// keeps the value the caller passes, here the window's current edge.
int ReadViewInt(const std::string& dbIni, const std::string& section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key, def, dbIni.c_str()));
}

}  // namespace

// Grid double-clicks and event 13 are routed to OnNothing, which accepts them with TRUE and does
// nothing else.
CStuecklistenDlg::CStuecklistenDlg(CWnd* parent) : CDialog(kTemplate, parent) {
  MapClick(kHelpButton, &CStuecklistenDlg::OnHilfe);
  MapClick(kShowLockedBox, &CStuecklistenDlg::OnShowLocked);
  MapClick(kFilterActiveBox, &CStuecklistenDlg::OnFilterActive);
  MapSelChange(kViewBox, &CStuecklistenDlg::OnViewChanged);
  MapMenuCommand(40036, &CStuecklistenDlg::OnSortieren);
  MapMenuCommand(40013, &CStuecklistenDlg::OnMengeAuszaehlen);
  MapMenuCommand(40015, &CStuecklistenDlg::OnHilfe);
  MapMenuCommand(40016, &CStuecklistenDlg::OnInfo);
  MapMenuCommand(40007, &CStuecklistenDlg::OnDrucken);
  MapMenuCommand(40008, &CStuecklistenDlg::OnCsvExport);
  MapMenuCommand(40024, &CStuecklistenDlg::OnXmlExport);
  MapMenuCommand(40037, &CStuecklistenDlg::OnInformExport);
  MapMenuCommand(40035, &CStuecklistenDlg::OnExcelExport);
  MapMenuCommand(40023, &CStuecklistenDlg::OnSageExport);
  MapMenuCommand(40014, &CStuecklistenDlg::OnTauscheVor);
  MapMenuCommand(40010, &CStuecklistenDlg::OnTauscheZurueck);
  MapMenuCommand(40011, &CStuecklistenDlg::OnNummerierungNeu);
  MapMenuCommand(40012, &CStuecklistenDlg::OnMengeAktuell);
  MapMenuCommand(40018, &CStuecklistenDlg::OnUnsichtbar);
  MapMenuCommand(40019, &CStuecklistenDlg::OnSichtbar);
  MapMenuCommand(40021, &CStuecklistenDlg::OnAlleUnsichtbar);
  MapMenuCommand(40020, &CStuecklistenDlg::OnAlleSichtbar);
  MapMenuCommand(40022, &CStuecklistenDlg::OnZoomen);
  MapMenuCommand(40043, &CStuecklistenDlg::OnNurBaugruppe);
  MapMenuCommand(40032, &CStuecklistenDlg::OnFelderEinstellen);
  MapMenuCommand(40033, &CStuecklistenDlg::OnListenansichtenEinstellen);
  MapGridEvent(kGridId, qv::kGridPickListEvent, &CStuecklistenDlg::OnPickList);
  MapGridEvent(kGridId, qv::kGridClickEvent, &CStuecklistenDlg::OnGridClick);
  MapGridEvent(kGridId, qv::kGridDoubleClickEvent, &CStuecklistenDlg::OnNothing);
  MapGridEvent(kGridId, qv::kGridCellEditedEvent, &CStuecklistenDlg::OnCellEdited);
  MapGridEvent(kGridId, qv::kGridRequestEditEvent, &CStuecklistenDlg::OnRequestEdit);
  MapGridEvent(kGridId, qv::kGridEditTypeEvent, &CStuecklistenDlg::OnEditType);
  MapGridEvent(kGridId, qv::kGridEvent13, &CStuecklistenDlg::OnNothing);
  MapGridEvent(kGridId, qv::kGridHeadingEvent, &CStuecklistenDlg::OnHeadingEvent);
}

CStuecklistenDlg::~CStuecklistenDlg() { ReleaseEntries(); }

// The group index holds raw pointers into entries, so it is cleared together with them to leave no
// pointer to a deleted entry.
void CStuecklistenDlg::ReleaseEntries() {
  DeleteEntries(entries);
  groups_.clear();
}

void CStuecklistenDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kGridId, grid);
  DDX_Check(pDX, kShowLockedBox, showLocked);
  DDX_Check(pDX, kFilterActiveBox, filterActive);
}

// Returns a static empty vector for a negative or too-large group number, so callers can loop over
// the result without checking; e.g. with three groups indexed, groupNo 5 yields no entries.
const std::vector<CMyStkListe*>& CStuecklistenDlg::GroupEntries(int groupNo) const {
  static const std::vector<CMyStkListe*> kNone;
  return groupNo >= 0 && groupNo < static_cast<int>(groups_.size()) ? groups_[static_cast<std::size_t>(groupNo)]
                                                                     : kNone;
}

BOOL CStuecklistenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // So that OK stores the start and the step taken, whole.
  SetDlgItemText(kStartEdit, bom::ExactNumberText(start));
  SetDlgItemText(kStepEdit, bom::ExactNumberText(step));
  // The index from group numbers to entries; the groups do not change while the dialog is open.
  groups_.clear();
  // The index is built once here and not again in SetUp, because Refill reuses it for every
  // refill.
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    CMyStkListe* entry = entries[i];
    // Entries with a negative group number stay out of the index and therefore never get a grid
    // row.
    if (entry->groupNo < 0) continue;
    // Group numbers may have gaps: an entry of group 4 while only two groups are indexed grows the
    // index to five, leaving groups 2 and 3 empty. FillRows skips empty groups.
    if (entry->groupNo >= static_cast<int>(groups_.size())) groups_.resize(static_cast<std::size_t>(entry->groupNo) + 1);
    groups_[static_cast<std::size_t>(entry->groupNo)].push_back(entry);
  }
  // The command collected the entries just before the dialog opens.
  extraFieldNames_.Collected(bom::WrittenExtraFieldNames(bom::DbInfoFile()));
  // SetUp does all the view-dependent work, so the first opening and Refill follow the same path.
  SetUp();
  return TRUE;
}

// Builds the whole dialog content from the settings file. It expects the view box, the grid rows
// and the grid columns to be empty, which Refill makes sure of. The order matters: columns before
// FillRows, rows before sorting and filtering, and the filter vectors before ApplyColumnFilter.
void CStuecklistenDlg::SetUp() {
  dbIni_ = bom::DbInfoFile();
  const std::string strings = bom::StringsFile();
  // Must be read before SetUpMenu, which sets the check of item 40043 from it.
  showAssemblyOnly = bom::ShowsAssemblyOnly(dbIni_);

  // Views.
  auto* views = static_cast<CComboBox*>(GetDlgItem(kViewBox));
  const int viewCount = bom::ViewCount(dbIni_);
  // Views are numbered from 1 to ViewCount in the settings.
  for (int i = 1; i <= viewCount; ++i) views->AddString(bom::ViewName(dbIni_, i).c_str());
  viewName = bom::LastView(dbIni_);
  // SelectString with -1 searches the whole list for the first string beginning with viewName.
  views->SelectString(-1, viewName.c_str());
  // Section of the chosen view; the stored window edges are read from it here, and WriteFilters
  // and OnFilterActive write under it.
  viewSection = bom::ViewSection(viewName);

  using Reader = bom::QuantityModeReader;
  // The quantity mode is read by a different reader when the host is in 2D mode. With autoQuantity
  // 1, CellText shows a part's equal count in the quantity column instead of its stored quantity.
  autoQuantity = HostIs2DMode() == 1 ? bom::CountsEqualParts2D(dbIni_, Reader::ListDialog)
                                     : bom::CountsEqualParts(dbIni_, Reader::ListDialog);
  CheckDlgButton(kAutoQuantityBox, autoQuantity == 1 ? BST_CHECKED : BST_UNCHECKED);

  RECT current{};
  GetWindowRect(&current);
  // Any edge missing from the view's section falls back to the current window edge; MoveWindow at
  // the end of SetUp applies the result.
  storedRect_ = {ReadViewInt(dbIni_, viewSection, "PosLeft", current.left),
                 ReadViewInt(dbIni_, viewSection, "PosTop", current.top),
                 ReadViewInt(dbIni_, viewSection, "PosRight", current.right),
                 ReadViewInt(dbIni_, viewSection, "PosBottom", current.bottom)};

  // Caption and control texts.
  SetWindowText(bom::CaptionPrefix() + "- " + qv::ReadLanguageText(strings, "OVS100", "1", "DB-Info erzeugen", bom::kTextChars + 1));
  // The arguments are the control, its default text, then the section and key of the language text
  // in the strings file.
  IniToDlgItemText(m_hWnd, 1038, "Start", "OVS100", "10", strings.c_str());
  IniToDlgItemText(m_hWnd, 1039, "Schrittweite", "OVS100", "11", strings.c_str());
  IniToDlgItemText(m_hWnd, kAutoQuantityBox, "Menge automatisch", "OVS100", "9", strings.c_str());
  IniToDlgItemText(m_hWnd, IDOK, "&Ok", "Generell", "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  IniToDlgItemText(m_hWnd, kHelpButton, "Hilfe", "Generell", "4", strings.c_str());

  // The grid is emptied of columns before new ones are added, because a refill may switch to a
  // view with a different column set.
  grid.ClearColumns();
  grid.SetUp221();
  grid.SetProperty(15, std::to_string(bom::HorizontalOffset(dbIni_, viewName)));
  GetDlgItem(kFontControl)->SetProperty(10, "12");
  GetDlgItem(kImageControl)->SetProperty(52, "0");
  SetUpMenu();
  grid.SetUp223();
  grid.SetProperty(37, bom::Zebra(dbIni_, viewName) ? "1" : "0");

  // The extra fields as the headings name them: a field renamed, removed or added in "Felder einstellen" shows the
  // values the parts hold under its name.
  extraFieldNames_.Rename(bom::WrittenExtraFieldNames(dbIni_), entries, &ReadPartValues);

  // Columns.
  int count = bom::ColumnCount(dbIni_, viewName);
  if (count > kMaxViewColumns) {
    AfxMessageBox("Die Listenansicht \"" + viewName + "\" hat mehr als 55 Spalten und wird nicht angezeigt.", MB_OK);
    count = 0;
  }
  // The std::max guard keeps a negative count from the settings from sizing the vector.
  columnFields.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
  // The filter vectors always have kMaxViewColumns + 1 slots, whatever the view's count is. This
  // keeps every index valid for any grid column that OnHeadingEvent and ApplyColumnFilter accept,
  // including an appended lock column. Each slot starts empty with type "=".
  columnFilters.assign(static_cast<std::size_t>(kMaxViewColumns) + 1, CString());
  filterTypes.assign(static_cast<std::size_t>(kMaxViewColumns) + 1, CString("="));
  lockColumn = -1;
  for (int v = 0; v < count; ++v) {
    const int field = bom::ColumnField(dbIni_, viewName, v + 1);
    columnFields[static_cast<std::size_t>(v)] = field;
    const std::string heading = bom::FieldName(dbIni_, field, bom::FieldReader::List);
    const short column = grid.AddColumn(heading, 60);
    // The last view column with this heading wins, since later matches overwrite earlier ones.
    if (heading == kLockHeading) lockColumn = v;
    const int type = bom::FieldTypeOf(dbIni_, field);
    grid.SetColumnProperty(qv::kGridColumnEditType, column, type);
    if (bom::IsNumericField(type)) grid.SetColumnProperty(qv::kGridColumnNumericType, column, qv::kGridNumericColumn);
    // Set on the whole grid as soon as any column is a decimal field.
    if (type == bom::kFieldDecimal) grid.SetProperty(30, ".");
    grid.SetColumnProperty(qv::kGridColumnProperty277, column, 1);
    grid.SetColumnProperty(qv::kGridColumnProperty276, column, 0);
    grid.SetColumnProperty(qv::kGridColumnWidth, column, bom::ColumnWidth(dbIni_, viewName, v + 1));
    columnFilters[static_cast<std::size_t>(v)] = bom::ColumnFilter(dbIni_, viewName, v + 1);
    // A stored filter on any column switches filtering on and checks the box. Nothing here
    // switches it off, so with no stored filters filterActive keeps the value it had before.
    if (!columnFilters[static_cast<std::size_t>(v)].empty()) {
      filterActive = 1;
      CheckDlgButton(kFilterActiveBox, BST_CHECKED);
    }
    filterTypes[static_cast<std::size_t>(v)] = bom::ColumnFilterType(dbIni_, viewName, v + 1);
  }
  // The appended column's index equals the view's column count, one past the last view column;
  // OnCellEdited recognises it by that position.
  if (lockColumn < 0 && showLocked) lockColumn = grid.AddColumn(kLockHeading, 60);

  // Rows are put in before sorting and filtering, because both act on the rows already in the
  // grid.
  FillRows();

  positionColumn = -1;
  quantityColumn = -1;
  for (int v = 0; v < count; ++v) {
    const int field = columnFields[static_cast<std::size_t>(v)];
    // Only the first column of each of the two fields is recorded.
    if (field == bom::kFieldPosition && positionColumn < 0) positionColumn = v;
    if (field == bom::kFieldQuantity && quantityColumn < 0) quantityColumn = v;
    const int type = bom::FieldTypeOf(dbIni_, field);
    if (type == bom::kFieldDecimal) grid.SetColumnProperty(qv::kGridColumnDisplayKind289, static_cast<short>(v), 2);
    if (type == bom::kFieldPicture) grid.SetColumnProperty(qv::kGridColumnDisplayKind, static_cast<short>(v), 1);
  }

  // The rows are sorted by the position column first. The view's multisort keys then re-sort the
  // rows whenever at least one key is set.
  if (positionColumn >= 0) {
    grid.SetProperty(139, std::to_string(positionColumn));
    grid.SetProperty(140, "0");
    grid.SetProperty(141, "1");
    grid.SortByColumn(static_cast<short>(positionColumn));
    grid.ApplySort();
  }
  const int sort1 = bom::SortColumn(dbIni_, viewName, 1);
  const int sort2 = bom::SortColumn(dbIni_, viewName, 2);
  const int sort3 = bom::SortColumn(dbIni_, viewName, 3);
  // A key below 0 counts as unset; the sort runs when any one of the three is set.
  if (sort1 >= 0 || sort2 >= 0 || sort3 >= 0) {
    grid.SortByColumns(static_cast<short>(sort1), static_cast<short>(sort2), static_cast<short>(sort3));
    grid.ApplySort();
  }
  // Every stored filter is applied to the rows, whether or not the "Filterung aktiv" box is
  // checked. ApplyColumnFilter skips columns whose filter is empty.
  for (short column = 0; column < grid.GetColumnCount(); ++column) ApplyColumnFilter(column);

  if (grid.GetRowCount() > 0) grid.SetRow(0);
  // The grid's font is read and written back to both the cell and the heading property, as OnSize
  // also does after moving the grid.
  const std::string font = grid.GetProperty(kFontProperty);
  grid.SetProperty(kFontProperty, font);
  grid.SetProperty(kHeadingFontProperty, font);
  // Applies the stored edges read above, which triggers OnSize.
  MoveWindow(&storedRect_);
}

// The menu is loaded anew on each SetUp. Example: with the key "Sage" in section "Sage" set to
// "HWP", item 40023 reads "HWP"; if it is set to "X" or is missing, the item is removed.
void CStuecklistenDlg::SetUpMenu() {
  menu.LoadMenu(kMenu);
  for (const ErpItem& item : kErpItems) {
    const std::string caption = qv::ReadProfileString(dbIni_, item.section, item.section, "");
    if (caption.size() < 2) {
      menu.RemoveMenu(static_cast<UINT>(item.id), MF_BYCOMMAND);
    } else {
      menu.ModifyMenu(static_cast<UINT>(item.id), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(item.id),
                      caption.c_str());
    }
  }
  menu.CheckMenuItem(40043, showAssemblyOnly ? MF_CHECKED : MF_UNCHECKED);
  for (const UINT removed : {40009u, 40005u, 40017u, 40034u}) menu.RemoveMenu(removed, MF_BYCOMMAND);
  SetMenu(&menu);
}

// The built-in fields come from the entry's members; every other field number is read as an extra
// field. Numeric extra fields have each comma turned into a point, so "1,5" shows as "1.5".
std::string CStuecklistenDlg::CellText(const CMyStkListe& entry, int field) const {
  switch (field) {
    // posDecimals sets the digits after the point: a position of 12.0 with posDecimals 0 shows as
    // "12".
    case bom::kFieldPosition: return qv::Printf("%.*f", posDecimals, entry.position);
    case bom::kFieldQuantity:
      if (autoQuantity == 1) return std::to_string(entry.equalCount);
      return qv::Printf("%.*f", qtyDecimals, entry.quantity);
    case bom::kFieldEqualCount: return std::to_string(entry.equalCount);
    case bom::kFieldUnit: return entry.unit;
    case bom::kFieldLevel: return std::to_string(entry.level);
    case bom::kFieldType: return entry.type;
    case bom::kFieldLock: return entry.locked;
    case bom::kFieldDesignation: return entry.designation;
    case bom::kFieldNorm: return entry.norm;
    default: break;
  }
  std::string text = entry.ExtraField(field);
  if (bom::IsNumericField(bom::FieldTypeOf(dbIni_, field))) {
    for (char& c : text) {
      if (c == ',') c = '.';
    }
  }
  return text;
}

// One row per group from 0 to lastGroupNo, showing the first entry of the group that is unlocked,
// or simply the first entry when locked ones are shown. Groups with no such entry get no row. The
// row data keeps the group number so that edits reach every entry of the group. Example: group 2
// with locks "1" then "0" shows its second entry.
void CStuecklistenDlg::FillRows() {
  bool viewShowsLock = false;
  for (const int field : columnFields) viewShowsLock = viewShowsLock || field == bom::kFieldLock;
  for (int g = 0; g <= lastGroupNo; ++g) {
    const CMyStkListe* shown = nullptr;
    for (const CMyStkListe* entry : GroupEntries(g)) {
      // atoi of an empty or non-numeric lock text is 0, so such an entry counts as unlocked.
      if (showLocked || std::atoi(entry->locked.c_str()) == 0) {
        shown = entry;
        break;
      }
    }
    if (shown == nullptr) continue;
    std::vector<std::string> cells;
    cells.reserve(columnFields.size());
    for (const int field : columnFields) cells.push_back(CellText(*shown, field));
    const long row = PutRow(grid.GetRowCount(), cells);
    grid.SetRowData(row, g);
    // The lock text goes into the appended column only; when the view has its own lock field,
    // CellText has already filled that column.
    if (!viewShowsLock && showLocked && lockColumn >= 0) {
      grid.SetCellText(row, static_cast<short>(lockColumn), shown->locked);
    }
  }
}

// Inserts the new row before the given index, so passing the row count appends it. Only the first
// cells.size() columns are filled.
long CStuecklistenDlg::PutRow(long before, const std::vector<std::string>& cells) {
  const long row = grid.InsertRow("", before);
  for (std::size_t c = 0; c < cells.size(); ++c) grid.SetCellText(row, static_cast<short>(c), cells[c]);
  return row;
}

// Covers every grid column, the appended lock column included.
std::vector<std::string> CStuecklistenDlg::RowCells(long row) const {
  std::vector<std::string> cells;
  for (short c = 0; c < grid.GetColumnCount(); ++c) cells.push_back(grid.GetCellText(row, c));
  return cells;
}

// Only the types "=" and "<>" act: "=" keeps the rows whose cell equals the filter without regard
// to case, and "<>" deletes them. Example: with filter "M6" and type "<>", a row reading "m6" is
// deleted. Any other type, an empty filter or a column outside the vectors leaves the rows as they
// are.
void CStuecklistenDlg::ApplyColumnFilter(int column) {
  if (column < 0 || column >= static_cast<int>(columnFilters.size())) return;
  const CString& filter = columnFilters[static_cast<std::size_t>(column)];
  if (filter.empty()) return;
  const CString& type = filterTypes[static_cast<std::size_t>(column)];
  const bool keepEqual = type == "=";
  if (!keepEqual && type != "<>") return;
  // One pass from the end, so that the indexes of the rows still to look at stay.
  for (long row = grid.GetRowCount() - 1; row >= 0; --row) {
    const bool equal = qv::CompareNoCase(grid.GetCellText(row, static_cast<short>(column)), filter) == 0;
    if (equal != keepEqual) grid.DeleteRow(row);
  }
}

// Everything is rebuilt from the entries and the settings. Edits stored into the entries survive
// the refill, but filters, sort and view held only in memory are replaced by what the settings
// hold. That is why the handlers write the settings before they call this.
void CStuecklistenDlg::Refill() {
  static_cast<CComboBox*>(GetDlgItem(kViewBox))->ResetContent();
  grid.ClearRows();
  grid.ClearColumns();
  SetUp();
}

// Column v's filter is stored under "Filter_" and "Filtertyp_" with v + 1, for at most
// kMaxViewColumns columns. The writes go through the hand-over, and the return value tells whether
// it committed; callers restore the filters held in memory when it did not.
bool CStuecklistenDlg::WriteFilters() {
  HandOver handOver(dbIni_);
  WritePrivateProfileStringA("Views", "Lastview", viewName.c_str(), dbIni_.c_str());
  const int count = std::min(bom::ColumnCount(dbIni_, viewName), kMaxViewColumns);
  for (int i = 1; i <= count; ++i) {
    const std::size_t v = static_cast<std::size_t>(i - 1);
    WritePrivateProfileStringA(viewSection.c_str(), ("Filter_" + std::to_string(i)).c_str(),
                               columnFilters[v].c_str(), dbIni_.c_str());
    WritePrivateProfileStringA(viewSection.c_str(), ("Filtertyp_" + std::to_string(i)).c_str(),
                               filterTypes[v].c_str(), dbIni_.c_str());
  }
  return handOver.Commit();
}

// Snapshot for RestoreFilters. Restoring resets the members and the check box only; it does not
// filter or refill the rows.
CStuecklistenDlg::FilterState CStuecklistenDlg::Filters() const { return {columnFilters, filterTypes, filterActive}; }

void CStuecklistenDlg::RestoreFilters(const FilterState& state) {
  columnFilters = state.filters;
  filterTypes = state.types;
  filterActive = state.active;
  CheckDlgButton(kFilterActiveBox, filterActive ? BST_CHECKED : BST_UNCHECKED);
}

// Writes the text into every entry of the group. Position and quantity are parsed with Atof, the
// quantity narrowed to float. Equal count and level are never stored. An extra field is written
// under every field named like it, so same-named columns stay equal in the data.
void CStuecklistenDlg::StoreIntoGroup(int groupNo, int field, const std::string& text) {
  for (CMyStkListe* entry : GroupEntries(groupNo)) {
    switch (field) {
      case bom::kFieldPosition: entry->position = qv::Atof(text.c_str()); break;
      case bom::kFieldQuantity: entry->quantity = static_cast<float>(qv::Atof(text.c_str())); break;
      case bom::kFieldUnit: entry->unit = text; break;
      case bom::kFieldType: entry->type = text; break;
      case bom::kFieldLock: entry->locked = text; break;
      case bom::kFieldDesignation: entry->designation = text; break;
      case bom::kFieldNorm: entry->norm = text; break;
      case bom::kFieldEqualCount:
      case bom::kFieldLevel: break;
      default:
        for (const int same : extraFieldNames_.FieldsNamedLike(field)) entry->SetExtraField(same, text);
        break;
    }
  }
}

// Mirrors an edited cell into the other view columns whose field is named like the edited one.
// With fewer than two such fields there is no other column to update.
void CStuecklistenDlg::ShowInSameNamedColumns(long row, short column) {
  const std::vector<int> same = extraFieldNames_.FieldsNamedLike(FieldOfColumn(column));
  if (same.size() < 2) return;
  const std::string text = grid.GetCellText(row, column);
  for (short other = 0; other < static_cast<short>(columnFields.size()); ++other) {
    if (other != column && std::find(same.begin(), same.end(), FieldOfColumn(other)) != same.end()) {
      grid.SetCellText(row, other, text);
    }
  }
}

// ---- Handlers ----

void CStuecklistenDlg::OnHilfe() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

// F1 shows the help topic and then passes on to the default handling.
BOOL CStuecklistenDlg::OnHelpInfo(HELPINFO* helpInfo) {
  OnHilfe();
  return CDialog::OnHelpInfo(helpInfo);
}

void CStuecklistenDlg::OnInfo() {
  CInfoDlg about(this);
  about.DoModal();
}

// Which entry a group shows and whether the lock column is appended both depend on the box, so the
// whole list is rebuilt.
void CStuecklistenDlg::OnShowLocked() {
  showLocked = IsDlgButtonChecked(kShowLockedBox) == BST_CHECKED ? 1 : 0;
  Refill();
}

// Switching on only refills: SetUp reads the stored filters back. Switching off clears the filters
// in memory and in the settings up to the view's column count, but leaves the filter types as they
// are.
void CStuecklistenDlg::OnFilterActive() {
  const FilterState before = Filters();
  filterActive = IsDlgButtonChecked(kFilterActiveBox) == BST_CHECKED ? 1 : 0;
  if (!filterActive) {
    // The refill reads the filters back from the view's settings: when they did not take the cleared ones, the
    // list stays as it is (said).
    HandOver handOver(dbIni_);
    const int count = std::min(bom::ColumnCount(dbIni_, viewName), kMaxViewColumns);
    for (int i = 1; i <= count; ++i) {
      columnFilters[static_cast<std::size_t>(i - 1)].clear();
      WritePrivateProfileStringA(viewSection.c_str(), ("Filter_" + std::to_string(i)).c_str(), "", dbIni_.c_str());
    }
    if (!handOver.Commit()) {
      RestoreFilters(before);
      return;
    }
  }
  Refill();
}

// The chosen name is written first. On Yes the dialog ends with kResultViewChanged so that it
// reopens on that view; on No the old name is selected again and written back directly, without a
// hand-over.
void CStuecklistenDlg::OnViewChanged() {
  CString chosen;
  GetDlgItemText(kViewBox, chosen);
  // The dialog opens again on the view the settings name: when they did not take the chosen one, the list keeps
  // its view (said), rather than opening again on the one it showed.
  HandOver handOver(dbIni_);
  WritePrivateProfileStringA("Views", "Lastview", chosen.c_str(), dbIni_.c_str());
  if (!handOver.Commit()) {
    static_cast<CComboBox*>(GetDlgItem(kViewBox))->SelectString(-1, viewName.c_str());
    return;
  }
  if (AfxMessageBox("Achtung, Änderungen gehen verloren!\nWollen Sie weitermachen?", MB_YESNO) == IDYES) {
    grid.ClearRows();
    grid.ClearColumns();
    EndDialog(kResultViewChanged);
    return;
  }
  // The list keeps showing its view: the box and the settings name it again, so that OK stores the widths and
  // filters under the view they belong to.
  static_cast<CComboBox*>(GetDlgItem(kViewBox))->SelectString(-1, viewName.c_str());
  WritePrivateProfileStringA("Views", "Lastview", viewName.c_str(), dbIni_.c_str());
}

// The offered names are the headings of the view columns, cut to kNameChars, at most kMaxNames of
// them. The current keys are preselected by heading, and the chosen headings are mapped back to
// column indexes without regard to case, with -1 for no match. Example: picking the heading of
// column 2 first stores Multisort1=2.
void CStuecklistenDlg::OnSortieren() {
  CSortDlg sort(this);
  const short columns = grid.GetColumnCount();
  const int viewColumns = std::min<int>(static_cast<int>(columnFields.size()), columns);
  for (short c = 0; c < viewColumns && static_cast<int>(sort.names.size()) < CSortDlg::kMaxNames; ++c) {
    sort.names.push_back(grid.GetColumnHeading(c).substr(0, CSortDlg::kNameChars));
  }
  auto headingOf = [&](int column) {
    return column >= 0 && column < columns ? grid.GetColumnHeading(static_cast<short>(column)).substr(0, CSortDlg::kNameChars)
                                           : CString();
  };
  sort.first = headingOf(bom::SortColumn(dbIni_, viewName, 1));
  sort.second = headingOf(bom::SortColumn(dbIni_, viewName, 2));
  sort.third = headingOf(bom::SortColumn(dbIni_, viewName, 3));
  if (sort.DoModal() != IDOK) return;
  auto indexOf = [&](const CString& heading) {
    for (short c = 0; c < columns; ++c) {
      if (qv::CompareNoCase(grid.GetColumnHeading(c).substr(0, CSortDlg::kNameChars), heading) == 0) return static_cast<int>(c);
    }
    return -1;
  };
  const int keys[3] = {indexOf(sort.first), indexOf(sort.second), indexOf(sort.third)};
  // Every refill sorts by the view's settings: a sort they did not take would be undone by the next one, so it is
  // not applied (said).
  HandOver handOver(dbIni_);
  for (int k = 0; k < 3; ++k) {
    WritePrivateProfileStringA(viewSection.c_str(), ("Multisort" + std::to_string(k + 1)).c_str(),
                               std::to_string(keys[k]).c_str(), dbIni_.c_str());
  }
  if (!handOver.Commit()) return;
  grid.SortByColumns(static_cast<short>(keys[0]), static_cast<short>(keys[1]), static_cast<short>(keys[2]));
  grid.ApplySort();
}

// After any result but Cancel the mode is read anew and the box follows it. The rows are not
// refilled, so the quantity cells keep their current text until the next refill.
void CStuecklistenDlg::OnMengeAuszaehlen() {
  CMengeErmitteln mode(this);
  if (mode.DoModal() == IDCANCEL) return;
  using Reader = bom::QuantityModeReader;
  autoQuantity = HostIs2DMode() == 1 ? bom::CountsEqualParts2D(dbIni_, Reader::ListDialog)
                                     : bom::CountsEqualParts(dbIni_, Reader::ListDialog);
  CheckDlgButton(kAutoQuantityBox, autoQuantity == 1 ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CStuecklistenDlg::OnCellEdited(long row, long column) {
  const std::string text = grid.GetEditText();
  const int groupNo = static_cast<int>(grid.GetRowData(row));
  // A column past the view's columns can only be the appended lock column, which has no field type
  // of its own.
  const bool appendedLock = column >= static_cast<long>(columnFields.size());
  const int field = appendedLock ? bom::kFieldLock : columnFields[static_cast<std::size_t>(column)];
  const int type = appendedLock ? 0 : bom::FieldTypeOf(dbIni_, field);
  // TakesCellText decides whether the text is accepted; when it is not, neither the entries nor
  // the other columns change.
  if (!TakesCellText(field, text)) return TRUE;  // the cell keeps its text
  StoreIntoGroup(groupNo, field, text);
  const short c = static_cast<short>(column);
  // For position and quantity the edit type is set to 1 while the text is written and is restored
  // to the field's type right after.
  if (field == bom::kFieldPosition || field == bom::kFieldQuantity) grid.SetColumnProperty(qv::kGridColumnEditType, c, 1);
  grid.SetCellText(row, c, text);
  grid.SetColumnProperty(qv::kGridColumnEditType, c, type);
  ShowInSameNamedColumns(row, c);
  return TRUE;
}

// Only view columns whose field type is not 0 can be edited; the appended lock column and anything
// beyond it never can.
BOOL CStuecklistenDlg::OnRequestEdit(long, long column) {
  if (column < 0 || column >= static_cast<long>(columnFields.size())) return FALSE;
  return bom::FieldTypeOf(dbIni_, columnFields[static_cast<std::size_t>(column)]) != 0 ? TRUE : FALSE;
}

BOOL CStuecklistenDlg::OnEditType(long, long column) {
  grid.SetColumnProperty(qv::kGridColumnEditType, static_cast<short>(column), 0);
  return TRUE;
}

BOOL CStuecklistenDlg::OnNothing(long, long) { return TRUE; }

// A cell opens the pick list. A negative column asks whether to apply or discard, and the code
// treats answer 2 as applying. Otherwise a filter is chosen for one column from the values shown
// in it.
BOOL CStuecklistenDlg::OnHeadingEvent(long row, long column) {
  if (row >= 0) return RunPickList(row, column, true);  // a cell: the pick list with "komplette Zeile kopieren"
  if (column < 0) {
    const int answer = HostMessageBox("letzten Filter anwenden oder Definition verwerfen ", "", nullptr, "anwenden",
                                      "verwerfen", 2);
    if (answer == 2) {
      // The filters held in memory are applied to the rows now shown, without a refill or any
      // write to the settings.
      for (short c = 0; c < grid.GetColumnCount(); ++c) ApplyColumnFilter(c);
      filterActive = 1;
      CheckDlgButton(kFilterActiveBox, BST_CHECKED);
      return TRUE;
    }
    // Discarded: the filters go from the view's settings too, or the refill would read them back; when the
    // settings do not take that, the filters stay (said).
    const FilterState before = Filters();
    for (CString& filter : columnFilters) filter.clear();
    for (CString& type : filterTypes) type = "=";
    if (!WriteFilters()) {
      RestoreFilters(before);
      return TRUE;
    }
    filterActive = 0;
    CheckDlgButton(kFilterActiveBox, BST_UNCHECKED);
    Refill();
    return TRUE;
  }
  // Columns past the grid or at or beyond kMaxViewColumns have no filter slot and are refused.
  if (column >= grid.GetColumnCount() || column >= kMaxViewColumns) return FALSE;
  CFilterDlg1 filter(this);
  filter.heading = grid.GetColumnHeading(static_cast<short>(column)).substr(0, 255);
  CSortStringArray texts;
  // The values are gathered only from the rows still shown, which earlier filters may already have
  // reduced, then sorted and made unique.
  for (long r = 0; r < grid.GetRowCount(); ++r) texts.Add(grid.GetCellText(r, static_cast<short>(column)));
  texts.Sort();
  for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
    if (i == 0 || texts[i] != texts[i - 1]) filter.values.push_back(texts[i]);
  }
  const std::size_t c = static_cast<std::size_t>(column);
  filter.value = columnFilters[c];
  // The comparison is shown as "=" while the column has no filter.
  filter.comparison = columnFilters[c].empty() ? CString("=") : filterTypes[c];
  if (filter.DoModal() != IDOK) return TRUE;
  const FilterState before = Filters();
  columnFilters[c] = filter.value;
  // An empty value also resets the type to "=", matching how SetUp initialises an unfiltered
  // column.
  filterTypes[c] = filter.value.empty() ? CString("=") : filter.comparison;
  if (!WriteFilters()) {
    RestoreFilters(before);
    return TRUE;
  }
  bool any = false;
  for (const CString& each : columnFilters) any = any || !each.empty();
  // Filtering is switched on when any filter is set, but not switched off when none are; the
  // refill's SetUp behaves the same way.
  if (any) {
    filterActive = 1;
    CheckDlgButton(kFilterActiveBox, BST_CHECKED);
  }
  Refill();
  return TRUE;
}

void CStuecklistenDlg::OnCancel() {
  CDialog::OnCancel();
  // The entries are deleted only after the dialog has closed.
  ReleaseEntries();
}

void CStuecklistenDlg::OnSize(UINT, int cx, int cy) {
  // The first size message is ignored and only marks the dialog as laid out.
  if (!laidOut) {
    laidOut = true;
    return;
  }
  // The font is read before the grid moves and is written back to both properties afterwards, as
  // SetUp does.
  const std::string font = grid.GetProperty(kFontProperty);
  auto place = [&](int id, int left, int top, int right, int bottom) {
    if (CWnd* control = GetDlgItem(id)) control->MoveWindow(left, top, right - left, bottom - top);
  };
  // The bottom row spans from 35 to 10 pixels above the bottom edge. With cx 800, Cancel runs from
  // 720 to 795 and OK from 635 to 710.
  const int top = cy - 35;
  const int bottom = cy - 10;
  place(IDCANCEL, cx - 80, top, cx - 5, bottom);
  place(IDOK, cx - 165, top, cx - 90, bottom);
  place(kHelpButton, 10, top, 85, bottom);
  place(kAutoQuantityBox, 95, top, 225, bottom);
  place(1038, 225, top, 250, bottom);
  place(kStartEdit, 260, top, 295, bottom);
  place(1039, 305, top, 365, bottom);
  place(kStepEdit, 375, top, 410, bottom);
  RECT gridRect{};
  grid.GetWindowRect(&gridRect);
  // The grid's width and height come from the new size, less 5 on the right and 45 at the bottom,
  // measured from its rectangle's left and top.
  grid.MoveWindow(gridRect.left, gridRect.top, cx - 5 - gridRect.left, cy - 45 - gridRect.top);
  grid.SetProperty(kFontProperty, font);
  grid.SetProperty(kHeadingFontProperty, font);
  Invalidate();
}
