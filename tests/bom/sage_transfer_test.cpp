// The Sage HWP transfer without a host: the entry texts by number, both CSV layouts with their defaults and
// quoting, the commands that start the outside programs, and the "HWP-WIN" documents of the parts list and the
// tree against golden files under a fixed clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "bom/sage_transfer.h"
#include "foundation/command_paths.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace qv::bom;

// Part builds a heap entry with the unit "Stck". The tests keep the unique_ptr alive and work
// through a reference to it.
std::unique_ptr<CMyStkListe> Part(const char* designation, const char* norm, float position, float quantity) {
  auto entry = std::make_unique<CMyStkListe>();
  entry->designation = designation;
  entry->norm = norm;
  entry->position = position;
  entry->quantity = quantity;
  entry->unit = "Stck";
  return entry;
}

// Fields 11 length, 12 weight, 13 price, 14 maker, 15 article number, 9 cost type.
SageSettings Numbered() {
  SageSettings s;
  s.costType = 9;
  s.length = 11;
  s.weight = 12;
  s.price = 13;
  s.maker = 14;
  s.number = 15;
  s.norm = 1;
  return s;
}

// The golden file is read in binary mode, so its line endings are compared byte for byte.
std::string Golden(const char* name) {
  std::ifstream file(std::string(QV_TEST_SOURCE_DIR) + "/tests/bom/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// 2026-03-04 05:06:07 UTC, read in UTC.
std::time_t FixedClock() {
  // With TZ set to UTC and tzset called, the local-time conversions give the same text on every
  // machine.
  setenv("TZ", "UTC", 1);
  tzset();
  return 1772600767;
}

// Numbers 3 to 6 give unit, designation, norm and type, and 8 gives the lock mark. 9 to 78 are the
// extra fields. 0, 1, 2, 7, 79 and -1 give "", even though position and quantity are set.
TEST(SageTransfer, EntryTextsByNumber) {
  auto entryOwned = Part("Welle", "DIN 1", 3, 2);
  CMyStkListe& entry = *entryOwned;
  entry.type = "K";
  entry.locked = "1";
  entry.SetExtraField(9, "Stahl");
  entry.SetExtraField(78, "letztes");
  struct Case { int number; const char* text; } cases[] = {
      {0, ""}, {1, ""}, {2, ""}, {3, "Stck"}, {4, "Welle"}, {5, "DIN 1"}, {6, "K"},
      {7, ""}, {8, "1"}, {9, "Stahl"}, {78, "letztes"}, {79, ""}, {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SageEntryText(entry, c.number), c.text) << c.number;
}

TEST(SageTransfer, CsvLayoutOneWithItsDefaults) {
  const SageSettings defaults;
  EXPECT_EQ(defaults.transferType, 1);
  EXPECT_EQ(defaults.csv, "test.csv");
  EXPECT_EQ(defaults.separator, ";");
  EXPECT_EQ(defaults.header, 0);
  auto entryOwned = Part("Schraube", "DIN 933", 4, 12);
  CMyStkListe& entry = *entryOwned;
  EXPECT_EQ(SageCsvLine1(entry, defaults), "\"M\";\"\";\"Schraube\";\"12\";\"Stck\";\"\"")
      << "an empty cost type gives M; the norm only with \"Norm\" above 0";
  entry.SetExtraField(9, "Kauf");
  entry.SetExtraField(11, "40");
  entry.SetExtraField(13, "12.50");
  entry.SetExtraField(15, "A-\"7\"");
  // Cost type 9 gives "Kauf", and number 15 has its quotes doubled. The designation gains the norm
  // and "Länge= " with field 11, and the price 12.50 is written with a comma.
  EXPECT_EQ(SageCsvLine1(entry, Numbered()),
            "\"Kauf\";\"A-\"\"7\"\"\";\"Schraube, DIN 933, Länge= 40\";\"12\";\"Stck\";\"12,50\"");
  EXPECT_EQ(SageCsvHeader1(), "\"Kostenart\";\"Nummer\";\"Bezeichnung\";\"Menge\";\"Einheit\";\"Preis\"");
}

// Layout 0 leaves fields unquoted, starts with the position 4, joins the designation parts with
// "^^" and writes the length as "L= 40".
TEST(SageTransfer, CsvLayoutZeroForTheConverter) {
  auto entryOwned = Part("Schraube", "DIN 933", 4, 12);
  CMyStkListe& entry = *entryOwned;
  entry.SetExtraField(11, "40");
  entry.SetExtraField(13, "12.50");
  SageSettings s = Numbered();
  EXPECT_EQ(SageCsvLine0(entry, s), "4;M;;Schraube^^DIN 933^^L= 40;12;Stck;12,50");
  entry.SetExtraField(14, "Würth");
  EXPECT_EQ(SageCsvLine0(entry, s), "4;M;;Schraube^^DIN 933^^L= 40^^Würth;12;Stck;12,50");
  // With maker set to 8, the maker field 14 is dropped.
  s.maker = 8;
  EXPECT_EQ(SageCsvLine0(entry, s), "4;M;;Schraube^^DIN 933^^L= 40;12;Stck;12,50") << "a maker only above 8";
  entry.designation = "Blech; 2 \"mm\"";
  EXPECT_EQ(SageCsvLine0(entry, s), "4;M;;\"Blech; 2 \"\"mm\"\"^^DIN 933^^L= 40\";12;Stck;12,50")
      << "a field holding the separator or a quote stays one field";
}

TEST(SageTransfer, CommandsStartTheProgramsWithTheirExactSpacing) {
  SageSettings s;
  EXPECT_EQ(ConverterCommand(s), "Exec   wc,\"SHEETFORGE.EXE\" \"test.csv\" \"c:\\excel.xls\" 0");
  // With excelStart at 5, the command's last argument becomes 1 instead of 0.
  s.excelStart = 5;
  EXPECT_EQ(ConverterCommand(s), "Exec   wc,\"SHEETFORGE.EXE\" \"test.csv\" \"c:\\excel.xls\" 1");
  EXPECT_EQ(ImportCommand(".\\HWPIMP.EXE", "C:\\a b.XML"), "Exec  wc,\".\\HWPIMP.EXE\" \"C:\\a b.XML\"");
  EXPECT_TRUE(qv::FitsBetweenQuotes("C:\\Programme\\Sage\\Import.exe"));
  // A quote, newline, tab or DEL character refuses the path.
  for (const char* unsafe : {"a\"b", "a\nb", "a\tb", "\x7f"}) EXPECT_FALSE(qv::FitsBetweenQuotes(unsafe)) << unsafe;
}

TEST(SageTransfer, ListDocumentEqualsItsGoldenFile) {
  const std::time_t fixed = FixedClock();
  auto firstOwned = Part("Schraube & Mutter", "DIN 933", 1, 4);
  CMyStkListe& first = *firstOwned;
  first.SetExtraField(12, "0.2");
  first.SetExtraField(13, "12.50");
  first.SetExtraField(15, "4711");
  auto secondOwned = Part("Zahnrad für <Welle>", "", 2, 1);
  CMyStkListe& second = *secondOwned;
  // The designations hold '&' and '<', and the golden file fixes how they are written. The clock
  // is passed as a function, so the document carries the fixed time.
  auto document = SageListXml({&first, &second}, Numbered(), [&] { return fixed; });
  EXPECT_EQ(document->Render(), Golden("sage_list.golden.xml"));
}

TEST(SageTransfer, TreeDocumentEqualsItsGoldenFile) {
  const std::time_t fixed = FixedClock();
  int reads = 0;
  auto earlyOwned = Part("Stift", "ISO 2338", 0, 1);
  CMyStkListe& early = *earlyOwned;
  auto assemblyOwned = Part("Getriebe", "", 1, 1);
  CMyStkListe& assembly = *assemblyOwned;
  auto subOwned = Part("Welle kpl.", "", 0, 1);
  CMyStkListe& sub = *subOwned;
  auto deepOwned = Part("Lager", "DIN 625", 0, 2);
  CMyStkListe& deep = *deepOwned;
  deep.SetExtraField(11, "20");
  auto partOwned = Part("Deckel", "", 2, 1);
  CMyStkListe& part = *partOwned;
  part.SetExtraField(13, "3.10");
  // Each row gives the entry, whether it is an assembly, its level and a string.
  const std::vector<SageTreeRow> rows = {
      {&early, false, 2, std::string("1")},    // before any level-1 assembly: a level-1 article
      {&assembly, true, 1, std::string("1")},  // a service with its parts list
      {&sub, true, 2, std::string("1")},       // an assembly below level 1: no element
      {&deep, false, 3, std::string("2")},     // in the list of its level-1 assembly
      {&part, false, 1, std::string("3")},
  };
  // The counter records how often the document reads the clock.
  auto document = SageTreeXml(rows, Numbered(), [&] {
    ++reads;
    return fixed;
  });
  EXPECT_EQ(document->Render(), Golden("sage_tree.golden.xml"));
  EXPECT_EQ(reads, 4) << "the time is read anew for each attribute that shows it";
}

}  // namespace
