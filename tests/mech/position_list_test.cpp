// The position dialog's work on "Macros.txt": equal-part keys as section names, the passes, the rows in their
// order with designation and norm, and the views.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mech/positions/position_list.h"
#include "tests/foundation/ui_fixture.h"

namespace position_list_test {
namespace {

constexpr const char* kMacros = "C:\\QUORVIS\\Macros.txt";

class PositionList : public qv::test::UiFixture {
 protected:
  kelvrin::MacrosFile File(const std::string& text) {
    WriteWorkFile("Macros.txt", text);
    return kelvrin::MacrosFile(kMacros);
  }
};

TEST(SectionNames, ValuesCannotBreakTheSectionHead) {
  struct Case {
    const char* text;
    const char* name;
  } cases[] = {
      {"Rohr [DN 50]", "Rohr %5BDN 50%5D"}, {"a=b;c%", "a%3Db%3Bc%25"}, {" Schraube ", "%20Schraube%20"},
      {"x\ty", "x%09y"},                    {"  ", "%20%20"},           {"Mutter M8", "Mutter M8"},
  };
  for (const Case& c : cases) EXPECT_EQ(kelvrin::SectionNameOf(c.text), c.name) << c.text;
}

TEST(DesignationRule, NormIsTakenFromTheDesignationWhenMissing) {
  struct Case {
    const char* designation;
    const char* norm;
    const char* shown;
    const char* shownNorm;
  } cases[] = {
      {"Schraube DIN 912 ISO 4762", "", "Schraube", "ISO 4762"},
      {"Schraube DIN 912", "", "Schraube", "DIN 912"},
      {"Mutter ISO 4032", "", "Mutter", "ISO 4032"},
      {"Schraube DIN 912", "DIN 7984", "Schraube", "DIN 7984"},
      {"A DIN 1", "", "A DIN 1", ""},  // " DIN" at index 1 cuts nothing
      {"Welle", "", "Welle", ""},
  };
  for (const Case& c : cases) {
    const kelvrin::DesignationAndNorm split = kelvrin::SplitDesignation(c.designation, c.norm);
    EXPECT_EQ(split.designation, c.shown) << c.designation;
    EXPECT_EQ(split.norm, c.shownNorm) << c.designation;
  }
}

TEST_F(PositionList, ShortKeyIsTheGroupNameAndBalloonsJoinTheirPart) {
  const auto file = File(
      "[1]\nmacid=3\nName=W1\n[2]\nmacid=7\nName=W1\n[3]\nmacid=9\nName=POSNUM.MAC\n"
      "[4]\nmacid=11\nName=Teil\nBezeichnung=Rohr [DN 50]\n[5]\nmacid=15\nName=Teil\nBezeichnung=Rohr [DN 50]\n"
      "[Anzahl]\nAnzahl=5\n");
  EXPECT_EQ(kelvrin::EqualPartKey(file, 1), "Gleichteil:W1");
  kelvrin::RunEqualPartPass(file, 5);
  EXPECT_EQ(file.Get("Gleichteil:W1", "Anzahlgez"), "2");
  EXPECT_EQ(file.Get("Gleichteil: ", "MacAnzahl"), "") << "a blank key would not read back";
  EXPECT_EQ(file.Get("Gleichteil:%20", "MacAnzahl"), "");
  EXPECT_EQ(file.Get("Gleichteil:POSNUM.MAC", "MacAnzahl"), "1") << "a balloon without lines has its own key";
  EXPECT_EQ(file.Get(3, "Doppel"), "1");
  EXPECT_EQ(file.Get("Gleichteil:Rohr %5BDN 50%5D ", "Anzahlgez"), "") << "the trailing blank is escaped";
  EXPECT_EQ(file.Get("Gleichteil:Rohr %5BDN 50%5D%20", "Anzahlgez"), "2");
  EXPECT_EQ(file.Get("Gleichteil:Rohr %5BDN 50%5D%20", "mac_2"), "15");
  EXPECT_EQ(file.Get(5, "Doppel"), "1");
  EXPECT_EQ(file.Get(4, "Doppel"), "");
}

TEST_F(PositionList, NumberingCountsOnOverEveryUnlockedPartAndStepZeroRepeats) {
  const char* text =
      "[1]\nmacid=1\nName=A1\n[2]\nmacid=2\nName=B1\nGesperrt=1\n[3]\nmacid=3\nName=C1\nPOS=7\n[4]\nmacid=4\n"
      "Name=D1\n[Anzahl]\nAnzahl=4\n";
  auto file = File(text);
  EXPECT_EQ(kelvrin::RunNumberingPass(file, 4, 10, 5, kelvrin::RunEqualPartPass(file, 4)), 3);
  EXPECT_EQ(file.Get(1, "POS"), "10");
  EXPECT_EQ(file.Get(2, "POS"), "") << "locked";
  EXPECT_EQ(file.Get(3, "POS"), "7") << "a number given stays";
  EXPECT_EQ(file.Get(4, "POS"), "20");
  EXPECT_EQ(file.Get(4, "Typ"), "N");
  EXPECT_EQ(file.Get(4, "mac_1"), "4");

  file = File(text);
  kelvrin::RunNumberingPass(file, 4, 3, 0, kelvrin::RunEqualPartPass(file, 4));
  EXPECT_EQ(file.Get(1, "POS"), "3");
  EXPECT_EQ(file.Get(4, "POS"), "3");
}

// A part without a number takes the counter's unless a part of another equal-part key holds it, in the drawing or
// from earlier in the pass; then the next number by the step that none holds. Numbers are compared as numbers; a
// locked part holds its number too; an equal part (here: of the same name) takes the counter's as before.
TEST_F(PositionList, ANewNumberIsNeverOneAPartOfAnotherKeyHolds) {
  struct Case {
    const char* parts;  // in walk order, each "Name", "Name:POS" or "Name:POS!" (locked)
    int start, step;
    const char* numbers;  // each part's "POS" after the pass
  } cases[] = {
      {"A B C:5", 1, 1, "1 2 5"},
      {"A B C:1", 1, 1, "2 3 1"},
      {"G:1 W L L D:3 S S R:4", 1, 1, "1 2 5 4 3 6 7 4"},
      {"A A:1", 1, 1, "1 1"},
      {"A B:2!", 2, 1, "3 2"},
      {"A B:03", 3, 1, "4 03"},
      {"A B C:10", 10, 5, "15 20 10"},
      {"A B:3", 3, 0, "3 3"},
  };
  for (const Case& c : cases) {
    std::string text;
    std::vector<std::string> parts;
    for (std::size_t from = 0; from != std::string::npos;) {
      const std::size_t blank = std::string(c.parts).find(' ', from);
      parts.push_back(std::string(c.parts).substr(from, blank == std::string::npos ? blank : blank - from));
      from = blank == std::string::npos ? blank : blank + 1;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
      std::string part = parts[k];
      const bool locked = part.back() == '!';
      if (locked) part.pop_back();
      const std::size_t colon = part.find(':');
      text += "[" + std::to_string(k + 1) + "]\nmacid=" + std::to_string(k + 1) + "\nName=" + part.substr(0, colon) +
              "\n" + (colon == std::string::npos ? "" : "POS=" + part.substr(colon + 1) + "\n") +
              (locked ? "Gesperrt=1\n" : "");
    }
    const auto file = File(text + "[Anzahl]\nAnzahl=" + std::to_string(parts.size()) + "\n");
    const int count = static_cast<int>(parts.size());
    kelvrin::RunNumberingPass(file, count, c.start, c.step, kelvrin::RunEqualPartPass(file, count));
    std::string numbers;
    for (int k = 1; k <= count; ++k) numbers += (k > 1 ? " " : "") + file.Get(k, "POS");
    EXPECT_EQ(numbers, c.numbers) << c.parts;
  }
}

// The write-back goes through a representative's handles; its equal parts and balloons carry the counts only.
TEST_F(PositionList, OnlyTheRepresentativeTakesTheHandlesOfItsEqualParts) {
  const auto file = File(
      "[1]\nmacid=5\nName=S\nBezeichnung=Schraube\n[2]\nmacid=6\nName=S\nBezeichnung=Schraube\n"
      "[3]\nmacid=7\nName=POSNUM.MAC\nBezeichnung=Schraube\n[4]\nmacid=8\nName=S\nBezeichnung=Schraube\n"
      "[Anzahl]\nAnzahl=4\n");
  kelvrin::RunNumberingPass(file, 4, 1, 1, kelvrin::RunEqualPartPass(file, 4));
  EXPECT_EQ(file.Get(1, "MacAnzahl"), "4");
  EXPECT_EQ(file.Get(1, "Anzahlgez"), "3");
  EXPECT_EQ(file.Get(1, "mac_1"), "5");
  EXPECT_EQ(file.Get(1, "mac_3"), "7") << "the balloon";
  EXPECT_EQ(file.Get(1, "mac_4"), "8");
  for (int equal : {2, 3, 4}) {
    EXPECT_EQ(file.Get(equal, "Doppel"), "1") << equal;
    EXPECT_EQ(file.Get(equal, "MacAnzahl"), "4") << equal;
    EXPECT_EQ(file.Get(equal, "mac_1"), "") << equal;
  }
}

TEST_F(PositionList, RowsSortByNumberKeepingWalkOrderForEqualOnes) {
  const auto file = File(
      "[1]\nName=A\nPOS=10\n[2]\nName=B\nPOS=2.5\n[3]\nName=C\nPOS=10\n[4]\nName=D\nPOS=2.5\nDoppel=1\n"
      "[5]\nName=E\nPOS=1\nGesperrt=1\n[6]\nName=F\nPOS=abc\nAnzahl=4\nAnzahlgez=2\n[Anzahl]\nAnzahl=6\n");
  std::vector<std::string> names;
  for (const auto& row : kelvrin::ReadPositionRows(file, 0)) names.push_back(row.cells[kelvrin::kColDesignation]);
  EXPECT_EQ(names, (std::vector<std::string>{"F", "B", "A", "C"}));
  EXPECT_EQ(file.Get(6, "Anzahl"), "4") << "a quantity given stays without AutoMenge";
  EXPECT_EQ(file.Get(1, "Bezeichnung"), "A") << "the shown designation is written back";
  kelvrin::ReadPositionRows(file, 1);
  EXPECT_EQ(file.Get(6, "Anzahl"), "2");
}

// A "POS" that reads as no number is never passed: the parts before and after it are ordered each among
// themselves.
TEST_F(PositionList, APositionThatIsNoNumberKeepsItsPlace) {
  struct Case {
    std::vector<const char*> positions;  // of the parts A, B, ... in walk order
    const char* order;
  } cases[] = {
      {{"3", "nan", "2", "1"}, "ABDC"},
      {{"nan", "2", "1", "1", "-inf"}, "AECDB"},
      {{"5", "4", "NAN", "3", "nan", "2", "1"}, "BACDEGF"},
      {{"2", "x", "1", "0", "inf", "1e3"}, "BDCAFE"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (std::size_t k = 0; k < c.positions.size(); ++k) {
      text += "[" + std::to_string(k + 1) + "]\nName=" + std::string(1, static_cast<char>('A' + k)) +
              "\nPOS=" + c.positions[k] + "\n";
    }
    const auto file = File(text + "[Anzahl]\nAnzahl=" + std::to_string(c.positions.size()) + "\n");
    std::string order;
    for (const auto& row : kelvrin::ReadPositionRows(file, 0)) order += row.cells[kelvrin::kColDesignation];
    EXPECT_EQ(order, c.order) << c.positions[0] << " " << c.positions[1];
  }
}

// The rows follow the order of all parts: a part the dialog does not show (locked, or an equal part) still keeps
// its place, and its "POS" that reads as no number still keeps the parts before it from those after it.
TEST_F(PositionList, RowsKeepTheOrderOfAllPartsAroundOnesNotShown) {
  struct Part {
    const char* position;
    const char* more;  // further lines of the section
  };
  struct Case {
    std::vector<Part> parts;  // A, B, ... in walk order
    const char* rows;
  } cases[] = {
      {{{"3", ""}, {"nan", "Gesperrt=1\n"}, {"2", ""}, {"1", ""}}, "ADC"},
      {{{"3", ""}, {"nan", "Doppel=1\n"}, {"2", ""}, {"1", ""}}, "ADC"},
      {{{"2", ""}, {"1", "Gesperrt=1\n"}, {"1", ""}, {"0", "Doppel=1\n"}}, "CA"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (std::size_t k = 0; k < c.parts.size(); ++k) {
      text += "[" + std::to_string(k + 1) + "]\nName=" + std::string(1, static_cast<char>('A' + k)) +
              "\nPOS=" + c.parts[k].position + "\n" + c.parts[k].more;
    }
    const auto file = File(text + "[Anzahl]\nAnzahl=" + std::to_string(c.parts.size()) + "\n");
    std::string rows;
    for (const auto& row : kelvrin::ReadPositionRows(file, 0)) rows += row.cells[kelvrin::kColDesignation];
    EXPECT_EQ(rows, c.rows) << c.parts[1].position << " " << c.parts[1].more;
  }
}

TEST_F(PositionList, ADamagedCountReadsOnlyTheSectionsThere) {
  const auto file = File("[1]\nName=A\n[Anzahl]\nAnzahl=2000000000\n");
  EXPECT_EQ(kelvrin::PartCount(file), 2);
  EXPECT_LE(kelvrin::ReadPositionRows(file, 0).size(), 2u);
}

TEST_F(PositionList, ViewsRewriteEveryPart) {
  const auto file = File("[1]\nName=A\nGesperrt=1\n[2]\nName=B\n[Anzahl]\nAnzahl=2\n");
  kelvrin::NumberForStructureView(file, 5, 10);
  EXPECT_EQ(file.Get(1, "POS"), "5");
  EXPECT_EQ(file.Get(2, "POS"), "15");
  EXPECT_EQ(file.Get(2, "Anzahl"), "1");
  EXPECT_EQ(file.Get("Anzahl", "Struktur"), "1");
  kelvrin::ClearForGroupedView(file);
  EXPECT_EQ(file.Get(2, "POS"), "");
  EXPECT_EQ(file.Get(2, "Anzahl"), "0");
  EXPECT_EQ(file.Get("Anzahl", "Struktur"), "0");
}

}  // namespace
}  // namespace position_list_test
