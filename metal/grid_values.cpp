// The values of the three grid commands: settings keys with their defaults and the parameter blocks' order.
#include "metal/grid_values.h"

#include "platform/number_text.h"
#include "platform/profile.h"

namespace qv {

namespace {

// Every value is read as text of at most this many characters.
constexpr DWORD kValueChars = 256;

// Reads the keys of one section of one settings file. The file name is held by reference, so a
// reader must not outlive the string it was built from; in ReadGridValues both live for the one
// call.
class SectionReader {
 public:
  SectionReader(const char* section, const std::string& file) : section_(section), file_(file) {}
  // A key missing from the section yields `def`. A longer value is cut to 255 characters, because
  // the buffer keeps its last place for the terminating NUL.
  std::string Text(const char* key, const char* def) const {
    char buffer[kValueChars] = {};
    GetPrivateProfileStringA(section_, key, def, buffer, kValueChars, file_.c_str());
    return buffer;
  }
  // The number is parsed from the text, so a stored "12.5 mm" gives 12.5 and a stored "abc" gives
  // 0. The default applies only when the key is absent, not when its text holds no number.
  double Number(const char* key, const char* def) const { return LeadingDoubleOrZero(Text(key, def)); }
  int Integer(const char* key, const char* def) const { return LeadingIntOrZero(Text(key, def)); }

 private:
  const char* section_;
  const std::string& file_;
};

}  // namespace

// kSwept and any value outside the three enumerators both fall through to the swept arch's
// section.
const char* GridSection(GridKind kind) {
  switch (kind) {
    case GridKind::kStraight: return "Tor_Typ1";
    case GridKind::kSegmental: return "Tor_Typ2";
    case GridKind::kSwept: break;
  }
  return "Tor_Typ3";
}

// The fallback is the same as GridSection's: kSwept and any other value give the swept arch's
// block.
const char* GridBlockName(GridKind kind) {
  switch (kind) {
    case GridKind::kStraight: return "BM100";
    case GridKind::kSegmental: return "BM101";
    case GridKind::kSwept: break;
  }
  return "BM102";
}

// Keys the kind does not use are never read and keep GridValues' defaults. A straight grid's
// stichhoehe, lg and lb stay 0, and an arched grid's farbigFuellen, verdecken and bohrprogramm
// stay 0.
GridValues ReadGridValues(GridKind kind, const std::string& file) {
  const SectionReader s(GridSection(kind), file);
  GridValues v;
  v.laenge = s.Number("Laenge", "1000");
  v.hoehe = s.Number("Hoehe", "800");
  v.stabstaerke = s.Number("Stabstaerke", "12");
  v.stabAbstand = s.Number("StabAbstand", "12");
  v.stabzahlGewaehlt = s.Integer("Stabzahl_Gewaehlt", "12");
  v.stabzahlVorschlag = s.Integer("Stabzahl_Vorschlag", "12");
  v.linksBreite = s.Number("Profil_Links_Breite", "40");
  v.linksHoehe = s.Number("Profil_Links_Hoehe", "40");
  v.rechtsBreite = s.Number("Profil_Rechts_Breite", "40");
  v.rechtsHoehe = s.Number("Profil_Rechts_Hoehe", "40");
  v.obenBreite = s.Number("Profil_Oben_Breite", "40");
  v.obenHoehe = s.Number("Profil_Oben_Hoehe", "40");
  v.untenBreite = s.Number("Profil_Unten_Breite", "40");
  v.untenHoehe = s.Number("Profil_Unten_Hoehe", "40");
  v.profilLinks = s.Text("Profil_Links", "40");
  v.profilRechts = s.Text("Profil_Rechts", "40");
  v.profilOben = s.Text("Profil_Oben", "40");
  v.profilUnten = s.Text("Profil_Unten", "40");
  v.profilWerkstoff = s.Text("Profil_Werkstoff", "1.4301");
  v.stabWerkstoff = s.Text("Stab_Werkstoff", "1.4301");
  v.stabProfil = s.Text("Stab_Profil", " ");
  v.stabZeichnen = s.Integer("Stab_Zeichnen", "1");
  v.mittellinie = s.Integer("Stab_MittellinieZeichnen", "0");
  v.ueberstandOben = s.Number("UeberStandOben", "10");
  v.ueberstandUnten = s.Number("UeberStandUnten", "10");
  v.zierstab = s.Integer("Zierstab", "0");
  if (kind == GridKind::kStraight) {
    v.farbigFuellen = s.Integer("FarbigFuellen", "1");
    v.verdecken = s.Integer("Verdecken", "1");
    v.bohrprogramm = s.Integer("Bohrprogrammschreiben", "0");
  } else {
    v.stichhoehe = s.Number("Stichhoehe", "300");
  }
  if (kind == GridKind::kSwept) {
    v.lg = s.Number("Lg", "100");
    v.lb = s.Number("Lb", "66.666666");
  }
  return v;
}

// The order of the Add calls is the block's key order, and it differs from the reading order:
// Stichhoehe, Lg and Lb follow Hoehe, and Zierstab comes before Stab_Zeichnen. Reordering changes
// both the block and the section written from the list. At most 29 pairs are added, so on an empty
// list no Add returns kParameterListFull; the results are not checked.
void FillGridParameters(GridKind kind, const GridValues& v, CParameterListe* list) {
  list->AddDouble("Laenge", v.laenge);
  list->AddDouble("Hoehe", v.hoehe);
  if (kind != GridKind::kStraight) list->AddDouble("Stichhoehe", v.stichhoehe);
  if (kind == GridKind::kSwept) {
    list->AddDouble("Lg", v.lg);
    list->AddDouble("Lb", v.lb);
  }
  list->AddDouble("Stabstaerke", v.stabstaerke);
  list->AddDouble("StabAbstand", v.stabAbstand);
  list->AddInt("Stabzahl_Gewaehlt", v.stabzahlGewaehlt);
  list->AddInt("Stabzahl_Vorschlag", v.stabzahlVorschlag);
  list->AddDouble("Profil_Links_Breite", v.linksBreite);
  list->AddDouble("Profil_Links_Hoehe", v.linksHoehe);
  list->AddDouble("Profil_Rechts_Breite", v.rechtsBreite);
  list->AddDouble("Profil_Rechts_Hoehe", v.rechtsHoehe);
  list->AddDouble("Profil_Oben_Breite", v.obenBreite);
  list->AddDouble("Profil_Oben_Hoehe", v.obenHoehe);
  list->AddDouble("Profil_Unten_Breite", v.untenBreite);
  list->AddDouble("Profil_Unten_Hoehe", v.untenHoehe);
  list->AddString("Profil_Links", v.profilLinks);
  list->AddString("Profil_Rechts", v.profilRechts);
  list->AddString("Profil_Oben", v.profilOben);
  list->AddString("Profil_Unten", v.profilUnten);
  list->AddString("Profil_Werkstoff", v.profilWerkstoff);
  list->AddString("Stab_Werkstoff", v.stabWerkstoff);
  list->AddString("Stab_Profil", v.stabProfil);
  list->AddInt("Zierstab", v.zierstab);
  list->AddInt("Stab_Zeichnen", v.stabZeichnen);
  // The straight grid's flags are split around Stab_MittellinieZeichnen: Bohrprogrammschreiben
  // follows it.
  if (kind == GridKind::kStraight) {
    list->AddInt("FarbigFuellen", v.farbigFuellen);
    list->AddInt("Verdecken", v.verdecken);
  }
  list->AddInt("Stab_MittellinieZeichnen", v.mittellinie);
  if (kind == GridKind::kStraight) list->AddInt("Bohrprogrammschreiben", v.bohrprogramm);
  list->AddDouble("UeberStandOben", v.ueberstandOben);
  list->AddDouble("UeberStandUnten", v.ueberstandUnten);
}

}  // namespace qv
