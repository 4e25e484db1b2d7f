// The browser's class and options dialogs, and the combo boxes filled anew after them.
#include "componentdb/bauteile_dialog.h"
#include "componentdb/hersteller_klassen.h"
#include "componentdb/klassen_erfassung.h"
#include "componentdb/settings_list.h"
#include "platform/app.h"

namespace {

// Used when the "Standards" section of the profile has no "SKIZZORCOL" entry; the options dialog
// starts with this value.
constexpr const char* kColourDefault = "0";

}  // namespace

// The class dialog gets the manufacturer member, and only its OK refills the class combo from that
// manufacturer's class list; a cancel leaves the combo as it was.
void CBauteileDialog::OnKlassen() {
  CKlassenErfassung dialog(this);
  dialog.m_Hersteller = m_Hersteller;
  if (dialog.DoModal() != IDOK) return;
  // Read before ResetContent, which also empties a drop-down combo's edit text, so the class typed
  // or chosen survives the refill.
  const std::string klasse = ControlText(kKlasse);
  static_cast<CComboBox*>(GetDlgItem(kKlasse))->ResetContent();
  FillCombo(kKlasse, ClassListSection(m_Hersteller));
  SetDlgItemText(kKlasse, klasse);
}

// On OK the manufacturer combo is refilled from the "Hersteller" section, keeping the text shown,
// and the preview is drawn again.
void CBauteileDialog::OnOptionen() {
  CHerstellerKlassen dialog(this);
  dialog.m_Farbe = AfxGetApp()->GetProfileString("Standards", "SKIZZORCOL", kColourDefault);
  if (dialog.DoModal() != IDOK) return;
  const std::string hersteller = ControlText(kHersteller);
  static_cast<CComboBox*>(GetDlgItem(kHersteller))->ResetContent();
  FillCombo(kHersteller, "Hersteller");
  SetDlgItemText(kHersteller, hersteller);
  DrawPreview();
}
