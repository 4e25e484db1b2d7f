// CDialog: the modal run, the default handling of OK, Cancel, F1 and owner-draw, and the message map.
#include "platform/dialog/cdialog.h"

#include <stdexcept>

#include "platform/app.h"
#include "platform/dialog/cbutton.h"
#include "platform/dialog/control_values.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/dialog_shown.h"
#include "platform/dialog/modal_user.h"
#include "platform/dialog/scroll_bar.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"
#include "platform/event_log.h"
#include "platform/exception.h"
#include "platform/help.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

using qv::detail::WindowState;

namespace {

// Turns a run's result into the transcript's word: IDOK gives "OK", IDCANCEL gives "Cancel", and
// any other value its number, so EndDialog(42) shows as "42".
std::string ResultName(int result) {
  if (result == IDOK) return "OK";
  if (result == IDCANCEL) return "Cancel";
  return std::to_string(result);
}

// Searches the template's controls in order and returns the first with the id. Null means the
// template has no such control, which MapEvent and the event sink adders treat as a mapping error.
const qv::ControlTemplate* FindControl(const qv::DialogTemplate& dialogTemplate, int id) {
  for (const qv::ControlTemplate& control : dialogTemplate.controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

// Because this never returns, each case of ResolveEvent that ends in it cannot fall through into
// the next case.
[[noreturn]] void Unmappable(int id, const char* what) {
  throw std::logic_error("message map: control " + std::to_string(id) + " has no " + what);
}

// The notification a control of this kind sends for the event: {true, code} for WM_NOTIFY, {false, code} for
// WM_COMMAND.
std::pair<bool, UINT> ResolveEvent(qv::ControlKind kind, qv::ControlEvent event, int id) {
  using qv::ControlKind;
  // Click maps to NM_CLICK only for list views and trees; every other kind, an edit field
  // included, is taken to send BN_CLICKED.
  switch (event) {
    case qv::ControlEvent::Click:
      if (kind == ControlKind::ListView || kind == ControlKind::Tree) return {true, NM_CLICK};
      return {false, BN_CLICKED};
    case qv::ControlEvent::Change:
      if (kind == ControlKind::Edit) return {false, EN_CHANGE};
      if (kind == ControlKind::ComboBox) return {false, CBN_EDITCHANGE};
      Unmappable(id, "text to change");
    case qv::ControlEvent::KillFocus:
      if (kind == ControlKind::Edit) return {false, EN_KILLFOCUS};
      if (kind == ControlKind::ComboBox) return {false, CBN_KILLFOCUS};
      if (kind == ControlKind::ListBox) return {false, LBN_KILLFOCUS};
      if (kind == ControlKind::ListView) return {true, NM_KILLFOCUS};
      // A custom control counts as a button here and is given BN_KILLFOCUS.
      if (kind == ControlKind::PushButton || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton ||
          kind == ControlKind::Custom) {
        return {false, BN_KILLFOCUS};
      }
      Unmappable(id, "focus to lose");
    case qv::ControlEvent::SelChange:
      if (kind == ControlKind::ComboBox) return {false, CBN_SELCHANGE};
      if (kind == ControlKind::ListBox) return {false, LBN_SELCHANGE};
      if (kind == ControlKind::Tab) return {true, TCN_SELCHANGE};
      if (kind == ControlKind::Tree) return {true, TVN_SELCHANGED};
      Unmappable(id, "list selection (a list view reports LVN_ITEMCHANGED: use MapNotify)");
  }
  // Reached only for a value outside the enumerators, since every named case returns or throws.
  Unmappable(id, "such event");
}

}  // namespace

// The template is held by value, so later changes to the caller's template do not reach this
// dialog.
CDialog::CDialog(const qv::DialogTemplate& dialogTemplate, CWnd* parent)
    : m_pParentWnd(parent), template_(dialogTemplate) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  // A nested call leaves the running dialog's flags and result untouched.
  if (open_) return -1;
  open_ = true;
  ended_ = false;
  // DoModal returns this unless EndDialog or ForceEnd sets another value during the run.
  result_ = IDCANCEL;
  // Closing's destructor undoes this and the push in reverse order. Clearing m_hWnd makes
  // UpdateData answer FALSE after the run, and clearing open_ lets DoModal run again and makes
  // EndDialog a no-op.
  WindowState& window = qv::detail::CreateDialogWindow(*this, template_);
  qv::detail::PushActiveDialog(window);
  // The windows go when the run ends, also when a script fault ends it with an exception.
  struct Closing {
    CDialog& dialog;
    WindowState& window;
    ~Closing() {
      qv::detail::PopActiveDialog();
      qv::detail::DestroyDialogWindow(window);
      dialog.m_hWnd = nullptr;
      dialog.open_ = false;
    }
  } closing{*this, window};

  {
    RECT client{};
    ::GetClientRect(window.handle, &client);
    // GetClientRect's right and bottom serve as the client width and height, so OnSize sees the
    // size before OnInitDialog runs.
    OnSize(SIZE_RESTORED, client.right, client.bottom);
  }
  // Each later step checks ended_, so an EndDialog inside OnInitDialog skips the focus, show,
  // paint and user steps. The recorder and both transcript entries still run.
  const BOOL defaultFocus = OnInitDialog();
  if (!ended_ && defaultFocus) qv::detail::SetFocus(window, qv::detail::NextTabStop(window, nullptr));
  if (!ended_) OnShowWindow(TRUE, 0);
  if (!ended_) {
    // The handles are collected first and each is looked up again before drawing. A draw handler
    // that adds or removes controls then cannot disturb the loop, and a control gone meanwhile is
    // skipped.
    std::vector<HWND> ownerDrawn;
    for (const auto& child : window.children) {
      if (qv::detail::IsOwnerDrawn(*child)) ownerDrawn.push_back(child->handle);
    }
    for (HWND handle : ownerDrawn) {
      if (WindowState* control = qv::detail::Lookup(handle)) qv::detail::DrawOwnerDrawn(*control, ODA_DRAWENTIRE);
    }
    OnPaint();
  }
  // The recorder receives each child's live state: id, kind, current text, template caption,
  // style, visibility and whether a bitmap is shown.
  if (const qv::DialogShownRecorder& recorder = qv::detail::DialogShownRecorderInEffect()) {
    qv::ShownDialog shown{template_.id, window.text, {}};
    for (const auto& child : window.children) {
      const qv::ControlTemplate* fromTemplate = nullptr;
      for (const qv::ControlTemplate& control : template_.controls) {
        // No break: when several template controls share the id and kind, the last one's caption
        // is used. A control absent from the template gets an empty caption.
        if (control.id == child->id && control.kind == child->kind) fromTemplate = &control;
      }
      shown.controls.push_back({child->id, child->kind, child->text,
                                fromTemplate != nullptr ? fromTemplate->caption : std::string(), child->style,
                                child->visible, child->bitmap != nullptr});
    }
    recorder(shown);
  }
  // The transcript names the dialog by the caption a person sees: the template's, unless OnInitDialog set its own.
  qv::Events().Add("dialog opened", window.text);
  // The user acts only if nothing ended the dialog during opening.
  if (!ended_) qv::detail::RunUser(*this);
  // On OK the transcript shows what each control held, as the person saw the dialog last.
  std::string values = result_ == IDOK ? qv::detail::ControlValues(window) : std::string();
  if (!values.empty()) values.pop_back();
  qv::Events().Add("dialog closed",
                   window.text + " -> " + ResultName(result_) + (values.empty() ? "" : "\n" + values));
  return result_;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A refused field keeps the dialog open, with no result set.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

// With no application object the help file name is empty. A template id of 100 asks for context
// 0x20000 + 100 = 0x20064.
BOOL CDialog::OnHelpInfo(HELPINFO*) {
  CWinApp* app = AfxGetApp();
  const std::string helpFile = app != nullptr ? app->helpFilePath : std::string();
  if (app != nullptr && app->HtmlHelpEnabled()) {
    app->HtmlHelp(qv::kHelpContextBase + static_cast<UINT_PTR>(template_.id), HH_HELP_CONTEXT);
    return TRUE;
  }
  WinHelpA(m_hWnd, helpFile.c_str(), HELP_CONTEXT, qv::kHelpContextBase + static_cast<UINT_PTR>(template_.id));
  return TRUE;
}

void CDialog::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  // The control is found by id among the dialog's children. An unknown id, or a control bound to
  // no object or to one that is not a CButton, is ignored.
  WindowState* control = qv::detail::Child(m_hWnd, idCtl);
  if (control == nullptr || control->attached == nullptr) return;
  if (control->attached->IsKindOf(RUNTIME_CLASS(CButton))) static_cast<CButton*>(control->attached)->DrawItem(drawItem);
}

void CDialog::OnVScroll(UINT, UINT, CScrollBar*) {}

BOOL CDialog::OnMouseWheel(UINT, short, POINT) { return FALSE; }

BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

void CDialog::EndDialog(int result) {
  // This only sets the flags DoModal reads. Outside a run the call does nothing, so the result
  // cannot change between runs.
  if (!open_) return;
  ended_ = true;
  result_ = result;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  // A closed dialog never calls DoDataExchange.
  if (m_hWnd == nullptr) return FALSE;
  CDataExchange exchange(this, saveAndValidate);
  // The leading-number mode is copied into each exchange, so a change takes effect at the next
  // UpdateData.
  exchange.m_bLeadingNumbers = leadingNumbers_;
  try {
    DoDataExchange(&exchange);
  } catch (const qv::DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

DWORD CDialog::GetDefID() const {
  // SetDefID wins when it is non-zero; SetDefID(0) returns to the search below.
  if (defId_ != 0) return static_cast<DWORD>(defId_);
  // While open, the live children's styles are read, so a style changed at run time counts. The
  // first default push button in child order wins.
  if (const WindowState* window = qv::detail::Lookup(m_hWnd)) {
    for (const auto& child : window->children) {
      if (child->kind == qv::ControlKind::PushButton && (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        return static_cast<DWORD>(child->id);
      }
    }
    return IDOK;
  }
  // When closed, the template's styles decide instead.
  for (const qv::ControlTemplate& control : template_.controls) {
    if (control.kind == qv::ControlKind::PushButton && (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return static_cast<DWORD>(control.id);
    }
  }
  return IDOK;
}

void CDialog::SetDefID(UINT id) { defId_ = static_cast<int>(id); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control == nullptr) return;
  ::SetFocus(control->m_hWnd);
  // Edit fields get all their text selected (0 to -1), as dialogs do when tabbing into a field.
  if (const WindowState* window = qv::detail::Lookup(control->m_hWnd);
      window != nullptr && window->kind == qv::ControlKind::Edit) {
    ::SendMessageA(control->m_hWnd, EM_SETSEL, 0, -1);
  }
}

void CDialog::NextDlgCtrl() {
  WindowState* window = qv::detail::Lookup(m_hWnd);
  if (window == nullptr) return;
  // The search starts after the control holding the focus. No next tab stop, or a control with no
  // bound window object, moves nothing.
  WindowState* next = qv::detail::NextTabStop(*window, window->focus);
  if (next != nullptr) GotoDlgCtrl(qv::detail::PermanentWnd(*next));
}

void CDialog::MapEvent(int id, qv::ControlEvent event, std::function<void()> handler) {
  const qv::ControlTemplate* control = FindControl(template_, id);
  if (control == nullptr) {
    // OK and Cancel may be mapped without template controls, as plain BN_CLICKED commands.
    if (event == qv::ControlEvent::Click && (id == IDOK || id == IDCANCEL)) {
      AddCommand(id, BN_CLICKED, std::move(handler));
      return;
    }
    throw std::logic_error("message map: the dialog template has no control " + std::to_string(id));
  }
  const auto [notify, code] = ResolveEvent(control->kind, event, id);
  if (notify) {
    // A notification handler of this kind ignores the header and leaves the result at 0.
    AddNotify(id, code, [plain = std::move(handler)](NMHDR*, LRESULT*) { plain(); });
  } else {
    AddCommand(id, code, std::move(handler));
  }
}

void CDialog::AddCommand(int id, UINT code, std::function<void()> handler) {
  // A second mapping of the same id and code replaces the first. Menu commands use code 0.
  commands_[{id, code}] = std::move(handler);
}

void CDialog::AddControlEvent(int id, DISPID event, std::function<void(long)> handler) {
  const qv::ControlTemplate* control = FindControl(template_, id);
  // Only grids and custom controls take event sink entries.
  if (control == nullptr || (control->kind != qv::ControlKind::Grid && control->kind != qv::ControlKind::Custom)) {
    throw std::logic_error("event sink map: the dialog template has no outside control " + std::to_string(id));
  }
  controlEvents_[{id, event}] = std::move(handler);
}

void CDialog::AddGridEvent(int id, DISPID event, std::function<BOOL(long, long)> handler) {
  const qv::ControlTemplate* control = FindControl(template_, id);
  if (control == nullptr || control->kind != qv::ControlKind::Grid) {
    throw std::logic_error("event sink map: the dialog template has no grid " + std::to_string(id));
  }
  gridEvents_[{id, event}] = std::move(handler);
}

void CDialog::OnSize(UINT, int, int) {}

void CDialog::OnPaint() {}

void CDialog::OnShowWindow(BOOL /*show*/, UINT /*status*/) {}

void CDialog::AddClickRange(int first, int last, std::function<void(UINT)> handler) {
  // Ranges are inclusive and kept in order. For overlapping ranges the first one added that holds
  // the id wins.
  clickRanges_.push_back({first, last, std::move(handler)});
}

void CDialog::AddNotify(int id, UINT code, std::function<void(NMHDR*, LRESULT*)> handler) {
  notifications_[{id, code}] = std::move(handler);
}

namespace qv::detail {

namespace {

// The framework reports an exception of its own that leaves a handler (of a command, a notification or a control's
// event), and the dialog stays; any other exception goes on to the caller.
template <class Handler>
void Guarded(Handler&& handler) {
  // Only exceptions thrown as CException pointers are caught: reported, then deleted.
  try {
    handler();
  } catch (CException* exception) {
    exception->ReportError(MB_ICONEXCLAMATION);
    exception->Delete();
  }
}

}  // namespace

void DialogAccess::DispatchCommand(CDialog& dialog, int id, UINT code) {
  Guarded([&] { DispatchCommandUnguarded(dialog, id, code); });
}

void DialogAccess::DispatchCommandUnguarded(CDialog& dialog, int id, UINT code) {
  // Dispatch order: the exact id and code handler, then, for clicks only, the click ranges, then
  // OnOK or OnCancel. A mapped IDOK handler therefore replaces OnOK.
  if (const auto found = dialog.commands_.find({id, code}); found != dialog.commands_.end()) {
    // A copy, so that a handler that changes the map cannot pull the running one from under itself.
    const std::function<void()> handler = found->second;
    handler();
    return;
  }
  if (code == BN_CLICKED) {
    for (const CDialog::ClickRange& range : dialog.clickRanges_) {
      // With a range 100..110, a click on 105 calls its handler with 105.
      if (id >= range.first && id <= range.last) {
        const std::function<void(UINT)> handler = range.handler;
        handler(static_cast<UINT>(id));
        return;
      }
    }
    // Reached only when neither an exact handler nor a range took the click.
    if (id == IDOK) dialog.OnOK();
    if (id == IDCANCEL) dialog.OnCancel();
  }
}

LRESULT DialogAccess::DispatchNotify(CDialog& dialog, int id, NMHDR& header) {
  const auto found = dialog.notifications_.find({id, header.code});
  // An unmapped notification answers 0, as does a handler that leaves the result alone.
  if (found == dialog.notifications_.end()) return 0;
  const std::function<void(NMHDR*, LRESULT*)> handler = found->second;
  LRESULT result = 0;
  Guarded([&] { handler(&header, &result); });
  return result;
}

void DialogAccess::DispatchControlEvent(CDialog& dialog, int id, DISPID event, long argument) {
  const auto found = dialog.controlEvents_.find({id, event});
  if (found == dialog.controlEvents_.end()) return;
  const std::function<void(long)> handler = found->second;
  Guarded([&] { handler(argument); });
}

BOOL DialogAccess::DispatchGridEvent(CDialog& dialog, int id, DISPID event, long row, long column) {
  const auto found = dialog.gridEvents_.find({id, event});
  // An unmapped grid event answers FALSE; otherwise the handler's answer goes back to the grid.
  if (found == dialog.gridEvents_.end()) return FALSE;
  const std::function<BOOL(long, long)> handler = found->second;
  return handler(row, column);
}

void DialogAccess::Size(CDialog& dialog, int cx, int cy) { dialog.OnSize(SIZE_RESTORED, cx, cy); }

void DialogAccess::Paint(CDialog& dialog) { dialog.OnPaint(); }

void DialogAccess::HelpRequest(CDialog& dialog, HELPINFO& info) { dialog.OnHelpInfo(&info); }

void DialogAccess::DrawItem(CDialog& dialog, int id, DRAWITEMSTRUCT& drawItem) { dialog.OnDrawItem(id, &drawItem); }

void DialogAccess::VScroll(CDialog& dialog, UINT code, UINT position, WindowState& bar) {
  CWnd* wnd = PermanentWnd(bar);
  // The bar is passed only when its window is bound to a CScrollBar; otherwise the handler gets
  // null.
  dialog.OnVScroll(code, position, wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CScrollBar)) ?
                                       static_cast<CScrollBar*>(wnd) : nullptr);
}

BOOL DialogAccess::MouseWheel(CDialog& dialog, UINT flags, short delta, POINT point) {
  return dialog.OnMouseWheel(flags, delta, point);
}

void DialogAccess::ForceEnd(CDialog& dialog, int result) {
  // Unlike EndDialog, this sets the flags whether or not the dialog is open.
  dialog.ended_ = true;
  dialog.result_ = result;
}

}  // namespace qv::detail
