// CToolTipCtrl: the tips a dialog gives its controls, in the manner of MFC. Nothing pops up here: the tips are
// kept, so that tests read them, and the messages relayed to the control are counted.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/dialog/cwnd.h"

class QV_PLATFORM_API CToolTipCtrl : public CObject {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  // Made for a dialog each time it opens: the tips of an earlier showing go.
  BOOL Create(CWnd* parent, DWORD style = 0);
  void Activate(BOOL activate) { active_ = activate != FALSE; }
  // The tip of a control; FALSE before Create or for a control without a window.
  BOOL AddTool(CWnd* control, const char* text);
  void RelayEvent(MSG* message);

  bool IsActive() const { return active_; }
  int GetToolCount() const { return static_cast<int>(tools_.size()); }
  // The tip of the control with this id, "" when it has none.
  std::string TipOf(int controlId) const;
  int RelayedMessages() const { return relayed_; }

 private:
  HWND parent_ = nullptr;
  bool active_ = false;
  std::vector<std::pair<int, std::string>> tools_;
  int relayed_ = 0;
};
