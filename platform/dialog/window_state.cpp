// The windows of the headless framework: handle registry, creation from templates, text, focus, notifications.
#include "platform/dialog/window_state.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/dialog/cbutton.h"
#include "platform/dialog/cedit.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/cstatic.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/scroll_bar.h"
#include "platform/dialog/grid_ctrl.h"
#include "platform/dialog/list_box.h"
#include "platform/dialog/list_ctrl.h"
#include "platform/dialog/list_items.h"
#include "platform/dialog/progress_ctrl.h"
#include "platform/dialog/tab_ctrl.h"
#include "platform/dialog/tree_ctrl.h"
#include "platform/dialog/window_functions.h"
#include "platform/faults.h"
#include "platform/line_text.h"

namespace qv::detail {

namespace {

// Handles count up and are never reused, so a handle kept past its window's end finds nothing rather than
// another window.
constexpr uintptr_t kFirstHandle = 0x10000;
constexpr uintptr_t kWindowHandleStep = 4;

// Change handlers that write fields run nested; a chain this deep is a loop in a dialog's handlers, and stopping
// it with an error beats overflowing the stack.
constexpr int kMaxNotificationDepth = 100;

struct WindowRegistry {
  std::map<uintptr_t, WindowState*> windows;
  std::vector<std::unique_ptr<WindowState>> dialogWindows;
  std::vector<std::unique_ptr<WindowState>> popupWindows;
  HWND popupFocus = nullptr;
  std::vector<WindowState*> activeDialogs;
  uintptr_t nextHandle = kFirstHandle;
  int notificationDepth = 0;
};

WindowRegistry& TheRegistry() {
  static WindowRegistry registry;
  return registry;
}

void Register(WindowState& window) {
  WindowRegistry& registry = TheRegistry();
  const uintptr_t value = registry.nextHandle;
  registry.nextHandle += kWindowHandleStep;
  window.handle = reinterpret_cast<HWND>(value);
  registry.windows[value] = &window;
}

void Unbind(WindowState& window) {
  if (window.attached != nullptr) {
    window.attached->m_hWnd = nullptr;
    window.attached = nullptr;
  }
  if (window.wrapper) {
    window.wrapper->m_hWnd = nullptr;
    window.wrapper.reset();
  }
  TheRegistry().windows.erase(reinterpret_cast<uintptr_t>(window.handle));
}

// A window with controls of its own goes: its controls and it leave the registry (their CWnd objects lose their
// handles), and the list that owns it lets it go.
void Release(WindowState& window, std::vector<std::unique_ptr<WindowState>>& owned) {
  for (auto& child : window.children) Unbind(*child);
  Unbind(window);
  owned.erase(std::remove_if(owned.begin(), owned.end(),
                             [&](const std::unique_ptr<WindowState>& w) { return w.get() == &window; }),
              owned.end());
}

// Counts the nesting of notifications for the length of one.
class NotificationDepth {
 public:
  NotificationDepth() {
    if (++TheRegistry().notificationDepth > kMaxNotificationDepth) {
      --TheRegistry().notificationDepth;
      qv::ThrowFault("dialog handlers nest deeper than " + std::to_string(kMaxNotificationDepth) +
                               " notifications: a handler loop");
    }
  }
  ~NotificationDepth() { --TheRegistry().notificationDepth; }
  NotificationDepth(const NotificationDepth&) = delete;
  NotificationDepth& operator=(const NotificationDepth&) = delete;
};

std::unique_ptr<WindowState> MakeControl(WindowState& dialogWindow, const ControlTemplate& control) {
  auto window = std::make_unique<WindowState>();
  window->parent = &dialogWindow;
  window->id = control.id;
  window->kind = control.kind;
  window->style = control.style;
  window->enabled = (control.style & WS_DISABLED) == 0;
  window->visible = (control.style & kHidden) == 0;
  window->rect = control.rect;
  window->windowRect = {DialogUnitsToPixelsX(control.rect.x), DialogUnitsToPixelsY(control.rect.y),
                        DialogUnitsToPixelsX(control.rect.x + control.rect.cx),
                        DialogUnitsToPixelsY(control.rect.y + control.rect.cy)};
  if (control.kind == ControlKind::ComboBox || control.kind == ControlKind::ListBox) {
    for (const std::string& item : control.items) AddEntry(*window, item);
  }
  if (control.kind == ControlKind::Custom) window->items = control.items;  // a toolbar's items
  if (control.kind == ControlKind::Tab) {
    window->items = control.items;
    window->itemData.assign(control.items.size(), 0);
    window->curSel = control.items.empty() ? -1 : 0;
  }
  const bool dropDownList =
      control.kind == ControlKind::ComboBox && (control.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
  if (!dropDownList) window->text = control.caption;
  window->properties = control.properties;
  Register(*window);
  if (control.kind == ControlKind::Grid) LoadGridRows(*window);
  return window;
}

UINT KillFocusCode(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit: return EN_KILLFOCUS;
    case ControlKind::ComboBox: return CBN_KILLFOCUS;
    case ControlKind::ListBox: return LBN_KILLFOCUS;
    default: return BN_KILLFOCUS;
  }
}

UINT SetFocusCode(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit: return EN_SETFOCUS;
    case ControlKind::ComboBox: return CBN_SETFOCUS;
    case ControlKind::ListBox: return LBN_SETFOCUS;
    default: return BN_SETFOCUS;
  }
}

void NotifyFocus(WindowState& control, bool gained) {
  if (control.kind == ControlKind::ListView) {
    NMHDR header{control.handle, static_cast<UINT_PTR>(control.id), gained ? NM_SETFOCUS : NM_KILLFOCUS};
    NotifyParent(control, header);
    return;
  }
  NotifyCommand(control, gained ? SetFocusCode(control.kind) : KillFocusCode(control.kind));
}

}  // namespace

WindowState* Lookup(HWND handle) {
  if (handle == nullptr) return nullptr;
  const auto& windows = TheRegistry().windows;
  const auto found = windows.find(reinterpret_cast<uintptr_t>(handle));
  return found == windows.end() ? nullptr : found->second;
}

WindowState& CreateDialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate) {
  auto window = std::make_unique<WindowState>();
  window->dialog = &dialog;
  window->text = dialogTemplate.caption;
  window->rect = dialogTemplate.rect;
  window->windowRect = {0, 0, DialogUnitsToPixelsX(dialogTemplate.rect.cx), DialogUnitsToPixelsY(dialogTemplate.rect.cy)};
  Register(*window);
  for (const ControlTemplate& control : dialogTemplate.controls) {
    window->children.push_back(MakeControl(*window, control));
  }
  window->attached = &dialog;
  dialog.m_hWnd = window->handle;
  TheRegistry().dialogWindows.push_back(std::move(window));
  return *TheRegistry().dialogWindows.back();
}

void DestroyDialogWindow(WindowState& dialogWindow) { Release(dialogWindow, TheRegistry().dialogWindows); }

namespace {
// A window made by code, registered: its class, text and rectangle, its styles but the visible and disabled
// ones, which become its state.
std::unique_ptr<WindowState> MakeWindow(std::string windowClass, std::string text, DWORD style, const RECT& rect) {
  auto window = std::make_unique<WindowState>();
  window->windowClass = std::move(windowClass);
  window->text = std::move(text);
  window->style = style & ~(WS_VISIBLE | WS_DISABLED);
  window->visible = (style & WS_VISIBLE) != 0;
  window->enabled = (style & WS_DISABLED) == 0;
  window->windowRect = rect;
  Register(*window);
  return window;
}
}  // namespace

WindowState& CreatePopupWindow(std::string windowClass, std::string title, DWORD style, DWORD exStyle,
                               const RECT& rect, HWND owner) {
  auto window = MakeWindow(std::move(windowClass), std::move(title), style, rect);
  window->popup = true;
  window->exStyle = exStyle;
  window->owner = owner;
  TheRegistry().popupWindows.push_back(std::move(window));
  return *TheRegistry().popupWindows.back();
}

WindowState& CreateChildWindow(WindowState& popup, ControlKind kind, std::string windowClass, std::string text,
                               DWORD style, const RECT& rect, int id) {
  auto window = MakeWindow(std::move(windowClass), std::move(text), style, rect);
  window->parent = &popup;
  window->kind = kind;
  window->id = id;
  popup.children.push_back(std::move(window));
  return *popup.children.back();
}

void DestroyPopupWindow(WindowState& popup) {
  WindowRegistry& registry = TheRegistry();
  if (registry.popupFocus != nullptr && Lookup(registry.popupFocus) != nullptr &&
      DialogWindowOf(*Lookup(registry.popupFocus)) == &popup) {
    registry.popupFocus = nullptr;
  }
  Release(popup, registry.popupWindows);
}

std::vector<WindowState*> PopupWindows() {
  std::vector<WindowState*> order;
  const auto& owned = TheRegistry().popupWindows;
  for (const bool topmost : {true, false}) {
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      if ((((*it)->exStyle & WS_EX_TOPMOST) != 0) == topmost) order.push_back(it->get());
    }
  }
  return order;
}

HWND PopupFocus() {
  const HWND focus = TheRegistry().popupFocus;
  return Lookup(focus) != nullptr ? focus : nullptr;
}

void SetPopupFocus(HWND window) { TheRegistry().popupFocus = window; }

WindowState* Child(const WindowState& dialogWindow, int id) {
  for (const auto& child : dialogWindow.children) {
    if (child->id == id) return child.get();
  }
  return nullptr;
}

WindowState* Child(HWND dialogWindow, int id) {
  WindowState* dialog = Lookup(dialogWindow);
  return dialog == nullptr ? nullptr : Child(*dialog, id);
}

WindowState* DialogWindowOf(WindowState& window) { return window.IsTopLevel() ? &window : window.parent; }

CWnd* PermanentWnd(WindowState& window) {
  if (window.attached != nullptr) return window.attached;
  if (!window.wrapper) {
    switch (window.kind) {
      case ControlKind::Edit: window.wrapper = std::make_unique<CEdit>(); break;
      case ControlKind::PushButton:
      case ControlKind::CheckBox:
      case ControlKind::RadioButton: window.wrapper = std::make_unique<CButton>(); break;
      case ControlKind::Static:
      case ControlKind::GroupBox:
      case ControlKind::Picture: window.wrapper = std::make_unique<CStatic>(); break;
      case ControlKind::ComboBox: window.wrapper = std::make_unique<CComboBox>(); break;
      case ControlKind::ListBox: window.wrapper = std::make_unique<CListBox>(); break;
      case ControlKind::ListView: window.wrapper = std::make_unique<CListCtrl>(); break;
      case ControlKind::Tab: window.wrapper = std::make_unique<CTabCtrl>(); break;
      case ControlKind::Custom: window.wrapper = std::make_unique<CWnd>(); break;
      case ControlKind::ScrollBar: window.wrapper = std::make_unique<CScrollBar>(); break;
      case ControlKind::Grid: window.wrapper = std::make_unique<CGridCtrl>(); break;
      case ControlKind::Tree: window.wrapper = std::make_unique<CTreeCtrl>(); break;
      case ControlKind::Progress: window.wrapper = std::make_unique<CProgressCtrl>(); break;
    }
    window.wrapper->m_hWnd = window.handle;
  }
  return window.wrapper.get();
}

namespace {
// The user typed into a combo box's edit field: CBN_EDITUPDATE, then (the window still there) CBN_EDITCHANGE.
void NotifyTyped(WindowState& combo) {
  const HWND handle = combo.handle;
  NotifyCommand(combo, CBN_EDITUPDATE);
  if (WindowState* still = Lookup(handle); still != nullptr) NotifyCommand(*still, CBN_EDITCHANGE);
}
}  // namespace

void SetText(WindowState& window, std::string text, Origin origin) {
  if (window.kind == ControlKind::ComboBox && (window.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST) return;
  window.text = std::move(text);
  window.selStart = window.selEnd = 0;
  if (window.IsDialog()) return;
  if (window.kind == ControlKind::Edit) {
    NotifyCommand(window, EN_UPDATE);
    NotifyCommand(window, EN_CHANGE);
  } else if (window.kind == ControlKind::ComboBox) {
    if (origin == Origin::User) NotifyTyped(window);
  } else if (IsOwnerDrawn(window)) {
    DrawOwnerDrawn(window, ODA_DRAWENTIRE);
  }
}

void ReplaceSelection(WindowState& edit, const std::string& typed, Origin origin) {
  const std::size_t length = edit.text.size();
  const std::size_t start = std::min({edit.selStart, edit.selEnd, length});
  const std::size_t end = std::min(std::max(edit.selStart, edit.selEnd), length);
  const std::size_t kept = length - (end - start);
  // What does not fit the field's limit is not taken, as the edit control refuses further keystrokes.
  const std::size_t room = edit.textLimit > kept ? edit.textLimit - kept : 0;
  const std::string taken = typed.substr(0, std::min(room, typed.size()));
  if (taken.empty() && start == end) return;  // a keystroke the full field refuses changes nothing
  edit.text = edit.text.substr(0, start) + taken + edit.text.substr(end);
  edit.selStart = edit.selEnd = start + taken.size();
  if (edit.kind == ControlKind::Edit) {
    NotifyCommand(edit, EN_UPDATE);
    NotifyCommand(edit, EN_CHANGE);
  } else if (edit.kind == ControlKind::ComboBox && origin == Origin::User) {
    NotifyTyped(edit);
  }
}

bool TakesFocus(const WindowState& control) {
  if (!control.visible || !control.enabled) return false;
  switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Picture:
    case ControlKind::ScrollBar:
    case ControlKind::Progress: return false;
    default: return true;
  }
}

bool IsEditable(const WindowState& control) {
  if (control.kind == ControlKind::Edit) return (control.style & ES_READONLY) == 0;
  if (control.kind == ControlKind::ComboBox) return (control.style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
  return false;
}

std::string KeptOfTyped(const WindowState& field, const std::string& text) {
  const bool multiLine = field.kind == ControlKind::Edit && (field.style & ES_MULTILINE) != 0;
  return multiLine ? text : std::string(FirstLine(text));
}

bool IsOwnerDrawn(const WindowState& control) {
  return control.kind == ControlKind::PushButton && (control.style & BS_TYPEMASK) == BS_OWNERDRAW;
}

void SetFocus(WindowState& dialogWindow, WindowState* control) {
  WindowState* previous = dialogWindow.focus;
  if (previous == control) return;
  dialogWindow.focus = control;
  const HWND gainedHandle = control != nullptr ? control->handle : nullptr;
  if (previous != nullptr) NotifyFocus(*previous, false);
  // A kill-focus handler may have moved the focus elsewhere; then this control never got it.
  if (control != nullptr && dialogWindow.focus == control && Lookup(gainedHandle) == control) {
    NotifyFocus(*control, true);
  }
}

WindowState* NextTabStop(WindowState& dialogWindow, WindowState* from) {
  const auto& children = dialogWindow.children;
  const std::size_t count = children.size();
  if (count == 0) return nullptr;
  std::size_t start = count - 1;
  for (std::size_t i = 0; i < count; ++i) {
    if (children[i].get() == from) start = i;
  }
  for (std::size_t step = 1; step <= count; ++step) {
    WindowState* candidate = children[(start + step) % count].get();
    if (candidate != from && TakesFocus(*candidate)) return candidate;
  }
  return nullptr;
}

void NotifyCommand(WindowState& control, UINT code) {
  WindowState* dialogWindow = control.parent;
  if (dialogWindow != nullptr && dialogWindow->popup) {
    NotificationDepth depth;
    ::SendMessageA(dialogWindow->handle, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.id), code),
                   reinterpret_cast<LPARAM>(control.handle));
    return;
  }
  if (dialogWindow == nullptr || dialogWindow->dialog == nullptr) return;
  NotificationDepth depth;
  DialogAccess::DispatchCommand(*dialogWindow->dialog, control.id, code);
}

void SendCommand(WindowState& dialogWindow, int id, UINT code) {
  if (dialogWindow.dialog == nullptr) return;
  NotificationDepth depth;
  DialogAccess::DispatchCommand(*dialogWindow.dialog, id, code);
}

LRESULT NotifyParent(WindowState& control, NMHDR& header) {
  WindowState* dialogWindow = control.parent;
  if (dialogWindow == nullptr || dialogWindow->dialog == nullptr) return 0;
  header.hwndFrom = control.handle;
  header.idFrom = static_cast<UINT_PTR>(control.id);
  NotificationDepth depth;
  return DialogAccess::DispatchNotify(*dialogWindow->dialog, control.id, header);
}

void FireControlEvent(WindowState& control, DISPID event, long argument) {
  WindowState* dialogWindow = control.parent;
  if (dialogWindow == nullptr || dialogWindow->dialog == nullptr) return;
  NotificationDepth depth;
  DialogAccess::DispatchControlEvent(*dialogWindow->dialog, control.id, event, argument);
}

BOOL FireGridEvent(WindowState& grid, DISPID event, long row, long column) {
  WindowState* dialogWindow = grid.parent;
  if (dialogWindow == nullptr || dialogWindow->dialog == nullptr) return FALSE;
  NotificationDepth depth;
  return DialogAccess::DispatchGridEvent(*dialogWindow->dialog, grid.id, event, row, column);
}

std::vector<WindowState*> RadioGroup(WindowState& radio) {
  std::vector<WindowState*> group;
  if (radio.parent == nullptr) return {&radio};
  const auto& siblings = radio.parent->children;
  std::size_t at = 0;
  while (at < siblings.size() && siblings[at].get() != &radio) ++at;
  if (at == siblings.size()) return {&radio};
  std::size_t first = at;
  while (first > 0 && (siblings[first]->style & WS_GROUP) == 0 &&
         siblings[first - 1]->kind == ControlKind::RadioButton) {
    --first;
  }
  for (std::size_t i = first; i < siblings.size(); ++i) {
    WindowState* sibling = siblings[i].get();
    if (sibling->kind != ControlKind::RadioButton) break;
    if (i > first && (sibling->style & WS_GROUP) != 0) break;
    group.push_back(sibling);
  }
  return group;
}

void ClickButton(WindowState& control) {
  const DWORD type = control.style & BS_TYPEMASK;
  if (control.kind == ControlKind::CheckBox) {
    if (type == BS_AUTO3STATE) {
      control.check = (control.check + 1) % 3;
    } else if (type != BS_CHECKBOX && type != BS_3STATE) {
      control.check = control.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
    }
  } else if (control.kind == ControlKind::RadioButton && type != BS_RADIOBUTTON) {
    for (WindowState* member : RadioGroup(control)) member->check = member == &control ? BST_CHECKED : BST_UNCHECKED;
  }
  const HWND handle = control.handle;
  NotifyCommand(control, BN_CLICKED);
  WindowState* still = Lookup(handle);
  if (still != nullptr && IsOwnerDrawn(*still)) DrawOwnerDrawn(*still, ODA_DRAWENTIRE);
}

void DrawOwnerDrawn(WindowState& control, UINT action) {
  WindowState* dialogWindow = control.parent;
  if (dialogWindow == nullptr || dialogWindow->dialog == nullptr || !control.visible) return;
  DRAWITEMSTRUCT drawItem{};
  drawItem.CtlType = ODT_BUTTON;
  drawItem.CtlID = static_cast<UINT>(control.id);
  drawItem.itemAction = action;
  drawItem.itemState = (control.enabled ? 0 : ODS_DISABLED) | (dialogWindow->focus == &control ? ODS_FOCUS : 0);
  drawItem.hwndItem = control.handle;
  drawItem.hDC = ::GetDC(control.handle);
  ::GetClientRect(control.handle, &drawItem.rcItem);
  struct Release {
    HWND window;
    HDC dc;
    ~Release() { ::ReleaseDC(window, dc); }
  } release{drawItem.hwndItem, drawItem.hDC};
  NotificationDepth depth;
  DialogAccess::DrawItem(*dialogWindow->dialog, control.id, drawItem);
}

WindowState* ActiveDialogWindow() {
  const auto& active = TheRegistry().activeDialogs;
  return active.empty() ? nullptr : active.back();
}

void PushActiveDialog(WindowState& dialogWindow) {
  TheRegistry().activeDialogs.push_back(&dialogWindow);
  TheRegistry().popupFocus = nullptr;  // the dialog that opens takes the keyboard
}

void PopActiveDialog() { TheRegistry().activeDialogs.pop_back(); }

}  // namespace qv::detail
