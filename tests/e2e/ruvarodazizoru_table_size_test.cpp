// Ruvarodazizoru.dll loaded by the stand-in host: "103" against a component table ten times larger holds as many
// rows. It opens the table whole before it looks each group's article up; its record set walks the result as the
// data source hands it over, so what it keeps follows the drawing's groups, not the table. On SQLite, and on
// PostgreSQL when the run has a server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recordset.h"
#include "tests/e2e/ruvarodazizoru_database.h"

namespace qv::test {
namespace ruvarodazizoru_table_size_test {
namespace {

constexpr const char* kSettings = "[Standards]\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n";
constexpr int kGroups = 10;

class RuvarodazizoruTableSize : public RuvarodazizoruDatabaseTest, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    if (!PrepareDatabase(kSettings, {}, GetParam())) GTEST_SKIP() << "no PostgreSQL server in this run";
    // The drawing: groups placed from "H-1.mac" .. "H-10.mac", each with an old designation.
    std::string drawing = "quorvis-drawing 1\nelements\n";
    for (int k = 1; k <= kGroups; ++k) {
      drawing += "group a=1,0,1,1,0,0 \"H-" + std::to_string(k) + ".mac\"\n  info \"Bezeichnung:alt\"\n"
                 "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=10\nend a=1,0,1,1,0,0\n";
    }
    WriteWorkFile("teile.qvd", drawing);
  }

  // The table holds the articles "H-1" .. "H-<articles>", designed "Bauteil <n>".
  void FillTable(int articles) {
    std::string rows;
    for (int n = 1; n <= articles; ++n) {
      rows += (n == 1 ? "" : ", ") + std::string("('Bauteil ") + std::to_string(n) + "', 'X', 'H-" +
              std::to_string(n) + "', 0)";
    }
    Run({"DELETE FROM Baugruppen",
         "INSERT INTO Baugruppen (Bezeichnung, Hersteller, Herstellerartikelnummer, gesperrt) VALUES " + rows});
  }

  // Runs "103" on the drawing as loaded; the most rows the record sets held meanwhile.
  long UpdateHolding() {
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.qvd"), 1);
    host().ClearCalls();
    ResetRecordRowsHeldPeak();
    EXPECT_EQ(host().Execute("CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 103"), 0);
    int updated = 0;
    for (const HostCall& call : host().Calls()) {
      updated += call.code == 11 && call.args.find("Bauteil") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(updated, kGroups) << "each group's designation shown as it is updated";
    return RecordRowsHeldPeak();
  }
};

TEST_P(RuvarodazizoruTableSize, TheArticleUpdateHoldsAsManyRowsAgainstATableTenTimesLarger) {
  FillTable(100);
  const long small = UpdateHolding();
  FillTable(1000);
  const long large = UpdateHolding();
  EXPECT_EQ(large, small);
  EXPECT_LE(large, 2) << "the record the walk stands on and the one read ahead";
}

INSTANTIATE_TEST_SUITE_P(Backends, RuvarodazizoruTableSize, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace ruvarodazizoru_table_size_test
}  // namespace qv::test
