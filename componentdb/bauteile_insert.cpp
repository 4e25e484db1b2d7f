// The browser's OK: the component shown is inserted into the drawing, as often as the user places it, every copy
// with the component's information block in the OEM code page.
#include <cmath>
#include <optional>
#include <string>

#include "componentdb/bauteile_dialog.h"
#include "componentdb/placement_loop.h"
#include "foundation/drawing_scale.h"
#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// The insertion divides the drawing's unit scale by the component's scale factor.
constexpr const char* kScaleFactorRefused = "Der Maßstabsfaktor muß eine Zahl ungleich 0 sein.";

}  // namespace

void CBauteileDialog::OnOK() {
  ReformatDlgItemRatio(m_hWnd, kMassstab, 6);
  // The framework's OK: the fields into the members, then the dialog ends, which gives the host window back to
  // the user before anything is placed. A scale factor of 0 keeps the browser open.
  if (!UpdateData(TRUE)) return;
  if (!std::isfinite(m_Massstab) || m_Massstab == 0.0) {
    AfxMessageBox(kScaleFactorRefused, MB_OK);
    GotoDlgCtrl(GetDlgItem(kMassstab));
    return;
  }
  // Nor can a drawing whose scale no length can have take a copy: said, and the browser stays.
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  if (!unitScale) return;
  EndDialog(IDOK);

  const double factor = m_Massstab;
  const double firstScale = *unitScale / factor;
  StoreColumnOrderAndLastChoice();
  ConvertTextsToOem();

  ComponentInfo values;
  values.bezeichnung = m_Bezeichnung;
  values.norm = m_Norm;
  values.werkstoff = m_Werkstoff;
  values.hersteller = m_Hersteller;
  values.preis = m_Preis;
  values.einheit = m_Einheit;
  values.waehrung = m_Waehrung;
  values.klasse = m_Klasse;
  values.herstellerArtnr = m_HerstellerArtnr;
  values.artnr = m_Artnr;
  values.gewicht = m_Gewicht;
  values.oberflaeche = m_Oberflaeche;
  values.verzinkungsgewicht = m_Verzinkungsgewicht;
  values.bemerkung = m_Bemerkung;
  values.herstellerArtnrGespiegelt = m_HerstellerArtnrGespiegelt;
  values.artnrGespiegelt = m_ArtnrGespiegelt;
  // Every copy starts at the scale checked above: the drawing's scale cannot change while the user places.
  RunPlacementLoop(m_Makrodatei, values, firstScale, [firstScale] { return firstScale; });
}

void CBauteileDialog::StoreColumnOrderAndLastChoice() {
  CWinApp* app = AfxGetApp();
  RememberedEntries batch(app->profileName);
  int order[kColumnCount];
  for (int i = 0; i < kColumnCount; ++i) order[i] = i;  // no columns made: the creation order
  List().GetColumnOrderArray(order, kColumnCount);
  for (int i = 0; i < kColumnCount; ++i) {
    app->WriteProfileString("ColumOrder", std::to_string(i).c_str(), std::to_string(order[i]).c_str());
  }
  app->WriteProfileString("Last", "Klasse", m_Klasse.c_str());
  app->WriteProfileString("Last", "Hersteller", m_Hersteller.c_str());
}

// The texts of the information block, in the host's code page; identifier, file and view stay as they are.
void CBauteileDialog::ConvertTextsToOem() {
  for (CString* text : {&m_Bezeichnung, &m_Klasse, &m_Preis, &m_Waehrung, &m_Norm, &m_Werkstoff,
                        &m_HerstellerVerborgen, &m_HerstellerArtnr, &m_Artnr, &m_Gewicht, &m_Oberflaeche,
                        &m_Verzinkungsgewicht, &m_Bemerkung, &m_HerstellerArtnrGespiegelt, &m_ArtnrGespiegelt,
                        &m_Hersteller, &m_Einheit}) {
    *text = qv::AnsiToOem(*text);
  }
}
