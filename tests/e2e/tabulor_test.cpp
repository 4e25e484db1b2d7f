// Tabulor.dll through the stand-in host: the transfer of three assemblies into a profile of two tables (cells,
// formats, names, the version fallen back to), a locked part, the early ends, the start dialog's version, a failed
// OLE start, the profile editor and its field dialog; and one run of the qvhost program whose workbook is read
// back from the .xlsx it left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/dialog/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/ole_init.h"
#include "platform/profile.h"
#include "platform/spreadsheet.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ini_reader.h"
#include "tests/support/xlsx_reader.h"

namespace tabulor_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr const char* kRun = "CallDll C:\\QUORVIS\\Tabulor.dll";

std::string Group(int n, const std::string& info) {
  const std::string at = std::to_string(10 * n);
  return "group a=1,0,1,1,0,0 \"Baugruppe " + std::to_string(n) + "\"\n" + info + "  line a=1,0,1,1,0,0 x1=" + at +
         " y1=0 x2=" + at + " y2=10\nend a=1,0,1,1,0,0\n";
}

// Three assemblies; the second one's information may end with more entries. UTF-8, as the text form is.
std::string Drawing(const std::string& secondExtra = "") {
  return qv::AnsiToUtf8(
      "quorvis-drawing 1\nelements\n" +
      Group(1, "  info \"Bezeichnung:Träger\"\n  info \"MAT_KENN:S235JR\"\n  info \"Gewicht:12,5\"\n") +
      Group(2, "  info \"Bezeichnung:Stütze\"\n  info \"MAT_KENN:S355\"\n  info \"Gewicht:3\"\n" + secondExtra) +
      Group(3, "  info \"Bezeichnung:Gußteil\"\n  info \"MAT_KENN:GG25\"\n  info \"Gewicht:7,25\"\n"));
}

constexpr const char* kProfile =
    "[Datei]\r\nTabelle=2\r\nExcelvorlage=\r\n"
    "[Tabelle 1]\r\nBlatt=1\r\nAnzahl=2\r\nKopfzeile=3\r\nStartzeile=5\r\nZeilenAbstand=2\r\n"
    "Feld_1=Bezeichnung\r\nSpalte_1=B\r\nDatenzeile_1=2\r\nSpaltenkopf_1=Benennung\r\nFeldtyp_1=Text\r\n"
    "Feld_2=%n\r\nSpalte_2=C\r\nFeldtyp_2=Zahl\r\nFeldFormat_2=0\r\n"
    "[Tabelle 2]\r\nBlatt=2\r\nAnzahl=3\r\n"
    "Feld_1=MAT_KENN=\r\nSpalte_1=A\r\n"
    "Feld_2=Gewicht\r\nSpalte_2=B\r\nFeldtyp_2=Zahl\r\nFeldFormat_2=0,00\r\nAnzZeich_2=4\r\n"
    "Feld_3=Gesperrt\r\nSpalte_3=C\r\n";

constexpr const char* kSettings =
    "[Quorvis]\r\nBaugruppeninfo=1\r\nElementinfo=0\r\nBaugruppen-Level=0\r\n"
    "[Excel]\r\nneue Mappe=0\r\nVersion=13\r\nVorlage=.\\exl\\zwei.exl\r\n";

// A profile of four fields with all eight keys each, for the editor.
std::string FourFields() {
  std::string text = "[Datei]\r\nTabelle=2\r\n[Tabelle 1]\r\nBlatt=1\r\nAnzahl=4\r\nKopfzeile=1\r\nStartzeile=2\r\n";
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    for (const char* key : {"Feld", "Spaltenkopf", "Spalte", "AnzZeich", "Typ", "Datenzeile", "Feldtyp", "FeldFormat"}) {
      text += std::string(key) + "_" + n + "=" + key + n + "\r\n";
    }
  }
  return text + "[Tabelle 2]\r\nAnzahl=1\r\nFeld_1=x\r\n";
}

class Tabulor : public qv::test::E2eHostTest {
 protected:
  Tabulor() {
    qv::ClearMessageBoxes();
    WriteWorkFile("exl/zwei.exl", kProfile);
    WriteWorkFile("exl/excelkop.ini", kSettings);
    WriteWorkFile("parts.qvd", Drawing());
  }
  ~Tabulor() override { qv::SetOleInitFails(false); }

  // The start dialog's actions; laterSteps follow its step in the script.
  void Run(const std::string& startActions = R"({"ok": true})", const std::string& laterSteps = "") {
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1);
    const std::string later = laterSteps.empty() ? "" : ", " + laterSteps;
    Script(qv::AnsiToUtf8("{\"steps\": [{\"dialog\": 2002, \"actions\": [" + startActions + "]}" + later + "]}")
               .c_str());
    EXPECT_EQ(host().Execute(kRun), 0);
    ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  static const qv::SpreadsheetSheet& Sheet(int index) {
    static std::vector<qv::SpreadsheetInstance> instances;
    instances = qv::SpreadsheetInstances();
    return instances.at(0).workbooks.at(0).sheets.at(static_cast<std::size_t>(index - 1));
  }
  static std::string CellOf(int sheet, const char* reference) {
    const qv::SpreadsheetCell* cell = Sheet(sheet).Cell(reference);
    return cell == nullptr ? "<none>" : cell->text + " [" + cell->format + "]";
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  std::string Setting(const char* section, const char* key) const {
    return qv::ReadProfileString(".\\exl\\excelkop.ini", section, key, "<none>");
  }
  std::string ProfileKey(const char* section, const std::string& key) const {
    return qv::ReadProfileString(".\\exl\\zwei.exl", section, key, "<none>");
  }
  // The names of a table's fields 1 to "Anzahl".
  std::vector<std::string> FieldNames(const char* table) const {
    std::vector<std::string> names;
    const int count = std::atoi(ProfileKey(table, "Anzahl").c_str());
    for (int i = 1; i <= count; ++i) names.push_back(ProfileKey(table, "Feld_" + std::to_string(i)));
    return names;
  }
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work() / ".drive-c" / "exl")) {
      if (entry.path().filename().string().rfind("exl", 0) == 0) names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(Tabulor, ThreeAssembliesIntoTwoTablesWithTheVersionFallenBackTo12) {
  Run();
  EXPECT_EQ(CellOf(1, "B3"), "Benennung [@]");
  EXPECT_EQ(CellOf(1, "B6"), "Träger [@]");
  EXPECT_EQ(CellOf(1, "B8"), "Stütze [@]");
  EXPECT_EQ(CellOf(1, "B10"), "Gußteil [@]");
  for (const char* cell : {"C5", "C7", "C9"}) EXPECT_EQ(CellOf(1, cell), "1.000000 [0]") << cell;
  EXPECT_EQ(CellOf(2, "A1"), "S235JR [@]");
  EXPECT_EQ(CellOf(2, "A3"), "GG25 [@]");
  EXPECT_EQ(CellOf(2, "B1"), "12.5 [0,00]");
  EXPECT_EQ(CellOf(2, "B3"), "7.25 [0,00]");
  EXPECT_EQ(CellOf(2, "C1"), "<none>");
  EXPECT_EQ(qv::SpreadsheetInstances().at(0).workbooks.at(0).names.at("Pos_3_2"), "Tabelle2!$B$3");
  EXPECT_EQ(qv::SpreadsheetInstances().at(0).version, 12);
  EXPECT_EQ(Setting("Excel", "Version"), "12");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die Übergabe nach Excel ist beendet."}) << "no version message";
  EXPECT_EQ(qv::MessageBoxes()[0].type, MB_ICONWARNING | MB_SETFOREGROUND);
  EXPECT_TRUE(host().Called(51, "flags=3"));
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(Tabulor, ALockedPartTakesNoRow) {
  WriteWorkFile("parts.qvd", Drawing("  info \"Gesperrt:1\"\n"));
  Run();
  EXPECT_EQ(CellOf(1, "B6"), "Träger [@]");
  EXPECT_EQ(CellOf(1, "B8"), "Gußteil [@]");
  EXPECT_EQ(CellOf(1, "B10"), "<none>");
  EXPECT_EQ(CellOf(1, "C9"), "<none>");
}

TEST_F(Tabulor, StartDialogFlagsGoToTheHostAndBackIntoTheSettings) {
  Run(R"({"check": 2011, "value": true}, {"check": 2028, "value": true}, {"check": 2026, "value": true}, {"ok": true})");
  EXPECT_TRUE(host().Called(51, "flags=39"));
  EXPECT_EQ(Setting("Quorvis", "Elementinfo"), "1");
  EXPECT_EQ(Setting("Quorvis", "Baugruppen-Level"), "1");
  EXPECT_EQ(Setting("Excel", "neue Mappe"), "1");
}

TEST_F(Tabulor, NoVersionThatStartsEndsWithTheMessageOf97AndKeepsTheTransferFile) {
  qv::SpreadsheetSetup setup;
  setup.creatable = {};
  qv::ConfigureSpreadsheet(setup);
  Run(R"({"click": 2014}, {"ok": true})");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Excel XP kann nicht gestartet werden.",
                                                       "Excel 2000 kann nicht gestartet werden.",
                                                       "Excel 97 kann nicht gestartet werden. Die Übergabe wird beendet."}));
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Tabulor");
  EXPECT_EQ(Setting("Excel", "Version"), "8");
  EXPECT_EQ(TemporaryFiles().size(), 1u) << "the transfer file stays";
}

TEST_F(Tabulor, TooFewSheetsEndsWithItsMessage) {
  qv::SpreadsheetSetup setup;
  setup.newSheets = {"Tabelle1"};
  qv::ConfigureSpreadsheet(setup);
  Run();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Excel-Kopplung");
  EXPECT_EQ(qv::MessageBoxes()[0].type, UINT{MB_ICONINFORMATION});
}

TEST_F(Tabulor, ADrawingWithoutPartsSaysSoAndLeavesNoFile) {
  WriteWorkFile("parts.qvd", "quorvis-drawing 1\nelements\n");
  Run();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die Zeichnung enthält keine Teile für die Stückliste."});
  EXPECT_TRUE(qv::SpreadsheetInstances().empty());
  EXPECT_TRUE(TemporaryFiles().empty());
}

// A profile kept deep in the office's folders, its path 258 characters (within the platform's 260) or 270: longer
// than the 255 the transfer holds. Stored in the settings, it is refused with a message naming it before the
// dialog; typed into the dialog, on OK. Either way no transfer is made, no word says that the drawing has no parts,
// and the settings file stays byte for byte.
TEST_F(Tabulor, AProfilePathLongerThanTheTransferHoldsIsRefusedNamedAndNeverStoredCut) {
  const std::string folder = "C:\\QUORVIS\\Daten (neu)\\";
  for (const std::size_t length : {std::size_t{258}, std::size_t{270}}) {
    const std::string name = std::string(length - folder.size() - 4, 'p') + ".exl";
    const std::string path = folder + name;
    ASSERT_EQ(path.size(), length);
    WriteWorkFile("Daten (neu)/" + name, kProfile);
    const std::string refused =
        "Der Pfad des \xDC" "bergabeprofils ist l\xE4nger als 255 Zeichen und kann nicht verwendet werden:\n" + path;
    std::string typed;  // the path as a JSON text
    for (const char ch : qv::AnsiToUtf8(path)) typed += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    const std::string shipped = ".\\exl\\zwei.exl";
    struct Case {
      std::string stored;   // [Excel] "Vorlage"
      std::string actions;  // the start dialog's
    } cases[] = {{path, ""}, {shipped, R"({"set": 2001, "text": ")" + typed + R"("}, {"ok": true})"}};
    for (const Case& c : cases) {
      std::string settings = kSettings;
      settings.replace(settings.find(shipped), shipped.size(), c.stored);
      WriteWorkFile("exl/excelkop.ini", settings);
      qv::ClearMessageBoxes();
      ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1);
      if (!c.actions.empty()) Script(("{\"steps\": [{\"dialog\": 2002, \"actions\": [" + c.actions + "]}]}").c_str());
      EXPECT_EQ(host().Execute(kRun), 0);
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{refused}) << length << " " << c.stored;
      EXPECT_EQ(ReadWorkFile("exl/excelkop.ini"), settings) << length << " " << c.stored;
      EXPECT_TRUE(qv::SpreadsheetInstances().empty());
      EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    }
  }
}

TEST_F(Tabulor, Excel2003IsWrittenAtOnceEvenWhenTheDialogIsCancelled) {
  Run(R"({"click": 2015}, {"cancel": true})");
  EXPECT_EQ(Setting("Excel", "Version"), "11");
  EXPECT_FALSE(host().Called(51));
  EXPECT_TRUE(qv::SpreadsheetInstances().empty());
}

TEST_F(Tabulor, TheProfileChosenComesFromTheHostsFileSelection) {
  Run(R"({"click": 2009}, {"file": "C:\\QUORVIS\\exl\\zwei.exl"}, {"expect": 2001, "text": "C:\\QUORVIS\\exl\\zwei.exl"},
      {"cancel": true})");
  EXPECT_TRUE(host().Called(4));
}

TEST_F(Tabulor, DefiningAProfileWithoutAPathMakesANewOneOfThreeTablesDescribingOne) {
  Run(R"({"set": 2001, "text": ""}, {"click": 2010}, {"message": "yes"}, {"file": "C:\\QUORVIS\\exl\\neu.exl"},
      {"dialog": 2003, "actions": [{"expect": 2000, "rows": 3}, {"expect": 2013, "rows": 1}, {"cancel": true}]},
      {"expect": 2001, "text": "C:\\QUORVIS\\exl\\neu.exl"}, {"cancel": true})");
  EXPECT_EQ(ReadWorkFile("exl/neu.exl"), "[Datei]\r\nTabelle=3\r\n[Tabelle 1]\r\nBlatt=1\r\nAnzahl=1\r\n");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Es ist kein Übergabeprofil gewählt.\n\nEin Profil wählen oder neu anlegen?");
  EXPECT_EQ(qv::MessageBoxes()[0].type, UINT{MB_YESNO | MB_ICONQUESTION});
}

// The new profile cannot be made (a full disk from the file's choice): said once, and no editor opens on a profile
// that is not there.
TEST_F(Tabulor, ANewProfileThatCannotBeMadeIsSaidAndOpensNoEditor) {
  {
    qv::test::FileSizeLimitFromEvent fullDisk("file: ", 16);
    Run(R"({"set": 2001, "text": ""}, {"click": 2010}, {"message": "yes"}, {"file": "C:\\QUORVIS\\exl\\neu.exl"},
        {"message": "ok"}, {"expect": 2001, "text": "C:\\QUORVIS\\exl\\neu.exl"}, {"cancel": true})");
    EXPECT_TRUE(fullDisk.Reached());
  }
  EXPECT_FALSE(std::filesystem::exists(work() / "exl" / "neu.exl"));
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[1].text, "Die Datei \"C:\\QUORVIS\\exl\\neu.exl\" kann nicht geschrieben werden.");
}

TEST_F(Tabulor, HelpShowsTheTransferTopicOfTheLanguageFilesHelpFile) {
  qv::ClearHelpRequests();
  Run(R"({"f1": true}, {"cancel": true})");
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_EQ(qv::HelpRequests()[0].viewer, "HtmlHelp");
  EXPECT_EQ(qv::HelpRequests()[0].file, ".\\quor.chm::/WordDocuments/excelkopplung.htm");
}

TEST_F(Tabulor, AFailedOleStartSaysSoOnceAndEveryCallDoesNothing) {
  qv::SetOleInitFails(true);
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1);
  EXPECT_EQ(host().Execute(kRun), 0);
  EXPECT_EQ(host().Execute(kRun), 0);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"OLE kann nicht gestartet werden. Die Excel-Kopplung steht nicht zur Verfügung."});
  EXPECT_FALSE(host().Called(51));
}

// ---- the profile editor and the field dialog ----

class TabulorEditor : public Tabulor {
 protected:
  TabulorEditor() { WriteWorkFile("exl/zwei.exl", FourFields()); }
  // The editor's actions from the start dialog, which is cancelled after.
  void Edit(const std::string& actions, const std::string& laterSteps = "") {
    Run(R"({"click": 2010}, {"dialog": 2003, "actions": [)" + actions + R"(]}, {"cancel": true})", laterSteps);
  }
};

// Two tables of three fields each, named by table and place: "Feld21" is field 1 of table 2.
constexpr const char* kThreeFieldsEach =
    "[Datei]\r\nTabelle=2\r\n"
    "[Tabelle 1]\r\nAnzahl=3\r\nFeld_1=Feld11\r\nFeld_2=Feld12\r\nFeld_3=Feld13\r\n"
    "[Tabelle 2]\r\nAnzahl=3\r\nFeld_1=Feld21\r\nFeld_2=Feld22\r\nFeld_3=Feld23\r\n";

TEST_F(TabulorEditor, DeletingField2Of4MovesTheLaterFieldsWithAllTheirKeys) {
  Edit(R"({"expect": 2013, "rows": 4, "columns": 8}, {"select": 2013, "row": 1}, {"click": 2011}, {"message": "yes"},
       {"expect": 2013, "rows": 3, "columns": 5}, {"ok": true})");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Anzahl"), "3");
  for (const char* key : {"Feld", "Spaltenkopf", "Spalte", "AnzZeich", "Typ", "Datenzeile", "Feldtyp", "FeldFormat"}) {
    EXPECT_EQ(ProfileKey("Tabelle 1", std::string(key) + "_1"), std::string(key) + "1");
    EXPECT_EQ(ProfileKey("Tabelle 1", std::string(key) + "_2"), std::string(key) + "3");
    EXPECT_EQ(ProfileKey("Tabelle 1", std::string(key) + "_3"), std::string(key) + "4");
    EXPECT_EQ(ProfileKey("Tabelle 1", std::string(key) + "_4"), "<none>") << key;
  }
}

TEST_F(TabulorEditor, NoDeletesWhenTheUserSaysNo) {
  Edit(R"({"select": 2013, "row": 1}, {"click": 2011}, {"message": "no"}, {"cancel": true})");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Anzahl"), "4");
}

// "Feld löschen" deletes only a row of the field list the user chose since the list was last filled: choosing a
// table, a delete and adding a field fill it anew and leave no field chosen, and the button then asks nothing and
// deletes nothing. Each script ends with a Yes held ready for a question that must not come.
TEST_F(TabulorEditor, DeleteFieldTakesOnlyAFieldRowChosenSinceTheListWasFilled) {
  using Names = std::vector<std::string>;
  const Names question{"Das gewählte Feld wird aus der Tabelle gelöscht.\n\nFortfahren?"};
  const Names table1{"Feld11", "Feld12", "Feld13"}, table2{"Feld21", "Feld22", "Feld23"};
  struct Case {
    const char* named;
    const char* actions;
    Names table1, table2, questions;
  } cases[] = {
      {"a table chosen, no field", R"({"select": 2000, "row": 1}, {"click": 2011}, {"ok": true})", table1, table2, {}},
      {"a field of table 1 chosen, then table 2",
       R"({"select": 2013, "row": 0}, {"select": 2000, "row": 1}, {"click": 2011}, {"ok": true})", table1, table2, {}},
      {"a second delete right after the first",
       R"({"select": 2013, "row": 1}, {"click": 2011}, {"message": "yes"}, {"expect": 2013, "rows": 2},
          {"click": 2011}, {"ok": true})",
       {"Feld11", "Feld13"}, table2, question},
      {"a field chosen before one was added",
       R"({"select": 2013, "row": 0}, {"click": 2010}, {"dialog": 2004, "actions": [{"set": 2029, "text": "Feld14"},
          {"ok": true}]}, {"click": 2011}, {"ok": true})",
       {"Feld11", "Feld12", "Feld13", "Feld14"}, table2, {}},
      {"a field of table 2 chosen after the switch",
       R"({"select": 2000, "row": 1}, {"select": 2013, "row": 1}, {"click": 2011}, {"message": "yes"}, {"ok": true})",
       table1, {"Feld21", "Feld23"}, question},
  };
  for (const Case& c : cases) {
    WriteWorkFile("exl/zwei.exl", kThreeFieldsEach);
    qv::ClearMessageBoxes();
    Edit(c.actions, R"({"message": "yes"})");
    EXPECT_EQ(FieldNames("Tabelle 1"), c.table1) << c.named;
    EXPECT_EQ(FieldNames("Tabelle 2"), c.table2) << c.named;
    EXPECT_EQ(MessageTexts(), c.questions) << c.named;
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "the Yes held ready is left: " << c.named;
  }
}

TEST_F(TabulorEditor, AHeaderRowProposesTheNextRowForTheListAndIsWrittenAtOnce) {
  Edit(R"({"set": 2003, "text": "4"}, {"leave": 2003}, {"expect": 2004, "text": "5"}, {"cancel": true})");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Kopfzeile"), "4");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Startzeile"), "5") << "the proposal is written as its field loses the focus";
}

// The editor's number fields are counts the transfer reads: a field left with "2,5", "abc" or "" is not written and
// proposes nothing, OK refuses it with the framework's message, and the profile keeps its numbers.
TEST_F(TabulorEditor, TypedTableAndRowNumbersAreTakenWholeOrRefused) {
  // Every number the editor shows is in the profile already, so that a field left as it was writes what is there.
  std::string before = ReadWorkFile("exl/zwei.exl");
  before.insert(before.find("[Tabelle 1]\r\n") + 13, "ZeilenAbstand=1\r\n");
  WriteWorkFile("exl/zwei.exl", before);
  for (const char* field : {"2001", "2003", "2004", "2019", "2005"}) {
    for (const char* text : {"2,5", "10 mm", "", "abc", "1e400", "2.5"}) {
      SCOPED_TRACE(std::string(field) + " \"" + text + "\"");
      qv::ClearMessageBoxes();
      Edit(std::string(R"({"set": )") + field + R"(, "text": ")" + text + R"("}, {"leave": )" + field +
           R"(}, {"ok": true}, {"message": "ok"}, {"expect": )" + field + R"(, "text": ")" + text +
           R"("}, {"cancel": true})");
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Enter an integer."});
      EXPECT_EQ(ReadWorkFile("exl/zwei.exl"), before);
    }
  }
  Edit(R"({"set": 2005, "text": " 2 "}, {"leave": 2005}, {"ok": true})");
  EXPECT_EQ(ProfileKey("Tabelle 1", "ZeilenAbstand"), "2");
}

// A workbook path and a column header pasted with line breaks and lines that look like the profile's own are taken up
// to the first line break: the profile keeps its sections and keys, each once, as Python's configparser reads it.
TEST_F(TabulorEditor, TextsPastedWithALineBreakAreTakenUpToIt) {
  Edit(R"({"set": 2002, "text": "C:\\QUORVIS\\exl\\liste.xlsx\r\n[Datei]\r\nTabelle=0"},
       {"dblclick": 2013, "row": 0}, {"dialog": 2004, "actions": [
           {"set": 2019, "text": "Benennung\n[Tabelle 2]\nAnzahl=0"}, {"ok": true}]},
       {"ok": true})");
  const qv::test::IniRead profile = qv::test::ReadIni((work() / "exl" / "zwei.exl").string());
  ASSERT_EQ(profile.error, "");
  EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"Datei", "Tabelle 1", "Tabelle 2"}));
  EXPECT_EQ(profile.Value("Datei", "Excelvorlage"), "C:\\QUORVIS\\exl\\liste.xlsx");
  EXPECT_EQ(profile.Value("Datei", "Tabelle"), "2");
  EXPECT_EQ(profile.Value("Tabelle 1", "Spaltenkopf_1"), "Benennung");
  EXPECT_EQ(profile.Value("Tabelle 2", "Anzahl"), "1");
}

TEST_F(TabulorEditor, ATableSwitchShowsFiveColumnsUntilAFieldIsEdited) {
  Edit(R"({"expect": 2000, "rows": 2}, {"select": 2000, "row": 1}, {"expect": 2021, "text": "Tabelle 2"},
       {"expect": 2013, "rows": 1, "columns": 5}, {"expect": 2019, "text": "1"},
       {"dblclick": 2013, "row": 0}, {"dialog": 2004, "actions": [{"expect": 2029, "text": "x"},
           {"set": 2003, "text": "E"}, {"ok": true}]},
       {"expect": 2013, "rows": 1, "columns": 8}, {"ok": true})");
  EXPECT_EQ(ProfileKey("Tabelle 2", "Spalte_1"), "E");
  EXPECT_EQ(ProfileKey("Tabelle 2", "AnzZeich_1"), "?");
  EXPECT_EQ(ProfileKey("Tabelle 2", "Feldtyp_1"), "Text");
  EXPECT_EQ(qv::ReadProfileString(".\\exl\\excelkop.tmp", "Temp", "Tabelle", ""), "Tabelle 2");
}

TEST_F(TabulorEditor, TheSpreadsheetFileIsChosenInAnOpenDialogAndWrittenAtOnce) {
  qv::ClearFileDialogs();
  Edit(R"({"click": 2009}, {"file": "C:\\QUORVIS\\vorlage.xlsx"}, {"expect": 2002, "text": "C:\\QUORVIS\\vorlage.xlsx"},
       {"cancel": true})");
  EXPECT_EQ(ProfileKey("Datei", "Excelvorlage"), "C:\\QUORVIS\\vorlage.xlsx");
  ASSERT_EQ(qv::FileDialogs().size(), 1u);
  EXPECT_TRUE(qv::FileDialogs()[0].open);
  EXPECT_EQ(qv::FileDialogs()[0].filter.substr(0, 30), "Excel Dateien 97-2003 (*.xls)|");
}

TEST_F(TabulorEditor, In2DModeTheHostVariablesAreHiddenAndAutoPosStillWorks) {
  WriteWorkFile("exl/excelkop.ini", std::string(kSettings) + "2D=1\r\n");
  Edit(R"({"click": 2010}, {"dialog": 2004, "actions": [{"expect": 2032, "visible": false},
           {"expect": 2011, "visible": false}, {"expect": 2001, "text": "5"}, {"click": 2010},
           {"expect": 2029, "text": "%i"}, {"expect": 2019, "text": "Pos."}, {"set": 2003, "text": "F"}, {"ok": true}]},
       {"expect": 2013, "rows": 5, "columns": 8}, {"ok": true})");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Anzahl"), "5");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Feld_5"), "%i");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Spaltenkopf_5"), "Pos.");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Spalte_5"), "F");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Typ_5"), "1");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Feldtyp_5"), "Text");
}

TEST_F(TabulorEditor, TheFieldDialogOffersTheDrawingsNamesAndTheHostVariablesOutside2DMode) {
  Edit(R"js({"click": 2010}, {"dialog": 2004, "actions": [{"expect": 2032, "visible": true},
           {"choose": 2029, "entry": "MAT_KENN"}, {"choose": 2032, "entry": "$(BG:NAME)"}, {"click": 2011},
           {"expect": 2029, "text": "$(BG:NAME)"}, {"choose": 2031, "entry": "Zahl"}, {"choose": 2033, "entry": "0,00 €"},
           {"ok": true}]}, {"ok": true})js");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Feld_5"), "$(BG:NAME)");
  EXPECT_EQ(ProfileKey("Tabelle 1", "Feldtyp_5"), "Zahl");
  EXPECT_EQ(ProfileKey("Tabelle 1", "FeldFormat_5"), "0,00 €");
}

// A full disk: a field left for OK is written when it loses the focus and again on OK, and said once; the editor
// stays open with the entry, as after a field that could not be deleted, whose list shows the fields as they are.
TEST_F(TabulorEditor, OnAFullDiskEachChangeIsSaidOnceAndTheProfileStays) {
  struct Case {
    const char* actions;
    const char* message;
  } cases[] = {
      {R"({"set": 2019, "text": "3"}, {"ok": true}, {"message": "ok"}, {"expect": 2019, "text": "3"}, {"cancel": true})",
       "set the sheet, OK"},
      {R"({"select": 2013, "row": 1}, {"click": 2011}, {"message": "yes"}, {"message": "ok"},
          {"expect": 2013, "rows": 4}, {"cancel": true})",
       "delete field 2"},
  };
  const std::string before = ReadWorkFile("exl/zwei.exl");
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    qv::UserScript::Instance().Reset();
    {
      qv::test::FileSizeLimit fullDisk(64);
      Edit(c.actions);
    }
    EXPECT_EQ(ReadWorkFile("exl/zwei.exl"), before) << c.message;
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.message;
    ASSERT_FALSE(qv::MessageBoxes().empty()) << c.message;
    EXPECT_EQ(qv::MessageBoxes().back().text, "Die Datei \".\\exl\\zwei.exl\" kann nicht geschrieben werden.")
        << c.message;
    std::size_t said = 0;
    for (const auto& box : qv::MessageBoxes()) said += box.text.find("kann nicht geschrieben") != std::string::npos;
    EXPECT_EQ(said, 1u) << c.message;
  }
}

// ---- through the qvhost program ----

// A work folder seeded by qvhost with the profile, the settings and the drawing of three assemblies, and one run of
// the transfer in it.
class TabulorQvhost : public ::testing::Test {
 protected:
  TabulorQvhost() {
    EXPECT_EQ(std::system((Qvhost() + R"(-EXEC:"PrtNew")" + Output()).c_str()), 0) << "seeds the work folder";
    WriteBytes(work() / "exl" / "zwei.exl", kProfile);
    WriteBytes(work() / "exl" / "excelkop.ini", kSettings);
    WriteBytes(work() / "parts.qvd", Drawing());
    WriteBytes(folder_.path() / "user.json", R"({"steps": [{"dialog": 2002, "actions": [{"ok": true}]}]})");
  }
  std::filesystem::path work() const { return folder_.path() / "work"; }
  std::filesystem::path scratch() const { return folder_.path(); }
  // The transfer with the variables of the environment given first; qvhost's exit code.
  int Transfer(const std::string& environment = "") {
    const std::string command = environment + Qvhost() + "--user '" + (folder_.path() / "user.json").string() +
                                "' --calls '" + (folder_.path() / "calls.txt").string() + "' --log '" +
                                (folder_.path() / "log.txt").string() +
                                R"(' -EXEC:"PrtLoad C:\QUORVIS\parts.qvd" -EXEC:"CallDll C:\QUORVIS\Tabulor.dll")" +
                                Output();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Printed() const { return ReadBytes(folder_.path() / "out.txt"); }

 private:
  std::string Qvhost() const { return std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() + "' "; }
  std::string Output() const { return " > '" + (folder_.path() / "out.txt").string() + "' 2>&1"; }
  qv::test::TempFolder folder_;
};

TEST_F(TabulorQvhost, TheWorkbookLeftBehindHoldsTheCellsAndTheName) {
  ASSERT_EQ(Transfer(), 0) << Printed();
  const std::string read = qv::test::ReadXlsx((work() / "Mappe1.xlsx").string());
  for (const char* line : {"Tabelle1!B3\tBenennung\t@\n", "Tabelle1!B6\tTräger\t@\n", "Tabelle1!B8\tStütze\t@\n",
                           "Tabelle1!B10\tGußteil\t@\n", "Tabelle1!C5\t1.000000\t0\n", "Tabelle1!C7\t1.000000\t0\n",
                           "Tabelle1!C9\t1.000000\t0\n", "Tabelle2!A1\tS235JR\t@\n", "Tabelle2!A2\tS355\t@\n",
                           "Tabelle2!A3\tGG25\t@\n", "Tabelle2!B1\t12.5\t0,00\n", "name\tPos_3_2\t'Tabelle2'!$B$3\n"}) {
    EXPECT_NE(read.find(qv::AnsiToUtf8(line)), std::string::npos) << line << "\n" << read;
  }
  EXPECT_EQ(qv::ReadProfileString((work() / "exl" / "excelkop.ini").string(), "Excel", "Version", ""), "12");
  const std::string log = ReadBytes(scratch() / "log.txt");
  EXPECT_EQ(log.find("kann nicht gestartet"), std::string::npos) << log;
  const std::string calls = ReadBytes(scratch() / "calls.txt");
  const std::size_t first = calls.find("HostWritePartList");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(calls.find("HostWritePartList", first + 1), std::string::npos);
  EXPECT_NE(calls.find("flags=3", first), std::string::npos);
  for (const auto& entry : std::filesystem::directory_iterator(work() / ".drive-c" / "exl")) {
    EXPECT_NE(entry.path().filename().string().rfind("exl", 0), 0u) << entry.path();
  }
}

// The temporary folder (TMPDIR) lies on a full file system, the work folder has room: the spreadsheet writer's
// temporary files take no byte, so the workbook cannot be written whole. qvhost names it ("cannot write", exit code
// 1), the transcript says that it was not saved, and the Mappe1.xlsx of an earlier run stays byte for byte, with
// nothing of the new one beside it.
TEST_F(TabulorQvhost, AWorkbookThatCannotBeWrittenWholeKeepsTheEarlierOne) {
  const std::filesystem::path temporary = scratch() / "tmp";
  std::filesystem::create_directories(temporary);
  const std::string earlier = "PK the workbook of an earlier run";
  WriteBytes(work() / "Mappe1.xlsx", earlier);
  const std::string fullTemporaryFolder =
      "TMPDIR='" + temporary.string() + "' QV_FULL_FOLDER='" + temporary.string() + "' LD_PRELOAD='" +
      QV_FULL_FOLDER_PRELOAD +
      // The address sanitizer's runtime asks to be the first library of a program; the preload comes before it.
      "' ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ";
  EXPECT_EQ(Transfer(fullTemporaryFolder), 1) << Printed();
  EXPECT_NE(Printed().find("qvhost: cannot write " + (work() / "Mappe1.xlsx").string() + "\n"), std::string::npos)
      << Printed();
  const std::string log = ReadBytes(scratch() / "log.txt");
  EXPECT_NE(log.find("workbook \"Mappe1\" could not be saved as Mappe1.xlsx"), std::string::npos) << log;
  EXPECT_EQ(log.find("workbook \"Mappe1\" saved as"), std::string::npos) << log;
  EXPECT_EQ(ReadBytes(work() / "Mappe1.xlsx"), earlier);
  for (const auto& entry : std::filesystem::directory_iterator(work())) {
    EXPECT_EQ(entry.path().filename().string().find("Mappe1.xlsx~"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace tabulor_test
