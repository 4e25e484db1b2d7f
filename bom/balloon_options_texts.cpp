// The control texts of the position-symbol options dialogs.
#include "bom/balloon_options_texts.h"

#include <string>

#include "bom/dialog_texts.h"

namespace qv::bom {

void SetBalloonOptionsTexts(CWnd& dialog, int numberCircleBox) {
  dialog.SetWindowText(DialogCaption("117-O", "1", "Optionen für das Positionierungssymbol"));
  LanguageToDlgItem(dialog, IDOK, "Generell", "1", "OK");
  LanguageToDlgItem(dialog, IDCANCEL, "Generell", "2", "Abbrechen");
  // Ids pair with keys in array order: numberCircleBox gets "2", 1038 gets "3", and so on up to
  // 1020, which gets "15". Inserting an id shifts every later key.
  const int controls[] = {numberCircleBox, 1038, 1039, 1040, 1041, 1042, 1043,
                          1044,            1045, 1046, 1047, 1048, 1049, 1020};
  int key = 2;
  for (int id : controls) {
    // The key name also serves as the default text when the language file lacks it.
    const std::string name = std::to_string(key++);
    LanguageToDlgItem(dialog, id, "117-O", name.c_str(), name.c_str());
  }
}

}  // namespace qv::bom
