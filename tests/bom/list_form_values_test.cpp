// The list forms' values without a host: the entries chosen for the forms and for the file, the fill fields'
// lines, the number of sheets, the stacked list's stop rule and the list's text file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bom/list_form_values.h"

namespace {

using qv::bom::OutputFilter;

// Tests the list-form helpers on entries built from Shape descriptions. SelectForForms and
// SelectForFile choose entries by group, level, balloon and lock. FillField makes one field's
// lines for a form page from a start index. SheetCount and StackedRowStops size a form and end it,
// and OutputFileHeader and OutputFileLine write the list file. Each entry's position is 10 times
// its 1-based index, so a chosen list is checked through its positions; 20, for example, is the
// second entry.
struct Shape {
  Shape(int g, int l = 1, int16_t b = 0, std::string lock = "") : group(g), level(l), balloon(b), locked(lock) {}
  int group;
  int level;
  int16_t balloon;
  std::string locked;
};

class Entries {
 public:
  // pointers is what the functions take, while owned keeps the same entries alive for the whole
  // test.
  explicit Entries(const std::vector<Shape>& shapes) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      auto entry = std::make_unique<CMyStkListe>();
      entry->groupNo = shapes[i].group;
      entry->level = shapes[i].level;
      entry->isBalloon = shapes[i].balloon;
      entry->locked = shapes[i].locked;
      entry->position = static_cast<float>(10 * (i + 1));
      pointers.push_back(entry.get());
      owned.push_back(std::move(entry));
    }
  }
  // The positions of the entries chosen, in order.
  template <class List>
  static std::vector<int> Positions(const List& list) {
    std::vector<int> positions;
    for (const auto* entry : list) positions.push_back(static_cast<int>(entry->position));
    return positions;
  }
  std::vector<CMyStkListe*> pointers;
  std::vector<std::unique_ptr<CMyStkListe>> owned;
};

TEST(ListFormSelection, OnePerGroupItsFirstThatPasses) {
  // 10 locked and 20 of its group listed; 30 below the outermost level; 40 and 50 a balloon and a part of group 3.
  Entries e({{0, 1, 0, "1"}, {0}, {1, 2}, {2, 1, 1}, {2}, {3}, {3}});
  std::vector<int> reported;
  // The callback receives each chosen entry's 0-based index, so 20, 30, 40 and 60 report as 1, 2,
  // 3 and 5.
  auto forms = qv::bom::SelectForForms(e.pointers, {}, [&](int index) { reported.push_back(index); });
  EXPECT_EQ(Entries::Positions(forms), (std::vector<int>{20, 30, 40, 60}));
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 5}));
  // The first filter flag drops 30, the entry below the outermost level, and the second keeps only
  // the balloon 40.
  EXPECT_EQ(Entries::Positions(qv::bom::SelectForForms(e.pointers, {true, false})), (std::vector<int>{20, 40, 60}));
  EXPECT_EQ(Entries::Positions(qv::bom::SelectForForms(e.pointers, {false, true})), (std::vector<int>{40}));
  // The file leaves balloons out unless only balloons are asked for.
  EXPECT_EQ(Entries::Positions(qv::bom::SelectForFile(e.pointers, {})), (std::vector<int>{20, 30, 50, 60}));
  EXPECT_EQ(Entries::Positions(qv::bom::SelectForFile(e.pointers, {true, false})), (std::vector<int>{20, 50, 60}));
  EXPECT_EQ(Entries::Positions(qv::bom::SelectForFile(e.pointers, {false, true})), (std::vector<int>{40}));
}

// The entries' groups are 2, 0, 1, 0, so group 0's first entry, 20, leads, then 30 and 10. The
// group number decides the order, not the entry order.
TEST(ListFormSelection, FileListsGroupsInTheOrderOfTheirNumbers) {
  Entries e({{2}, {0}, {1}, {0}});
  EXPECT_EQ(Entries::Positions(qv::bom::SelectForFile(e.pointers, {})), (std::vector<int>{20, 30, 10}));
}

class FillFields : public ::testing::Test {
 protected:
  // 25 unlocked group-0 entries, each with quantity 2.5, designation Teil n and S235 in extra
  // field 10.
  FillFields() : e(std::vector<Shape>(25, Shape{0})) {
    for (std::size_t i = 0; i < e.owned.size(); ++i) {
      e.owned[i]->quantity = 2.5f;
      e.owned[i]->designation = "Teil " + std::to_string(i + 1);
      e.owned[i]->SetExtraField(10, "S235");
    }
    titles[qv::bom::kTitleChecker] = "Meier";
    titles[qv::bom::kTitleSheet] = "3";
    titles[qv::bom::kTitleSheets] = "3";
  }
  qv::bom::FilledField Fill(const std::string& keyword, int start, int rows = 10) {
    // Extra field 9 is named IDNR and field 10 Werkstoff, so the keyword Werkstoff reads field 10.
    return qv::bom::FillField(keyword, e.pointers, start, rows, {{9, "IDNR"}, {10, "Werkstoff"}}, titles);
  }
  Entries e;
  qv::bom::TitleTexts titles;
};

// From start 20 with 10 rows, only entries 21 to 25 remain, so POS lists 210 to 250 and nextIndex
// stops at 25. An unknown keyword still gives one blank line per entry: from 23 that is two.
TEST_F(FillFields, RowsFromTheStartUpToTheRowsPerForm) {
  qv::bom::FilledField pos = Fill("POS", 20);
  EXPECT_EQ(pos.lines, (std::vector<std::string>{"POS", "210", "220", "230", "240", "250"}));
  EXPECT_EQ(pos.nextIndex, 25);
  EXPECT_EQ(Fill("Anzahl", 0).lines[1], "2") << "no decimals, rounded";
  EXPECT_EQ(Fill("Werkstoff", 0).lines.size(), 11u);
  EXPECT_EQ(Fill("Werkstoff", 0).nextIndex, 10);
  EXPECT_EQ(Fill("Bezeichnung", 9, 1).lines, (std::vector<std::string>{"Bezeichnung", "Teil 10"}));
  EXPECT_EQ(Fill("Unbekannt", 23).lines, (std::vector<std::string>{"Unbekannt", " ", " "}));
  EXPECT_EQ(Fill("pos", 0).lines[1], " ") << "keywords compare with case";
}

// Numbers without decimals as "%.0f" writes them: halves to the even neighbour, a negative zero with its sign.
TEST_F(FillFields, NumbersRoundAsPrintfRoundsThem) {
  struct Case {
    float quantity;
    const char* shown;
  } cases[] = {{0.5f, "0"}, {1.5f, "2"}, {3.5f, "4"}, {2.49f, "2"}, {-0.4f, "-0"}, {-2.5f, "-2"},
               {1.0e9f, "1000000000"}, {16777217.0f, "16777216"}};
  // 16777217 cannot be held in a float and is stored as 16777216 before it is printed.
  for (const Case& c : cases) {
    e.owned[0]->quantity = c.quantity;
    EXPECT_EQ(Fill("Anzahl", 0, 1).lines[1], c.shown) << c.quantity;
  }
}

// A title keyword gives one value from titles rather than one per entry, yet it still moves
// nextIndex from 0 to 10. From 25 no entry is left, so no value follows, and a start of 30 stays
// at 30.
TEST_F(FillFields, TitlesShowOneValueAndNothingWithoutEntries) {
  EXPECT_EQ(Fill("Prüfer", 0).lines, (std::vector<std::string>{"Prüfer", "Meier"}));
  EXPECT_EQ(Fill("Prüfer", 0).nextIndex, 10);
  EXPECT_EQ(Fill("vBl", 25).lines, (std::vector<std::string>{"vBl"})) << "no entry listed, no value";
  EXPECT_EQ(Fill("Blatt", 30).nextIndex, 30);
}

// With start -1, a title keyword still shows its value, while an entry keyword or an unknown one
// gives only its own name.
TEST_F(FillFields, HeaderBeforeTheFirstEntryFillsOnlyTitles) {
  EXPECT_EQ(Fill("Blatt", -1).lines, (std::vector<std::string>{"Blatt", "3"}));
  EXPECT_EQ(Fill("POS", -1).lines, (std::vector<std::string>{"POS"}));
  EXPECT_EQ(Fill("Unbekannt", -1).lines, (std::vector<std::string>{"Unbekannt"}));
}

TEST(ListFormSheets, SheetsAndStackedStop) {
  struct Case {
    int n, rows, sheets;
  } cases[] = {{25, 10, 3}, {20, 10, 2}, {0, 10, 0}, {1, 28, 1}, {5, 0, 0}};
  // SheetCount rounds up: 25 entries at 10 rows make 3 sheets and 20 make 2, while no entries or
  // zero rows make 0.
  for (const Case& c : cases) EXPECT_EQ(qv::bom::SheetCount(c.n, c.rows), c.sheets) << c.n << " " << c.rows;
  // Rows downwards from 95 in steps of 5 with the height point at 80: 75 is the last.
  EXPECT_FALSE(qv::bom::StackedRowStops(75, 80, -5));
  EXPECT_TRUE(qv::bom::StackedRowStops(70, 80, -5));
  // Going upward in steps of 5 toward 120, the stop falls between 115 and 116.
  EXPECT_FALSE(qv::bom::StackedRowStops(115, 120, 5));
  EXPECT_TRUE(qv::bom::StackedRowStops(116, 120, 5));
}

// With ';' the numbers get six decimals and a decimal comma, and with ',' a decimal point. Extra
// field 10 lands in the seventh column, field 20 is never written, and every empty column still
// gets its separator, the last one included.
TEST(ListFile, HeaderAndLinesWithTheirSeparators) {
  EXPECT_EQ(qv::bom::OutputFileHeader(';'),
            "POS;Anzahl;Einheit;Bezeichnung;Norm;IDNR;Werkstoff;Gewicht;Bemerkung;Zeichnung;Stueckliste\n");
  CMyStkListe entry;
  entry.position = 10;
  entry.quantity = 2;
  entry.unit = "Stck";
  entry.designation = "M 8.8";
  entry.norm = "DIN 933";
  entry.SetExtraField(10, "8.8");
  entry.SetExtraField(20, "never written");
  EXPECT_EQ(qv::bom::OutputFileLine(entry, ';'), "10,000000;2,000000;Stck;M 8.8;DIN 933;;8.8;;;;;\n");
  EXPECT_EQ(qv::bom::OutputFileLine(entry, ','), "10.000000,2.000000,Stck,M 8.8,DIN 933,,8.8,,,,,\n");
  entry.unit = "m.";
  // With ';' a point in the unit also becomes a comma, though the designation's points stay.
  EXPECT_EQ(qv::bom::OutputFileLine(entry, ';').substr(0, 24), "10,000000;2,000000;m,;M ") << "the unit's point too";
}

// A field holding the separator or a quote is quoted, with its inner quotes doubled. Rohr 21,3x2
// is quoted only under ',', and with ';' the text a;b with its line break is quoted. The first 23
// characters are the two numbers and the unit.
TEST(ListFile, FieldsThatWouldSplitTheLineAreQuoted) {
  CMyStkListe entry;
  entry.unit = "Stck";
  entry.designation = "Rohr 21,3x2";
  entry.norm = "Rohr \"1/2\"";
  EXPECT_EQ(qv::bom::OutputFileLine(entry, ','),
            "0.000000,0.000000,Stck,\"Rohr 21,3x2\",\"Rohr \"\"1/2\"\"\",,,,,,,\n");
  EXPECT_EQ(qv::bom::OutputFileLine(entry, ';'), "0,000000;0,000000;Stck;Rohr 21,3x2;\"Rohr \"\"1/2\"\"\";;;;;;;\n");
  entry.designation = "a;b\nc";
  EXPECT_EQ(qv::bom::OutputFileLine(entry, ';').substr(23, 8), "\"a;b\nc\";");
}

}  // namespace
