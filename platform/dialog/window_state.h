// Inside the framework: the state of each window (a dialog or one of its controls), the handle registry, and the
// changes that notify the dialog (text, focus, clicks, owner-draw requests).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialog/cdialog.h"
#include "platform/dialog/dialog_template.h"
#include "platform/dialog/menu.h"
#include "platform/dialog/pens.h"
#include "platform/dialog/tree_items.h"
#include "platform/dialog/tree_list_rows.h"

class CImageList;

namespace qv::detail {

// Windows' own limit of what a user can type into a single-line edit field.
constexpr std::size_t kEditTextLimit = 30000;

struct ListViewColumn {
  std::string heading;
  int format = LVCFMT_LEFT;
  int width = 0;
  std::map<long, long> properties;  // a grid's column properties by dispatch identifier (edit type, ...)
};

struct ListViewRow {
  std::vector<std::string> cells;  // column 0 is the row's own text
  UINT state = 0;
  DWORD_PTR data = 0;
  bool marked = false;  // a grid's row mark (selected by the user)
  int image = -1;       // a list view's picture: an index into its small-image list (-1: none)
};

struct WindowState {
  HWND handle = nullptr;
  WindowState* parent = nullptr;  // the dialog window of a control
  CDialog* dialog = nullptr;      // the dialog object of a dialog window; null for a control
  int id = 0;
  ControlKind kind = ControlKind::Static;
  DWORD style = 0;
  std::string text;
  bool enabled = true;
  bool visible = true;
  DialogRect rect;

  // Edit fields (and the edit field of a combo box): the selection, the typing limit.
  std::size_t selStart = 0;
  std::size_t selEnd = 0;
  std::size_t textLimit = kEditTextLimit;

  UINT check = BST_UNCHECKED;

  // Picture controls: the bitmap shown.
  HBITMAP bitmap = nullptr;

  // Combo boxes and list boxes; the tabs of a tab control; a grid's current row (-1: none).
  std::vector<std::string> items;
  std::vector<DWORD_PTR> itemData;
  int curSel = -1;

  // List views and grids (a grid's columns carry the result's column names).
  std::vector<ListViewColumn> columns;
  std::vector<ListViewRow> rows;
  std::vector<int> columnOrder;
  DWORD extendedStyle = 0;
  int hotItem = -1;
  int topIndex = 0;
  int selectionMark = -1;  // list views: the row the user last clicked (the anchor of a selection)

  // Scroll bars: the range and the thumb's position (0 to 0 and 0 until set).
  int scrollMin = 0;
  int scrollMax = 0;
  int scrollPos = 0;
  // Outside (ActiveX) controls: the initial properties of the template, and the properties set by dispatch
  // identifier (as text); a grid's sort keys (column indexes, -1 none) and the text of the cell being edited.
  std::map<std::string, std::string> properties;
  std::map<long, std::string> dispatchProperties;
  std::vector<int> sortColumns;
  std::string editText;

  // Standard tree controls: the items, the selected one (0: none), the image lists by kind (TVSIL_NORMAL, ...).
  TreeItems treeItems;
  uintptr_t treeSelection = 0;
  std::map<int, CImageList*> treeImageLists;
  // List views: the image lists by kind (LVSIL_NORMAL, LVSIL_SMALL), and the back colours of the list and of its
  // texts (CLR_NONE: the system's).
  std::map<int, CImageList*> listImageLists;
  COLORREF listBackColour = 0xFFFFFFFF;
  COLORREF listTextBackColour = 0xFFFFFFFF;
  // The outside tree-list control's rows (its columns are `columns`, its current row `curSel`).
  TreeListRows treeListRows;

  // The window's rectangle in pixels (a control's within its dialog), from the template until moved.
  RECT windowRect{};
  // Dialog windows: the attached menu.
  std::vector<MenuItem> menu;

  // Windows made by code (popup_window.h): a popup, with its class, extended styles and owner, its rectangle on
  // the screen; its controls with rectangles in its client area. The font given with WM_SETFONT.
  bool popup = false;
  DWORD exStyle = 0;
  HWND owner = nullptr;
  std::string windowClass;
  HGDIOBJ font = nullptr;

  // Progress bars.
  int progressLower = 0;
  int progressUpper = 100;
  int progressStep = 10;
  int progressPosition = 0;

  // Dialog and popup windows.
  std::vector<std::unique_ptr<WindowState>> children;
  WindowState* focus = nullptr;

  // The CWnd objects that speak for the window: one bound by the program, or one the framework made.
  CWnd* attached = nullptr;
  std::unique_ptr<CWnd> wrapper;

  bool IsDialog() const { return dialog != nullptr; }
  // A dialog or a popup: a window with controls of its own.
  bool IsTopLevel() const { return dialog != nullptr || popup; }
};

// The state of a live window; null for null, unknown or destroyed handles.
WindowState* Lookup(HWND handle);
WindowState& CreateDialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate);
void DestroyDialogWindow(WindowState& dialogWindow);
// A popup window at a rectangle on the screen, and a control in it (its rectangle in the popup's client area).
WindowState& CreatePopupWindow(std::string windowClass, std::string title, DWORD style, DWORD exStyle,
                               const RECT& rect, HWND owner);
WindowState& CreateChildWindow(WindowState& popup, ControlKind kind, std::string windowClass, std::string text,
                               DWORD style, const RECT& rect, int id);
// The popup and its controls go; their CWnd objects lose their handles.
void DestroyPopupWindow(WindowState& popup);
// The live popups, the one shown on top first (topmost ones before the others, later ones before earlier).
std::vector<WindowState*> PopupWindows();
// The window of a popup that has the keyboard focus (null: none; then the dialog the user works in has it).
HWND PopupFocus();
void SetPopupFocus(HWND window);
// The first control with that id; null when none.
WindowState* Child(const WindowState& dialogWindow, int id);
WindowState* Child(HWND dialogWindow, int id);
// A dialog or popup window itself, the dialog or popup of a control.
WindowState* DialogWindowOf(WindowState& window);
// The permanent CWnd of a window, made of the control's class when nothing is bound to it.
CWnd* PermanentWnd(WindowState& window);
// Where a change comes from: the program's own write, or the user's typing or clicking.
enum class Origin { Program, User };

// Sets a window's text. An edit field's change handler runs at once, whoever wrote it; a combo box's edit field
// notifies only a user's typing, as on Windows. A drop-down list has no text of its own to set.
void SetText(WindowState& window, std::string text, Origin origin);
// Moves the focus inside a dialog; the control that had it gets its kill-focus notification.
void SetFocus(WindowState& dialogWindow, WindowState* control);
// The first control after `from` (or from the start) that takes the focus, wrapping round; null when none.
WindowState* NextTabStop(WindowState& dialogWindow, WindowState* from);
bool TakesFocus(const WindowState& control);
bool IsEditable(const WindowState& control);
// What a field takes of a text the user types or pastes into it: an edit field of one line (no ES_MULTILINE) and a
// combo box's edit field keep what comes before the text's first line break, as those controls do; a multi-line
// edit field takes it whole.
std::string KeptOfTyped(const WindowState& field, const std::string& text);
// WM_COMMAND of a control to its dialog, or of a command id (IDOK with no button) to a dialog.
void NotifyCommand(WindowState& control, UINT code);
void SendCommand(WindowState& dialogWindow, int id, UINT code);
// WM_NOTIFY of a control to its dialog.
LRESULT NotifyParent(WindowState& control, NMHDR& header);
// An outside (ActiveX) control's event to its dialog's event sink map, by the event's dispatch identifier, with
// the event's argument.
void FireControlEvent(WindowState& control, DISPID event, long argument);
// A grid's event with its row and column to the dialog's grid event map; the handler's answer (FALSE when none).
BOOL FireGridEvent(WindowState& grid, DISPID event, long row, long column);
// A user's click: a check box ticks, a radio button checks itself and clears its group, then BN_CLICKED; an
// owner-drawn button is drawn again afterwards.
void ClickButton(WindowState& control);
// Selects a tree item (0: none) and sends TVN_SELCHANGED with the action (TVC_UNKNOWN from code, TVC_BYMOUSE for
// the user's click) when the selection changed; false for an item the tree does not hold.
bool SelectTreeItem(WindowState& tree, uintptr_t item, UINT action);
// The radio buttons of the group the control belongs to, in template order.
std::vector<WindowState*> RadioGroup(WindowState& radio);
// Sends an owner-drawn control's draw request to its dialog.
void DrawOwnerDrawn(WindowState& control, UINT action);
bool IsOwnerDrawn(const WindowState& control);
// The dialog the user works in: the innermost open one (null when none).
WindowState* ActiveDialogWindow();
void PushActiveDialog(WindowState& dialogWindow);
void PopActiveDialog();

// What any window does with a message (texts, checks, edit selections, lists, a dialog's commands and default
// button); 0 for others.
LRESULT DefaultMessage(WindowState& window, UINT message, WPARAM wParam, LPARAM lParam);

// Replaces the selection of an edit field by typed text, as a user's keystrokes or EM_REPLACESEL do.
void ReplaceSelection(WindowState& edit, const std::string& typed, Origin origin);

// The friend of CDialog through which the framework reaches the dialog's message map and state.
struct DialogAccess {
  // Runs the handler of a command; an exception of the framework's own that leaves it is reported in a message
  // box and the dialog stays.
  static void DispatchCommand(CDialog& dialog, int id, UINT code);
  static void DispatchCommandUnguarded(CDialog& dialog, int id, UINT code);
  static LRESULT DispatchNotify(CDialog& dialog, int id, NMHDR& header);
  static void HelpRequest(CDialog& dialog, HELPINFO& info);
  static void DrawItem(CDialog& dialog, int id, DRAWITEMSTRUCT& drawItem);
  // WM_VSCROLL of a scroll bar and WM_MOUSEWHEEL to the dialog.
  static void VScroll(CDialog& dialog, UINT code, UINT position, WindowState& bar);
  static BOOL MouseWheel(CDialog& dialog, UINT flags, short delta, POINT point);
  static bool Ended(const CDialog& dialog) { return dialog.ended_; }
  static void ForceEnd(CDialog& dialog, int result);
  static void DispatchControlEvent(CDialog& dialog, int id, DISPID event, long argument);
  static BOOL DispatchGridEvent(CDialog& dialog, int id, DISPID event, long row, long column);
  static void Size(CDialog& dialog, int cx, int cy);
  static void Paint(CDialog& dialog);
  static BOOL PreTranslate(CDialog& dialog, MSG& message) { return dialog.PreTranslateMessage(&message); }
};

}  // namespace qv::detail
