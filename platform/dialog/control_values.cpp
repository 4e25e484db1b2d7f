// The values of a dialog's controls for the transcript: text, tick, chosen entry or selected rows.
#include "platform/dialog/control_values.h"

#include "platform/dialog/list_view.h"

namespace qv::detail {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// BST_UNCHECKED and any value other than the two named show as "[ ]".
std::string CheckText(UINT check) {
  if (check == BST_CHECKED) return "[x]";
  if (check == BST_INDETERMINATE) return "[-]";
  return "[ ]";
}

std::string ControlValue(const WindowState& control) {
  switch (control.kind) {
    case ControlKind::Edit: return Quoted(control.text);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return CheckText(control.check) + " " + control.text;
    case ControlKind::ComboBox:
    // A combo box shows its edit text when there is any. A list box, or a combo box with empty
    // text, shows the selected entry instead. For example, curSel 2 of 5 gives "\"Blue\" (entry 2
    // of 5)", and curSel -1 gives "(none) (entry -1 of 5)".
    case ControlKind::ListBox: {
      std::string value = Quoted(control.text);
      if (control.kind == ControlKind::ListBox || control.text.empty()) {
        const bool chosen = control.curSel >= 0 && control.curSel < static_cast<int>(control.items.size());
        value = chosen ? Quoted(control.items[control.curSel]) : "(none)";
      }
      return value + " (entry " + std::to_string(control.curSel) + " of " + std::to_string(control.items.size()) +
             ")";
    }
    case ControlKind::ListView: {
      std::string rows;
      // Selected rows are listed by zero-based index: rows 0 and 3 of 4 give "rows selected: 0, 3
      // of 4".
      for (std::size_t i = 0; i < control.rows.size(); ++i) {
        if ((control.rows[i].state & LVIS_SELECTED) == 0) continue;
        rows += (rows.empty() ? "" : ", ") + std::to_string(i);
      }
      return "rows selected: " + (rows.empty() ? std::string("none") : rows) + " of " +
             std::to_string(control.rows.size());
    }
    case ControlKind::Tree: {
      const std::string count = std::to_string(control.treeItems.Size());
      // A selection handle that Find does not resolve reads as none.
      if (const TreeItem* item = control.treeItems.Find(control.treeSelection)) {
        return "item selected: " + Quoted(item->text) + " of " + count;
      }
      return "item selected: none of " + count;
    }
    // Other kinds give an empty value, which ControlValues leaves out.
    default: return {};
  }
}

}  // namespace

// One line per child with a value, as "id: value", each ending in a newline that DoModal trims
// from the last.
std::string ControlValues(const WindowState& dialogWindow) {
  std::string out;
  for (const auto& child : dialogWindow.children) {
    const std::string value = ControlValue(*child);
    if (value.empty()) continue;
    out += std::to_string(child->id) + ": " + value + "\n";
  }
  return out;
}

}  // namespace qv::detail
