// The perforated sheet's settings in section [Lochblech]: read in the order of the keys, written back in the
// command's order.
#include "patterns/rurirudova/sheet_settings.h"

#include <algorithm>

#include "foundation/settings_save.h"
#include "patterns/common/ini_values.h"
#include "platform/profile.h"

namespace qv {

// Each read is given the matching member of a default-constructed SheetSettings as its default.
// Nothing is checked or recomputed here: counts, margins and flags come back as the file holds
// them, apart from the cap on Nachkomma.
SheetSettings ReadSheetSettings(const char* file) {
  const SheetSettings d;
  SheetSettings s;
  const char* l = kSheetSection;
  s.Blechbreite = ReadIniDouble(d.Blechbreite, l, "Blechbreite", file);
  s.Blechhoehe = ReadIniDouble(d.Blechhoehe, l, "Blechhoehe", file);
  s.Durchmesser = ReadIniDouble(d.Durchmesser, l, "Durchmesser", file);
  s.Teilungx = ReadIniDouble(d.Teilungx, l, "Teilungx", file);
  s.Teilungy = ReadIniDouble(d.Teilungy, l, "Teilungy", file);
  s.Randx = ReadIniDouble(d.Randx, l, "Randx", file);
  s.Randy = ReadIniDouble(d.Randy, l, "Randy", file);
  s.RandxIst = ReadIniDouble(d.RandxIst, l, "RandxIst", file);
  s.RandyIst = ReadIniDouble(d.RandyIst, l, "RandyIst", file);
  // A count may be negative, as PitchCount stores when the margins leave no room. It is read back
  // as it stands, and DrawPerforatedSheet then leaves out every hole.
  s.Anzahlx = ReadIniInt(d.Anzahlx, l, "Anzahlx", file);
  s.Anzahly = ReadIniInt(d.Anzahly, l, "Anzahly", file);
  s.KurzBeginnen = ReadIniInt(d.KurzBeginnen, l, "KurzBeginnen", file);
  s.AnordnungKurz = ReadIniInt(d.AnordnungKurz, l, "AnordnungKurz", file);
  s.Verkuerzt = ReadIniInt(d.Verkuerzt, l, "Verkuerzt", file);
  s.Verlaengert = ReadIniInt(d.Verlaengert, l, "Verlaengert", file);
  s.BL = ReadIniDouble(d.BL, l, "BL", file);
  s.Lochbild = ReadIniInt(d.Lochbild, l, "Lochbild", file);
  s.TeilungsBerechnung = ReadIniInt(d.TeilungsBerechnung, l, "TeilungsBerechnung", file);
  s.SetzeBemassung = ReadIniInt(d.SetzeBemassung, l, "SetzeBemassung", file);
  s.AussenkonturZeichnen = ReadIniInt(d.AussenkonturZeichnen, l, "AussenkonturZeichnen", file);
  s.LochbereichZeichnen = ReadIniInt(d.LochbereichZeichnen, l, "LochbereichZeichnen", file);
  s.Wiederholmuster = ReadIniInt(d.Wiederholmuster, l, "Wiederholmuster", file);
  s.RandRechts = ReadIniDouble(d.RandRechts, l, "RandRechts", file);
  s.RandRechtsIst = ReadIniDouble(d.RandRechtsIst, l, "RandRechtsIst", file);
  s.RandOben = ReadIniDouble(d.RandOben, l, "RandOben", file);
  s.RandObenIst = ReadIniDouble(d.RandObenIst, l, "RandObenIst", file);
  // This is only an upper bound: 14 reads as 10, 3 stays 3, and a negative value passes through
  // unchanged. The value is never written back, so the cap applies again on each read.
  s.Nachkomma = std::min(ReadIniInt(d.Nachkomma, l, "Nachkomma", file), kMaxDecimals);
  return s;
}

// Writes the values exactly as given, without recalculating margins or counts, so the file holds
// whatever layout the caller last computed. The key order differs from ReadSheetSettings: here the
// required and actual right and top margins follow the bottom ones.
void WriteSheetSettings(const SheetSettings& s, const char* file) {
  // One write of the file: a host ended half way leaves the old values or the new ones, never a mix.
  RememberedEntries batch(file);
  const char* l = kSheetSection;
  WriteIniDouble(s.Blechbreite, l, "Blechbreite", file);
  WriteIniDouble(s.Blechhoehe, l, "Blechhoehe", file);
  WriteIniDouble(s.Durchmesser, l, "Durchmesser", file);
  WriteIniDouble(s.Teilungx, l, "Teilungx", file);
  WriteIniDouble(s.Teilungy, l, "Teilungy", file);
  WriteIniDouble(s.Randx, l, "Randx", file);
  WriteIniDouble(s.Randy, l, "Randy", file);
  WriteIniDouble(s.RandxIst, l, "RandxIst", file);
  WriteIniDouble(s.RandyIst, l, "RandyIst", file);
  WriteIniDouble(s.RandRechts, l, "RandRechts", file);
  WriteIniDouble(s.RandRechtsIst, l, "RandRechtsIst", file);
  WriteIniDouble(s.RandOben, l, "RandOben", file);
  WriteIniDouble(s.RandObenIst, l, "RandObenIst", file);
  WriteIniInt(s.Anzahlx, l, "Anzahlx", file);
  WriteIniInt(s.Anzahly, l, "Anzahly", file);
  WriteIniDouble(s.BL, l, "BL", file);
  WriteIniInt(s.Lochbild, l, "Lochbild", file);
  WriteIniInt(s.KurzBeginnen, l, "KurzBeginnen", file);
  WriteIniInt(s.AnordnungKurz, l, "AnordnungKurz", file);
  WriteIniInt(s.Verkuerzt, l, "Verkuerzt", file);
  WriteIniInt(s.Verlaengert, l, "Verlaengert", file);
  WriteIniInt(s.TeilungsBerechnung, l, "TeilungsBerechnung", file);
  WriteIniInt(s.SetzeBemassung, l, "SetzeBemassung", file);
  WriteIniInt(s.AussenkonturZeichnen, l, "AussenkonturZeichnen", file);
  WriteIniInt(s.LochbereichZeichnen, l, "LochbereichZeichnen", file);
  // Nachkomma is left out, so the value already in the file survives each write.
  WriteIniInt(s.Wiederholmuster, l, "Wiederholmuster", file);
}

}  // namespace qv
