// Command "102": the item the basket program chose ([Com] "Tab" and "Insert"), placed by the placement loop with
// the basket's values (Windows code page) converted to the host's OEM code page, as the browser's insertion does.
#include "componentdb/basket_insertion.h"

#include <cstring>
#include <optional>

#include "componentdb/placement_loop.h"
#include "componentdb/warenkorb.h"
#include "foundation/drawing_scale.h"
#include "platform/profile.h"

namespace {

// The basket program writes the file in the data folder; the same file as the browser's ".\kelvrin\warenkorb.ini".
constexpr const char* kBasketFileOfInsertion = ".\\Kelvrin\\warenkorb.ini";
constexpr const char* kComSection = "Com";

}  // namespace

int16_t InsertBasketItem() {
  // Every copy goes in at the drawing's unit scale: with none usable the command ends before it reads the basket.
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  if (!unitScale) return 0;
  const char* file = kBasketFileOfInsertion;
  char tab[kBasketValueChars + 1] = {};
  GetPrivateProfileStringA(kComSection, "Tab", kBasketSection, tab, sizeof tab, file);
  const char* list = std::strcmp(tab, kFavouritesSection) == 0 ? kFavouritesSection : kBasketSection;
  const int item = static_cast<int>(GetPrivateProfileIntA(kComSection, "Insert", 0, file));

  auto read = [&](BasketField field) { return ReadBasketValue(file, list, field, item); };
  const std::string macroFile = read(kBasketDatei);
  ComponentInfo values;
  values.bezeichnung = read(kBasketBezeichnung);
  values.norm = read(kBasketNorm);
  values.werkstoff = read(kBasketWerkstoff);
  values.hersteller = read(kBasketHerstellername);
  values.klasse = read(kBasketKlasse);
  values.preis = read(kBasketPreis);
  values.waehrung = read(kBasketWaehrung);
  values.herstellerArtnr = read(kBasketHerstellerArtnr);
  values.artnr = read(kBasketArtikelnr);
  values.herstellerArtnrGespiegelt = read(kBasketHerstellerGespiegelt);
  values.artnrGespiegelt = read(kBasketArtikelGespiegelt);
  values.gewicht = read(kBasketGewicht);
  values.oberflaeche = read(kBasketOberflaeche);
  values.verzinkungsgewicht = read(kBasketVerzinkungsgewicht);
  values.bemerkung = read(kBasketBemerkung);
  values.einheit = read(kBasketEinheit);

  // The basket carries no scale factor of its own: every copy starts at the drawing's unit scale, checked above (it
  // cannot change while the user places).
  const double scale = *unitScale;
  RunPlacementLoop(macroFile, ComponentInfoInOem(values), scale, [scale] { return scale; });
  return 0;
}
