// The user of a modal dialog: the script's step for the dialog and its actions, or the default user.
#include "platform/dialog/modal_user.h"

#include <deque>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/bitmaps.h"
#include "platform/dialog/grid_ctrl.h"
#include "platform/event_log.h"
#include "platform/dialog/list_items.h"
#include "platform/dialog/list_view.h"
#include "platform/dialog/window_state.h"
#include "platform/faults.h"
#include "platform/user_script.h"

namespace qv::detail {

namespace {

using nlohmann::json;

std::string DialogName(const CDialog& dialog) {
  const DialogTemplate& t = dialog.GetTemplate();
  return std::to_string(t.id) + " \"" + AnsiToUtf8(t.caption) + "\"";
}

[[noreturn]] void ScriptFault(const CDialog& dialog, const std::string& what) {
  qv::ThrowFault("user script, dialog " + DialogName(dialog) + ": " + what);
}

// The library whose dialog is open: the running module's name ("" outside any library).
std::string RunningLibrary() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->moduleName : std::string();
}

// A step answers a dialog by its template id or caption and, when it names a library, only that library's.
bool AnswersDialog(const json& step, const DialogTemplate& t) {
  if (const auto library = step.find("library"); library != step.end()) {
    if (!library->is_string() || !AnsiEqualNoCase(Utf8ToAnsi(library->get<std::string>()), RunningLibrary())) {
      return false;
    }
  }
  const json& wanted = step["dialog"];
  if (wanted.is_number_integer()) return wanted.get<long long>() == t.id;
  if (wanted.is_string()) return Utf8ToAnsi(wanted.get<std::string>()) == t.caption;
  return false;
}

// Acts on one open dialog as its user.
class DialogUser {
 public:
  explicit DialogUser(CDialog& dialog) : dialog_(dialog) {}

  bool Open() const { return !DialogAccess::Ended(dialog_) && Window() != nullptr; }

  void Perform(const json& action) {
    if (!action.is_object()) Fault("an action is not an object: " + action.dump());
    if (action.contains("type")) return Type(action);
    if (action.contains("set")) return Set(action);
    if (action.contains("leave")) return Leave(action);
    if (action.contains("click")) return Click(Target(action, "click"));
    if (action.contains("enter")) return Enter();
    if (action.contains("escape")) return Escape();
    if (action.contains("choose")) return Choose(action);
    if (action.contains("check")) return Check(action);
    if (action.contains("select")) return Select(action);
    if (action.contains("f1")) return F1();
    if (action.contains("ok")) return PressButton(IDOK, true);
    if (action.contains("cancel")) return PressButton(IDCANCEL, true);
    if (action.contains("expect")) return Expect(action);
    if (action.contains("message")) Fault("no message box opened for " + action.dump());
    if (action.contains("dialog")) Fault("no dialog opened for " + action.dump());
    Fault("unknown action " + action.dump());
  }

  // A click on the OK or Cancel button; with no such button, its command as Enter or Escape would send it. A
  // button the user cannot click is a fault of a script, and leaves the default user with nothing to do.
  void PressButton(int id, bool scripted) {
    WindowState* button = Child(*Window(), id);
    if (button == nullptr) {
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
    const std::string text = Text(action);
    Editable(control, action);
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
    const std::string text = Text(action);
    Editable(control, action);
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
    NotifyCommand(*chosen, chosen->kind == ControlKind::ComboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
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
        SetGridRow(*clicked, index);  // a click on a row makes it current
      } else {
        ClickRow(*clicked, index, action.value("ctrl", false));
      }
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
    if (const auto bitmap = action.find("bitmap"); bitmap != action.end()) {
      if (!bitmap->is_number_integer()) Fault("\"bitmap\" needs a resource id: " + action.dump());
      if (bitmap->get<int>() != BitmapResourceId(control.bitmap)) {
        differs("bitmap", bitmap->dump(), std::to_string(BitmapResourceId(control.bitmap)));
      }
    }
    if (const auto selection = action.find("selection"); selection != action.end()) {
      if (!selection->is_number_integer()) Fault("\"selection\" needs an index: " + action.dump());
      if (selection->get<int>() != control.curSel) {
        differs("selection", selection->dump(), std::to_string(control.curSel));
      }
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
  DialogUser person(dialog);
  if (!user.IsScripted()) {
    // Libraries number their templates each on its own: the same id in two libraries is two dialogs.
    const std::string key = RunningLibrary() + ":" + (t.id != 0 ? std::to_string(t.id) : t.caption);
    if (user.FirstShowing(key)) person.PressButton(IDOK, false);
    person.Cancel();
    return;
  }
  const std::optional<json> step = user.Peek("dialog");
  if (!step || !AnswersDialog(*step, t)) {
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
      Events().Add("user", Utf8ToAnsi(action.dump()));
      person.Perform(action);
    }
  }
  person.Cancel();
}

}  // namespace qv::detail
