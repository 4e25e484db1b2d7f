// The parts list's pure layer: CSV lines written and read back, the list build with its filters, the two sorts,
// and where the texts go on the A4 forms and on the stacked list.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "mech/partlist/form_layout.h"
#include "mech/partlist/partlist_csv.h"
#include "mech/partlist/work_list.h"
#include "platform/profile.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_drive.h"

namespace {

using kelvrin::EntryText;

// Header names are separated and ended by ';'. The literal is split after \xFC because a hex
// escape runs on over every hex digit that follows it, and the next letter c is a hex digit.
TEST(PartListCsv, HeaderIsByteExactInCodePage1252) {
  EXPECT_EQ(kelvrin::CsvHeader(),
            "Pos;Einheit;Bezeichnung;Norm;Sachnummer / Norm - Kurzbezeichnung;Gewicht;Werkstoff;Bemerkung;"
            "Zeichnung;DreiD;St\xFC" "ckliste;Ebene;Typ;Anzahl;");
}

TEST(PartListCsv, FieldsAreQuotedWithInnerQuotesDoubled) {
  // Each field is wrapped in quotes and ended by ';', even the last and an empty one. A quote
  // inside a field is doubled, and a ';' inside stays part of the quoted field.
  EXPECT_EQ(kelvrin::CsvLine({"1", "Rohr \"1/2\"", "a;b", ""}), "\"1\";\"Rohr \"\"1/2\"\"\";\"a;b\";\"\";");
}

TEST(PartListCsv, SplitHonoursQuotesAndKeepsTheFieldAfterTheLastSeparator) {
  using V = std::vector<std::string>;
  // Each case gives a line, the most fields to return and the fields expected. A limit of 0
  // returns every field, while 2 stops 1;2;3;4 after two. The cases also show that blanks before
  // an opening quote are dropped, that a quote inside an unquoted field is kept and that text
  // after a closing quote joins the field. An empty line gives one empty field, and a line break
  // stays within quotes.
  struct Case {
    const char* line;
    std::size_t max;
    V fields;
  } cases[] = {
      {"Pos;Einheit;", 0, V{"Pos", "Einheit", ""}},
      {"  \"1\";\"Stck\"", 0, V{"1", "Stck"}},
      {"\"a;b\";\"c\"\"d\";", 0, V{"a;b", "c\"d", ""}},
      {"x\"y;\"z", 0, V{"x\"y", "z"}},
      {"\"offen;b", 0, V{"offen", "b"}},
      {"\"\"", 0, V{""}},
      {"", 0, V{""}},
      {"1;2;3;4", 2, V{"1", "2"}},
      {"\"ab\"cd;e", 0, V{"abcd", "e"}},
      {"\"1\";\"Welle\n[2]\";\"x\"", 0, V{"1", "Welle\n[2]", "x"}},
  };
  // The streamed line names the case that failed.
  for (const Case& c : cases) EXPECT_EQ(kelvrin::SplitCsvFields(c.line, c.max), c.fields) << c.line;
}

// A record goes on with the next line while a quoted field is open, as a spreadsheet program writes a value with a
// line break; a quote within an unquoted field opens nothing.
TEST(PartListCsv, ARecordGoesOnWhileAQuotedFieldIsOpen) {
  // inQuotedField says whether the previous line left a quoted field open, and open is the
  // expected state at this line's end. For a quoted a followed by two quotes, the pair is a
  // doubled quote, so the field stays open; a third quote closes it. A line begun inside a field
  // is closed by its first lone quote.
  struct Case {
    const char* line;
    bool inQuotedField;
    bool open;
  } cases[] = {
      {"\"1\";\"Welle", false, true},          {"\"1\";\"Welle\"", false, false},
      {"  \"Welle;", false, true},              {"x\"y;z", false, false},
      {"\"a\"\"", false, true},                 {"\"a\"\"\"", false, false},
      {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;\"21", false, true},
      {"", true, true},                         {"[2]\";\"3\";", true, false},
      {"x\"\";y", true, true},                  {"x\";\"y", true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(kelvrin::EndsInQuotedField(c.line, c.inQuotedField), c.open) << c.line;
}

// The long header maps to the same key that Row and the work-list test store the size under. The
// header holding \xFC comes back as Stueckliste, and Werkstoff passes unchanged.
TEST(PartListCsv, ImportMapsTheWrittenHeadersToTheEntryKeys) {
  EXPECT_EQ(kelvrin::ImportKeyFor("Pos"), "POS");
  EXPECT_EQ(kelvrin::ImportKeyFor("Sachnummer / Norm - Kurzbezeichnung"), "Gr\xF6\xDF" "e");
  EXPECT_EQ(kelvrin::ImportKeyFor("St\xFC" "ckliste"), "Stueckliste");
  EXPECT_EQ(kelvrin::ImportKeyFor("Werkstoff"), "Werkstoff");
}

// TextOrder returns indices in sorted order, not the values: {2, 1, 10} gives 1, 2, 0, because '1'
// < '2' byte-wise. 'B' (66) sorts before 'a' (97), and \xFC counts as 252, after 'z' (122).
TEST(PartListSort, TextOrderIsByteWiseWithCaseAndStable) {
  using O = std::vector<int>;
  EXPECT_EQ(kelvrin::TextOrder({"2", "1", "10"}), (O{1, 2, 0})) << "10 before 2";
  EXPECT_EQ(kelvrin::TextOrder({"N", "K", "N", "K"}), (O{1, 3, 0, 2})) << "equal types keep their order";
  EXPECT_EQ(kelvrin::TextOrder({"a", "B"}), (O{1, 0})) << "capitals first";
  EXPECT_EQ(kelvrin::TextOrder({"\xFC", "z"}), (O{1, 0})) << "unsigned bytes";
  const std::string longA = std::string(199, 'x') + "b", longB = std::string(199, 'x') + "a";
  // Both strings are 200 characters and differ only in the last one. Comparing 199 characters
  // leaves them equal, so the stable order keeps index 0 first though it ends in b.
  EXPECT_EQ(kelvrin::TextOrder({longA, longB}), (O{0, 1})) << "only 199 characters compared";
}

TEST(PartListSort, PositionOrderIsNumericAndStable) {
  using O = std::vector<int>;
  // PositionOrder compares numbers, so 10 comes after 2, unlike in TextOrder.
  EXPECT_EQ(kelvrin::PositionOrder({10, 2, 1}), (O{2, 1, 0}));
  EXPECT_EQ(kelvrin::PositionOrder({3, 1, 3, 1}), (O{1, 3, 0, 2}));
  EXPECT_EQ(kelvrin::PositionOrder({}), O{});
}

// Up to 16 entries the standard library's sort is an insertion sort and keeps equal values in order by itself; the
// lists here are longer, so an unstable sort would show.
TEST(PartListSort, LongListsKeepEqualTextsInTheOrderTheyCame) {
  const char* const texts[] = {"N", "K", "T"};
  std::vector<std::string> values;
  // Index i picks texts[(7i + i/5) % 3]: i = 0 gives N, 1 gives K and 2 gives T, so all three
  // texts recur through the 40 values.
  for (int i = 0; i < 40; ++i) values.push_back(texts[(i * 7 + i / 5) % 3]);
  std::vector<int> expected;
  // Collecting the indices of K, then N, then T, each in rising order, gives exactly the stable
  // sorted order.
  for (const char* text : {"K", "N", "T"}) {
    for (int i = 0; i < 40; ++i) {
      if (values[static_cast<std::size_t>(i)] == text) expected.push_back(i);
    }
  }
  EXPECT_EQ(kelvrin::TextOrder(values), expected);
}

// A position that is no number (NaN) keeps its place and nothing passes it: the 13 positions before it and the 26
// after it are each sorted on their own, equal ones in the order they came, though the later ones are smaller.
TEST(PartListSort, APositionThatIsNoNumberSplitsTheListIntoStretchesSortedApart) {
  std::vector<double> values;
  for (int i = 0; i < 13; ++i) values.push_back(110 - i / 2);  // 110 110 109 109 ... 104
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  for (int i = 0; i < 26; ++i) values.push_back(40 - i / 2);  // 40 40 39 39 ... 28 28
  // Index 12 holds the lone 104 and comes first. Each pair, such as 10 and 11 (105), follows in
  // input order, up to 0 and 1 (110). The NaN at 13 stays where it is, then 38 and 39 (28) lead up
  // to 14 and 15 (40).
  const std::vector<int> expected = {12, 10, 11, 8,  9,  6,  7,  4,  5,  2,  3,  0,  1,  13, 38, 39, 36, 37, 34, 35,
                                     32, 33, 30, 31, 28, 29, 26, 27, 24, 25, 22, 23, 20, 21, 18, 19, 16, 17, 14, 15};
  EXPECT_EQ(kelvrin::PositionOrder(values), expected);
}

// The tests delete drive.root() / STCK2.INI to remove what was written as C:\STCK2.INI, so the C:
// paths land under that root.
class WorkList : public ::testing::Test {
 protected:
  qv::test::TempDrive drive;
  const std::string stck = "C:\\STCK.INI";
  const std::string stck2 = "C:\\STCK2.INI";
  // Writes every pair into the STCK.INI section named by the entry number; entries are numbered
  // from 1, as Values reads them.
  void Entry(int section, const std::vector<std::pair<const char*, const char*>>& keys) {
    for (auto [key, value] : keys) WritePrivateProfileStringA(std::to_string(section).c_str(), key, value, stck.c_str());
  }
  // Reads one key from sections 1 to count; "(none)" marks a section without that key.
  std::vector<std::string> Values(const std::string& file, int count, const char* key) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(qv::ReadProfileString(file, std::to_string(i), key, "(none)"));
    return out;
  }
};

TEST_F(WorkList, OneEntryPerPositionValueWithTheFifteenKeys) {
  Entry(1, {{"POS", "2"}, {"Bezeichnung", "Welle"}, {"Gr\xF6\xDF" "e", "M8"}});
  Entry(2, {{"POS", "1"}, {"Bezeichnung", "Schraube"}});
  Entry(3, {{"POS", "1"}, {"Bezeichnung", "Schraube (zweiter Ballon)"}});
  Entry(4, {{"POS", "10"}});
  Entry(5, {{"Bezeichnung", "ohne Position"}});
  Entry(6, {{"POS", "abc"}});
  Entry(7, {{"POS", "0"}});
  Entry(8, {{"POS", "4"}, {"Gesperrt", "1"}});
  Entry(9, {{"POS", "5"}, {"Ebene", "2"}});
  // Entries 1, 2, 4 and 9 remain. Entry 3 repeats position 1 (the first Schraube is kept), 5 has
  // no POS, 6 is no number, 7 is 0 and 8 is locked. The list keeps the input order 2, 1, 10, 5.
  EXPECT_EQ(kelvrin::BuildPositionListFiles(stck, stck2, 9, false), 4);
  EXPECT_EQ(Values(stck2, 4, "POS"), (std::vector<std::string>{"2", "1", "10", "5"}));
  EXPECT_EQ(Values(stck2, 2, "Bezeichnung"), (std::vector<std::string>{"Welle", "Schraube"}));
  // Section 1 had three keys in STCK.INI but gets all fifteen in the list, with the size key sixth
  // and M8 carried over.
  const auto keys = qv::ProfileKeys(stck2, "1");
  ASSERT_EQ(keys.size(), 15u);
  EXPECT_EQ(keys.front(), "Beschreibung");
  EXPECT_EQ(keys[5], "Gr\xF6\xDF" "e");
  EXPECT_EQ(keys.back(), "Anzahl");
  EXPECT_EQ(qv::ReadProfileString(stck2, "1", "Gr\xF6\xDF" "e", ""), "M8");

  // The second build starts with no list file present.
  std::filesystem::remove(drive.root() / "STCK2.INI");
  EXPECT_EQ(kelvrin::BuildPositionListFiles(stck, stck2, 9, true), 3) << "level 2 dropped, no level kept";
}

TEST_F(WorkList, AListTheDiskCannotHoldIsNoList) {
  for (int i = 1; i <= 40; ++i) {
    const std::string position = std::to_string(i);
    Entry(i, {{"POS", position.c_str()}, {"Bezeichnung", "Winkel"}});
  }
  // While fullDisk lives, files are held to 2048 bytes, which the forty entries overflow.
  qv::test::FileSizeLimit fullDisk(2048);
  EXPECT_EQ(kelvrin::BuildPositionListFiles(stck, stck2, 40, false), -1);
  // The failed build leaves no partial list file behind.
  EXPECT_FALSE(std::filesystem::exists(drive.root() / "STCK2.INI"));
}

TEST_F(WorkList, SortsWriteTheListBackInOrder) {
  Entry(1, {{"POS", "2"}, {"Typ", "N"}});
  Entry(2, {{"POS", "10"}, {"Typ", "K"}});
  Entry(3, {{"POS", "1"}, {"Typ", "N"}});
  ASSERT_EQ(kelvrin::BuildPositionListFiles(stck, stck2, 3, false), 3);
  // Removing STCK.INI makes each sort write a fresh file. Every sort reads the unchanged
  // STCK2.INI, whose build order is 2, 10, 1.
  std::filesystem::remove(drive.root() / "STCK.INI");
  ASSERT_TRUE(kelvrin::SortListByPositionFiles(stck2, stck, 3));
  EXPECT_EQ(Values(stck, 3, "POS"), (std::vector<std::string>{"1", "2", "10"}));
  ASSERT_TRUE(kelvrin::SortListByTextFiles(stck2, stck, 3, "POS"));
  // Compared as text, 1 < 10 < 2 byte-wise.
  EXPECT_EQ(Values(stck, 3, "POS"), (std::vector<std::string>{"1", "10", "2"}));
  // By type, K (position 10) leads, and the two N entries keep their build order, 2 before 1.
  ASSERT_TRUE(kelvrin::SortListByTextFiles(stck2, stck, 3, "Typ"));
  EXPECT_EQ(Values(stck, 3, "POS"), (std::vector<std::string>{"10", "2", "1"})) << "N keeps 2 before 1";
}

// A fixed entry for the layout tests: only position and level vary, the level defaults to 1 and
// the quantity is always 3.
EntryText Row(const char* pos, const char* level = "1") {
  return {{"POS", pos}, {"Anzahl", "3"}, {"Einheit", "Stck"}, {"Bezeichnung", "Bolzen"}, {"Norm", "DIN 1"},
          {"Gr\xF6\xDF" "e", "M8"}, {"Ebene", level}, {"Werkstoff", "S235"}};
}

// Returns the first text equal to text, or nullptr; the pointer points into texts and is valid
// only while that vector lives.
const kelvrin::PlacedText* Find(const std::vector<kelvrin::PlacedText>& texts, const std::string& text) {
  for (const auto& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

TEST(FormLayout, UprightSheetsHoldLinesRowsEachAndShowTheSheetCount) {
  kelvrin::FormLayout layout;
  layout.lines = 2;
  kelvrin::TitleBlock title;
  title.name = "Getriebe";
  // Two lines per sheet put rows 1 and 2 on the first sheet and 10 on the second. false picks the
  // upright form, with its origin at 100, 300.
  const auto sheets = kelvrin::LayOutA4Sheets(layout, {Row("1"), Row("2"), Row("10")}, title, false, 100, 300);
  ASSERT_EQ(sheets.size(), 2u);
  // The second sheet's origin lies 230 to the right, at the same height.
  EXPECT_EQ(sheets[1].x0, 330);
  EXPECT_EQ(sheets[1].y0, 300);
  for (int s = 0; s < 2; ++s) {
    // Title block (8), sheet number and count, then the rows.
    EXPECT_EQ(sheets[s].texts[8].text, std::to_string(s + 1));
    EXPECT_EQ(sheets[s].texts[9].text, "2");
    EXPECT_EQ(sheets[s].texts[0].text, "Getriebe");
    EXPECT_EQ(sheets[s].texts[0].style.height, 5.0);
  }
  const auto* ten = Find(sheets[1].texts, "10");
  ASSERT_NE(ten, nullptr);
  // 330 + 1.25: the position column's inset from the second sheet's origin.
  EXPECT_DOUBLE_EQ(ten->x, 100 + 231.25);
  // The text sits below the origin by the 12.69 head, half of an 8.64 row and 1.975 more.
  EXPECT_DOUBLE_EQ(ten->y, 300 - 12.69 - 8.64 * 0.5 - 1.975);
  EXPECT_EQ(ten->style.height, 2.5);
  std::size_t rows = 0;
  // Norm and size share one text, which appears once per row on the first sheet.
  for (const auto& t : sheets[0].texts) rows += t.text == "DIN 1 M8";
  EXPECT_EQ(rows, 2u);
  for (const auto& t : sheets[0].texts) {
    if (t.text == "DIN 1 M8") {
      EXPECT_DOUBLE_EQ(t.x, 100 + 80.6 + 1.25);
    }
  }
  EXPECT_EQ(kelvrin::LayOutA4Sheets(layout, {}, title, false, 0, 0).size(), 1u) << "a form without rows";
}

TEST(FormLayout, AcrossPutsTheQuantityInTheColumnOfTheLevel) {
  kelvrin::FormLayout layout;
  // true picks the across form with the default layout; levels 3 and 7 choose the quantity
  // columns.
  const auto sheets = kelvrin::LayOutA4Sheets(layout, {Row("1", "3"), Row("2", "7")}, {}, true, 0, 0);
  ASSERT_EQ(sheets.size(), 1u);
  std::vector<double> quantities;
  for (const auto& t : sheets[0].texts) {
    // Both rows have quantity 3 and the first has level 3, yet only two texts read 3, and both are
    // quantities.
    if (t.text == "3") quantities.push_back(t.x);
  }
  ASSERT_EQ(quantities.size(), 2u);
  // 35.56 + 1.25 is the level-3 column plus the inset. Level 7, beyond 4, falls back to the column
  // at 10.16.
  EXPECT_DOUBLE_EQ(quantities[0], 35.56 + 1.25) << "Menge3";
  EXPECT_DOUBLE_EQ(quantities[1], 10.16 + 1.25) << "Menge for levels beyond 4";
  EXPECT_NE(Find(sheets[0].texts, "S235"), nullptr) << "material across only";
  // With no rows the across form holds only ten texts, matching the title block, sheet number and
  // count indexed 0 to 9 in the upright test.
  EXPECT_EQ(kelvrin::LayOutA4Sheets(kelvrin::FormLayout{}, {}, {}, true, 0, 0)[0].texts.size(), 10u);
}

TEST(FormLayout, StackedListGrowsUpwardUntilItsRoomIsUsed) {
  kelvrin::FormLayout layout;
  // Height |0 + 12.69 - 30| = 17.31 cut to 17: one row of 8.64.
  auto list = kelvrin::LayOutStackedList(layout, 8.64, {Row("1"), Row("2"), Row("3")}, 10, 0, 30);
  // Only one row fits for three entries, so the list is short of room.
  EXPECT_EQ(list.room, 1);
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_TRUE(list.shortOfRoom);
  // closingY sits one row above the 12.69 head; each further row would lift it by 8.64.
  EXPECT_DOUBLE_EQ(list.closingY, 12.69 + 8.64);
  EXPECT_DOUBLE_EQ(list.rows[0].frameY, 8.64);
  // y is the head plus half a row, less 1.975; x is the origin 10 plus the 1.25 inset.
  EXPECT_DOUBLE_EQ(list.rows[0].texts[0].y, 12.69 + 4.32 - 1.975);
  EXPECT_DOUBLE_EQ(list.rows[0].texts[0].x, 11.25);
  EXPECT_FALSE(list.rows[0].texts[4].sideBlock) << "norm without side block";
  // A limit of 100 leaves |12.69 - 100| = 87.31, cut to 87, which fits ten rows, more than the two
  // entries.
  list = kelvrin::LayOutStackedList(layout, 8.64, {Row("1"), Row("2")}, 0, 0, 100);
  EXPECT_EQ(list.rows.size(), 2u) << "stops after the last entry";
  EXPECT_FALSE(list.shortOfRoom);
  EXPECT_DOUBLE_EQ(list.rows[1].texts[0].y, 12.69 + 4.32 - 1.975 + 8.64);
  // A limit of 5 leaves 7.69, cut to 7, which is less than one row.
  list = kelvrin::LayOutStackedList(layout, 8.64, {Row("1"), Row("2")}, 0, 0, 5);
  EXPECT_EQ(list.rows.size(), 1u) << "one row is drawn even without room";
  // No entries give no rows.
  EXPECT_TRUE(kelvrin::LayOutStackedList(layout, 8.64, {}, 0, 0, 100).rows.empty());
}

}  // namespace
