// The language texts of a spreadsheet transfer dialog.
#include "exchange/tabulor/dialog_texts.h"

#include <string>

#include "exchange/tabulor/tabulor_files.h"

namespace tabulor {

void ShowTexts(CWnd& dialog, const char* section, std::span<const ControlKey> texts) {
  for (const auto& [id, key] : texts) {
    const std::string text = Text(section, key);
    if (id == 0) {
      dialog.SetWindowText(text);
    } else {
      dialog.SetDlgItemText(id, text);
    }
  }
}

}  // namespace tabulor
