// Two workstations on one component database, on SQLite and, when the run has a server, on PostgreSQL. While the
// user of one (A, this process) is asked something during the article export of Ruvarodazizoru.dll (the file
// choice, the message that the file cannot be opened, the message that the export was cancelled), the other (B, a
// qvhost of its own on the same work folder and data source) stores a new record, stores a change, removes a record
// and imports 30 articles through the browser, at once: SQLite's data source gives up after 0.1 s on a database held
// by another connection, so a held read shows as B's failure rather than as a wait. A holds no transaction on the
// server meanwhile, and its export, answered afterwards, writes the table's articles as they are then, each once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/recordset.h"
#include "platform/user_script.h"
#include "tests/e2e/ruvarodazizoru_database.h"

namespace qv::test {
namespace shared_catalogue_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100";

constexpr const char* kSettings =
    "[Standards]\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n"
    "[Klassen_X]\r\nAnz=1\r\n1=A\r\n"
    "[Last]\r\nKlasse=A\r\nHersteller=X\r\n";

// More articles of maker X than a look-up's result holds, so that the export walks its result from the data source.
constexpr int kArticles = 150;

// B's work in the browser: the record shown changed ("Änderung sichern", item 3), stored anew under another number
// ("Speichern", item 4), the sixth row removed ("Löschen", item 2), and the article file B.adb imported (item 8,
// "Import").
constexpr const char* kWorkOfB =
    R"({"steps": [{"dialog": 15000, "actions": [
        {"set": 15004, "text": "DIN 7"}, {"toolbar": 15046, "item": 3},
        {"set": 15002, "text": "Neu von B"}, {"set": 15005, "text": "b-neu"}, {"toolbar": 15046, "item": 4},
        {"select": 15001, "row": 5}, {"toolbar": 15046, "item": 2}, {"message": "yes"},
        {"toolbar": 15046, "item": 8},
        {"dialog": 15004, "actions": [{"click": 15027}, {"file": "C:\\QUORVIS\\B.adb"}, {"cancel": true}]}
        ]}]})";

// A data line of maker X and class A: the article number and the designation, each value followed by a tab.
std::string Article(const std::string& number, const std::string& designation) {
  return number + "\tA\t\t\t" + designation + "\t\t\t\t\t\t\t\tX\t";
}

class SharedCatalogue : public RuvarodazizoruDatabaseTest, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    std::string articles;
    for (int i = 0; i < kArticles; ++i) {
      char number[8];
      std::snprintf(number, sizeof number, "%03d", i);
      articles += std::string(i == 0 ? "" : ", ") + "('x-" + number + "', 'A', 'Artikel " + number + "', 'X', 0)";
    }
    if (!PrepareDatabase(kSettings,
                         {"INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Bezeichnung, Hersteller, "
                          "gesperrt) VALUES " + articles},
                         GetParam())) {
      GTEST_SKIP() << "no PostgreSQL server in this run";
    }
    // The work folder's data source as both workstations read it: the test's SQLite file, given up on after 0.1 s
    // where another connection holds it, or the server's database.
    std::string source = "[Quor_Ruvarodazizoru]\r\n";
    if (GetParam() == Backend::Sqlite) {
      source += "Driver=SQLite3\r\nDatabase=C:\\QUORVIS\\kelvrin\\test.db\r\nTimeout=100\r\n";
    } else {
      source += "Driver=" + PostgresDriver() + "\r\n";
      const std::string server = PostgresSettings();
      for (std::size_t at = 0; at < server.size();) {
        const std::size_t end = server.find(';', at);
        source += server.substr(at, end - at) + "\r\n";
        at = end == std::string::npos ? server.size() : end + 1;
      }
    }
    WriteWorkFile("odbc/odbc.ini", source);
    ConfigureOdbcSources(work().string());
    std::string lines = kArticleFileHeader;
    for (int i = 0; i < 30; ++i) lines += Article("b-" + std::to_string(i), "Import " + std::to_string(i)) + "\r\n";
    WriteWorkFile("B.adb", lines);
    WriteWorkFile("b.json", kWorkOfB);
  }

  // Runs B's work as its own host; its transcript, or what went wrong.
  std::string RunB() {
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() + "' --user '" +
                                (work() / "b.json").string() + "' --log '" + (work() / "b.log").string() +
                                "' -EXEC:\"" + kCall + "\" > '" + (work() / "b.out").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return "B failed (" + std::to_string(status) + "): " + ReadWorkFile("b.out") + ReadWorkFile("b.log");
    }
    return ReadWorkFile("b.log");
  }

  // The sessions of the server's database, other than this query's, inside a transaction.
  std::string SessionsInTransaction() {
    const OdbcTable sessions = OdbcQuery(connection_, "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                                      "current_database() AND pid <> pg_backend_pid() AND state LIKE "
                                                      "'idle in transaction%'");
    return sessions.ok ? sessions.rows.at(0).at(0) : sessions.error;
  }

  // Runs A's export with the steps after its maker choice; at the first question of `kind`, while A's user
  // decides, B does its work, which must all be stored.
  void ExportWhileBWorks(const std::string& kind, const std::string& steps) {
    bool ranB = false;
    UserScript::Instance().SetQuestionWatcher([&](std::string_view asked) {
      if (ranB || asked != kind) return;
      ranB = true;
      if (GetParam() == Backend::Postgres) {
        EXPECT_EQ(SessionsInTransaction(), "0") << "while A asks " << kind;
      }
      const std::string transcript = RunB();
      EXPECT_EQ(transcript.find("locked"), std::string::npos) << transcript;
      EXPECT_NE(transcript.find("Anzahl: 30"), std::string::npos) << transcript;
      EXPECT_EQ(transcript.find("Nicht gespeichert"), std::string::npos) << transcript;
      EXPECT_EQ(transcript.find("fault:"), std::string::npos) << transcript;
    });
    Script(("{\"steps\": [{\"dialog\": 15000, \"actions\": [{\"toolbar\": 15046, \"item\": 8}, "
            "{\"dialog\": 15004, \"actions\": [{\"click\": 15042}, "
            "{\"dialog\": 15005, \"actions\": [{\"set\": 15008, \"text\": \"X\"}, {\"ok\": true}]}, " +
            steps + ", {\"cancel\": true}]}]}]}")
               .c_str());
    Events().Clear();
    ResetRecordRowsHeldPeak();
    host().Execute(kCall);
    UserScript::Instance().SetQuestionWatcher(nullptr);
    // The browser's list and the export walk their results: a record and the next at a time, none kept for the
    // question.
    EXPECT_LE(RecordRowsHeldPeak(), 4);
    EXPECT_TRUE(ranB) << "no question " << kind;
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
    EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
    // B's work as the table holds it now: 150 articles, one new, one removed, 30 imported, one of them changed.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Baugruppen WHERE Hersteller = 'X'"),
              (std::vector<std::vector<std::string>>{{std::to_string(kArticles + 1 - 1 + 30)}}));
    EXPECT_EQ(Rows("SELECT Herstellerartikelnummer FROM Baugruppen WHERE Norm = 'DIN 7' AND Bezeichnung <> "
                   "'Neu von B'"),
              (std::vector<std::vector<std::string>>{{"x-000"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Baugruppen WHERE Herstellerartikelnummer = 'b-neu'"),
              (std::vector<std::vector<std::string>>{{"1"}}));
  }

  // The identifiers of the data lines of A's article file, in its order.
  std::vector<std::string> ExportedIds() {
    const std::string file = ReadWorkFile("A.adb");
    std::vector<std::string> ids;
    for (std::size_t line = file.find("\r\n"); line != std::string::npos && line + 2 < file.size();
         line = file.find("\r\n", line + 2)) {
      std::size_t at = line + 2;
      for (int column = 0; column < 19; ++column) at = file.find('\t', at) + 1;  // the 20th value is the ID
      ids.push_back(file.substr(at, file.find('\t', at) - at));
    }
    return ids;
  }
};

TEST_P(SharedCatalogue, WhileTheExportAsksForItsFileTheOtherWorkstationStoresAndTheExportWritesTheTableAfterwards) {
  ExportWhileBWorks("file", R"({"file": "C:\\QUORVIS\\A.adb"}, {"message": "ok"})");
  std::vector<std::string> exported = ExportedIds();
  std::set<std::string> table;
  for (const auto& row : Rows("SELECT ID FROM Baugruppen WHERE Hersteller = 'X'")) table.insert(row.at(0));
  EXPECT_EQ(exported.size(), table.size());
  EXPECT_EQ(std::set<std::string>(exported.begin(), exported.end()), table) << "each article of the table, once";
}

TEST_P(SharedCatalogue, WhileTheExportSaysItsFileCannotBeOpenedTheOtherWorkstationStores) {
  ExportWhileBWorks("message", R"({"file": "C:\\QUORVIS\\fehlt\\A.adb"}, {"message": "OK"})");
  EXPECT_NE(Events().ToUtf8Text().find(AnsiToUtf8("Konnte Datei nicht öffnen")), std::string::npos) << Events().ToUtf8Text();
}

TEST_P(SharedCatalogue, WhileTheExportSaysItWasCancelledTheOtherWorkstationStores) {
  ExportWhileBWorks("message",
                    R"({"file": "C:\\QUORVIS\\A.adb"}, {"input": {"key": 27}, "pump": 3}, {"message": "ok"},
                       {"message": "ok"})");
  EXPECT_NE(Events().ToUtf8Text().find("Export abgebrochen!"), std::string::npos) << Events().ToUtf8Text();
  EXPECT_EQ(ExportedIds().size(), 3u) << "the lines written before the cancel";
}

INSTANTIATE_TEST_SUITE_P(Backends, SharedCatalogue, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace shared_catalogue_test
}  // namespace qv::test
