// The work folder of the component-insertion tests: the browser's settings and articles beside the shipped ones.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"

#include "tests/support/sqlite_source.h"
#include "tests/support/temp_folder.h"

namespace qv::test {

// The browser opens on maker "Nordblech", class "Ösen".
inline constexpr const char* kSettings =
    "[Standards]\r\nPfad=C:\\QUORVIS\\Mac\\\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=Nordblech\r\n[Klassen_Nordblech]\r\nAnz=1\r\n1=Ösen\r\n"
    "[Last]\r\nHersteller=Nordblech\r\nKlasse=Ösen\r\n";

// The article A4711 with its locked mirrored partner A4711S, an article "ab" and one without a number.
inline const std::vector<std::string> kRecords = {
    "INSERT INTO Baugruppen (Bezeichnung, Einheit, Klasse, Herstellerartikelnummer, "
    "Herstellerartikelnummer_gespiegelt, Artikelnummer, Artikelnummer_gespiegelt, Werkstoff, Gewicht, Bemerkung, "
    "Hersteller, Oberflaeche, Norm, Verzinkungsgewicht, Datei, gesperrt, Preis, Waehrungseinheit, Ansicht, "
    "Massstabsfaktor) VALUES "
    "('Hängeöse 4711 rechts', 'Stk', 'Ösen', 'A4711', 'A4711S', 'Ö-4711', 'Ö-4711S', 'S235JR', '0.5', 'für Tests', "
    "'Nordblech', 'roh', 'DIN 1', '0.6', 'A4711.mac', 0, '1.20', 'EUR', 'Vorderansicht', '0.5'), "
    "('Hängeöse 4711 links', 'Stk', 'Ösen', 'A4711S', '', 'Ö-4711S', '', 'S235JR', '0.5', '', "
    "'Nordblech', 'roh', 'DIN 1', '0.6', 'A4711.mac', 1, '1.20', 'EUR', 'Vorderansicht', '0.5'), "
    "('Ab-Teil', 'Stk', 'Teile', 'ab', '', 'AB', '', '', '', '', 'Nordblech', '', '', '', 'ab', 1, '', '', '', '1'), "
    "('Ohne Nummer', 'Stk', 'Teile', '', '', '', '', '', '', '', 'Nordblech', '', '', '', 'x', 1, '', '', '', '1')"};

// The 14 entries of the record A4711 as the browser writes them, in the Windows code page.
inline std::vector<std::string> EntriesOfA4711(bool mirrored) {
  return {"Bezeichnung:Hängeöse 4711 rechts", "Norm:DIN 1", "Werkstoff:S235JR", "Hersteller:Nordblech",
          "Preis:1.20", "Einheit:Stk", "Waehrung:EUR", "Klasse:Ösen",
          mirrored ? "HerstellerArtnr:A4711S" : "HerstellerArtnr:A4711",
          mirrored ? "Artikelnr:Ö-4711S" : "Artikelnr:Ö-4711", "Gewicht:0.5", "Oberflaeche:roh",
          "Verzinkungsgewicht:0.6", "Bemerkung:für Tests"};
}

inline std::vector<std::string> InOem(const std::vector<std::string>& entries) {
  std::vector<std::string> oem;
  for (const std::string& entry : entries) oem.push_back(AnsiToOem(entry));
  return oem;
}

// Writes the settings, the macro files A4711.mac, "ab" and "Stab" (copies of the shipped angle) and the articles
// into a work folder seeded from the shipped data.
inline void PrepareComponents(const std::filesystem::path& work) {
  WriteBytes(work / "kelvrin" / "Ruvarodazizoru.ini", kSettings);
  for (const char* copy : {"A4711.mac", "ab", "Stab"}) {
    WriteBytes(work / "Mac" / copy, ReadBytes(work / "Mac" / "winkel_40.mac"));
  }
  SqliteRun(work / "kelvrin" / "Ruvarodazizoru.db", kRecords);
}

}  // namespace qv::test
