// CMenu: a dialog's menu bar in the manner of MFC: loaded from a template, items removed, renamed and checked,
// attached to a dialog, whose user chooses items (script action "menu").
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/platform_api.h"
#include "platform/win_types.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_BYPOSITION = 0x0400;

namespace qv {

// One item: a command (id above 0) or a popup (id 0) with its items.
struct MenuItem {
  int id = 0;
  std::string text;
  std::vector<MenuItem> items;
  bool checked = false;
  bool enabled = true;
};

// A menu resource as data.
struct MenuTemplate {
  int id = 0;
  std::vector<MenuItem> items;
};

// The command item of that id in the items or their popups; null when none.
QV_PLATFORM_API const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, int id);
// The menu attached to a dialog window (empty when none), for tests.
QV_PLATFORM_API std::vector<MenuItem> DialogMenu(HWND dialog);

}  // namespace qv

class QV_PLATFORM_API CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)

 public:
  CMenu();
  ~CMenu() override;

  BOOL LoadMenu(const qv::MenuTemplate& menuTemplate);
  BOOL DestroyMenu();
  // By command id (MF_BYCOMMAND), looking into the popups; FALSE when no item has the id.
  BOOL RemoveMenu(UINT id, UINT flags);
  BOOL ModifyMenu(UINT id, UINT flags, UINT_PTR newId, const char* text);
  // MF_CHECKED or MF_UNCHECKED; the previous state, (UINT)-1 when no item has the id.
  UINT CheckMenuItem(UINT id, UINT check);
  // MF_GRAYED (or MF_DISABLED) or MF_ENABLED (0); the previous state, (UINT)-1 when no item has the id.
  UINT EnableMenuItem(UINT id, UINT enable);
  // MF_CHECKED and MF_GRAYED bits of the item; (UINT)-1 when no item has the id.
  UINT GetMenuState(UINT id, UINT flags) const;

  std::vector<qv::MenuItem> items;
};
