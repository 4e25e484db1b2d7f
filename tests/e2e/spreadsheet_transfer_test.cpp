// The parts list's spreadsheet transfer (menu "Microsoft Excel" of command 100) through the stand-in host and
// the spreadsheet program's stand-in: plain and profile transfer, the early ends and their messages, the sheet
// dialog, an automation error reported by the dialog framework, the profile editor, and one run of the qvhost
// program whose workbook is read back from the .xlsx it left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/xlsx_reader.h"

namespace spreadsheet_transfer_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

// The command each Run sends to the in-process host once the drawing is loaded; the qvhost test at
// the end gives the same command on its command line.
constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 100";

// Fields 0 to 9 (Anzahl and Gewicht numbers), the view "Drei" (POS, Anzahl, Bezeichnung) and "Gewicht".
constexpr const char* kDbIni =
    "[Felder]\r\nAnz=9\r\n0=POS\r\n1=Anzahl\r\nTyp_1=1\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
    "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\nTyp_8=2\r\n9=Gewicht\r\nTyp_9=1\r\n"
    "[Views]\r\nAnz=2\r\n1=Drei\r\n2=Gewicht\r\nLastview=Drei\r\n"
    "[View_Drei]\r\nAnz=3\r\n1=0\r\n2=1\r\n3=7\r\n"
    "[View_Gewicht]\r\nAnz=2\r\n1=7\r\n2=9\r\n"
    "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n";

// Builds one group of the drawing: a header naming it, the info lines as given (each already
// indented and ending in a newline), one line from (x, 0) to (x, 10), then the group's end;
// Group("P2", info, 10) gives "x1=10 y1=0 x2=10 y2=10".
std::string Group(const std::string& name, const std::string& info, int x) {
  // The same text serves as x1 and x2, so each group's line is vertical and the two parts sit 10
  // apart.
  const std::string at = std::to_string(x);
  return "group a=1,0,1,1,0,0 \"" + name + "\"\n" + info + "  line a=1,0,1,1,0,0 x1=" + at + " y1=0 x2=" + at +
         " y2=10\nend a=1,0,1,1,0,0\n";
}

// Two parts, P1 (Schraube, POS 1, Gewicht "12,5") and P2 (Mutter, POS 2, Gewicht 3), which become
// the two list rows; the plain transfer puts them in sheet rows 2 and 3.
const std::string kDrawing = "quorvis-drawing 1\nelements\n" +
                             Group("P1", "  info \"Bezeichnung:Schraube\"\n  info \"POS:1\"\n  info \"Gewicht:12,5\"\n", 0) +
                             Group("P2", "  info \"Bezeichnung:Mutter\"\n  info \"POS:2\"\n  info \"Gewicht:3\"\n", 10);

// One table: headers in row 3, the list from row 5 and every second row after it; Bezeichnung goes
// to column A under "Benennung", POS to B with no header, Anzahl to D under "Menge" with format 0.
constexpr const char* kProfile =
    "[Allgemein]\r\nVorlage=\r\nAnzTabellen=1\r\n[Felder_1]\r\nTabelle=1\r\nKopfzeile=3\r\nListenstart=5\r\n"
    "Zeilenabstand=2\r\nBezeichnung=A\r\nBezeichnung_Kopf=Benennung\r\nBezeichnung_Format=0,00\r\nPOS=B\r\n"
    "POS_Kopf=\r\nPOS_Format=0\r\nAnzahl=D\r\nAnzahl_Kopf=Menge\r\nAnzahl_Format=0\r\n";

// Every test starts with no message boxes recorded and with db.ini, the profile and the drawing
// written anew, so a test that edits one of them leaves the next test unaffected.
class SpreadsheetTransfer : public qv::test::E2eHostTest {
 protected:
  SpreadsheetTransfer() {
    // MessageTexts returns every box recorded, so clearing here keeps an earlier test's boxes out
    // of this test's expectations.
    qv::ClearMessageBoxes();
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    WriteWorkFile("kelvrin/test.epr", kProfile);
    WriteWorkFile("parts.qvd", kDrawing);
  }
  // Command 100 on the drawing; the list dialog's actions as given, then Cancel.
  void Run(const std::string& actions, const std::string& drawing = "parts.qvd") {
    // An ASSERT inside this helper returns only from Run, not from the test; a failed load skips
    // the script and the command, and the caller's later checks are the ones that fail.
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\" + drawing), 1);
    // The actions are wrapped into one step for dialog 15000 and followed by a Cancel that closes
    // it; they must be one or more comma-separated JSON objects, since they are joined without a
    // leading comma check.
    Script(("{\"steps\": [{\"dialog\": 15000, \"actions\": [" + actions + ", {\"cancel\": true}]}]}").c_str());
    // The command's return value is not checked; whatever went wrong is read from Errors on the
    // next line.
    host().Execute(kRun);
    // The streamed text is evaluated only when the assertion fails, that is when Errors has an
    // entry, so front() always has an element to return.
    ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  static const qv::SpreadsheetSheet& Sheet(int index) {
    static std::vector<qv::SpreadsheetInstance> instances;
    instances = qv::SpreadsheetInstances();
    // Sheet(0) would wrap to the largest size_t and at() would throw out_of_range.
    return instances.at(0).workbooks.at(0).sheets.at(static_cast<std::size_t>(index - 1));
  }
  static std::string CellOf(const qv::SpreadsheetSheet& sheet, const char* reference) {
    const qv::SpreadsheetCell* cell = sheet.Cell(reference);
    return cell == nullptr ? "<none>" : cell->text + (cell->format.empty() ? "" : " [" + cell->format + "]");
  }
  // The texts of all boxes recorded since the last ClearMessageBoxes, in the order they were
  // shown.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

// The view "Drei" holds fields 0, 1 and 7, so row 1 gets POS, Anzahl and Bezeichnung in A to C,
// each part one row below, and nothing in D.
TEST_F(SpreadsheetTransfer, PlainTransferTitlesInRowOneCellsBelowAndTheKeysInTheirOrder) {
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"expect": 15003, "text": "Excel 2007"}, {"ok": true}]})");
  const auto& sheet = Sheet(1);
  EXPECT_EQ(sheet.name, "Tabelle1");
  const char* expected[][2] = {{"A1", "POS"}, {"B1", "Anzahl"}, {"C1", "Bezeichnung"}, {"A2", "1"},
                               {"B2", "1"},   {"C2", "Schraube"}, {"A3", "2"},         {"B3", "1"}, {"C3", "Mutter"}};
  // Each pair is a cell reference and the text CellOf must give for it; the reference is streamed
  // so a failure names the cell.
  for (const auto& [reference, text] : expected) EXPECT_EQ(CellOf(sheet, reference), text) << reference;
  EXPECT_EQ(CellOf(sheet, "D1"), "<none>");
  EXPECT_TRUE(MessageTexts().empty()) << "no closing message";
  const std::string db = ReadWorkFile("kelvrin/db.ini");
  // The four transfer keys are written into the view's own section, right after its field list,
  // with the plain transfer's values: no profile (0) and an empty profile path.
  EXPECT_NE(db.find("[View_Drei]\r\nAnz=3\r\n1=0\r\n2=1\r\n3=7\r\nExcelProfil=0\r\nFrageMappe=0\r\nOffeneDatei=0\r\n"
                    "Excel=\r\n"),
            std::string::npos)
      << db;
  EXPECT_EQ(db.find("ExcelVersion"), std::string::npos) << "the version is shown, not stored";
}

// Switches the last view to "Gewicht" (fields 7 and 9, where 9 has Typ_9=1), so column B holds the
// weights; the drawing's "12,5" arrives as "12.5".
TEST_F(SpreadsheetTransfer, NumberColumnGetsDecimalPointsAndAnEmptyGridEndsBeforeAnyWorkbook) {
  std::string db = kDbIni;
  // 13 is the length of "Lastview=Drei", so exactly that key and value are replaced.
  db.replace(db.find("Lastview=Drei"), 13, "Lastview=Gewicht");
  WriteWorkFile("kelvrin/db.ini", db);
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"ok": true}]})");
  EXPECT_EQ(CellOf(Sheet(1), "B2"), "12.5");
  EXPECT_EQ(CellOf(Sheet(1), "B3"), "3");

  // A filter that no row passes: the grid is empty.
  qv::ConfigureSpreadsheet({});
  std::string filtered = kDbIni;
  // The offset 13 is the length of "[View_Drei]\r\n", so the two filter keys become the section's
  // first keys; the value of Filtertyp_1 is "=".
  filtered.insert(filtered.find("[View_Drei]\r\n") + 13, "Filter_1=999\r\nFiltertyp_1==\r\n");
  WriteWorkFile("kelvrin/db.ini", filtered);
  // The grid is checked to have no rows before the transfer is chosen from the menu.
  Run(R"({"grid": 15034, "rows": 0}, {"menu": 40035}, {"dialog": 15039, "actions": [{"ok": true}]})");
  // Only the connection's own calls: started, made visible, the workbooks collection taken.
  EXPECT_EQ(qv::SpreadsheetCalls(), (std::vector<std::string>{"started version 14", "Application.Visible = True",
                                                               "Application.Workbooks"}));
  // Because the program is started before the grid is found empty, there is one instance but it
  // has no workbooks; Sheet(1) would throw here, so the instances are read directly.
  ASSERT_EQ(qv::SpreadsheetInstances().size(), 1u) << "the program was started first";
  EXPECT_TRUE(qv::SpreadsheetInstances()[0].workbooks.empty());
}

// With the profile kProfile, headers land in row 3, the rows in 5 and 7, and only the number
// column Anzahl carries its format.
TEST_F(SpreadsheetTransfer, ProfileTransferRowsWithStepHeadersAndFormatsOnNumberColumnsOnly) {
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 1020, "value": true},
      {"set": 15002, "text": "C:\\QUORVIS\\kelvrin\\test.epr"}, {"ok": true}]}, {"message": "ok"})");
  const auto& sheet = Sheet(1);
  // Worked from the profile: Kopfzeile=3 puts the headers in row 3, Listenstart=5 with
  // Zeilenabstand=2 puts the parts in rows 5 and 7 and leaves 4 and 6 empty; POS_Kopf is empty so
  // B3 is never written; Bezeichnung_Format is not applied to a text field, so A5 has no format,
  // while Anzahl (Typ_1=1) gets "[0]".
  const char* expected[][2] = {{"A3", "Benennung"}, {"D3", "Menge"}, {"B3", "<none>"},  {"A5", "Schraube"},
                               {"A7", "Mutter"},    {"B5", "1"},     {"B7", "2"},       {"D5", "1 [0]"},
                               {"D7", "1 [0]"},     {"A4", "<none>"}, {"A6", "<none>"}, {"A1", "<none>"}};
  for (const auto& [reference, text] : expected) EXPECT_EQ(CellOf(sheet, reference), text) << reference;
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back(), "\xDC" "bergabe abgeschlossen");
  // The profile transfer stores ExcelProfil=1 and the chosen profile path in the view's section.
  EXPECT_NE(ReadWorkFile("kelvrin/db.ini").find("ExcelProfil=1\r\nFrageMappe=0\r\nOffeneDatei=0\r\n"
                                                "Excel=C:\\QUORVIS\\kelvrin\\test.epr\r\n"),
            std::string::npos);
}

TEST_F(SpreadsheetTransfer, EarlyEndsWithoutProfileWithoutRunningProgramAndWithNothingToStart) {
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 1020, "value": true}, {"ok": true}]})");
  std::string db = ReadWorkFile("kelvrin/db.ini");
  EXPECT_NE(db.find("3=7\r\nExcelProfil=1\r\n"), std::string::npos) << db;
  EXPECT_EQ(db.find("FrageMappe"), std::string::npos) << db;
  EXPECT_TRUE(qv::SpreadsheetInstances().empty());

  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 1020, "value": false}, {"check": 15043, "value": true},
      {"ok": true}]}, {"message": "ok"})");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Excel nicht gestartet!"});

  qv::SpreadsheetSetup nothing;
  nothing.creatable = {};
  qv::ConfigureSpreadsheet(nothing);
  qv::ClearMessageBoxes();
  // 15043 is unchecked again so this run tries to start a program rather than end as the second
  // did.
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 15043, "value": false}, {"ok": true}]},
      {"message": "ok"})");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Problem bei \xDC" "bergabe"});
}

// "tabelle2" is refused although the sheet is "Tabelle2", so the listed-name check ignores case;
// "Neu" is taken, copied from the last sheet and placed before it, and the dialog opens again
// offering "Neu", into which the list goes.
TEST_F(SpreadsheetTransfer, SheetDialogRefusesAListedNameThenCopiesTheLastSheetUnderTheNewName) {
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 15042, "value": true}, {"ok": true}]},
      {"dialog": 15046, "actions": [{"expect": 15003, "text": "Tabelle1"}, {"set": 15003, "text": "tabelle2"},
                                    {"click": 1021}, {"message": "ok"}, {"set": 15003, "text": "Neu"},
                                    {"click": 1021}]},
      {"dialog": 15046, "actions": [{"expect": 15003, "text": "Neu"}, {"choose": 15003, "entry": "Neu"},
                                    {"ok": true}]})");
  // One message only: the refusal of "tabelle2"; "Neu" passes without one.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Name existiert schon, bitte w\xE4hlen Sie einen anderen"});
  std::vector<std::string> names;
  for (int i = 1; i <= 4; ++i) names.push_back(Sheet(i).name);
  EXPECT_EQ(names, (std::vector<std::string>{"Tabelle1", "Tabelle2", "Neu", "Tabelle3"}));
  EXPECT_EQ(CellOf(Sheet(3), "A1"), "POS");
  // Tabelle1 stays empty: the list went only into the copy.
  EXPECT_EQ(CellOf(Sheet(1), "A1"), "<none>");
}

// "neu (leer)" puts the new sheet before the active one: the dialog offers that sheet, and the list goes into it.
TEST_F(SpreadsheetTransfer, NewEmptySheetIsOfferedAndFilled) {
  // Button 15018 of dialog 15046 adds an empty sheet "Tabelle4" before the active Tabelle1; the
  // dialog reopens offering it and OK fills it.
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 15042, "value": true}, {"ok": true}]},
      {"dialog": 15046, "actions": [{"click": 15018}]},
      {"dialog": 15046, "actions": [{"expect": 15003, "text": "Tabelle4"}, {"ok": true}]})");
  std::vector<std::string> names;
  for (int i = 1; i <= 4; ++i) names.push_back(Sheet(i).name);
  EXPECT_EQ(names, (std::vector<std::string>{"Tabelle4", "Tabelle1", "Tabelle2", "Tabelle3"}));
  EXPECT_EQ(CellOf(Sheet(1), "A1"), "POS");
  // Tabelle3 is pushed to index 4 and stays empty.
  EXPECT_EQ(CellOf(Sheet(4), "A1"), "<none>");
}

TEST_F(SpreadsheetTransfer, SheetNumberZeroIsAnAutomationErrorTheDialogFrameworkReports) {
  std::string profile = kProfile;
  profile.erase(profile.find("Tabelle=1\r\n"), 11);
  WriteWorkFile("kelvrin/test.epr", profile);
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 1020, "value": true},
      {"set": 15002, "text": "C:\\QUORVIS\\kelvrin\\test.epr"}, {"ok": true}]}, {"message": "ok"},
      {"grid": 15034, "rows": 2})");
  // Exactly one box: the transfer ended at the error, so no closing message followed.
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Index au\xDF" "erhalb des g\xFCltigen Bereichs");
  // Only the icon bits are compared; button and other style bits in the type are ignored.
  EXPECT_EQ(qv::MessageBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

// The db.ini shipped with the sources replaces the fixture's; button 15018 opens the host's file
// selection, answered with the shipped profile.
TEST_F(SpreadsheetTransfer, ShippedProfileChosenWithTheHostsFileSelectionFillsTheShippedView) {
  WriteWorkFile("kelvrin/db.ini", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/data/kelvrin/db.ini"));
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"click": 15018},
      {"file": "C:\\QUORVIS\\kelvrin\\Stueckliste.epr"}, {"check": 1020, "value": true}, {"ok": true}]},
      {"message": "ok"})");
  bool offered = false;
  // The OR keeps offered true once any recorded call with code 4 carries that title and pattern.
  for (const auto& call : host().Calls()) {
    offered = offered || (call.code == 4 && call.args == "title=Profil laden pattern=.\\kelvrin\\*.epr");
  }
  EXPECT_TRUE(offered);
  const auto& sheet = Sheet(1);
  // The shipped profile and view give header "Pos." in A1, Norm in D1, nothing in E1, and Anzahl
  // in B with format "0".
  const char* expected[][2] = {{"A1", "Pos."}, {"B1", "Anzahl"}, {"C1", "Bezeichnung"}, {"D1", "Norm"},
                               {"C2", "Schraube"}, {"C3", "Mutter"}, {"B2", "1 [0]"}, {"E1", "<none>"}};
  for (const auto& [reference, text] : expected) EXPECT_EQ(CellOf(sheet, reference), text) << reference;
  EXPECT_EQ(MessageTexts().back(), "\xDC" "bergabe abgeschlossen");
}

// A table count of 1001 is refused with a message naming the count; the workbook already exists,
// but no cell is written.
TEST_F(SpreadsheetTransfer, AProfileOfMoreThanAThousandTablesIsRefused) {
  std::string profile = kProfile;
  // 13 is the length of "AnzTabellen=1", so only that key's value changes.
  profile.replace(profile.find("AnzTabellen=1"), 13, "AnzTabellen=1001");
  WriteWorkFile("kelvrin/test.epr", profile);
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"check": 1020, "value": true},
      {"set": 15002, "text": "C:\\QUORVIS\\kelvrin\\test.epr"}, {"ok": true}]}, {"message": "ok"})");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Das \xDC" "bergabeprofil nennt 1001 Tabellen, mehr als 1000: es "
                                                     "wird nicht \xFC" "bergeben."});
  EXPECT_TRUE(Sheet(1).cells.empty());
}

// ---- the profile editor, opened from the transfer dialog ----

class ProfileEditor : public SpreadsheetTransfer {
 protected:
  // The editor's actions, then the transfer dialog is cancelled.
  void Edit(const std::string& actions) {
    // Sets the profile path in 15002, then 1021 opens editor dialog 15041 whose own actions are
    // nested inside the transfer dialog's; those actions must close the editor with OK or Cancel
    // before the transfer dialog is cancelled.
    Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"set": 15002, "text": "C:\\QUORVIS\\kelvrin\\test.epr"},
        {"click": 1021}, {"dialog": 15041, "actions": [)" +
        actions + R"(]}, {"cancel": true}]})");
  }
  // The profile file's bytes as they are on disk now.
  std::string Profile() const { return ReadWorkFile("kelvrin/test.epr"); }
};

// Norm_Kopf=x without a Norm key does not map Norm: choosing Norm suggests column D, after the
// mapped A to C, and the field name as header. Gewicht, a number field (Typ_9=1), shows "Zahl" and
// format 0, is added as row 3 and gets header "kg" by Editieren.
TEST_F(ProfileEditor, MappedFieldsListedOthersOfferedAndTheSuggestionFollowsTheMappedOnes) {
  WriteWorkFile("kelvrin/test.epr",
                "[Allgemein]\r\nAnzTabellen=1\r\n[Felder_1]\r\nPOS=A\r\nAnzahl=B\r\nBezeichnung=C\r\nNorm_Kopf=x\r\n");
  Edit(R"({"expect": 15008, "text": "Tabelle 1"}, {"expect": 15009, "text": "2"},
          {"choose": 15003, "entry": "Norm"}, {"expect": 15011, "text": "D"}, {"expect": 15014, "text": "Norm"},
          {"choose": 15003, "entry": "Gewicht"}, {"expect": 15011, "text": "D"}, {"expect": 15012, "text": "Zahl"},
          {"expect": 15004, "text": "0"}, {"click": 1022},
          {"select": 15001, "row": 1}, {"expect": 15003, "text": "Anzahl"}, {"expect": 15011, "text": "B"},
          {"expect": 15012, "text": "Zahl"},
          {"select": 15001, "row": 3}, {"expect": 15003, "text": "Gewicht"}, {"set": 15014, "text": "kg"},
          {"click": 1023}, {"ok": true})");
  // OK writes the table's section anew with the four numbers at their defaults (1, 2, 1) before
  // the rows, so keys of unmapped fields such as Norm_Kopf are gone.
  const std::string profile = Profile();
  EXPECT_NE(profile.find("Gewicht=D\r\nGewicht_Kopf=kg\r\nGewicht_Format=0\r\n"), std::string::npos) << profile;
  EXPECT_NE(profile.find("[Felder_1]\r\nTabelle=1\r\nKopfzeile=1\r\nListenstart=2\r\nZeilenabstand=1\r\nPOS=A\r\n"),
            std::string::npos)
      << profile;
  EXPECT_EQ(profile.find("Norm_Kopf"), std::string::npos) << "the table's section was written anew";
}

// The profile is about 3000 bytes against a 2048-byte file size limit, so writing it fails: the
// file must keep every byte and the editor shows the error once and stays open until its Cancel.
TEST_F(ProfileEditor, OkOnAFullDiskKeepsTheProfileAndTheEditorOpen) {
  // A profile larger than the disk takes: its table's section emptied and written key by key in place would be lost.
  std::string profile = "[Allgemein]\r\nAnzTabellen=1\r\n[Felder_1]\r\nPOS=A\r\nAnzahl=B\r\n[Notizen]\r\n";
  // Adds note lines until the text reaches at least 3000 bytes.
  for (int i = 0; profile.size() < 3000; ++i) profile += "Notiz" + std::to_string(i) + "=aus einem frueheren Lauf\r\n";
  WriteWorkFile("kelvrin/test.epr", profile);
  {
    // The limit holds only within this block, so later file writes by the checks are not limited.
    qv::test::FileSizeLimit fullDisk(2048);
    Edit(R"({"set": 15014, "text": "Menge"}, {"ok": true}, {"message": "ok"}, {"cancel": true})");
  }
  EXPECT_EQ(Profile(), profile);
  const std::vector<std::string> texts = MessageTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(),
                       "Die Datei \"C:\\QUORVIS\\kelvrin\\test.epr\" kann nicht geschrieben werden."),
            1);
}

// With no table section, the first field chosen is suggested column A and shows "Text"; Norm,
// though Typ_8=2, also shows "Text" when chosen and added, and Cancel leaves the file untouched.
TEST_F(ProfileEditor, FirstFieldOfAnEmptyTableSuggestsAAndTypeTwoShowsAsTwo) {
  WriteWorkFile("kelvrin/test.epr", "[Allgemein]\r\nAnzTabellen=1\r\n");
  Edit(R"({"choose": 15003, "entry": "POS"}, {"expect": 15011, "text": "A"}, {"expect": 15012, "text": "Text"},
          {"choose": 15003, "entry": "Norm"}, {"expect": 15012, "text": "Text"}, {"click": 1022},
          {"select": 15001, "row": 0}, {"expect": 15012, "text": "Text"}, {"cancel": true})");
  // Cancel writes nothing; a section with Norm mapped shows its stored type "2".
  EXPECT_EQ(Profile(), "[Allgemein]\r\nAnzTabellen=1\r\n");
  // A stored Norm mapping instead shows its stored type as "2" when its row is selected.
  WriteWorkFile("kelvrin/test.epr", "[Allgemein]\r\nAnzTabellen=1\r\n[Felder_1]\r\nNorm=A\r\n");
  Edit(R"({"select": 15001, "row": 0}, {"expect": 15012, "text": "2"}, {"cancel": true})");
}

// The profile maps 52 fields (F0 to F51, all to column A), and db.ini lists fields 0 to 53;
// choosing F52 then gives no column suggestion, and the header is still the field name.
TEST_F(ProfileEditor, FiftyTwoMappedFieldsLeaveNoSuggestion) {
  std::string db = "[Felder]\r\nAnz=53\r\n";
  std::string profile = "[Allgemein]\r\nAnzTabellen=1\r\n[Felder_1]\r\n";
  for (int i = 0; i <= 53; ++i) {
    db += std::to_string(i) + "=F" + std::to_string(i) + "\r\n";
    if (i < 52) profile += "F" + std::to_string(i) + "=A\r\n";
  }
  // The view section is needed for the editor to read db.ini; it holds only field 0.
  db += "[Views]\r\nAnz=1\r\n1=Drei\r\nLastview=Drei\r\n[View_Drei]\r\nAnz=1\r\n1=0\r\n";
  WriteWorkFile("kelvrin/db.ini", db);
  WriteWorkFile("kelvrin/test.epr", profile);
  Edit(R"({"choose": 15003, "entry": "F52"}, {"expect": 15011, "text": ""}, {"expect": 15014, "text": "F52"},
          {"cancel": true})");
}

// Changing 15007 (Kopfzeile) on table 1 and then selecting table 2 in list 15000 writes table 1 at
// once, even though the editor is then cancelled; the count typed in 15005 before Cancel is not
// written.
TEST_F(ProfileEditor, SwitchingTablesWritesTheTableLeftAndLoweringTheCountKeepsSections) {
  WriteWorkFile("kelvrin/test.epr",
                "[Allgemein]\r\nAnzTabellen=2\r\n[Felder_1]\r\nPOS=A\r\n[Felder_2]\r\nTabelle=2\r\nNorm=C\r\n");
  Edit(R"({"set": 15007, "text": "4"}, {"select": 15000, "row": 1}, {"expect": 15008, "text": "Tabelle 2"},
          {"expect": 15006, "text": "2"}, {"set": 15005, "text": "1"}, {"cancel": true})");
  const std::string profile = Profile();
  // Table 1 was written with Kopfzeile=4 and the other numbers at their defaults.
  EXPECT_NE(profile.find("[Felder_1]\r\nTabelle=1\r\nKopfzeile=4\r\nListenstart=2\r\nZeilenabstand=1\r\nPOS=A\r\n"),
            std::string::npos)
      << profile;
  EXPECT_NE(profile.find("[Felder_2]\r\nTabelle=2\r\nNorm=C\r\n"), std::string::npos) << "Cancel leaves table 2";
  // Lowering the count to 1 and pressing OK writes AnzTabellen=1 but leaves [Felder_2] in the
  // file.
  Edit(R"({"set": 15005, "text": "1"}, {"ok": true})");
  EXPECT_NE(Profile().find("AnzTabellen=1\r\n"), std::string::npos) << Profile();
  EXPECT_NE(Profile().find("[Felder_2]"), std::string::npos) << "the dropped table's section stays";
}

// The transfer reads the table count and a table's numbers as whole numbers: a text that is none is refused on OK
// and on a change of table, once, and nothing is written; the table on display stays.
TEST_F(ProfileEditor, TypedNumbersAreTakenWholeOrRefused) {
  // Two tables, so a refused change of table can be checked to keep table 1 on display.
  const std::string profile =
      "[Allgemein]\r\nAnzTabellen=2\r\n[Felder_1]\r\nPOS=A\r\n[Felder_2]\r\nTabelle=2\r\nNorm=C\r\n";
  // 5 texts times 5 number fields times 2 ways of leaving make 50 edits; each must give exactly
  // one "Enter an integer." and leave the file byte for byte, including "1e400", which overflows,
  // and the empty text.
  for (const char* typed : {"1,5", "2 Zeilen", "", "abc", "1e400"}) {
    for (int field : {15005, 15006, 15007, 15009, 15010}) {
      for (const char* leave : {R"({"ok": true})", R"({"select": 15000, "row": 1})"}) {
        WriteWorkFile("kelvrin/test.epr", profile);
        qv::ClearMessageBoxes();
        Edit(R"({"set": )" + std::to_string(field) + R"(, "text": ")" + typed + R"("}, )" + leave +
             R"(, {"message": "ok"}, {"expect": 15008, "text": "Tabelle 1"}, {"cancel": true})");
        const std::string where = std::string(typed) + " in " + std::to_string(field) + " then " + leave;
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Enter an integer."}) << where;
        EXPECT_EQ(Profile(), profile) << where;
      }
    }
  }
  // A sound value is taken and written.
  WriteWorkFile("kelvrin/test.epr", profile);
  // Spaces around a whole number are accepted, and the text is written as typed: " 3 " becomes
  // "Zeilenabstand= 3 ".
  Edit(R"({"set": 15010, "text": " 3 "}, {"ok": true})");
  EXPECT_NE(Profile().find("Zeilenabstand= 3 \r\n"), std::string::npos) << Profile();
}

// Selecting row 0 and deleting three times empties the list; choosing POS works because deleted
// fields go back to the name box, but it is not added, so OK writes [Allgemein] and the table's
// four numbers only.
TEST_F(ProfileEditor, DeletingEveryRowLeavesTheFourNumbersAndNamesGoBackIntoTheBox) {
  WriteWorkFile("kelvrin/test.epr", "[Felder_1]\r\nPOS=A\r\nPOS_Kopf=P\r\nAnzahl=B\r\nBezeichnung=C\r\n");
  Edit(R"({"select": 15001, "row": 0}, {"click": 1027}, {"select": 15001, "row": 0}, {"click": 1027},
          {"select": 15001, "row": 0}, {"click": 1027}, {"choose": 15003, "entry": "POS"}, {"ok": true})");
  EXPECT_EQ(Profile(), "[Allgemein]\r\nVorlage=\r\nAnzTabellen=1\r\n"
                       "[Felder_1]\r\nTabelle=1\r\nKopfzeile=1\r\nListenstart=2\r\nZeilenabstand=1\r\n");
}

// After "Löschen" the row shown in the fields is the current one: "Editieren" changes it and the next "Löschen"
// deletes it, whether the deleted row had one after it or was the last.
TEST_F(ProfileEditor, AfterADeleteTheRowShownIsTheOneEditedAndDeleted) {
  // Each case's actions, a text that must be in the profile afterwards, and one that must not.
  struct Case {
    const char* actions;
    const char* kept;
    const char* gone;
  } cases[] = {
      {R"({"select": 15001, "row": 1}, {"click": 1027}, {"expect": 15003, "text": "Bezeichnung"},
          {"expect": 15011, "text": "C"}, {"set": 15011, "text": "F"}, {"click": 1023}, {"ok": true})",
       "POS=A\r\nPOS_Kopf=\r\nPOS_Format=\r\nBezeichnung=F\r\n", "Anzahl"},
      {R"({"select": 15001, "row": 1}, {"click": 1027}, {"click": 1027}, {"ok": true})",
       "POS=A\r\nPOS_Kopf=\r\nPOS_Format=\r\n", "Bezeichnung"},
      {R"({"select": 15001, "row": 2}, {"click": 1027}, {"expect": 15011, "text": "B"}, {"set": 15011, "text": "G"},
          {"click": 1023}, {"ok": true})",
       "POS=A\r\nPOS_Kopf=\r\nPOS_Format=\r\nAnzahl=G\r\n", "Bezeichnung"},
  };
  // The profile is written anew for each case, so cases do not see each other's edits.
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/test.epr", "[Felder_1]\r\nPOS=A\r\nAnzahl=B\r\nBezeichnung=C\r\n");
    Edit(c.actions);
    const std::string profile = Profile();
    EXPECT_NE(profile.find(c.kept), std::string::npos) << c.actions << "\n" << profile;
    EXPECT_EQ(profile.find(c.gone), std::string::npos) << c.actions << "\n" << profile;
  }
}

// POS, Anzahl and Gewicht mapped to A, B and C.
constexpr const char* kThreeMapped = "[Felder_1]\r\nPOS=A\r\nAnzahl=B\r\nGewicht=C\r\n";

// A row clicked, then Bezeichnung added: the new row is the current one, which "Editieren" changes and "Löschen"
// deletes; the row clicked before stays as it was.
TEST_F(ProfileEditor, AfterAnAddTheNewRowIsTheOneEditedAndDeleted) {
  // Bezeichnung added after three mapped rows is suggested column D and becomes the row shown in
  // the fields.
  const std::string added = R"({"choose": 15003, "entry": "Bezeichnung"}, {"click": 1022},
                               {"expect": 15003, "text": "Bezeichnung"}, {"expect": 15011, "text": "D"})";
  struct Case {
    std::string actions;
    const char* kept;
    const char* gone;
  } cases[] = {
      {R"({"select": 15001, "row": 0}, )" + added + R"(, {"set": 15014, "text": "Benennung"}, {"click": 1023})",
       "POS=A\r\nPOS_Kopf=\r\nPOS_Format=\r\nAnzahl=B\r\nAnzahl_Kopf=\r\nAnzahl_Format=\r\nGewicht=C\r\n"
       "Gewicht_Kopf=\r\nGewicht_Format=\r\nBezeichnung=D\r\nBezeichnung_Kopf=Benennung\r\n",
       "Bezeichnung_Kopf=Bezeichnung"},
      {R"({"select": 15001, "row": 1}, )" + added + R"(, {"click": 1027}, {"expect": 15003, "text": "Gewicht"})",
       "POS=A\r\nPOS_Kopf=\r\nPOS_Format=\r\nAnzahl=B\r\nAnzahl_Kopf=\r\nAnzahl_Format=\r\nGewicht=C\r\n",
       "Bezeichnung"},
  };
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/test.epr", kThreeMapped);
    // Every case ends with OK so the rows are written.
    Edit(c.actions + R"(, {"ok": true})");
    const std::string profile = Profile();
    EXPECT_NE(profile.find(c.kept), std::string::npos) << c.actions << "\n" << profile;
    EXPECT_EQ(profile.find(c.gone), std::string::npos) << c.actions << "\n" << profile;
  }
}

// A row given the field name of another row (without regard to case), by "Editieren" or by "Hinzufügen", would
// write over that row's keys, and a name with "=" or starting with "[" or ";" would not be read back as its key: it
// is refused and said, and the profile keeps the rows as they were.
TEST_F(ProfileEditor, ANameAnotherRowMapsOrThatCannotBeAKeyIsRefusedAndSaid) {
  // Each case's action and the one message it must give.
  struct Case {
    const char* action;
    const char* message;
  } cases[] = {
      {R"({"select": 15001, "row": 1}, {"set": 15003, "text": "pos"}, {"set": 15011, "text": "E"}, {"click": 1023})",
       "Name existiert schon, bitte w\xE4hlen Sie einen anderen"},
      {R"({"set": 15003, "text": "Gewicht"}, {"set": 15011, "text": "E"}, {"click": 1022})",
       "Name existiert schon, bitte w\xE4hlen Sie einen anderen"},
      {R"({"select": 15001, "row": 1}, {"set": 15003, "text": "Mat=Nr"}, {"set": 15011, "text": "E"},
          {"click": 1023})",
       "Name enth\xE4lt \"=\", bitte w\xE4hlen Sie einen anderen"},
      {R"({"set": 15003, "text": " [Mat"}, {"set": 15011, "text": "E"}, {"click": 1022})",
       "Name beginnt mit \"[\", bitte w\xE4hlen Sie einen anderen"},
  };
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/test.epr", kThreeMapped);
    qv::ClearMessageBoxes();
    // After the message is closed the list must still hold three rows, and OK must write them as
    // they were.
    Edit(std::string(c.action) + R"(, {"message": "ok"}, {"expect": 15001, "rows": 3}, {"ok": true})");
    EXPECT_NE(Profile().find("POS=A\r\nPOS_Kopf=\r\nPOS_Format=\r\nAnzahl=B\r\nAnzahl_Kopf=\r\nAnzahl_Format=\r\n"
                             "Gewicht=C\r\nGewicht_Kopf=\r\nGewicht_Format=\r\n"),
              std::string::npos)
        << c.action << "\n" << Profile();
    // No row was written with the column E typed in any case.
    EXPECT_EQ(Profile().find("=E"), std::string::npos) << c.action << "\n" << Profile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.action;
  }
}

// "Löschen" gives the deleted row's field back to the name box, whatever name the fields show: it can be mapped
// again.
TEST_F(ProfileEditor, ADeletedRowsFieldCanBeChosenAgain) {
  WriteWorkFile("kelvrin/test.epr", kThreeMapped);
  // Row 0 (POS) is selected, then Norm chosen in the name box; Löschen still deletes the selected
  // row, POS, which can be added again, here to column F after Gewicht; Norm is never written.
  Edit(R"({"select": 15001, "row": 0}, {"choose": 15003, "entry": "Norm"}, {"click": 1027},
          {"expect": 15001, "rows": 2}, {"choose": 15003, "entry": "POS"}, {"set": 15011, "text": "F"},
          {"click": 1022}, {"ok": true})");
  EXPECT_NE(Profile().find("Gewicht_Format=\r\nPOS=F\r\n"), std::string::npos) << Profile();
  EXPECT_EQ(Profile().find("Norm"), std::string::npos) << Profile();
}

// Button 15018 in the editor opens a file selection; the chosen template path shows in 15002 and
// OK writes it as Vorlage.
TEST_F(ProfileEditor, WorkbookChosenInTheFileDialogAndTheCurrentDirectoryRestored) {
  // The template only has to exist; an empty file is enough.
  WriteWorkFile("vorlagen/Liste.xlt", "");
  Edit(R"({"click": 15018}, {"file": "C:\\QUORVIS\\vorlagen\\Liste.xlt"},
          {"expect": 15002, "text": "C:\\QUORVIS\\vorlagen\\Liste.xlt"}, {"ok": true})");
  EXPECT_NE(Profile().find("Vorlage=C:\\QUORVIS\\vorlagen\\Liste.xlt\r\n"), std::string::npos) << Profile();
  // The editor's next settings read still finds ".\kelvrin\db.ini": the current directory is the work folder again.
  Edit(R"({"choose": 15003, "entry": "Norm"}, {"cancel": true})");
}

TEST_F(ProfileEditor, WithoutAProfileTheEditorSaysSoAndDoesNotOpen) {
  // With 15002 emptied, 1021 shows a message instead of opening the editor, so the script closes
  // that message and cancels the transfer dialog.
  Run(R"({"menu": 40035}, {"dialog": 15039, "actions": [{"set": 15002, "text": ""}, {"click": 1021},
      {"message": "ok"}, {"cancel": true}]})");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Kein \xDC" "bergabeprofil gew\xE4hlt"});
}

// ---- through the qvhost program ----

TEST(SpreadsheetTransferQvhost, PlainTransferLeavesOneWorkbookAPersonCanOpen) {
  // Runs the built qvhost program through the shell in a temporary folder and reads back the .xlsx
  // it leaves.
  qv::test::TempFolder folder;
  const auto work = folder.path() / "work";
  // Paths are wrapped in single quotes so spaces in them survive the shell.
  const std::string qvhost = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.string() + "' ";
  // Both output streams go to out.txt, which is shown when a run fails.
  const std::string out = " > '" + (folder.path() / "out.txt").string() + "' 2>&1";
  // A first run with PrtNew only fills the work folder, into which the test files are then
  // written.
  ASSERT_EQ(std::system((qvhost + R"(-EXEC:"PrtNew")" + out).c_str()), 0) << "seeds the work folder";
  WriteBytes(work / "kelvrin" / "db.ini", kDbIni);
  WriteBytes(work / "parts.qvd", kDrawing);
  WriteBytes(work / "spreadsheet.ini", "[Spreadsheet]\r\nCreatable=14\r\nRunning=0\r\n");
  WriteBytes(folder.path() / "user.json", R"({"steps": [{"dialog": 15000, "actions": [{"menu": 40035},
      {"dialog": 15039, "actions": [{"ok": true}]}, {"cancel": true}]}]})");
  const std::string command = qvhost + "--user '" + (folder.path() / "user.json").string() + "' --log '" +
                              (folder.path() / "log.txt").string() +
                              R"(' -EXEC:"PrtLoad C:\QUORVIS\parts.qvd" -EXEC:"CallDll C:\QUORVIS\Pormeda.dll 100")" + out;
  // Zero from std::system means the shell command ran and exited with status 0.
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(folder.path() / "out.txt");
  std::vector<std::string> workbooks;
  // Only the work folder's top level is searched, and exactly one .xlsx must be there.
  for (const auto& entry : std::filesystem::directory_iterator(work)) {
    if (entry.path().extension() == ".xlsx") workbooks.push_back(entry.path().filename().string());
  }
  ASSERT_EQ(workbooks, std::vector<std::string>{"Mappe1.xlsx"}) << ReadBytes(folder.path() / "log.txt");
  const std::string read = qv::test::ReadXlsx((work / "Mappe1.xlsx").string());
  // Only the first sheet's part is compared, cut where the "Tabelle2" sheet begins; when that text
  // is absent, find gives npos and substr keeps the whole text. Each cell line is reference, text
  // and an empty format, tab separated.
  EXPECT_EQ(read.substr(0, read.find("sheet\tTabelle2")),
            "sheet\tTabelle1\tvisible\n"
            "Tabelle1!A1\tPOS\t\nTabelle1!B1\tAnzahl\t\nTabelle1!C1\tBezeichnung\t\n"
            "Tabelle1!A2\t1\t\nTabelle1!B2\t1\t\nTabelle1!C2\tSchraube\t\n"
            "Tabelle1!A3\t2\t\nTabelle1!B3\t1\t\nTabelle1!C3\tMutter\t\n")
      << read;
  // The log must record the workbook being saved under that name.
  EXPECT_NE(ReadBytes(folder.path() / "log.txt").find("workbook \"Mappe1\" saved as Mappe1.xlsx"), std::string::npos);
}

}  // namespace
}  // namespace spreadsheet_transfer_test
