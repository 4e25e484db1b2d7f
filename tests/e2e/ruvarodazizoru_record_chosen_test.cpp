// Ruvarodazizoru.dll loaded by the stand-in host, on SQLite and, when the run has a server, on PostgreSQL: the
// browser's record actions take the record the user sees chosen. A record stored as new, or stored as changed, is
// then the one shown, so that the next change, removal or basket item takes it and leaves the record it was made
// from as it was; after a removal no record is shown, and the actions that take one store nothing and say so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/e2e/ruvarodazizoru_database.h"

namespace qv::test {
namespace ruvarodazizoru_record_chosen_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100";
constexpr const char* kBasketFile = "C:\\QUORVIS\\kelvrin\\warenkorb.ini";

// Class "Ösen" of maker X, listed by designation: row 0 "Augenschraube" (B-12), row 1 "Hängeöse rechts" (A4711).
constexpr const char* kSettings =
    "[Standards]\r\nPfad=c:\\QZR\\MAC\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=1\r\n1=Ösen\r\n"
    "[Last]\r\nKlasse=Ösen\r\nHersteller=X\r\n";

using Rows2 = std::vector<std::vector<std::string>>;

std::string Item(int item) { return R"({"toolbar": 15046, "item": )" + std::to_string(item) + "}"; }
// Texts of the script in UTF-8, written here in the Windows code page.
std::string Text(const std::string& text) { return nlohmann::json(AnsiToUtf8(text)).dump(); }
std::string Set(int id, const std::string& text) {
  return "{\"set\": " + std::to_string(id) + ", \"text\": " + Text(text) + "}";
}
std::string Expect(int id, const std::string& text) {
  return "{\"expect\": " + std::to_string(id) + ", \"text\": " + Text(text) + "}";
}
// The values shown stored as a new record under another designation and maker's article number (toolbar item 4).
std::string Copy(const std::string& designation, const std::string& number) {
  return Set(15002, designation) + ", " + Set(15005, number) + ", " + Item(4) + ", " + Expect(15005, number);
}
constexpr const char* kShowA4711 = R"({"select": 15001, "row": 1})";

class RuvarodazizoruRecordChosen : public RuvarodazizoruDatabaseTest, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    if (!PrepareDatabase(kSettings, {}, GetParam())) GTEST_SKIP() << "no PostgreSQL server in this run";
    Reset();
  }

  // The two components alone in the table, and no basket.
  void Reset() {
    Run({"DELETE FROM Baugruppen",
         "INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Herstellerartikelnummer, Bemerkung, Datei, "
         "gesperrt) VALUES ('Hängeöse rechts', 'Ösen', 'X', 'A4711', 'für Tests', '\\Gitter\\X.mac', 0)",
         "INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Herstellerartikelnummer, Bemerkung, Datei, "
         "gesperrt) VALUES ('Augenschraube', 'Ösen', 'X', 'B-12', '', 'd:\\Teile\\Y.mac', 0)"});
    std::filesystem::remove(work() / "kelvrin" / "warenkorb.ini");
    ClearMessageBoxes();
  }

  // Runs "100" with the user's actions in the browser, which is cancelled at the end.
  void Browse(const std::string& actions) {
    Script(("{\"steps\": [{\"dialog\": 15000, \"actions\": [" + actions + "]}]}").c_str());
    Events().Clear();
    host().Execute(kCall);
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
    EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
  }

  std::string IdOf(const std::string& number) {
    const Rows2 rows = Rows("SELECT ID FROM Baugruppen WHERE Herstellerartikelnummer = '" + number + "'");
    return rows.size() == 1 ? rows[0][0] : "(" + std::to_string(rows.size()) + " records)";
  }

  // Every record in the order stored: maker's article number, designation, remark, locked.
  Rows2 Table() {
    return Rows("SELECT Herstellerartikelnummer, Bezeichnung, Bemerkung, gesperrt FROM Baugruppen ORDER BY ID");
  }

  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

const std::vector<std::string> kA4711 = {"A4711", "Hängeöse rechts", "für Tests", "0"};
const std::vector<std::string> kB12 = {"B-12", "Augenschraube", "", "0"};

// A4711 shown, copied, then the follow-up actions: they take the copy, and A4711 keeps its record and identifier.
TEST_P(RuvarodazizoruRecordChosen, TheActionsAfterStoringAsNewTakeTheNewRecord) {
  struct Case {
    const char* what;
    std::string actions;
    Rows2 table;
  } cases[] = {
      {"a change of the copy",
       Copy("Hängeöse Kopie", "A4711-K") + ", " + Set(15021, "geändert") + ", " + Item(3),
       {kA4711, kB12, {"A4711-K", "Hängeöse Kopie", "geändert", "0"}}},
      {"two copies in a row, then a change",
       Copy("Hängeöse Kopie", "A4711-K") + ", " + Copy("Hängeöse Kopie 2", "A4711-K2") + ", " +
           Set(15021, "geändert") + ", " + Item(3),
       {kA4711, kB12, {"A4711-K", "Hängeöse Kopie", "für Tests", "0"},
        {"A4711-K2", "Hängeöse Kopie 2", "geändert", "0"}}},
      {"a removal of the copy", Copy("Hängeöse Kopie", "A4711-K") + ", " + Item(2) + R"(, {"message": "yes"})",
       {kA4711, kB12}},
      // Not listed, yet named by the identifier field.
      {"a change of a locked copy",
       R"({"check": 15018, "value": true}, )" + Copy("Hängeöse Kopie", "A4711-K") + R"(, {"expect": 15001, "rows": 2}, )" +
           Set(15021, "geändert") + ", " + Item(3),
       {kA4711, kB12, {"A4711-K", "Hängeöse Kopie", "geändert", "1"}}},
  };
  for (const Case& c : cases) {
    Reset();
    const std::string original = IdOf("A4711");
    Browse(std::string(kShowA4711) + ", " + c.actions);
    EXPECT_EQ(Table(), c.table) << c.what;
    EXPECT_EQ(IdOf("A4711"), original) << c.what;
    const bool removes = c.actions.find(Item(2)) != std::string::npos;
    EXPECT_EQ(MessageTexts().size(), removes ? 1u : 0u) << c.what << ": the question to remove alone";
  }
}

// The basket item of the copy names the copy's record.
TEST_P(RuvarodazizoruRecordChosen, TheBasketAfterStoringAsNewTakesTheNewRecord) {
  Browse(std::string(kShowA4711) + ", " + Copy("Hängeöse Kopie", "A4711-K") + ", " + Item(9));
  EXPECT_EQ(ReadProfileString(kBasketFile, "Warenkorb", "Anz", ""), "1");
  EXPECT_EQ(ReadProfileString(kBasketFile, "Warenkorb", "ID_1", ""), IdOf("A4711-K"));
  EXPECT_EQ(ReadProfileString(kBasketFile, "Warenkorb", "HerstellerArtnr_1", ""), "A4711-K");
  EXPECT_EQ(ReadProfileString(kBasketFile, "Warenkorb", "Bezeichnung_1", ""), "Hängeöse Kopie");
  EXPECT_TRUE(MessageBoxes().empty());
}

// After a change the stored record is shown and chosen with its new identifier, so a second change reaches the
// same component.
TEST_P(RuvarodazizoruRecordChosen, TwoChangesInARowReachTheSameComponent) {
  const std::string original = IdOf("A4711");
  Browse(Expect(15005, "B-12") + ", " + Set(15021, "erste") + ", " + Item(3) + ", " + Expect(15005, "B-12") + ", " +
         Expect(15021, "erste") + ", " + Set(15021, "zweite") + ", " + Item(3) + ", " + Expect(15021, "zweite"));
  EXPECT_EQ(Table(), (Rows2{kA4711, {"B-12", "Augenschraube", "zweite", "0"}}));
  EXPECT_EQ(IdOf("A4711"), original);
  EXPECT_TRUE(MessageBoxes().empty());
}

// After "Löschen" the favourites, the basket, "Änderung sichern" and "Löschen" store nothing and say why; the
// fields keep the removed values, which "Speichern Neu" stores again.
TEST_P(RuvarodazizoruRecordChosen, AfterARemovalNoRecordIsShown) {
  Browse(std::string(kShowA4711) + ", " + Item(2) + R"(, {"message": "yes"}, )" + Expect(15026, "") + ", " +
         Item(12) + R"(, {"message": "ok"}, )" + Item(9) + R"(, {"message": "ok"}, )" + Item(3) +
         R"(, {"message": "ok"}, )" + Item(2) + R"(, {"message": "ok"})");
  EXPECT_EQ(Table(), Rows2{kB12});
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "warenkorb.ini"));
  const std::string none = "Es wird kein Datensatz angezeigt!";
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                "Wollen Sie wirklich diesen Datensatz löschen?\nDieser Schritt kann nicht rückgängig gemacht werden!",
                none, none, " Der Datensatz wurde noch nicht mit \"Speichern neu\" angelegt! ", none}));

  Reset();
  Browse(std::string(kShowA4711) + ", " + Item(2) + R"(, {"message": "yes"}, )" + Item(4));
  EXPECT_EQ(Rows("SELECT Herstellerartikelnummer, Bemerkung FROM Baugruppen ORDER BY ID"),
            (Rows2{{"B-12", ""}, {"A4711", "für Tests"}}));
}

// A component table with an insert trigger that writes a history row into a table of its own, counted from 1: the
// history's first number is the identifier of "Hängeöse rechts". The record stored as new is still the one the next
// change or removal takes, and every other record stays as it was.
TEST_P(RuvarodazizoruRecordChosen, AnInsertTriggerOfTheTableLeavesTheOtherRecordsAlone) {
  // As the user does it, without looking at the fields in between.
  const std::string storeAsNew = Set(15002, "NEU") + ", " + Set(15005, "A4711-N") + ", " + Item(4);
  struct Case {
    const char* what;
    std::string actions;
    Rows2 table;
  } cases[] = {
      {"a change after storing as new", storeAsNew + ", " + Set(15002, "GEÄNDERT") + ", " + Item(3),
       {kA4711, kB12, {"A4711-N", "GEÄNDERT", "für Tests", "0"}}},
      {"a removal after storing as new", storeAsNew + ", " + Item(2) + R"(, {"message": "yes"})", {kA4711, kB12}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PrepareDatabase(kSettings, {}, GetParam()));  // the identifiers count from 1 again
    Reset();
    Run(HistoryTrigger(GetParam()));
    ASSERT_EQ(IdOf("A4711"), "1");
    Browse(std::string(kShowA4711) + ", " + c.actions);
    EXPECT_EQ(Table(), c.table) << c.what;
    EXPECT_EQ(IdOf("A4711"), "1") << c.what;
    EXPECT_EQ(IdOf("B-12"), "2") << c.what;
  }
}

// A component table that does not give back the identifier of a record it adds (a view whose insert trigger leaves
// it empty): storing as new and storing a change store nothing and say so, since the browser could not tell which
// record it stored; the record shown stays as it was.
TEST_P(RuvarodazizoruRecordChosen, AStoreWithoutTheNewIdentifierStoresNothingAndSaysSo) {
  Run(KeylessView(GetParam()));
  Browse(std::string(kShowA4711) + ", " + Set(15002, "NEU") + ", " + Item(4) + R"(, {"message": "ok"}, )" +
         Expect(15026, IdOf("A4711")) + ", " + Item(3) + R"(, {"message": "ok"})");
  EXPECT_EQ(Table(), (Rows2{kA4711, kB12}));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Fehler beim Speichern der Datenbank", "Fehler beim Speichern der Datenbank"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, RuvarodazizoruRecordChosen, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace ruvarodazizoru_record_chosen_test
}  // namespace qv::test
