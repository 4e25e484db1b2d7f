// The spreadsheet transfer's parts without a host: the part-list format file and field list byte for byte, the
// transfer file from the host's output, the cells' rows and values, the host's file pattern, the registry's sheet
// count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/tabulor/cell_values.h"
#include "exchange/tabulor/host_file_pattern.h"
#include "exchange/tabulor/part_list_format.h"
#include "exchange/tabulor/default_sheets.h"
#include "exchange/tabulor/transfer_parts.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/utf16_text.h"
#include "tests/support/temp_drive.h"

namespace {

using namespace tabulor;

// Two tables of two fields each. The second table's names hold a '=' and a non-ASCII letter, so
// each output's handling of such names is tested.
constexpr const char* kTwoTables =
    "[Datei]\r\nTabelle=2\r\n"
    "[Tabelle 1]\r\nAnzahl=2\r\nFeld_1=Bezeichnung\r\nFeld_2=%n\r\n"
    "[Tabelle 2]\r\nAnzahl=2\r\nFeld_1=MAT_KENN=\r\nFeld_2=Größe\r\n";

// The names run from the profile through OEM conversion into both texts. ProfileFieldNames gives
// four names, in table order and then field order.
TEST(PartListFormat, FormatFileAndFieldListOfTwoTablesByteForByte) {
  qv::test::TempDrive drive;
  drive.Write("p.exl", kTwoTables);
  const std::vector<std::string> names = ProfileFieldNames("C:\\p.exl");
  ASSERT_EQ(names.size(), 4u);
  std::vector<std::string> oem;
  for (const std::string& name : names) oem.push_back(qv::AnsiToOem(name));
  // "Bezeichnung" and the umlaut name gain a trailing colon, while "%n" and "MAT_KENN=" are
  // written as they stand. The "END   :" line closes the list.
  EXPECT_EQ(PartListFormatText(oem, false),
            "!Quorvis Partlist Format 2.0\nFORMAT: ?\nSORT:   1\nREPEAT: \nSEARCH: Bezeichnung:\nSEARCH: %n\n"
            "SEARCH: MAT_KENN=\nSEARCH: Gr\x94\xE1" "e:\nEND   :\n");  // "Größe" in OEM 850
  // With the second argument true, the header line is left out. "A:B" already holds a colon and
  // gets none added.
  EXPECT_EQ(PartListFormatText({"A:B"}, true), "FORMAT: ?\nSORT:   1\nREPEAT: \nSEARCH: A:B\nEND   :\n");
  // The field list numbers the names from 1 and closes with Anz set to their count. A '=' in a
  // name becomes '^', because the same name is later a key in the transfer file, where a '=' would
  // end the key.
  EXPECT_EQ(FieldListText(oem),
            "[Felder]\n1=Bezeichnung\n2=%n\n3=MAT_KENN^\n4=Gr\x94\xE1" "e\nAnz=4\n");
}

// Without a [Datei] section no table is counted, so the [Tabelle 1] section on file is never read.
// An empty list still writes its section and Anz=0.
TEST(PartListFormat, AProfileWithoutTablesHasNoFields) {
  qv::test::TempDrive drive;
  drive.Write("p.exl", "[Tabelle 1]\r\nAnzahl=3\r\nFeld_1=x\r\n");
  EXPECT_TRUE(ProfileFieldNames("C:\\p.exl").empty());
  EXPECT_EQ(FieldListText({}), "[Felder]\nAnz=0\n");
}

// A table count of 2147483647, or a field count of 99999999, makes ProfileFieldNames return an
// empty list. Each refusal shows one message box, two in all, and the test finishes instead of
// stepping through such a count.
TEST(PartListFormat, ADamagedCountIsRefusedWithAWordInsteadOfLoopingLong) {
  qv::test::TempDrive drive;
  qv::ClearMessageBoxes();
  drive.Write("p.exl", "[Datei]\r\nTabelle=2147483647\r\n");
  EXPECT_TRUE(ProfileFieldNames("C:\\p.exl").empty());
  drive.Write("q.exl", "[Datei]\r\nTabelle=1\r\n[Tabelle 1]\r\nAnzahl=99999999\r\nFeld_1=a\r\n");
  EXPECT_TRUE(ProfileFieldNames("C:\\q.exl").empty());
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
}

TEST(TransferFile, EveryPartTakesOneLinePerFieldItsLineEndABlankValuesInOem) {
  // The host's output is UTF-16LE text after a byte order mark, with "\r\n" line ends.
  const std::string output = "\xFF\xFE" + qv::Utf8ToUtf16Le(qv::AnsiToUtf8("Schraube\r\n1\r\nMutter äö\r\n2\r\nRest\r\n"));
  // OutputLines drops the mark, converts each line back and ends it with "\n" alone.
  const std::vector<std::string> lines = OutputLines(output);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Mutter äö\n");
  int parts = 0;
  // Lines are dealt to the fields in turn. With 2 fields, 5 lines give parts [1] and [2] in full,
  // and [3] with only its first field. Each value gets a trailing blank and is written in OEM, and
  // [Anzahl] holds the count also stored in *parts.
  EXPECT_EQ(TransferFileText({"Bezeichnung", "MAT_KENN^"}, lines, &parts),
            "[1]\nBezeichnung=Schraube \nMAT_KENN^=1 \n[2]\nBezeichnung=Mutter \x84\x94 \nMAT_KENN^=2 \n"
            "[3]\nBezeichnung=Rest \n[Anzahl]\nAnzahl=3\n");
  EXPECT_EQ(parts, 3);
}

TEST(TransferFile, NoFieldsOrNoOutputIsNoPart) {
  // The count is preset to -1, so the test sees that it is written even when nothing is produced.
  int parts = -1;
  // Either an empty field list or an empty line list gives zero parts and only the count section.
  EXPECT_EQ(TransferFileText({}, {"a\n", "b\n"}, &parts), "[Anzahl]\nAnzahl=0\n");
  EXPECT_EQ(parts, 0);
  EXPECT_EQ(TransferFileText({"a"}, {}, &parts), "[Anzahl]\nAnzahl=0\n");
  EXPECT_EQ(parts, 0);
}

TEST(TransferFile, ALongLineIsCutAndDoesNotShiftTheFieldsAfterIt) {
  const std::string longValue(300, 'x');
  // There is no byte order mark here, and OutputLines reads the lines all the same.
  const std::vector<std::string> lines = OutputLines(qv::Utf8ToUtf16Le(longValue + "\r\nnext\r\n"));
  ASSERT_EQ(lines.size(), 2u);
  // A 300-character line keeps kMaxOutputLine characters plus "\n". The cut-off rest does not
  // become a line of its own, so "next" stays second.
  EXPECT_EQ(lines[0], std::string(kMaxOutputLine, 'x') + "\n");
  EXPECT_EQ(lines[1], "next\n");
}

// The parts read once give what a read of each key gives: names without case (umlauts too), a repeated key's first
// value, quotes and blanks taken off, a part without its section and a key no part has read as empty.
TEST(TransferFile, ThePartsReadOnceGiveWhatEachKeyReadGives) {
  qv::test::TempDrive drive;
  // Keys are spelt in other cases than the lookups, [2] repeats its name key, part 3 has no
  // section, and "Gesperrt" has a blank before its value.
  drive.Write("t.tmp",
              "[1]\nBezeichnung=Schraube \nMAT_KENN^=S235 \nGr\xD6\xDF" "e= \"M8\" \n"
              "[2]\nbezeichnung=Mutter\nBEZEICHNUNG=zweite\ngr\xF6\xDF" "e=M10\nGesperrt= 1\n"
              "[4]\nMAT_KENN^=\nNur hier=x\n[Anzahl]\nAnzahl=4\n");
  const TransferParts parts("C:\\t.tmp");
  ASSERT_EQ(parts.Count(), 4);
  // Each key in each part from 1 to Count is checked against a direct profile read. So Value must
  // match that reader's case rule, its first-duplicate rule and its trimming, and Value with npos
  // must give the same empty string.
  for (const char* key : {"Bezeichnung", "BEZEICHNUNG", "mat_kenn^", "Gr\xF6\xDF" "e", "Gesperrt", "Nur hier", "Fehlt"}) {
    for (int r = 1; r <= parts.Count(); ++r) {
      EXPECT_EQ(parts.Value(r, parts.Column(key)), qv::ReadProfileString("C:\\t.tmp", std::to_string(r), key, ""))
          << key << " in part " << r;
    }
  }
  // Of the two spellings in part 2, the first one's value wins, not "zweite".
  EXPECT_EQ(parts.Value(2, parts.Column("BEZEICHNUNG")), "Mutter");
  EXPECT_EQ(parts.Column("Fehlt"), TransferParts::npos);
}

TEST(CellValues, RowsNumbersAndLimits) {
  // CellRow's results are fixed by two worked cases: (5, 2, 3, 2) gives row 10 and (5, 2, 1, 1)
  // gives the start row 5.
  EXPECT_EQ(CellRow(5, 2, 3, 2), 10);
  EXPECT_EQ(CellRow(5, 2, 1, 1), 5);
  EXPECT_EQ(CellAddress("AB", 12), "AB12");
  // A column name of any length is simply joined to the row.
  EXPECT_EQ(CellAddress("LONGCOLUMNS", 7), "LONGCOLUMNS7");
  // A comma is taken as the decimal point and the number is printed with six decimals. Text that
  // is no number gives 0.
  EXPECT_EQ(NumberFieldValue("12,5"), "12.500000");
  EXPECT_EQ(NumberFieldValue("x"), "0.000000");
  // 1e300 printed fixed gives 301 digits, a point and 6 decimals, which is 308 characters.
  EXPECT_EQ(NumberFieldValue("1e300").size(), 308u);
  struct Case {
    const char* value;
    const char* limit;
    const char* result;
  } cases[] = {{"12.500000", "4", "12.5"}, {"abc", "?", "abc"}, {"abc", "0", "abc"},
               {"abc", "x", "abc"},        {"abc", "9", "abc"}, {"abc", "-2", "abc"}};
  for (const Case& c : cases) EXPECT_EQ(LimitCharacters(c.value, c.limit), c.result) << c.limit;
  EXPECT_TRUE(IsLocked("1"));
  // A leading blank before the 1 still counts as locked.
  EXPECT_TRUE(IsLocked(" 1"));
  EXPECT_FALSE(IsLocked("0"));
  // "Text" maps to the text format "@", and any other format passes through unchanged.
  EXPECT_EQ(NumberFormatOf("Text"), "@");
  EXPECT_EQ(NumberFormatOf("0,00"), "0,00");
}

TEST(HostFilePattern, TheKeysLineCutAtTheSlashAndTrimmed) {
  qv::test::TempDrive drive;
  char buffer[255];
  // Lines in [Dateien] have no '='; the key and its value are separated by blanks.
  // ReadHostFilePattern takes the text after the key up to the '/' and trims it.
  drive.Write("quorvis.ini", "[Dateien]\r\nPRT  .\\prt\\*.prt / Zeichnungen\r\nEXL  .\\exl\\*.exl /x\r\n");
  EXPECT_EQ(ReadHostFilePattern("EXL", "def", buffer, sizeof buffer, ".\\quorvis.ini"), kPatternFound);
  EXPECT_STREQ(buffer, ".\\exl\\*.exl");
  // A key that is not found copies the default and reports kPatternDefault.
  EXPECT_EQ(ReadHostFilePattern("MAC", ".\\exl\\*.exl", buffer, sizeof buffer, ".\\quorvis.ini"), kPatternDefault);
  EXPECT_STREQ(buffer, ".\\exl\\*.exl");
  // A file that cannot be read also copies the default but reports kPatternUnreadable.
  EXPECT_EQ(ReadHostFilePattern("EXL", "def", buffer, sizeof buffer, ".\\missing.ini"), kPatternUnreadable);
  EXPECT_STREQ(buffer, "def");
  char small[4];
  // A 4-byte buffer holds 3 characters and the terminator, and the pattern still counts as found.
  EXPECT_EQ(ReadHostFilePattern("EXL", "def", small, sizeof small, ".\\quorvis.ini"), kPatternFound);
  EXPECT_STREQ(small, ".\\e");
}

TEST(DefaultSheets, FromTheRegistryByVersionOneWithoutAndAWordForAnUnreadableKey) {
  qv::test::TempDrive drive;
  qv::ClearMessageBoxes();
  // Version 10's options key holds DefSheets=5, version 11's key lacks the value, and version 9's
  // key has a value but is listed under [Unreadable].
  drive.Write("registry.ini",
              "[Software\\Microsoft\\Office\\10.0\\Excel\\Options]\r\nOther=7\r\nDefSheets=5\r\n"
              "[Software\\Microsoft\\Office\\11.0\\Excel\\Options]\r\nOther=7\r\n"
              "[Software\\Microsoft\\Office\\9.0\\Excel\\Options]\r\nDefSheets=4\r\n"
              "[Unreadable]\r\nSoftware\\Microsoft\\Office\\9.0\\Excel\\Options=1\r\n");
  // Only version 10 finds its value. A missing value or a missing key gives 1 without a message.
  EXPECT_EQ(DefaultSheetCount(10), 5);
  EXPECT_EQ(DefaultSheetCount(11), 1);
  EXPECT_EQ(DefaultSheetCount(8), 1);
  EXPECT_EQ(DefaultSheetCount(12), 1);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  // Version 9 also gives 1, but this time with one message box saying the entry cannot be opened.
  EXPECT_EQ(DefaultSheetCount(9), 1);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Kann Eintrag nicht \xF6" "ffnen");
}

}  // namespace
