// CTreeCtrl: the items of a tree control's window in the order shown, their relations and the selection.
#include "platform/dialog/tree_ctrl.h"

#include "platform/codepage.h"
#include "platform/dialog/image_list.h"
#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

using qv::detail::TreeItem;
using qv::detail::WindowState;

namespace {

// Handles count up across all trees of the process, so that no handle is ever reused.
uintptr_t g_nextItem = 0x1000;

// Null for an unknown handle or a window of another kind, so every CTreeCtrl method on such a
// window answers null, FALSE or 0 and changes nothing.
WindowState* TreeOf(HWND handle) {
  WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr && window->kind == qv::ControlKind::Tree ? window : nullptr;
}

uintptr_t Raw(HTREEITEM item) { return reinterpret_cast<uintptr_t>(item); }
HTREEITEM Handle(uintptr_t item) { return reinterpret_cast<HTREEITEM>(item); }

// A null tree and the handle 0 both give null here, since Find treats 0 as no item.
TreeItem* Item(WindowState* tree, HTREEITEM item) { return tree != nullptr ? tree->treeItems.Find(Raw(item)) : nullptr; }

const TreeItem* Item(const WindowState* tree, HTREEITEM item) { return Item(const_cast<WindowState*>(tree), item); }

// The handle is always filled in; the data and the selected state only for an item the tree holds,
// so describing 0 (no item) gives a null handle with zero data and state.
TVITEMA Describe(const WindowState& tree, uintptr_t item) {
  TVITEMA described{};
  described.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
  described.hItem = Handle(item);
  if (const TreeItem* found = tree.treeItems.Find(item)) {
    described.lParam = static_cast<LPARAM>(found->data);
    described.state = item == tree.treeSelection ? TVIS_SELECTED : 0;
  }
  return described;
}

}  // namespace

namespace qv::detail {

// The handle 0 clears the selection; an unknown handle answers false and changes nothing;
// selecting the item already selected answers true without a notification.
bool SelectTreeItem(WindowState& tree, uintptr_t item, UINT action) {
  if (item != 0 && !tree.treeItems.Holds(item)) return false;
  if (tree.treeSelection == item) return true;
  NMTREEVIEWA change{};
  change.hdr.code = TVN_SELCHANGED;
  change.action = action;
  change.itemOld = Describe(tree, tree.treeSelection);
  // The selection changes before itemNew is described, so itemNew carries TVIS_SELECTED, and
  // before the parent is notified, so a handler asking for the selected item gets the new one.
  tree.treeSelection = item;
  change.itemNew = Describe(tree, item);
  // itemOld was described while it was still the selection and so carried TVIS_SELECTED; clearing
  // it reports its state after the change.
  change.itemOld.state = 0;
  NotifyParent(tree, change.hdr);
  return true;
}

}  // namespace qv::detail

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT, UINT, LPARAM param,
                                HTREEITEM parent, HTREEITEM after) {
  WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return nullptr;
  // Both null and TVI_ROOT mean the top level, which the item store calls 0.
  const uintptr_t parentItem = parent == nullptr || parent == TVI_ROOT ? 0 : Raw(parent);
  qv::detail::TreeItems& items = tree->treeItems;
  // An unknown parent is rejected before a handle is taken, so it consumes no number.
  if (parentItem != 0 && !items.Holds(parentItem)) return nullptr;
  TreeItem item;
  // The number is taken before `after` is checked, so an insert rejected at 331 still uses one up;
  // handles only ever grow.
  item.handle = g_nextItem++;
  if ((mask & TVIF_TEXT) != 0 && text != nullptr) item.text = text;
  if ((mask & TVIF_IMAGE) != 0) item.image = image;
  if ((mask & TVIF_SELECTEDIMAGE) != 0) item.selectedImage = selectedImage;
  if ((mask & TVIF_PARAM) != 0) item.data = static_cast<DWORD_PTR>(param);

  // TVI_LAST, null and any place not handled below put the item after the parent's last child
  // (after 0, that is first, when it has none).
  uintptr_t previous = items.LastChildOf(parentItem);
  if (after == TVI_FIRST) {
    // A previous of 0 makes Link put the item before every sibling.
    previous = 0;
  } else if (after == TVI_SORT) {
    // Before the first sibling whose text sorts after the new one's.
    for (const TreeItem* sibling = items.Find(items.FirstChildOf(parentItem)); sibling != nullptr;
         sibling = items.Find(sibling->next)) {
      // Strictly greater, so the new item goes after siblings with an equal text: siblings
      // "apple", "Cherry" and a new "banana" stop at "Cherry", previous becomes "apple"; if no
      // sibling sorts after, the item stays last.
      if (qv::CompareNoCase(sibling->text, item.text) > 0) {
        previous = sibling->previous;
        break;
      }
    }
  } else if (after != nullptr && after != TVI_LAST) {
    const TreeItem* sibling = items.Find(Raw(after));
    // The sibling given as `after` must exist and share the parent; otherwise nothing is inserted.
    if (sibling == nullptr || sibling->parent != parentItem) return nullptr;
    previous = sibling->handle;
  }
  // The handle is read before `item` is moved into the store.
  const uintptr_t handle = item.handle;
  items.Link(std::move(item), parentItem, previous);
  return Handle(handle);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return FALSE;
  // TVI_ROOT goes through DeleteAllItems, which clears the selection without a notification.
  if (item == TVI_ROOT) return DeleteAllItems();
  const TreeItem* found = tree->treeItems.Find(Raw(item));
  if (found == nullptr) return FALSE;
  // IsWithin counts the item itself; with nothing selected (0) it is false, because Find(0) is
  // null.
  const bool selectedInside = tree->treeItems.IsWithin(tree->treeSelection, found->handle);
  uintptr_t next = 0;
  // The successor is chosen before erasing, while the links still exist; the next sibling, the
  // previous sibling or the parent all lie outside the subtree being deleted.
  if (selectedInside) {
    next = found->next;
    if (next == 0) next = found->previous;
    if (next == 0) next = found->parent;
  }
  const HWND handle = tree->handle;
  tree->treeItems.Erase(found->handle);
  if (selectedInside) {
    // Clearing first makes the later change report a null itemOld instead of the erased handle;
    // with no sibling and no parent the selection just stays empty and nothing is sent.
    tree->treeSelection = 0;
    if (next != 0) {
      // The tree is looked up again by its window handle before the selection moves to the
      // successor, with TVC_UNKNOWN as the action.
      if (WindowState* still = TreeOf(handle)) qv::detail::SelectTreeItem(*still, next, TVC_UNKNOWN);
    }
  }
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return FALSE;
  tree->treeItems.Clear();
  tree->treeSelection = 0;
  return TRUE;
}

UINT CTreeCtrl::GetCount() const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr ? static_cast<UINT>(tree->treeItems.Size()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  const WindowState* tree = TreeOf(m_hWnd);
  // The first top-level item, null for an empty tree (First gives 0).
  return tree != nullptr ? Handle(tree->treeItems.First()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  const WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return nullptr;
  // Null and TVI_ROOT both ask for the first top-level item.
  const uintptr_t parent = item == nullptr || item == TVI_ROOT ? 0 : Raw(item);
  return Handle(tree->treeItems.FirstChildOf(parent));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr ? Handle(found->next) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr ? Handle(found->previous) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr ? Handle(found->parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr ? Handle(tree->treeSelection) : nullptr;
}

// Each code is forwarded to the matching getter; any other code gives null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
  }
}

// An item has children exactly when it has a first child.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr && found->firstChild != 0 ? TRUE : FALSE;
}

// A null item becomes 0 and clears the selection, sending TVN_SELCHANGED if something was
// selected.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr && qv::detail::SelectTreeItem(*tree, Raw(item), TVC_UNKNOWN) ? TRUE : FALSE;
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
  // Only TVGN_CARET selects; any other code just reports whether the item exists and changes
  // nothing.
  if (code == TVGN_CARET) return SelectItem(item);
  return Item(TreeOf(m_hWnd), item) != nullptr ? TRUE : FALSE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr ? found->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text) {
  TreeItem* found = Item(TreeOf(m_hWnd), item);
  if (found == nullptr) return FALSE;
  // A null text becomes an empty one rather than failing.
  found->text = text != nullptr ? text : "";
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr ? found->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TreeItem* found = Item(TreeOf(m_hWnd), item);
  if (found == nullptr) return FALSE;
  found->data = data;
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  if (found == nullptr) return FALSE;
  image = found->image;
  selectedImage = found->selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TreeItem* found = Item(TreeOf(m_hWnd), item);
  if (found == nullptr) return FALSE;
  found->image = image;
  found->selectedImage = selectedImage;
  return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind) {
  WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return nullptr;
  // The old list is read before it is replaced; setting null leaves an entry that GetImageList
  // reports as null, as for a kind never set.
  CImageList* previous = GetImageList(kind);
  tree->treeImageLists[kind] = images;
  return previous;
}

CImageList* CTreeCtrl::GetImageList(int kind) const {
  const WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return nullptr;
  const auto found = tree->treeImageLists.find(kind);
  return found != tree->treeImageLists.end() ? found->second : nullptr;
}

// Both take no action on the tree: they only check that the item is held.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT) { return Item(TreeOf(m_hWnd), item) != nullptr ? TRUE : FALSE; }

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) { return Item(TreeOf(m_hWnd), item) != nullptr ? TRUE : FALSE; }

namespace qv {

// Walks in the order shown, indenting two blanks per parent: a top-level "Root" with image 0 and
// its child "Leaf" with image 3 give "Root [0]" and "  Leaf [3]".
std::vector<std::string> TreeOutline(HWND handle) {
  std::vector<std::string> lines;
  const WindowState* tree = TreeOf(handle);
  if (tree == nullptr) return lines;
  tree->treeItems.ForEachShown([&](const TreeItem& item) {
    lines.push_back(std::string(static_cast<std::size_t>(tree->treeItems.Depth(item.handle)) * 2, ' ') + item.text +
                    " [" + std::to_string(item.image) + "]");
  });
  return lines;
}

// Uses the item's image, not its selected image, through the normal image list; 0 for an unknown
// tree or item and for a missing or null list.
int TreeItemIconId(HWND handle, HTREEITEM item) {
  const WindowState* tree = TreeOf(handle);
  const TreeItem* found = Item(tree, item);
  if (found == nullptr) return 0;
  const auto images = tree->treeImageLists.find(TVSIL_NORMAL);
  if (images == tree->treeImageLists.end() || images->second == nullptr) return 0;
  return IconResourceId(images->second->GetIcon(found->image));
}

}  // namespace qv
