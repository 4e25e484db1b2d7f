// The position-symbol dialog's opening step.
#include "bom/balloon_dialog_steps.h"

#include "bom/balloon_settings.h"
#include "bom/dialog_texts.h"

namespace qv::bom {

// Sets the caption and the texts of OK, Cancel and the options button, then marks one of the two
// circle radio buttons according to the stored circle choice.
void OpenBalloonDialog(CDialog& dialog, int withCircle, int withoutCircle, int options) {
  dialog.SetWindowText(DialogCaption("117", "1", ""));
  LanguageToDlgItem(dialog, IDOK, "Generell", "1", "OK");
  LanguageToDlgItem(dialog, IDCANCEL, "Generell", "2", "Abbrechen");
  LanguageToDlgItem(dialog, options, "Generell", "3", "Optionen");
  const int choice = CircleChoice();
  // Any choice other than 0 or 1 leaves the radio buttons as they are.
  if (choice == 0) dialog.CheckRadioButton(withCircle, withoutCircle, withoutCircle);
  if (choice == 1) dialog.CheckRadioButton(withCircle, withoutCircle, withCircle);
}

}  // namespace qv::bom
