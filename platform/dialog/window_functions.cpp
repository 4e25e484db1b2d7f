// The Windows functions on window handles: items, texts, check states, visibility, focus, and SendMessage.
#include "platform/dialog/window_functions.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dialog/list_items.h"
#include "platform/dialog/popup_window.h"
#include "platform/dialog/window_state.h"
#include "platform/number_text.h"
#include "platform/outside_windows.h"

using qv::detail::Lookup;
using qv::detail::Origin;
using qv::detail::WindowState;

namespace {

int CopyWindowText(const std::string& text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

// Copies a list entry into a buffer the caller sized with the entry's length, as CB_GETLBTEXT does.
LRESULT CopyEntry(const WindowState& list, WPARAM index, LPARAM buffer) {
  const int at = static_cast<int>(index);
  if (!qv::detail::ValidEntry(list, at) || buffer == 0) return -1;
  const std::string text = qv::detail::EntryText(list, at);
  char* out = reinterpret_cast<char*>(buffer);
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return static_cast<LRESULT>(text.size());
}

const char* TextArgument(LPARAM value) {
  const char* text = reinterpret_cast<const char*>(value);
  return text != nullptr ? text : "";
}

bool IsList(const WindowState& window) {
  return window.kind == qv::ControlKind::ComboBox || window.kind == qv::ControlKind::ListBox;
}

bool IsButton(const WindowState& window) {
  return window.kind == qv::ControlKind::PushButton || window.kind == qv::ControlKind::CheckBox ||
         window.kind == qv::ControlKind::RadioButton;
}

LRESULT ListMessage(WindowState& list, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<intptr_t>(wParam));
  switch (message) {
    case CB_ADDSTRING:
    case LB_ADDSTRING: return qv::detail::AddEntry(list, TextArgument(lParam));
    case CB_INSERTSTRING:
    case LB_INSERTSTRING: return qv::detail::InsertEntry(list, index, TextArgument(lParam));
    case CB_DELETESTRING:
    case LB_DELETESTRING: return qv::detail::DeleteEntry(list, index);
    case CB_RESETCONTENT:
    case LB_RESETCONTENT: qv::detail::ResetEntries(list); return 0;
    case CB_GETCOUNT:
    case LB_GETCOUNT: return static_cast<LRESULT>(list.items.size());
    case CB_GETCURSEL:
    case LB_GETCURSEL: return list.curSel;
    case CB_SETCURSEL:
    case LB_SETCURSEL: return qv::detail::SelectEntry(list, index);
    case CB_GETLBTEXT:
    case LB_GETTEXT: return CopyEntry(list, wParam, lParam);
    case CB_GETLBTEXTLEN:
    case LB_GETTEXTLEN:
      return qv::detail::ValidEntry(list, index) ? static_cast<LRESULT>(qv::detail::EntryText(list, index).size())
                                                 : -1;
    case CB_FINDSTRING:
    case LB_FINDSTRING: return qv::detail::FindEntry(list, index, TextArgument(lParam), false);
    case CB_FINDSTRINGEXACT:
    case LB_FINDSTRINGEXACT: return qv::detail::FindEntry(list, index, TextArgument(lParam), true);
    case CB_SELECTSTRING:
    case LB_SELECTSTRING: return qv::detail::SelectEntryByPrefix(list, index, TextArgument(lParam));
    case CB_GETITEMDATA:
    case LB_GETITEMDATA:
      return qv::detail::ValidEntry(list, index) ? static_cast<LRESULT>(list.itemData[static_cast<std::size_t>(index)])
                                                 : -1;
    case CB_SETITEMDATA:
    case LB_SETITEMDATA:
      if (!qv::detail::ValidEntry(list, index)) return -1;
      list.itemData[static_cast<std::size_t>(index)] = static_cast<DWORD_PTR>(lParam);
      return 1;
    case CB_LIMITTEXT:
      list.textLimit = wParam == 0 ? qv::detail::kEditTextLimit : static_cast<std::size_t>(wParam);
      return 1;
    default: return 0;
  }
}

}  // namespace

HWND GetDlgItem(HWND dialog, int id) {
  WindowState* child = qv::detail::Child(dialog, id);
  return child != nullptr ? child->handle : nullptr;
}

int GetDlgCtrlID(HWND window) {
  const WindowState* state = Lookup(window);
  return state != nullptr ? state->id : 0;
}

HWND GetParent(HWND window) {
  const WindowState* state = Lookup(window);
  return state != nullptr && state->parent != nullptr ? state->parent->handle : nullptr;
}

BOOL IsWindow(HWND window) { return Lookup(window) != nullptr ? TRUE : FALSE; }

BOOL SetWindowTextA(HWND window, const char* text) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return FALSE;
  const std::string before = state->popup ? state->text : std::string();
  qv::detail::SetText(*state, text != nullptr ? text : "", Origin::Program);
  if (state->popup) qv::detail::NoteTitle(*state, before);
  return TRUE;
}

int GetWindowTextA(HWND window, char* buffer, int size) {
  const WindowState* state = Lookup(window);
  if (state == nullptr) {
    CopyWindowText("", buffer, size);
    return 0;
  }
  return CopyWindowText(state->text, buffer, size);
}

int GetWindowTextLengthA(HWND window) {
  const WindowState* state = Lookup(window);
  return state != nullptr ? static_cast<int>(state->text.size()) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, const char* text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, char* buffer, int size) {
  return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  const std::string text = isSigned ? qv::FormatDialogInt(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  const WindowState* control = qv::detail::Child(dialog, id);
  std::optional<int> value;
  if (control != nullptr) value = qv::ParsePlainInt(control->text);
  if (value && !isSigned && *value < 0) value.reset();
  if (translated != nullptr) *translated = value ? TRUE : FALSE;
  return value ? static_cast<UINT>(*value) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  if (GetDlgItem(dialog, id) == nullptr) return FALSE;
  SendDlgItemMessageA(dialog, id, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  WindowState* state = Lookup(dialog);
  if (state == nullptr) return FALSE;
  for (auto& child : state->children) {
    if (child->id >= first && child->id <= last && IsButton(*child)) {
      child->check = child->id == check ? BST_CHECKED : BST_UNCHECKED;
    }
  }
  return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  WindowState* state = Lookup(window);
  if (state == nullptr) {
    BOOL wasDisabled = FALSE;
    qv::detail::EnableOutsideWindow(window, enable, &wasDisabled);  // an outside program's window, or nothing
    return wasDisabled;
  }
  const bool wasDisabled = !state->enabled;
  state->enabled = enable != FALSE;
  qv::detail::NoteEnabled(*state, !wasDisabled);
  const bool changed = wasDisabled == state->enabled;
  if (changed && qv::detail::IsOwnerDrawn(*state)) {
    qv::detail::DrawOwnerDrawn(*state, ODA_DRAWENTIRE);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  const WindowState* state = Lookup(window);
  return state != nullptr && state->enabled ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
  WindowState* state = Lookup(window);
  if (state == nullptr) {
    BOOL wasVisible = FALSE;
    qv::detail::ShowOutsideWindow(window, command, &wasVisible);  // an outside program's window, or nothing
    return wasVisible;
  }
  const bool wasVisible = state->visible;
  state->visible = command != SW_HIDE;
  if (!wasVisible && state->visible && qv::detail::IsOwnerDrawn(*state)) {
    qv::detail::DrawOwnerDrawn(*state, ODA_DRAWENTIRE);
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  const WindowState* state = Lookup(window);
  if (state == nullptr) return FALSE;
  // A control shows only while its dialog does.
  return state->visible && (state->parent == nullptr || state->parent->visible) ? TRUE : FALSE;
}

HWND SetFocus(HWND window) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return nullptr;
  WindowState* dialogWindow = qv::detail::DialogWindowOf(*state);
  if (dialogWindow->popup) {  // a popup or its control takes the keyboard
    const HWND previous = GetFocus();
    qv::detail::SetPopupFocus(window);
    return previous;
  }
  WindowState* previous = dialogWindow->focus;
  const HWND previousHandle = previous != nullptr ? previous->handle : nullptr;
  qv::detail::SetFocus(*dialogWindow, state->IsDialog() ? nullptr : state);
  return previousHandle;
}

HWND GetFocus() {
  if (const HWND popupFocus = qv::detail::PopupFocus()) return popupFocus;
  const WindowState* dialogWindow = qv::detail::ActiveDialogWindow();
  if (dialogWindow == nullptr) return nullptr;
  return dialogWindow->focus != nullptr ? dialogWindow->focus->handle : dialogWindow->handle;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  const WindowState* state = Lookup(window);
  if (state == nullptr || rect == nullptr) return FALSE;
  *rect = {0, 0, state->windowRect.right - state->windowRect.left, state->windowRect.bottom - state->windowRect.top};
  if (state->popup) {
    const SIZE frame = qv::detail::FrameSize(*state);
    rect->right = std::max<LONG>(0, rect->right - frame.cx);
    rect->bottom = std::max<LONG>(0, rect->bottom - frame.cy);
  }
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  const WindowState* state = Lookup(window);
  if (state == nullptr || rect == nullptr) return FALSE;
  *rect = state->windowRect;
  if (state->parent != nullptr && state->parent->popup) {  // a popup's control: on the screen
    const POINT origin = qv::detail::ClientOrigin(*state);
    *rect = {origin.x, origin.y, origin.x + rect->right - rect->left, origin.y + rect->bottom - rect->top};
  }
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return FALSE;
  state->windowRect = {x, y, x + width, y + height};
  if (state->IsDialog()) qv::detail::DialogAccess::Size(*state->dialog, width, height);
  return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return FALSE;
  if (state->IsDialog()) {
    std::vector<HWND> ownerDrawn;
    for (const auto& child : state->children) {
      if (qv::detail::IsOwnerDrawn(*child)) ownerDrawn.push_back(child->handle);
    }
    for (HWND handle : ownerDrawn) {
      if (WindowState* child = Lookup(handle)) qv::detail::DrawOwnerDrawn(*child, ODA_DRAWENTIRE);
    }
    qv::detail::DialogAccess::Paint(*state->dialog);
  } else if (qv::detail::IsOwnerDrawn(*state)) {
    qv::detail::DrawOwnerDrawn(*state, ODA_DRAWENTIRE);
  }
  return TRUE;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  WindowState* state = Lookup(dialog);
  if (state == nullptr || state->dialog == nullptr) return FALSE;
  state->dialog->EndDialog(static_cast<int>(result));
  return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowState* state = Lookup(window);
  if (state == nullptr) return 0;
  if (state->popup && state->attached != nullptr) return state->attached->WindowProc(message, wParam, lParam);
  if (state->popup || (state->parent != nullptr && state->parent->popup)) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  return qv::detail::DefaultMessage(*state, message, wParam, lParam);
}

LRESULT qv::detail::DefaultMessage(WindowState& target, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowState* state = &target;
  const HWND window = target.handle;
  switch (message) {
    case WM_SETTEXT: return SetWindowTextA(window, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT: return GetWindowTextA(window, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return GetWindowTextLengthA(window);
    case WM_COMMAND:
      if (state->IsDialog()) qv::detail::SendCommand(*state, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case DM_GETDEFID:
      return state->IsDialog() ? static_cast<LRESULT>(MAKEWPARAM(state->dialog->GetDefID(), 0x534B)) : 0;
    case DM_SETDEFID:
      if (state->IsDialog()) state->dialog->SetDefID(static_cast<UINT>(wParam));
      return state->IsDialog() ? TRUE : FALSE;
    case BM_GETCHECK: return IsButton(*state) ? static_cast<LRESULT>(state->check) : 0;
    case BM_SETCHECK:
      if (IsButton(*state)) state->check = wParam > BST_INDETERMINATE ? BST_CHECKED : static_cast<UINT>(wParam);
      return 0;
    case BM_CLICK:
      if (IsButton(*state) && state->enabled) qv::detail::ClickButton(*state);
      return 0;
    case EM_SETSEL: {
      const auto start = static_cast<intptr_t>(wParam);
      const auto end = static_cast<intptr_t>(lParam);
      const std::size_t length = state->text.size();
      if (start == -1) {
        state->selStart = state->selEnd = std::min(state->selEnd, length);
      } else {
        state->selStart = std::min(static_cast<std::size_t>(std::max<intptr_t>(start, 0)), length);
        state->selEnd = end < 0 ? length : std::min(static_cast<std::size_t>(end), length);
      }
      return 0;
    }
    case EM_GETSEL:
      return static_cast<LRESULT>(MAKEWPARAM(static_cast<unsigned>(state->selStart),
                                             static_cast<unsigned>(state->selEnd)));
    case EM_REPLACESEL:
      qv::detail::ReplaceSelection(*state, TextArgument(lParam), Origin::Program);
      return 0;
    case EM_LIMITTEXT:
      state->textLimit = wParam == 0 ? qv::detail::kEditTextLimit : static_cast<std::size_t>(wParam);
      return 0;
    case EM_SETREADONLY:
      if (wParam != 0) {
        state->style |= ES_READONLY;
      } else {
        state->style &= ~ES_READONLY;
      }
      return TRUE;
    default: break;
  }
  if (IsList(*state)) return ListMessage(*state, message, wParam, lParam);
  return 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}
