// The browser's toolbar: each item's action, and the basket items that write the component shown into the basket
// file or empty the basket.
#include "componentdb/bauteile_dialog.h"
#include "componentdb/warenkorb.h"

#include <string>

#include "platform/message_box.h"

namespace {

// The basket file in the data folder, shared with the basket program.
constexpr const char* kBasketFile = ".\\kelvrin\\warenkorb.ini";

// A basket that could not be written stays as it was; the user learns that the component did not go in.
void ShowBasketNotWritten() {
  AfxMessageBox(std::string("Die Datei \"") + kBasketFile + "\" kann nicht geschrieben werden.", MB_OK);
}

}  // namespace

void CBauteileDialog::OnToolBarClick(short item, BOOL) {
  struct ToolbarAction {
    short item;
    void (CBauteileDialog::*handler)();
  };
  // Item 1 ("Datensatz") only heads its group.
  static constexpr ToolbarAction kActions[] = {
      {2, &CBauteileDialog::OnLoeschen},
      {3, &CBauteileDialog::OnSpeichern},
      {4, &CBauteileDialog::OnSpeichernNeu},
      {5, &CBauteileDialog::OnAusschneiden},
      {6, &CBauteileDialog::OnOK},
      {7, &CBauteileDialog::OnCancel},
      {8, &CBauteileDialog::OnOptionen},
      {9, &CBauteileDialog::OnAddToBasket},
      {10, &CBauteileDialog::OnAddToBasket},
      {11, &CBauteileDialog::OnEmptyBasket},
      {12, &CBauteileDialog::OnAddToFavourites},
      {13, &CBauteileDialog::OnHilfe},
  };
  for (const ToolbarAction& action : kActions) {
    if (action.item == item) (this->*action.handler)();
  }
}

void CBauteileDialog::OnAddToBasket() { AddToList(kBasketSection); }

void CBauteileDialog::OnAddToFavourites() { AddToList(kFavouritesSection); }

void CBauteileDialog::OnEmptyBasket() {
  if (!EmptyBasket(kBasketFile)) ShowBasketNotWritten();
}

// The component shown, as the dialog holds it, added as the list's next item; with no record shown nothing is added.
void CBauteileDialog::AddToList(const char* section) {
  if (!RecordShownOrSaid()) return;
  if (!UpdateData(TRUE)) return;  // a field refused: its message is shown, nothing half taken is written
  BasketItem item;
  item[kBasketBezeichnung] = m_Bezeichnung;
  item[kBasketKlasse] = m_Klasse;
  item[kBasketPreis] = m_Preis;
  item[kBasketWaehrung] = m_Waehrung;
  item[kBasketNorm] = m_Norm;
  item[kBasketWerkstoff] = m_Werkstoff;
  item[kBasketHersteller] = m_HerstellerVerborgen;
  item[kBasketDatei] = m_Datei;
  item[kBasketHerstellerArtnr] = m_HerstellerArtnr;
  item[kBasketArtikelnr] = m_Artnr;
  item[kBasketGewicht] = m_Gewicht;
  item[kBasketOberflaeche] = m_Oberflaeche;
  item[kBasketVerzinkungsgewicht] = m_Verzinkungsgewicht;
  item[kBasketBemerkung] = m_Bemerkung;
  item[kBasketHerstellerGespiegelt] = m_HerstellerArtnrGespiegelt;
  item[kBasketArtikelGespiegelt] = m_ArtnrGespiegelt;
  item[kBasketID] = m_ID;
  item[kBasketAnsicht] = m_Ansicht;
  item[kBasketHerstellername] = m_Hersteller;
  item[kBasketEinheit] = m_Einheit;
  if (!AddBasketItem(kBasketFile, section, item)) ShowBasketNotWritten();
}
