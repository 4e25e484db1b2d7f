// Ruvarodazizoru.dll loaded by the stand-in host: command "100" lists the components of the last class and maker
// from the component table (SQLite, and PostgreSQL when the run has a server), shows the row chosen, follows the
// maker and class chosen, searches, and reformats the scale; filters and sorts from user text change no query.
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/odbc.h"
#include "testhost/odbc_setup.h"
#include "tests/support/catalogue_backends.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace ruvarodazizoru_browser_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100";

// The library's settings: the last class and maker "A"/"X", maker "X" with classes "A" and "B", maker "Y" without
// a class section.
constexpr const char* kSettings =
    "[Standards]\r\nPfad=c:\\QZR\\MAC\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=2\r\n1=X\r\n2=Y\r\n"
    "[Klassen_X]\r\nAnz=2\r\n1=A\r\n2=B\r\n"
    "[Last]\r\nKlasse=A\r\nHersteller=X\r\n";

class RuvarodazizoruBrowser : public E2eHostTest, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    WriteWorkFile("kelvrin/Ruvarodazizoru.ini", kSettings);
    WriteWorkFile("odbc/odbcinst.ini", "[SQLite3]\r\nDriver=libsqlite3odbc.so\r\n");
    WriteWorkFile("odbc/odbc.ini",
                  "[Quor_Ruvarodazizoru]\r\nDriver=SQLite3\r\nDatabase=C:\\QUORVIS\\kelvrin\\test.db\r\n");
    ConfigureOdbcSources(work().string());
    connection_ = BackendConnection(GetParam(), work() / "kelvrin" / "test.db");
    if (!PrepareCatalogue(GetParam(), connection_)) GTEST_SKIP() << "no PostgreSQL server in this run";
    if (GetParam() == Backend::Postgres) {
      // The data source of the work folder is the server's database.
      std::string settings = PostgresSettings();
      for (char& c : settings) c = c == ';' ? '\n' : c;
      WriteBytes(work() / ".odbc" / "odbc.ini",
                 "[Quor_Ruvarodazizoru]\nDriver=" + PostgresDriver() + "\n" + settings + "\n");
    }
    Add("'Anton', 'A', 'X', '\\Gitter\\X.mac', 0, 'AN-1', 'O''Brien'");
    Add("'Berta', 'A', 'X', 'd:\\Teile\\Y.mac', 0, 'BE-1', 'BE'");
    Add("'Cäsar', 'A', 'X', '\\Gitter\\C.mac', 1, 'CA-1', 'CA'");
    Add("'Dora', 'B', 'X', '\\Gitter\\D.mac', 0, 'DO-1', 'DO'");
    Add("'Emil', 'A', 'Y', '\\Y\\E.mac', 0, 'EM-1', 'EM'");
    ClearMessageBoxes();
  }

  void Add(const std::string& values) {
    const std::string error = OdbcExecute(
        connection_, {"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Datei, gesperrt, "
                      "Herstellerartikelnummer, Artikelnummer) VALUES (" + values + ")"});
    ASSERT_EQ(error, "");
  }

  // The identifier the data source gave the record.
  std::string IdOf(const std::string& bezeichnung) {
    const OdbcTable table =
        OdbcQuery(connection_, "SELECT ID FROM Baugruppen WHERE Bezeichnung = '" + bezeichnung + "'");
    EXPECT_TRUE(table.ok) << table.error;
    return table.rows.empty() ? "" : table.rows[0][0];
  }

  // Runs "100" with the user's actions in the browser; a check that fails in them ends the command before the
  // browser is closed.
  void Browse(const std::string& actions) {
    Script(("{\"steps\": [{\"dialog\": 15000, \"actions\": [" + actions + "]}]}").c_str());
    Events().Clear();
    host().Execute(kCall);
    const std::string transcript = Events().ToUtf8Text();
    EXPECT_NE(transcript.find("dialog closed: Baugruppendatenbank -> Cancel"), std::string::npos) << transcript;
    for (const MessageBoxRecord& box : MessageBoxes()) ADD_FAILURE() << "message: " << AnsiToUtf8(box.text);
  }

  std::string connection_;
};

std::string Expect(int id, const std::string& text) {
  return "{\"expect\": " + std::to_string(id) + ", \"text\": " + nlohmann::json(AnsiToUtf8(text)).dump() + "}";
}

TEST_P(RuvarodazizoruBrowser, OpeningListsTheUnlockedRecordsOfTheLastClassAndMakerByDesignation) {
  Browse("{\"expect\": 15001, \"rows\": 2}," + Expect(15002, "Anton") + "," + Expect(15026, IdOf("Anton")) + "," +
         Expect(15022, "c:\\QZR\\MAC\\Gitter\\X.mac") + "," + Expect(15008, "A") + "," + Expect(15036, "X") + "," +
         "{\"select\": 15001, \"row\": 1}," + Expect(15002, "Berta") + "," + Expect(15026, IdOf("Berta")) + "," +
         Expect(15022, "d:\\Teile\\Y.mac"));
}

TEST_P(RuvarodazizoruBrowser, MakerWithoutClassesListsAllItsRecordsAndAClickBesideTheRowsEmptiesTheFields) {
  Browse("{\"choose\": 15036, \"entry\": \"Y\"}, {\"expect\": 15001, \"rows\": 1}," + Expect(15008, "*") + "," +
         Expect(15002, "Emil") + "," + "{\"set\": 15033, \"text\": \"1:20\"}, {\"leave\": 15033}," +
         Expect(15033, "0.050000") + "," + "{\"select\": 15001, \"row\": -1}," + Expect(15002, "") + "," +
         Expect(15026, "") + "," + Expect(15022, "") + "," + Expect(15005, "") + "," +
         "{\"expect\": 15018, \"checked\": false}");
}

TEST_P(RuvarodazizoruBrowser, ClassChoiceAndSearchesTakeQuotesAsText) {
  Browse("{\"choose\": 15008, \"entry\": \"B\"}, {\"expect\": 15001, \"rows\": 1}," + Expect(15002, "Dora") + "," +
         "{\"set\": 15006, \"text\": \"O'Brien\"}, {\"click\": 15038}, {\"expect\": 15001, \"rows\": 1}," +
         Expect(15002, "Anton") + "," + "{\"set\": 15005, \"text\": \"BE\"}, {\"click\": 15025}," +
         "{\"expect\": 15001, \"rows\": 1}," + Expect(15002, "Berta"));
}

// The two prefix searches give one answer on both data sources: letters in any case, quotes as text, locked
// records left out, the maker's search within the maker shown.
TEST_P(RuvarodazizoruBrowser, SearchesFindAPrefixInAnyCaseOfLetters) {
  struct Case {
    int field;   // 15005: the maker's article number (button 15025), 15006: the article number (button 15038)
    const char* text;
    int rows;
    const char* first;  // the designation of the first row shown, "" for none
  } cases[] = {
      {15005, "an-", 1, "Anton"}, {15005, "AN-1", 1, "Anton"}, {15005, "bE", 1, "Berta"},
      {15005, "a", 1, "Anton"},   {15005, "em", 0, ""},         {15005, "ca", 0, ""},
      {15006, "o'b", 1, "Anton"}, {15006, "Be", 1, "Berta"},    {15006, "do", 1, "Dora"},
      {15006, "", 4, "Anton"},    {15006, "x", 0, ""},
  };
  std::string actions;
  for (const Case& c : cases) {
    if (!actions.empty()) actions += ", ";
    actions += "{\"set\": " + std::to_string(c.field) + ", \"text\": " + nlohmann::json(c.text).dump() +
               "}, {\"click\": " + (c.field == 15005 ? "15025" : "15038") + "}, {\"expect\": 15001, \"rows\": " +
               std::to_string(c.rows) + "}";
    if (c.rows > 0) actions += ", " + Expect(15002, c.first);
  }
  Browse(actions);
}

TEST_P(RuvarodazizoruBrowser, AStoredSortThatIsNoColumnSortsByDesignationAndTheTableStays) {
  WriteWorkFile("kelvrin/Ruvarodazizoru.ini", std::string(kSettings) + "Sort=Bezeichnung; DROP TABLE Baugruppen\r\n");
  Browse("{\"expect\": 15001, \"rows\": 2}," + Expect(15002, "Anton"));
  EXPECT_EQ(OdbcQuery(connection_, "SELECT COUNT(*) FROM Baugruppen").rows.at(0).at(0), "5");

  WriteWorkFile("kelvrin/Ruvarodazizoru.ini", std::string(kSettings) + "Sort=Bezeichnung DESC\r\n");
  Browse(Expect(15002, "Berta"));
}

INSTANTIATE_TEST_SUITE_P(Backends, RuvarodazizoruBrowser, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace ruvarodazizoru_browser_test
}  // namespace qv::test
