// The grid control: its rows from the bound query, the current row with its change event, cell texts.
#include "platform/dialog/grid_ctrl.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dialog/window_state.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/odbc.h"

IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

namespace qv::detail {

namespace {

std::string Property(const WindowState& grid, const char* name) {
  const auto found = grid.properties.find(name);
  return found == grid.properties.end() ? std::string() : found->second;
}

}  // namespace

// Columns, rows and the current row are reset directly, without a change event. An unbound grid
// succeeds while empty. On a query error, whatever arrived is dropped, the error is logged with
// the control id, and false is returned.
bool LoadGridRows(WindowState& grid) {
  grid.columns.clear();
  grid.rows.clear();
  grid.curSel = -1;
  const std::string connection = Property(grid, kGridConnectionProperty);
  const std::string query = Property(grid, kGridQueryProperty);
  if (connection.empty() && query.empty()) return true;  // an unbound grid is empty
  // The rows go into the grid as the data source hands them over: the grid holds the result once, no copy beside.
  const std::string error = OdbcQueryRows(
      connection, query,
      [&](const std::vector<std::string>& columns) {
        // Each column from the query is left-aligned with width 0 and no properties.
        for (const std::string& name : columns) grid.columns.push_back({name, LVCFMT_LEFT, 0, {}});
      },
      [&](std::vector<std::string>& cells) { grid.rows.push_back({std::move(cells), 0, 0, false}); });
  if (!error.empty()) {
    grid.columns.clear();
    grid.rows.clear();
    Events().Add("grid", "control " + std::to_string(grid.id) + ": " + error);
    return false;
  }
  return true;
}

bool SetGridRow(WindowState& grid, int row) {
  // The range is -1 (no row) up to the last row. Out of range answers false and changes nothing.
  if (row < -1 || row >= static_cast<int>(grid.rows.size())) return false;
  // Choosing the row that is already current succeeds without an event, so the event fires only on
  // a real change.
  if (grid.curSel == row) return true;
  grid.curSel = row;
  FireControlEvent(grid, kGridRowChangeEvent, row);
  return true;
}

// The caller must pass an existing row. A ctrl-click toggles that row's mark; a plain click leaves
// it the only marked row. Then the row becomes current and the click event follows.
void ClickGridRow(WindowState& grid, int row, bool ctrl) {
  const HWND handle = grid.handle;
  if (ctrl) {
    grid.rows[static_cast<std::size_t>(row)].marked = !grid.rows[static_cast<std::size_t>(row)].marked;
  } else {
    for (ListViewRow& each : grid.rows) each.marked = false;
    grid.rows[static_cast<std::size_t>(row)].marked = true;
  }
  SetGridRow(grid, row);
  // The row-change handler runs before this, so the window is looked up again by its handle. The
  // click event fires only if the window still exists.
  if (WindowState* still = Lookup(handle)) FireGridEvent(*still, kGridClickEvent, 0, 0);
}

void EditGridCell(WindowState& grid, int row, int column, const std::string& text) {
  // editText is set before the event so the handler can read it through GetEditText.
  grid.editText = text;
  FireGridEvent(grid, kGridCellEditedEvent, row, column);
}

std::string GridCellText(const WindowState& grid, int row, int column) {
  if (row < 0 || column < 0 || row >= static_cast<int>(grid.rows.size())) return {};
  const auto& cells = grid.rows[static_cast<std::size_t>(row)].cells;
  // A row shorter than the column index answers an empty text rather than failing.
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string();
}

}  // namespace qv::detail

namespace {

// The text is split on '\n'. "a\nb\n" gives {"a","b"}, because a trailing newline adds no empty
// cell. "a\n\nb" gives {"a","","b"}, and "" gives no cells.
std::vector<std::string> SplitCells(const std::string& text) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      cells.push_back(text.substr(start));
      break;
    }
    cells.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return cells;
}

bool ValidGridRow(const qv::detail::WindowState* grid, long row) {
  return grid != nullptr && row >= 0 && row < static_cast<long>(grid->rows.size());
}

void SortRows(qv::detail::WindowState& grid) {
  std::vector<int> keys;
  for (int column : grid.sortColumns) {
    // Only sort columns that exist are used, so -1 or a column past the end is skipped. With no
    // usable key the rows stay as they are.
    if (column >= 0 && column < static_cast<int>(grid.columns.size())) keys.push_back(column);
  }
  if (keys.empty()) return;
  auto numeric = [&](int column) {
    const auto& props = grid.columns[static_cast<std::size_t>(column)].properties;
    const auto found = props.find(qv::kGridColumnNumericType);
    // A column sorts by number only when its kGridColumnNumericType property equals
    // kGridNumericColumn.
    return found != props.end() && found->second == qv::kGridNumericColumn;
  };
  // The rows are sorted by their places, so that the current row can follow its row as the marks and the row data
  // do: the row the user chose stays current, at its new place (no change event: it is the same row).
  static const std::string kNoCell;
  auto cell = [&](std::size_t row, std::size_t column) -> const std::string& {
    const auto& cells = grid.rows[row].cells;
    // A row without that cell compares as an empty text.
    return column < cells.size() ? cells[column] : kNoCell;
  };
  std::vector<std::size_t> order(grid.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // stable_sort keeps rows that are equal on every key in their old order. Numeric columns compare
  // atof values, so text that is not a number counts as 0; other columns compare without case. The
  // first key that differs decides.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    for (int column : keys) {
      const std::size_t c = static_cast<std::size_t>(column);
      const std::string& x = cell(a, c);
      const std::string& y = cell(b, c);
      int comparison = 0;
      if (numeric(column)) {
        const double u = std::atof(x.c_str());
        const double v = std::atof(y.c_str());
        comparison = u < v ? -1 : (v < u ? 1 : 0);
      } else {
        comparison = qv::CompareNoCase(x, y);
      }
      if (comparison != 0) return comparison < 0;
    }
    return false;
  });
  std::vector<qv::detail::ListViewRow> sorted;
  sorted.reserve(order.size());
  int current = -1;
  for (std::size_t place = 0; place < order.size(); ++place) {
    // The current row's old index is found in the new order, so curSel moves with its row.
    if (static_cast<int>(order[place]) == grid.curSel) current = static_cast<int>(place);
    sorted.push_back(std::move(grid.rows[order[place]]));
  }
  grid.rows = std::move(sorted);
  // A grid with no current row keeps -1.
  if (grid.curSel >= 0) grid.curSel = current;
}

// Any window that is not a grid gives null, so every method below does nothing, or answers its
// empty value, on other controls.
qv::detail::WindowState* Grid(HWND handle) {
  qv::detail::WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr && window->kind == qv::ControlKind::Grid ? window : nullptr;
}

}  // namespace

long CGridCtrl::GetRow() const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  return grid != nullptr ? grid->curSel : -1;
}

BOOL CGridCtrl::SetRow(long row) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  // Row -1 clears the current row. A change fires the row-change event.
  return grid != nullptr && qv::detail::SetGridRow(*grid, static_cast<int>(row)) ? TRUE : FALSE;
}

CString CGridCtrl::GetCellText(long row, short column) const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr || row < 0 || column < 0 || row >= static_cast<long>(grid->rows.size())) return {};
  const auto& cells = grid->rows[static_cast<std::size_t>(row)].cells;
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : CString();
}

long CGridCtrl::GetRowCount() const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  return grid != nullptr ? static_cast<long>(grid->rows.size()) : 0;
}

short CGridCtrl::GetColumnCount() const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  return grid != nullptr ? static_cast<short>(grid->columns.size()) : 0;
}

CString CGridCtrl::GetColumnHeading(short column) const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr || column < 0 || static_cast<std::size_t>(column) >= grid->columns.size()) return {};
  return grid->columns[static_cast<std::size_t>(column)].heading;
}

// Requery resets the current row without an event. sortColumns is kept, but the new rows are not
// re-sorted until ApplySort.
BOOL CGridCtrl::Requery() {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  return grid != nullptr && qv::detail::LoadGridRows(*grid) ? TRUE : FALSE;
}

short CGridCtrl::AddColumn(const std::string& heading, short width) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr) return -1;
  qv::detail::ListViewColumn column{heading, LVCFMT_LEFT, width, {}};
  // The width is stored both in the column and as its width property, so
  // GetColumnProperty(kGridColumnWidth) answers it.
  column.properties[qv::kGridColumnWidth] = width;
  grid->columns.push_back(column);
  return static_cast<short>(grid->columns.size() - 1);
}

// Rows and sort keys go with the columns because cells and keys refer to column positions.
void CGridCtrl::ClearColumns() {
  if (qv::detail::WindowState* grid = Grid(m_hWnd)) {
    grid->columns.clear();
    grid->rows.clear();
    grid->sortColumns.clear();
    grid->curSel = -1;
  }
}

void CGridCtrl::ClearRows() {
  if (qv::detail::WindowState* grid = Grid(m_hWnd)) {
    grid->rows.clear();
    grid->curSel = -1;
  }
}

// AddRow leaves the current row, the marks and the sort untouched. It answers the new row's index.
long CGridCtrl::AddRow(const std::string& text) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr) return -1;
  grid->rows.push_back({SplitCells(text), 0, 0, false});
  return static_cast<long>(grid->rows.size() - 1);
}

long CGridCtrl::InsertRow(const std::string& text, long row) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr || row < 0) return -1;
  // A row past the end appends: InsertRow(text, 99) on three rows inserts at 3 and answers 3.
  const std::size_t at = std::min(static_cast<std::size_t>(row), grid->rows.size());
  grid->rows.insert(grid->rows.begin() + static_cast<std::ptrdiff_t>(at), {SplitCells(text), 0, 0, false});
  return static_cast<long>(at);
}

BOOL CGridCtrl::DeleteRow(long row) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (!ValidGridRow(grid, row)) return FALSE;
  grid->rows.erase(grid->rows.begin() + row);
  // When the last row was current and is deleted, the new last row becomes current, and deleting
  // the only row gives -1. No change event fires.
  if (grid->curSel >= static_cast<int>(grid->rows.size())) grid->curSel = static_cast<int>(grid->rows.size()) - 1;
  return TRUE;
}

BOOL CGridCtrl::SetCellText(long row, short column, const std::string& text) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (!ValidGridRow(grid, row) || column < 0) return FALSE;
  auto& cells = grid->rows[static_cast<std::size_t>(row)].cells;
  // A column past the row's cells grows it with empty cells: setting column 3 on a one-cell row
  // gives four cells.
  if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = text;
  return TRUE;
}

CString CGridCtrl::GetRowText(long row) const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  if (!ValidGridRow(grid, row)) return {};
  std::string text;
  // Each cell is followed by '\n', so the cells "a","b" give "a\nb\n", which SplitCells reads back
  // as the same two cells.
  for (const std::string& cell : grid->rows[static_cast<std::size_t>(row)].cells) text += cell + "\n";
  return text;
}

long CGridCtrl::GetRowData(long row) const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  // The data is stored as DWORD_PTR and cast to long here.
  return ValidGridRow(grid, row) ? static_cast<long>(grid->rows[static_cast<std::size_t>(row)].data) : 0;
}

void CGridCtrl::SetRowData(long row, long data) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (ValidGridRow(grid, row)) grid->rows[static_cast<std::size_t>(row)].data = static_cast<DWORD_PTR>(data);
}

BOOL CGridCtrl::GetRowMarked(long row) const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  return ValidGridRow(grid, row) && grid->rows[static_cast<std::size_t>(row)].marked ? TRUE : FALSE;
}

void CGridCtrl::SetRowMarked(long row, BOOL marked) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (ValidGridRow(grid, row)) grid->rows[static_cast<std::size_t>(row)].marked = marked != FALSE;
}

long CGridCtrl::GetColumnProperty(DISPID property, short column) const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr || column < 0 || static_cast<std::size_t>(column) >= grid->columns.size()) return 0;
  const auto& props = grid->columns[static_cast<std::size_t>(column)].properties;
  const auto found = props.find(property);
  return found != props.end() ? found->second : 0;
}

void CGridCtrl::SetColumnProperty(DISPID property, short column, long value) {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  if (grid == nullptr || column < 0 || static_cast<std::size_t>(column) >= grid->columns.size()) return;
  grid->columns[static_cast<std::size_t>(column)].properties[property] = value;
  // A width property also updates the column's width, keeping the two in step.
  if (property == qv::kGridColumnWidth) grid->columns[static_cast<std::size_t>(column)].width = static_cast<int>(value);
}

void CGridCtrl::SortByColumn(short column) {
  if (qv::detail::WindowState* grid = Grid(m_hWnd)) {
    // The sort keys are replaced. ApplySort re-sorts by them later, for example after rows are
    // added.
    grid->sortColumns = {column};
    SortRows(*grid);
  }
}

void CGridCtrl::SortByColumns(short first, short second, short third) {
  if (qv::detail::WindowState* grid = Grid(m_hWnd)) {
    // A column out of range, such as -1, is skipped by SortRows, so fewer than three keys can be
    // given.
    grid->sortColumns = {first, second, third};
    SortRows(*grid);
  }
}

void CGridCtrl::ApplySort() {
  if (qv::detail::WindowState* grid = Grid(m_hWnd)) SortRows(*grid);
}

void CGridCtrl::Print() {
  if (const qv::detail::WindowState* grid = Grid(m_hWnd)) {
    // Print only logs the control id, the row count and the text held under dispatch property 168,
    // or "0" when that property is unset.
    qv::Events().Add("grid print", "control " + std::to_string(grid->id) + ", " +
                                       std::to_string(grid->rows.size()) + " rows, offset " +
                                       (grid->dispatchProperties.count(168) ? grid->dispatchProperties.at(168) : "0"));
  }
}

CString CGridCtrl::GetEditText() const {
  const qv::detail::WindowState* grid = Grid(m_hWnd);
  // This is the text of the last EditGridCell, which stays until the next edit.
  return grid != nullptr ? grid->editText : CString();
}
