// The basket file warenkorb.ini, shared with the outside basket program: the lists [Warenkorb] and [Favoriten]
// with their count "Anz" and 20 keys per item, and [Com], where the basket program names the item to insert.
#pragma once

#include <array>
#include <string>

// The fields of an item, in the order in which they are written; the key is the name with the item's number.
enum BasketField {
  kBasketBezeichnung,
  kBasketKlasse,
  kBasketPreis,
  kBasketWaehrung,
  kBasketNorm,
  kBasketWerkstoff,
  kBasketHersteller,
  kBasketDatei,
  kBasketHerstellerArtnr,
  kBasketArtikelnr,
  kBasketGewicht,
  kBasketOberflaeche,
  kBasketVerzinkungsgewicht,
  kBasketBemerkung,
  kBasketHerstellerGespiegelt,
  kBasketArtikelGespiegelt,
  kBasketID,
  kBasketAnsicht,
  kBasketHerstellername,
  kBasketEinheit,
  kBasketFieldCount
};
using BasketItem = std::array<std::string, kBasketFieldCount>;

// A field value holds at most this many characters, as the component table's text columns.
constexpr std::size_t kBasketValueChars = 255;

constexpr const char* kBasketSection = "Warenkorb";
constexpr const char* kFavouritesSection = "Favoriten";

// The key of a field of item i ("Bezeichnung_3").
std::string BasketKey(BasketField field, int item);

// Appends an item to the list: its count "Anz" (0 when missing) + 1, then the 20 keys of the new item in field
// order. The file and the section are made when missing. False, the file left as it was, when it cannot be
// written.
bool AddBasketItem(const char* file, const char* section, const BasketItem& item);

// Empties [Warenkorb]: "Anz" = "0", and the keys of the items "Anz" down to 0 deleted. The favourites and [Com]
// stay. False, the file left as it was, when it cannot be written.
bool EmptyBasket(const char* file);

// A field of an item as the basket holds it, at most kBasketValueChars characters; "" when missing.
std::string ReadBasketValue(const char* file, const char* section, BasketField field, int item);
