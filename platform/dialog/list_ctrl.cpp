// CListCtrl: columns, rows, row states with their notifications, and the view's scrolling and hot row.
#include "platform/dialog/list_ctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/dialog/list_view.h"
#include "platform/dialog/window_functions.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

using qv::detail::WindowState;

namespace {

// The view's metrics for fitting columns and scrolling: an average character of the dialog font, the padding of
// a cell, the height of the heading and of a row, in pixels.
constexpr int kCharPixels = 7;
constexpr int kCellPaddingPixels = 12;
constexpr int kHeaderPixels = 20;
constexpr int kRowPixels = 17;

// Every method goes through this lookup, so a handle that is unknown, destroyed or of another
// control kind makes the method answer its failure value instead of touching any state.
WindowState* ListOf(HWND handle) {
  WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr && window->kind == qv::ControlKind::ListView ? window : nullptr;
}

bool ValidListRow(const WindowState& list, int item) {
  return item >= 0 && static_cast<std::size_t>(item) < list.rows.size();
}

// A list with no columns still accepts column 0, so its first cell can be set before InsertColumn:
// with 0 columns the bound is max(0, 1) = 1; with 3 columns, 0 to 2 pass.
bool ValidColumn(const WindowState& list, int column) {
  return column >= 0 && static_cast<std::size_t>(column) < std::max<std::size_t>(list.columns.size(), 1);
}

// The row's item data rides along as lParam, so the parent can tell which record changed. The item
// must already be checked, since the row is indexed without a test.
void NotifyStateChange(WindowState& list, int item, UINT oldState, UINT newState) {
  NMLISTVIEW change{};
  change.hdr.code = LVN_ITEMCHANGED;
  change.iItem = item;
  change.uOldState = oldState;
  change.uNewState = newState;
  change.uChanged = LVIF_STATE;
  change.lParam = static_cast<LPARAM>(list.rows[static_cast<std::size_t>(item)].data);
  qv::detail::NotifyParent(list, change.hdr);
}

// Changes one row's state and notifies; the list is looked up again by its handle after each notification, since
// a handler may change the list or end the dialog.
void ChangeRow(HWND handle, int item, UINT state, UINT mask) {
  WindowState* list = ListOf(handle);
  if (list == nullptr || !ValidListRow(*list, item)) return;
  UINT& rowState = list->rows[static_cast<std::size_t>(item)].state;
  const UINT oldState = rowState;
  // Only the bits in mask come from state. For example, old SELECTED|FOCUSED with state 0 and mask
  // SELECTED gives FOCUSED alone.
  const UINT newState = (oldState & ~mask) | (state & mask);
  // Setting a state the row already has changes nothing and fires no notification.
  if (newState == oldState) return;
  rowState = newState;
  NotifyStateChange(*list, item, oldState, newState);
}

// Clears `bits` from every row but `except`.
void ClearOthers(HWND handle, int except, UINT bits) {
  WindowState* list = ListOf(handle);
  if (list == nullptr) return;
  for (int row = 0; static_cast<std::size_t>(row) < list->rows.size(); ++row) {
    if (row == except) continue;
    if ((list->rows[static_cast<std::size_t>(row)].state & bits) != 0) ChangeRow(handle, row, 0, bits);
    // ChangeRow may have run a handler, so the pointer is renewed before the next row; the loop
    // bound reads the current row count, so rows removed meanwhile end the loop early.
    list = ListOf(handle);
    if (list == nullptr) return;
  }
}

// Rows with fewer cells than the column are skipped. For example, a longest cell of 10 characters
// gives 10 * 7 + 12 = 82 pixels; with withHeading, a longer heading wins instead.
int FitWidth(const WindowState& list, int column, bool withHeading) {
  std::size_t longest = 0;
  for (const auto& row : list.rows) {
    if (static_cast<std::size_t>(column) < row.cells.size()) longest = std::max(longest, row.cells[column].size());
  }
  if (withHeading) longest = std::max(longest, list.columns[static_cast<std::size_t>(column)].heading.size());
  return static_cast<int>(longest) * kCharPixels + kCellPaddingPixels;
}

// The row index is offset by one so that row 0 still gives a non-null POSITION; null marks the
// end, and GetNextSelectedItem subtracts the one again.
POSITION PositionOf(int item) { return reinterpret_cast<POSITION>(static_cast<uintptr_t>(item) + 1); }

// The search starts after start, so -1 starts at row 0. A row must hold all the given bits; with
// no bits, every row matches, so the next row after start is the answer.
int NextWith(const WindowState& list, int start, UINT bits) {
  for (int row = std::max(start + 1, 0); static_cast<std::size_t>(row) < list.rows.size(); ++row) {
    if ((list.rows[static_cast<std::size_t>(row)].state & bits) == bits) return row;
  }
  return -1;
}

}  // namespace

namespace qv::detail {

// Item -1 applies the change to each row in turn. Each pass looks the list up again by its handle
// and stops once the list is gone or the row no longer exists. The answer is true even when there
// are no rows.
bool SetRowState(WindowState& list, int item, UINT state, UINT mask) {
  const HWND handle = list.handle;
  if (item == -1) {
    for (int row = 0; row < static_cast<int>(list.rows.size()); ++row) {
      WindowState* still = ListOf(handle);
      if (still == nullptr || !ValidListRow(*still, row)) break;
      SetRowState(*still, row, state, mask);
    }
    return true;
  }
  if (!ValidListRow(list, item)) return false;
  // A bit counts only when it is both masked and set, so clearing a selection or focus never
  // clears other rows. Other rows are cleared before this row changes, so the parent is told of
  // the old row's loss before the new row's gain.
  const bool selects = (mask & state & LVIS_SELECTED) != 0;
  const bool focuses = (mask & state & LVIS_FOCUSED) != 0;
  if (selects && (list.style & LVS_SINGLESEL) != 0) ClearOthers(handle, item, LVIS_SELECTED);
  if (focuses) ClearOthers(handle, item, LVIS_FOCUSED);
  ChangeRow(handle, item, state, mask);
  return true;
}

// A plain click leaves this row alone selected and focused. A ctrl-click toggles this row's
// selection and gives it focus, and other rows keep their selection. A plain click outside the
// rows clears every selection, since -1 matches no row to spare; a ctrl-click outside does
// nothing. The selection mark and NM_CLICK follow, using the list as found after the handlers ran.
void ClickRow(WindowState& list, int row, bool withCtrl) {
  const HWND handle = list.handle;
  if (ValidListRow(list, row)) {
    if (withCtrl) {
      const UINT selected = list.rows[static_cast<std::size_t>(row)].state & LVIS_SELECTED;
      ClearOthers(handle, row, LVIS_FOCUSED);
      ChangeRow(handle, row, (selected ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    } else {
      ClearOthers(handle, row, LVIS_SELECTED | LVIS_FOCUSED);
      ChangeRow(handle, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
  } else if (!withCtrl) {
    ClearOthers(handle, -1, LVIS_SELECTED);
  }
  WindowState* still = ListOf(handle);
  if (still == nullptr) return;
  if (ValidListRow(*still, row)) still->selectionMark = row;
  NMITEMACTIVATE click{};
  click.hdr.code = NM_CLICK;
  click.iItem = ValidListRow(*still, row) ? row : -1;
  NotifyParent(*still, click.hdr);
}

// The full click, with all its notifications, comes first. The row is checked again afterwards
// because a handler may have removed it.
void DoubleClickRow(WindowState& list, int row) {
  const HWND handle = list.handle;
  ClickRow(list, row, false);
  WindowState* still = ListOf(handle);
  if (still == nullptr) return;
  NMITEMACTIVATE click{};
  click.hdr.code = NM_DBLCLK;
  click.iItem = ValidListRow(*still, row) ? row : -1;
  NotifyParent(*still, click.hdr);
}

// From and to are display positions. An order that does not match the column count, as after
// InsertColumn clears it, is first reset to 0, 1, 2, and so on. For example, [0, 1, 2] moving from
// 0 to 2 becomes [1, 2, 0].
bool DragHeading(WindowState& list, int from, int to) {
  const int columns = static_cast<int>(list.columns.size());
  if (from < 0 || from >= columns || to < 0 || to >= columns) return false;
  if (list.columnOrder.size() != list.columns.size()) {
    list.columnOrder.resize(list.columns.size());
    for (int i = 0; i < columns; ++i) list.columnOrder[static_cast<std::size_t>(i)] = i;
  }
  const int column = list.columnOrder[static_cast<std::size_t>(from)];
  list.columnOrder.erase(list.columnOrder.begin() + from);
  list.columnOrder.insert(list.columnOrder.begin() + to, column);
  return true;
}

}  // namespace qv::detail

// The whole extended style is replaced rather than merged under a mask; the answer is the previous
// style, or 0 without a list.
DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return 0;
  const DWORD previous = list->extendedStyle;
  list->extendedStyle = exStyle;
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? list->extendedStyle : 0;
}

// A column past the end is appended, and the answer is the index actually used. A negative width
// is stored as 0, and the last argument is ignored.
int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || column < 0) return -1;
  const std::size_t at = std::min(static_cast<std::size_t>(column), list->columns.size());
  list->columns.insert(list->columns.begin() + static_cast<std::ptrdiff_t>(at),
                       {heading != nullptr ? heading : "", format, std::max(width, 0), {}});
  // Only rows that already have a cell at that position get an empty one inserted, so their texts
  // stay under their own headings; shorter rows are left as they are.
  for (auto& row : list->rows) {
    if (at < row.cells.size()) row.cells.insert(row.cells.begin() + static_cast<std::ptrdiff_t>(at), std::string());
  }
  // Inserting or deleting a column resets the display order to the column order.
  list->columnOrder.clear();
  return static_cast<int>(at);
}

BOOL CListCtrl::DeleteColumn(int column) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || column < 0 || static_cast<std::size_t>(column) >= list->columns.size()) return FALSE;
  list->columns.erase(list->columns.begin() + column);
  for (auto& row : list->rows) {
    if (static_cast<std::size_t>(column) < row.cells.size()) row.cells.erase(row.cells.begin() + column);
  }
  list->columnOrder.clear();
  return TRUE;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || column < 0 || static_cast<std::size_t>(column) >= list->columns.size()) return FALSE;
  int pixels = width;
  // The two autosize values fit the cells, or the cells and the heading. Any other negative width
  // becomes 0.
  if (width == LVSCW_AUTOSIZE) pixels = FitWidth(*list, column, false);
  if (width == LVSCW_AUTOSIZE_USEHEADER) pixels = FitWidth(*list, column, true);
  list->columns[static_cast<std::size_t>(column)].width = std::max(pixels, 0);
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || column < 0 || static_cast<std::size_t>(column) >= list->columns.size()) return 0;
  return list->columns[static_cast<std::size_t>(column)].width;
}

BOOL CListCtrl::SetColumnOrderArray(int count, const int* order) {
  WindowState* list = ListOf(m_hWnd);
  // The order must be a permutation of 0 to count-1, checked on a sorted copy. For example, {2, 0,
  // 1} sorts to {0, 1, 2} and is accepted, while {0, 0, 2} fails at position 1.
  if (list == nullptr || order == nullptr || count != static_cast<int>(list->columns.size())) return FALSE;
  std::vector<int> wanted(order, order + count);
  std::vector<int> sorted = wanted;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < count; ++i) {
    if (sorted[static_cast<std::size_t>(i)] != i) return FALSE;
  }
  list->columnOrder = std::move(wanted);
  return TRUE;
}

BOOL CListCtrl::GetColumnOrderArray(int* order, int count) const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || order == nullptr) return FALSE;
  const int columns = static_cast<int>(list->columns.size());
  // A count of -1 means all columns. An empty stored order is reported as 0, 1, 2, and so on.
  if (count == -1) count = columns;
  if (count != columns) return FALSE;
  for (int i = 0; i < columns; ++i) {
    order[i] = list->columnOrder.empty() ? i : list->columnOrder[static_cast<std::size_t>(i)];
  }
  return TRUE;
}

int CListCtrl::GetSelectionMark() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? list->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int item) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return -1;
  const int previous = list->selectionMark;
  // Any value is stored without checking it against the rows; the answer is the previous mark.
  list->selectionMark = item;
  return previous;
}

int CListCtrl::InsertItem(int item, const char* text) {
  LVITEM row{};
  row.mask = LVIF_TEXT;
  row.iItem = item;
  row.pszText = const_cast<char*>(text != nullptr ? text : "");
  return InsertItem(&row);
}

int CListCtrl::InsertItem(const LVITEM* item) {
  WindowState* list = ListOf(m_hWnd);
  // Only subitem 0 may be inserted, and an index past the end appends. Only the fields named in
  // mask are taken, and the state is limited to stateMask. No notification is sent.
  if (list == nullptr || item == nullptr || item->iItem < 0 || item->iSubItem != 0) return -1;
  const std::size_t at = std::min(static_cast<std::size_t>(item->iItem), list->rows.size());
  qv::detail::ListViewRow row;
  // Room for a text per column at once: a list of many rows would otherwise keep the spare room of each row's growth.
  row.cells.reserve(std::max<std::size_t>(list->columns.size(), 1));
  row.cells.push_back((item->mask & LVIF_TEXT) != 0 && item->pszText != nullptr ? item->pszText : "");
  if ((item->mask & LVIF_STATE) != 0) row.state = item->state & item->stateMask;
  if ((item->mask & LVIF_PARAM) != 0) row.data = static_cast<DWORD_PTR>(item->lParam);
  if ((item->mask & LVIF_IMAGE) != 0) row.image = item->iImage;
  list->rows.insert(list->rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  // A row inserted at or above the hot row pushes that row down by one, so the same row stays hot.
  if (list->hotItem >= static_cast<int>(at)) ++list->hotItem;
  return static_cast<int>(at);
}

int CListCtrl::InsertItem(int item, const char* text, int image) {
  LVITEM row{};
  row.mask = LVIF_TEXT | LVIF_IMAGE;
  row.iItem = item;
  // A null text is harmless here: InsertItem(const LVITEM*) turns a null pszText into an empty
  // first cell.
  row.pszText = const_cast<char*>(text);
  row.iImage = image;
  return InsertItem(&row);
}

int CListCtrl::GetItemImage(int item) const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr && ValidListRow(*list, item) ? list->rows[static_cast<std::size_t>(item)].image : -1;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return nullptr;
  CImageList* previous = GetImageList(kind);
  // Lists are kept per kind, for any kind value; the answer is the list previously set for that
  // kind, or null.
  list->listImageLists[kind] = images;
  return previous;
}

CImageList* CListCtrl::GetImageList(int kind) const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return nullptr;
  const auto found = list->listImageLists.find(kind);
  return found != list->listImageLists.end() ? found->second : nullptr;
}

BOOL CListCtrl::SetBkColor(COLORREF colour) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return FALSE;
  list->listBackColour = colour;
  return TRUE;
}

COLORREF CListCtrl::GetBkColor() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? list->listBackColour : CLR_NONE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF colour) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return FALSE;
  list->listTextBackColour = colour;
  return TRUE;
}

COLORREF CListCtrl::GetTextBkColor() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? list->listTextBackColour : CLR_NONE;
}

BOOL CListCtrl::DeleteItem(int item) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || !ValidListRow(*list, item)) return FALSE;
  list->rows.erase(list->rows.begin() + item);
  // The hot row is dropped if it was deleted, or shifted up if it was below. The top row is
  // clamped to the last row: with 5 rows and top 4, deleting one leaves 4 rows and top 3.
  if (list->hotItem == item) {
    list->hotItem = -1;
  } else if (list->hotItem > item) {
    --list->hotItem;
  }
  list->topIndex = std::clamp(list->topIndex, 0, std::max(static_cast<int>(list->rows.size()) - 1, 0));
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return FALSE;
  // All rows go at once, with no state-change notifications, and the hot row, top row and
  // selection mark are reset.
  list->rows.clear();
  list->hotItem = -1;
  list->topIndex = 0;
  list->selectionMark = -1;
  return TRUE;
}

int CListCtrl::GetItemCount() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? static_cast<int>(list->rows.size()) : 0;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || !ValidListRow(*list, item) || !ValidColumn(*list, subItem)) return FALSE;
  auto& cells = list->rows[static_cast<std::size_t>(item)].cells;
  // Missing cells up to subItem are filled with empty strings, so text can be set in any valid
  // column of a row that was inserted with only its first cell.
  if (static_cast<std::size_t>(subItem) >= cells.size()) cells.resize(static_cast<std::size_t>(subItem) + 1);
  cells[static_cast<std::size_t>(subItem)] = text != nullptr ? text : "";
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || !ValidListRow(*list, item) || subItem < 0) return {};
  const auto& cells = list->rows[static_cast<std::size_t>(item)].cells;
  // A cell the row never had reads as an empty string; a subItem past the columns is not refused.
  return static_cast<std::size_t>(subItem) < cells.size() ? cells[static_cast<std::size_t>(subItem)] : CString();
}

int CListCtrl::GetItemText(int item, int subItem, char* buffer, int size) const {
  if (buffer == nullptr || size <= 0) return 0;
  const CString text = GetItemText(item, subItem);
  // The text is cut to size-1 characters and always ends with a null. For example, "Hello" with
  // size 4 gives "Hel" and answers 3.
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || !ValidListRow(*list, item)) return FALSE;
  list->rows[static_cast<std::size_t>(item)].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr && ValidListRow(*list, item) ? list->rows[static_cast<std::size_t>(item)].data : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  WindowState* list = ListOf(m_hWnd);
  // Item -1 changes every row, and a row outside the list answers FALSE.
  return list != nullptr && qv::detail::SetRowState(*list, item, state, mask) ? TRUE : FALSE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr && ValidListRow(*list, item) ? list->rows[static_cast<std::size_t>(item)].state & mask : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return -1;
  // Only the selected and focused flags narrow the search; other flags are dropped, and the search
  // only goes forward.
  return NextWith(*list, start, static_cast<UINT>(flags) & (LVNI_SELECTED | LVNI_FOCUSED));
}

UINT CListCtrl::GetSelectedCount() const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return 0;
  return static_cast<UINT>(std::count_if(list->rows.begin(), list->rows.end(),
                                         [](const auto& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return nullptr;
  const int first = NextWith(*list, -1, LVIS_SELECTED);
  return first < 0 ? nullptr : PositionOf(first);
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  // The answer is the row the given position stood for, and the position moves on to the next
  // selected row, or null. For example, with rows 1 and 4 selected, the first position is 2; the
  // first call answers 1 and leaves 5, and the second answers 4 and leaves null.
  const int item = static_cast<int>(reinterpret_cast<uintptr_t>(position)) - 1;
  const WindowState* list = ListOf(m_hWnd);
  const int next = list != nullptr ? NextWith(*list, item, LVIS_SELECTED) : -1;
  position = next < 0 ? nullptr : PositionOf(next);
  return item;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr || !ValidListRow(*list, item)) return FALSE;
  // The page is the rows that fit under the heading, at least one. For example, 190 pixels gives
  // (190 - 20) / 17 = 10 rows; with top 0, item 12 moves the top to 3, the least scroll that shows
  // it.
  const int pixels = qv::DialogUnitsToPixelsY(list->rect.cy) - kHeaderPixels;
  const int page = std::max(pixels / kRowPixels, 1);
  if (item < list->topIndex) list->topIndex = item;
  if (item >= list->topIndex + page) list->topIndex = item - page + 1;
  return TRUE;
}

int CListCtrl::GetTopIndex() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? list->topIndex : 0;
}

int CListCtrl::SetHotItem(int item) {
  WindowState* list = ListOf(m_hWnd);
  if (list == nullptr) return -1;
  const int previous = list->hotItem;
  // A row outside the list clears the hot row, and the answer is the previous hot row.
  list->hotItem = ValidListRow(*list, item) ? item : -1;
  return previous;
}

int CListCtrl::GetHotItem() const {
  const WindowState* list = ListOf(m_hWnd);
  return list != nullptr ? list->hotItem : -1;
}

namespace qv {

std::vector<std::string> ListViewHeadings(HWND listView) {
  std::vector<std::string> headings;
  if (const WindowState* list = ListOf(listView)) {
    // Headings come in column index order, not display order; a handle that is not a list view
    // gives an empty vector.
    for (const auto& column : list->columns) headings.push_back(column.heading);
  }
  return headings;
}

void SelectOnlyRow(CListCtrl& list, int row) {
  // Every row loses its selection first, with a notification for each row that changes, but focus
  // is left alone. A row outside the list therefore leaves nothing selected and focus where it
  // was.
  list.SetItemState(-1, 0, LVIS_SELECTED);
  if (row < 0 || row >= list.GetItemCount()) return;
  list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.EnsureVisible(row, FALSE);
}

}  // namespace qv
