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

// Column properties (per column, 16-bit values) that an unbound grid keeps for its columns.
constexpr DISPID kGridColumnWidth = 270;
constexpr DISPID kGridColumnDisplayKind = 271;
constexpr DISPID kGridColumnEditType = 275;
constexpr DISPID kGridColumnProperty276 = 276;
constexpr DISPID kGridColumnProperty277 = 277;
constexpr DISPID kGridColumnDisplayKind289 = 289;
constexpr DISPID kGridColumnNumericType = 360;  // 2: the column sorts by number
constexpr long kGridNumericColumn = 2;

// Events of the grid with a row and a column (a row below 0 is the heading row, a column below 0 the corner or
// row heading); each handler answers a boolean to the grid.
constexpr DISPID kGridClickEvent = -600;        // no row or column: the user clicked a row
constexpr DISPID kGridDoubleClickEvent = -601;
constexpr DISPID kGridCellEditedEvent = 1;      // the cell's text was edited; the text is EditText()
constexpr DISPID kGridRequestEditEvent = 2;
constexpr DISPID kGridEditTypeEvent = 4;
constexpr DISPID kGridPickListEvent = 6;
constexpr DISPID kGridEvent13 = 13;
constexpr DISPID kGridHeadingEvent = 14;        // a click on a heading (row < 0) or on a cell with a key

}  // namespace qv

// The wrapper of the grid control, as a dialog binds it with DDX_Control. A grid bound by its template shows the
// rows of its query; an unbound one is filled by its dialog: columns with headings, rows from "\n"-separated text,
// row data (324) that moves with its row, row marks (325), column properties, sorting. Rows and columns count
// from 0 (a bound grid's in the order of the query's result). No row is current until the user (or SetRow) makes one current; each change of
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

  // ---- Unbound operations, by the grid's dispatch numbers ----
  short AddColumn(const std::string& heading, short width);  // 204: the new column's index
  void ClearColumns();                                       // 205: columns and rows
  void ClearRows();                                          // 211
  void SetUp221() {}                                         // 221, 223: set-up calls without effect here
  void SetUp223() {}
  // 209: a row from the "\n"-separated parts of the text (a last "\n" ends the last cell); its index. A value that
  // may hold a line break goes into its cell through SetCellText.
  long AddRow(const std::string& text);
  long InsertRow(const std::string& text, long row);  // 212: before the row (at the end past it); its index
  BOOL DeleteRow(long row);                           // 213
  BOOL SetCellText(long row, short column, const std::string& text);  // 286
  CString GetRowText(long row) const;  // 291: the cells, each followed by "\n"
  long GetRowData(long row) const;     // 324
  void SetRowData(long row, long data);
  BOOL GetRowMarked(long row) const;   // 325
  void SetRowMarked(long row, BOOL marked);
  long GetColumnProperty(DISPID property, short column) const;  // 270, 271, 275, 276, 277, 289, 360
  void SetColumnProperty(DISPID property, short column, long value);
  // 240: sorts by one column at once; 258: by up to three (-1 none); 228: sorts again by the last keys. Stable;
  // by the cell text without regard to case, by number in a column of numeric type 2 (360).
  void SortByColumn(short column);
  void SortByColumns(short first, short second, short third);
  void ApplySort();
  void Print();  // 237: recorded in the event log ("grid print")
  CString GetEditText() const;  // 180: the text of the cell being edited
};

namespace qv::detail {
struct WindowState;
// Fills a grid window from its data binding (its properties); false when the query failed.
bool LoadGridRows(WindowState& grid);
// Makes a row current (-1: none) and fires the row-change event when the row changed; false for a row outside.
bool SetGridRow(WindowState& grid, int row);
// The user's click on a row: current (with its change event), it alone marked or (ctrl) its mark toggled, then
// the click event.
void ClickGridRow(WindowState& grid, int row, bool ctrl);
// The user edited a cell: the edited text, then the cell-edited event.
void EditGridCell(WindowState& grid, int row, int column, const std::string& text);
std::string GridCellText(const WindowState& grid, int row, int column);
}  // namespace qv::detail
