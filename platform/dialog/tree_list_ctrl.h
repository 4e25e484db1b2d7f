// CTreeListCtrl: the outside tree-list control (ActiveX, a tree with columns), reached by its dispatch numbers.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/cwnd.h"

namespace qv {
// Events of the tree list (the event sink map, MapControlEvent): the user clicked or double-clicked a row; the
// argument is the row.
constexpr DISPID kTreeListClickEvent = -600;
constexpr DISPID kTreeListDoubleClickEvent = -601;
}  // namespace qv

// The wrapper of the tree-list control, a control of kind Custom bound with DDX_Control. Rows are counted from 0
// in the order shown; each has a level (1 at the top), a text in the tree column, data, a key text, cells by
// column, a picture of the control's own picture list and a back colour. A row's children are the rows after it
// with a greater level, up to the next row of its level or less. Columns are counted from 0 as added; cell
// column c + 1 shows column c, so CellText(row, 1) is the tree column's text and the fields follow from 2.
// Operations without a name in the control's documentation carry their dispatch number. The unnamed calls and
// printing are recorded in the event log as "tree list" events.
class QV_PLATFORM_API CTreeListCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeListCtrl)

 public:
  long GetCurrentRow() const;  // 21: -1 when none
  void SetCurrentRow(long row);  // a row outside the rows is ignored
  long GetRowCount() const;      // 26
  void SetRowSummaryText(const std::string& text);  // 37: the summary of the row added last
  long AddRow(const std::string& text, short sequence, short level);  // 138: appended; its index
  void ClearTree();                                   // 140: rows and columns
  short RowLevel(long row) const;                     // 141: 0 outside the rows
  long Operation142();                                // after all rows are added: the row count
  // 143: removes the row with its children; the number of rows removed (0 for a row outside).
  long RemoveRow(long row);
  // 155: the row to go on with when that row is removed: the row before it at its level under the same parent
  // (whose next such row, once this one is gone, is the row that followed it); -1 when it is the first.
  long Operation155(long row) const;
  // 156: the next row after that row at its level under the same parent; -1 when there is none.
  long Operation156(long row) const;
  void Operation161(long row);                                // recorded
  short AddColumn(const std::string& title, short width);     // 169: the new column's index
  BOOL Operation170();                                        // recorded; TRUE
  // 187: removes the current row with its children; the row now at its place (the last row when it was the
  // last) becomes current and is returned, -1 when no row is left.
  long RemoveCurrentRow();
  BOOL PrintList();                                           // 189: recorded ("tree list print")
  void SetRowBackColour(long row, long colour);               // 191
  long GetRowBackColour(long row) const;                      // -1 when none was set
  void SetRowPicture(long row, short picture);                // 194
  short GetRowPicture(long row) const;
  long GetRowData(long row) const;                            // 198
  void SetRowData(long row, long data);
  short GetColumnWidth(short column) const;                   // 199
  void SetColumnWidth(short column, short width);
  BOOL RowHasChildren(long row) const;                        // 200: the next row's level is greater
  CString GetRowKeyText(long row) const;                      // 202
  void SetRowKeyText(long row, const std::string& text);
  CString GetCellText(long row, short column) const;          // 216: "" outside
  void SetCellText(long row, short column, const std::string& text);
  void SetColumn222(short column, BOOL value);                // 222: kept per column
  long GetColumn222(short column) const;
  void SetColumnDataType(short column, short type);           // 225
  short GetColumnDataType(short column) const;
  short GetColumnCount() const;
  CString GetColumnTitle(short column) const;
  CString GetRowText(long row) const;                         // the tree column's text
  short GetRowSequence(long row) const;
  CString GetRowSummaryText(long row) const;
};

namespace qv {
// The rows of a tree list in order, one line each: two blanks per level below 1, the tree column's text, " [picture]",
// then "|" and the text of each cell from 2 to the last column (for tests and the log).
QV_PLATFORM_API std::vector<std::string> TreeListOutline(HWND treeList);
}  // namespace qv

namespace qv::detail {
struct WindowState;
// The user's click on a row of a tree list: it becomes current, then the click event (and the double-click event
// when asked for).
void ClickTreeListRow(WindowState& treeList, int row, bool twice);
}  // namespace qv::detail
