// CTabCtrl: the tabs of a tab control's window and its selection.
#include "platform/dialog/tab_ctrl.h"

#include <algorithm>

#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

using qv::detail::WindowState;

namespace {

// Only windows of kind Tab qualify. For any other window, each member answers as for an unknown
// one.
WindowState* TabsOf(HWND handle) {
  WindowState* window = qv::detail::Lookup(handle);
  return window != nullptr && window->kind == qv::ControlKind::Tab ? window : nullptr;
}

bool ValidTab(const WindowState& tabs, int item) {
  return item >= 0 && static_cast<std::size_t>(item) < tabs.items.size();
}

}  // namespace

int CTabCtrl::InsertItem(int item, const char* text) {
  WindowState* tabs = TabsOf(m_hWnd);
  if (tabs == nullptr || item < 0) return -1;
  // An index past the end appends: with 2 tabs, InsertItem(5, ...) inserts at 2 and answers 2. A
  // negative index is refused with -1.
  const int at = std::min(item, static_cast<int>(tabs->items.size()));
  tabs->items.insert(tabs->items.begin() + at, text != nullptr ? text : "");
  // Items and item data are kept the same length; a new tab's data starts at 0.
  tabs->itemData.insert(tabs->itemData.begin() + at, 0);
  // The first tab becomes selected. Inserting at or before the selection shifts it so the same tab
  // stays selected: with the selection at 1, inserting at 0 moves it to 2.
  if (tabs->curSel < 0) {
    tabs->curSel = 0;
  } else if (at <= tabs->curSel) {
    ++tabs->curSel;
  }
  return at;
}

BOOL CTabCtrl::DeleteAllItems() {
  WindowState* tabs = TabsOf(m_hWnd);
  if (tabs == nullptr) return FALSE;
  tabs->items.clear();
  tabs->itemData.clear();
  // A selection of -1 means no tab is selected.
  tabs->curSel = -1;
  return TRUE;
}

int CTabCtrl::GetItemCount() const {
  const WindowState* tabs = TabsOf(m_hWnd);
  return tabs != nullptr ? static_cast<int>(tabs->items.size()) : 0;
}

int CTabCtrl::GetCurSel() const {
  const WindowState* tabs = TabsOf(m_hWnd);
  return tabs != nullptr ? tabs->curSel : -1;
}

int CTabCtrl::SetCurSel(int item) {
  WindowState* tabs = TabsOf(m_hWnd);
  // An index out of range changes nothing and answers -1, the same as an unknown window. A valid
  // call may also answer -1 when no tab was selected before.
  if (tabs == nullptr || !ValidTab(*tabs, item)) return -1;
  const int previous = tabs->curSel;
  tabs->curSel = item;
  return previous;
}

CString CTabCtrl::GetItemText(int item) const {
  const WindowState* tabs = TabsOf(m_hWnd);
  // An index out of range, or an unknown window, gives an empty CString.
  return tabs != nullptr && ValidTab(*tabs, item) ? tabs->items[static_cast<std::size_t>(item)] : CString();
}
