// The options dialog's article exchange.
#include "componentdb/article_exchange.h"
#include "componentdb/hersteller_klassen.h"

void CHerstellerKlassen::OnImport() {
  ImportArticles(IsDlgButtonChecked(kArtikelnrImportieren) == BST_CHECKED ? TRUE : FALSE,
                 [this](const std::string& manufacturer) {
                   // As "Hinzufügen" does: into the edit, appended to the list, the list marked changed.
                   SetDlgItemText(kHersteller, manufacturer);
                   OnHerstellerHinzufuegen();
                 });
}

void CHerstellerKlassen::OnExport() { ExportArticles(this); }
