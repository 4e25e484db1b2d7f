// CTreeCtrl: the items of a tree control's window in the order shown, their relations and the selection.
#include "platform/dialog/tree_ctrl.h"

#include <algorithm>
#include <unordered_set>

#include "platform/codepage.h"
#include "platform/dialog/image_list.h"
#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

using qv::detail::TreeItem;
using qv::detail::WindowState;

namespace {

// Handles count up across all trees of the process, so that no handle is ever reused.
uintptr_t g_nextItem = 0x1000;

WindowState* TreeOf(HWND handle) {
  WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr && window->kind == qv::ControlKind::Tree ? window : nullptr;
}

uintptr_t Raw(HTREEITEM item) { return reinterpret_cast<uintptr_t>(item); }
HTREEITEM Handle(uintptr_t item) { return reinterpret_cast<HTREEITEM>(item); }

// The item's index in display order; -1 when the tree does not hold it.
int IndexOfItem(const WindowState& tree, uintptr_t item) {
  if (item == 0) return -1;
  const auto found = tree.treeIndex.find(item);
  return found == tree.treeIndex.end() ? -1 : static_cast<int>(found->second);
}

// Brings the index of the items from `first` on up to their places after an insert or a delete before them.
void ReindexFrom(WindowState& tree, std::size_t first) {
  for (std::size_t i = first; i < tree.treeItems.size(); ++i) tree.treeIndex[tree.treeItems[i].handle] = i;
}

// Whether the last item of the tree lies in the item's subtree: a tree is mostly built in display order, each item
// at the end of its parent's subtree, which then reaches to the end without being walked.
bool SubtreeHoldsLastItem(const WindowState& tree, uintptr_t item) {
  for (uintptr_t at = tree.treeItems.back().handle; at != 0;) {
    if (at == item) return true;
    const int index = IndexOfItem(tree, at);
    at = index < 0 ? 0 : tree.treeItems[static_cast<std::size_t>(index)].parent;
  }
  return false;
}

// The index after the item's last descendant.
std::size_t TreeSubtreeEnd(const WindowState& tree, std::size_t index) {
  if (SubtreeHoldsLastItem(tree, tree.treeItems[index].handle)) return tree.treeItems.size();
  std::unordered_set<uintptr_t> inside{tree.treeItems[index].handle};
  std::size_t end = index + 1;
  while (end < tree.treeItems.size() && inside.count(tree.treeItems[end].parent) != 0) {
    inside.insert(tree.treeItems[end].handle);
    ++end;
  }
  return end;
}

std::vector<std::size_t> ChildrenOf(const WindowState& tree, uintptr_t parent) {
  std::vector<std::size_t> children;
  for (std::size_t i = 0; i < tree.treeItems.size(); ++i) {
    if (tree.treeItems[i].parent == parent) children.push_back(i);
  }
  return children;
}

TreeItem* Item(WindowState* tree, HTREEITEM item) {
  if (tree == nullptr) return nullptr;
  const int index = IndexOfItem(*tree, Raw(item));
  return index < 0 ? nullptr : &tree->treeItems[static_cast<std::size_t>(index)];
}

const TreeItem* Item(const WindowState* tree, HTREEITEM item) {
  return Item(const_cast<WindowState*>(tree), item);
}

TVITEMA Describe(const WindowState& tree, uintptr_t item) {
  TVITEMA described{};
  described.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
  described.hItem = Handle(item);
  const int index = IndexOfItem(tree, item);
  if (index >= 0) {
    described.lParam = static_cast<LPARAM>(tree.treeItems[static_cast<std::size_t>(index)].data);
    described.state = item == tree.treeSelection ? TVIS_SELECTED : 0;
  }
  return described;
}

// The sibling at an offset from the item (+1 next, -1 previous); 0 when none.
uintptr_t Sibling(const WindowState& tree, uintptr_t item, int offset) {
  const int index = IndexOfItem(tree, item);
  if (index < 0) return 0;
  const std::vector<std::size_t> siblings = ChildrenOf(tree, tree.treeItems[static_cast<std::size_t>(index)].parent);
  const auto at = std::find(siblings.begin(), siblings.end(), static_cast<std::size_t>(index));
  const std::ptrdiff_t wanted = (at - siblings.begin()) + offset;
  if (wanted < 0 || wanted >= static_cast<std::ptrdiff_t>(siblings.size())) return 0;
  return tree.treeItems[siblings[static_cast<std::size_t>(wanted)]].handle;
}

}  // namespace

namespace qv::detail {

bool SelectTreeItem(WindowState& tree, uintptr_t item, UINT action) {
  if (item != 0 && IndexOfItem(tree, item) < 0) return false;
  if (tree.treeSelection == item) return true;
  NMTREEVIEWA change{};
  change.hdr.code = TVN_SELCHANGED;
  change.action = action;
  change.itemOld = Describe(tree, tree.treeSelection);
  tree.treeSelection = item;
  change.itemNew = Describe(tree, item);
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
  const uintptr_t parentItem = parent == nullptr || parent == TVI_ROOT ? 0 : Raw(parent);
  const int parentIndex = IndexOfItem(*tree, parentItem);
  if (parentItem != 0 && parentIndex < 0) return nullptr;
  TreeItem item;
  item.handle = g_nextItem++;
  item.parent = parentItem;
  if ((mask & TVIF_TEXT) != 0 && text != nullptr) item.text = text;
  if ((mask & TVIF_IMAGE) != 0) item.image = image;
  if ((mask & TVIF_SELECTEDIMAGE) != 0) item.selectedImage = selectedImage;
  if ((mask & TVIF_PARAM) != 0) item.data = static_cast<DWORD_PTR>(param);

  const std::size_t childrenEnd =
      parentItem == 0 ? tree->treeItems.size() : TreeSubtreeEnd(*tree, static_cast<std::size_t>(parentIndex));
  std::size_t at = childrenEnd;
  if (after == TVI_FIRST) {
    at = parentItem == 0 ? 0 : static_cast<std::size_t>(parentIndex) + 1;
  } else if (after == TVI_SORT) {
    for (std::size_t sibling : ChildrenOf(*tree, parentItem)) {
      if (qv::CompareNoCase(tree->treeItems[sibling].text, item.text) > 0) {
        at = sibling;
        break;
      }
    }
  } else if (after != nullptr && after != TVI_LAST) {
    const int siblingIndex = IndexOfItem(*tree, Raw(after));
    if (siblingIndex < 0 || tree->treeItems[static_cast<std::size_t>(siblingIndex)].parent != parentItem) {
      return nullptr;
    }
    at = TreeSubtreeEnd(*tree, static_cast<std::size_t>(siblingIndex));
  }
  const uintptr_t handle = item.handle;
  tree->treeItems.insert(tree->treeItems.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  ReindexFrom(*tree, at);
  return Handle(handle);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return FALSE;
  if (item == TVI_ROOT) return DeleteAllItems();
  const int index = IndexOfItem(*tree, Raw(item));
  if (index < 0) return FALSE;
  const std::size_t end = TreeSubtreeEnd(*tree, static_cast<std::size_t>(index));
  const bool selectedInside = std::any_of(tree->treeItems.begin() + index, tree->treeItems.begin() + static_cast<std::ptrdiff_t>(end),
                                          [&](const TreeItem& each) { return each.handle == tree->treeSelection; });
  uintptr_t next = 0;
  if (selectedInside) {
    next = Sibling(*tree, Raw(item), 1);
    if (next == 0) next = Sibling(*tree, Raw(item), -1);
    if (next == 0) next = tree->treeItems[static_cast<std::size_t>(index)].parent;
  }
  const HWND handle = tree->handle;
  for (std::size_t i = static_cast<std::size_t>(index); i < end; ++i) tree->treeIndex.erase(tree->treeItems[i].handle);
  tree->treeItems.erase(tree->treeItems.begin() + index, tree->treeItems.begin() + static_cast<std::ptrdiff_t>(end));
  ReindexFrom(*tree, static_cast<std::size_t>(index));
  if (selectedInside) {
    tree->treeSelection = 0;
    if (next != 0) {
      if (WindowState* still = TreeOf(handle)) qv::detail::SelectTreeItem(*still, next, TVC_UNKNOWN);
    }
  }
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return FALSE;
  tree->treeItems.clear();
  tree->treeIndex.clear();
  tree->treeSelection = 0;
  return TRUE;
}

UINT CTreeCtrl::GetCount() const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr ? static_cast<UINT>(tree->treeItems.size()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr && !tree->treeItems.empty() ? Handle(tree->treeItems.front().handle) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  const WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr) return nullptr;
  const uintptr_t parent = item == nullptr || item == TVI_ROOT ? 0 : Raw(item);
  if (parent != 0 && IndexOfItem(*tree, parent) < 0) return nullptr;
  const std::vector<std::size_t> children = ChildrenOf(*tree, parent);
  return children.empty() ? nullptr : Handle(tree->treeItems[children.front()].handle);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr ? Handle(Sibling(*tree, Raw(item), 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr ? Handle(Sibling(*tree, Raw(item), -1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  const TreeItem* found = Item(TreeOf(m_hWnd), item);
  return found != nullptr ? Handle(found->parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  const WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr ? Handle(tree->treeSelection) : nullptr;
}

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

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  const WindowState* tree = TreeOf(m_hWnd);
  if (tree == nullptr || IndexOfItem(*tree, Raw(item)) < 0) return FALSE;
  return ChildrenOf(*tree, Raw(item)).empty() ? FALSE : TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  WindowState* tree = TreeOf(m_hWnd);
  return tree != nullptr && qv::detail::SelectTreeItem(*tree, Raw(item), TVC_UNKNOWN) ? TRUE : FALSE;
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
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

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT) { return Item(TreeOf(m_hWnd), item) != nullptr ? TRUE : FALSE; }

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) { return Item(TreeOf(m_hWnd), item) != nullptr ? TRUE : FALSE; }

namespace qv {

std::vector<std::string> TreeOutline(HWND handle) {
  std::vector<std::string> lines;
  const WindowState* tree = TreeOf(handle);
  if (tree == nullptr) return lines;
  for (const TreeItem& item : tree->treeItems) {
    int depth = 0;
    for (uintptr_t parent = item.parent; parent != 0;) {
      ++depth;
      const int index = IndexOfItem(*tree, parent);
      parent = index < 0 ? 0 : tree->treeItems[static_cast<std::size_t>(index)].parent;
    }
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + item.text + " [" +
                    std::to_string(item.image) + "]");
  }
  return lines;
}

int TreeItemIconId(HWND handle, HTREEITEM item) {
  const WindowState* tree = TreeOf(handle);
  const TreeItem* found = Item(tree, item);
  if (found == nullptr) return 0;
  const auto images = tree->treeImageLists.find(TVSIL_NORMAL);
  if (images == tree->treeImageLists.end() || images->second == nullptr) return 0;
  return IconResourceId(images->second->GetIcon(found->image));
}

}  // namespace qv
