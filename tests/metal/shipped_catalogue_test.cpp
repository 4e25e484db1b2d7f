// The shipped component database and decorative bars, reached as a fresh work folder seeded from data/ reaches
// them: the data source by name, the picker over it, and its macro files placed into a grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostapi/binding.h"
#include "metal/zierstab_placement.h"
#include "metal/zierstabauswahl.h"
#include "platform/app.h"
#include "platform/odbc.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace {

// The hand-over file as a path relative to the current folder; the picker run writes it and the
// profile reads below read it back through this same path.
constexpr const char* kHandOver = ".\\kelvrin\\Zierstabuebergabe.ini";

// Binds the host callbacks to this fixture's test host for the fixture's lifetime and names the
// application's settings file.
class ShippedCatalogue : public qv::test::E2eHostTest {
 protected:
  ShippedCatalogue() {
    // The context handed along with every callback is the test host's address, which
    // TestHost::Callback is given back on each call.
    BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host()));
    app_.profileName = "C:\\QUORVIS\\Strevo.ini";
  }
  // Rebinding to NullHostCallback before the host goes away keeps any later callback from reaching
  // a host that no longer exists.
  ~ShippedCatalogue() override { BindHost(&NullHostCallback, 0); }

  // scope_ is built from &app_, so app_ must stay declared first: members are initialised in
  // declaration order.
  CWinApp app_{"Strevo"};
  AfxModuleScope scope_{&app_};
};

TEST_F(ShippedCatalogue, TheDataSourceIsFoundByNameInAFreshWorkFolder) {
  // The component database is reached only through its data source name, so this fails if the work
  // folder's set-up does not register that name.
  const qv::OdbcTable all = qv::OdbcQuery("ODBC;DSN=Quor_RuvaroDazizoru", "SELECT Datei FROM Baugruppen");
  ASSERT_TRUE(all.ok) << all.error << " (the component database's spelling of the name)";
  // Seven articles are shipped; a nonzero Insert result for each row's Datei counts as its macro
  // file being there.
  ASSERT_EQ(all.rows.size(), 7u);
  for (const auto& row : all.rows) {
    EXPECT_NE(host().Insert("C:\\QUORVIS\\Mac\\" + row[0]), 0) << "every article's macro file is shipped: " << row[0];
  }
  const qv::OdbcTable bars = qv::OdbcQuery(kZierstabConnection, kZierstabQuery);
  ASSERT_TRUE(bars.ok) << bars.error;
  EXPECT_EQ(bars.rows.size(), 2u) << "the locked bar and the other type are not listed";
  EXPECT_EQ(bars.columns.size(), 37u);
}

TEST_F(ShippedCatalogue, PickedBarsArePlacedIntoAGrid) {
  // Row 0 is picked and its designation checked, 1 and 3 go into the two arrangement fields, and
  // 4059 is clicked before OK; that button is what writes Ausrichtung 2 below.
  Script(R"({"steps": [{"dialog": 4014, "actions": [
      {"select": 4057, "row": 0}, {"expect": 4001, "text": "Zierstab Bl\u00fcte"},
      {"set": 4011, "text": "1"}, {"set": 4012, "text": "3"}, {"click": 4059}, {"ok": true}]}]})");
  ChooseDecorativeBars();
  EXPECT_EQ(qv::ProfileKeys(kHandOver, "Uebergabe").size(), 28u);
  EXPECT_EQ(qv::ReadProfileString(kHandOver, "Uebergabe", "Datei", ""), "C:\\QUORVIS\\Mac\\zierstab_bluete.mac");
  // A computed value, written with six decimals in %f form rather than copied from the database
  // text.
  EXPECT_EQ(qv::ReadProfileString(kHandOver, "Uebergabe", "StabDY", ""), "350.000000");
  EXPECT_EQ(qv::ReadProfileString(kHandOver, "Anordnung", "Ausrichtung", ""), "2");

  // One grid group holding one marker whose axis runs from (60, 40) to (60, 760), so the axis
  // middle is at y 400.
  WriteWorkFile("gitter.qvd",
                "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Gitterfeld\"\n"
                "  group a=1,0,1,1,0,0 \"??Hilfsstab\"\n    line a=1,0,1,1,0,0 x1=60 y1=40 x2=60 y2=760\n"
                "  end a=1,0,1,1,0,0\nend a=1,0,1,1,0,0\n");
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\gitter.qvd"));
  const int32_t grid = host().drawing().Handles().front();
  // Reading loads the hand-over state that the completion then places, so it must come first.
  ReadDecorativeBars(GridGenerator::Straight);
  CompleteDecorativeBars(GridGenerator::Straight, grid);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(dump.find("??Hilfsstab"), std::string::npos);
  EXPECT_NE(dump.find("\"zierstab_bluete.mac\"\n    info \"Bezeichnung:Zierstab Bl\xC3\xBCte\""), std::string::npos)
      << "the dump shows the OEM entries in UTF-8";
  // The bar's lower line starts at the axis middle shifted down by StabDY: (60, 400 - 350).
  EXPECT_NE(dump.find("line a=1,0,1,1,0,0 x1=60 y1=50 x2=60 y2=340"), std::string::npos) << dump;
}

}  // namespace
