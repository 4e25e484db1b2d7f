// The user of a modal dialog: the script's step for the dialog and its actions, or the default user.
#include "platform/dialog/modal_user.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/bitmaps.h"
#include "platform/dialog/grid_ctrl.h"
#include "platform/event_log.h"
#include "platform/dialog/list_items.h"
#include "platform/dialog/list_view.h"
#include "platform/dialog/toolbar_ctrl.h"
#include "platform/dialog/tree_ctrl.h"
#include "platform/dialog/tree_list_ctrl.h"
#include "platform/dialog/window_state.h"
#include "platform/faults.h"
#include "platform/held_while_working.h"
#include "platform/user_script.h"

namespace qv::detail {

namespace {

using nlohmann::json;

// The caption a person sees: the window's text while the dialog is open (OnInitDialog may have set its own),
// else the template's.
std::string ShownCaption(const CDialog& dialog) {
  const WindowState* window = Lookup(dialog.m_hWnd);
  return window != nullptr ? window->text : dialog.GetTemplate().caption;
}

std::string DialogName(const CDialog& dialog) {
  return std::to_string(dialog.GetTemplate().id) + " \"" + AnsiToUtf8(ShownCaption(dialog)) + "\"";
}

[[noreturn]] void ScriptFault(const CDialog& dialog, const std::string& what) {
  qv::ThrowFault("user script, dialog " + DialogName(dialog) + ": " + what);
}

// The library whose dialog is open: the library of its resource when the dialog names one, else the running
// module's name ("" outside any library).
std::string RunningLibrary(const CDialog& dialog) {
  if (!dialog.ResourceLibrary().empty()) return dialog.ResourceLibrary();
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->moduleName : std::string();
}

// A step answers a dialog by its template id, the caption shown or the template's caption and, when it names a
// library, only that library's.
bool AnswersDialog(const json& step, const CDialog& dialog) {
  const DialogTemplate& t = dialog.GetTemplate();
  if (const auto library = step.find("library"); library != step.end()) {
    if (!library->is_string() || !AnsiEqualNoCase(Utf8ToAnsi(library->get<std::string>()), RunningLibrary(dialog))) {
      return false;
    }
  }
  const json& wanted = step["dialog"];
  if (wanted.is_number_integer()) return wanted.get<long long>() == t.id;
  if (wanted.is_string()) {
    const std::string caption = Utf8ToAnsi(wanted.get<std::string>());
    return caption == ShownCaption(dialog) || caption == t.caption;
  }
  return false;
}

// Acts on one open dialog as its user.
class DialogUser {
 public:
  explicit DialogUser(CDialog& dialog) : dialog_(dialog) {}

  bool Open() const { return !DialogAccess::Ended(dialog_) && Window() != nullptr; }

  void Perform(const json& action) {
    if (!action.is_object()) Fault("an action is not an object: " + action.dump());
    if (action.contains("grid")) return GridAction(action);
    if (action.contains("toolbar")) return ToolbarClick(action);
    if (action.contains("resize")) return Resize(action);
    if (action.contains("treelist")) return TreeListCheck(action);
    if (action.contains("menu")) return MenuAction(action);
    if (action.contains("type")) return Type(action);
    if (action.contains("set")) return Set(action);
    if (action.contains("leave")) return Leave(action);
    if (action.contains("click")) return Click(Target(action, "click"));
    if (action.contains("enter")) return Enter();
    if (action.contains("escape")) return Escape();
    if (action.contains("choose")) return Choose(action);
    if (action.contains("check")) return Check(action);
    if (action.contains("select")) return Select(action);
    if (action.contains("dblclick")) return DoubleClick(action);
    if (action.contains("dragheading")) return DragHeadingAction(action);
    if (action.contains("f1")) return F1();
    if (action.contains("scroll")) return Scroll(action);
    if (action.contains("wheel")) return Wheel(action);
    if (action.contains("ok")) return PressButton(IDOK, true);
    if (action.contains("cancel")) return PressButton(IDCANCEL, true);
    if (action.contains("expect")) return Expect(action);
    if (action.contains("message")) Fault("no message box opened for " + action.dump());
    if (action.contains("dialog")) Fault("no dialog opened for " + action.dump());
    Fault("unknown action " + action.dump());
  }

  // A click on the OK or Cancel button; with no such button (also where another control has its id), its command
  // as Enter or Escape would send it. A button the user cannot click is a fault of a script, and leaves the
  // default user with nothing to do.
  void PressButton(int id, bool scripted) {
    WindowState* button = Child(*Window(), id);
    if (button == nullptr || button->kind != ControlKind::PushButton) {
      SendCommand(*Window(), id, BN_CLICKED);
      return;
    }
    if (!scripted && (!button->visible || !button->enabled)) return;
    Click(*button);
  }

  // The user cancels as Escape does; a dialog that refuses even that is closed with IDCANCEL, so that no command
  // waits for a user who has nothing more to say.
  void Cancel() {
    if (Open()) Escape();
    if (!DialogAccess::Ended(dialog_)) DialogAccess::ForceEnd(dialog_, IDCANCEL);
  }

 private:
  WindowState* Window() const { return Lookup(dialog_.m_hWnd); }

  [[noreturn]] void Fault(const std::string& what) const { ScriptFault(dialog_, what); }

  WindowState& Target(const json& action, const char* kind) {
    const json& id = action[kind];
    if (!id.is_number_integer()) Fault(std::string("\"") + kind + "\" needs a control id: " + action.dump());
    WindowState* control = Child(*Window(), id.get<int>());
    if (control == nullptr) Fault("the dialog has no control " + id.dump() + " for " + action.dump());
    return *control;
  }

  std::string Text(const json& action) {
    const auto text = action.find("text");
    if (text == action.end() || !text->is_string()) Fault("\"text\" is missing in " + action.dump());
    return Utf8ToAnsi(text->get<std::string>());
  }

  void Usable(const WindowState& control, const json& action) {
    if (!control.visible) Fault("control " + std::to_string(control.id) + " is hidden: " + action.dump());
    if (!control.enabled) Fault("control " + std::to_string(control.id) + " is disabled: " + action.dump());
  }

  void Editable(const WindowState& control, const json& action) {
    Usable(control, action);
    if (!IsEditable(control)) Fault("control " + std::to_string(control.id) + " takes no typing: " + action.dump());
  }

  // The focus moves to the control as a click or Tab puts it there: the control that had it loses it first.
  void Focus(WindowState& control) {
    if (TakesFocus(control)) SetFocus(*Window(), &control);
  }

  void Type(const json& action) {
    WindowState& control = Target(action, "type");
    Editable(control, action);
    const std::string text = KeptOfTyped(control, Text(action));
    const HWND handle = control.handle;
    Focus(control);
    WindowState* field = Lookup(handle);
    if (field == nullptr) return;
    // Typing into a field entered with Tab replaces its selected text; "append" types after the text.
    const bool append = action.value("append", false);
    field->selStart = append ? field->text.size() : 0;
    field->selEnd = field->text.size();
    for (char c : text) {
      field = Lookup(handle);
      if (field == nullptr || !Open()) return;
      ReplaceSelection(*field, std::string(1, c), Origin::User);
    }
  }

  void Set(const json& action) {
    WindowState& control = Target(action, "set");
    Editable(control, action);
    const std::string text = KeptOfTyped(control, Text(action));
    const HWND handle = control.handle;
    Focus(control);
    if (WindowState* field = Lookup(handle)) SetText(*field, text, Origin::User);
  }

  void Leave(const json& action) {
    WindowState& control = Target(action, "leave");
    Usable(control, action);
    Focus(control);
    WindowState* window = Window();
    if (window == nullptr || window->focus != &control) return;
    SetFocus(*window, NextTabStop(*window, &control));
  }

  void Click(WindowState& control) {
    const json action = {{"click", control.id}};
    Usable(control, action);
    const HWND handle = control.handle;
    Focus(control);
    WindowState* clicked = Lookup(handle);
    if (clicked == nullptr || !Open()) return;
    switch (clicked->kind) {
      case ControlKind::PushButton:
      case ControlKind::CheckBox:
      case ControlKind::RadioButton: ClickButton(*clicked); break;
      case ControlKind::Custom: NotifyCommand(*clicked, BN_CLICKED); break;
      case ControlKind::ListView: ClickRow(*clicked, -1, false); break;
      default: break;
    }
  }

  // Enter presses the push button that has the focus, as Windows does; otherwise the default button.
  void Enter() {
    const WindowState* focus = Window()->focus;
    int id = static_cast<int>(dialog_.GetDefID());
    if (focus != nullptr && focus->kind == ControlKind::PushButton) id = focus->id;
    const WindowState* button = Child(*Window(), id);
    if (button != nullptr && (!button->enabled || !button->visible)) return;
    SendCommand(*Window(), id, BN_CLICKED);
  }

  void Escape() {
    const WindowState* button = Child(*Window(), IDCANCEL);
    if (button != nullptr && !button->enabled) return;
    SendCommand(*Window(), IDCANCEL, BN_CLICKED);
  }

  void Choose(const json& action) {
    WindowState& list = Target(action, "choose");
    Usable(list, action);
    if (list.kind == ControlKind::Tab) return ChooseTab(list, action);
    if (list.kind != ControlKind::ComboBox && list.kind != ControlKind::ListBox) {
      Fault("control " + std::to_string(list.id) + " has no list to choose from: " + action.dump());
    }
    const auto entry = action.find("entry");
    int index = -1;
    if (entry != action.end() && entry->is_number_integer()) {
      index = entry->get<int>();
    } else if (entry != action.end() && entry->is_string()) {
      index = FindEntry(list, -1, Utf8ToAnsi(entry->get<std::string>()), true);
    } else {
      Fault("\"entry\" (a text or an index) is missing in " + action.dump());
    }
    if (!ValidEntry(list, index)) Fault("no such entry in the list: " + action.dump());
    const HWND handle = list.handle;
    Focus(list);
    WindowState* chosen = Lookup(handle);
    if (chosen == nullptr || !Open()) return;
    SelectEntry(*chosen, index);
    if (chosen->kind != ControlKind::ComboBox) {
      NotifyCommand(*chosen, LBN_SELCHANGE);
      return;
    }
    // Picked from the opened list: the selection changes, then the list closes.
    NotifyCommand(*chosen, CBN_SELCHANGE);
    if (WindowState* combo = Lookup(handle); combo != nullptr && Open()) NotifyCommand(*combo, CBN_CLOSEUP);
  }

  // A click on a tab: the focus moves to the tab control, the tab is selected, then TCN_SELCHANGE.
  void ChooseTab(WindowState& tabs, const json& action) {
    const auto entry = action.find("entry");
    int index = -1;
    if (entry != action.end() && entry->is_number_integer()) {
      index = entry->get<int>();
    } else if (entry != action.end() && entry->is_string()) {
      const std::string wanted = Utf8ToAnsi(entry->get<std::string>());
      for (std::size_t i = 0; i < tabs.items.size() && index < 0; ++i) {
        if (AnsiEqualNoCase(tabs.items[i], wanted)) index = static_cast<int>(i);
      }
    } else {
      Fault("\"entry\" (a text or an index) is missing in " + action.dump());
    }
    if (index < 0 || static_cast<std::size_t>(index) >= tabs.items.size()) Fault("no such tab: " + action.dump());
    const HWND handle = tabs.handle;
    Focus(tabs);
    WindowState* chosen = Lookup(handle);
    if (chosen == nullptr || !Open()) return;
    chosen->curSel = index;
    NMHDR header{};
    header.code = TCN_SELCHANGE;
    NotifyParent(*chosen, header);
  }

  void Check(const json& action) {
    WindowState& box = Target(action, "check");
    Usable(box, action);
    const auto value = action.find("value");
    if (value == action.end() || !value->is_boolean()) Fault("\"value\" (true or false) is missing in " + action.dump());
    const bool wanted = value->get<bool>();
    const bool checked = box.check == BST_CHECKED;
    if (box.kind == ControlKind::RadioButton) {
      if (!wanted && checked) Fault("a radio button is cleared by choosing another of its group: " + action.dump());
      if (wanted && !checked) Click(box);
      return;
    }
    if (box.kind != ControlKind::CheckBox) Fault("control " + std::to_string(box.id) + " is no check box");
    if (wanted != checked) Click(box);
  }

  void Select(const json& action) {
    WindowState& list = Target(action, "select");
    Usable(list, action);
    if (list.kind == ControlKind::Tree) return SelectTreeItemAction(list, action);
    if (list.kind == ControlKind::Custom) return SelectTreeListRow(list, action);
    const bool grid = list.kind == ControlKind::Grid;
    if (list.kind != ControlKind::ListView && !grid) {
      Fault("control " + std::to_string(list.id) + " is no list view or grid");
    }
    const auto row = action.find("row");
    if (row == action.end() || !row->is_number_integer()) Fault("\"row\" is missing in " + action.dump());
    const int index = row->get<int>();
    if (index < (grid ? 0 : -1) || index >= static_cast<int>(list.rows.size())) Fault("no such row: " + action.dump());
    const HWND handle = list.handle;
    Focus(list);
    if (WindowState* clicked = Lookup(handle); clicked != nullptr && Open()) {
      if (grid) {
        ClickGridRow(*clicked, index, action.value("ctrl", false));
      } else {
        ClickRow(*clicked, index, action.value("ctrl", false));
      }
    }
  }

  // {"dblclick": id, "row": r}: a double click on a list-view row.
  void DoubleClick(const json& action) {
    WindowState& list = Target(action, "dblclick");
    Usable(list, action);
    if (list.kind != ControlKind::ListView) Fault("control " + std::to_string(list.id) + " is no list view");
    const auto row = action.find("row");
    if (row == action.end() || !row->is_number_integer()) Fault("\"row\" is missing in " + action.dump());
    const int index = row->get<int>();
    if (index < 0 || index >= static_cast<int>(list.rows.size())) Fault("no such row: " + action.dump());
    const HWND handle = list.handle;
    Focus(list);
    if (WindowState* clicked = Lookup(handle); clicked != nullptr && Open()) DoubleClickRow(*clicked, index);
  }

  // {"dragheading": id, "from": a, "to": b}: the heading shown at place a is dragged to place b.
  void DragHeadingAction(const json& action) {
    WindowState& list = Target(action, "dragheading");
    Usable(list, action);
    if (list.kind != ControlKind::ListView) Fault("control " + std::to_string(list.id) + " is no list view");
    const auto from = action.find("from");
    const auto to = action.find("to");
    if (from == action.end() || to == action.end() || !from->is_number_integer() || !to->is_number_integer()) {
      Fault("\"from\" and \"to\" are needed in " + action.dump());
    }
    if (!DragHeading(list, from->get<int>(), to->get<int>())) Fault("no such heading place: " + action.dump());
  }

  // {"select": id, "item": "text" or n}: the user clicks the first item with that text (without case) in the order
  // shown, or the n-th item shown (from 0): the focus moves to the tree, the item is selected (TVN_SELCHANGED when
  // that changed the selection), then NM_CLICK; "double": true adds NM_DBLCLK.
  void SelectTreeItemAction(WindowState& tree, const json& action) {
    const auto item = action.find("item");
    const bool byIndex = item != action.end() && item->is_number_integer();
    if (!byIndex && (item == action.end() || !item->is_string())) {
      Fault("\"item\" (a text or an index) is missing in " + action.dump());
    }
    const int index = byIndex ? item->get<int>() : -1;
    const std::string wanted = byIndex ? std::string() : Utf8ToAnsi(item->get<std::string>());
    uintptr_t chosen = 0;
    int at = 0;
    for (uintptr_t each = tree.treeItems.First(); each != 0 && chosen == 0; each = tree.treeItems.NextShown(each)) {
      if (byIndex ? at++ == index : AnsiEqualNoCase(tree.treeItems.Find(each)->text, wanted)) chosen = each;
    }
    if (chosen == 0) Fault("no such tree item: " + action.dump());
    const HWND handle = tree.handle;
    Focus(tree);
    const bool twice = action.value("double", false);
    for (UINT code : {NM_CLICK, NM_DBLCLK}) {
      WindowState* clicked = Lookup(handle);
      if (clicked == nullptr || !Open()) return;
      if (code == NM_CLICK) {
        SelectTreeItem(*clicked, chosen, TVC_BYMOUSE);
        clicked = Lookup(handle);
        if (clicked == nullptr || !Open()) return;
      } else if (!twice) {
        return;
      }
      NMHDR header{};
      header.code = code;
      NotifyParent(*clicked, header);
    }
  }

  // {"select": id, "row": r}: the user clicks a row of an outside tree list: it becomes current, then the click
  // event -600 with the row; "double": true adds the double-click event -601.
  void SelectTreeListRow(WindowState& list, const json& action) {
    const auto row = action.find("row");
    if (row == action.end() || !row->is_number_integer()) Fault("\"row\" is missing in " + action.dump());
    const int index = row->get<int>();
    if (index < 0 || index >= static_cast<int>(list.treeListRows.size())) Fault("no such row: " + action.dump());
    const HWND handle = list.handle;
    Focus(list);
    if (WindowState* clicked = Lookup(handle); clicked != nullptr && Open()) {
      ClickTreeListRow(*clicked, index, action.value("double", false));
    }
  }

  // Checks of an outside tree list: {"treelist": id, "rows": n}; {"treelist": id, "outline": [lines]}, the whole
  // list as TreeListOutline gives it; {"treelist": id, "row": r, ...} with any of "text" (the tree column), "level",
  // "picture", "colour" (-1: none), "data", "key", and "cell" with "value".
  void TreeListCheck(const json& action) {
    WindowState& list = Target(action, "treelist");
    if (list.kind != ControlKind::Custom) Fault("control " + std::to_string(list.id) + " is no tree list");
    auto differs = [&](const std::string& what, const std::string& expected, const std::string& actual) {
      Fault("tree list " + std::to_string(list.id) + " " + what + ": expected \"" + AnsiToUtf8(expected) +
            "\", found \"" + AnsiToUtf8(actual) + "\"");
    };
    if (const auto rows = action.find("rows"); rows != action.end()) {
      if (!rows->is_number_integer()) Fault("\"rows\" needs a number: " + action.dump());
      if (rows->get<std::size_t>() != list.treeListRows.size()) {
        differs("rows", rows->dump(), std::to_string(list.treeListRows.size()));
      }
    }
    if (const auto outline = action.find("outline"); outline != action.end()) TreeListOutlineCheck(list, *outline);
    const auto row = action.find("row");
    if (row == action.end()) return;
    if (!row->is_number_integer() || row->get<int>() < 0 || row->get<std::size_t>() >= list.treeListRows.size()) {
      Fault("no such row: " + action.dump());
    }
    const TreeListRow& r = list.treeListRows[row->get<std::size_t>()];
    const std::string at = "row " + row->dump() + " ";
    auto number = [&](const char* name, long actual) {
      const auto wanted = action.find(name);
      if (wanted == action.end()) return;
      if (!wanted->is_number_integer()) Fault(std::string("\"") + name + "\" needs a number: " + action.dump());
      if (wanted->get<long>() != actual) differs(at + name, wanted->dump(), std::to_string(actual));
    };
    number("level", r.level);
    number("picture", r.picture);
    number("colour", r.backColour);
    number("data", r.data);
    auto text = [&](const char* name, const std::string& actual) {
      const auto wanted = action.find(name);
      if (wanted == action.end()) return;
      if (!wanted->is_string()) Fault(std::string("\"") + name + "\" needs a text: " + action.dump());
      const std::string expected = Utf8ToAnsi(wanted->get<std::string>());
      if (expected != actual) differs(at + name, expected, actual);
    };
    text("text", r.text);
    text("key", r.keyText);
    if (const auto cell = action.find("cell"); cell != action.end()) {
      if (!cell->is_number_integer() || cell->get<int>() < 1) Fault("\"cell\" needs a column from 1: " + action.dump());
      const std::size_t c = cell->get<std::size_t>();
      text("value", c == 1 ? r.text : (c < r.cells.size() ? r.cells[c] : std::string()));
    }
  }

  // The whole list against the lines expected; a difference names the first line that differs and shows every line
  // found, so that whoever wrote the lines sees the list as it is.
  void TreeListOutlineCheck(const WindowState& list, const json& outline) {
    if (!outline.is_array()) Fault("\"outline\" needs a list of lines: " + outline.dump());
    std::vector<std::string> expected;
    for (const json& line : outline) {
      if (!line.is_string()) Fault("\"outline\" needs a list of lines: " + outline.dump());
      expected.push_back(Utf8ToAnsi(line.get<std::string>()));
    }
    const std::vector<std::string> found = TreeListOutline(list.handle);
    if (found == expected) return;
    std::size_t at = 0;
    while (at < found.size() && at < expected.size() && found[at] == expected[at]) ++at;
    auto lineOf = [](const std::vector<std::string>& lines, std::size_t at) {
      return at < lines.size() ? "\"" + AnsiToUtf8(lines[at]) + "\"" : std::string("no line");
    };
    std::string shown;
    for (const std::string& line : found) shown += "\n" + AnsiToUtf8(line);
    Fault("tree list " + std::to_string(list.id) + " outline line " + std::to_string(at + 1) + ": expected " +
          lineOf(expected, at) + ", found " + lineOf(found, at) + "; the list found:" + shown);
  }

  // {"grid": id, "event": n, "row": r, "column": c}: the grid fires event n; {"grid": id, "edit": [r, c], "text":
  // t}: the user edits a cell; {"grid": id, "cell": [r, c], "text": t}: a check of a cell's text.
  void GridAction(const json& action) {
    WindowState& grid = Target(action, "grid");
    if (grid.kind != ControlKind::Grid) Fault("control " + std::to_string(grid.id) + " is no grid");
    auto cellOf = [&](const char* member) {
      const json& at = action[member];
      if (!at.is_array() || at.size() != 2 || !at[0].is_number_integer() || !at[1].is_number_integer()) {
        Fault(std::string("\"") + member + "\" needs [row, column]: " + action.dump());
      }
      const int row = at[0].get<int>();
      const int column = at[1].get<int>();
      if (row < 0 || row >= static_cast<int>(grid.rows.size()) || column < 0 ||
          column >= static_cast<int>(grid.columns.size())) {
        Fault("no such cell: " + action.dump());
      }
      return std::pair<int, int>(row, column);
    };
    if (action.contains("event")) {
      Usable(grid, action);
      if (!action["event"].is_number_integer()) Fault("\"event\" needs a number: " + action.dump());
      FireGridEvent(grid, action["event"].get<int>(), action.value("row", 0L), action.value("column", 0L));
      return;
    }
    if (action.contains("edit")) {
      Usable(grid, action);
      const auto [row, column] = cellOf("edit");
      const std::string text = Text(action);
      const HWND handle = grid.handle;
      Focus(grid);
      if (WindowState* edited = Lookup(handle); edited != nullptr && Open()) EditGridCell(*edited, row, column, text);
      return;
    }
    if (action.contains("cell")) {
      const auto [row, column] = cellOf("cell");
      const std::string expected = Text(action);
      const std::string actual = GridCellText(grid, row, column);
      if (actual != expected) {
        Fault("grid " + std::to_string(grid.id) + " cell " + action["cell"].dump() + ": expected \"" +
              AnsiToUtf8(expected) + "\", found \"" + AnsiToUtf8(actual) + "\"");
      }
      return;
    }
    if (action.contains("rows")) {
      if (!action["rows"].is_number_integer()) Fault("\"rows\" needs a number: " + action.dump());
      if (action["rows"].get<int>() != static_cast<int>(grid.rows.size())) {
        Fault("grid " + std::to_string(grid.id) + " rows: expected " + action["rows"].dump() + ", found " +
              std::to_string(grid.rows.size()));
      }
      return;
    }
    if (action.contains("heading")) {
      const json& at = action["heading"];
      if (!at.is_number_integer() || at.get<int>() < 0 || at.get<int>() >= static_cast<int>(grid.columns.size())) {
        Fault("no such column: " + action.dump());
      }
      const std::string expected = Text(action);
      const std::string& actual = grid.columns[at.get<std::size_t>()].heading;
      if (actual != expected) {
        Fault("grid " + std::to_string(grid.id) + " heading " + at.dump() + ": expected \"" + AnsiToUtf8(expected) +
              "\", found \"" + AnsiToUtf8(actual) + "\"");
      }
      return;
    }
    Fault("a grid action needs \"event\", \"edit\", \"cell\", \"rows\" or \"heading\": " + action.dump());
  }

  // {"menu": id}: the user chooses an item of the dialog's menu.
  void MenuAction(const json& action) {
    if (!action["menu"].is_number_integer()) Fault("\"menu\" needs an item id: " + action.dump());
    const int id = action["menu"].get<int>();
    const MenuItem* item = FindMenuItem(Window()->menu, id);
    if (item == nullptr) Fault("the dialog's menu has no item " + std::to_string(id));
    if (!item->enabled) Fault("menu item " + std::to_string(id) + " is disabled");
    SendCommand(*Window(), id, 0);
  }

  // {"toolbar": id, "item": n}: a click on item n (from 1) of an outside toolbar: its event 3 with n.
  void ToolbarClick(const json& action) {
    WindowState& toolbar = Target(action, "toolbar");
    Usable(toolbar, action);
    const std::size_t count = ToolbarItems(toolbar.handle).size();
    const auto item = action.find("item");
    if (item == action.end() || !item->is_number_integer()) Fault("\"item\" needs a number: " + action.dump());
    if (count == 0) Fault("control " + std::to_string(toolbar.id) + " is no toolbar");
    if (item->get<int>() < 1 || static_cast<std::size_t>(item->get<int>()) > count) {
      Fault("the toolbar has no item " + item->dump());
    }
    FireControlEvent(toolbar, kToolbarClickEvent, item->get<long>());
  }

  // {"resize": [cx, cy]}: the user drags the dialog's frame until its client area has that size in pixels.
  void Resize(const json& action) {
    const json& size = action["resize"];
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer()) {
      Fault("\"resize\" needs [width, height]: " + action.dump());
    }
    RECT window{};
    dialog_.GetWindowRect(&window);
    dialog_.MoveWindow(window.left, window.top, size[0].get<int>(), size[1].get<int>());
  }

  // A scroll bar's notification, as the user's click on an arrow or the shaft or a drag of the thumb sends it.
  void Scroll(const json& action) {
    WindowState& bar = Target(action, "scroll");
    Usable(bar, action);
    if (bar.kind != ControlKind::ScrollBar) Fault("control " + std::to_string(bar.id) + " is no scroll bar");
    static const std::pair<const char*, UINT> kCodes[] = {
        {"lineup", SB_LINEUP},         {"linedown", SB_LINEDOWN},       {"pageup", SB_PAGEUP},
        {"pagedown", SB_PAGEDOWN},     {"thumbposition", SB_THUMBPOSITION}, {"thumbtrack", SB_THUMBTRACK},
        {"top", SB_TOP},               {"bottom", SB_BOTTOM},           {"endscroll", SB_ENDSCROLL},
    };
    const auto code = action.find("code");
    if (code == action.end() || !code->is_string()) Fault("\"code\" (lineup, linedown, ...) is missing in " + action.dump());
    const auto found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                    [&](const auto& entry) { return code->get<std::string>() == entry.first; });
    if (found == std::end(kCodes)) Fault("unknown scroll code in " + action.dump());
    const auto position = action.find("pos");
    if (position != action.end() && !position->is_number_integer()) Fault("\"pos\" needs a number: " + action.dump());
    const int pos = position != action.end() ? position->get<int>() : 0;
    DialogAccess::VScroll(dialog_, found->second, static_cast<UINT>(pos), bar);
  }

  // The mouse wheel over the dialog: one message per notch, positive turns away from the user.
  void Wheel(const json& action) {
    const json& notches = action["wheel"];
    if (!notches.is_number_integer()) Fault("\"wheel\" needs a number of notches: " + action.dump());
    const int count = notches.get<int>();
    const short delta = count < 0 ? static_cast<short>(-WHEEL_DELTA) : WHEEL_DELTA;
    for (int i = 0; i < (count < 0 ? -count : count) && Open(); ++i) {
      DialogAccess::MouseWheel(dialog_, 0, delta, POINT{0, 0});
    }
  }

  void F1() {
    WindowState* window = Window();
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = window->focus != nullptr ? window->focus->id : 0;
    info.hItemHandle = window->focus != nullptr ? window->focus->handle : window->handle;
    DialogAccess::HelpRequest(dialog_, info);
  }

  void Expect(const json& action) {
    WindowState& control = Target(action, "expect");
    auto differs = [&](const std::string& what, const std::string& expected, const std::string& actual) {
      Fault("control " + std::to_string(control.id) + " " + what + ": expected \"" + AnsiToUtf8(expected) +
            "\", found \"" + AnsiToUtf8(actual) + "\"");
    };
    if (action.contains("text")) {
      const std::string expected = Text(action);
      if (control.text != expected) differs("text", expected, control.text);
    }
    auto flag = [&](const char* name, bool actual) {
      const auto wanted = action.find(name);
      if (wanted == action.end()) return;
      if (!wanted->is_boolean()) Fault(std::string("\"") + name + "\" needs true or false: " + action.dump());
      if (wanted->get<bool>() != actual) differs(name, wanted->dump(), actual ? "true" : "false");
    };
    flag("checked", control.check == BST_CHECKED);
    flag("enabled", control.enabled);
    flag("visible", control.visible);
    if (const auto position = action.find("position"); position != action.end()) {
      if (!position->is_number_integer()) Fault("\"position\" needs a number: " + action.dump());
      if (position->get<int>() != control.scrollPos) {
        differs("position", position->dump(), std::to_string(control.scrollPos));
      }
    }
    if (const auto bitmap = action.find("bitmap"); bitmap != action.end()) {
      if (!bitmap->is_number_integer()) Fault("\"bitmap\" needs a resource id: " + action.dump());
      if (bitmap->get<int>() != BitmapResourceId(control.bitmap)) {
        differs("bitmap", bitmap->dump(), std::to_string(BitmapResourceId(control.bitmap)));
      }
    }
    if (const auto item = action.find("item"); item != action.end()) {
      if (!item->is_string()) Fault("\"item\" needs a text: " + action.dump());
      const TreeItem* selected = control.treeItems.Find(control.treeSelection);
      const std::string actual = selected != nullptr ? selected->text : std::string();
      const std::string expected = Utf8ToAnsi(item->get<std::string>());
      if (actual != expected) differs("selected item", expected, actual);
    }
    if (const auto selection = action.find("selection"); selection != action.end()) {
      if (!selection->is_number_integer()) Fault("\"selection\" needs an index: " + action.dump());
      if (selection->get<int>() != control.curSel) {
        differs("selection", selection->dump(), std::to_string(control.curSel));
      }
    }
    // A list view's count of rows or columns.
    auto count = [&](const char* name, std::size_t actual) {
      const auto wanted = action.find(name);
      if (wanted == action.end()) return;
      if (!wanted->is_number_integer()) Fault(std::string("\"") + name + "\" needs a number: " + action.dump());
      if (control.kind != ControlKind::ListView) Fault("control " + std::to_string(control.id) + " has no " + name);
      if (wanted->get<std::size_t>() != actual) differs(name, wanted->dump(), std::to_string(actual));
    };
    count("rows", control.rows.size());
    count("columns", control.columns.size());
    // A list view's selected rows, in row order.
    if (const auto selected = action.find("selected"); selected != action.end()) {
      if (!selected->is_array()) Fault("\"selected\" needs a list of rows: " + action.dump());
      if (control.kind != ControlKind::ListView) Fault("control " + std::to_string(control.id) + " has no selected rows");
      std::string actual;
      for (std::size_t row = 0; row < control.rows.size(); ++row) {
        if ((control.rows[row].state & LVIS_SELECTED) != 0) actual += (actual.empty() ? "" : ",") + std::to_string(row);
      }
      std::string expected;
      for (const json& row : *selected) {
        if (!row.is_number_integer()) Fault("\"selected\" needs a list of rows: " + action.dump());
        expected += (expected.empty() ? "" : ",") + std::to_string(row.get<int>());
      }
      if (actual != expected) differs("selected rows", "[" + expected + "]", "[" + actual + "]");
    }
  }

  CDialog& dialog_;
};

std::deque<json> ActionsOf(const CDialog& dialog, const json& step) {
  const auto actions = step.find("actions");
  if (actions == step.end()) return {};
  if (!actions->is_array()) ScriptFault(dialog, "\"actions\" is not a list: " + step.dump());
  return std::deque<json>(actions->begin(), actions->end());
}

}  // namespace

void RunUser(CDialog& dialog) {
  UserScript& user = UserScript::Instance();
  const DialogTemplate& t = dialog.GetTemplate();
  // The dialog waits for the user now, and again between the user's actions.
  LetGoBeforeAsking("dialog");
  DialogUser person(dialog);
  if (!user.IsScripted()) {
    // Libraries number their templates each on its own: the same id in two libraries is two dialogs.
    const std::string key = RunningLibrary(dialog) + ":" + (t.id != 0 ? std::to_string(t.id) : t.caption);
    if (user.FirstShowing(key)) person.PressButton(IDOK, false);
    person.Cancel();
    return;
  }
  const std::optional<json> step = user.Peek("dialog");
  if (!step || !AnswersDialog(*step, dialog)) {
    // The user has no answer for this dialog: it is cancelled, which also ends a command's own repeat.
    Events().Add("user", "no step for dialog " + Utf8ToAnsi(DialogName(dialog)) + ": cancelled");
    user.NoteUnanswered(DialogName(dialog));
    person.Cancel();
    return;
  }
  std::deque<json> actions = ActionsOf(dialog, *user.Take("dialog"));
  {
    // A message box or a nested dialog that a handler opens takes its answer from the front of this list first.
    UserScript::LocalSteps local(actions);
    while (!actions.empty()) {
      if (!person.Open()) {
        ScriptFault(dialog, "the dialog closed with " + std::to_string(actions.size()) +
                                " actions left, the next " + actions.front().dump());
      }
      const json action = std::move(actions.front());
      actions.pop_front();
      LetGoBeforeAsking("dialog");
      Events().Add("user", Utf8ToAnsi(action.dump()));
      MSG message;
      message.hwnd = dialog.m_hWnd;
      message.message = action.contains("click") ? WM_LBUTTONDOWN : WM_KEYDOWN;
      if (DialogAccess::PreTranslate(dialog, message)) continue;
      person.Perform(action);
    }
  }
  person.Cancel();
}

}  // namespace qv::detail
