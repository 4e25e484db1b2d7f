// The values of the three grid commands: what their dialogs show, their settings sections keep and their
// parameter blocks carry, with the keys' defaults and the blocks' key order.
#pragma once

#include <string>

#include "metal/parameter_liste.h"
#include "platform/dialog/cwnd.h"

namespace qv {

// 100 straight grid, 101 segmental arch, 102 swept arch.
enum class GridKind { kStraight, kSegmental, kSwept };

struct GridValues {
  double laenge = 0.0;             // L
  double hoehe = 0.0;              // H
  double stabstaerke = 0.0;        // t
  double stabAbstand = 0.0;        // clear gap, shown and stored only
  int stabzahlGewaehlt = 0;        // n
  int stabzahlVorschlag = 0;       // shown and stored only
  double linksBreite = 0.0, linksHoehe = 0.0;    // hL is the Höhe
  double rechtsBreite = 0.0, rechtsHoehe = 0.0;  // hR
  double obenBreite = 0.0, obenHoehe = 0.0;      // hO
  double untenBreite = 0.0, untenHoehe = 0.0;    // hU
  CString profilLinks, profilRechts, profilOben, profilUnten;
  CString profilWerkstoff, stabWerkstoff, stabProfil;
  int zierstab = 0;
  int stabZeichnen = 1;
  int farbigFuellen = 0;  // straight grid only
  int verdecken = 0;      // straight grid only
  int mittellinie = 0;
  int bohrprogramm = 0;   // straight grid only
  double ueberstandOben = 0.0;
  double ueberstandUnten = 0.0;
  double stichhoehe = 0.0;  // arched grids: the rise
  double lg = 0.0;          // swept arch: straight part at each end
  double lb = 0.0;          // swept arch: share of the middle arch, percent
};

// The settings section of each command: "Tor_Typ1", "Tor_Typ2", "Tor_Typ3".
const char* GridSection(GridKind kind);
// The parameter block's name: "BM100", "BM101", "BM102".
const char* GridBlockName(GridKind kind);

// Reads the command's keys from its section (each as text, taken by its leading number; 0 when none).
GridValues ReadGridValues(GridKind kind, const std::string& settingsFile);

// The pairs of the command's parameter block and settings section, in the block's order.
void FillGridParameters(GridKind kind, const GridValues& values, CParameterListe* list);

}  // namespace qv
