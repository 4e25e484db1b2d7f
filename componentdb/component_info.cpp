// The 14 entries of a component's information block and the mirroring of a placed copy.
#include "componentdb/component_info.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {
// The names of the 14 entries, in their order.
constexpr const char* kComponentEntryNames[] = {"Bezeichnung", "Norm",      "Werkstoff",       "Hersteller",
                                                "Preis",       "Einheit",   "Waehrung",        "Klasse",
                                                "HerstellerArtnr", "Artikelnr", "Gewicht",     "Oberflaeche",
                                                "Verzinkungsgewicht", "Bemerkung"};
}  // namespace

bool AddComponentEntries(CQuorInfo& info, const ComponentInfo& v, bool mirrored) {
  // The mirrored pair is chosen as a whole: the test looks only at the mirrored manufacturer
  // number.
  const bool mirroredNumbers = mirrored && !v.herstellerArtnrGespiegelt.empty();
  // In the order of the names.
  const std::string* values[] = {&v.bezeichnung,
                                 &v.norm,
                                 &v.werkstoff,
                                 &v.hersteller,
                                 &v.preis,
                                 &v.einheit,
                                 &v.waehrung,
                                 &v.klasse,
                                 mirroredNumbers ? &v.herstellerArtnrGespiegelt : &v.herstellerArtnr,
                                 mirroredNumbers ? &v.artnrGespiegelt : &v.artnr,
                                 &v.gewicht,
                                 &v.oberflaeche,
                                 &v.verzinkungsgewicht,
                                 &v.bemerkung};
  // Keeps values and names the same length, so an entry added to one array but not the other fails
  // to compile.
  static_assert(std::size(values) == std::size(kComponentEntryNames));
  bool cut = false;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const char* name = kComponentEntryNames[i];
    // One character is kept for the colon: for "Norm" the value may take kMaxInfoEntryChars - 5
    // characters.
    const std::size_t room = kMaxInfoEntryChars - std::strlen(name) - 1;
    // Once set, cut stays true; every entry is still added, cut to its room by substr.
    cut = cut || values[i]->size() > room;
    info.AddEntry(name, values[i]->substr(0, room).c_str());
  }
  return cut;
}

const qv::InfoEntryNames& ComponentEntryNames() {
  // Built once, on the first call, and the same object is returned on every later call.
  static const qv::InfoEntryNames names(
      std::vector<std::string>(std::begin(kComponentEntryNames), std::end(kComponentEntryNames)));
  return names;
}

ComponentInfo ComponentInfoInOem(const ComponentInfo& values) {
  // The conversion works on a copy of all 16 strings, the two mirrored numbers included; the
  // values passed in stay in the Windows code page.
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
  // A negative scale decides first: x -1 and y 2 give 1, and x 2 and y -1 also give 1. Only x 0
  // and y 0 reach the side block, so 2 can come only from GetMirrorState.
  if (xAndYScale[0] < 0.0 || xAndYScale[1] < 0.0) return 1;
  if (xAndYScale[0] > 0.0 || xAndYScale[1] > 0.0) return 0;
  return GetMirrorState(side);
}
