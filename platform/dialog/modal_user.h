// Inside the framework: the user of a modal dialog, scripted or default, acting on an open dialog.
#pragma once

#include "platform/dialog/cdialog.h"

namespace qv::detail {

// Runs the user on an open dialog until it ends: the script's step for this dialog with its actions, or the
// default user; in the end a dialog still open is cancelled.
void RunUser(CDialog& dialog);

}  // namespace qv::detail
