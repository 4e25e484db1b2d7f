// Confirming a dialog leaves the field being typed in, whether OK is clicked or Enter presses it.
#pragma once

class CDialog;

namespace qv {

// Enter presses the default button while the focus stays in the field the user typed into, as Windows does, so
// that field never loses the focus; a click on OK moves the focus to the button first, and the field's kill-focus
// step runs (the host's evaluation of the typed number, a count, pitch or length recomputed from it). A dialog with
// such steps calls this first in its OK: the focus moves to the OK button (to the dialog itself when it has none),
// the step of the field left runs, and OK clicked and Enter take the same values. Nothing runs when the focus is
// not in a field (already on the button, or nowhere).
void LeaveFocusedField(CDialog& dialog);

}  // namespace qv
