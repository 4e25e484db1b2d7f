// The grid control: its rows from the bound query, the current row with its change event, cell texts.
#include "platform/dialog/grid_ctrl.h"

#include "platform/dialog/window_state.h"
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

bool LoadGridRows(WindowState& grid) {
  grid.columns.clear();
  grid.rows.clear();
  grid.curSel = -1;
  const std::string connection = Property(grid, kGridConnectionProperty);
  const std::string query = Property(grid, kGridQueryProperty);
  if (connection.empty() && query.empty()) return true;  // an unbound grid is empty
  const OdbcTable table = OdbcQuery(connection, query);
  if (!table.ok) {
    Events().Add("grid", "control " + std::to_string(grid.id) + ": " + table.error);
    return false;
  }
  for (const std::string& name : table.columns) grid.columns.push_back({name, LVCFMT_LEFT, 0});
  for (const auto& cells : table.rows) grid.rows.push_back({cells, 0, 0});
  return true;
}

bool SetGridRow(WindowState& grid, int row) {
  if (row < -1 || row >= static_cast<int>(grid.rows.size())) return false;
  if (grid.curSel == row) return true;
  grid.curSel = row;
  FireControlEvent(grid, kGridRowChangeEvent, row);
  return true;
}

}  // namespace qv::detail

namespace {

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

BOOL CGridCtrl::Requery() {
  qv::detail::WindowState* grid = Grid(m_hWnd);
  return grid != nullptr && qv::detail::LoadGridRows(*grid) ? TRUE : FALSE;
}
