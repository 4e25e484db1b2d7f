// The 14 entries of a component's information block and the mirroring of a placed copy.
#include "componentdb/component_info.h"

#include <cstring>

#include "platform/codepage.h"

void AddComponentEntries(CQuorInfo& info, const ComponentInfo& v, bool mirrored) {
  const bool mirroredNumbers = mirrored && !v.herstellerArtnrGespiegelt.empty();
  const struct {
    const char* name;
    const std::string& value;
  } entries[] = {
      {"Bezeichnung", v.bezeichnung},
      {"Norm", v.norm},
      {"Werkstoff", v.werkstoff},
      {"Hersteller", v.hersteller},
      {"Preis", v.preis},
      {"Einheit", v.einheit},
      {"Waehrung", v.waehrung},
      {"Klasse", v.klasse},
      {"HerstellerArtnr", mirroredNumbers ? v.herstellerArtnrGespiegelt : v.herstellerArtnr},
      {"Artikelnr", mirroredNumbers ? v.artnrGespiegelt : v.artnr},
      {"Gewicht", v.gewicht},
      {"Oberflaeche", v.oberflaeche},
      {"Verzinkungsgewicht", v.verzinkungsgewicht},
      {"Bemerkung", v.bemerkung},
  };
  for (const auto& entry : entries) {
    const std::size_t room = kMaxInfoEntryChars - std::strlen(entry.name) - 1;
    info.AddEntry(entry.name, entry.value.substr(0, room).c_str());
  }
}

ComponentInfo ComponentInfoInOem(const ComponentInfo& values) {
  ComponentInfo oem = values;
  for (std::string* text : {&oem.bezeichnung, &oem.norm, &oem.werkstoff, &oem.hersteller, &oem.preis, &oem.einheit,
                            &oem.waehrung, &oem.klasse, &oem.herstellerArtnr, &oem.artnr, &oem.gewicht,
                            &oem.oberflaeche, &oem.verzinkungsgewicht, &oem.bemerkung,
                            &oem.herstellerArtnrGespiegelt, &oem.artnrGespiegelt}) {
    *text = qv::AnsiToOem(*text);
  }
  return oem;
}

int GetMirrorState(const SideBlock& side) {
  const double first = side.matrix[0], fifth = side.matrix[4];
  if (first < 0.0 && fifth > 0.0) return 1;
  if (first > 0.0 && fifth < 0.0) return 2;
  return 0;
}

int MirrorStateOf(const double* xAndYScale, const SideBlock& side) {
  if (xAndYScale[0] < 0.0 || xAndYScale[1] < 0.0) return 1;
  if (xAndYScale[0] > 0.0 || xAndYScale[1] > 0.0) return 0;
  return GetMirrorState(side);
}
