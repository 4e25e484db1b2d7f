// A view's columns written anew: each column's settings go with its field, a removed one's go, a new one's start
// empty, and the sort keys follow their columns.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bom/view_columns.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace view_columns_test {
namespace {

using qv::bom::StoreViewColumns;
using qv::bom::StoredViewColumns;

constexpr const char* kDbIni = "C:\\QUORVIS\\db.ini";

class ViewColumns : public qv::test::UiFixture {
 protected:
  std::string Key(const std::string& key) { return qv::ReadProfileString(kDbIni, "View_V", key, "(none)"); }
};

TEST_F(ViewColumns, SettingsFollowTheirFieldsAndSortKeysTheirColumns) {
  // Columns 0, 7, 9, 10 with a setting each; sort keys on 9, 10 and the appended lock column after them.
  const std::string before =
      "[View_V]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=10\r\nBreite_1=11\r\nBreite_3=33\r\nFilter_3=rot\r\n"
      "filtertyp_3=<>\r\nFilter_4=5\r\nBreiteStrukturBaum_4=44\r\nMultisort1=2\r\nMultisort2=3\r\nMultisort3=4\r\n"
      "Zebra=0\r\n";
  struct Case {
    const char* what;
    std::vector<std::optional<int>> fields;
    int count;
    std::vector<std::pair<const char*, const char*>> keys;
  } cases[] = {
      {"9 first, 10 out, 8 new", {9, 7, 0, 8}, 4,
       {{"1", "9"}, {"Breite_1", "33"}, {"Filter_1", "rot"}, {"FilterTyp_1", "<>"}, {"Breite_3", "11"},
        {"Filter_4", "(none)"}, {"Breite_4", "(none)"}, {"BreiteStrukturBaum_4", "(none)"}, {"4", "8"},
        {"Multisort1", "0"}, {"Multisort2", "-1"}, {"Multisort3", "4"}, {"Zebra", "0"}}},
      {"a row without a field keeps its place, the last with one counts", {std::nullopt, 10, std::nullopt}, 2,
       {{"1", "(none)"}, {"2", "10"}, {"Filter_2", "5"}, {"BreiteStrukturBaum_2", "44"}, {"Breite_1", "(none)"},
        {"Multisort2", "1"}, {"Multisort3", "2"}, {"Multisort1", "-1"}}},
      {"emptied", {}, 0, {{"1", "(none)"}, {"Filter_3", "(none)"}, {"Multisort1", "-1"}, {"Multisort3", "0"}}},
  };
  for (const Case& c : cases) {
    WriteWorkFile("db.ini", before);
    EXPECT_EQ(StoreViewColumns(kDbIni, "V", c.fields), c.count) << c.what;
    for (const auto& [key, value] : c.keys) EXPECT_EQ(Key(key), value) << c.what << ": " << key;
  }
}

TEST_F(ViewColumns, StoredColumnsTellAMissingKeyFromField0) {
  WriteWorkFile("db.ini", "[View_V]\r\nAnz=3\r\n1=0\r\n3=7\r\n");
  EXPECT_EQ(StoredViewColumns(kDbIni, "V"), (std::vector<std::optional<int>>{0, std::nullopt, 7}));
}

}  // namespace
}  // namespace view_columns_test
