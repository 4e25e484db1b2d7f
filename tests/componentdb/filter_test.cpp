// The filters and the sort the browser gives the component table, and the bound of the settings lists.
#include <gtest/gtest.h>

#include "componentdb/datenbank_ruvarodazizoru.h"
#include "componentdb/settings_list.h"
#include "platform/message_box.h"
#include "tests/foundation/ui_fixture.h"

namespace qv::test {
namespace {

TEST(BrowserFilter, ValuesGoInQuotedWithTheirApostrophesDoubledAndLikeIgnoresCase) {
  struct Case {
    const char* format;
    std::vector<std::string> values;
    const char* filter;
  } cases[] = {
      {"Klasse = '%s' AND Hersteller = '%s'", {"A", "X"}, "Klasse = 'A' AND Hersteller = 'X'"},
      {"Artikelnummer LIKE '%s%%'", {"O'Brien"}, "LOWER(Artikelnummer) LIKE LOWER('O''Brien%')"},
      {"Hersteller= '%s' AND Herstellerartikelnummer LIKE '%s%%'", {"X", "a' LIKE 'b"},
       "Hersteller= 'X' AND LOWER(Herstellerartikelnummer) LIKE LOWER('a'' LIKE ''b%')"},
      {"[Norm] LIKE '%%%s' AND Klasse = '%s'", {"x", "K"}, "LOWER([Norm]) LIKE LOWER('%x') AND Klasse = 'K'"},
      {"Hersteller = '%s' ", {"x' OR '1'='1"}, "Hersteller = 'x'' OR ''1''=''1' "},
      {"Klasse = '%s'AND Hersteller = '%s' ", {"Schnörkel", ""}, "Klasse = 'Schnörkel'AND Hersteller = '' "},
  };
  for (const Case& c : cases) {
    std::string filter;
    if (c.values.size() == 1) filter = BuildFilter(c.format, {c.values[0]});
    if (c.values.size() == 2) filter = BuildFilter(c.format, {c.values[0], c.values[1]});
    EXPECT_EQ(filter, c.filter) << c.format;
  }
}

TEST(BrowserSort, OnlyAColumnNameWithAnOptionalDirection) {
  struct Case {
    const char* stored;
    const char* sort;
  } cases[] = {
      {"Bezeichnung", "Bezeichnung"},
      {"Preis DESC", "Preis DESC"},
      {" artikelnummer asc ", "artikelnummer asc"},
      {"[Norm]", "Norm"},
      {"", "Bezeichnung"},
      {"Bezeichnung; DROP TABLE Baugruppen", "Bezeichnung"},
      {"Bezeichnung DESC, ID", "Bezeichnung"},
      {"Reserve", "Bezeichnung"},  // a column of the table, but none of the record's
      {"Preis DOWN", "Bezeichnung"},
  };
  for (const Case& c : cases) EXPECT_EQ(ListSort(c.stored), c.sort) << c.stored;
}

class SettingsList : public UiFixture {};

TEST_F(SettingsList, CountsFollowTheCRulesAndABoundRefusesTheList) {
  WriteWorkFile("Test.ini",
                "[Leer]\r\nAnz= \r\n[Zwei]\r\nAnz=2\r\n1=A\r\n[Riesig]\r\nAnz=99999999\r\n");
  EXPECT_EQ(ReadSettingsList("Leer", " ", " "), std::vector<std::string>{});
  EXPECT_EQ(ReadSettingsList("Zwei", " ", "*"), (std::vector<std::string>{"A", "*"}));
  EXPECT_EQ(ReadSettingsList("Fehlt", "1", "*", 1), std::vector<std::string>{"*"});
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(ReadSettingsList("Riesig", " ", " "), std::vector<std::string>{});
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].text.find("C:\\QUORVIS\\Test.ini, [Riesig] \"Anz\""), std::string::npos)
      << MessageBoxes()[0].text;
}

}  // namespace
}  // namespace qv::test
