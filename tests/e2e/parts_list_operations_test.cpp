// The menu operations and exports of command 100's list dialog through the stand-in host: CSV, XML and Inform
// files read back as their clients read them, swapping, renumbering, quantities, the assembly-only mode with
// its visibility and zoom calls, and the field and view settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/xml_reader.h"

namespace parts_list_operations_test {
namespace {

using qv::test::ReadBytes;

// Host command that runs command 100 of the library. Run() executes it after queuing each test's
// script.
constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 100";

// Default settings written before every test. The Standard view lists fields 0, 1, 7 and 8, which
// gives the CSV header POS;Anzahl;Bezeichnung;Norm. Tests change this text by finding a section
// header or key and inserting after it, so the exact spelling of those keys and headers matters to
// them.
constexpr const char* kDbIni =
    "[Felder]\r\nAnz=8\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
    "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n"
    "[Views]\r\nAnz=2\r\n1=Standard\r\n2=Ebenen\r\nLastview=Standard\r\n"
    "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=1\r\n3=7\r\n4=8\r\n"
    "[View_Ebenen]\r\nAnz=3\r\n1=0\r\n2=4\r\n3=7\r\n"
    "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n"
    "[Inform]\r\nInform=Inform\r\n";

// Builds the text form of one group named name, holding the given info lines and one vertical line
// of height 10 at x. x is truncated to an int, so x=20 gives "x1=20 y1=0 x2=20 y2=10".
std::string Group(const std::string& name, const std::string& info, double x) {
  const std::string at = std::to_string(static_cast<int>(x));
  return "group a=1,0,1,1,0,0 \"" + name + "\"\n" + info + "  line a=1,0,1,1,0,0 x1=" + at + " y1=0 x2=" + at +
         " y2=10\nend a=1,0,1,1,0,0\n";
}

// Each test starts with no recorded message boxes, the default settings and a fresh copy of the
// parts.qvd fixture in the work folder. Tests that need other data overwrite these files before
// calling Load.
class PartsListOperations : public qv::test::E2eHostTest {
 protected:
  PartsListOperations() {
    qv::ClearMessageBoxes();
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    WriteWorkFile("parts.qvd", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/parts.qvd"));
  }
  // The drawing must load with result 1. An ASSERT inside a void helper only leaves the helper, so
  // the test itself goes on after a failed load.
  void Load() { ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1); }
  // Queues the scripted user actions, then runs command 100. Any error recorded by the host fails
  // the helper and prints the first one. front() is only evaluated when the list is not empty,
  // because the message is built only on failure.
  void Run(const char* script) {
    Script(script);
    host().Execute(kRun);
    ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  // Collects the argument text of each recorded host call with this code, in call order. The
  // const_cast lets this const method reach host().
  std::vector<std::string> CallsOf(int code) const {
    std::vector<std::string> found;
    for (const auto& call : const_cast<PartsListOperations*>(this)->host().Calls()) {
      if (call.code == code) found.push_back(call.args);
    }
    return found;
  }
  // Settings text as it currently stands on disk, so tests see only what was actually written.
  std::string Db() const { return ReadWorkFile("kelvrin/db.ini"); }
  // Runs a shell command in the work folder; its exit code.
  int Shell(const std::string& command) const {
    // Output is discarded. std::system returns the shell's status, so 0 means the last command in
    // the chain exited with 0.
    return std::system(("cd '" + work().string() + "' && " + command + " >/dev/null 2>&1").c_str());
  }
};

// The text typed into row 0, column 2 holds double quotes and an ampersand, to test quoting.
TEST_F(PartsListOperations, CsvOfferedUnderItsTitleQuotedAndReadBackByPythonsCsv) {
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "edit": [0, 2], "text": "Rohr \"1/2\" & Co"},
      {"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"cancel": true}]}]})");
  // Calls with code 4 carry the save dialog's title and default file pattern. Exactly one was
  // offered.
  const auto offers = CallsOf(4);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0], "title=CSV - Export pattern=C:\\QUORVIS\\parts.CSV");
  const std::string csv = ReadWorkFile("out.csv");
  // The first line, including its CR LF, is the header: each field name of the Standard view
  // quoted, each followed by the separator.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), "\"POS\";\"Anzahl\";\"Bezeichnung\";\"Norm\";\r\n");
  // Each inner double quote is doubled, and the cell stays between two separators.
  EXPECT_NE(csv.find(";\"Rohr \"\"1/2\"\" & Co\";"), std::string::npos) << csv;
  // Every cell back through Python's csv module (the trailing separator gives one empty last field).
  WriteWorkFile("check.py",
                "import csv,sys\n"
                "rows=list(csv.reader(open('out.csv',newline='',encoding='cp1252'),delimiter=';'))\n"
                "sys.exit(0 if rows[1][2]=='Rohr \"1/2\" & Co' and rows[0]==['POS','Anzahl','Bezeichnung','Norm','']"
                " and len(rows)==3 else 1)\n");
  // QV_TEST_PYTHON3 is a string literal joined with " check.py". The script's len(rows)==3 means
  // the header plus the fixture's two parts.
  EXPECT_EQ(Shell(QV_TEST_PYTHON3 " check.py"), 0) << csv;
}

// A separator setting of "0" switches the separator to commas. A filter that keeps no rows still
// leaves the header.
TEST_F(PartsListOperations, CsvSeparatorZeroGivesCommasAndNoRowsTheHeaderOnly) {
  // Goes through the profile API into the program's own ini, not into db.ini.
  WritePrivateProfileStringA("OVPartlist-Eintraege", "CSV-Trennung", "0", "C:\\QUORVIS\\Pormeda.ini");
  std::string db = kDbIni;
  // 17 is the length of "[View_Standard]\r\n", so the filter keys land first inside that section.
  // Filter 1 with type "=" asks for POS equal to 999, and the script then expects zero rows.
  db.insert(db.find("[View_Standard]\r\n") + 17, "Filter_1=999\r\nFiltertyp_1==\r\n");
  WriteWorkFile("kelvrin/db.ini", db);
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "rows": 0}, {"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"cancel": true}]}]})");
  EXPECT_EQ(ReadWorkFile("out.csv"), "\"POS\",\"Anzahl\",\"Bezeichnung\",\"Norm\",\r\n");
}

// The chosen path lies in folders that do not exist, so the file cannot be created. The one
// message must contain that path.
TEST_F(PartsListOperations, UnwritableCsvFileIsNamedInAMessage) {
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40008}, {"file": "C:\\QUORVIS\\no\\such\\folder\\out.csv"}, {"message": "ok"}, {"cancel": true}]}]})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("no\\such\\folder\\out.csv"), std::string::npos);
}

// Menu 40008 (CSV) and menu 40024 (XML) each report the failure in their own wording.
TEST_F(PartsListOperations, CsvAndXmlOntoAFullDeviceSayTheFileWasNotWritten) {
  // The export file is a link to a device that takes no byte: opening it works, every write fails.
  const struct {
    int menu;
    const char* message;
  } kExports[] = {
      {40008, "Die Datei \"C:\\QUORVIS\\out.txt\" kann nicht geschrieben werden."},
      {40024, "error: can't write file \"C:\\QUORVIS\\out.txt\""},
  };
  // /dev/full accepts the open but fails each write for lack of space. The link is made before
  // Load, so both exports hit it.
  std::filesystem::create_symlink("/dev/full", work() / "out.txt");
  Load();
  // Message boxes are cleared on each pass, so each export must raise exactly one of its own.
  for (const auto& e : kExports) {
    qv::ClearMessageBoxes();
    const std::string script = R"({"steps": [{"dialog": 15000, "actions": [{"menu": )" + std::to_string(e.menu) +
                               R"(}, {"file": "C:\\QUORVIS\\out.txt"}, {"message": "ok"}, {"cancel": true}]}]})";
    Run(script.c_str());
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << e.menu;
    EXPECT_EQ(qv::MessageBoxes()[0].text, e.message);
  }
  // The export must write through the existing path and not replace the link with a new file.
  EXPECT_TRUE(std::filesystem::is_symlink(work() / "out.txt")) << "a link stays a link";
}

// Field 7's name, given with non-ASCII bytes, maps to the same XML attribute name as field 8's
// "Groesse". The test then expects the second occurrence to get the suffix _2.
TEST_F(PartsListOperations, XmlPassesXmllintAndKeepsUmlautsAndDistinctNames) {
  std::string db = kDbIni;
  db.replace(db.find("7=Bezeichnung"), 13, "7=Gr\xF6\xDF" "e");
  db.replace(db.find("8=Norm"), 6, "8=Groesse");
  WriteWorkFile("kelvrin/db.ini", db);
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "edit": [0, 2], "text": "Gr\u00f6\u00dfe & Co"},
      {"menu": 40024}, {"file": "C:\\QUORVIS\\out.xml"}, {"cancel": true}]}]})");
  // Code 4 again carries the file dialog's title and pattern, this time for the XML export.
  EXPECT_EQ(CallsOf(4).at(0), "title=XML - Export pattern=C:\\QUORVIS\\parts.XML");
  const std::string xml = ReadWorkFile("out.xml");
  // rfind with position 0 only matches at the start, so this checks that the file begins with the
  // declaration and the root element.
  EXPECT_EQ(xml.rfind("<?xml version = \"1.0\" encoding = \"utf-8\" standalone = \"yes\"?>\r\n<Stueckliste>\r\n", 0), 0u)
      << xml;
  // xmllint --noout only parses, so a 0 exit means the file is well-formed.
  EXPECT_EQ(Shell("xmllint --noout out.xml"), 0) << xml;
  const auto read = qv::test::ReadXml(xml);
  ASSERT_TRUE(read.ok) << read.error;
  const auto rows = read.root.Children("ListenPosition");
  ASSERT_FALSE(rows.empty());
  // Column 2 (field 7) got the edited text, so "Groesse" belongs to field 7 and field 8 becomes
  // "Groesse_2".
  ASSERT_NE(rows[0]->Attribute("Groesse"), nullptr);
  // The attribute value is expected in UTF-8, as the declaration states.
  EXPECT_EQ(*rows[0]->Attribute("Groesse"), "Gr\xC3\xB6\xC3\x9F" "e & Co");
  EXPECT_NE(rows[0]->Attribute("Groesse_2"), nullptr);
}

// Fields 9 and 11 have non-ASCII names. In XML, field 11's space and both parentheses each become
// an underscore, giving Laenge__mm_.
TEST_F(PartsListOperations, FieldNamesWithUmlautsGiveTheirValuesInCsvAndXml) {
  // The settings file is ANSI; the drawing's entries are OEM (the text form shows them in UTF-8).
  WriteWorkFile("kelvrin/db.ini",
                "[Felder]\r\nAnz=11\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
                "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n9=Gr\xF6\xDF" "e\r\n10=Farbe\r\n11=L\xE4nge (mm)\r\n"
                "[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n"
                "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=11\r\n"
                "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n");
  // Two parts at x 0 and 20, each with a value for every view column.
  WriteWorkFile("umlaut.qvd",
                "quorvis-drawing 1\nscale 1\nunit 1\nelements\n" +
                    Group("A", "  info \"POS:1\"\n  info \"Bezeichnung:Schraube\"\n  info \"Gr\xC3\xB6\xC3\x9F" "e:M8\"\n"
                          "  info \"L\xC3\xA4nge (mm):40\"\n", 0) +
                    Group("B", "  info \"POS:2\"\n  info \"Bezeichnung:Mutter\"\n  info \"Gr\xC3\xB6\xC3\x9F" "e:M10\"\n"
                          "  info \"L\xC3\xA4nge (mm):60\"\n", 20));
  // Loads this drawing instead of the fixture, so the view's four columns hold exactly these
  // values.
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\umlaut.qvd"), 1);
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"menu": 40024}, {"file": "C:\\QUORVIS\\out.xml"},
      {"cancel": true}]}]})");
  const std::string csv = ReadWorkFile("out.csv");
  // The header uses the names as the settings file spells them. Each row ends with the separator
  // and CR LF.
  EXPECT_EQ(csv, "\"POS\";\"Bezeichnung\";\"Gr\xF6\xDF" "e\";\"L\xE4nge (mm)\";\r\n"
                 "\"1\";\"Schraube\";\"M8\";\"40\";\r\n\"2\";\"Mutter\";\"M10\";\"60\";\r\n");
  const auto read = qv::test::ReadXml(ReadWorkFile("out.xml"));
  ASSERT_TRUE(read.ok) << read.error;
  const auto rows = read.root.Children("ListenPosition");
  ASSERT_EQ(rows.size(), 2u);
  const char* expected[2][2] = {{"M8", "40"}, {"M10", "60"}};
  // Row order in the XML follows the positions: part 1 first, part 2 second.
  for (std::size_t r = 0; r < 2; ++r) {
    ASSERT_NE(rows[r]->Attribute("Groesse"), nullptr);
    ASSERT_NE(rows[r]->Attribute("Laenge__mm_"), nullptr);
    EXPECT_EQ(*rows[r]->Attribute("Groesse"), expected[r][0]);
    EXPECT_EQ(*rows[r]->Attribute("Laenge__mm_"), expected[r][1]);
  }
}

// Column 3 of the first row is emptied before the Inform export. The export's text prompt gets the
// project text "Halle 3".
TEST_F(PartsListOperations, InformCarriesTheProjectTextAndTheRows) {
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "edit": [0, 3], "text": ""},
      {"menu": 40037}, {"file": "C:\\QUORVIS\\inform.xml"}, {"text": "Halle 3"}, {"cancel": true}]}]})");
  const std::string xml = ReadWorkFile("inform.xml");
  // Unlike the XML export's utf-8, the Inform file declares ISO-8859-1.
  EXPECT_EQ(xml.rfind("<?xml version = \"1.0\" encoding = \"ISO-8859-1\" standalone = \"yes\"?>\r\n", 0), 0u) << xml;
  // The project text appears as both long and short text at four tabs, followed by the first
  // material position.
  EXPECT_NE(xml.find("\t\t\t\t<LANGTEXT>Halle 3</LANGTEXT>\r\n\t\t\t\t<KURZTEXT>Halle 3</KURZTEXT>\r\n"
                     "\t\t\t\t<MATERIALPOSITION>\r\n\t\t\t\t\t<POSITIONSNUMMER>Enth\xE4lt</POSITIONSNUMMER>\r\n"),
            std::string::npos)
      << xml;
  // Well-formed despite the single-byte declaration.
  EXPECT_EQ(Shell("xmllint --noout inform.xml"), 0);
  const auto read = qv::test::ReadXml(xml);
  ASSERT_TRUE(read.ok) << read.error;
  // The path root → first child → second child → first child leads to the element holding the
  // material positions. The indexes depend on that exact layout.
  const auto& jumbo = read.root.children.at(0).children.at(1).children.at(0);
  const auto materials = jumbo.Children("MATERIALPOSITION");
  // One material position for each of the fixture's two rows.
  ASSERT_EQ(materials.size(), 2u);
  // Column 3 (the norm) is empty in the first row: no long text there; column 4 does not exist: no short text.
  EXPECT_TRUE(materials[0]->Children("LANGTEXT").empty());
  EXPECT_FALSE(materials[1]->Children("LANGTEXT").empty());
  EXPECT_TRUE(materials[1]->Children("KURZTEXT").empty());
}

// The keys are appended to the end of the text, which is the [Inform] section. Kurztext=0 asks for
// no short text, and Langtext=2 takes column 2.
TEST_F(PartsListOperations, InformWithoutShortTextColumn) {
  std::string db = kDbIni;
  db += "Kurztext=0\r\nLangtext=2\r\n";
  WriteWorkFile("kelvrin/db.ini", db);
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40037}, {"file": "C:\\QUORVIS\\inform.xml"}, {"text": "Halle 3"}, {"cancel": true}]}]})");
  const std::string xml = ReadWorkFile("inform.xml");
  // Five tabs only match inside a material position. The project texts at four tabs don't count
  // here.
  EXPECT_EQ(xml.find("\t\t\t\t\t<KURZTEXT>"), std::string::npos) << xml;
  // Column 2 of a row supplies the long text.
  EXPECT_NE(xml.find("\t\t\t\t\t<LANGTEXT>Mutter f\xFCr M8</LANGTEXT>"), std::string::npos) << xml;
}

// An information entry ends only at its NUL byte: a designation with a line break (from the component database or
// a drawing made elsewhere) beside the material "W1".
class PartsListLineBreaks : public PartsListOperations {
 protected:
  // Replaces both the settings and the drawing: part A at x 0 with the multi-line designation,
  // part B at x 20.
  PartsListLineBreaks() {
    WriteWorkFile("kelvrin/db.ini", kDb);
    WriteWorkFile("parts.qvd", "quorvis-drawing 1\nelements\n" + Group("A", kWelle, 0) + Group("B", kBolzen, 20));
  }
  // The view shows fields 0, 7, 9 and 8 as columns 0 to 3. Inform takes long text from column 1,
  // short text from column 2 and the maker's article number from column 3, so the check expects
  // designation, material and norm there.
  static constexpr const char* kDb =
                  "[Felder]\r\nAnz=9\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
                  "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n9=Werkstoff\r\n"
                  "[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n"
                  "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=8\r\n"
                  "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n"
                  "[Inform]\r\nInform=Inform\r\nMenge=0\r\nArtikelnr=0\r\nLangtext=1\r\nKurztext=2\r\n"
                  "Herstellerartikelnr=3\r\n";
  // The text form shows OEM entries as UTF-8 and a line feed as \x0A.
  static constexpr const char* kWelle =
      "  info \"POS:1\"\n  info \"Bezeichnung:Welle\\x0Azweite Zeile f\xC3\xBCr M8\"\n  info \"Werkstoff:W1\"\n"
      "  info \"Norm:DIN 1\"\n";
  // The plain second part, with no line break in any value.
  static constexpr const char* kBolzen =
      "  info \"POS:2\"\n  info \"Bezeichnung:Bolzen\"\n  info \"Werkstoff:W2\"\n  info \"Norm:DIN 2\"\n";
};

// Each value stays in its own cell, so that the CSV, XML and Inform files hold every row whole with each value in
// its column, read back by Python's csv and xml.etree; OK writes the blocks back as they were.
TEST_F(PartsListLineBreaks, AValueWithALineBreakReachesCsvXmlAndInformWholeInItsColumn) {
  // The script checks that two rows exist. It exports CSV, XML and Inform, then closes with OK, so
  // the drawing is written back.
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "rows": 2},
      {"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"menu": 40024}, {"file": "C:\\QUORVIS\\out.xml"},
      {"menu": 40037}, {"file": "C:\\QUORVIS\\inform.xml"}, {"text": "Halle 3"}, {"ok": true}]}]})");
  // The Python check compares all three files at once. Any mismatch, or the reader's exception,
  // ends up in check.out.
  WriteWorkFile("check.py", R"(import csv, sys, xml.etree.ElementTree as ET
sys.stderr = open('check.out', 'w', encoding='utf-8')  # what differs, or the reader's error
want = [['1', 'Welle\nzweite Zeile f\u00fcr M8', 'W1', 'DIN 1'], ['2', 'Bolzen', 'W2', 'DIN 2']]
found = {}
# A line break inside a quoted field is CR LF in the file, as every line end of the text file.
with open('out.csv', newline='', encoding='cp1252') as f:
    found['csv'] = [[cell.replace('\r\n', '\n') for cell in row] for row in csv.reader(f, delimiter=';')]
found['xml'] = [[p.get(k) for k in ('POS', 'Bezeichnung', 'Werkstoff', 'Norm')]
                for p in ET.parse('out.xml').getroot().iter('ListenPosition')]
found['inform'] = [[m.findtext(k) for k in ('LANGTEXT', 'KURZTEXT', 'ORGINALARTIKELNUMMER')]
                   for m in ET.parse('inform.xml').getroot().iter('MATERIALPOSITION')]
expected = {'csv': [['POS', 'Bezeichnung', 'Werkstoff', 'Norm', '']] + [row + [''] for row in want],
            'xml': want, 'inform': [row[1:] for row in want]}
wrong = {k: v for k, v in found.items() if v != expected[k]}
print(repr(wrong), file=sys.stderr)
sys.exit(1 if wrong else 0)
)");
  // On failure, the Python report and the raw CSV are shown.
  EXPECT_EQ(Shell(QV_TEST_PYTHON3 " check.py"), 0) << ReadWorkFile("check.out") << "\n" << ReadWorkFile("out.csv");
  // The drawing written back by OK must still hold part A's entries with the escaped line feed
  // unchanged.
  const std::string dump = host().Dump(false);
  for (const std::string& entry : {std::string("Bezeichnung:Welle\\x0Azweite Zeile f\xC3\xBCr M8\""),
                                   std::string("Werkstoff:W1\""), std::string("Norm:DIN 1\"")}) {
    EXPECT_NE(dump.find(entry), std::string::npos) << entry << "\n" << dump;
  }
}

// A designation holding CR LF (a drawing made elsewhere, the component table) beside one holding a lone LF: the
// parts list's CSV export, the Sage transfer's CSV file and the list forms' text file (command 103) write each line
// break of a value as one CR LF, never CR CR LF, so that Python's csv reads "Blech" CR LF "CRLF" back as it stands
// (the lone LF as the platform's line end).
TEST_F(PartsListLineBreaks, ACrLfInAValueStaysOneLineBreakInEveryCsvFile) {
  // Adds a [Sage] section after the Inform keys, so the Sage transfer reached by menu 40023 has
  // its settings.
  WriteWorkFile("kelvrin/db.ini", std::string(kDb) + "[Sage]\r\nSage=SAGE HWP\r\n");
  // Part C's designation holds CR LF, while part A's holds a lone LF.
  WriteWorkFile("parts.qvd", "quorvis-drawing 1\nelements\n" + Group("A", kWelle, 0) +
                                 Group("C", "  info \"POS:2\"\n  info \"Bezeichnung:Blech\\x0D\\x0ACRLF\"\n", 20));
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"menu": 40023}, {"message": "ok"}, {"cancel": true}]}]})");
  // A second script for command 103: its dialog, then the file prompt answered with liste.csv.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 1022}, {"cancel": true}]},
      {"file": "C:\\QUORVIS\\liste.csv"}]})");
  // Run() always starts command 100, so command 103 is executed directly here.
  host().Execute("CallDll C:\\QUORVIS\\Pormeda.dll 103");
  ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
  // Each file is read with its own column and number of header rows. Sorting makes row order
  // irrelevant.
  WriteWorkFile("check.py", R"(import csv, sys
sys.stderr = open('check.out', 'w', encoding='utf-8')  # what differs, or the reader's error
want = ['Blech\r\nCRLF', 'Welle\r\nzweite Zeile f\u00fcr M8']
wrong = {}
for name, column, header in (('out.csv', 1, 1), ('test.csv', 2, 0), ('liste.csv', 3, 1)):
    with open(name, newline='', encoding='cp1252') as f:
        found = sorted(row[column] for row in list(csv.reader(f, delimiter=';'))[header:])
    if found != want:
        wrong[name] = found
print(repr(wrong), file=sys.stderr)
sys.exit(1 if wrong else 0)
)");
  EXPECT_EQ(Shell(QV_TEST_PYTHON3 " check.py"), 0) << ReadWorkFile("check.out");
  for (const char* file : {"out.csv", "test.csv", "liste.csv"}) {
    // A doubled CR would be read as an extra character in the value.
    EXPECT_EQ(ReadWorkFile(file).find("\r\r\n"), std::string::npos) << file;
  }
}

// The view's filter on the material keeps the part of "W1"; swapping rows moves each value with its cell.
TEST_F(PartsListLineBreaks, AValueWithALineBreakStaysInItsCellThroughFilterAndSwap) {
  // Two ways of changing rows: a view filter on column 3 (material) and swapping rows with menu
  // 40014. Each way checks every cell after the change.
  struct Case {
    const char* way;
    const char* viewAddition;
    const char* actions;
  } cases[] = {
      {"filter", "Filter_3=W1\r\nFiltertyp_3==\r\n",
       R"({"grid": 15034, "rows": 1}, {"grid": 15034, "cell": [0, 1], "text": "Welle\nzweite Zeile f\u00fcr M8"},
          {"grid": 15034, "cell": [0, 2], "text": "W1"}, {"grid": 15034, "cell": [0, 3], "text": "DIN 1"})"},
      {"swap", "",
       R"({"select": 15034, "row": 1}, {"menu": 40014}, {"grid": 15034, "rows": 2},
          {"grid": 15034, "cell": [0, 1], "text": "Bolzen"}, {"grid": 15034, "cell": [0, 3], "text": "DIN 2"},
          {"grid": 15034, "cell": [1, 1], "text": "Welle\nzweite Zeile f\u00fcr M8"},
          {"grid": 15034, "cell": [1, 2], "text": "W1"}, {"grid": 15034, "cell": [1, 3], "text": "DIN 1"})"},
  };
  for (const Case& c : cases) {
    std::string db = kDb;
    // 5 is the length of "4=8\r\n", the last line of [View_Standard] in kDb, so the filter keys
    // fall inside that view.
    db.insert(db.find("4=8\r\n") + 5, c.viewAddition);
    WriteWorkFile("kelvrin/db.ini", db);
    // Reload, so every case starts from the same drawing.
    Load();
    Script((R"({"steps": [{"dialog": 15000, "actions": [)" + std::string(c.actions) + R"(, {"cancel": true}]}]})")
               .c_str());
    // Errors pile up across cases, so only those added by this run count. back() is only read when
    // the count grew.
    const std::size_t errors = host().Errors().size();
    host().Execute(kRun);
    EXPECT_EQ(host().Errors().size(), errors) << c.way << ": " << host().Errors().back();
  }
}

// The script swaps twice, sets the positions to 3 and 4, edits row 0's designation, then closes
// with OK.
TEST_F(PartsListOperations, ClickInAssemblyModeHidesShowsAndZoomsThenSwapExchangesPositions) {
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"select": 15034, "row": 0}, {"menu": 40014},
      {"select": 15034, "row": 1}, {"menu": 40014},
      {"grid": 15034, "cell": [0, 0], "text": "3"}, {"grid": 15034, "cell": [1, 0], "text": "4"},
      {"grid": 15034, "cell": [0, 2], "text": "Mutter f\u00fcr M8"},
      {"ok": true}]}]})");
  // Calls with code 107 record each visibility change. Calls with code 59 record each zoom.
  const auto visibility = CallsOf(107);
  ASSERT_GE(visibility.size(), 4u);
  // The last click: every element hidden, the clicked group's shown, its box widened by 5 % each side.
  EXPECT_NE(visibility[visibility.size() - 2].find("mode=9"), std::string::npos);
  EXPECT_NE(visibility.back().find("mode=8"), std::string::npos);
  const auto zooms = CallsOf(59);
  ASSERT_FALSE(zooms.empty());
  // y1 equals y2 at 10. An x extent of 0 to 30, 30 wide, widened by 5 % gives 1.5 on each side.
  EXPECT_EQ(zooms.back(), "x1=-1.5 y1=10 x2=31.5 y2=10");
  const std::string dump = host().Dump(false);
  // The nuts now carry position 3, the screw 4.
  EXPECT_NE(dump.find("info \"POS:4\""), std::string::npos) << dump;
  // The 200 bytes after group B's name must contain its new position.
  const std::size_t b = dump.find("\"B\"\n");
  ASSERT_NE(b, std::string::npos);
  EXPECT_NE(dump.substr(b, 200).find("POS:3"), std::string::npos) << dump.substr(b, 200);
}

// P2 is locked. The renumbering uses start 5 and step 5 and must leave P2's position alone.
TEST_F(PartsListOperations, RenumberingSkipsLockedEntriesAndOkWritesStartAndStep) {
  WriteWorkFile("parts.qvd", "quorvis-drawing 1\nelements\n" +
                                 Group("P1", "  info \"Bezeichnung:Eins\"\n  info \"POS:1\"\n", 0) +
                                 Group("P2", "  info \"Bezeichnung:Zwei\"\n  info \"POS:2\"\n  info \"Gesperrt:1\"\n", 10) +
                                 Group("P3", "  info \"Bezeichnung:Drei\"\n  info \"POS:3\"\n", 20));
  // Positions as numbers, so that the sort after the renumbering keeps 5, 10, 15.
  std::string db = kDbIni;
  // 7 is the length of "0=POS\r\n", so Typ_0=1 is set for field 0.
  db.insert(db.find("0=POS\r\n") + 7, "Typ_0=1\r\n");
  WriteWorkFile("kelvrin/db.ini", db);
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"click": 15042}, {"grid": 15034, "rows": 3},
      {"set": 15005, "text": "5"}, {"set": 15006, "text": "5"}, {"menu": 40011},
      {"grid": 15034, "cell": [0, 0], "text": "5"}, {"grid": 15034, "cell": [1, 0], "text": "10"},
      {"grid": 15034, "cell": [2, 0], "text": "15"},
      {"ok": true}]}]})");
  // P1 and P3 get 5 and 15. The locked P2 keeps position 2 in the drawing.
  const std::string dump = host().Dump(false);
  for (const char* expected : {"info \"POS:5\"", "info \"POS:2\"", "info \"POS:15\""}) {
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
  }
  // OK stores the start and step that were used.
  const std::string saved = Db();
  EXPECT_NE(saved.find("Start=5"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Diff=5"), std::string::npos) << saved;
}

// With both automatic quantity settings off, the three identical washers show as one row. Editing
// its quantity must reach all three groups.
TEST_F(PartsListOperations, QuantityEditSetsEveryEqualEntry) {
  std::string db = kDbIni;
  db.insert(db.find("[Pos]\r\n") + 7, "AutoMenge=0\r\nAutoMenge2D=0\r\n");
  WriteWorkFile("kelvrin/db.ini", db);
  const std::string info = "  info \"Bezeichnung:Scheibe\"\n";
  WriteWorkFile("parts.qvd", "quorvis-drawing 1\nelements\n" + Group("S1", info, 0) + Group("S2", info, 10) +
                                 Group("S3", info, 20));
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "rows": 1}, {"grid": 15034, "edit": [0, 1], "text": "7"}, {"ok": true}]}]})");
  const std::string dump = host().Dump(false);
  std::size_t count = 0;
  // Each search resumes one byte past the last hit, so every occurrence is counted once.
  for (std::size_t at = dump.find("info \"Anzahl:7\""); at != std::string::npos; at = dump.find("info \"Anzahl:7\"", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 3u) << dump;
}

// A position or quantity typed into a cell, or a start for "Nummerierung neu", is taken whole or refused: "12,5" never
// stores 12, "" or "abc" 0, "1e400" "inf". A refused text is said, its cell or field keeps what it showed, and the
// drawing and the settings get what they would have got without it; sound numbers keep the decimals their settings
// allow.
TEST_F(PartsListOperations, TypedPositionsQuantitiesAndStartAreTakenWholeOrRefused) {
  // One decimal place is allowed for positions and quantities. Automatic quantities are off, so
  // typed quantities stand.
  std::string db = kDbIni;
  db.insert(db.find("[Pos]\r\n") + 7, "PosNachkomma=1\r\nAnzNachkomma=1\r\nAutoMenge=0\r\nAutoMenge2D=0\r\n");
  WriteWorkFile("kelvrin/db.ini", db);
  const std::string drawing = "quorvis-drawing 1\nelements\n" +
                              Group("M", "  info \"Bezeichnung:Mutter\"\n  info \"POS:1\"\n  info \"Anzahl:4\"\n", 0) +
                              Group("S", "  info \"Bezeichnung:Scheibe\"\n  info \"POS:2\"\n  info \"Anzahl:2\"\n", 10);
  // Every run writes the same drawing and settings again, so nothing from an earlier run carries
  // into the next.
  const auto runOn = [&](const std::string& actions) {
    WriteWorkFile("parts.qvd", drawing);
    Load();
    WriteWorkFile("kelvrin/db.ini", db);
    Run((R"({"steps": [{"dialog": 15000, "actions": [)" + actions + "]}]}").c_str());
    return host().Dump(false);
  };
  // Baseline: the cells show 1.0 and 4.0 and OK is pressed with nothing changed. Every refused
  // input must produce this same drawing.
  const std::string untouched = runOn(R"({"grid": 15034, "cell": [0, 0], "text": "1.0"},
      {"grid": 15034, "cell": [0, 1], "text": "4.0"}, {"ok": true})");
  // The eight bytes from "Start=", for example "Start=1\r" for a start of 1, are enough to notice
  // a changed start.
  const std::string storedStart = Db().substr(Db().find("Start="), 8);

  // Each case edits one input, answers the message and checks that the cell still shows its old
  // value. Cases on the start or step field set the field back to 1 before OK.
  struct Case {
    const char* edit;  // the user's edit, then OK
    const char* message;
  } cases[] = {
      {R"({"grid": 15034, "edit": [0, 0], "text": "TEXT"}, {"message": "ok"}, {"grid": 15034, "cell": [0, 0], "text": "1.0"})",
       "Enter a number."},
      {R"({"grid": 15034, "edit": [0, 1], "text": "TEXT"}, {"message": "ok"}, {"grid": 15034, "cell": [0, 1], "text": "4.0"})",
       "Enter a number."},
      {R"({"set": 15005, "text": "TEXT"}, {"menu": 40011}, {"message": "ok"}, {"grid": 15034, "cell": [1, 0], "text": "2.0"},
          {"set": 15005, "text": "1"})",
       "Enter a number."},
      {R"({"set": 15006, "text": "TEXT"}, {"menu": 40011}, {"message": "ok"}, {"grid": 15034, "cell": [1, 0], "text": "2.0"},
          {"set": 15006, "text": "1"})",
       "Die Schrittweite muß eine Zahl größer als 0 sein."},
  };
  for (const Case& c : cases) {
    // The inputs: a comma decimal, a trailing unit, empty, letters, a value beyond double range,
    // and a trailing letter. Each must be refused.
    for (const char* text : {"12,5", "10 mm", "", "abc", "1e400", "7a"}) {
      std::string edit = c.edit;
      edit.replace(edit.find("TEXT"), 4, text);
      SCOPED_TRACE(edit);
      qv::ClearMessageBoxes();
      const std::string dump = runOn(edit + R"(, {"ok": true})");
      // Exactly one message per refused input. The start and step cases each get their own text.
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text, c.message);
      EXPECT_EQ(dump, untouched) << "the drawing got what it would have got without the slip";
      EXPECT_EQ(Db().substr(Db().find("Start="), 8), storedStart);
    }
  }

  // Sound numbers stand, with the decimals the settings allow.
  qv::ClearMessageBoxes();
  // Surrounding spaces are accepted: " 12.5 " is stored as 12.5. A position can also take one
  // decimal.
  std::string dump = runOn(R"({"grid": 15034, "edit": [0, 1], "text": " 12.5 "},
      {"grid": 15034, "edit": [1, 0], "text": "7.5"}, {"ok": true})");
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_NE(dump.find("info \"Anzahl:12.5\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("info \"POS:7.5\""), std::string::npos) << dump;
  // Start 10.5 with the stored step 1 gives rows 10.5 and 11.5 (10.5 + 1).
  dump = runOn(R"({"set": 15005, "text": "10.5"}, {"menu": 40011}, {"grid": 15034, "cell": [1, 0], "text": "11.5"},
      {"ok": true})");
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_NE(dump.find("info \"POS:10.5\""), std::string::npos) << dump;
  EXPECT_NE(Db().find("Start=10.5\r\n"), std::string::npos) << Db();
}

// The only checks are the script's cell expectations and Run's error check.
TEST_F(PartsListOperations, QuantityFromEqualCountsGoesToTheGroupsRow) {
  Load();
  // Sorted by designation descending would put the nuts first; here the rows are swapped instead.
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "edit": [1, 1], "text": "9"}, {"select": 15034, "row": 1}, {"menu": 40014},
      {"menu": 40012}, {"grid": 15034, "cell": [0, 1], "text": "2"}, {"grid": 15034, "cell": [1, 1], "text": "1"},
      {"cancel": true}]}]})");
}

// Raises the field count to 12 with four extra fields. Field 10 gets Typ_10=11, which the field
// dialog shows as "Gleitkommazahl", and field 12 gets Typ_12=2.
TEST_F(PartsListOperations, FieldSettingsRemoveOnlyTheLastExtraField) {
  std::string db = kDbIni;
  db.replace(db.find("Anz=8\r\n"), 7, "Anz=12\r\n9=Farbe\r\n10=Gewicht\r\nTyp_10=11\r\n11=Werkstoff\r\n12=Preis\r\nTyp_12=2\r\n");
  WriteWorkFile("kelvrin/db.ini", db);
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40032},
      {"dialog": 15032, "actions": [
          {"select": 15000, "row": 10}, {"expect": 15003, "text": "Gleitkommazahl"}, {"click": 1021},
          {"select": 15000, "row": 3}, {"click": 1021}, {"message": "ok"},
          {"select": 15000, "row": 12}, {"expect": 15003, "text": "2"}, {"click": 1021},
          {"set": 15002, "text": "Lack"}, {"set": 15003, "text": "Farbe?"}, {"click": 15018}, {"message": "ok"},
          {"ok": true}]},
      {"cancel": true}]}]})");
  // Only field 12 is gone: Anz drops from 12 to 11, while field 10 keeps its name and type. The
  // steps on field 3 and on the new "Lack" entry each produced one message.
  const std::string text = Db();
  EXPECT_NE(text.find("Anz=11\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("10=Gewicht\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Typ_10=11\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("12=Preis"), std::string::npos) << text;
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
}

// The new view "Meine" takes the third place after the two existing views and becomes the last
// view. It copies the four columns shown.
TEST_F(PartsListOperations, NewViewIsListedLastViewAndHoldsTheShownFields) {
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40033},
      {"dialog": 15033, "actions": [
          {"click": 1023}, {"dialog": 15034, "actions": [{"set": 15002, "text": "Meine"}, {"ok": true}]},
          {"ok": true}]},
      {"grid": 15034, "heading": 2, "text": "Bezeichnung"},
      {"cancel": true}]}]})");
  const std::string text = Db();
  EXPECT_NE(text.find("3=Meine"), std::string::npos) << text;
  EXPECT_NE(text.find("Lastview=Meine"), std::string::npos) << text;
  const std::size_t section = text.find("[View_Meine]");
  ASSERT_NE(section, std::string::npos) << text;
  const std::string view = text.substr(section);
  for (const char* key : {"1=0\r\n", "2=1\r\n", "3=7\r\n", "4=8\r\n", "Anz=4\r\n"}) {
    EXPECT_NE(view.find(key), std::string::npos) << key << "\n" << view;
  }
}

// Four clicks on 15019 with the first entry selected remove all four fields of the Standard view.
TEST_F(PartsListOperations, EmptiedViewWritesNoColumns) {
  Load();
  Run(R"({"steps": [{"dialog": 15000, "actions": [
      {"menu": 40033},
      {"dialog": 15033, "actions": [
          {"select": 15001, "row": 0}, {"click": 15019}, {"click": 15019}, {"click": 15019}, {"click": 15019},
          {"ok": true}]},
      {"cancel": true}]}]})");
  const std::string text = Db();
  std::string view = text.substr(text.find("[View_Standard]"));
  // Cuts the section at the next "["; searching from 1 skips the section's own bracket.
  view = view.substr(0, view.find("[", 1));
  EXPECT_NE(view.find("Anz=0\r\n"), std::string::npos) << view;
  EXPECT_EQ(view.find("\r\n1="), std::string::npos) << view;
}

// The disk is full from the menu command on: the settings file stays, the user is told once, and the dialog stays
// open with what was entered.
TEST_F(PartsListOperations, SettingsDialogsOnAFullDiskSayItOnceAndStayOpen) {
  // Four dialogs, each hitting the full disk from its menu command on.
  struct Case {
    int menu;
    const char* dialog;
  } cases[] = {
      {40032, R"({"dialog": 15032, "actions": [{"set": 15002, "text": "Farbe"}, {"click": 15018}, {"ok": true},
          {"message": "ok"}, {"expect": 15000, "rows": 10}, {"cancel": true}]})"},
      {40033, R"({"dialog": 15033, "actions": [{"select": 15001, "row": 0}, {"click": 15019}, {"ok": true},
          {"message": "ok"}, {"expect": 15001, "rows": 3}, {"cancel": true}]})"},
      {40033, R"({"dialog": 15033, "actions": [{"click": 1023},
          {"dialog": 15034, "actions": [{"set": 15002, "text": "Meine"}, {"ok": true}]}, {"message": "ok"},
          {"cancel": true}]})"},
      {40013, R"({"dialog": 15026, "actions": [{"click": 1020}, {"ok": true}, {"message": "ok"}, {"cancel": true}]})"},
  };
  Load();
  const std::string before = Db();
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    // The user script is reset, so Remaining counts only this case's steps. 0 means the dialog
    // stayed open long enough to take every scripted action.
    qv::UserScript::Instance().Reset();
    const std::string menu = std::to_string(c.menu);
    {
      // The guard lives only in this block, so it is gone before the settings file is read back.
      qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"menu":)" + menu + "}", 64);
      Run((R"({"steps": [{"dialog": 15000, "actions": [{"menu": )" + menu + "}, " + c.dialog +
           R"(, {"cancel": true}]}]})").c_str());
    }
    // The settings file is byte for byte what it was before any case.
    EXPECT_EQ(Db(), before) << c.dialog;
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.dialog;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.dialog;
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Die Einstellungen k\xF6nnen nicht gespeichert werden:\n.\\kelvrin\\db.ini")
        << c.dialog;
  }
}

// The list reads the view, its filters, its sort and the assembly-only mode back from the settings whenever it fills
// itself again. A change the settings file does not take is not made: said once, and the list stays as it was shown
// (the view box, the filter box and the rows), rather than filling itself again from the file's older choice.
TEST_F(PartsListOperations, ListChoicesTheSettingsDoNotTakeAreSaidOnceAndLeaveTheListAsItWas) {
  // Each case fills the disk from one user action, then checks what the list still shows.
  struct Case {
    const char* fullFrom;  // the user's action from which the disk is full
    const char* actions;   // the action and what the user then sees
  } cases[] = {
      {R"(user: {"choose":15003)", R"({"choose": 15003, "entry": "Ebenen"}, {"message": "ok"},
          {"expect": 15003, "text": "Standard"}, {"grid": 15034, "heading": 1, "text": "Anzahl"})"},
      {R"(user: {"column":3,"event":14,"grid":15034)", R"({"grid": 15034, "event": 14, "row": -1, "column": 3},
          {"dialog": 15031, "actions": [{"set": 15003, "text": "ISO 4032"}, {"ok": true}]}, {"message": "ok"},
          {"grid": 15034, "rows": 2}, {"expect": 15043, "checked": false})"},
      {R"(user: {"menu":40036})", R"({"menu": 40036},
          {"dialog": 15045, "actions": [{"choose": 15003, "entry": "Bezeichnung"}, {"ok": true}]}, {"message": "ok"},
          {"grid": 15034, "cell": [0, 2], "text": "Schraube "})"},
      {R"(user: {"menu":40043})", R"({"menu": 40043}, {"message": "ok"})"},
  };
  Load();
  const std::string before = Db();
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    qv::UserScript::Instance().Reset();
    // Recorded calls are cleared, so CallsOf(107) sees only this case.
    host().ClearCalls();
    {
      qv::test::FileSizeLimitFromEvent fullDisk(c.fullFrom, 64);
      Run((std::string(R"({"steps": [{"dialog": 15000, "actions": [)") + c.actions +
           R"(, {"cancel": true}]}]})").c_str());
      // The guard's event must actually have occurred, or the case would test nothing.
      EXPECT_TRUE(fullDisk.Reached()) << c.fullFrom;
    }
    EXPECT_EQ(Db(), before) << c.fullFrom;
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.fullFrom;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.fullFrom;
    EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Datei \".\\kelvrin\\db.ini\" kann nicht geschrieben werden.")
        << c.fullFrom;
    EXPECT_TRUE(CallsOf(107).empty()) << "no element hidden: " << c.fullFrom;
  }
}

// A filter the list shows, and the user turns filtering off on a full disk: the filter stays, in the box and the
// rows, since the list would read it back from the file it is still in.
TEST_F(PartsListOperations, FilteringTurnedOffOnAFullDiskKeepsTheFilter) {
  // Inserted just before [View_Ebenen], so Filter_4 ends the Standard view shown: a norm filter
  // that leaves one row.
  std::string db = kDbIni;
  db.insert(db.find("[View_Ebenen]"), "Filter_4=ISO 4032\r\n");
  WriteWorkFile("kelvrin/db.ini", db);
  Load();
  const std::string before = Db();
  {
    // The disk is full from the click on the filter box onward.
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"click":15043})", 64);
    Run(R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15043, "checked": true}, {"grid": 15034, "rows": 1},
        {"click": 15043}, {"message": "ok"}, {"expect": 15043, "checked": true}, {"grid": 15034, "rows": 1},
        {"cancel": true}]}]})");
  }
  // The file and the shown filter both stay as they were. The next run, with the guard gone, turns
  // filtering off and shows both rows without a message.
  EXPECT_EQ(Db(), before);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  qv::ClearMessageBoxes();
  Run(R"({"steps": [{"dialog": 15000, "actions": [{"click": 15043}, {"expect": 15043, "checked": false},
      {"grid": 15034, "rows": 2}, {"cancel": true}]}]})");
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

}  // namespace
}  // namespace parts_list_operations_test
