// Ruvarodazizoru.dll loaded by the stand-in host: the article export and import behind the options dialog
// (toolbar item 8): the file written for a manufacturer against the table as sqlite3 reads it, appending, writes
// that fail, the data source's own database refused as the file, an import updating and adding articles and registering manufacturers and classes (which the options
// dialog's lists then hold once each, for OK to keep), and a cancel by Escape. The import's last line and its
// refused rows on both data sources: ruvarodazizoru_import_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/odbc.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "testhost/odbc_setup.h"
#include "tests/e2e/ruvarodazizoru_database.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace qv::test {
namespace ruvarodazizoru_articles_test {
namespace {

constexpr const char* kCall = "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100";
constexpr const char* kSettingsFile = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini";
constexpr const char* kArticleFile = "C:\\\\QUORVIS\\\\Export.adb";  // as the script writes it

constexpr const char* kSettings =
    "[Standards]\r\nODBCQuelle=Quor_Ruvarodazizoru\r\n"
    "[Hersteller]\r\nAnz=2\r\n1=X\r\n2=Y\r\n"
    "[Klassen_X]\r\nAnz=1\r\n1=A\r\n"
    "[Last]\r\nKlasse=A\r\nHersteller=X\r\nSort=Norm DESC\r\n";


// The record columns in the article file's order (column 22 is the table's "Massstabsfaktor"), as sqlite3 prints
// them: texts as stored, the lock and key as integers, the three sizes with six decimals.
constexpr const char* kColumnsAsExported =
    "Herstellerartikelnummer, Klasse, Klasse2, Datei, Bezeichnung, Norm, Einheit, Werkstoff, Gewicht, "
    "Verzinkungsgewicht, Oberflaeche, Bemerkung, Hersteller, Herstellerartikelnummer_gespiegelt, Artikelnummer, "
    "Artikelnummer_gespiegelt, Preis, Waehrungseinheit, printf('%i', gesperrt), printf('%i', ID), Ansicht, "
    "Massstabsfaktor, EditID, printf('%f', Tiefe), printf('%f', Breite), printf('%f', Hoehe), Seite";

class RuvarodazizoruArticles : public RuvarodazizoruDatabaseTest {
 protected:
  void SetUp() override {
    PrepareDatabase(
        kSettings,
        {"INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Bezeichnung, Norm, Werkstoff, Hersteller, "
         "gesperrt, Massstabsfaktor, Tiefe, Breite, Hoehe, Artikelnummer) VALUES "
         "('x-1', 'A', 'Winkel', 'DIN 1', 'S235', 'X', 0, '1', 10.5, 20, 0.25, 'A-100')",
         "INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Klasse2, Bezeichnung, Norm, Hersteller, "
         "gesperrt, Preis, Seite, Tiefe) VALUES ('x-2', 'A', 'B', 'Lasche', 'DIN 3', 'X', 1, '12,50', 'links', -3)",
         "INSERT INTO Baugruppen (Herstellerartikelnummer, Klasse, Bezeichnung, Norm, Hersteller) VALUES "
         "('y-1', 'C', 'Mutter', 'DIN 2', 'Y')"});
  }

  // What sqlite3 prints for the query: one line per row, values separated by tabs, each line ended as the article
  // file's data lines are (a tab after every value, CR LF).
  std::string Sqlite3Lines(const std::string& query) {
    const std::string command = "sqlite3 -separator '\t' '" + (work() / "kelvrin" / "test.db").string() + "' \"" +
                                query + "\"";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string lines;
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      lines += Utf8ToAnsi(line) + "\t\r\n";
      line.clear();
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return lines;
  }

  // Runs the browser, opens the options dialog (item 8) and runs its actions there; the browser is cancelled.
  void Options(const std::string& actions) {
    const std::string script = "{\"steps\": [{\"dialog\": 15000, \"actions\": [{\"toolbar\": 15046, \"item\": 8}, "
                               "{\"dialog\": 15004, \"actions\": [" + actions + "]}]}]}";
    Script(AnsiToUtf8(script).c_str());
    Events().Clear();
    host().Execute(kCall);
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
    EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
  }

  // The export's steps: Export, the manufacturer choice (appending or not), the file, then the options cancelled.
  static std::string ExportSteps(const std::string& manufacturer, bool append) {
    return "{\"click\": 15042}, {\"dialog\": 15005, \"actions\": [{\"set\": 15008, \"text\": \"" + manufacturer +
           "\"}" + (append ? ", {\"click\": 15044}" : "") + ", {\"ok\": true}]}, {\"file\": \"" + kArticleFile +
           "\"}, {\"cancel\": true}";
  }
  static std::string ImportSteps(const std::string& before = "") {
    return before + "{\"click\": 15027}, {\"file\": \"" + kArticleFile + "\"}";
  }

  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(RuvarodazizoruArticles, ExportWritesTheHeaderAndOneLinePerArticleInTheStoredSortAndAppends) {
  Options(ExportSteps("X", false));
  const std::string rows = Sqlite3Lines("SELECT " + std::string(kColumnsAsExported) +
                                        " FROM Baugruppen WHERE Hersteller = 'X' ORDER BY Norm DESC");
  EXPECT_EQ(rows.substr(0, 6), "x-2\tA\t") << "[Last] Sort \"Norm DESC\"";
  EXPECT_NE(rows.find("\t-3.000000\t0.000000\t0.000000\tlinks\t\r\n"), std::string::npos) << rows;
  EXPECT_EQ(ReadWorkFile("Export.adb"), kArticleFileHeader + rows);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Fertig!"});
  EXPECT_NE(Events().ToUtf8Text().find(AnsiToUtf8("window title: Export läuft\n   [50%]")), std::string::npos)
      << Events().ToUtf8Text();
  EXPECT_NE(Events().ToUtf8Text().find("main window: enabled"), std::string::npos);
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Settings", "X", ""), std::to_string((1280 - 416) / 2))
      << "the window's position kept in the library's own settings";

  Options(ExportSteps("X", true));
  EXPECT_EQ(ReadWorkFile("Export.adb"), kArticleFileHeader + rows + rows) << "appending adds no header";
}

// A maker with a quote and none of its own articles, into a file named outside ASCII (the host hands the chosen
// path in OEM, the file gets its ANSI name).
TEST_F(RuvarodazizoruArticles, AManufacturerWithoutArticlesGivesTheHeaderOnly) {
  Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "Q'"}, {"ok": true}]},
             {"file": "C:\\QUORVIS\\Artikel f\u00fcr Q.adb"}, {"cancel": true})");
  FILE* file = OpenFile("C:\\QUORVIS\\Artikel für Q.adb", "rb");
  ASSERT_NE(file, nullptr);
  std::string bytes;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes += static_cast<char>(c);
  std::fclose(file);
  EXPECT_EQ(bytes, kArticleFileHeader);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Fertig!"});
}

// Writes that fail (a full disk as a file-size limit of the process, which holds as root too, or a link to a full
// device) leave the file as it was, rewritten or appended to, and end with the "Fehler" box instead of "Fertig!".
TEST_F(RuvarodazizoruArticles, AnExportWhoseWritesFailSaysSoAndLeavesTheFile) {
  const std::string old = std::string(kArticleFileHeader) + "alt-1\tA\t\t\tAlt\t\r\n";
  struct Case {
    const char* way;
    bool append;
    bool fullDevice;
  } cases[] = {{"rewritten on a full disk", false, false},
               {"appended to on a full disk", true, false},
               {"onto a full device", false, true}};
  for (const Case& c : cases) {
    std::filesystem::remove(work() / "Export.adb");
    if (c.fullDevice) {
      std::filesystem::create_symlink("/dev/full", work() / "Export.adb");
    } else {
      WriteWorkFile("Export.adb", old);
    }
    ClearMessageBoxes();
    host().ClearCalls();
    {
      // Room for the settings the dialogs write, not for the old file and the manufacturer's two lines.
      const FileSizeLimit fullDisk(c.fullDevice ? RLIM_INFINITY : old.size() + 64);
      Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "X"}, )" +
              std::string(c.append ? R"({"click": 15044}, )" : "") + R"({"ok": true}]}, {"file": ")" +
              kArticleFile + R"("}, {"message": "OK"}, {"cancel": true})");
    }
    EXPECT_TRUE(host().Called(7, "caption=Fehler text=Konnte Datei nicht schreiben")) << c.way;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << c.way << ": no \"Fertig!\"";
    if (!c.fullDevice) {
      EXPECT_EQ(ReadWorkFile("Export.adb"), old) << c.way;
    }
    for (const auto& entry : std::filesystem::directory_iterator(work())) {
      EXPECT_NE(entry.path().filename().string().rfind(".Export.adb", 0), 0u) << c.way << ": the new file is removed";
    }
  }
}

// The data source's own database file, picked under another spelling, rewritten or appended to: refused with a
// message naming it, before anything is written. The database stays byte for byte with every component, and no
// "Fertig!" follows.
TEST_F(RuvarodazizoruArticles, AnExportOntoTheDataSourcesDatabaseIsRefused) {
  const std::string database = ReadWorkFile("kelvrin/test.db");
  ASSERT_FALSE(database.empty());
  for (const std::string picked : {"C:\\QUORVIS\\KELVRIN\\Test.DB", "C:\\QUORVIS\\Mac\\..\\kelvrin\\test.db"}) {
    for (const bool append : {false, true}) {
      ClearMessageBoxes();
      host().ClearCalls();
      Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "X"}, )" +
              std::string(append ? R"({"click": 15044}, )" : "") + R"({"ok": true}]}, {"file": )" +
              nlohmann::json(picked).dump() + R"(}, {"cancel": true})");
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die Datenbank wird nicht überschrieben:\n" + picked})
          << picked << (append ? ", appending" : "");
      EXPECT_FALSE(host().Called(7)) << "no \"Fehler\" box";
      EXPECT_TRUE(ReadWorkFile("kelvrin/test.db") == database) << picked << ": the database stays byte for byte";
      EXPECT_EQ(Rows("SELECT COUNT(*) FROM Baugruppen")[0][0], "3");
    }
  }
}

TEST_F(RuvarodazizoruArticles, ImportUpdatesTheMatchedArticleAddsTheOthersAndRegistersTheirMakers) {
  const std::string id = Rows("SELECT ID FROM Baugruppen WHERE Herstellerartikelnummer = 'x-1'")[0][0];
  const std::string longRemark(400, 'r');
  auto line = [](std::vector<std::string> values) {
    values.resize(27);
    std::string text;
    for (const std::string& value : values) text += value + "\t";
    return text + "\r\n";
  };
  // x-1 in upper case for X: updated (material without leading blanks, the sizes evaluated, the lock by its
  // integer; the article number kept); z-1 new for the new maker Z with class K; a line without article number
  // changes nothing but registers its maker's class; a last line without a line feed is read like every other.
  WriteWorkFile("Export.adb",
                std::string(kArticleFileHeader) +
                    line({"X-1", "A", "", "", "Winkel neu", "DIN 9", "", "  S355", "", "", "", longRemark, "X", "",
                          "B-999", "", "", "", "1", "4711", "", "2", "", "2*3", "7", "abc", "rechts"}) +
                    line({"z-1", "K", "", "", "Haken", "", "", "", "", "", "", "", "Z"}) +
                    line({"", "N", "", "", "", "", "", "", "", "", "", "", "X"}) + "w-1\tN\t\t\tWand\t\t\t\t\t\t\t\tX\t");
  Options(ImportSteps() + ", {\"cancel\": true}");

  const auto updated = Rows("SELECT ID, Herstellerartikelnummer, Bezeichnung, Werkstoff, gesperrt, Tiefe, Breite, "
                            "Hoehe, Artikelnummer, length(Bemerkung), Seite FROM Baugruppen WHERE Hersteller = 'X' "
                            "AND Norm = 'DIN 9'");
  ASSERT_EQ(updated.size(), 1u);
  EXPECT_EQ(updated[0], (std::vector<std::string>{id, "X-1", "Winkel neu", "S355", "1", "6.0", "7.0", "0.25",
                                                  "A-100", "255", "rechts"}));
  EXPECT_EQ(Rows("SELECT Bemerkung FROM Baugruppen WHERE ID = " + id)[0][0], std::string(255, 'r'));
  EXPECT_EQ(Rows("SELECT Klasse, Bezeichnung, Artikelnummer FROM Baugruppen WHERE Hersteller = 'Z'"),
            (std::vector<std::vector<std::string>>{{"K", "Haken", ""}}));
  EXPECT_EQ(Rows("SELECT Klasse, Bezeichnung FROM Baugruppen WHERE Herstellerartikelnummer = 'w-1'"),
            (std::vector<std::vector<std::string>>{{"N", "Wand"}}));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Baugruppen")[0][0], "5");

  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "Anz", ""), "3");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "3", ""), "Z");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_Z", "Anz", ""), "1");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_Z", "1", ""), "K");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_X", "Anz", ""), "2") << "A known, N added";
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_X", "2", ""), "N");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"1 Werte waren länger als 255 Zeichen und wurden gekürzt."});
  EXPECT_NE(Events().ToUtf8Text().find("Anzahl: 4"), std::string::npos) << Events().ToUtf8Text();
}

// A settings file that cannot take the new maker "Neu GmbH" and the new class "Bügel" of the known maker X once the
// articles are stored (a full disk from the count shown): said once, the articles stay and the file stays byte for
// byte, also when the user then cancels the options. The same import with room registers them, so that the browser
// offers them, and updates the articles instead of adding them again.
TEST_F(RuvarodazizoruArticles, MakersAndClassesTheSettingsCannotTakeAreSaidOnceAndTheArticlesStay) {
  WriteWorkFile("Export.adb", std::string(kArticleFileHeader) + "n-1\tProfil\t\t\tErstes\t\t\t\t\t\t\t\tNeu GmbH\t\r\n" +
                                  "n-2\tProfil\t\t\tZweites\t\t\t\t\t\t\t\tNeu GmbH\t\r\n" +
                                  "x-9\tBügel\t\t\tBügel 8\t\t\t\t\t\t\t\tX\t\r\n");
  const auto articles = [this] {
    return Rows("SELECT Herstellerartikelnummer, Klasse, Hersteller FROM Baugruppen WHERE Herstellerartikelnummer "
                "IN ('n-1', 'n-2', 'x-9') ORDER BY 1");
  };
  const std::vector<std::vector<std::string>> imported = {
      {"n-1", "Profil", "Neu GmbH"}, {"n-2", "Profil", "Neu GmbH"}, {"x-9", "Bügel", "X"}};
  const std::string before = ReadWorkFile("kelvrin/Ruvarodazizoru.ini");
  {
    const FileSizeLimitFromEvent fullDisk("prompt: Anzahl: 3", 64);
    Options(ImportSteps() + R"(, {"message": "ok"}, {"cancel": true})");
    EXPECT_TRUE(fullDisk.Reached());
  }
  EXPECT_EQ(articles(), imported);
  EXPECT_EQ(ReadWorkFile("kelvrin/Ruvarodazizoru.ini"), before);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die neuen Hersteller und Klassen können nicht eingetragen "
                                                     "werden:\nC:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini"});
  EXPECT_EQ(MessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));

  ClearMessageBoxes();
  Options(ImportSteps() + ", {\"cancel\": true}");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(articles(), imported);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Baugruppen")[0][0], "6") << "three landed, three imported";
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "3", ""), "Neu GmbH");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_X", "2", ""), "Bügel");

  // The browser offers the new maker with its class, and the new class of X.
  Script(AnsiToUtf8(R"({"steps": [{"dialog": 15000, "actions": [{"choose": 15036, "entry": "Neu GmbH"},
      {"choose": 15008, "entry": "Profil"}, {"choose": 15036, "entry": "X"}, {"choose": 15008, "entry": "Bügel"}]}]})").c_str());
  host().Execute(kCall);
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
  EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
}

// The options dialog opens on maker X (class A), with Y below it. The imported file holds an article of the new
// maker "Neu GmbH" (written as the file gives it) and one of the new class "Bügel" of X.
class RuvarodazizoruImportInOptions : public RuvarodazizoruArticles {
 protected:
  void WriteArticleFile(const std::string& newMaker) {
    WriteWorkFile("Export.adb", std::string(kArticleFileHeader) + "n-1\tProfil\t\t\tErstes\t\t\t\t\t\t\t\t" +
                                    newMaker + "\t\r\n" + "x-9\tBügel\t\t\tBügel 8\t\t\t\t\t\t\t\tX\t\r\n");
  }

  // The entries "1".."Anz" of a settings list; a numbered key beyond "Anz" fails the test.
  std::vector<std::string> Listed(const std::string& section) {
    const int count = std::atoi(ReadProfileString(kSettingsFile, section, "Anz", "0").c_str());
    std::vector<std::string> entries;
    for (int key = 1; key <= count; ++key) {
      entries.push_back(ReadProfileString(kSettingsFile, section, std::to_string(key), ""));
    }
    EXPECT_EQ(ProfileKeys(kSettingsFile, section).size(), entries.size() + 1) << section;
    return entries;
  }
};

// The registration fails on a full disk (from the count shown until the user, having freed it, imports again) and
// is said once; the same import again in the same dialog, then OK: the new maker stands once, and the class of X
// that the import registered stays beside the one the user added by hand.
TEST_F(RuvarodazizoruImportInOptions, TheSameImportAgainAfterAFailedRegistrationAddsEachOnce) {
  WriteArticleFile("Neu GmbH");
  {
    const FileSizeLimitFromEvent fullDisk("prompt: Anzahl: 2", 64, R"(user: {"click":15027})");
    Options(R"({"set": 15004, "text": "Rohr"}, {"click": 15025}, )" + ImportSteps() + R"(, {"message": "ok"}, )" +
            ImportSteps() + R"(, {"ok": true})");
    EXPECT_TRUE(fullDisk.Reached());
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die neuen Hersteller und Klassen können nicht eingetragen "
                                                     "werden:\nC:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini"});
  EXPECT_EQ(Listed("Hersteller"), (std::vector<std::string>{"X", "Y", "Neu GmbH"}));
  EXPECT_EQ(Listed("Klassen_X"), (std::vector<std::string>{"A", "Rohr", "Bügel"}));
  EXPECT_EQ(Listed("Klassen_Neu GmbH"), std::vector<std::string>{"Profil"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Baugruppen")[0][0], "5") << "three landed, two imported";
}

// The registration fails on a full disk and is said once; the user frees the disk and presses OK, with X still
// shown or after showing the new maker (whose list then holds the class the import registered for it, X's list
// unchanged): every maker the dialog lists is stored once, each with the classes the dialog held for it.
TEST_F(RuvarodazizoruImportInOptions, OkAfterAFailedRegistrationStoresEachListedMakerWithItsClasses) {
  WriteArticleFile("Neu GmbH");
  const std::string showNewMaker = R"(, {"select": 15001, "row": 2}, {"expect": 15003, "rows": 1})";
  for (const std::string& shown : {std::string(), showNewMaker}) {
    SCOPED_TRACE(shown.empty() ? "X shown" : "Neu GmbH shown");
    WriteWorkFile("kelvrin/Ruvarodazizoru.ini", kSettings);
    ClearMessageBoxes();
    {
      const FileSizeLimitFromEvent fullDisk("prompt: Anzahl: 2", 64, R"(user: {"ok":true})");
      Options(ImportSteps() + R"(, {"message": "ok"}, {"expect": 15001, "rows": 3}, {"expect": 15003, "rows": 2})" +
              shown + R"(, {"ok": true})");
      EXPECT_TRUE(fullDisk.Reached());
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die neuen Hersteller und Klassen können nicht eingetragen "
                                                       "werden:\nC:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini"});
    EXPECT_EQ(Listed("Hersteller"), (std::vector<std::string>{"X", "Y", "Neu GmbH"}));
    EXPECT_EQ(Listed("Klassen_X"), (std::vector<std::string>{"A", "Bügel"}));
    EXPECT_EQ(Listed("Klassen_Neu GmbH"), std::vector<std::string>{"Profil"});
  }
}

// A maker the user added by hand and has not saved yet, which the file writes in other letters: the import
// registers it in the file, the dialog's list keeps it once, and OK writes the list.
TEST_F(RuvarodazizoruImportInOptions, AMakerAddedByHandIsNotAddedAgainByTheImport) {
  WriteArticleFile("NEU GMBH");
  Options(R"({"set": 15002, "text": "Neu GmbH"}, {"click": 15023}, )" + ImportSteps() + R"(, {"ok": true})");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Listed("Hersteller"), (std::vector<std::string>{"X", "Y", "Neu GmbH"}));
}

// The class "Bügel" that the import registers for X, the maker shown, joins the dialog's class list: a class the
// user added by hand stays, and a save of the list (OK, or Yes when another maker is clicked) keeps both. A list
// the user did not change still counts as unchanged: clicking Y asks nothing.
TEST_F(RuvarodazizoruImportInOptions, AClassTheImportRegistersForTheMakerShownJoinsItsList) {
  WriteArticleFile("Neu GmbH");
  const std::string addRohr = R"({"set": 15004, "text": "Rohr"}, {"click": 15025}, )";
  const std::string clickY = R"(, {"select": 15001, "row": 1})";
  const std::string question = "Die Klassenliste wurde verändert!\n Soll gespeichert werden?\n";
  struct Case {
    const char* way;
    std::string steps;
    std::vector<std::string> classes;
    std::vector<std::string> messages;
  } cases[] = {
      {"OK", addRohr + ImportSteps() + R"(, {"ok": true})", {"A", "Rohr", "Bügel"}, {}},
      {"Yes on another maker", addRohr + ImportSteps() + clickY + R"(, {"message": "yes"}, {"cancel": true})",
       {"A", "Rohr", "Bügel"}, {question}},
      // Remove right after an Add removes nothing: the imported row after it is not taken for the user's choice.
      {"Remove after the Add, then OK", addRohr + ImportSteps() + R"(, {"click": 15026}, {"ok": true})",
       {"A", "Rohr", "Bügel"}, {}},
      {"another maker, unchanged", ImportSteps() + clickY + R"(, {"expect": 15003, "rows": 0}, {"cancel": true})",
       {"A", "Bügel"}, {}},
  };
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/Ruvarodazizoru.ini", kSettings);
    ClearMessageBoxes();
    Options(c.steps);
    EXPECT_EQ(Listed("Klassen_X"), c.classes) << c.way;
    EXPECT_EQ(Listed("Hersteller"), (std::vector<std::string>{"X", "Y", "Neu GmbH"})) << c.way;
    EXPECT_EQ(MessageTexts(), c.messages) << c.way;
  }
}

TEST_F(RuvarodazizoruArticles, ArticleNumbersAreTakenWhenTheBoxIsTicked) {
  WriteWorkFile("Export.adb", std::string(kArticleFileHeader) + "x-1\tA\t\t\tWinkel\t\t\t\t\t\t\t\tX\t\tB-999\tB-998\t\r\n");
  Options(ImportSteps("{\"click\": 15018}, ") + ", {\"cancel\": true}");
  EXPECT_EQ(Rows("SELECT Artikelnummer, Artikelnummer_gespiegelt FROM Baugruppen WHERE Herstellerartikelnummer = "
                 "'x-1'"),
            (std::vector<std::vector<std::string>>{{"B-999", "B-998"}}));
}

TEST_F(RuvarodazizoruArticles, EscapeAfterTheFirstLineStopsTheImportWithThatLineRegistered) {
  const std::string first = "n-1\tNK\t\t\tErste\t\t\t\t\t\t\t\tN\t";
  WriteWorkFile("Export.adb", std::string(kArticleFileHeader) + first + "\r\n" + "n-2\tNK2\t\t\tZweite\t\t\t\t\t\t\t\tM\t\r\n" +
                                  "n-3\tNK\t\t\tDritte\t\t\t\t\t\t\t\tN\t\r\n");
  // One look at the queue after each character read: the line's characters and its line feed.
  const std::string input =
      "{\"input\": {\"key\": 27}, \"pump\": " + std::to_string(first.size() + 1) + "}";
  Options(ImportSteps() + ", " + input + ", {\"cancel\": true}");

  EXPECT_EQ(Rows("SELECT Herstellerartikelnummer FROM Baugruppen WHERE Hersteller IN ('N', 'M')"),
            (std::vector<std::vector<std::string>>{{"n-1"}}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Import abgebrochen!"});
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "3", ""), "N");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Hersteller", "Anz", ""), "3");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Klassen_N", "1", ""), "NK");
  EXPECT_TRUE(ProfileKeys(kSettingsFile, "Klassen_M").empty());
}

}  // namespace
}  // namespace ruvarodazizoru_articles_test
}  // namespace qv::test
