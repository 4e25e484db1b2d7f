// Confirming a dialog leaves the field being typed in.
#include "foundation/leave_focused_field.h"

#include "platform/dialog/framework.h"

namespace qv {

void LeaveFocusedField(CDialog& dialog) {
  // Moving the focus runs the kill-focus handler of the control that had it, as the click on the button would.
  if (CWnd* ok = dialog.GetDlgItem(IDOK)) {
    dialog.GotoDlgCtrl(ok);
  } else {
    ::SetFocus(dialog.m_hWnd);
  }
}

}  // namespace qv
