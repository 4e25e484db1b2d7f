// The component browser's template: the toolbar across the top, the fields on the left, the preview on the
// right, the list below; the buttons the toolbar stands for are kept hidden and disabled.
#include "componentdb/bauteile_template.h"

#include "componentdb/bauteile_dialog.h"
#include "componentdb/grosse_vorschau.h"
#include "platform/dialog/toolbar_ctrl.h"

namespace {

using C = CBauteileDialog;
using qv::ControlKind;

// The button exists with its identifier and can take a message sent to it, but the user can
// neither see nor reach it.
constexpr DWORD kNeverShown = qv::kHidden | WS_DISABLED;

// The toolbar's items as the control stores them with the dialog.
const std::vector<qv::ToolbarItem> kToolbarItems = {
    {1, "Datensatz", "Datensatz löschen und speichern"},
    {2, "Löschen", ""},
    {2, "Änderung sichern", ""},
    {2, "Speichern", ""},
    {1, "Ausschneiden", "Baugruppe ausschneiden"},
    {1, "Einfügen", "Baugruppe einfügen"},
    {1, "Abbrechen", "Programm abbrechen"},
    {1, "Optionen", "Einstellungen vornehmen"},
    {1, "Baugruppenkorb", "Übernehme Artikel in den Warenkorb"},
    {2, "in Baugruppenkorb aufnehmen", ""},
    {2, "Baugruppenkorb leeren", ""},
    {2, "in Favoriten aufnehmen", ""},
    {1, "Hilfe", "Hilfe Datei aufrufen"},
};

// A label and its field in one row of the left column.
void Row(std::vector<qv::ControlTemplate>& controls, int y, const char* label, int id, ControlKind kind,
         DWORD style = WS_TABSTOP, int x = 7, int width = 120) {
  // The label sits 2 units lower than its 12-unit field, so its 8-unit text is centred on the
  // field; with width 70 it ends 2 units before the field starts at x + 72.
  controls.push_back({IDC_STATIC, ControlKind::Static, label, 0, {x, y + 2, 70, 8}});
  // For a combo box the height includes the dropped-down list, so combos get 80 and the list has
  // room; edit fields stay one line of 12.
  controls.push_back({id, kind, "", style, {x + 72, y, width, kind == ControlKind::ComboBox ? 80 : 12}});
}

}  // namespace

qv::DialogTemplate BauteileTemplate() {
  std::vector<qv::ControlTemplate> c;
  // The toolbar spans the full dialog width of 414 and is 19 high, so the first row starts below
  // it at 24.
  c.push_back(qv::ToolbarTemplate(C::kToolBar, {0, 0, 414, 19}, kToolbarItems));
  const DWORD combo = CBS_DROPDOWN | CBS_SORT | WS_TABSTOP;
  // WS_DISABLED takes the place of the default WS_TABSTOP: the identifier can be read but not
  // typed, and tabbing skips it.
  Row(c, 24, "ID", C::kID, ControlKind::Edit, WS_DISABLED);
  Row(c, 38, "Hersteller", C::kHersteller, ControlKind::ComboBox, combo);
  Row(c, 52, "Klasse", C::kKlasse, ControlKind::ComboBox, combo);
  Row(c, 66, "Bezeichnung", C::kBezeichnung, ControlKind::Edit);
  Row(c, 80, "Einheit", C::kEinheit, ControlKind::ComboBox, combo);
  // A narrower field leaves room for the currency field: with x = 7 the price field runs from 79
  // to 159, and the currency field from 162 to 199, the right edge of the other left-column
  // fields.
  Row(c, 94, "Preis", C::kPreis, ControlKind::Edit, WS_TABSTOP, 7, 80);
  c.push_back({C::kWaehrung, ControlKind::Edit, "", WS_TABSTOP, {162, 94, 37, 12}});
  Row(c, 108, "Norm", C::kNorm, ControlKind::Edit);
  Row(c, 122, "Werkstoff", C::kWerkstoff, ControlKind::Edit);
  Row(c, 136, "Ansicht", C::kAnsicht, ControlKind::ComboBox, combo);
  // Width 90 makes the field end at 169, and the "Suchen" button beside it runs from 171 to 199,
  // again ending at the column's right edge; the article number row below is laid out the same
  // way.
  Row(c, 150, "Herstellerartikelnr.", C::kHerstellerArtnr, ControlKind::Edit, WS_TABSTOP, 7, 90);
  c.push_back({C::kSuchenHerstellerArtnr, ControlKind::PushButton, "Suchen", WS_TABSTOP, {171, 150, 28, 12}});
  Row(c, 164, "Herstellerartikelnr. gespiegelt", C::kHerstellerArtnrGespiegelt, ControlKind::Edit);
  Row(c, 178, "Artikelnr.", C::kArtnr, ControlKind::Edit, WS_TABSTOP, 7, 90);
  c.push_back({C::kSuchenArtnr, ControlKind::PushButton, "Suchen", WS_TABSTOP, {171, 178, 28, 12}});
  Row(c, 192, "Artikelnr. gespiegelt", C::kArtnrGespiegelt, ControlKind::Edit);
  // The right column restarts at y 24 with x = 210, so its fields run from 282 to 402; the check
  // box, preview and large-preview button below use the same 282 left edge and 120 width.
  Row(c, 24, "Gewicht", C::kGewicht, ControlKind::Edit, WS_TABSTOP, 210, 120);
  Row(c, 38, "Verzinkungsgewicht", C::kVerzinkungsgewicht, ControlKind::Edit, WS_TABSTOP, 210, 120);
  Row(c, 52, "Oberfläche", C::kOberflaeche, ControlKind::Edit, WS_TABSTOP, 210, 120);
  Row(c, 66, "Maßstabsfaktor in Baugruppe", C::kMassstab, ControlKind::Edit, WS_TABSTOP, 210, 120);
  c.push_back({C::kGesperrt, ControlKind::CheckBox, "nicht verwenden", WS_TABSTOP, {282, 80, 120, 10}});
  Row(c, 94, "Bemerkung", C::kBemerkung, ControlKind::Edit, WS_TABSTOP, 210, 120);
  // Width 100 ends the file field at 382, and the "..." button from 384 to 402 closes the column.
  Row(c, 108, "Datei", C::kDatei, ControlKind::Edit, WS_TABSTOP, 210, 100);
  c.push_back({C::kDateiWaehlen, ControlKind::PushButton, "...", WS_TABSTOP, {384, 108, 18, 12}});
  // The preview spans y 124 to 194, the button below it 196 to 208, and the list starts at 212,
  // runs to 359 and spans x 7 to 407.
  c.push_back({C::kVorschau, ControlKind::Picture, "", 0, {282, 124, 120, 70}});
  c.push_back({C::kGrosseVorschau, ControlKind::PushButton, "große Vorschau", WS_TABSTOP, {282, 196, 120, 12}});
  c.push_back({C::kList, ControlKind::ListView, "",
               LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_TABSTOP, {7, 212, 400, 147}});
  // Never shown: the toolbar's items run the same actions.
  c.push_back({IDOK, ControlKind::PushButton, "Einfügen", BS_DEFPUSHBUTTON | kNeverShown, {7, 352, 10, 10}});
  c.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", kNeverShown, {20, 352, 10, 10}});
  c.push_back({C::kEditieren, ControlKind::PushButton, "Editieren", kNeverShown, {33, 352, 10, 10}});
  c.push_back({C::kSpeichernNeu, ControlKind::PushButton, "Speichern Neu", kNeverShown, {46, 352, 10, 10}});
  c.push_back({C::kLoeschen, ControlKind::PushButton, "Löschen", kNeverShown, {59, 352, 10, 10}});
  c.push_back({C::kAusschneiden, ControlKind::PushButton, "Ausschneiden", kNeverShown, {72, 352, 10, 10}});
  c.push_back({C::kOptionen, ControlKind::PushButton, "Optionen", kNeverShown, {85, 352, 10, 10}});
  c.push_back({C::kHilfe, ControlKind::PushButton, "Hilfe", kNeverShown, {98, 352, 10, 10}});
  c.push_back({C::kKlassen, ControlKind::PushButton, "Klassen", kNeverShown, {111, 352, 10, 10}});
  // The label is only hidden, while the field beside it is hidden and disabled. AddToList writes
  // the field's value as the basket's manufacturer entry, and ConvertTextsToOem converts it with
  // the other texts.
  c.push_back({IDC_STATIC, ControlKind::Static, "Hersteller", qv::kHidden, {124, 352, 30, 8}});
  c.push_back({C::kHerstellerVerborgen, ControlKind::Edit, "", kNeverShown, {156, 352, 30, 10}});
  // The dialog is 414 by 366 dialog units, with the caption "Baugruppendatenbank".
  return {C::kTemplateId, "Baugruppendatenbank", {0, 0, 414, 366}, c};
}

qv::DialogTemplate GrosseVorschauTemplate() {
  // The frame leaves a 7-unit margin on the left, right and top, and the cancel button ends at
  // 278, aligned with the frame's right edge.
  return {CGVorschau::kTemplateId, "große Vorschau", {0, 0, 285, 192}, {
      {CGVorschau::kFrame, ControlKind::Picture, "", 0, {7, 7, 271, 155}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {228, 170, 50, 14}},
  }};
}
