// Kelvrin's position dialog.
#include "mech/positions/position_dialog.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/config_dateien.h"
#include "foundation/hand_over.h"
#include "hostapi/host_functions.h"
#include "mech/positions/equal_part_values.h"
#include "mech/positions/position_erfassen.h"
#include "mech/positions/position_list.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/position_write_back.h"
#include "mech/positions/positionsverschiebung.h"
#include "mech/positions/work_files.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typed_number.h"
#include "platform/profile.h"

// The position dialog shows the parts of a macros file, one list row per file section, and lets
// the user edit, swap, renumber, shift and requantify them. Each handler changes the file inside a
// HandOver and updates the list only once Written confirms the commit, so the list never shows
// edits the file did not take. Every row stores its section number as item data, which is how each
// handler gets from a row back to its part. Start, step and the quantity mode come from the module
// profile in the constructor and go back to it whenever they read as counts. OK saves the column
// order and settings, then writes the parts back; Structure and Grouped end the dialog with reopen
// set to 1 after a committed view change.
IMPLEMENT_DYNAMIC(CPosition, CDialog)

namespace {

using kelvrin::MacrosFile;

constexpr const char* kHelpTopic = "::/WordDocuments/dbinfoerzeugen.htm";
// The caption prefix of the module profile is read with this many characters at most.
constexpr int kDialogCaptionBytes = 128;
// The step between numbers is checked on OK.
constexpr int kLowestStep = 1;
// The step range checked by DDV_MinMaxInt in DoDataExchange, so OK refuses a step of 0 or of 10000
// and keeps the dialog open.
constexpr int kHighestStep = 9999;
// "Größe" in code page 1252.
constexpr const char* kSize = "Gr\xF6\xDF" "e";

// Builds the layout in dialog units: the tool buttons and the current-position field along the
// top, the report list in the middle, and help, settings, OK and Cancel along the bottom. The
// three hidden buttons at the end are created but never shown.
qv::DialogTemplate PositionTemplate() {
  using qv::ControlKind;
  using D = CPosition;
  qv::DialogTemplate t{D::kTemplateId, "Position", {0, 0, 454, 159}, {}};
  auto add = [&t](qv::ControlTemplate c) { t.controls.push_back(std::move(c)); };
  add({D::kEdit, ControlKind::PushButton, "&Bearbeiten", WS_TABSTOP, {7, 7, 38, 16}});
  add({D::kSwapUp, ControlKind::PushButton, "Tausch vor", WS_TABSTOP, {49, 7, 41, 16}});
  add({D::kSwapDown, ControlKind::PushButton, "Tausch zurück", WS_TABSTOP, {94, 7, 50, 16}});
  add({D::kShift, ControlKind::PushButton, "Verschieben >", WS_TABSTOP, {148, 7, 49, 16}});
  add({D::kRenumber, ControlKind::PushButton, "Nummerierung neu", WS_TABSTOP, {202, 7, 64, 16}});
  add({D::kStructure, ControlKind::PushButton, "Struktur", WS_TABSTOP, {269, 7, 31, 16}});
  add({D::kGrouped, ControlKind::PushButton, "Menge", WS_TABSTOP, {302, 7, 33, 16}});
  add({D::kQuantities, ControlKind::PushButton, "Menge akt.", WS_TABSTOP, {338, 7, 48, 16}});
  add({1037, ControlKind::Static, "akt. Position", 0, {390, 10, 28, 8}});
  add({D::kPosText, ControlKind::Edit, "", WS_TABSTOP, {421, 7, 26, 14}});
  add({D::kList, ControlKind::ListView, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
       {7, 31, 440, 101}});
  add({D::kHelp, ControlKind::PushButton, "&Hilfe", WS_TABSTOP, {7, 138, 50, 14}});
  add({D::kAutoQuantity, ControlKind::CheckBox, "Menge automatisch", WS_TABSTOP, {62, 138, 81, 14}});
  add({1038, ControlKind::Static, "Start", 0, {149, 140, 26, 8}});
  add({D::kStart, ControlKind::Edit, "", WS_TABSTOP, {179, 138, 23, 14}});
  add({1039, ControlKind::Static, "Schrittweite", 0, {209, 140, 44, 8}});
  add({D::kStep, ControlKind::Edit, "", WS_TABSTOP, {257, 138, 23, 14}});
  add({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {339, 138, 50, 14}});
  add({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {397, 138, 50, 14}});
  add({1013, ControlKind::PushButton, "", qv::kHidden, {0, 0, 10, 10}});
  add({1029, ControlKind::PushButton, "&Optionen", qv::kHidden, {0, 0, 10, 10}});
  add({1024, ControlKind::PushButton, "", qv::kHidden, {0, 0, 10, 10}});
  return t;
}

// A 16-character buffer holds any 32-bit int with its sign: -2147483648 needs 11 characters plus
// the terminator.
std::string CellNumberText(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  return text;
}

// Writes into the [Einstellungen] section of the module profile, the same section the constructor
// reads with ProfileInt, so a stored value returns the next time the dialog opens.
void WriteSetting(const char* key, const std::string& value) {
  WritePrivateProfileStringA("Einstellungen", key, value.c_str(), kelvrin::ModuleProfile().c_str());
}

// The controls that follow the dialog's lower edge: id, left and right edge (right < 0: from the width).
struct BottomControl {
  int id;
  int left;
  int right;
};
// Example with a client width cx of 600: Cancel spans 520 to 595 and OK spans 435 to 510, while
// Help stays at 10 to 85 however wide the dialog gets.
constexpr BottomControl kBottomControls[] = {
    {IDCANCEL, -80, -5}, {IDOK, -165, -90}, {CPosition::kHelp, 10, 85},  {CPosition::kAutoQuantity, 95, 225},
    {1038, 225, 250},     {CPosition::kStart, 260, 295}, {1039, 305, 365}, {CPosition::kStep, 375, 410},
};

}  // namespace

// The settings are read before the window exists, so the first data exchange shows them. The step
// field is mapped to both change and kill focus, so each keystroke that forms a valid count is
// saved at once.
CPosition::CPosition(std::string macrosPath, CWnd* parent)
    : CDialog(PositionTemplate(), parent), macrosPath_(std::move(macrosPath)) {
  startValue = kelvrin::ProfileInt("Einstellungen", "Startwert", 1);
  stepValue = kelvrin::ProfileInt("Einstellungen", "Schrittweite", 1);
  autoQuantity = kelvrin::ProfileInt("Einstellungen", "AutoMenge", 0);
  MapNotify(kList, LVN_ITEMCHANGED, &CPosition::OnItemChanged);
  MapNotify(kList, NM_DBLCLK, &CPosition::OnDoubleClick);
  MapClick(kEdit, &CPosition::OnEditButton);
  MapClick(kSwapUp, &CPosition::OnSwapUp);
  MapClick(kSwapDown, &CPosition::OnSwapDown);
  MapClick(kRenumber, &CPosition::OnRenumber);
  MapClick(kShift, &CPosition::OnShift);
  MapClick(kQuantities, &CPosition::OnQuantities);
  MapClick(kStructure, &CPosition::OnStructure);
  MapClick(kGrouped, &CPosition::OnGrouped);
  MapClick(kAutoQuantity, &CPosition::OnAutoQuantity);
  MapKillFocus(kStart, &CPosition::OnKillStart);
  MapKillFocus(kStep, &CPosition::OnStepChanged);
  MapChange(kStep, &CPosition::OnStepChanged);
  MapClick(kHelp, &CPosition::OnHelpButton);
}

// Copies only the three settings; the list, the selection and reopen stay as this object has them.
void CPosition::KeepSettingsOf(const CPosition& closed) {
  startValue = closed.startValue;
  stepValue = closed.stepValue;
  autoQuantity = closed.autoQuantity;
}

// On a failed commit, reopen is cleared and the dialog is cancelled, so OnOK's write-back never
// runs. Callers must return at once on false, because the list must not show the rejected edits.
bool CPosition::Written(HandOver& edits) {
  if (edits.Commit()) return true;
  reopen = 0;
  EndDialog(IDCANCEL);
  return false;
}

// On a save, a step outside 1..9999 fails validation and OnOK keeps the dialog open. posText only
// mirrors the selected row's number.
void CPosition::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kList, list);
  DDX_Text(pDX, kPosText, posText);
  DDX_Text(pDX, kStart, startValue);
  DDX_Text(pDX, kStep, stepValue);
  DDV_MinMaxInt(pDX, stepValue, kLowestStep, kHighestStep);
}

BOOL CPosition::OnInitDialog() {
  CDialog::OnInitDialog();
  char caption[kDialogCaptionBytes] = {};
  GetPrivateProfileStringA("VERSION", "Caption", "", caption, kDialogCaptionBytes, kelvrin::ModuleProfile().c_str());
  // The caption is the profile's prefix (empty when it is missing), then "- ", then text 1 of
  // section "116".
  SetWindowText(std::string(caption) + "- " + kelvrin::PositionText("116", "1", ""));
  // Each pair is a control id and its text key in section "116". The key also serves as the
  // fallback, so a missing text shows its number; kEdit, for example, gets key "2".
  const int buttons[][2] = {{kEdit, 2},      {kSwapUp, 3},      {kSwapDown, 4}, {kShift, 5},
                            {kRenumber, 6},  {kQuantities, 7},  {1037, 8},      {kAutoQuantity, 9},
                            {1038, 10},      {1039, 11}};
  for (const auto& b : buttons) {
    const std::string key = CellNumberText(b[1]);
    SetDlgItemText(b[0], kelvrin::PositionText("116", key.c_str(), key.c_str()));
  }
  SetDlgItemText(kHelp, kelvrin::PositionText("Generell", "4", "Hilfe"));
  SetDlgItemText(IDOK, kelvrin::PositionText("Generell", "1", "OK"));
  SetDlgItemText(IDCANCEL, kelvrin::PositionText("Generell", "2", "Abbrechen"));
  CheckDlgButton(kAutoQuantity, autoQuantity == 1 ? BST_CHECKED : BST_UNCHECKED);

  // The column headers use keys 12 upward in section "116", with the key itself as the fallback.
  for (int column = 0; column < kelvrin::kPositionColumns; ++column) {
    const std::string key = CellNumberText(12 + column);
    list.InsertColumn(column, kelvrin::PositionText("116", key.c_str(), key.c_str()).c_str());
  }
  // A saved column order is applied only when it can be read; otherwise the columns keep their
  // insertion order.
  if (const auto order = kelvrin::ReadColumnOrder(kelvrin::WorkFilePath(kelvrin::kColumnFile))) {
    list.SetColumnOrderArray(kelvrin::kPositionColumns, order->data());
  }

  const MacrosFile file(macrosPath_);
  // The rows write the designations, norms and quantities they show, which the write-back reads.
  HandOver shown(macrosPath_);
  const std::vector<kelvrin::PositionRow> rows = kelvrin::ReadPositionRows(file, autoQuantity);
  // When the file does not take the shown values, the dialog is already ending with IDCANCEL, and
  // the list is left empty.
  if (!Written(shown)) return TRUE;
  for (const kelvrin::PositionRow& row : rows) {
    const int item = list.InsertItem(list.GetItemCount(), row.cells[0].c_str());
    for (int column = 1; column < kelvrin::kPositionColumns; ++column) {
      list.SetItemText(item, column, row.cells[static_cast<std::size_t>(column)]);
    }
    // The row keeps its section number; every handler reaches the part through this value, never
    // through the row's position.
    list.SetItemData(item, static_cast<DWORD_PTR>(row.section));
  }
  for (int column = 0; column < kelvrin::kPositionColumns; ++column) {
    list.SetColumnWidth(column, LVSCW_AUTOSIZE);
    list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
  }
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
  return TRUE;
}

// Every item change notification sets selectedRow and shows that row's position number in the
// small field above the list.
void CPosition::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  selectedRow = change->iItem;
  SetDlgItemText(kPosText, list.GetItemText(selectedRow, kelvrin::kColPos));
  *result = 0;
}

void CPosition::OnDoubleClick(NMHDR* /*header*/, LRESULT* result) {
  EditRow(true);
  *result = 0;
}

// Works on the selection mark and does nothing when no row is marked. Quantity is parsed with
// atoi, so a non-numeric cell opens as 0. Only a double click shows the lock box, and only then is
// the lock mark read and written.
void CPosition::EditRow(bool withLock) {
  const int row = list.GetSelectionMark();
  if (row < 0 || row >= list.GetItemCount()) return;
  const int section = static_cast<int>(list.GetItemData(row));
  const MacrosFile file(macrosPath_);
  std::array<std::string, kelvrin::kPositionColumns> shown;
  for (int column = 0; column < kelvrin::kPositionColumns; ++column) shown[column] = list.GetItemText(row, column);
  auto edit = std::make_unique<CPositionErfassen>(this);
  edit->hideLock = withLock ? 0 : 1;
  edit->position = shown[kelvrin::kColPos];
  edit->unit = shown[kelvrin::kColUnit];
  edit->productType = shown[kelvrin::kColType];
  edit->quantity = std::atoi(shown[kelvrin::kColQuantity].c_str());
  edit->level = shown[kelvrin::kColLevel];
  edit->name = shown[kelvrin::kColDesignation];
  edit->norm = shown[kelvrin::kColNorm];
  edit->articleNumber = shown[kelvrin::kColIdnr];
  edit->material = shown[kelvrin::kColMaterial];
  edit->weight = shown[kelvrin::kColWeight];
  edit->remark = shown[kelvrin::kColRemark];
  edit->drawing = shown[kelvrin::kColDrawing];
  edit->partsList = shown[kelvrin::kColPartsList];
  // The "von" field shows the counted quantity from the file, which the edit cannot change.
  edit->of = file.GetInt(section, "Anzahlgez");
  if (withLock) {
    // A part opens as locked when either lock key holds 1; only Gesperrt-1 is written back.
    edit->locked = file.GetInt(section, "Gesperrt") == 1 || file.GetInt(section, "Gesperrt-1") == 1 ? 1 : 0;
  }
  if (edit->DoModal() != IDOK) return;

  // The row as the edit leaves it; the counted quantity stays.
  std::array<std::string, kelvrin::kPositionColumns> typed = shown;
  typed[kelvrin::kColPos] = edit->position;
  typed[kelvrin::kColQuantity] = CellNumberText(edit->quantity);
  typed[kelvrin::kColUnit] = edit->unit;
  typed[kelvrin::kColDesignation] = edit->name;
  typed[kelvrin::kColNorm] = edit->norm;
  typed[kelvrin::kColIdnr] = edit->articleNumber;
  typed[kelvrin::kColMaterial] = edit->material;
  typed[kelvrin::kColWeight] = edit->weight;
  typed[kelvrin::kColRemark] = edit->remark;
  typed[kelvrin::kColDrawing] = edit->drawing;
  typed[kelvrin::kColPartsList] = edit->partsList;
  typed[kelvrin::kColLevel] = edit->level;
  typed[kelvrin::kColType] = edit->productType;

  HandOver edits(macrosPath_);
  file.Set(section, "POS", edit->position);
  file.Set(section, "Einheit", edit->unit);
  file.Set(section, "Typ", edit->productType);
  file.Set(section, "Ebene", edit->level);
  file.Set(section, "Bezeichnung", edit->name);
  file.Set(section, "Norm", edit->norm);
  // The article number goes both under this key and under IDNR.
  file.Set(section, kSize, edit->articleNumber);
  file.Set(section, "Werkstoff", edit->material);
  file.Set(section, "Gewicht", edit->weight);
  file.Set(section, "Bemerkung", edit->remark);
  file.Set(section, "Zeichnung", edit->drawing);
  file.Set(section, "Stueckliste", edit->partsList);
  file.SetInt(section, "Anzahl", edit->quantity);
  file.Set(section, "IDNR", edit->articleNumber);
  if (withLock) file.SetInt(section, "Gesperrt-1", edit->locked);
  // What the user typed goes to every equal part of the row, also a value typed as the row showed it; what the
  // user left, each keeps its own of.
  std::array<bool, kelvrin::kPositionColumns> typedInto{};
  // Pairs each list column with its edit control, so the flags NoteTypedFields receives are
  // indexed by column and set only for the fields the user touched.
  const std::pair<int, int> fields[] = {
      {kelvrin::kColUnit, CPositionErfassen::kUnit},         {kelvrin::kColType, CPositionErfassen::kProductType},
      {kelvrin::kColLevel, CPositionErfassen::kLevel},       {kelvrin::kColWeight, CPositionErfassen::kWeight},
      {kelvrin::kColDrawing, CPositionErfassen::kDrawing},   {kelvrin::kColPartsList, CPositionErfassen::kPartsList},
      {kelvrin::kColPos, CPositionErfassen::kPosition},      {kelvrin::kColQuantity, CPositionErfassen::kQuantity},
      {kelvrin::kColDesignation, CPositionErfassen::kName},  {kelvrin::kColNorm, CPositionErfassen::kNorm},
      {kelvrin::kColIdnr, CPositionErfassen::kArticleNumber}, {kelvrin::kColMaterial, CPositionErfassen::kMaterial},
      {kelvrin::kColRemark, CPositionErfassen::kRemark}};
  for (const auto& [column, id] : fields) typedInto[static_cast<std::size_t>(column)] = edit->Typed(id);
  kelvrin::NoteTypedFields(file, section, typedInto);
  // The row is redrawn only after the commit, and only for the columns up to kColType.
  if (!Written(edits)) return;

  for (int column = 0; column <= kelvrin::kColType; ++column) list.SetItemText(row, column, typed[column]);
}

// Reads the section's row from the file again, so the row shows exactly what the file holds and
// keeps that section as its item data.
void CPosition::ShowRow(int row, int section) {
  const kelvrin::PositionRow shown = kelvrin::RowOfSection(MacrosFile(macrosPath_), section);
  for (int column = 0; column < kelvrin::kPositionColumns; ++column) {
    list.SetItemText(row, column, shown.cells[static_cast<std::size_t>(column)]);
  }
  list.SetItemData(row, static_cast<DWORD_PTR>(section));
}

// A direction of -1 swaps with the row above, +1 with the row below; from row 3, for example,
// swapping up pairs it with row 2. Nothing happens at either end of the list or when either row's
// item data is 0.
void CPosition::SwapRows(int direction) {
  const int row = selectedRow;
  const int other = row + direction;
  if (row < 0 || row >= list.GetItemCount() || other < 0 || other >= list.GetItemCount()) return;
  const int selected = static_cast<int>(list.GetItemData(row));
  const int neighbour = static_cast<int>(list.GetItemData(other));
  if (selected == 0 || neighbour == 0) return;
  const MacrosFile file(macrosPath_);
  {
    // Both numbers in one write: a file that took one of them would give two parts the same number.
    HandOver edits(macrosPath_);
    const std::string selectedPos = file.Get(selected, "POS");
    file.Set(selected, "POS", file.Get(neighbour, "POS"));
    file.Set(neighbour, "POS", selectedPos);
    if (!Written(edits)) return;
  }
  // Both rows change places with their parts, so each row shows one part whole.
  ShowRow(other, selected);
  // The sections trade rows, so the selection moves to the other row and stays on the same part.
  ShowRow(row, neighbour);
  list.SetItemState(other, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.SetSelectionMark(other);
  list.EnsureVisible(other, FALSE);
}

// Both fields are read before either is stored, so a bad step also leaves the old start in place.
bool CPosition::StoreStartAndStep() {
  const std::optional<int> start = qv::TakeTypedCount(m_hWnd, kStart);
  if (!start) return false;
  const std::optional<int> step = qv::TakeTypedCount(m_hWnd, kStep);
  if (!step) return false;
  startValue = *start;
  stepValue = *step;
  WriteSetting("Startwert", CellNumberText(startValue));
  WriteSetting("Schrittweite", CellNumberText(stepValue));
  return true;
}

// Numbers the rows in list order as start + row × step; with start 10 and step 5 the rows get 10,
// 15, 20. Each number is written under the row's section, and the list shows them only after the
// commit.
void CPosition::OnRenumber() {
  if (!StoreStartAndStep()) return;
  const MacrosFile file(macrosPath_);
  HandOver edits(macrosPath_);
  std::vector<std::string> numbers;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    numbers.push_back(CellNumberText(startValue + row * stepValue));
    file.Set(static_cast<int>(list.GetItemData(row)), "POS", numbers.back());
  }
  if (!Written(edits)) return;
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemText(row, kelvrin::kColPos, numbers[row]);
}

// The shift dialog opens with 1, and its sign is dropped, so -3 also adds 3. Rows from the
// selected one to the end get their POS plus the shift; a POS of "12" shifted by 2 becomes "14",
// and a non-numeric POS becomes 0 plus the shift. With no selection the shift starts at row 0.
void CPosition::OnShift() {
  if (!StoreStartAndStep()) return;
  auto shift = std::make_unique<CPositionsverschiebung>(this);
  shift->shift = 1;
  if (shift->DoModal() != IDOK) return;
  const int by = std::abs(shift->shift);
  const MacrosFile file(macrosPath_);
  HandOver edits(macrosPath_);
  std::vector<std::string> numbers;
  const int first = std::max(selectedRow, 0);
  for (int row = first; row < list.GetItemCount(); ++row) {
    const int section = static_cast<int>(list.GetItemData(row));
    numbers.push_back(CellNumberText(std::atoi(file.Get(section, "POS").c_str()) + by));
    file.Set(section, "POS", numbers.back());
  }
  if (!Written(edits)) return;
  for (int row = first; row < list.GetItemCount(); ++row) {
    list.SetItemText(row, kelvrin::kColPos, numbers[static_cast<std::size_t>(row - first)]);
  }
}

// Copies each part's counted quantity text into its quantity as it stands, then shows it in the
// quantity column.
void CPosition::OnQuantities() {
  const MacrosFile file(macrosPath_);
  HandOver edits(macrosPath_);
  std::vector<std::string> counted;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const int section = static_cast<int>(list.GetItemData(row));
    counted.push_back(file.Get(section, "Anzahlgez"));
    file.Set(section, "Anzahl", counted.back());
  }
  if (!Written(edits)) return;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    list.SetItemText(row, kelvrin::kColQuantity, counted[static_cast<std::size_t>(row)]);
  }
}

// The dialog is ended before the renumbering for the structure view, and reopen is set only when
// that renumbering was committed.
void CPosition::OnStructure() {
  if (!StoreStartAndStep()) return;
  EndDialog(IDOK);
  HandOver view(macrosPath_);
  kelvrin::NumberForStructureView(MacrosFile(macrosPath_), startValue, stepValue);
  if (Written(view)) reopen = 1;
}

// Clears the file for the grouped view; after a failed commit, Written has already cancelled the
// dialog with reopen at 0.
void CPosition::OnGrouped() {
  if (!StoreStartAndStep()) return;
  HandOver view(macrosPath_);
  kelvrin::ClearForGroupedView(MacrosFile(macrosPath_));
  if (!Written(view)) return;
  reopen = 1;
  EndDialog(IDOK);
}

// Only the flag and the profile change here; ReadPositionRows takes the mode when the rows are
// next read.
void CPosition::OnAutoQuantity() {
  autoQuantity = IsDlgButtonChecked(kAutoQuantity) == BST_CHECKED ? 1 : 0;
  WriteSetting("AutoMenge", autoQuantity == 1 ? "1" : "0");
}

// Leaving or typing keeps a count in the settings; a text that is none stays in the field unwritten, for the
// numbering and OK to refuse.
void CPosition::OnKillStart() {
  CString text;
  GetDlgItemText(kStart, text);
  if (const std::optional<int> start = qv::ReadTypedCount(text)) WriteSetting("Startwert", CellNumberText(*start));
}

// Runs on every edit change and again when the field loses focus; a text that does not read as a
// count writes nothing.
void CPosition::OnStepChanged() {
  CString text;
  GetDlgItemText(kStep, text);
  if (const std::optional<int> step = qv::ReadTypedCount(text)) WriteSetting("Schrittweite", CellNumberText(*step));
}

// Reads the help path on each call, so a changed configuration takes effect without reopening the
// dialog.
void CPosition::OnHelpButton() {
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kHelpTopic);
}

BOOL CPosition::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  OnHelpButton();
  return TRUE;
}

// The first size message after layoutReady is 0 is skipped and only arms the layout. Later sizes
// put the bottom controls 35 units above the lower edge at a height of 25, and stretch the list to
// 5 from the right edge and 45 from the bottom.
void CPosition::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (layoutReady == 0) {
    layoutReady = 1;
    return;
  }
  for (const BottomControl& c : kBottomControls) {
    const int left = c.left < 0 ? cx + c.left : c.left;
    const int right = c.right < 0 ? cx + c.right : c.right;
    if (CWnd* control = GetDlgItem(c.id)) control->MoveWindow(left, cy - 35, right - left, 25);
  }
  if (CWnd* listWindow = GetDlgItem(kList)) {
    RECT rect{};
    listWindow->GetWindowRect(&rect);
    listWindow->MoveWindow(rect.left, rect.top, cx - 5 - rect.left, cy - 45 - rect.top);
  }
  Invalidate();
}

// Resetting layoutReady makes the next opening skip its first size message again.
void CPosition::OnCancel() {
  layoutReady = 0;
  CDialog::OnCancel();
}

// Order: validate, end the dialog, save the column order, and stop with a host error if it cannot
// be written. Then save start and step, check the hand-over, and only then write the parts back
// into the drawing.
void CPosition::OnOK() {
  // The write-back waits for valid input: a refused field keeps the dialog open and writes nothing.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  layoutReady = 0;
  std::vector<int> order(kelvrin::kPositionColumns);
  list.GetColumnOrderArray(order.data(), kelvrin::kPositionColumns);
  if (!kelvrin::WriteColumnOrder(kelvrin::WorkFilePath(kelvrin::kColumnFile), order)) {
    kelvrin::ShowHostError(kelvrin::PositionHostText("116", "27", "Fehler:"),
                           kelvrin::PositionHostText("116", "26", "Konnte column.cfg nicht \x94" "ffnen!"));
    return;
  }
  WriteSetting("Startwert", CellNumberText(startValue));
  WriteSetting("Schrittweite", CellNumberText(stepValue));
  // The parts take what the list holds: never a list that did not take this command's edits.
  if (!HandOverUsable(macrosPath_)) return;
  kelvrin::WriteBackParts(MacrosFile(macrosPath_));
}
