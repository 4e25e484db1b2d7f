// The options dialog's article exchange, and what the import registers taken into the dialog's lists.
#include "componentdb/article_exchange.h"
#include "componentdb/hersteller_klassen.h"
#include "componentdb/section_list_ctrl.h"
#include "componentdb/settings_list.h"
#include "platform/codepage.h"

void CHerstellerKlassen::OnImport() {
  ImportRegistrations registered;
  registered.manufacturer = [this](const std::string& manufacturer) { TakeImportedManufacturer(manufacturer); };
  registered.klasse = [this](const std::string& manufacturer, const std::string& klasse) {
    TakeImportedClass(manufacturer, klasse);
  };
  ImportArticles(IsDlgButtonChecked(kArtikelnrImportieren) == BST_CHECKED ? TRUE : FALSE, registered);
}

void CHerstellerKlassen::OnExport() { ExportArticles(this); }

// The list may hold the manufacturer although the file does not: the user added it and has not saved it yet, or an
// earlier import in this dialog registered it and the file did not take it. OK writes the list, so it stands once.
void CHerstellerKlassen::TakeImportedManufacturer(const std::string& manufacturer) {
  if (ListHolds(m_HerstellerListe, manufacturer)) return;
  // As "Hinzufügen" does: into the edit, appended to the list, the list marked changed.
  SetDlgItemText(kHersteller, manufacturer);
  OnHerstellerHinzufuegen();
}

// OK and a change of manufacturer rewrite the shown manufacturer's class section from the list when the user changed
// it, so a class the import wrote there must be in the list too, or that save drops it. The class sections of two
// names that differ only in case are one section. The user's own changes, and whether the list counts as changed,
// stay as they were.
void CHerstellerKlassen::TakeImportedClass(const std::string& manufacturer, const std::string& klasse) {
  if (!qv::AnsiEqualNoCase(TrimmedEntry(m_AktuellerHersteller), manufacturer)) return;
  if (ListHolds(KlassenListe(), klasse)) return;
  AppendListRowKeepingIndex(KlassenListe(), klasse, m_KlassenIndex);
}
