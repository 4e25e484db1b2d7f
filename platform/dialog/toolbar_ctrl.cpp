// The toolbar control: its items kept with the template as "kind|caption|tooltip" lines.
#include "platform/dialog/toolbar_ctrl.h"

#include <cstdlib>

#include "platform/dialog/window_state.h"

namespace qv {

ControlTemplate ToolbarTemplate(int id, DialogRect rect, const std::vector<ToolbarItem>& items) {
  std::vector<std::string> stored;
  for (const ToolbarItem& item : items) {
    // Each item becomes one line, e.g. {1, "Open", "Open a file"} gives "1|Open|Open a file"; the
    // items' order in the template is their numbering from 1.
    stored.push_back(std::to_string(item.kind) + "|" + item.caption + "|" + item.tooltip);
  }
  return ControlTemplate(id, ControlKind::Custom, "", 0, rect, stored, {{"ToolBar", "1"}});
}

std::vector<ToolbarItem> ToolbarItems(HWND toolbar) {
  std::vector<ToolbarItem> items;
  const detail::WindowState* window = detail::Lookup(toolbar);
  // Only windows made from ToolbarTemplate carry the "ToolBar" property; any other window gives no
  // items.
  if (window == nullptr || !window->properties.contains("ToolBar")) return items;
  for (const std::string& stored : window->items) {
    const auto first = stored.find('|');
    // The second bar is searched after the first, so the tooltip keeps everything after the second
    // bar; atoi turns a kind that is not a number into 0.
    const auto second = stored.find('|', first + 1);
    items.push_back({std::atoi(stored.substr(0, first).c_str()), stored.substr(first + 1, second - first - 1),
                     stored.substr(second + 1)});
  }
  return items;
}

}  // namespace qv
