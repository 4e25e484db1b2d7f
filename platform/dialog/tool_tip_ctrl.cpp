// CToolTipCtrl: the tips of a dialog's controls, kept by control id, and the messages relayed to it.
#include "platform/dialog/tool_tip_ctrl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CObject)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD) {
  if (parent == nullptr || parent->m_hWnd == nullptr) return FALSE;
  parent_ = parent->m_hWnd;
  active_ = false;
  tools_.clear();
  relayed_ = 0;
  return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* control, const char* text) {
  if (parent_ == nullptr || control == nullptr || control->m_hWnd == nullptr) return FALSE;
  tools_.emplace_back(control->GetDlgCtrlID(), text != nullptr ? text : "");
  return TRUE;
}

void CToolTipCtrl::RelayEvent(MSG* message) {
  if (message != nullptr) ++relayed_;
}

std::string CToolTipCtrl::TipOf(int controlId) const {
  for (const auto& [id, text] : tools_) {
    if (id == controlId) return text;
  }
  return {};
}
