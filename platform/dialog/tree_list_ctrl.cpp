// The tree-list control: rows with levels, data, key texts, cells, pictures and colours; the unnamed operations
// the structure tree relies on; the user's click on a row.
#include "platform/dialog/tree_list_ctrl.h"

#include <algorithm>

#include "platform/dialog/window_state.h"
#include "platform/event_log.h"

IMPLEMENT_DYNAMIC(CTreeListCtrl, CWnd)

using qv::detail::TreeListRow;
using qv::detail::WindowState;

namespace {

// Tree lists are windows of kind Custom; any Custom window passes this check, the toolbar's
// included.
WindowState* TreeListOf(HWND handle) {
  WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr && window->kind == qv::ControlKind::Custom ? window : nullptr;
}

// Rows are indexed from 0; a negative or too large index, or a null list, gives null, so the
// callers quietly ignore it.
TreeListRow* RowOf(WindowState* list, long row) {
  if (list == nullptr || row < 0 || row >= static_cast<long>(list->treeListRows.size())) return nullptr;
  return &list->treeListRows[static_cast<std::size_t>(row)];
}

const TreeListRow* RowOf(const WindowState* list, long row) { return RowOf(const_cast<WindowState*>(list), row); }

qv::detail::ListViewColumn* ColumnOf(WindowState* list, short column) {
  if (list == nullptr || column < 0 || static_cast<std::size_t>(column) >= list->columns.size()) return nullptr;
  return &list->columns[static_cast<std::size_t>(column)];
}

// Logged under "tree list" with the control's id, e.g. "control 12: 142".
void RecordListCall(const WindowState& list, const std::string& what) {
  qv::Events().Add("tree list", "control " + std::to_string(list.id) + ": " + what);
}

// The index after the row's last child.
std::size_t ListSubtreeEnd(const WindowState& list, std::size_t row) {
  // Rows are kept flat in the order shown, a row's descendants being the following rows with a
  // greater level: levels [1, 2, 3, 2, 1] give end 4 for row 0 and 2 for row 1.
  const int level = list.treeListRows[row].level;
  std::size_t end = row + 1;
  while (end < list.treeListRows.size() && list.treeListRows[end].level > level) ++end;
  return end;
}

// Keys under which these column settings are kept in each column's property map.
constexpr DISPID kDataTypeProperty = 225;
constexpr DISPID kProperty222 = 222;

}  // namespace

namespace qv::detail {

// The current row is set before the click event so a handler sees it; the row is not checked
// against the row count here.
void ClickTreeListRow(WindowState& treeList, int row, bool twice) {
  const HWND handle = treeList.handle;
  treeList.curSel = row;
  FireControlEvent(treeList, kTreeListClickEvent, row);
  if (!twice) return;
  // Looked up again by handle, so no double-click event is fired if the window is gone after the
  // click handler.
  if (WindowState* still = Lookup(handle)) FireControlEvent(*still, kTreeListDoubleClickEvent, row);
}

}  // namespace qv::detail

long CTreeListCtrl::GetCurrentRow() const {
  const WindowState* list = TreeListOf(m_hWnd);
  // -1 when the window is not a tree list.
  return list != nullptr ? list->curSel : -1;
}

void CTreeListCtrl::SetCurrentRow(long row) {
  WindowState* list = TreeListOf(m_hWnd);
  // A row that does not exist leaves the current row as it was.
  if (RowOf(list, row) != nullptr) list->curSel = static_cast<int>(row);
}

long CTreeListCtrl::GetRowCount() const {
  const WindowState* list = TreeListOf(m_hWnd);
  return list != nullptr ? static_cast<long>(list->treeListRows.size()) : 0;
}

// Takes no row: it applies to the last row added, so it must follow the AddRow it belongs to; with
// no rows it does nothing.
void CTreeListCtrl::SetRowSummaryText(const std::string& text) {
  WindowState* list = TreeListOf(m_hWnd);
  if (list != nullptr && !list->treeListRows.empty()) list->treeListRows.back().summary = text;
}

// Rows are only appended; the level places the row under the nearest earlier row of a lower level.
// Returns the new index, -1 without a window.
long CTreeListCtrl::AddRow(const std::string& text, short sequence, short level) {
  WindowState* list = TreeListOf(m_hWnd);
  if (list == nullptr) return -1;
  TreeListRow& row = list->treeListRows.emplace_back();
  row.text = text;
  row.sequence = sequence;
  row.level = level;
  return static_cast<long>(list->treeListRows.size()) - 1;
}

// Columns go as well as rows, and nothing is current afterwards.
void CTreeListCtrl::ClearTree() {
  if (WindowState* list = TreeListOf(m_hWnd)) {
    list->treeListRows.clear();
    list->columns.clear();
    list->curSel = -1;
  }
}

short CTreeListCtrl::RowLevel(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? static_cast<short>(found->level) : 0;
}

// Only logged; answers the row count.
long CTreeListCtrl::Operation142() {
  WindowState* list = TreeListOf(m_hWnd);
  if (list == nullptr) return 0;
  RecordListCall(*list, "142");
  return static_cast<long>(list->treeListRows.size());
}

long CTreeListCtrl::RemoveRow(long row) {
  WindowState* list = TreeListOf(m_hWnd);
  if (RowOf(list, row) == nullptr) return 0;
  // The row goes with its whole subtree, the rows from `row` to `end`.
  const std::size_t end = ListSubtreeEnd(*list, static_cast<std::size_t>(row));
  list->treeListRows.erase(static_cast<std::size_t>(row), end);
  const long removed = static_cast<long>(end) - row;
  // With rows 0 to 5 and row 1 removed along with row 2 (two rows gone), a current row 4 becomes
  // 2; a current row 1 or 2 becomes row 1, the row now at the removed position, or the last row if
  // none is there, or -1 when none are left; row 0 stays.
  if (list->curSel >= static_cast<int>(end)) {
    list->curSel -= static_cast<int>(removed);
  } else if (list->curSel >= row) {
    list->curSel = list->treeListRows.empty() ? -1 : std::min(static_cast<int>(row), static_cast<int>(list->treeListRows.size()) - 1);
  }
  return removed;
}

// Walks back to the previous row of the same level, skipping deeper rows (children of earlier
// siblings): levels [1, 2, 2, 3, 2] give row 2 for row 4, and -1 for row 1, whose parent is
// reached first.
long CTreeListCtrl::Operation155(long row) const {
  const WindowState* list = TreeListOf(m_hWnd);
  const TreeListRow* found = RowOf(list, row);
  if (found == nullptr) return -1;
  for (long before = row - 1; before >= 0; --before) {
    const int level = list->treeListRows[static_cast<std::size_t>(before)].level;
    if (level == found->level) return before;
    if (level < found->level) return -1;  // the parent: no row before it under the same parent
  }
  return -1;
}

// Walks forward to the next row of the same level, skipping deeper rows: with levels [1, 2, 2, 3,
// 2], row 2 gives row 4 and row 4 gives -1.
long CTreeListCtrl::Operation156(long row) const {
  const WindowState* list = TreeListOf(m_hWnd);
  const TreeListRow* found = RowOf(list, row);
  if (found == nullptr) return -1;
  for (std::size_t after = static_cast<std::size_t>(row) + 1; after < list->treeListRows.size(); ++after) {
    const int level = list->treeListRows[after].level;
    if (level == found->level) return static_cast<long>(after);
    if (level < found->level) return -1;  // past the parent's last child
  }
  return -1;
}

// Only logged, with the row number; the rows stay as they are.
void CTreeListCtrl::Operation161(long row) {
  if (const WindowState* list = TreeListOf(m_hWnd)) RecordListCall(*list, "161 " + std::to_string(row));
}

// Columns are indexed from 0 here and in the other column methods, while cell texts are numbered
// from 1 up to the column count.
short CTreeListCtrl::AddColumn(const std::string& title, short width) {
  WindowState* list = TreeListOf(m_hWnd);
  if (list == nullptr) return -1;
  list->columns.push_back({title, LVCFMT_LEFT, width, {}});
  return static_cast<short>(list->columns.size() - 1);
}

// Only logged; TRUE when the window is a tree list.
BOOL CTreeListCtrl::Operation170() {
  const WindowState* list = TreeListOf(m_hWnd);
  if (list == nullptr) return FALSE;
  RecordListCall(*list, "170");
  return TRUE;
}

// After removing the current row and its subtree, the row now at its index becomes current, else
// the last row, else -1: with 4 rows and row 3 current and childless, row 2 becomes current and is
// returned.
long CTreeListCtrl::RemoveCurrentRow() {
  WindowState* list = TreeListOf(m_hWnd);
  if (list == nullptr || RowOf(list, list->curSel) == nullptr) return -1;
  const int at = list->curSel;
  RemoveRow(at);
  list->curSel = list->treeListRows.empty() ? -1 : std::min(at, static_cast<int>(list->treeListRows.size()) - 1);
  return list->curSel;
}

// Nothing is printed: the call and the row count go to the event log.
BOOL CTreeListCtrl::PrintList() {
  const WindowState* list = TreeListOf(m_hWnd);
  if (list == nullptr) return FALSE;
  qv::Events().Add("tree list print", "control " + std::to_string(list->id) + ", " +
                                          std::to_string(list->treeListRows.size()) + " rows");
  return TRUE;
}

void CTreeListCtrl::SetRowBackColour(long row, long colour) {
  if (TreeListRow* found = RowOf(TreeListOf(m_hWnd), row)) found->backColour = colour;
}

long CTreeListCtrl::GetRowBackColour(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  // -1 for a row that does not exist.
  return found != nullptr ? found->backColour : -1;
}

void CTreeListCtrl::SetRowPicture(long row, short picture) {
  if (TreeListRow* found = RowOf(TreeListOf(m_hWnd), row)) found->picture = picture;
}

short CTreeListCtrl::GetRowPicture(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? static_cast<short>(found->picture) : 0;
}

long CTreeListCtrl::GetRowData(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? found->data : 0;
}

void CTreeListCtrl::SetRowData(long row, long data) {
  if (TreeListRow* found = RowOf(TreeListOf(m_hWnd), row)) found->data = data;
}

short CTreeListCtrl::GetColumnWidth(short column) const {
  const auto* found = ColumnOf(TreeListOf(m_hWnd), column);
  return found != nullptr ? static_cast<short>(found->width) : 0;
}

void CTreeListCtrl::SetColumnWidth(short column, short width) {
  if (auto* found = ColumnOf(TreeListOf(m_hWnd), column)) found->width = width;
}

// Descendants follow their row directly, so only the next row is checked; the last row never has
// children.
BOOL CTreeListCtrl::RowHasChildren(long row) const {
  const WindowState* list = TreeListOf(m_hWnd);
  const TreeListRow* found = RowOf(list, row);
  const TreeListRow* next = RowOf(list, row + 1);
  return found != nullptr && next != nullptr && next->level > found->level ? TRUE : FALSE;
}

CString CTreeListCtrl::GetRowKeyText(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? found->keyText : CString();
}

void CTreeListCtrl::SetRowKeyText(long row, const std::string& text) {
  if (TreeListRow* found = RowOf(TreeListOf(m_hWnd), row)) found->keyText = text;
}

// Cell 1 is the row's own text; cells from 2 are kept at their column number, so entries 0 and 1
// of `cells` stay unused, and column 0 or below gives "".
CString CTreeListCtrl::GetCellText(long row, short column) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  if (found == nullptr || column < 1) return {};
  if (column == 1) return found->text;
  return static_cast<std::size_t>(column) < found->cells.size() ? found->cells[static_cast<std::size_t>(column)]
                                                                  : CString();
}

void CTreeListCtrl::SetCellText(long row, short column, const std::string& text) {
  WindowState* list = TreeListOf(m_hWnd);
  TreeListRow* found = RowOf(list, row);
  if (found == nullptr || column < 1) return;
  if (column == 1) {
    found->text = text;
    return;
  }
  // With 4 columns, the first SetCellText(row, 2, ...) grows `cells` to 5 entries, indices 0 to 4,
  // so cells 3 and 4 need no further growth.
  if (static_cast<std::size_t>(column) >= found->cells.size()) {
    // Room for every column at once: rows are filled cell by cell, left to right.
    found->cells.resize(std::max(static_cast<std::size_t>(column), list->columns.size()) + 1);
  }
  found->cells[static_cast<std::size_t>(column)] = text;
}

// Stored as 1 or 0 under its property key; an unknown column is ignored.
void CTreeListCtrl::SetColumn222(short column, BOOL value) {
  if (auto* found = ColumnOf(TreeListOf(m_hWnd), column)) found->properties[kProperty222] = value != FALSE ? 1 : 0;
}

long CTreeListCtrl::GetColumn222(short column) const {
  const auto* found = ColumnOf(TreeListOf(m_hWnd), column);
  // 0 both for an unknown column and for one where the value was never set.
  if (found == nullptr) return 0;
  const auto value = found->properties.find(kProperty222);
  return value != found->properties.end() ? value->second : 0;
}

void CTreeListCtrl::SetColumnDataType(short column, short type) {
  if (auto* found = ColumnOf(TreeListOf(m_hWnd), column)) found->properties[kDataTypeProperty] = type;
}

short CTreeListCtrl::GetColumnDataType(short column) const {
  const auto* found = ColumnOf(TreeListOf(m_hWnd), column);
  // 0 both for an unknown column and for one whose data type was never set.
  if (found == nullptr) return 0;
  const auto value = found->properties.find(kDataTypeProperty);
  return value != found->properties.end() ? static_cast<short>(value->second) : 0;
}

short CTreeListCtrl::GetColumnCount() const {
  const WindowState* list = TreeListOf(m_hWnd);
  return list != nullptr ? static_cast<short>(list->columns.size()) : 0;
}

CString CTreeListCtrl::GetColumnTitle(short column) const {
  const auto* found = ColumnOf(TreeListOf(m_hWnd), column);
  return found != nullptr ? found->heading : CString();
}

CString CTreeListCtrl::GetRowText(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? found->text : CString();
}

short CTreeListCtrl::GetRowSequence(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? static_cast<short>(found->sequence) : 0;
}

CString CTreeListCtrl::GetRowSummaryText(long row) const {
  const TreeListRow* found = RowOf(TreeListOf(m_hWnd), row);
  return found != nullptr ? found->summary : CString();
}

namespace qv {

// Levels start at 1, so level 1 has no indent: a level-2 row "Beam" with picture 5, cell 2 "A",
// and 3 columns gives "  Beam [5]|A|", one bar per cell from 2 to the column count.
std::vector<std::string> TreeListOutline(HWND handle) {
  std::vector<std::string> lines;
  const WindowState* list = TreeListOf(handle);
  if (list == nullptr) return lines;
  const std::size_t lastCell = list->columns.size();
  for (std::size_t at = 0; at < list->treeListRows.size(); ++at) {
    const TreeListRow& row = list->treeListRows[at];
    std::string line(static_cast<std::size_t>(std::max(row.level - 1, 0)) * 2, ' ');
    line += row.text + " [" + std::to_string(row.picture) + "]";
    for (std::size_t cell = 2; cell <= lastCell; ++cell) {
      line += '|';
      if (cell < row.cells.size()) line += row.cells[cell];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace qv
