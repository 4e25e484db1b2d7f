// Parts-list entries from DB-Info values: excluded symbol macros, norm split, designation fallback, field
// mapping and the comparison key.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "bom/parts_collection.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Each row pairs a macro name with the 0 or 1 expected back. The rows show that ".MAC" matches in
// any case, as in "stcklis2.MAC" and "STCKLIS2.mac". ".V2D" counts only in upper case and only
// after a non-empty stem, so "Teil.v2d" and ".V2D" stay parts.
TEST(ExcludedSymbolMacro, SymbolsListFormsAndDrawingFilesAreNoParts) {
  struct Case {
    const char* name;
    int excluded;
  } cases[] = {
      {"POSNUM.MAC", 0},        {"stcklis2.MAC", 1}, {"STCKLIS2.mac", 1}, {"Schweisssymbol.MAC", 1},
      {"Teil.V2D", 1},          {".V2D", 0},         {"Teil.v2d", 0},     {"OrnivoBohrbild", 1},
      {"Werkstuecknullpunkt.MAC", 1}, {"Welle", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsExcludedSymbolMacro(c.name), c.excluded) << c.name;
}

// A "DIN " or "ISO " found after the first character starts the norm, and the designation keeps
// everything before it, trailing blank included. With a second marker, as in "ISO 7089 DIN 125",
// the norm ends where the second begins. A marker at the start, a norm already filled or a
// lower-case "din" leaves both strings as they were.
TEST(NormSplit, DinAndIsoAfterTheStartBecomeTheNorm) {
  struct Case {
    std::string designation, norm, wantDesignation, wantNorm;
  } cases[] = {
      {"Schraube DIN 912", "", "Schraube ", "DIN 912"},
      {"Scheibe ISO 7089 DIN 125", "", "Scheibe ", "ISO 7089 "},
      {"DIN 912", "", "DIN 912", ""},
      {"ISO 4017", "", "ISO 4017", ""},
      {"Schraube DIN 912", "EN 1", "Schraube DIN 912", "EN 1"},
      {"Schraube din 912", "", "Schraube din 912", ""},
  };
  // The row is taken by value because SplitNorm rewrites designation and norm in place, so each
  // pass edits its own copy next to the wanted values.
  for (Case c : cases) {
    qv::bom::SplitNorm(c.designation, c.norm);
    EXPECT_EQ(c.designation, c.wantDesignation);
    EXPECT_EQ(c.norm, c.wantNorm);
  }
}

// The first flag cuts the extension and the second the folder. ".mac" and "welle." keep their dot,
// having no stem or no extension. In the last row, cutting at the last '.' leaves "a\\b", and
// cutting the folder then leaves "b".
TEST(DesignationFallback, MacroNameWithoutExtensionAndFolder) {
  struct Case {
    const char* name;
    bool ext, path;
    const char* want;
  } cases[] = {
      {"C:\\teile\\welle.mac", true, true, "welle"},
      {"C:\\teile\\welle.mac", false, false, "C:\\teile\\welle.mac"},
      {".mac", true, false, ".mac"},
      {"welle.", true, false, "welle."},
      {"\\welle", false, true, "\\welle"},
      {"a\\b.c\\welle", true, true, "b"},  // the last "." wherever it stands
  };
  for (const Case& c : cases) EXPECT_EQ(qv::bom::DesignationFromMacroName(c.name, c.ext, c.path), c.want) << c.name;
}

// Both "nan" and an absent quantity read as 0, and an absent unit becomes "Stck". The extra field
// 9 is looked up by its name "Farbe" and loses its leading blanks, so "  rot" becomes "rot". With
// the flags true, false, the empty designation falls back to "Welle", the macro name without its
// extension.
TEST(FillEntry, MissingEntriesGiveDefaultsAndTheMacroNameDesignation) {
  CMyStkListe entry;
  entry.macroName = "Welle.mac";
  // The fixed field names come in member order: position, quantity, unit, lock mark, type,
  // designation and norm. The extra fields follow as number and name pairs.
  qv::bom::FieldNames names{"POS", "Anzahl", "Einheit", "Gesperrt", "Typ", "Bezeichnung", "Norm", {{9, "Farbe"}}};
  std::map<std::string, std::string> block{{"Farbe", "  rot"}, {"POS", "nan"}};
  // std::map::operator[] inserts an empty string for any name not set, so every field not listed
  // in block reads as empty.
  qv::bom::FillEntryFields(entry, names, [&](const std::string& name) { return block[name]; }, true, false);
  EXPECT_FLOAT_EQ(entry.position, 0);
  EXPECT_FLOAT_EQ(entry.quantity, 0);
  EXPECT_EQ(entry.unit, "Stck");
  EXPECT_EQ(entry.designation, "Welle");
  EXPECT_EQ(entry.ExtraField(9), "rot");
}

class FieldNames : public qv::test::UiFixture {};

// [Map] Pos=9 points the position field at field 9, and [Felder] 9=Posnr gives it the name
// "Posnr". Fields that are not mapped keep their entry names, such as "Anzahl" and "Norm". Anz=10
// yields the two extra fields 9 and 10.
TEST_F(FieldNames, MapThenFelderThenEntryName) {
  const std::string ini = "C:\\QUORVIS\\db.ini";
  WritePrivateProfileStringA("Map", "Pos", "9", ini.c_str());
  WritePrivateProfileStringA("Felder", "9", "Posnr", ini.c_str());
  WritePrivateProfileStringA("Felder", "Anz", "10", ini.c_str());
  const qv::bom::FieldNames names = qv::bom::ReadFieldNames(ini);
  EXPECT_EQ(names.position, "Posnr");
  EXPECT_EQ(names.quantity, "Anzahl");
  EXPECT_EQ(names.norm, "Norm");
  ASSERT_EQ(names.extras.size(), 2u);
  EXPECT_EQ(names.extras[1].second, "15");
}

// The key opens with '^' and each contributing view number appends its text and a '^'. Here 7 and
// 8 add the designation and norm, 3 the unit and 12 the extra field. 0, 1, 2 and 4 add nothing, so
// the view {0} yields "^".
TEST(DisplayKey, ViewFieldsInOrderWithoutNumbers) {
  CMyStkListe entry;
  entry.designation = "Schraube ";
  entry.norm = "DIN 912";
  entry.unit = "Stck";
  entry.SetExtraField(12, "S235");
  EXPECT_EQ(qv::bom::BuildDisplayKey(entry, {0, 7, 8, 1}), "^Schraube ^DIN 912^");
  EXPECT_EQ(qv::bom::BuildDisplayKey(entry, {0, 3, 2, 4, 12}), "^Stck^S235^");
  EXPECT_EQ(qv::bom::BuildDisplayKey(entry, {0}), "^");
}

// The entry of the output walk and of the structure tree: the key made during the lookups.
TEST(LookupEntry, KeyOfUnitDesignationNormAndExtrasWithoutFallback) {
  struct Case {
    std::map<std::string, std::string> block;
    std::string unit, designation, norm, key;
  } cases[] = {
      {{{"Einheit", "  m"}, {"Bezeichnung", "Welle"}, {"Norm", "DIN 1"}}, "  m", "Welle", "DIN 1",
       "^ ^ m^ Welle^ DIN 1^ ^ ^ "},
      {{{"Bezeichnung", "Schraube DIN 912"}, {"Typ", "A"}, {"Gesperrt", "1"}}, "Stck", "Schraube ", "DIN 912",
       "^ ^ Stck^ Schraube ^ DIN 912^ ^ ^ "},
      {{{"Bezeichnung", "Scheibe ISO 7089 DIN 125"}, {"Farbe", " rot"}, {"Werkstoff", "S235"}}, "Stck", "Scheibe ",
       "ISO 7089 ", "^ ^ Stck^ Scheibe ^ ISO 7089 ^ Scheibe ^ ISO 7089 ^ ^ rot^ S235"},
      {{}, "Stck", "", "", "^ ^ Stck^ ^ ^ ^ ^ "},
  };
  // The names are shared by all rows; the extra fields are 9 "Farbe" and 10 "Werkstoff".
  const qv::bom::FieldNames names{"POS",  "Anzahl", "Einheit", "Gesperrt", "Typ", "Bezeichnung",
                                  "Norm", {{9, "Farbe"}, {10, "Werkstoff"}}};
  for (Case& c : cases) {
    CMyStkListe entry;
    entry.macroName = "Welle.mac";
    // Unlike FillEntryFields, this leaves the designation empty even though macroName is set. An
    // absent unit still becomes "Stck", while "  m" keeps its blanks in the entry. The split
    // designation and norm appear in the key, and the key ignores "Typ" and "Gesperrt".
    qv::bom::FillLookupEntryFields(entry, names, [&](const std::string& name) { return c.block[name]; });
    EXPECT_EQ(entry.unit, c.unit);
    EXPECT_EQ(entry.designation, c.designation) << "no name fallback";
    EXPECT_EQ(entry.norm, c.norm);
    EXPECT_EQ(entry.displayKey, c.key);
  }
}

}  // namespace
