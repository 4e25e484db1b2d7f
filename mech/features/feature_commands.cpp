// Stand-ins of the machine-feature commands not built yet: a dialog with OK and Cancel under the feature's
// template id (or, where the feature asks by a choice or a named dialog, under its caption alone).
#include "mech/features/feature_commands.h"

#include <string>

#include "platform/dialog/framework.h"
#include "platform/event_log.h"

namespace {

int16_t RunStandIn(const char* routine, int templateId, const char* caption) {
  qv::Events().Add("stand-in", routine);
  CDialog dialog(qv::DialogTemplate{templateId, caption, {0, 0, 160, 60}, {
      {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
      {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
  }}, nullptr);
  return dialog.DoModal() == IDCANCEL ? 1 : 0;
}

}  // namespace

int16_t RunToleranzberechnungCommand() {
  return RunStandIn("RunToleranzberechnungCommand", 0, "Toleranzberechnung");
}
