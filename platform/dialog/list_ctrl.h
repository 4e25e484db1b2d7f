// CListCtrl: a list view in report style (columns and rows, several rows selectable), in the manner of MFC.
#pragma once

#include <vector>

#include "platform/dialog/cwnd.h"
#include "platform/dialog/pens.h"

class CImageList;

// Image lists of a list view (SetImageList) and the colour "none" of its back colours.
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// Rows are not sorted. Every change of a row's state, from code or by the user, sends LVN_ITEMCHANGED to the
// dialog (NMLISTVIEW with the row, the old and the new state), as the list view does.
class QV_PLATFORM_API CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  // Returns the previous extended style.
  DWORD SetExtendedStyle(DWORD exStyle);
  DWORD GetExtendedStyle() const;

  // Inserts a column before `column` (past the end: appends); returns its index, -1 on failure.
  int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int column);
  // width LVSCW_AUTOSIZE fits the column's texts, LVSCW_AUTOSIZE_USEHEADER its texts and its heading.
  BOOL SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;
  // The display order of the columns (the user may drag the headings); the columns' own order does not change.
  BOOL SetColumnOrderArray(int count, const int* order);
  BOOL GetColumnOrderArray(int* order, int count = -1) const;

  // Inserts a row before `item` (past the end: appends) with its first column's text; returns its index.
  int InsertItem(int item, const char* text);
  int InsertItem(const LVITEM* item);
  // The same with the row's picture, an index into the small-image list.
  int InsertItem(int item, const char* text, int image);
  // The picture of a row (-1: none, or no such row).
  int GetItemImage(int item) const;
  // The image list of a kind (LVSIL_NORMAL, LVSIL_SMALL); returns the one it replaces. The list does not own it.
  CImageList* SetImageList(CImageList* images, int kind);
  CImageList* GetImageList(int kind) const;
  // Back colours of the list and behind its texts (CLR_NONE until set).
  BOOL SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const;
  BOOL SetTextBkColor(COLORREF colour);
  COLORREF GetTextBkColor() const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;

  BOOL SetItemText(int item, int subItem, const char* text);
  BOOL SetItemText(int item, int subItem, const std::string& text) { return SetItemText(item, subItem, text.c_str()); }
  CString GetItemText(int item, int subItem) const;
  int GetItemText(int item, int subItem, char* buffer, int size) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;

  // item -1 changes every row. Selecting a row of a single-selection list clears the others; focusing a row
  // moves the focus mark from the row that had it.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  // The first row after `start` (-1: from the first row) that has the flags' states (LVNI_ALL: the next row).
  int GetNextItem(int start, int flags) const;
  UINT GetSelectedCount() const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;

  // The selection mark: the row the user last clicked (-1: none yet). Setting it returns the previous one.
  int GetSelectionMark() const;
  int SetSelectionMark(int item);

  BOOL EnsureVisible(int item, BOOL partialOK);
  int GetTopIndex() const;
  // Returns the previous hot row (-1: none).
  int SetHotItem(int item);
  int GetHotItem() const;
};

namespace qv {

// The column headings of a list view in column order (for tests and the log; the list view has no MFC call for it).
QV_PLATFORM_API std::vector<std::string> ListViewHeadings(HWND listView);

// The row alone selected, focused and scrolled into view, as a click leaves it (its change notifications sent);
// for an index that names no row, no row selected.
QV_PLATFORM_API void SelectOnlyRow(CListCtrl& list, int row);

}  // namespace qv
