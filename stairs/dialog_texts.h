// The language texts of a coupling dialog: its section's caption and the texts of its controls.
#pragma once

#include <span>

#include "platform/dialog/framework.h"

namespace gradivo {

// A control and the key of its text in the dialog's section of the language file.
struct DialogText {
  int id;
  const char* key;
};

// The section's key "1" as the caption, then each control's text.
void ShowDialogTexts(CWnd& dialog, const char* section, std::span<const DialogText> texts);

}  // namespace gradivo
