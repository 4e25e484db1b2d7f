// CDialog: a modal dialog in the manner of MFC, built from a template and run by the process's user.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/dialog/cwnd.h"
#include "platform/dialog/dialog_template.h"

class CDataExchange;
class CScrollBar;

namespace qv {
namespace detail {
struct DialogAccess;
}

// What a handler of the message map answers to; the framework turns it into the control kind's notification.
enum class ControlEvent {
  Click,      // BN_CLICKED (a list view: NM_CLICK)
  Change,     // EN_CHANGE of an edit field, CBN_EDITCHANGE of a combo box's edit field
  KillFocus,  // EN_KILLFOCUS, CBN_KILLFOCUS, LBN_KILLFOCUS, BN_KILLFOCUS (a list view: NM_KILLFOCUS)
  SelChange,  // CBN_SELCHANGE, LBN_SELCHANGE
};
}  // namespace qv

// A dialog object lives longer than its windows: DoModal makes the windows from the template, runs the dialog and
// destroys them again, so the object can be shown again with its members as they were.
//
// The message map is filled in the derived class's constructor:
//   MapClick(4024, &CMyDlg::OnAlle);            // button clicked
//   MapChange(4000, &CMyDlg::OnChangeLaenge);   // text of an edit field changed (by the user or by code)
//   MapKillFocus(4000, &CMyDlg::OnKillLaenge);  // control lost the focus
//   MapSelChange(4007, &CMyDlg::OnSelLinks);    // user chose a list entry
//   MapNotify(4045, LVN_ITEMCHANGED, &CMyDlg::OnItemChanged);
// A handler mapped to IDOK or IDCANCEL replaces OnOK or OnCancel, as in MFC. Owner-drawn controls ask
// OnDrawItem, F1 asks OnHelpInfo: override those.
class QV_PLATFORM_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  explicit CDialog(const qv::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  ~CDialog() override;

  // Shows the dialog until it ends; returns the value given to EndDialog (IDOK, IDCANCEL, ...), -1 when the
  // dialog is open already.
  virtual INT_PTR DoModal();
  // Runs at opening, before the user acts. The default exchanges the members into the controls
  // (UpdateData(FALSE)) and returns TRUE: the framework then gives the focus to the first control that takes it.
  virtual BOOL OnInitDialog();

  // Ends the modal run after the current handler returns.
  void EndDialog(int result);
  // FALSE: values to controls; TRUE: controls to values, FALSE returned when a field was refused (its message
  // shown and the focus on it).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // The button Enter presses: the template's BS_DEFPUSHBUTTON, else IDOK (or what SetDefID set).
  DWORD GetDefID() const;
  void SetDefID(UINT id);
  void GotoDlgCtrl(CWnd* control);
  // The focus to the next control that takes it, as the Tab key moves it.
  void NextDlgCtrl();

  const qv::DialogTemplate& GetTemplate() const { return template_; }
  BOOL IsOpen() const { return open_ ? TRUE : FALSE; }

  // Take the leading number of a number field ("2*500" gives 2) instead of refusing anything but a plain number.
  void SetLeadingNumberMode(bool on) { leadingNumbers_ = on; }
  bool LeadingNumberMode() const { return leadingNumbers_; }

  // The library whose resource the dialog is, for a library without an application object (a plain dialog
  // procedure's module): the user answers the dialog as that library's. "" (the default): the running library's.
  void SetResourceLibrary(std::string name) { resourceLibrary_ = std::move(name); }
  const std::string& ResourceLibrary() const { return resourceLibrary_; }

  CWnd* m_pParentWnd = nullptr;

 protected:
  // OK: exchange the values from the controls and end with IDOK when none was refused.
  virtual void OnOK();
  // Cancel and Escape: end with IDCANCEL, no exchange.
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);
  // F1. The default asks Windows help of the application's help file for the dialog's topic, context
  // kHelpContextBase + the template id (HTML help with HH_HELP_CONTEXT once the application enabled it), and
  // returns TRUE.
  virtual BOOL OnHelpInfo(HELPINFO* helpInfo);
  // A draw request of an owner-drawn control. The default hands it to the control's bound CButton (DrawItem).
  virtual void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem);
  // Each action of the user first passes here (a tool-tip control relays it); TRUE swallows the action. The
  // default answers FALSE.
  virtual BOOL PreTranslateMessage(MSG* message);
  // WM_PAINT: once when the dialog has opened (after OnInitDialog and the owner-drawn controls' draw requests) and
  // after each Invalidate of the dialog. The default does nothing.
  virtual void OnPaint();
  // WM_SHOWWINDOW: once as the opened dialog is shown (show TRUE, status 0), after OnInitDialog and before the
  // first paint. The default does nothing.
  virtual void OnShowWindow(BOOL show, UINT status);
  // The size message with the new client size: once as the windows are made (before OnInitDialog), then at each
  // MoveWindow of the dialog. The default does nothing.
  virtual void OnSize(UINT type, int cx, int cy);
  // The user scrolled a vertical scroll bar (code SB_LINEUP ... SB_ENDSCROLL; the position counts for
  // SB_THUMBPOSITION and SB_THUMBTRACK). The bar does not move by itself: the handler sets its position. The
  // default does nothing.
  virtual void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  // The mouse wheel turned over the dialog: delta WHEEL_DELTA per notch, positive away from the user. The
  // default does nothing and answers FALSE.
  virtual BOOL OnMouseWheel(UINT flags, short delta, POINT point);

  template <class D>
  void MapClick(int id, void (D::*handler)()) {
    MapEvent(id, qv::ControlEvent::Click, Bind(handler));
  }
  template <class D>
  void MapChange(int id, void (D::*handler)()) {
    MapEvent(id, qv::ControlEvent::Change, Bind(handler));
  }
  template <class D>
  void MapKillFocus(int id, void (D::*handler)()) {
    MapEvent(id, qv::ControlEvent::KillFocus, Bind(handler));
  }
  template <class D>
  void MapSelChange(int id, void (D::*handler)()) {
    MapEvent(id, qv::ControlEvent::SelChange, Bind(handler));
  }
  // Any WM_COMMAND notification code of a control (or of a command id without a control).
  template <class D>
  void MapCommand(int id, UINT code, void (D::*handler)()) {
    AddCommand(id, code, Bind(handler));
  }
  // Clicks of the buttons first..last, with the button's id.
  template <class D>
  void MapClickRange(int first, int last, void (D::*handler)(UINT)) {
    static_assert(std::is_base_of_v<CDialog, D>);
    AddClickRange(first, last, [this, handler](UINT id) { (static_cast<D*>(this)->*handler)(id); });
  }
  template <class D>
  void MapNotify(int id, UINT code, void (D::*handler)(NMHDR*, LRESULT*)) {
    static_assert(std::is_base_of_v<CDialog, D>);
    AddNotify(id, code, [this, handler](NMHDR* header, LRESULT* result) {
      (static_cast<D*>(this)->*handler)(header, result);
    });
  }
  // An event of an outside (ActiveX) control by its dispatch identifier (the event sink map's ON_EVENT), with
  // the event's first argument (0 when it has none).
  template <class D>
  void MapControlEvent(int id, DISPID event, void (D::*handler)(long)) {
    static_assert(std::is_base_of_v<CDialog, D>);
    AddControlEvent(id, event, [this, handler](long argument) { (static_cast<D*>(this)->*handler)(argument); });
  }
  void AddControlEvent(int id, DISPID event, std::function<void(long)> handler);
  // An event of a grid control with its row and column; the handler's answer goes back to the grid.
  template <class D>
  void MapGridEvent(int id, DISPID event, BOOL (D::*handler)(long, long)) {
    static_assert(std::is_base_of_v<CDialog, D>);
    AddGridEvent(id, event, [this, handler](long row, long column) {
      return (static_cast<D*>(this)->*handler)(row, column);
    });
  }
  void AddGridEvent(int id, DISPID event, std::function<BOOL(long, long)> handler);
  // A menu item chosen by the user: WM_COMMAND with the item's id.
  template <class D>
  void MapMenuCommand(int id, void (D::*handler)()) {
    AddCommand(id, 0, Bind(handler));
  }
  // The same with any callable, for handlers that are not member functions.
  void MapEvent(int id, qv::ControlEvent event, std::function<void()> handler);
  void AddCommand(int id, UINT code, std::function<void()> handler);
  void AddClickRange(int first, int last, std::function<void(UINT)> handler);
  void AddNotify(int id, UINT code, std::function<void(NMHDR*, LRESULT*)> handler);

 private:
  friend struct qv::detail::DialogAccess;

  template <class D>
  std::function<void()> Bind(void (D::*handler)()) {
    static_assert(std::is_base_of_v<CDialog, D>);
    return [this, handler] { (static_cast<D*>(this)->*handler)(); };
  }

  struct ClickRange {
    int first;
    int last;
    std::function<void(UINT)> handler;
  };

  qv::DialogTemplate template_;
  std::map<std::pair<int, UINT>, std::function<void()>> commands_;
  std::vector<ClickRange> clickRanges_;
  std::map<std::pair<int, UINT>, std::function<void(NMHDR*, LRESULT*)>> notifications_;
  std::map<std::pair<int, DISPID>, std::function<void(long)>> controlEvents_;
  std::map<std::pair<int, DISPID>, std::function<BOOL(long, long)>> gridEvents_;
  std::string resourceLibrary_;
  bool leadingNumbers_ = false;
  bool open_ = false;
  bool ended_ = false;
  int result_ = 0;
  int defId_ = 0;  // 0: the template's
};

namespace qv {
// Windows help context of a dialog's own topic: this base plus the dialog's template id.
constexpr UINT_PTR kHelpContextBase = 0x20000;
}  // namespace qv
