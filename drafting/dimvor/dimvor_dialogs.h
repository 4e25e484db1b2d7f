// The two dialogs of Dimvor's own resources, run by plain dialog procedures with the library's module as resource
// module and the window kept at loading as owner.
#pragma once

namespace dimvor {

// Dialog 123: the thread pitch. OK copies the combo box's text (at most 9 characters) into the text buffer and
// gives 1; Cancel gives 0.
int ShowPitchDialog();

// Dialog 125: the tolerance modifier. OK gives 1 to 4 for the checked kind (M, F, P, E), Cancel 0; a dialog that
// cannot be shown gives -1.
int ChooseToleranceModifier();

}  // namespace dimvor
