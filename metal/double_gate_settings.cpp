// The double gates' settings sections: reading before the dialog, writing after OK.
#include "metal/double_gate_settings.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/settings_save.h"
#include "metal/double_gate_profiles.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace qv {

namespace {

// A value is read as text of at most 255 characters.
constexpr DWORD kValueChars = 256;

// The rise's key: the segmental-arch gate spells it "Stichhoehe", the swept-arch gate with the letter ö.
constexpr const char* kRiseKeySegmental = "Stichhoehe";
// Only the swept-arch gate reads and writes this key; FillDoubleGateParameters adds only the
// segmental key, so a swept gate's rise never enters the parameter list.
constexpr const char* kRiseKeySwept = "Stichhöhe";

// Holds the section pointer and a reference to the file name, so a reader must not outlive the
// string it was given; here each lives only inside ReadDoubleGateSettings.
class SectionReader {
 public:
  SectionReader(const char* section, const std::string& file) : section_(section), file_(file) {}

  std::string Text(const char* key, const char* defaultText) const {
    // The buffer starts zeroed and the call writes at most kValueChars characters with the
    // terminator, so a longer stored value comes back cut to 255 characters; a missing key yields
    // defaultText.
    char value[kValueChars] = {};
    GetPrivateProfileStringA(section_, key, defaultText, value, kValueChars, file_.c_str());
    return value;
  }
  // Defaults pass through the same parsing as stored text; Count uses atoi, so "12.5" reads as 12
  // and text without a leading number as 0.
  double Number(const char* key, const char* defaultText) const { return qv::Atof(Text(key, defaultText).c_str()); }
  int Count(const char* key, const char* defaultText) const { return std::atoi(Text(key, defaultText).c_str()); }

 private:
  const char* section_;
  const std::string& file_;
};

}  // namespace

// Any kind the switch does not name ends at the return below, like kStraight, so an unexpected
// value reads and writes the straight gate's section.
const char* DoubleGateSection(DoubleGateKind kind) {
  switch (kind) {
    case DoubleGateKind::kSegmentalArch:
      return "DoppelTor_Typ2";
    case DoubleGateKind::kSweptArch:
      return "DoppelTor_Typ3";
    case DoubleGateKind::kStraight:
      break;
  }
  return "DoppelTor_Typ1";
}

DoubleGateValues ReadDoubleGateSettings(DoubleGateKind kind, const std::string& file) {
  const SectionReader r(DoubleGateSection(kind), file);
  DoubleGateValues v;
  // Only the width's default differs by kind: 1000 for the straight gate, 3500 for both arched
  // ones; the straight gate reads no rise at all, keeping v.rise as DoubleGateValues constructs
  // it.
  v.width = r.Number("Laenge", kind == DoubleGateKind::kStraight ? "1000" : "3500");
  v.height = r.Number("Hoehe", "800");
  v.leftWidth = r.Number("Breite 1", "800");
  v.rightWidth = r.Number("Breite 2", "1500");
  if (kind == DoubleGateKind::kSegmentalArch) v.rise = r.Number(kRiseKeySegmental, "300");
  if (kind == DoubleGateKind::kSweptArch) v.rise = r.Number(kRiseKeySwept, "300");
  v.sideDistance = r.Number("AB", "10");
  v.leafDistance = r.Number("ABT", "10");
  v.barThickness = r.Number("Stabstaerke", "12");
  v.gapLeft = r.Number("StabAbstand_Links", "12");
  v.gapRight = r.Number("StabAbstand_Rechts", "12");
  v.chosenLeft = r.Count("Stabzahl_Gewaehlt_Links", "12");
  v.chosenRight = r.Count("Stabzahl_Gewaehlt_Rechts", "12");
  v.suggestedLeft = r.Count("Stabzahl_Vorschlag_Links", "12");
  v.suggestedRight = r.Count("Stabzahl_Vorschlag_Rechts", "12");
  v.outerBreite = r.Number("Profil_Links_Breite", "40");
  v.innerBreite = r.Number("Profil_Rechts_Breite", "40");
  v.bottomBreite = r.Number("Profil_Unten_Breite", "40");
  v.topBreite = r.Number("Profil_Oben_Breite", "40");
  v.outerHeight = r.Number("Profil_Links_Hoehe", "40");
  v.innerHeight = r.Number("Profil_Rechts_Hoehe", "40");
  v.bottomHeight = r.Number("Profil_Unten_Hoehe", "40");
  v.topHeight = r.Number("Profil_Oben_Hoehe", "40");
  v.outerProfile = r.Text("Profil_Links", "40");
  v.innerProfile = r.Text("Profil_Rechts", "40");
  v.bottomProfile = r.Text("Profil_Unten", "40");
  v.topProfile = r.Text("Profil_Oben", "40");
  v.profileMaterial = r.Text("Profil_Werkstoff", "1.4301");
  v.barMaterial = r.Text("Stab_Werkstoff", "1.4301");
  v.barProfile = r.Text("Stab_Profil", " ");
  v.drawBars = r.Count("Stab_Zeichnen", "1");
  v.centreLines = r.Count("Stab_MittellinieZeichnen", "0");
  // The swept-arch gate has no fill options, so they are not read for it, and
  // WriteSweptArchGateSettings does not write them either.
  if (kind != DoubleGateKind::kSweptArch) {
    v.fillSolid = r.Count("FarbigFuellen", "0");
    v.hide = r.Count("Verdecken", "0");
  }
  v.overhangTop = r.Number("UeberStandOben", "10");
  v.overhangBottom = r.Number("UeberStandUnten", "10");
  return v;
}

int WholeCount(double value) {
  // Only NaN compares unequal to itself, so NaN gives 0; values beyond int's range clamp to its
  // ends before the cast; inside the range the cast truncates towards zero, 12.7 to 12 and -3.9 to
  // -3.
  if (!(value == value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void FillDoubleGateParameters(DoubleGateKind kind, const DoubleGateValues& v, CParameterListe* list) {
  // The arched gates put the four bar counts into the list as integers, the suggestions rounded by
  // WholeCount; the straight gate puts all four in as doubles.
  const bool countsAsIntegers = kind != DoubleGateKind::kStraight;
  if (kind == DoubleGateKind::kSegmentalArch) list->AddDouble(kRiseKeySegmental, v.rise);
  list->AddDouble("Laenge", v.width);
  list->AddDouble("AB", v.sideDistance);
  list->AddDouble("ABT", v.leafDistance);
  list->AddDouble("Breite 1", v.leftWidth);
  list->AddDouble("Breite 2", v.rightWidth);
  list->AddDouble("Hoehe", v.height);
  list->AddDouble("Stabstaerke", v.barThickness);
  list->AddDouble("StabAbstand_Links", v.gapLeft);
  list->AddDouble("StabAbstand_Rechts", v.gapRight);
  if (countsAsIntegers) {
    list->AddInt("Stabzahl_Gewaehlt_Links", v.chosenLeft);
    list->AddInt("Stabzahl_Gewaehlt_Rechts", v.chosenRight);
    list->AddInt("Stabzahl_Vorschlag_Links", WholeCount(v.suggestedLeft));
    list->AddInt("Stabzahl_Vorschlag_Rechts", WholeCount(v.suggestedRight));
  } else {
    list->AddDouble("Stabzahl_Gewaehlt_Links", v.chosenLeft);
    list->AddDouble("Stabzahl_Gewaehlt_Rechts", v.chosenRight);
    list->AddDouble("Stabzahl_Vorschlag_Links", v.suggestedLeft);
    list->AddDouble("Stabzahl_Vorschlag_Rechts", v.suggestedRight);
  }
  list->AddDouble("Profil_Links_Breite", v.outerBreite);
  list->AddDouble("Profil_Links_Hoehe", v.outerHeight);
  list->AddDouble("Profil_Rechts_Breite", v.innerBreite);
  list->AddDouble("Profil_Rechts_Hoehe", v.innerHeight);
  list->AddDouble("Profil_Oben_Breite", v.topBreite);
  list->AddDouble("Profil_Oben_Hoehe", v.topHeight);
  list->AddDouble("Profil_Unten_Breite", v.bottomBreite);
  list->AddDouble("Profil_Unten_Hoehe", v.bottomHeight);
  list->AddString("Profil_Links", v.outerProfile);
  list->AddString("Profil_Rechts", v.innerProfile);
  list->AddString("Profil_Oben", v.topProfile);
  list->AddString("Profil_Unten", v.bottomProfile);
  list->AddString("Profil_Werkstoff", v.profileMaterial);
  list->AddString("Stab_Werkstoff", v.barMaterial);
  list->AddString("Stab_Profil", v.barProfile);
  list->AddInt("Stab_Zeichnen", v.drawBars);
  list->AddInt("Stab_MittellinieZeichnen", v.centreLines);
  // The fill options go in for every kind, so for the swept-arch gate they carry whatever the
  // values hold.
  list->AddInt("FarbigFuellen", v.fillSolid);
  list->AddInt("Verdecken", v.hide);
  list->AddDouble("UeberStandOben", v.overhangTop);
  list->AddDouble("UeberStandUnten", v.overhangBottom);
}

void WriteSweptArchGateSettings(const DoubleGateValues& v, const std::string& file) {
  // One write of the file: a host ended half way leaves the old values or the new ones, never a mix.
  RememberedEntries batch(file);
  const char* section = DoubleGateSection(DoubleGateKind::kSweptArch);
  auto put = [&](const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), file.c_str());
  };
  // Numbers are stored as "%f" text and counts as FormatCount text, which SectionReader's Number
  // and Count read back.
  auto number = [&](const char* key, double value) { put(key, FormatNumber("%f", value)); };
  auto count = [&](const char* key, int value) { put(key, FormatCount(value)); };
  // The rise goes under the key with ö, the one ReadDoubleGateSettings reads for kSweptArch, so
  // the value written here is the value read next time.
  number(kRiseKeySwept, v.rise);
  number("Laenge", v.width);
  number("AB", v.sideDistance);
  number("ABT", v.leafDistance);
  number("Breite 1", v.leftWidth);
  number("Breite 2", v.rightWidth);
  number("Hoehe", v.height);
  number("Stabstaerke", v.barThickness);
  number("StabAbstand_Links", v.gapLeft);
  number("StabAbstand_Rechts", v.gapRight);
  count("Stabzahl_Gewaehlt_Links", v.chosenLeft);
  count("Stabzahl_Gewaehlt_Rechts", v.chosenRight);
  // The suggestions are held as doubles, so WholeCount turns them into the whole number Count
  // reads back; 12.0 is stored as "12".
  count("Stabzahl_Vorschlag_Links", WholeCount(v.suggestedLeft));
  count("Stabzahl_Vorschlag_Rechts", WholeCount(v.suggestedRight));
  number("Profil_Links_Breite", v.outerBreite);
  number("Profil_Links_Hoehe", v.outerHeight);
  number("Profil_Rechts_Breite", v.innerBreite);
  number("Profil_Rechts_Hoehe", v.innerHeight);
  number("Profil_Oben_Breite", v.topBreite);
  number("Profil_Oben_Hoehe", v.topHeight);
  number("Profil_Unten_Breite", v.bottomBreite);
  number("Profil_Unten_Hoehe", v.bottomHeight);
  put("Profil_Links", v.outerProfile);
  put("Profil_Rechts", v.innerProfile);
  put("Profil_Oben", v.topProfile);
  put("Profil_Unten", v.bottomProfile);
  put("Profil_Werkstoff", v.profileMaterial);
  put("Stab_Werkstoff", v.barMaterial);
  put("Stab_Profil", v.barProfile);
  count("Stab_Zeichnen", v.drawBars);
  count("Stab_MittellinieZeichnen", v.centreLines);
  number("UeberStandOben", v.overhangTop);
  number("UeberStandUnten", v.overhangBottom);
}

}  // namespace qv
