// CGridCtrl: the outside grid control (ActiveX) that shows the rows of a query on an ODBC data source.
#pragma once

#include "platform/dialog/cwnd.h"

namespace qv {

// The grid's data binding, initial properties of its template (qv::ControlTemplate::properties): the connection
// string (an OLE DB string through the provider for ODBC, "Provider=MSDASQL.1;...;Data Source=<ODBC data
// source>", or an ODBC one) and the query. The grid runs the query when its window is made.
constexpr const char* kGridConnectionProperty = "ConnectionString";
constexpr const char* kGridQueryProperty = "SQL";

// Dispatch identifiers of the grid's properties and events that the suite uses.
constexpr DISPID kGridCurrentRowDispid = 52;   // property: the current row (-1: none)
constexpr DISPID kGridCellTextDispid = 286;    // property: the text of a cell by row and column
constexpr DISPID kGridRowChangeEvent = 7;      // event: the current row changed; its argument is the new row

}  // namespace qv

// The wrapper of the grid control, as a dialog binds it with DDX_Control. Rows and columns count from 0 in the
// order of the query's result. No row is current until the user (or SetRow) makes one current; each change of
// the current row fires event kGridRowChangeEvent to the dialog's event sink map (CDialog::MapControlEvent). A
// data source that cannot be opened or a query it refuses leaves the grid empty; the control reports it as an
// event "grid" in the event log.
class QV_PLATFORM_API CGridCtrl : public CWnd {
  DECLARE_DYNAMIC(CGridCtrl)

 public:
  long GetRow() const;
  // Makes a row current (-1: none); an index outside the rows is refused (FALSE).
  BOOL SetRow(long row);
  // The text of a cell, "" outside the grid.
  CString GetCellText(long row, short column) const;
  long GetRowCount() const;
  short GetColumnCount() const;
  CString GetColumnHeading(short column) const;
  // Runs the bound query again: the rows are replaced and no row is current. FALSE when the query failed.
  BOOL Requery();
};

namespace qv::detail {
struct WindowState;
// Fills a grid window from its data binding (its properties); false when the query failed.
bool LoadGridRows(WindowState& grid);
// Makes a row current (-1: none) and fires the row-change event when the row changed; false for a row outside.
bool SetGridRow(WindowState& grid, int row);
}  // namespace qv::detail
