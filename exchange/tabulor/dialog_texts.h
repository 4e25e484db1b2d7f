// The language texts of a spreadsheet transfer dialog: one section's keys, each shown in its control.
#pragma once

#include <span>
#include <utility>

#include "platform/dialog/framework.h"

namespace tabulor {

// A control and the key of its text; control 0 is the dialog's caption.
using ControlKey = std::pair<int, const char*>;

// Shows the text of each key of the section in its control (control 0: as the caption).
void ShowTexts(CWnd& dialog, const char* section, std::span<const ControlKey> texts);

}  // namespace tabulor
