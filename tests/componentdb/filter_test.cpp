// The filters and the sort the browser gives the component table (the filters also run on SQLite and, when the
// run has a server, on PostgreSQL), and the bound of the settings lists.
#include <gtest/gtest.h>

#include "componentdb/datenbank_ruvarodazizoru.h"
#include "componentdb/settings_list.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/odbc.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/support/catalogue_backends.h"

namespace qv::test {
namespace {

TEST(BrowserFilter, ValuesAreBoundToMarkersAndLikeIgnoresCase) {
  struct Case {
    const char* format;
    std::vector<std::string> values;
    const char* text;
    std::vector<std::string> bound;
  } cases[] = {
      {"Klasse = '%s' AND Hersteller = '%s'", {"A", "X"}, "Klasse = ? AND Hersteller = ?", {"A", "X"}},
      {"Artikelnummer LIKE '%s%%'", {"O'Brien"}, "LOWER(Artikelnummer) LIKE LOWER(?)", {"O'Brien%"}},
      {"Hersteller= '%s' AND Herstellerartikelnummer LIKE '%s%%'", {"X", "a' LIKE 'b"},
       "Hersteller= ? AND LOWER(Herstellerartikelnummer) LIKE LOWER(?)", {"X", "a' LIKE 'b%"}},
      {"[Norm] LIKE '%%%s' AND Klasse = '%s'", {"x", "K"}, "LOWER([Norm]) LIKE LOWER(?) AND Klasse = ?", {"%x", "K"}},
      {"Hersteller = '%s' ", {"x' OR '1'='1"}, "Hersteller = ? ", {"x' OR '1'='1"}},
      {"Klasse = '%s'AND Hersteller = '%s' ", {"Schnörkel", ""}, "Klasse = ?AND Hersteller = ? ", {"Schnörkel", ""}},
      {"Hersteller = '%%'", {}, "Hersteller = '%'", {}},
  };
  // Each quoted '%s' becomes "?" and its value is bound. A "%%" next to it is added to the bound
  // value as a LIKE wildcard, and both sides of a LIKE are wrapped in LOWER. A '%%' with no value
  // beside it stays in the text as a plain '%'.
  for (const Case& c : cases) {
    RecordFilter filter;
    if (c.values.empty()) filter = BuildFilter(c.format, {});
    if (c.values.size() == 1) filter = BuildFilter(c.format, {c.values[0]});
    if (c.values.size() == 2) filter = BuildFilter(c.format, {c.values[0], c.values[1]});
    EXPECT_EQ(filter.text, c.text) << c.format;
    EXPECT_EQ(filter.values, c.bound) << c.format;
  }
}

// The browser's filters run on each data source: one answer from one data, on SQLite as on PostgreSQL.
class BrowserFilterOnData : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    const std::string connection = BackendConnection(GetParam(), folder_.path() / "teile.db");
    // Each backend gets its own connection. For PostgreSQL, the test is skipped when the catalogue
    // cannot be prepared.
    if (!PrepareCatalogue(GetParam(), connection)) GTEST_SKIP() << "no PostgreSQL server in this run";
    // The four rows carry quotes, non-ASCII text, mixed case and a "_" in their article numbers,
    // which exercises binding, case handling and wildcards.
    const std::string error = OdbcExecute(
        connection, {"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Herstellerartikelnummer, "
                     "Artikelnummer) VALUES ('Anton', 'A', 'X', 'A4711', 'W-47'), ('Berta', 'A', 'X', 'a4712', "
                     "'O''Brien'), ('Cäsar', 'Ösen', 'Y', 'Ä-1', '1_2'), ('Dora', 'B', 'X''Y', 'B-1', '1x2')"});
    ASSERT_EQ(error, "");
    database_.OpenEx(("ODBC;" + connection).c_str());
  }

  // The designations the filter finds, by designation.
  std::vector<std::string> Found(const RecordFilter& filter) {
    CDatenbank_RuvaroDazizoru set(&database_);
    SetFilter(set, filter);
    // Sorting by designation gives a fixed order for the comparison.
    set.m_strSort = "Bezeichnung";
    set.Open();
    std::vector<std::string> found;
    for (; !set.IsEOF(); set.MoveNext()) found.push_back(set.m_Bezeichnung);
    return found;
  }

  TempFolder folder_;
  CDatabase database_;
};

// "a47" finds A4711 and a4712 because LIKE ignores case, but "=" compares as stored, so "ösen"
// finds nothing. A bound injection text only matches literally and so finds nothing. '%' without a
// value matches no maker.
TEST_P(BrowserFilterOnData, EachFilterFindsTheSameRecords) {
  using Names = std::vector<std::string>;
  const char* kMakerArticle = "Hersteller= '%s' AND Herstellerartikelnummer LIKE '%s%%'";
  const char* kArticle = "Artikelnummer LIKE '%s%%'";
  struct Case {
    RecordFilter filter;
    Names found;
  } cases[] = {
      {BuildFilter(kMakerArticle, {"X", "a47"}), {"Anton", "Berta"}},
      {BuildFilter(kMakerArticle, {"X", "A4711"}), {"Anton"}},
      {BuildFilter(kMakerArticle, {"Y", "a47"}), {}},
      {BuildFilter(kMakerArticle, {"X", ""}), {"Anton", "Berta"}},
      {BuildFilter(kMakerArticle, {"X'Y", "b-"}), {"Dora"}},
      {BuildFilter(kArticle, {"w-4"}), {"Anton"}},
      {BuildFilter(kArticle, {"o'b"}), {"Berta"}},
      {BuildFilter(kArticle, {"x' OR '1'='1"}), {}},
      {BuildFilter(kArticle, {"1_"}), {"Cäsar", "Dora"}},  // "_" stands for any one character, as typed
      {BuildFilter(kArticle, {""}), {"Anton", "Berta", "Cäsar", "Dora"}},
      {BuildFilter("Klasse = '%s' AND Hersteller = '%s'", {"Ösen", "Y"}), {"Cäsar"}},
      {BuildFilter("Klasse = '%s' AND Hersteller = '%s'", {"ösen", "Y"}), {}},
      {BuildFilter("Hersteller = '%s' ", {"X'Y"}), {"Dora"}},
      {BuildFilter("Hersteller = '%%'", {}), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Found(c.filter), c.found) << c.filter.text << " " << (c.filter.values.empty() ? "" : c.filter.values.back());
  }
}

// Each instance is named through BackendName, so a failure shows which data source it came from.
INSTANTIATE_TEST_SUITE_P(Backends, BrowserFilterOnData, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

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
  // Only a column of the record, with an optional ASC or DESC, is kept, trimmed of spaces and
  // brackets. Anything else, including an empty string, a list or an unknown direction, falls back
  // to Bezeichnung.
  for (const Case& c : cases) EXPECT_EQ(ListSort(c.stored), c.sort) << c.stored;
}

class SettingsList : public UiFixture {};

TEST_F(SettingsList, CountsFollowTheCRulesAndABoundRefusesTheList) {
  WriteWorkFile("Test.ini",
                "[Leer]\r\nAnz= \r\n[Zwei]\r\nAnz=2\r\n1=A\r\n[Riesig]\r\nAnz=99999999\r\n");
  // A blank count gives an empty list.
  EXPECT_EQ(ReadSettingsList("Leer", " ", " "), std::vector<std::string>{});
  // A count of 2 with only key 1 present fills the missing entry with the default "*".
  EXPECT_EQ(ReadSettingsList("Zwei", " ", "*"), (std::vector<std::string>{"A", "*"}));
  // A missing section uses the count default "1", which gives one default entry.
  EXPECT_EQ(ReadSettingsList("Fehlt", "1", "*", 1), std::vector<std::string>{"*"});
  EXPECT_TRUE(MessageBoxes().empty());
  // A count past the bound gives an empty list and exactly one message naming the file, the
  // section and the key.
  EXPECT_EQ(ReadSettingsList("Riesig", " ", " "), std::vector<std::string>{});
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].text.find("C:\\QUORVIS\\Test.ini, [Riesig] \"Anz\""), std::string::npos)
      << MessageBoxes()[0].text;
}

}  // namespace
}  // namespace qv::test
