// The outside toolbar control ctToolBar (ActiveX, kind Custom): a row of items stored with the dialog template,
// each with its kind, caption and tooltip. A click on item n fires event 3 (qv::kToolbarClickEvent) with n,
// which the dialog binds with MapControlEvent. The script action {"toolbar": id, "item": n} is the user's click.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/dialog_template.h"

namespace qv {

constexpr DISPID kToolbarClickEvent = 3;

struct ToolbarItem {
  int kind = 1;  // 1 a button, 2 an entry of the drop-down of the button before it
  std::string caption;
  std::string tooltip;
};

// The template control of a toolbar with its items, numbered from 1 in this order.
ControlTemplate ToolbarTemplate(int id, DialogRect rect, const std::vector<ToolbarItem>& items);
// The items of a toolbar window (none for another window).
std::vector<ToolbarItem> ToolbarItems(HWND toolbar);

}  // namespace qv
