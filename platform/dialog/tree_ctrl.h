// CTreeCtrl: the standard tree control, in the manner of MFC: items under parents with text, pictures and data,
// one item selected, TVN_SELCHANGED when the selection changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog/cwnd.h"

class CImageList;

using HTREEITEM = struct _TREEITEM*;

// The places of InsertItem and the parent of top-level items, as Windows numbers them.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFD));

// Image lists of a tree (SetImageList), relations of GetNextItem, Expand codes, the causes of a selection change.
constexpr int TVSIL_NORMAL = 0;
constexpr int TVSIL_STATE = 2;
constexpr UINT TVGN_ROOT = 0x0;
constexpr UINT TVGN_NEXT = 0x1;
constexpr UINT TVGN_PREVIOUS = 0x2;
constexpr UINT TVGN_PARENT = 0x3;
constexpr UINT TVGN_CHILD = 0x4;
constexpr UINT TVGN_CARET = 0x9;
constexpr UINT TVE_COLLAPSE = 0x1;
constexpr UINT TVE_EXPAND = 0x2;
constexpr UINT TVE_TOGGLE = 0x3;
constexpr UINT TVC_UNKNOWN = 0x0;
constexpr UINT TVC_BYMOUSE = 0x1;
constexpr UINT TVC_BYKEYBOARD = 0x2;
// Members of a TVITEM that count.
constexpr UINT TVIF_TEXT = 0x01;
constexpr UINT TVIF_IMAGE = 0x02;
constexpr UINT TVIF_PARAM = 0x04;
constexpr UINT TVIF_STATE = 0x08;
constexpr UINT TVIF_HANDLE = 0x10;
constexpr UINT TVIF_SELECTEDIMAGE = 0x20;
constexpr UINT TVIS_SELECTED = 0x02;

struct TVITEMA {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
using TVITEM = TVITEMA;

// TVN_SELCHANGED: the action (TVC_...), the item that was selected and the item selected now (handle, state,
// data; null handles for none).
struct NMTREEVIEWA {
  NMHDR hdr;
  UINT action;
  TVITEMA itemOld;
  TVITEMA itemNew;
  POINT ptDrag;
};
using NMTREEVIEW = NMTREEVIEWA;
using LPNMTREEVIEW = NMTREEVIEWA*;

// Items are shown in order: each item before its children, children in the order inserted. Handles are never
// reused, so a deleted item's handle stays unknown. Selecting an item, from code or by the user, sends
// TVN_SELCHANGED to the dialog when the selection changes (map it with MapSelChange or MapNotify); deleting the
// selected item moves the selection to its next sibling, else its previous one, else its parent. The user's
// click on an item (the script's "select") selects it and sends NM_CLICK; a double click then NM_DBLCLK.
class QV_PLATFORM_API CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

 public:
  // Inserts an item under `parent` (TVI_ROOT: at the top) at `after`: TVI_LAST, TVI_FIRST, TVI_SORT (among its
  // siblings by text without regard to case) or a sibling's handle. Null for an unknown parent or sibling.
  HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                       LPARAM param, HTREEITEM parent, HTREEITEM after);
  // Removes the item with its children (TVI_ROOT: every item).
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  UINT GetCount() const;

  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetSelectedItem() const;
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
  BOOL ItemHasChildren(HTREEITEM item) const;

  // Selects the item (null: none); TVN_SELCHANGED (TVC_UNKNOWN) when the selection changed.
  BOOL SelectItem(HTREEITEM item);
  BOOL Select(HTREEITEM item, UINT code);

  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);

  // The image list of a kind (TVSIL_NORMAL, TVSIL_STATE); returns the one it replaces. The tree does not own it.
  CImageList* SetImageList(CImageList* images, int kind);
  CImageList* GetImageList(int kind) const;

  // Nothing is drawn: both answer whether the item exists.
  BOOL Expand(HTREEITEM item, UINT code);
  BOOL EnsureVisible(HTREEITEM item);
};

namespace qv {

// The items of a tree in the order shown, one line each: two blanks per level, the text, and " [image]" (for
// tests and the log).
QV_PLATFORM_API std::vector<std::string> TreeOutline(HWND tree);
// The resource id of the icon a tree item shows (its picture in the tree's normal image list); 0 when none.
QV_PLATFORM_API int TreeItemIconId(HWND tree, HTREEITEM item);

}  // namespace qv
