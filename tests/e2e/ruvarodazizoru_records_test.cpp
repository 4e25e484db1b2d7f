// Ruvarodazizoru.dll loaded by the stand-in host: the browser's toolbar stores the record shown as a changed
// version of itself (one transaction: a refused removal takes the copy back), stores it as a new record, removes
// it after a question (the list filled again shows no row then, and a file typed goes into none; with no record
// shown nothing is asked or removed), and cuts a new component out of the drawing (and leaves it when its macro
// file cannot be written, is the drawing or the database, or is another component's or any existing file the user
// does not agree to replace); the options dialog behind item 8.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/odbc.h"
#include "platform/profile.h"
#include "testhost/drawing_text.h"
#include "testhost/odbc_setup.h"
#include "tests/e2e/ruvarodazizoru_database.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace qv::test {
namespace ruvarodazizoru_records_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100";
constexpr const char* kSettingsFile = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini";

// The browser opens on maker "X", class "A", part folder c:\QZR\MAC.
constexpr const char* kSettings =
    "[Standards]\r\nPfad=c:\\QZR\\MAC\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=1\r\n1=X\r\n"
    "[Klassen_X]\r\nAnz=2\r\n1=A\r\n2=B\r\n"
    "[Last]\r\nKlasse=A\r\nHersteller=X\r\n";

class RuvarodazizoruRecords : public RuvarodazizoruDatabaseTest {
 protected:
  void SetUp() override {
    PrepareDatabase(kSettings, {"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Datei, gesperrt, "
                                "Massstabsfaktor, Typ, Stablaenge) VALUES ('Stab', 'A', 'X', '\\Stab.mac', 0, "
                                "'0.5', 1, '1200')"});
  }

  void Settings(const std::string& text) { WriteWorkFile("kelvrin/Ruvarodazizoru.ini", text); }

  std::string Value(const std::string& sql) {
    const auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? "(none)" : rows[0][0];
  }

  // Runs "100" with the user's actions in the browser and the further steps; the browser is cancelled at the end.
  void Browse(const std::string& actions, const std::string& moreSteps = "") {
    Script(AnsiToUtf8("{\"steps\": [{\"dialog\": 15000, \"actions\": [" + actions + "]}" + moreSteps + "]}").c_str());
    Events().Clear();
    host().Execute(kCall);
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
    EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
  }
};

std::string Item(int item) { return "{\"toolbar\": 15046, \"item\": " + std::to_string(item) + "}"; }
std::string Set(int id, const std::string& text) {
  return "{\"set\": " + std::to_string(id) + ", \"text\": " + nlohmann::json(AnsiToUtf8(text)).dump() + "}";
}
std::string Expect(int id, const std::string& text) {
  return "{\"expect\": " + std::to_string(id) + ", \"text\": " + nlohmann::json(AnsiToUtf8(text)).dump() + "}";
}

// Item 3 on a decorative bar: a new identifier, the old one gone, one copy that is still a bar of its length; the
// list shows its last row.
TEST_F(RuvarodazizoruRecords, StoringAChangedRecordGivesItANewIdentifierAndKeepsTheBarColumns) {
  const std::string oldId = Value("SELECT ID FROM Baugruppen");
  Browse(Expect(15026, oldId) + "," + Set(15004, "DIN 7") + "," + Item(3) + "," + Expect(15004, "DIN 7"));
  const auto rows = Rows("SELECT ID, Norm, Typ, Stablaenge, Datei, Massstabsfaktor FROM Baugruppen");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0][0], oldId);
  EXPECT_EQ(rows[0][1], "DIN 7");
  EXPECT_EQ(rows[0][2], "1");
  EXPECT_EQ(rows[0][3], "1200");
  EXPECT_EQ(rows[0][4], "\\Stab.mac") << "the list showed c:\\QZR\\MAC\\Stab.mac";
  EXPECT_EQ(rows[0][5], "0.5");
  EXPECT_TRUE(MessageBoxes().empty());
}

// Tables made by other programs: exactly the record set's 29 columns, and the landed 37 whose column 29 bears another
// name. A change is stored on each, on SQLite and on a PostgreSQL server: the further columns the table has go over.
class RuvarodazizoruChangeOnOtherTables : public RuvarodazizoruRecords, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    if (!PrepareDatabase(kSettings, {}, GetParam())) GTEST_SKIP() << "no PostgreSQL server in this run";
  }

  // The landed table made anew as `edit` changes its statement.
  void MakeTable(const std::function<void(std::string&)>& edit) {
    std::string schema = BaugruppenSchema(GetParam());
    schema.erase(schema.find(");") + 2);  // the table alone, without its indexes
    edit(schema);
    Run({"DROP TABLE Baugruppen", schema});
  }
};

TEST_P(RuvarodazizoruChangeOnOtherTables, AChangedRecordIsStoredAndKeepsTheFurtherColumnsTheTableHas) {
  // The record set's columns alone: everything from "Reserve" on left out, with the comma before it.
  MakeTable([](std::string& schema) {
    std::string head = schema.substr(0, schema.find("  Reserve "));
    head.erase(head.rfind(','), 1);
    schema = head + ");";
  });
  Run({"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Datei, gesperrt) VALUES ('Winkel', 'A', 'X', "
       "'\\Winkel.mac', 0)"});
  EXPECT_EQ(OdbcQuery(connection_, "SELECT * FROM Baugruppen").columns.size(), 29u);
  const std::string oldId = Value("SELECT ID FROM Baugruppen");
  Browse(Expect(15026, oldId) + "," + Set(15004, "DIN 7") + "," + Item(3) + "," + Expect(15004, "DIN 7"));
  EXPECT_TRUE(MessageBoxes().empty()) << (MessageBoxes().empty() ? "" : MessageBoxes()[0].text);
  const auto rows = Rows("SELECT ID, Norm, Bezeichnung FROM Baugruppen");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0][0], oldId);
  EXPECT_EQ(rows[0][1], "DIN 7");
  EXPECT_EQ(rows[0][2], "Winkel");

  // The 37 columns with "Frei" for "Reserve": a decorative bar keeps its type and length.
  MakeTable([](std::string& schema) { schema.replace(schema.find("Reserve"), 7, "Frei"); });
  Run({"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Datei, gesperrt, Frei, Typ, Stablaenge) VALUES "
       "('Stab', 'A', 'X', '\\Stab.mac', 0, 'frei', 1, '1200')"});
  Browse(Set(15004, "DIN 8") + "," + Item(3) + "," + Expect(15004, "DIN 8"));
  EXPECT_TRUE(MessageBoxes().empty()) << (MessageBoxes().empty() ? "" : MessageBoxes()[0].text);
  EXPECT_EQ(Rows("SELECT Norm, Typ, Stablaenge FROM Baugruppen"),
            (std::vector<std::vector<std::string>>{{"DIN 8", "1", "1200"}}));
}

// The record set's 29 columns made without defaults, as another program may make the table: a record stored as a
// change (item 3) and as a new record (item 4) with "nicht verwenden" unticked holds "gesperrt" 0, as the dialog
// showed it, and the texts the fields held, empty ones included.
TEST_P(RuvarodazizoruChangeOnOtherTables, AStoredRecordHoldsEveryValueTheDialogSetsOnATableWithoutDefaults) {
  MakeTable([](std::string& schema) {
    std::string head = schema.substr(0, schema.find("  Reserve "));
    head.erase(head.rfind(','), 1);
    schema = head + ");";
    schema.replace(schema.find(" NOT NULL DEFAULT 0"), std::string(" NOT NULL DEFAULT 0").size(), "");
  });
  ASSERT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "0");
  Run({"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Datei, gesperrt) VALUES ('Winkel', 'A', 'X', "
       "'\\Winkel.mac', 0)"});
  Browse(Set(15004, "DIN 7") + "," + Item(3) + "," + Set(15002, "Neu") + "," + Item(4));
  EXPECT_TRUE(MessageBoxes().empty()) << (MessageBoxes().empty() ? "" : MessageBoxes()[0].text);
  EXPECT_EQ(Rows("SELECT Bezeichnung, gesperrt, Norm, Bemerkung FROM Baugruppen ORDER BY Bezeichnung"),
            (std::vector<std::vector<std::string>>{{"Neu", "0", "DIN 7", ""}, {"Winkel", "0", "DIN 7", ""}}));
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen WHERE gesperrt IS NULL OR Bemerkung IS NULL"), "0");
}

INSTANTIATE_TEST_SUITE_P(Backends, RuvarodazizoruChangeOnOtherTables,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

TEST_F(RuvarodazizoruRecords, ARefusedRemovalTakesTheNewCopyBackAndIsReported) {
  Run({"CREATE TRIGGER keep BEFORE DELETE ON Baugruppen BEGIN SELECT RAISE(ABORT, 'bleibt'); END"});
  const auto before = Rows("SELECT * FROM Baugruppen");
  Browse(Set(15004, "DIN 7") + "," + Item(3));
  EXPECT_EQ(Rows("SELECT * FROM Baugruppen"), before);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].text.find("bleibt"), std::string::npos) << MessageBoxes()[0].text;
}

TEST_F(RuvarodazizoruRecords, AnEmptyIdentifierIsNotStoredAsAChange) {
  Browse(R"({"select": 15001, "row": -1}, )" + Set(15002, "Neu") + "," + Item(3));
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, " Der Datensatz wurde noch nicht mit \"Speichern neu\" angelegt! ");
}

// The file field cut by the part folder: as typed by item 3, in lower case by item 4; another drive and a folder
// that only begins like the part folder are kept whole; an empty scale field stores and shows "1".
TEST_F(RuvarodazizoruRecords, FileNamesAreStoredRelativeToThePartFolder) {
  Browse(Set(15002, "A3") + "," + Set(15022, "C:\\QZR\\MAC\\Tor\\A.mac") + "," + Item(3) + "," +
         Set(15002, "A4") + "," + Set(15022, "C:\\QZR\\MAC\\Tor\\A.mac") + "," + Set(15033, "") + "," + Item(4) +
         "," + Expect(15033, "1") + "," + Set(15002, "B3") + "," + Set(15022, "d:\\QZR\\MAC\\B.mac") + "," +
         Item(4) + "," + Set(15002, "M4") + "," + Set(15022, "c:\\QZR\\MACHINES\\x.mac") + "," + Item(4));
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'A3'"), "\\Tor\\A.mac");
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'A4'"), "\\tor\\a.mac");
  EXPECT_EQ(Value("SELECT Massstabsfaktor FROM Baugruppen WHERE Bezeichnung = 'A4'"), "1");
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'B3'"), "d:\\qzr\\mac\\b.mac");
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'M4'"), "c:\\qzr\\machines\\x.mac");
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(RuvarodazizoruRecords, AnotherDriveIsKeptWholeByAChange) {
  Browse(Set(15022, "d:\\QZR\\MAC\\B.mac") + "," + Item(3));
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen"), "d:\\QZR\\MAC\\B.mac");
}

TEST_F(RuvarodazizoruRecords, TheShippedPartFolderEndsInASeparator) {
  Settings("[Standards]\r\nPfad=C:\\QUORVIS\\Mac\\\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
           "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=1\r\n1=A\r\n[Last]\r\nKlasse=A\r\nHersteller=X\r\n");
  Browse(Set(15002, "Tor") + "," + Set(15022, "C:\\QUORVIS\\Mac\\Tor\\B.mac") + "," + Item(4));
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'Tor'"), "tor\\b.mac");
}

TEST_F(RuvarodazizoruRecords, RemovingAsksFirst) {
  Browse(Item(2) + R"(, {"message": "no"})");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text,
            "Wollen Sie wirklich diesen Datensatz löschen?\nDieser Schritt kann nicht rückgängig gemacht werden!");
  Browse(Item(2) + R"(, {"message": "yes"}, {"expect": 15001, "rows": 0})");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "0");
}

// No record shown (the identifier field is empty): nothing is asked or removed, and the user is told why.
TEST_F(RuvarodazizoruRecords, RemovingWithoutARecordShownRemovesNothingAndIsReported) {
  Browse(R"({"select": 15001, "row": -1}, )" + Item(2) + R"(, {"message": "ok"}, {"expect": 15001, "rows": 1})");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Es wird kein Datensatz angezeigt!");
}

// Item 8: the options dialog; after OK the settings hold the new lists, colour and sort, and the browser's
// manufacturer combo box offers the manufacturers as they are now.
TEST_F(RuvarodazizoruRecords, OptionsWriteTheirSettingsAndTheBrowserOffersTheNewManufacturer) {
  Browse(Item(8) + R"(, {"dialog": 15004, "actions": [{"expect": 15005, "text": "0"}, {"set": 15002, "text": "Y"},
         {"click": 15023}, {"click": 15045}, {"set": 15008, "text": "Norm"}, {"ok": true}]},
         {"expect": 15036, "text": "X"}, {"choose": 15036, "entry": "Y"})");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "2", ""), "Y");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Standards", "SKIZZORCOL", ""), "15");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Last", "Sort", ""), "Norm");
}

// Item 8: a class added to the list of "X", then "Y" clicked and the question answered Yes. On a full disk the save
// is said once and "X" stays shown with the class as typed; once the disk takes files again, OK stores it under
// "X". With room the click saves it and goes to "Y", as ever.
TEST_F(RuvarodazizoruRecords, AClassListNotSavedOnAChangeOfManufacturerStaysForOk) {
  for (const bool fullDisk : {true, false}) {
    Settings("[Standards]\r\nPfad=c:\\QZR\\MAC\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
             "[Hersteller]\r\nAnz=2\r\n1=X\r\n2=Y\r\n[Klassen_X]\r\nAnz=2\r\n1=A\r\n2=B\r\n"
             "[Klassen_Y]\r\nAnz=1\r\n1=C\r\n[Last]\r\nKlasse=A\r\nHersteller=X\r\n");
    ClearMessageBoxes();
    // Written in the Windows code page, as Browse takes the script.
    const std::string shown =
        fullDisk ? R"({"message": "ok"}, {"expect": 15002, "text": "X"}, {"expect": 15037, "text": "Klassen für X"},
                      {"expect": 15003, "rows": 3})"
                 : R"({"expect": 15002, "text": "Y"}, {"expect": 15037, "text": "Klassen für Y"},
                      {"expect": 15003, "rows": 1})";
    {
      // Full from the click on "Y" until the user, having freed the disk, clicks OK.
      std::optional<FileSizeLimitFromEvent> disk;
      if (fullDisk) disk.emplace(R"(user: {"row":1,"select":15001})", 64, R"(user: {"ok":true})");
      Browse(Item(8) + R"(, {"dialog": 15004, "actions": [{"select": 15001, "row": 0}, )" + Set(15004, "Ringe") +
             R"(, {"click": 15025}, {"select": 15001, "row": 1}, {"message": "yes"}, )" + shown +
             R"(, {"ok": true}]})");
      EXPECT_TRUE(!disk || disk->Reached());
    }
    EXPECT_EQ(ProfileKeys(kSettingsFile, "Klassen_X"), (std::vector<std::string>{"Anz", "1", "2", "3"})) << fullDisk;
    EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_X", "3", ""), "Ringe") << fullDisk;
    EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_Y", "Anz", ""), "1") << fullDisk;
    // The question, and on the full disk the save said once.
    ASSERT_EQ(MessageBoxes().size(), fullDisk ? 2u : 1u) << fullDisk;
    if (fullDisk) {
      EXPECT_EQ(MessageBoxes()[1].text,
                std::string("Die Optionen können nicht gespeichert werden:\n") + kSettingsFile);
    }
  }
}

TEST_F(RuvarodazizoruRecords, RemovingTheOnlyManufacturerLeavesACountOfZero) {
  Browse(Item(8) + R"(, {"dialog": 15004, "actions": [{"click": 15024}, {"ok": true}]})");
  EXPECT_EQ(ProfileKeys(kSettingsFile, "Hersteller"), (std::vector<std::string>{"Anz"}));
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "Anz", ""), "0");
}

// Class "Ösen" of maker X listed by designation: row 0 "Augenschraube" (B-12, d:\Teile\Y.mac), row 1 "Hängeöse
// rechts" (A4711, \Gitter\X.mac). Removing a record and storing one as new fill the list again, unsorted: the rows
// then hold other components than before. After the removal no row is shown, after the store the new record's.
class RuvarodazizoruListFilledAgain : public RuvarodazizoruRecords {
 protected:
  void SetUp() override {
    PrepareDatabase("[Standards]\r\nPfad=c:\\QZR\\MAC\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
                    "[Hersteller]\r\nAnz=1\r\n1=X\r\n[Klassen_X]\r\nAnz=1\r\n1=Ösen\r\n"
                    "[Last]\r\nKlasse=Ösen\r\nHersteller=X\r\n",
                    {});
  }

  // The two components alone in the table, as at the start.
  void Reset() {
    Run({"DELETE FROM Baugruppen",
         "INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Herstellerartikelnummer, Datei, gesperrt) VALUES "
         "('Hängeöse rechts', 'Ösen', 'X', 'A4711', '\\Gitter\\X.mac', 0), "
         "('Augenschraube', 'Ösen', 'X', 'B-12', 'd:\\Teile\\Y.mac', 0)"});
    ClearMessageBoxes();
  }

  std::string FileOf(const std::string& designation) {
    return Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = '" + designation + "'");
  }

  // The two ways the list is filled again, each with the row that then holds the other component and what it is.
  struct Refill {
    const char* way;
    std::string steps;
    int otherRow;
    const char* other;
    const char* otherFile;
  };
  static std::vector<Refill> Refills() {
    return {{"after removing Augenschraube", R"({"select": 15001, "row": 0}, )" + Item(2) + R"(, {"message": "yes"})",
             0, "Hängeöse rechts", "\\Gitter\\X.mac"},
            {"after storing Hängeöse rechts as Neu Teil",
             R"({"select": 15001, "row": 1}, )" + Set(15002, "Neu Teil") + "," + Item(4), 1, "Augenschraube",
             "d:\\Teile\\Y.mac"}};
  }
};

// A file typed or chosen after the list was filled again goes into no other row: the component shown next and stored
// keeps its own.
TEST_F(RuvarodazizoruListFilledAgain, AFileGivenBeforeARowIsShownGoesIntoNoRow) {
  const std::string typed = Set(15022, "c:\\QZR\\MAC\\neu.mac");
  const std::string chosen = R"({"click": 15023}, {"file": "C:\\QZR\\MAC\\gew\u00e4hlt.mac"})";
  for (const Refill& refill : Refills()) {
    for (const std::string& file : {typed, chosen}) {
      Reset();
      Browse(refill.steps + "," + file + R"(, {"select": 15001, "row": )" + std::to_string(refill.otherRow) + "}, " +
             Item(3));
      EXPECT_EQ(FileOf(refill.other), refill.otherFile) << refill.way << ": " << file;
    }
  }
}

// The file typed for the component shown is its file: the row keeps it when another row is shown in between, and
// storing the component stores it.
TEST_F(RuvarodazizoruListFilledAgain, AFileTypedForTheComponentShownReachesItsRow) {
  for (const Refill& refill : Refills()) {
    Reset();
    const std::string row = R"({"select": 15001, "row": )" + std::to_string(refill.otherRow) + "}";
    Browse(refill.steps + "," + row + "," + Set(15022, "c:\\QZR\\MAC\\Tor\\eigen.mac") +
           R"(, {"select": 15001, "row": -1}, )" + row + "," + Expect(15022, "c:\\QZR\\MAC\\Tor\\eigen.mac") +
           "," + Item(3));
    EXPECT_EQ(FileOf(refill.other), "\\Tor\\eigen.mac") << refill.way;
  }
}

// Three lines in the drawing, cut out into "C:\QUORVIS\Mac\Neu.mac" with the reference point (10, 20).
class RuvarodazizoruCutOut : public RuvarodazizoruRecords {
 protected:
  void SetUp() override {
    RuvarodazizoruRecords::SetUp();
    for (int i = 0; i < 3; ++i) {
      const LineData line{0.0, 10.0 * i, 50.0, 10.0 * i};
      Element element;
      element.type = kTypeLine;
      element.record.resize(sizeof line);
      std::memcpy(element.record.data(), &line, sizeof line);
      lines_.push_back(host().drawing().Add(element));
    }
  }

  // The file field as given (empty: the file is chosen in the further steps) and further actions in the browser,
  // then the steps after the pick.
  void CutOut(const std::string& pointStep, const std::string& file = kMacro, const std::string& actions = "") {
    Browse(Set(15002, "Gitter") + "," + Set(15022, file) + "," + actions + Item(5),
           ", {\"pick\": {\"handles\": [" + std::to_string(lines_[0]) + ", " + std::to_string(lines_[1]) + ", " +
               std::to_string(lines_[2]) + "]}}, " + pointStep);
  }

  static constexpr const char* kMacro = "C:\\QUORVIS\\Mac\\Neu.mac";
  std::vector<int32_t> lines_;
};

TEST_F(RuvarodazizoruCutOut, SelectedElementsBecomeAMacroFileARecordAndOneCopyAtTheReferencePoint) {
  CutOut(R"({"point": [10, 20]})");
  Drawing macro;
  ReadDrawingText(ReadWorkFile("Mac/Neu.mac"), macro);
  EXPECT_EQ(macro.Size(), 3u);
  const PointXYZ reference = macro.reference;  // a packed record: compared by value
  EXPECT_EQ(reference.x, 10.0);
  EXPECT_EQ(reference.y, 20.0);
  ASSERT_EQ(macro.fileInfo.size(), 14u);
  EXPECT_EQ(macro.fileInfo[0], "Bezeichnung:Gitter");
  EXPECT_EQ(macro.fileInfo[3], "Hersteller:X");

  for (const int32_t line : lines_) EXPECT_EQ(host().drawing().Find(line), nullptr);
  int groups = 0;
  host().drawing().ForEach([&](const Element& e) { groups += e.type == kTypeGroupHeader ? 1 : 0; });
  EXPECT_EQ(groups, 1);
  EXPECT_TRUE(host().Called(27, "file=C:\\QUORVIS\\Mac\\Neu.mac flags=32 scale=1 rotation=0 x=10 y=20"));

  const auto rows = Rows("SELECT Bezeichnung, Datei, Massstabsfaktor, Klasse, Hersteller FROM Baugruppen "
                         "WHERE Bezeichnung = 'Gitter'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Gitter", "C:\\QUORVIS\\Mac\\Neu.mac", "1.000000", "A", "X"}));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Baugruppe gespeichert!");
}

// The file chosen through the host (its path in OEM) is written, stored and inserted under its ANSI name.
TEST_F(RuvarodazizoruCutOut, AChosenFileIsUsedUnderItsWindowsName) {
  CutOut(R"({"file": "C:\\QUORVIS\\Mac\\Tür.mac"}, {"point": [10, 20]})", "");
  EXPECT_TRUE(std::filesystem::exists(work() / "Mac" / std::filesystem::u8path(AnsiToUtf8("Tür.mac"))));
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'Gitter'"), "C:\\QUORVIS\\Mac\\Tür.mac");
  EXPECT_TRUE(host().Called(27, "file=C:\\QUORVIS\\Mac\\Tür.mac flags=32"));
}

// The empty field reads "1" before the browser's fields are taken: no "Enter a number.", and the record's scale
// factor is the drawing's unit factor all the same.
TEST_F(RuvarodazizoruCutOut, AnEmptyScaleFieldReadsOneAndTheCutOutGoesOn) {
  CutOut(R"({"point": [10, 20]})", kMacro, Set(15033, "") + ",");
  EXPECT_EQ(Value("SELECT Massstabsfaktor FROM Baugruppen WHERE Bezeichnung = 'Gitter'"), "1.000000");
  EXPECT_TRUE(std::filesystem::exists(work() / "Mac" / "Neu.mac"));
  ASSERT_EQ(MessageBoxes().size(), 1u) << Events().ToUtf8Text();
  EXPECT_EQ(MessageBoxes()[0].text, "Baugruppe gespeichert!");
}

// The record keeps the drawing's unit factor as its scale with the whole "%f" text: 1e64 (72 characters) whole, and
// a factor whose text the field cannot hold (1e300: 308 characters) ends the cut-out before it asks for anything.
TEST_F(RuvarodazizoruCutOut, TheDrawingsUnitFactorIsStoredWholeOrRefusedBeforeAnythingIsAsked) {
  host().SetDrawingUnit(1e64, kUnitMillimetre);
  CutOut(R"({"point": [10, 20]})");
  EXPECT_EQ(Value("SELECT Massstabsfaktor FROM Baugruppen WHERE Bezeichnung = 'Gitter'"), Printf("%f", 1e64));

  Run({"DELETE FROM Baugruppen WHERE Bezeichnung = 'Gitter'"});
  std::filesystem::remove(work() / "Mac" / "Neu.mac");
  ClearMessageBoxes();
  host().ClearCalls();
  host().SetDrawingUnit(1e300, kUnitMillimetre);
  Browse(Set(15002, "Gitter") + "," + Set(15022, kMacro) + "," + Item(5));
  ASSERT_EQ(MessageBoxes().size(), 1u) << Events().ToUtf8Text();
  EXPECT_EQ(MessageBoxes()[0].text,
            "Die Baugruppe \"Gitter\" kann nicht gespeichert werden: der Maßstabsfaktor der Zeichnung hat 308 Zeichen, "
            "das Feld \"Massstabsfaktor\" nimmt höchstens 255.\nDer Befehl endet, ohne etwas zu ändern.");
  EXPECT_FALSE(host().Called(kCodeSelectElementsEx));
  EXPECT_FALSE(std::filesystem::exists(work() / "Mac" / "Neu.mac"));
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen WHERE Bezeichnung = 'Gitter'"), "0");
}

// The macro file cannot be written (a folder stands where it goes, which holds as root too): the user is told, the
// elements stay, nothing is inserted and no record names the file.
TEST_F(RuvarodazizoruCutOut, AMacroFileThatCannotBeWrittenLeavesTheElementsAndNoRecord) {
  std::filesystem::create_directories(work() / "Mac" / "Neu.mac");
  CutOut(R"({"point": [10, 20]})");
  for (const int32_t line : lines_) EXPECT_NE(host().drawing().Find(line), nullptr);
  EXPECT_EQ(host().drawing().Size(), 3u);
  EXPECT_TRUE(ArgsOf(27).empty()) << "nothing inserted";
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
  ASSERT_EQ(MessageBoxes().size(), 1u) << Events().ToUtf8Text();
  EXPECT_EQ(MessageBoxes()[0].text, "Fehler beim Speichern der Baugruppe\nC:\\QUORVIS\\Mac\\Neu.mac");
}

// A full disk at the macro save: what the host wrote of a new file is removed, so that the same cut-out works once
// the disk has room; a file of the name that was there before the save stays.
TEST_F(RuvarodazizoruCutOut, AMacroSaveThatFailsLeavesNoNewFileAndKeepsAnEarlierOne) {
  for (const bool earlier : {false, true}) {
    std::filesystem::remove(work() / "Mac" / "Neu.mac");
    if (earlier) WriteWorkFile("Mac/Neu.mac", "earlier");
    ClearMessageBoxes();
    {
      const FileSizeLimitFromEvent fullDisk("point: ", 16);
      CutOut(earlier ? R"({"message": "yes"}, {"point": [10, 20]})" : R"({"point": [10, 20]})");
      EXPECT_TRUE(fullDisk.Reached());
    }
    EXPECT_EQ(std::filesystem::exists(work() / "Mac" / "Neu.mac"), earlier);
    for (const int32_t line : lines_) EXPECT_NE(host().drawing().Find(line), nullptr);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
    // An earlier file is written over only after the user's "Ja" to the question naming it.
    ASSERT_EQ(MessageBoxes().size(), earlier ? 2u : 1u) << Events().ToUtf8Text();
    EXPECT_EQ(MessageBoxes().back().text, "Fehler beim Speichern der Baugruppe\nC:\\QUORVIS\\Mac\\Neu.mac");
  }
  std::filesystem::remove(work() / "Mac" / "Neu.mac");
  ClearMessageBoxes();
  CutOut(R"({"point": [10, 20]})");
  EXPECT_EQ(Value("SELECT Datei FROM Baugruppen WHERE Bezeichnung = 'Gitter'"), "C:\\QUORVIS\\Mac\\Neu.mac");
  ASSERT_EQ(MessageBoxes().size(), 1u) << Events().ToUtf8Text();
  EXPECT_EQ(MessageBoxes()[0].text, "Baugruppe gespeichert!");
}

// A designation of 244 characters would make an entry of 256, one more than an entry holds: the cut-out refuses it
// before anything is selected or written, naming the field, and the browser stays; 243 characters are cut out whole.
TEST_F(RuvarodazizoruCutOut, ADesignationTooLongForItsEntryIsRefusedBeforeTheCutOut) {
  const auto before = Rows("SELECT * FROM Baugruppen");
  Browse(Set(15002, std::string(244, 'G')) + "," + Set(15022, kMacro) + "," + Item(5) + R"(, {"message": "ok"}, )" +
         Expect(15002, std::string(244, 'G')));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Das Feld \"Bezeichnung\" ist zu lang: 244 Zeichen, erlaubt sind 243.");
  EXPECT_FALSE(std::filesystem::exists(work() / "Mac/Neu.mac"));
  EXPECT_EQ(Rows("SELECT * FROM Baugruppen"), before);
  for (const int32_t line : lines_) EXPECT_NE(host().drawing().Find(line), nullptr);

  ClearMessageBoxes();
  const std::string designation(243, 'G');
  CutOut(R"({"point": [10, 20]})", kMacro, Set(15002, designation) + ",");
  Drawing macro;
  ReadDrawingText(ReadWorkFile("Mac/Neu.mac"), macro);
  ASSERT_EQ(macro.fileInfo.size(), 14u);
  EXPECT_EQ(macro.fileInfo[0], "Bezeichnung:" + designation);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Baugruppe gespeichert!");
}

TEST_F(RuvarodazizoruCutOut, CancellingTheReferencePointChangesNothing) {
  CutOut(R"({"point": null})");
  EXPECT_FALSE(std::filesystem::exists(work() / "Mac" / "Neu.mac"));
  for (const int32_t line : lines_) EXPECT_NE(host().drawing().Find(line), nullptr);
  EXPECT_EQ(host().drawing().Size(), 3u);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
  EXPECT_TRUE(MessageBoxes().empty());
}

// A drawing whose scale no length can have takes no component: the cut-out says so before it asks for anything,
// and the elements, the records and the macro folder stay as they were.
TEST_F(RuvarodazizoruCutOut, ADrawingScaleNoLengthCanHaveIsSaidBeforeAnythingIsAsked) {
  host().SetDrawingUnit(-0.5, kUnitMillimetre);
  Browse(Set(15002, "Gitter") + "," + Set(15022, kMacro) + "," + Item(5));
  ASSERT_EQ(MessageBoxes().size(), 1u) << Events().ToUtf8Text();
  EXPECT_EQ(MessageBoxes()[0].text,
            "Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.\nDer Befehl endet, ohne etwas zu ändern.");
  EXPECT_FALSE(host().Called(kCodeSelectElementsEx));
  EXPECT_FALSE(std::filesystem::exists(work() / "Mac" / "Neu.mac"));
  for (const int32_t line : lines_) EXPECT_NE(host().drawing().Find(line), nullptr);
  EXPECT_EQ(host().drawing().Size(), 3u);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Baugruppen"), "1");
}

// The browser shows "Handlaufhalter", whose drawing is Mac\handlaufhalter.mac, and the user cuts out a new part
// under its file field. The macro file is checked before anything is written: the loaded drawing and the data
// source's database file are refused, naming them; another component's drawing, or any other file that is there,
// is written only after "Ja" to a question naming it. "Nein" leaves the file, the records and the drawing as they
// were, and so does Enter, which presses "Nein"; "Ja" writes the new part's drawing there and stores its record.
TEST_F(RuvarodazizoruCutOut, AMacroFileThatIsThereIsWrittenOnlyAfterTheUsersYes) {
  Settings("[Standards]\r\nPfad=C:\\QUORVIS\\Mac\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n[Hersteller]\r\nAnz=1\r\n1=X\r\n"
           "[Klassen_X]\r\nAnz=1\r\n1=A\r\n[Last]\r\nKlasse=A\r\nHersteller=X\r\n");
  Run({"INSERT INTO Baugruppen (Bezeichnung, Klasse, Hersteller, Datei, gesperrt, Massstabsfaktor) VALUES "
       "('Handlaufhalter', 'A', 'X', '\\handlaufhalter.mac', 0, '1')"});
  WriteWorkFile("Mac/handlaufhalter.mac", "quorvis-drawing 1\nelements\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=80 y2=0\n");
  WriteWorkFile("Mac/Notiz.mac", "eigene Notiz");
  WriteWorkFile("prt/plan.prt", "quorvis-drawing 1\nelements\n");
  host().drawing().fileName = "C:\\QUORVIS\\prt\\plan.prt";
  const std::string shown = "C:\\QUORVIS\\Mac\\handlaufhalter.mac";
  const std::string ownersQuestion = "\" ist die Zeichnung der Baugruppe \"Handlaufhalter\".\nSoll sie mit den "
                                     "ausgeschnittenen Elementen überschrieben werden?";
  struct Case {
    std::string field;     // "": the file field as the browser shows it
    const char* answer;    // the user's answer to the question, null when none is asked
    std::string message;   // the first message box
    const char* file;      // the file in the work folder
    bool written;
  } cases[] = {
      {"", "no", "Die Datei \"" + shown + ownersQuestion, "Mac/handlaufhalter.mac", false},
      {"C:\\QUORVIS\\MAC\\HANDLAUFHALTER.MAC", "no", "Die Datei \"C:\\QUORVIS\\MAC\\HANDLAUFHALTER.MAC" + ownersQuestion,
       "Mac/handlaufhalter.mac", false},
      {"C:\\QUORVIS\\Mac\\Notiz.mac", "no", "Notiz.mac ist bereits vorhanden.\nMöchten Sie sie ersetzen?", "Mac/Notiz.mac",
       false},
      {"C:\\QUORVIS\\PRT\\Plan.PRT", nullptr, "Die Zeichnung wird nicht überschrieben:\nC:\\QUORVIS\\PRT\\Plan.PRT",
       "prt/plan.prt", false},
      {"C:\\QUORVIS\\kelvrin\\TEST.db", nullptr, "Die Datenbank wird nicht überschrieben:\nC:\\QUORVIS\\kelvrin\\TEST.db",
       "kelvrin/test.db", false},
      // Enter presses "Nein", the default button of both questions.
      {"", "enter", "Die Datei \"" + shown + ownersQuestion, "Mac/handlaufhalter.mac", false},
      {"C:\\QUORVIS\\Mac\\Notiz.mac", "enter", "Notiz.mac ist bereits vorhanden.\nMöchten Sie sie ersetzen?",
       "Mac/Notiz.mac", false},
      {"", "yes", "Die Datei \"" + shown + ownersQuestion, "Mac/handlaufhalter.mac", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.empty() ? shown : c.field);
    const std::string before = ReadWorkFile(c.file);
    const auto records = Rows("SELECT ID, Bezeichnung, Datei FROM Baugruppen ORDER BY ID");
    ClearMessageBoxes();
    Browse(Expect(15022, shown) + "," + Set(15002, "Neues Teil") + "," +
               (c.field.empty() ? std::string() : Set(15022, c.field) + ",") + Item(5),
           ", {\"pick\": {\"handles\": [" + std::to_string(lines_[0]) + ", " + std::to_string(lines_[1]) + ", " +
               std::to_string(lines_[2]) + "]}}" +
               (c.answer != nullptr ? std::string(", {\"message\": \"") + c.answer + "\"}" : std::string()) +
               (c.written ? R"(, {"point": [10, 20]})" : ""));
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_EQ(MessageBoxes()[0].text, c.message);
    if (!c.written) {
      EXPECT_EQ(MessageBoxes().size(), 1u) << MessageBoxes().back().text;
      if (c.answer != nullptr) {
        EXPECT_EQ(MessageBoxes()[0].answer, IDNO) << c.answer;
      }
      EXPECT_TRUE(ReadWorkFile(c.file) == before) << c.file << " stays byte for byte";
      EXPECT_EQ(Rows("SELECT ID, Bezeichnung, Datei FROM Baugruppen ORDER BY ID"), records);
      for (const int32_t line : lines_) EXPECT_NE(host().drawing().Find(line), nullptr);
      continue;
    }
    Drawing macro;
    ReadDrawingText(ReadWorkFile(c.file), macro);
    EXPECT_EQ(macro.Size(), 3u) << "the new part's three lines";
    EXPECT_EQ(Rows("SELECT Bezeichnung FROM Baugruppen WHERE Datei = '\\handlaufhalter.mac' ORDER BY ID"),
              (std::vector<std::vector<std::string>>{{"Handlaufhalter"}, {"Neues Teil"}}));
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[1].text, "Baugruppe gespeichert!");
  }
}

}  // namespace
}  // namespace ruvarodazizoru_records_test
}  // namespace qv::test
