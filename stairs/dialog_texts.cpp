// The language texts of a coupling dialog.
#include "stairs/dialog_texts.h"

#include "stairs/gradivo_texts.h"

namespace gradivo {

void ShowDialogTexts(CWnd& dialog, const char* section, std::span<const DialogText> texts) {
  dialog.SetWindowText(LanguageText(section, "1"));
  for (const DialogText& text : texts) dialog.SetDlgItemText(text.id, LanguageText(section, text.key));
}

}  // namespace gradivo
