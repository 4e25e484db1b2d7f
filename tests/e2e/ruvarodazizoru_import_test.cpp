// Ruvarodazizoru.dll loaded by the stand-in host: the article import behind the options dialog (toolbar item 8) on
// SQLite and, when the run has a server, on PostgreSQL: a last line without a line feed is an article like every
// other, the lines the data source refuses are counted and reported at the end while the import goes on, and a
// maker whose name the settings file cannot hold is said and not registered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"
#include "tests/e2e/ruvarodazizoru_database.h"

namespace qv::test {
namespace ruvarodazizoru_import_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100";
constexpr const char* kArticleFile = "C:\\\\QUORVIS\\\\Export.adb";  // as the script writes it
constexpr const char* kSettingsFile = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini";

constexpr const char* kSettings =
    "[Standards]\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n"
    "[Klassen_X]\r\nAnz=1\r\n1=A\r\n"
    "[Last]\r\nKlasse=A\r\nHersteller=X\r\n";

// A data line of maker X and class A without its line end: the article number and the designation, each value
// followed by a tab as the export writes them.
std::string Article(const std::string& number, const std::string& designation) {
  return number + "\tA\t\t\t" + designation + "\t\t\t\t\t\t\t\tX\t";
}

constexpr const char* kLandedArticle =
    "INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Bezeichnung, Hersteller, gesperrt) "
    "VALUES ('x-1', 'A', 'Winkel', 'X', 0)";

using Rows2 = std::vector<std::vector<std::string>>;

class RuvarodazizoruImport : public RuvarodazizoruDatabaseTest, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    if (!PrepareDatabase(kSettings, {kLandedArticle}, GetParam())) {
      GTEST_SKIP() << "no PostgreSQL server in this run";
    }
  }

  // Imports the article file through the options dialog, which is cancelled afterwards with the browser.
  void Import(const std::string& file) {
    WriteWorkFile("Export.adb", file);
    Options("{\"click\": 15027}, {\"file\": \"" + std::string(kArticleFile) + "\"}");
  }

  // Exports the articles of maker X into the article file (rewritten) through the options dialog.
  void Export() {
    Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "X"}, {"ok": true}]},
               {"file": ")" + std::string(kArticleFile) + "\"}");
  }

  // Runs the browser, opens the options dialog (item 8), runs the actions there and cancels it with the browser.
  void Options(const std::string& actions) {
    const std::string script = "{\"steps\": [{\"dialog\": 15000, \"actions\": [{\"toolbar\": 15046, \"item\": 8}, "
                               "{\"dialog\": 15004, \"actions\": [" + actions + ", {\"cancel\": true}]}]}]}";
    Script(script.c_str());
    Events().Clear();
    host().Execute(kCall);
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
    EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
  }

  // The prompts the host showed, as its user reads them.
  std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const Event& event : Events().All()) {
      if (event.kind == "prompt") prompts.push_back(event.text);
    }
    return prompts;
  }

  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  // The articles of maker X with their designations, by article number.
  Rows2 Articles() {
    return Rows("SELECT Herstellerartikelnummer, Bezeichnung FROM Baugruppen WHERE Hersteller = 'X' "
                "ORDER BY Herstellerartikelnummer");
  }
};

// Each file after the header line; the landed article x-1 sorts behind the new ones.
TEST_P(RuvarodazizoruImport, ALastLineWithoutLineFeedIsAnArticleLikeEveryOther) {
  struct Case {
    std::string body;
    Rows2 articles;
    const char* count;
  } cases[] = {
      {Article("n-1", "Erste") + "\r\n" + Article("n-2", "Letzte"),
       {{"n-1", "Erste"}, {"n-2", "Letzte"}, {"x-1", "Winkel"}}, "Anzahl: 2"},
      {Article("n-3", "Einzige"), {{"n-3", "Einzige"}, {"x-1", "Winkel"}}, "Anzahl: 1"},
      {Article("X-1", "Winkel neu"), {{"X-1", "Winkel neu"}}, "Anzahl: 1"},  // the landed article changed
      {Article("n-4", "Mit Zeilenende") + "\r\n", {{"n-4", "Mit Zeilenende"}, {"x-1", "Winkel"}}, "Anzahl: 1"},
      {"", {{"x-1", "Winkel"}}, "Anzahl: 0"},
  };
  for (const Case& c : cases) {
    Run({"DELETE FROM Baugruppen", kLandedArticle});
    Import(kArticleFileHeader + c.body);
    EXPECT_EQ(Articles(), c.articles) << c.body;
    EXPECT_EQ(Prompts(), std::vector<std::string>{c.count}) << c.body;
    EXPECT_TRUE(MessageTexts().empty()) << c.body;
    ClearMessageBoxes();
  }
  // The header alone, without a line feed, is no article.
  Import("Herstellerartikelnummer\tKlasse\t");
  EXPECT_EQ(Prompts(), std::vector<std::string>{"Anzahl: 0"});
}

// A data source that refuses the designation "nein" in a new record and in a change: the two refused lines are
// counted beside the lines read, the others stored, the import goes on after each.
TEST_P(RuvarodazizoruImport, LinesTheDataSourceRefusesAreCountedAndReported) {
  if (GetParam() == Backend::Sqlite) {
    Run({"CREATE TRIGGER refuse_insert BEFORE INSERT ON Baugruppen WHEN NEW.Bezeichnung = 'nein' "
         "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END",
         "CREATE TRIGGER refuse_update BEFORE UPDATE ON Baugruppen WHEN NEW.Bezeichnung = 'nein' "
         "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"});
  } else {
    Run({"CREATE OR REPLACE FUNCTION refuse_nein() RETURNS trigger AS $$ BEGIN IF NEW.Bezeichnung = 'nein' THEN "
         "RAISE EXCEPTION 'abgelehnt'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql",
         "CREATE TRIGGER refuse_nein BEFORE INSERT OR UPDATE ON Baugruppen FOR EACH ROW EXECUTE FUNCTION "
         "refuse_nein()"});
  }
  Import(kArticleFileHeader + Article("x-1", "nein") + "\r\n" + Article("n-1", "ja") + "\r\n" + Article("n-2", "nein") +
         "\r\n" + Article("n-3", "ja") + "\r\n" + Article("n-4", "ja"));
  EXPECT_EQ(Articles(), (Rows2{{"n-1", "ja"}, {"n-3", "ja"}, {"n-4", "ja"}, {"x-1", "Winkel"}}));
  EXPECT_EQ(Prompts(), std::vector<std::string>{"Anzahl: 5"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Nicht gespeicherte Zeilen: 2 von 5"});
}

// The import makes the article number indexes on a table set up without them; where one cannot be made (a table
// holds its name), the lines are looked up without it, and the user is told nothing.
TEST_P(RuvarodazizoruImport, ATableWithoutTheArticleNumberIndexesGetsThemWhereItMay) {
  const std::vector<std::string> dropIndexes = {"DROP INDEX IF EXISTS Baugruppen_Herstellerartikelnummer",
                                                "DROP INDEX IF EXISTS Baugruppen_Herstellerartikelnummer_klein",
                                                "DROP TABLE IF EXISTS Baugruppen_Herstellerartikelnummer_klein"};
  const std::string indexes =
      GetParam() == Backend::Sqlite
          ? "SELECT LOWER(name) FROM sqlite_master WHERE type = 'index' AND name LIKE 'baugruppen_h%' ORDER BY 1"
          : "SELECT indexname FROM pg_indexes WHERE indexname LIKE 'baugruppen_h%' ORDER BY 1";
  Run(dropIndexes);
  Import(kArticleFileHeader + Article("X-1", "Winkel neu"));
  EXPECT_EQ(Articles(), (Rows2{{"X-1", "Winkel neu"}}));
  EXPECT_EQ(Rows(indexes), (Rows2{{"baugruppen_herstellerartikelnummer"}, {"baugruppen_herstellerartikelnummer_klein"}}));

  Run(dropIndexes);
  Run({"CREATE TABLE Baugruppen_Herstellerartikelnummer_klein (Nummer INTEGER)"});
  Import(kArticleFileHeader + Article("x-1", "Winkel alt"));
  EXPECT_EQ(Articles(), (Rows2{{"x-1", "Winkel alt"}})) << "found in any case without the index";
  EXPECT_EQ(Prompts(), std::vector<std::string>{"Anzahl: 1"});
  EXPECT_TRUE(MessageTexts().empty());
  Run({"DROP TABLE Baugruppen_Herstellerartikelnummer_klein"});
}

// The article file has no escape: each tab and each line break in a value is written as a blank, so that each
// article is one line of 27 values, as Python's csv reads the file, and the file imports back as those articles
// and no other, registering no maker of its own.
TEST_P(RuvarodazizoruImport, TabsAndLineBreaksInValuesAreBlanksAndTheFileImportsBackAsItsArticles) {
  Run({"DELETE FROM Baugruppen",
       "INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Bezeichnung, Werkstoff, Bemerkung, Hersteller, "
       "gesperrt) VALUES ('x-1', 'A', 'Winkel\r\n1\t0', 'S235\tJR', 'erste\nzweite\rdritte', 'X', 0)",
       "INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Bezeichnung, Norm, Hersteller, gesperrt) "
       "VALUES ('x-2', 'A', 'Lasche', 'DIN\r\n\r\n0', 'X', 1)"});
  Export();
  WriteWorkFile("check.py", R"(import csv, sys
with open('Export.adb', newline='', encoding='cp1252') as f:
    rows = list(csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE))
# The header's 27 names; each data line's 27 values, each followed by a tab: a last empty field.
whole = len(rows) == 3 and len(rows[0]) == 27 and all(len(row) == 28 and row[27] == '' for row in rows[1:])
values = sorted([row[0], row[4], row[5], row[7], row[11], row[12], row[18]] for row in rows[1:]) if whole else rows
want = [['x-1', 'Winkel 1 0', '', 'S235 JR', 'erste zweite dritte', 'X', '0'],
        ['x-2', 'Lasche', 'DIN  0', '', '', 'X', '1']]
if values != want:
    print(values)
    sys.exit(1)
)");
  const std::string command = "cd '" + work().string() + "' && " QV_TEST_PYTHON3 " check.py 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadWorkFile("Export.adb");

  Run({"DELETE FROM Baugruppen"});
  Import(ReadWorkFile("Export.adb"));
  EXPECT_EQ(Rows("SELECT Herstellerartikelnummer, Bezeichnung, Norm, Werkstoff, Bemerkung, Hersteller FROM Baugruppen "
                 "ORDER BY Herstellerartikelnummer"),
            (Rows2{{"x-1", "Winkel 1 0", "", "S235 JR", "erste zweite dritte", "X"},
                   {"x-2", "Lasche", "DIN  0", "", "", "X"}}));
  EXPECT_EQ(Prompts(), std::vector<std::string>{"Anzahl: 2"});
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "Anz", ""), "1") << "no maker but X";
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_X", "Anz", ""), "1") << "no class but A";
}

// A number goes out whole, however long its text: a depth of 1e64 ("%f" writes 72 characters) is exported and
// imported back as 1e64. One whose text the import could not read back whole (1e300: 308 characters) refuses the
// export, naming its article and the column, and the file stays as it was.
TEST_P(RuvarodazizoruImport, ALargeNumberIsExportedWholeAndComesBackOrRefusesTheExportNamingItsArticle) {
  Run({"UPDATE Baugruppen SET Tiefe = 1e64"});
  Export();
  const std::string file = ReadWorkFile("Export.adb");
  EXPECT_NE(file.find("\t" + Printf("%f", 1e64) + "\t"), std::string::npos) << file;
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Fertig!"});
  ClearMessageBoxes();
  Run({"UPDATE Baugruppen SET Tiefe = 0"});
  Import(file);
  EXPECT_EQ(Rows("SELECT Herstellerartikelnummer FROM Baugruppen WHERE Tiefe = 1e64"), (Rows2{{"x-1"}}));
  EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();

  Run({"UPDATE Baugruppen SET Tiefe = 1e300"});
  Export();
  EXPECT_EQ(ReadWorkFile("Export.adb"), file);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Der Artikel \"x-1\" (Winkel) kann nicht exportiert werden: der Wert \"Tiefe\" "
                                     "hat 308 Zeichen, eine Artikeldatei nimmt höchstens 255.\nEs wurde nichts "
                                     "geschrieben."});
}

// A maker whose name holds "]" cannot name the section of its classes ("[Klassen_Stahl]Bau]" reads back as
// "Klassen_Stahl"): its article is stored, but neither it nor its class is registered, and the import says so once,
// naming both and why; the settings file holds nothing of them. The new maker beside it is registered, and the
// open options dialog and the next one list what was registered.
TEST_P(RuvarodazizoruImport, AMakerTheSettingsCannotNameIsSaidAndLeavesNothingThere) {
  const std::string steelMaker = "s-1\tGitter\t\t\tRost 30\t\t\t\t\t\t\t\tStahl]Bau\t";
  const std::string newMaker = "n-1\tK\t\t\tHaken\t\t\t\t\t\t\t\tNeu\t";
  WriteWorkFile("Export.adb", kArticleFileHeader + steelMaker + "\r\n" + newMaker + "\r\n");
  Options(R"({"click": 15027}, {"file": ")" + std::string(kArticleFile) + R"("}, {"message": "ok"},
             {"expect": 15001, "rows": 2})");
  EXPECT_EQ(Rows("SELECT Herstellerartikelnummer, Klasse, Hersteller FROM Baugruppen WHERE Herstellerartikelnummer "
                 "IN ('s-1', 'n-1') ORDER BY 1"),
            (Rows2{{"n-1", "K", "Neu"}, {"s-1", "Gitter", "Stahl]Bau"}}));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Diese Hersteller und Klassen können nicht in die Einstellungen eingetragen "
                                     "werden:\nHersteller \"Stahl]Bau\" (Name enthält \"]\") mit der Klasse "
                                     "\"Gitter\""});
  const std::string settings = ReadWorkFile("kelvrin/Ruvarodazizoru.ini");
  EXPECT_EQ(settings.find("Stahl"), std::string::npos) << settings;
  EXPECT_EQ(settings.find("Gitter"), std::string::npos) << settings;
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "Anz", ""), "2");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "2", ""), "Neu");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_Neu", "1", ""), "K");

  // The next options dialog lists X and Neu, Neu with its class.
  ClearMessageBoxes();
  Options(R"({"expect": 15001, "rows": 2}, {"select": 15001, "row": 1}, {"expect": 15003, "rows": 1})");
  EXPECT_TRUE(MessageTexts().empty());
}

// A maker written with its quotes, as some programs write every text: the settings give the name back without
// them, so the article is stored under that name and the maker registered once, however often the file is imported;
// the export's choice of it finds its articles.
TEST_P(RuvarodazizoruImport, AMakerInQuotesIsRegisteredOnceAndExportedUnderTheNameTheSettingsGive) {
  const std::string file = std::string(kArticleFileHeader) + "q-1\t\"Gitter\"\t\t\tRost\t\t\t\t\t\t\t\t\"Acme\"\t";
  Import(file);
  Import(file);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "Anz", ""), "2");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "2", ""), "Acme");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_Acme", "Anz", ""), "1");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_Acme", "1", ""), "Gitter");
  EXPECT_EQ(Rows("SELECT Herstellerartikelnummer, Klasse, Hersteller FROM Baugruppen WHERE Herstellerartikelnummer "
                 "= 'q-1'"),
            (Rows2{{"q-1", "Gitter", "Acme"}}));

  Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "Acme"}, {"ok": true}]},
             {"file": ")" + std::string(kArticleFile) + "\"}");
  const std::string exported = ReadWorkFile("Export.adb");
  EXPECT_NE(exported.find("q-1\tGitter\t"), std::string::npos) << exported;
}

// The data source ends the import's transaction at line 3 of 6 (SQLite: a trigger rolls it back; PostgreSQL: the
// server ends the connection): lines 1 and 2 went with it, so none stands, and the message says so.
TEST_P(RuvarodazizoruImport, ATransactionTheDataSourceEndsCountsNoLineAsStored) {
  if (GetParam() == Backend::Sqlite) {
    Run({"CREATE TRIGGER end_import BEFORE INSERT ON Baugruppen WHEN NEW.Bezeichnung = 'Ende' "
         "BEGIN SELECT RAISE(ROLLBACK, 'beendet'); END"});
  } else {
    Run({"CREATE OR REPLACE FUNCTION end_import() RETURNS trigger AS $$ BEGIN IF NEW.Bezeichnung = 'Ende' THEN "
         "PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; END $$ LANGUAGE plpgsql",
         "CREATE TRIGGER end_import BEFORE INSERT ON Baugruppen FOR EACH ROW EXECUTE FUNCTION end_import()"});
  }
  const auto before = Articles();
  std::string body;
  for (const char* designation : {"Eins", "Zwei", "Ende", "Vier", "Fuenf", "Sechs"}) {
    body += Article(std::string("e-") + designation, designation) + "\r\n";
  }
  Import(kArticleFileHeader + body);
  EXPECT_EQ(Articles(), before);
  const std::vector<std::string> texts = MessageTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(),
            "Nicht gespeicherte Zeilen: 6 von 6\nDie Datenbank hat den Import abgebrochen: 0 von 6 gespeichert.");
  EXPECT_EQ(Prompts(), std::vector<std::string>{"Anzahl: 6"});
}

INSTANTIATE_TEST_SUITE_P(Backends, RuvarodazizoruImport, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace ruvarodazizoru_import_test
}  // namespace qv::test
