// The menu: items of a template, their changes, and the dialog's attached copy.
#include "platform/dialog/menu.h"

#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace qv {

namespace {

// Depth-first in item order, so the first match wins; id 0 never matches, so popups cannot be
// found this way.
MenuItem* FindItem(std::vector<MenuItem>& items, int id) {
  for (MenuItem& item : items) {
    if (item.id == id && id != 0) return &item;
    if (MenuItem* inner = FindItem(item.items, id)) return inner;
  }
  return nullptr;
}

// Erases only the first match and returns at once, so the loop never advances an erased iterator.
// A popup (id 0) is never removed, though its command items are.
bool Remove(std::vector<MenuItem>& items, int id) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->id == id && id != 0) {
      items.erase(it);
      return true;
    }
    if (Remove(it->items, id)) return true;
  }
  return false;
}

}  // namespace

const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, int id) {
  // FindItem changes nothing, so the const_cast only lets both lookups share one search.
  return FindItem(const_cast<std::vector<MenuItem>&>(items), id);
}

std::vector<MenuItem> DialogMenu(HWND dialog) {
  const detail::WindowState* window = detail::Lookup(dialog);
  // A copy of the window's menu; an unknown handle gives an empty list.
  return window != nullptr ? window->menu : std::vector<MenuItem>();
}

}  // namespace qv

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(const qv::MenuTemplate& menuTemplate) {
  // Replaces any items held before.
  items = menuTemplate.items;
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  items.clear();
  return TRUE;
}

// The flags are ignored: the lookup is always by command id.
BOOL CMenu::RemoveMenu(UINT id, UINT) { return qv::Remove(items, static_cast<int>(id)) ? TRUE : FALSE; }

BOOL CMenu::ModifyMenu(UINT id, UINT, UINT_PTR newId, const char* text) {
  qv::MenuItem* item = qv::FindItem(items, static_cast<int>(id));
  if (item == nullptr) return FALSE;
  // The item is known by newId from now on; newId 0 makes it unreachable by FindItem. A null text
  // keeps the old text.
  item->id = static_cast<int>(newId);
  if (text != nullptr) item->text = text;
  return TRUE;
}

UINT CMenu::CheckMenuItem(UINT id, UINT check) {
  qv::MenuItem* item = qv::FindItem(items, static_cast<int>(id));
  if (item == nullptr) return static_cast<UINT>(-1);
  const UINT previous = item->checked ? MF_CHECKED : MF_UNCHECKED;
  // Only the MF_CHECKED bit is read; any other value unchecks.
  item->checked = (check & MF_CHECKED) != 0;
  return previous;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable) {
  qv::MenuItem* item = qv::FindItem(items, static_cast<int>(id));
  if (item == nullptr) return static_cast<UINT>(-1);
  // An item disabled with MF_DISABLED alone still reports MF_GRAYED as its previous state.
  const UINT previous = item->enabled ? 0 : MF_GRAYED;
  item->enabled = (enable & (MF_GRAYED | MF_DISABLED)) == 0;
  return previous;
}

UINT CMenu::GetMenuState(UINT id, UINT) const {
  const qv::MenuItem* item = qv::FindMenuItem(items, static_cast<int>(id));
  if (item == nullptr) return static_cast<UINT>(-1);
  // An enabled, unchecked item answers 0.
  return (item->checked ? MF_CHECKED : 0) | (item->enabled ? 0 : MF_GRAYED);
}
