// The information block "DB-Info" of an inserted component: its 14 parts-list entries, in the order the parts
// lists read them, and how a placed copy is found to be mirrored.
#pragma once

#include <string>

#include "foundation/info_block.h"
#include "foundation/info_merge.h"
#include "hostapi/records.h"

// The values of the 14 entries, with the article numbers of the mirrored part beside them.
struct ComponentInfo {
  std::string bezeichnung;
  std::string norm;
  std::string werkstoff;
  std::string hersteller;
  std::string preis;
  std::string einheit;
  std::string waehrung;
  std::string klasse;
  std::string herstellerArtnr;
  std::string artnr;
  std::string gewicht;
  std::string oberflaeche;
  std::string verzinkungsgewicht;
  std::string bemerkung;
  std::string herstellerArtnrGespiegelt;
  std::string artnrGespiegelt;
};

// The values in the host's code page (OEM), as every reader of information blocks reads them: the values are
// held in the Windows code page and converted once, on their way into a block.
ComponentInfo ComponentInfoInOem(const ComponentInfo& values);

// Adds the 14 entries as name, colon and value. A mirrored copy carries the mirrored part's two article numbers
// when its manufacturer's number is set (the mirrored article number then also when empty), else the part's own.
// A value too long for its entry is cut, so that name, colon and value hold kMaxInfoEntryChars characters; true
// when one was.
bool AddComponentEntries(CQuorInfo& info, const ComponentInfo& values, bool mirrored);

// Said once when a command's writes are done and values were cut to fit their entries; the parts follow, one a
// line (qv::LostEntryParts).
inline constexpr const char* kValuesCutText = "Informationsblock: Eintrag zu lang, Werte gekürzt bei:";

// The names of the 14 entries, in their order: what the article update replaces in a group's block.
const qv::InfoEntryNames& ComponentEntryNames();

// Mirroring from the first and fifth value of a side block: 1 when the first is below 0 and the fifth above, 2
// the other way round, 0 otherwise (also when one of them is 0).
int GetMirrorState(const SideBlock& side);

// Mirroring from the x and y scale a placed copy got: 1 when one of them is below 0, else 0 when one is above 0;
// with both 0, GetMirrorState of the side block.
int MirrorStateOf(const double* xAndYScale, const SideBlock& side);
