// The structure tree's dialog: texts, menu, columns and rows of the tree list with the hidden tree beside it,
// the layout, the handlers of its buttons and menu, and OK storing the column widths and the window.
#include "bom/strukturbaum_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "bom/baugruppenname_dialog.h"
#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/list_small_dialogs.h"
#include "bom/pos_erfassung_dialog.h"
#include "foundation/command_paths.h"
#include "foundation/config_dateien.h"
#include "foundation/drawing_path.h"
#include "foundation/ini_texts.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "hostapi/host_limits.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

using qv::ControlKind;
namespace bom = qv::bom;

constexpr const char* kHelpTopic = "::/WordDocuments/strukturansicht.htm";
// Language section of this dialog's texts.
constexpr const char* kStrings = "115";
// Profile section where the window rectangle is stored and read back.
constexpr const char* kWindowSection = "Strukturbaum";
constexpr int16_t kReadInfoBytes = 0x7fff;
// The buttons in their column, top to bottom, each 25 pixels high with 5 between.
constexpr int kButtonColumn[] = {15020, 15021, 15022, 15018, 1018, 1015, 15030, 1020, 1017, 1019, 1021};

// The tree list and the hidden, disabled tree take the same rectangle; the tree is filled with the
// same entries, so its item data and selection follow the list. The four pictures and labels at
// the bottom form the legend.
const qv::DialogTemplate kTemplate{CStrukturbaumDlg::kTemplateId, "Strukturansicht", {0, 0, 334, 292}, {
    {CStrukturbaumDlg::kTreeListId, ControlKind::Custom, "", 0, {7, 7, 240, 230}},
    {CStrukturbaumDlg::kTreeId, ControlKind::Tree, "Tree1", WS_DISABLED | qv::kHidden, {7, 7, 240, 230}},
    {CStrukturbaumDlg::kNameEdit, ControlKind::Edit, "", WS_DISABLED, {7, 270, 240, 14}},
    {15020, ControlKind::PushButton, "Alle Baugruppen", 0, {254, 2, 73, 16}},
    {15021, ControlKind::PushButton, "Strukturliste", 0, {254, 20, 73, 16}},
    {15022, ControlKind::PushButton, "Liste drucken", 0, {254, 38, 73, 16}},
    {15018, ControlKind::PushButton, "Position anzeigen", 0, {254, 56, 73, 16}},
    {1018, ControlKind::PushButton, "Position zeichnen", 0, {254, 74, 73, 16}},
    {1015, ControlKind::PushButton, "Selektieren", 0, {254, 92, 73, 16}},
    {15030, ControlKind::PushButton, "Anzeigen", 0, {254, 110, 73, 16}},
    {1020, ControlKind::PushButton, "Umbenennen", 0, {254, 128, 73, 16}},
    {1017, ControlKind::PushButton, "Löschen", 0, {254, 146, 73, 16}},
    {1019, ControlKind::PushButton, "extern bearbeiten", 0, {254, 164, 73, 16}},
    {1021, ControlKind::PushButton, "Zeichnung neu laden", 0, {254, 182, 73, 16}},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON, {254, 250, 73, 16}},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen", 0, {254, 270, 73, 16}},
    {1022, ControlKind::PushButton, "Button3", WS_DISABLED | qv::kHidden},
    {1023, ControlKind::PushButton, "Button4", WS_DISABLED | qv::kHidden},
    {IDC_STATIC, ControlKind::Picture, "15011", 0, {7, 240, 10, 10}},
    {15008, ControlKind::Static, "Bauteil mit Posnr.", 0, {20, 240, 60, 8}},
    {IDC_STATIC, ControlKind::Picture, "15010", 0, {85, 240, 10, 10}},
    {1038, ControlKind::Static, "Baugruppe mit Posnr.", 0, {98, 240, 70, 8}},
    {IDC_STATIC, ControlKind::Picture, "15009", 0, {7, 254, 10, 10}},
    {1039, ControlKind::Static, "Bauteil ohne Posnr.", 0, {20, 254, 60, 8}},
    {IDC_STATIC, ControlKind::Picture, "15012", 0, {85, 254, 10, 10}},
    {1040, ControlKind::Static, "Baugruppe ohne Posnr.", 0, {98, 254, 70, 8}},
}};

qv::MenuItem Item(int id, const char* text) { return {id, text, {}, false, true}; }
qv::MenuItem Popup(const char* text, std::vector<qv::MenuItem> items) { return {0, text, std::move(items), false, true}; }

// Item 40023 is renamed or removed in SetUpMenu, depending on [Sage] "Sage".
const qv::MenuTemplate kMenu{15029, {
    Popup("Ausgabe", {Item(40007, "Drucken"), Item(40023, "SAGE HWP")}),
    Popup("Ansicht", {Item(40026, "Alle Baugruppen"), Item(40027, "Strukturansicht")}),
    Popup("?", {Item(40029, "Hilfe"), Item(40030, "Info")}),
}};

// The icons of the hidden tree's pictures 0 to 9.
constexpr int kPictureIcons[] = {15013, 15010, 15011, 15012, 15014, 15014, 15019, 15020, 15021, 15022};

// The text of an entry's field as the tree shows it.
std::string FieldText(const CMyStkListe& entry, int field) {
  // Position and quantity are printed with no decimals, rounded by printf; for example, 12.6 gives
  // "13".
  switch (field) {
    case bom::kFieldPosition: return qv::Printf("%.*f", 0, entry.position);
    case bom::kFieldQuantity: return qv::Printf("%.*f", 0, entry.quantity);
    case bom::kFieldUnit: return entry.unit;
    case bom::kFieldLevel: return std::to_string(entry.level);
    case bom::kFieldType: return entry.type;
    case bom::kFieldLock: return entry.locked;
    case bom::kFieldDesignation: return entry.designation;
    case bom::kFieldNorm: return entry.norm;
    // Extra field numbers from 9 up come from the entry; any other unknown field gives "".
    default: return field >= bom::kFirstExtraField ? entry.ExtraField(field) : std::string();
  }
}

// The picture of a row: balloons 5; otherwise by position, assembly (its level below the next entry's) and the
// exclusive insertion.
int PictureOf(const CMyStkListe& entry, int nextLevel, int exclusive, bool& assembly) {
  // Results: balloon 5; position 0 or less gives 3 for an assembly (9 if exclusive) and 4 for a
  // part (6 if exclusive); a positive position gives 1 for an assembly (7) and 2 for a part (8).
  // For example, position 4 at level 2 followed by level 3, not exclusive, gives 1.
  assembly = false;
  if (entry.isBalloon == 1) return 5;
  // The last entry gets its own level as nextLevel, so it is never an assembly.
  assembly = entry.level < nextLevel;
  if (entry.position <= 0.0) {
    if (assembly) return exclusive == 1 ? 9 : 3;
    return exclusive == 1 ? 6 : 4;
  }
  if (assembly) return exclusive == 1 ? 7 : 1;
  return exclusive == 1 ? 8 : 2;
}

// The tree list's sequence number of the row of an entry: 1, 2, ... in the 16 bits the control takes. The rows past
// 32,767 all take 32,767 rather than wrapping round to negative numbers, so that the numbers never fall along the
// rows; each row's place, its data (the entry index) and everything it shows stay its own.
short RowSequenceNumber(INT_PTR index) {
  // Index 0 gives 1 and index 40000 gives 32767.
  return static_cast<short>(std::min<INT_PTR>(index + 1, std::numeric_limits<short>::max()));
}

// The 3D program that "extern bearbeiten" opens an assembly's macro file in.
constexpr const char* k3dProgram = ".\\ntquor3d.exe";

}  // namespace

CStrukturbaumDlg::CStrukturbaumDlg(CWnd* parent) : CDialog(kTemplate, parent) {
  MapControlEvent(kTreeListId, qv::kTreeListClickEvent, &CStrukturbaumDlg::OnTreeListClick);
  MapControlEvent(kTreeListId, qv::kTreeListDoubleClickEvent, &CStrukturbaumDlg::OnTreeListDoubleClick);
  MapNotify(kTreeId, TVN_SELCHANGED, &CStrukturbaumDlg::OnTreeSelChanged);
  MapClick(15018, &CStrukturbaumDlg::OnPositionAnzeigen);
  MapClick(1018, &CStrukturbaumDlg::OnPositionZeichnen);
  MapClick(1015, &CStrukturbaumDlg::OnSelektieren);
  MapClick(15030, &CStrukturbaumDlg::OnAnzeigen);
  MapClick(1017, &CStrukturbaumDlg::OnLoeschen);
  MapClick(1020, &CStrukturbaumDlg::OnUmbenennen);
  MapClick(1019, &CStrukturbaumDlg::OnExternBearbeiten);
  MapClick(1021, &CStrukturbaumDlg::OnZeichnungNeuLaden);
  MapClick(15020, &CStrukturbaumDlg::OnAlleBaugruppen);
  MapClick(15021, &CStrukturbaumDlg::OnStrukturliste);
  MapClick(15022, &CStrukturbaumDlg::OnListeDrucken);
  MapMenuCommand(40026, &CStrukturbaumDlg::OnAlleBaugruppen);
  MapMenuCommand(40027, &CStrukturbaumDlg::OnStrukturliste);
  MapMenuCommand(40007, &CStrukturbaumDlg::OnListeDrucken);
  MapMenuCommand(40023, &CStrukturbaumDlg::OnSageTransfer);
  MapMenuCommand(40029, &CStrukturbaumDlg::OnHilfe);
  MapMenuCommand(40030, &CStrukturbaumDlg::OnInfo);
}

void CStrukturbaumDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kTreeId, tree);
  DDX_Control(pDX, kTreeListId, treeList);
}

BOOL CStrukturbaumDlg::OnInitDialog() {
  // The base setup runs first, so the controls exist before FillTree fills them.
  CDialog::OnInitDialog();
  FillTree();
  return TRUE;
}

void CStrukturbaumDlg::FillTree() {
  // Reset so that the first OnSize after filling is skipped and the stored window rectangle is not
  // laid out twice.
  layoutReady = 0;
  dbIni_ = bom::DbInfoFile();
  strings_ = bom::StringsFile();
  // Each column of the last used view adds its field number to viewFields_, in column order.
  const std::string view = bom::LastView(dbIni_);
  viewFields_.clear();
  const int columns = bom::ColumnCount(dbIni_, view);
  for (int i = 1; i <= columns; ++i) viewFields_.push_back(bom::ColumnField(dbIni_, view, i));

  SetUpTexts();
  images.Create(16, 16, ILC_COLOR8 | ILC_MASK, 10, 10);
  // The ten icons go in the order of kPictureIcons, so an image index equals the picture number in
  // that table.
  for (const int icon : kPictureIcons) images.Add(LoadIconA(nullptr, MAKEINTRESOURCEA(icon)));
  tree.DeleteAllItems();
  tree.SetImageList(&images, TVSIL_NORMAL);
  SetUpMenu();
  AddColumns();
  AddRows();
  treeList.Operation142();
  // startEntry becomes the current row; SelectCurrentRow then reads it back, which sets
  // selectedEntry and selects the matching item of the hidden tree.
  treeList.SetCurrentRow(startEntry);
  treeList.Operation161(startEntry);
  SelectCurrentRow();

  RECT current{};
  GetWindowRect(&current);
  // A missing key falls back to the current rectangle, so a window with no stored place stays
  // where it is.
  auto stored = [&](const char* key, LONG def) {
    return static_cast<LONG>(GetPrivateProfileIntA(kWindowSection, key, def, dbIni_.c_str()));
  };
  const RECT window{stored("PosLeft", current.left), stored("PosTop", current.top), stored("PosRight", current.right),
                    stored("PosBottom", current.bottom)};
  MoveWindow(&window);
  RECT client{};
  GetClientRect(&client);
  // Called with 450 as the smallest height, which replaces any client height under 350.
  LayOut(client.right - client.left, client.bottom - client.top, 450);
}

void CStrukturbaumDlg::SetUpTexts() {
  const char* file = strings_.c_str();
  // The caption is the prefix, then "- ", then key "1" of the dialog's language section.
  SetWindowText(bom::CaptionPrefix() + "- " + bom::LanguageText(kStrings, "1", ""));
  IniToDlgItemText(m_hWnd, IDOK, "OK", "Generell", "1", file);
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", file);
  struct Text {
    int id;
    const char* key;
  };
  // The key itself is the default text of each.
  constexpr Text kTexts[] = {{15018, "2"}, {1015, "4"}, {1018, "3"}, {15030, "5"},  {1020, "6"},
                             {1017, "7"},  {15008, "8"}, {1038, "9"}, {1039, "10"}, {1040, "11"}};
  // The key string serves both as the lookup key and as the text used when none is found.
  for (const Text& text : kTexts) IniToDlgItemText(m_hWnd, text.id, text.key, kStrings, text.key, file);
}

void CStrukturbaumDlg::SetUpMenu() {
  menu_.LoadMenu(kMenu);
  const std::string caption = qv::ReadProfileString(dbIni_, "Sage", "Sage", "");
  // A [Sage] "Sage" caption under 2 characters removes the transfer item; otherwise the item shows
  // that caption.
  if (caption.size() < 2) {
    menu_.RemoveMenu(40023, MF_BYCOMMAND);
  } else {
    menu_.ModifyMenu(40023, MF_BYCOMMAND | MF_STRING, 40023, caption.c_str());
  }
  SetMenu(&menu_);
}

void CStrukturbaumDlg::AddColumns() {
  // Column 0 holds the group's name; the field columns follow it.
  treeList.AddColumn("Baugruppe", 60);
  treeList.SetColumn222(0, FALSE);
  treeList.SetColumnDataType(0, 0);
  const std::string view = bom::LastView(dbIni_);
  for (std::size_t i = 1; i <= viewFields_.size(); ++i) {
    const int field = viewFields_[i - 1];
    // The equal-count field gets no column of its own.
    if (field != bom::kFieldEqualCount) {
      const short column = treeList.AddColumn(bom::FieldName(dbIni_, field, bom::FieldReader::List), 60);
      treeList.SetColumn222(column, TRUE);
      treeList.SetColumnDataType(column, static_cast<short>(bom::FieldTypeOf(dbIni_, field)));
    }
    // The width of column i - 1 comes from the view's stored tree width number i.
    treeList.SetColumnWidth(static_cast<short>(i - 1),
                            static_cast<short>(bom::TreeColumnWidth(dbIni_, view, static_cast<int>(i))));
  }
}

void CStrukturbaumDlg::AddRows() {
  // The last item of each level that holds further levels: the parent of the items of the level below it.
  std::vector<HTREEITEM> parents;
  // The vector is indexed by level, and each slot holds the item that is parent of the next items
  // at that level.
  const INT_PTR count = entries.GetSize();
  for (INT_PTR index = 0; index < count; ++index) {
    const CMyStkListe& entry = *entries[index];
    const int nextLevel = index + 1 < count ? entries[index + 1]->level : entry.level;
    HTREEITEM parent = TVI_ROOT;
    // The parent is used only if an earlier item one level up had children. For example, with
    // levels 1, 2, 2, 1 both level-2 items go under the first; a level above 1 with no slot goes
    // to the root.
    if (entry.level > 1 && static_cast<std::size_t>(entry.level) < parents.size() &&
        parents[static_cast<std::size_t>(entry.level)] != nullptr) {
      parent = parents[static_cast<std::size_t>(entry.level)];
    }
    const long row = treeList.AddRow(entry.macroName, RowSequenceNumber(index), static_cast<short>(entry.level));
    treeList.SetRowKeyText(row, entry.displayKey);

    // For balloons the host is not asked about exclusive insertion.
    const int exclusive = entry.isBalloon == 1 ? 0 : HostIsMacroExclusive(entry.elementHandle);
    bool assembly = false;
    const int picture = PictureOf(entry, nextLevel, exclusive, assembly);
    treeList.SetRowPicture(row, static_cast<short>(picture));
    // Assembly rows get kAssemblyColour as their background.
    if (assembly) treeList.SetRowBackColour(row, kAssemblyColour);

    std::string summary;
    // Field cells start at index 2. In the summary each field's text is followed by two line
    // breaks, while the equal-count field adds a single one.
    short cell = 2;
    for (const int field : viewFields_) {
      if (field == bom::kFieldEqualCount) {
        summary += "\n";
        continue;
      }
      const std::string text = FieldText(entry, field);
      treeList.SetCellText(row, cell++, text);
      summary += text;
      summary += "\n\n";
    }
    treeList.SetRowSummaryText(summary);
    // The row data is the entry index, which OnTreeListClick reads back.
    treeList.SetRowData(row, static_cast<long>(index));

    // A part without a position number shows icon 15013, the image list's picture 0 (its picture 4 is the
    // balloon's icon).
    const int image = picture == 4 ? 0 : picture;
    const HTREEITEM item = tree.InsertItem(entry.macroName.c_str(), image, image, parent);
    tree.SetItemData(item, static_cast<DWORD_PTR>(index));
    // An entry with deeper entries after it becomes parent for level + 1; the vector grows as
    // needed, and empty slots are null.
    if (entry.level < nextLevel) {
      const std::size_t below = static_cast<std::size_t>(entry.level) + 1;
      if (parents.size() <= below) parents.resize(below + 1, nullptr);
      parents[below] = item;
    }
    // The start entry's row is made current as soon as it exists.
    if (index == startEntry) treeList.SetCurrentRow(row);
  }
}

void CStrukturbaumDlg::LayOut(int cx, int cy, int smallestHeight) {
  // Widths under 300 become 300; heights under 350 become smallestHeight, which is 450 from
  // FillTree and 350 from OnSize. For example, a height of 200 from OnSize becomes 350.
  if (cx < 300) cx = 300;
  if (cy < 350) cy = smallestHeight;
  auto place = [&](int id, int left, int top, int right, int bottom) {
    if (CWnd* control = GetDlgItem(id)) control->MoveWindow(left, top, right - left, bottom - top);
  };
  int top = 3;
  // Eleven buttons, 110 pixels wide, 10 from the right edge; their tops run 3, 33, ... up to 303.
  for (const int id : kButtonColumn) {
    place(id, cx - 120, top, cx - 10, top + 25);
    top += 30;
  }
  place(IDOK, cx - 120, cy - 70, cx - 10, cy - 45);
  place(IDCANCEL, cx - 120, cy - 35, cx - 10, cy - 10);
  // Both lists keep their left and top edges; their right edge sits 130 from the width and their
  // bottom 45 from the height.
  for (const int id : {kTreeListId, kTreeId}) {
    RECT rect{};
    GetDlgItem(id)->GetWindowRect(&rect);
    place(id, rect.left, rect.top, cx - 130, cy - 45);
  }
  RECT edit{};
  GetDlgItem(kNameEdit)->GetWindowRect(&edit);
  // The name edit spans from 35 to 10 above the bottom, under the lists.
  place(kNameEdit, edit.left, cy - 35, cx - 130, cy - 10);
}

void CStrukturbaumDlg::OnSize(UINT, int cx, int cy) {
  // Skips the first resize after FillTree, which already laid out the controls.
  if (layoutReady == 0) {
    layoutReady = 1;
    return;
  }
  LayOut(cx, cy, 350);
  Invalidate();
}

CMyStkListe* CStrukturbaumDlg::SelectedEntry() const {
  // Returns null for -1 or any index outside the array.
  if (selectedEntry < 0 || selectedEntry >= entries.GetSize()) return nullptr;
  return entries[selectedEntry];
}

void CStrukturbaumDlg::SelectCurrentRow() { OnTreeListClick(treeList.GetCurrentRow()); }

void CStrukturbaumDlg::OnTreeListClick(long) {
  // The entry index comes from the current row's data, not from the row number.
  selectedEntry = static_cast<int>(treeList.GetRowData(treeList.GetCurrentRow()));
  // The hidden tree follows the visible one: its item of the entry becomes the selected one.
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr;) {
    if (static_cast<int>(tree.GetItemData(item)) == selectedEntry) {
      tree.SelectItem(item);
      break;
    }
    HTREEITEM next = tree.GetChildItem(item);
    while (next == nullptr && item != nullptr) {
      next = tree.GetNextSiblingItem(item);
      if (next == nullptr) item = tree.GetParentItem(item);
    }
    item = next;
  }
}

void CStrukturbaumDlg::OnTreeListDoubleClick(long row) {
  OnTreeListClick(row);
  OnPositionAnzeigen();
}

void CStrukturbaumDlg::OnTreeSelChanged(NMHDR* header, LRESULT*) {
  const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
  // Selecting a tree item sets selectedEntry and shows the item's text in the name edit.
  selectedItem = change->itemNew.hItem;
  if (selectedItem == nullptr) return;
  selectedEntry = static_cast<int>(tree.GetItemData(selectedItem));
  SetDlgItemText(kNameEdit, tree.GetItemText(selectedItem));
}

void CStrukturbaumDlg::OnPositionAnzeigen() {
  const CMyStkListe* entry = SelectedEntry();
  if (entry == nullptr) return;
  // Shows the entry's data in the capture dialog, without an OK button.
  CPosErfassung capture(this);
  capture.ClearExtraFields();
  capture.showOk = 0;
  // [Felder] "Anz" sets the number of fields, 8 if the key is absent.
  capture.extraCount = static_cast<int>(GetPrivateProfileIntA("Felder", "Anz", 8, dbIni_.c_str()));
  capture.position = entry->position;
  capture.unit = entry->unit;
  capture.quantity = entry->quantity;
  capture.equalCount = 0;
  capture.level = entry->level;
  capture.type = entry->type;
  capture.locked = entry->locked;
  capture.designation = entry->designation;
  capture.norm = entry->norm;
  // Copies fields 9 up to Anz, and at most kMaxExtraFields of them; with the default of 8 none is
  // copied, and with 12 fields 9 to 12 are copied.
  for (int field = bom::kFirstExtraField;
       field <= capture.extraCount && field - bom::kFirstExtraField < CPosErfassung::kMaxExtraFields; ++field) {
    capture.extraValues[field - bom::kFirstExtraField] = entry->ExtraField(field);
  }
  capture.DoModal();
}

// The command places a balloon for selectedEntry after the dialog closes.
void CStrukturbaumDlg::OnPositionZeichnen() { EndDialog(kResultBalloon); }

void CStrukturbaumDlg::OnSelektieren() {
  // startEntry is saved so the next round opens on the same row.
  startEntry = selectedEntry;
  EndDialog(kResultSelect);
}

void CStrukturbaumDlg::OnAnzeigen() {
  startEntry = selectedEntry;
  EndDialog(kResultShow);
}

void CStrukturbaumDlg::OnLoeschen() {
  const CMyStkListe* entry = SelectedEntry();
  if (entry == nullptr) return;
  treeList.Operation161(startEntry);
  // The group is deleted in the drawing and its row is removed from the list; the entry itself
  // stays in the array.
  HostDeleteGroup(entry->elementHandle);
  HostFinishChanges();
  treeList.RemoveCurrentRow();
  // selectedEntry follows the row that is current after the removal.
  selectedEntry = static_cast<int>(treeList.GetRowData(treeList.GetCurrentRow()));
}

void CStrukturbaumDlg::OnUmbenennen() {
  CMyStkListe* entry = SelectedEntry();
  if (entry == nullptr) return;
  auto text = [](const char* key, const char* def) { return bom::LanguageText(kStrings, key, def); };
  const std::string caption = text("12", "Hinweis");
  const std::string second = text("14", "Exclusive Bauteile können nicht umbenannt werden,");
  const std::string third = text("15", "da diese mit der Macro-Datei auf Ihrem Datenträger referenziert sind!");
  // Groups inserted as exclusive cannot be renamed.
  if (HostIsMacroExclusive(entry->elementHandle) == 1) {
    const std::string first = text("13", "Das ausgewählte Bauteil (Macro) ist exclusiv eingefügt wurden.");
    MessageBoxA(m_hWnd, (first + "\n" + second + "\n" + third).c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  // For a nested entry, only the nearest level-1 entry above it is checked: the loop skips deeper
  // entries and stops at the first level-1 one.
  if (entry->level > 1) {
    for (int i = selectedEntry - 1; i >= 0; --i) {
      if (entries[i]->level > 1) continue;
      if (HostIsMacroExclusive(entries[i]->elementHandle) == 1) {
        const std::string first = text("16", "Macro gehört einer exclusiv eingefügten Baugruppe (Macro) an!");
        MessageBoxA(m_hWnd, (first + "\n\n" + second + "\n" + third).c_str(), caption.c_str(),
                    MB_OK | MB_ICONINFORMATION);
        return;
      }
      break;
    }
  }
  // The new name goes to the host with the group's block: one larger than the host takes back would lose its end.
  ElementRecord record{};
  SideBlock side{};
  // The group's record is read so it can be written back with the new name.
  HostReadElement(entry->elementHandle, &record, GetSharedBuffer(), kReadInfoBytes, &side);
  if (!qv::GoesBackWhole(record, kReadInfoBytes)) {
    const std::string why =
        qv::BlockTooLargeText("\"" + entry->macroName + "\"") + "\nDie Baugruppe wird nicht umbenannt.";
    MessageBoxA(m_hWnd, why.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  CBaugruppenname naming(this);
  naming.name = entry->macroName;
  if (naming.DoModal() != IDOK) return;
  entry->macroName = naming.name;
  const std::string name = naming.name;
  // The host keeps group names in OEM; this copy is what the header points to until the host took it.
  const std::string oemName = qv::AnsiToOem(name);
  // The header points into oemName, which lives until the end of the function and so outlasts
  // HostUpdateElement.
  record.As<MacroHeaderData>().name = oemName.c_str();
  // The handle is replaced by the one the host returns.
  entry->elementHandle = HostUpdateElement(&record, &side);
  HostFinishChanges();
  if (selectedItem != nullptr) tree.SetItemText(selectedItem, name.c_str());
  // Cell 1 of the current row shows the new name.
  treeList.SetCellText(treeList.GetCurrentRow(), 1, name);
}

void CStrukturbaumDlg::OnExternBearbeiten() {
  const CMyStkListe* entry = SelectedEntry();
  if (entry == nullptr) return;
  if (!qv::FitsBetweenQuotes(entry->macroName)) {
    AfxMessageBox("Der Macroname enthält ein Anführungszeichen oder ein Steuerzeichen;\n"
                  "die Baugruppe kann nicht extern bearbeitet werden.",
                  MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (HostIsMacroExclusive(entry->elementHandle) != 1) {
    MessageBoxA(m_hWnd, "Baugruppe ist nicht exclusiv eingefügt und \nkann später nicht aktualisiert werden!",
                "Hinweis", MB_OK | MB_ICONINFORMATION);
  }
  // The path of the macro is passed in double quotes after "Exec wcp,".
  const std::string command = std::string("Exec wcp,") + k3dProgram + " " + qv::QuotedPath(entry->macroName);
  if (HostExecuteCommand(command.c_str()) == 0) qv::SayProgramNotStarted(k3dProgram);
}

void CStrukturbaumDlg::OnZeichnungNeuLaden() {
  // The drawing's path (ANSI, as the host hands it) goes between double quotes into "PrtLoad": a name the host cut,
  // or one that cannot stand between quotes, would load another drawing, or none.
  const std::string name = qv::CurrentDrawingPath();
  // A path that may have been cut is reported first, even when it also contains a quote.
  if (qv::DrawingPathMayBeCut(name) || !qv::FitsBetweenQuotes(name)) {
    const std::string why =
        qv::DrawingPathMayBeCut(name)
            ? qv::DrawingPathTooLongText(name)
            : "Der Pfad der Zeichnung enthält ein Anführungszeichen oder ein Steuerzeichen:\n" + name;
    AfxMessageBox(why + "\nDie Zeichnung wird nicht neu geladen.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Loading the file again after a save that failed would throw away every change made since it was written.
  if (HostExecuteCommand("PrtSave") == 0) {
    AfxMessageBox("Die Zeichnung \"" + name + "\" kann nicht gespeichert werden;\n"
                  "sie wird nicht neu geladen.",
                  MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A drawing the host does not load leaves the drawing as it was saved, and the entries with it.
  if (HostExecuteCommand(("PrtLoad " + qv::QuotedPath(name)).c_str()) == 0) {
    AfxMessageBox("Die Zeichnung \"" + name + "\" kann nicht neu geladen werden.",
                  MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The entries hold the handles of the drawing as it was: the command collects the reloaded drawing anew.
  startEntry = selectedEntry;
  EndDialog(kResultReloaded);
}

void CStrukturbaumDlg::OnAlleBaugruppen() {
  // The list is cleared and filled again from the same entries, as on first opening.
  treeList.ClearTree();
  FillTree();
}

void CStrukturbaumDlg::OnStrukturliste() { BuildStructureList(); }

void CStrukturbaumDlg::OnListeDrucken() { treeList.PrintList(); }

void CStrukturbaumDlg::OnHilfe() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

BOOL CStrukturbaumDlg::OnHelpInfo(HELPINFO* helpInfo) {
  OnHilfe();
  return CDialog::OnHelpInfo(helpInfo);
}

void CStrukturbaumDlg::OnInfo() {
  CInfoDlg about(this);
  about.DoModal();
}

void CStrukturbaumDlg::OnOK() {
  EndDialog(IDOK);
  const std::string view = bom::LastView(dbIni_);
  const std::string section = bom::ViewSection(view);
  // The columns' widths and the window's place in one write of the file.
  const RememberedEntries save(dbIni_);
  // For each k from 1 to the number of fields minus 1, the width of column k is written under key
  // k + 1; for example, with 4 fields keys 2 to 4 hold the widths of columns 1 to 3.
  for (int k = 1; k < static_cast<int>(viewFields_.size()); ++k) {
    WritePrivateProfileStringA(section.c_str(), ("BreiteStrukturBaum_" + std::to_string(k + 1)).c_str(),
                               std::to_string(treeList.GetColumnWidth(static_cast<short>(k))).c_str(),
                               dbIni_.c_str());
  }
  RECT rect{};
  GetWindowRect(&rect);
  // Written under the same keys that FillTree reads the window's place from.
  const std::pair<const char*, LONG> sides[] = {
      {"PosLeft", rect.left}, {"PosTop", rect.top}, {"PosRight", rect.right}, {"PosBottom", rect.bottom}};
  for (const auto& [key, value] : sides) {
    WritePrivateProfileStringA(kWindowSection, key, std::to_string(value).c_str(), dbIni_.c_str());
  }
}
