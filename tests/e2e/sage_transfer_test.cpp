// "SAGE HWP" (menu 40023) of the parts list through the stand-in host: layout 1 read back by python3's csv,
// layout 0 in OEM with the converter's workbook or a converter that is not there, a CSV file that cannot be
// written, the HWP-WIN file with the import program; and the tree's transfer through the qvhost program, checked
// by xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace sage_transfer_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 100";

// The output of a shell command (its exit status must be 0).
std::string Output(const std::string& command) {
  // Appending " 2>&1" puts the command's error output into the returned text as well, so a failing
  // tool's own message appears in the failure report. A pipe that cannot be opened yields the text
  // "(popen failed)" in place of any output.
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return "(popen failed)";
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, read);
  // pclose gives the command's exit status: anything but 0 fails the test, yet the output is still
  // returned so that the later checks can report on it.
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  return out;
}

class SageTransfer : public qv::test::E2eHostTest {
 protected:
  // Clearing the recorded message boxes first means each test counts only the boxes its own run
  // opened. Every test then starts with sage.qvd copied from the fixtures and loaded.
  SageTransfer() {
    qv::ClearMessageBoxes();
    WriteWorkFile("sage.qvd", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/sage.qvd"));
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\sage.qvd"), 1);
  }
  void SetSage(const std::string& keys) {
    std::string text = ReadWorkFile("kelvrin/db.ini");
    // The 8 is the length of "[Sage]\r\n", so the keys land as the section's first lines. Each key
    // passed in must end in "\r\n" like the file's own lines.
    text.insert(text.find("[Sage]\r\n") + 8, keys);
    WriteWorkFile("kelvrin/db.ini", text);
  }
  void RunMenu(const char* answer) {
    // The script opens menu 40023 in dialog 15000, gives the test's answer to whatever the
    // transfer asks (a message box or a file name), and then cancels the dialog.
    const std::string script = std::string(R"({"steps": [{"dialog": 15000, "actions": [{"menu": 40023}, )") + answer +
                               R"(, {"cancel": true}]}]})";
    Script(script.c_str());
    host().Execute(kRun);
    // Waiting here lets a converter or import program the transfer started finish before the test
    // reads the files it writes.
    qv::WaitForPrograms();
    // The streamed front() is only evaluated when the expectation fails, that is, when the error
    // list is not empty.
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  bool Sent(const std::string& command) {
    // The match is exact, so the spacing after "Exec" counts: the converter's command carries
    // three blanks, the import program's two.
    const auto& commands = host().Commands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  }
};

TEST_F(SageTransfer, DefaultsWriteLayoutOneToTestCsvThatPythonReadsBack) {
  // Only the cost type and price columns are given; norm and length stay unset, which is why they
  // are missing from the rows below.
  SetSage("Kostenart=9\r\nPreis=13\r\n");
  RunMenu(R"({"message": "ok"})");
  ASSERT_FALSE(qv::MessageBoxes().empty());
  EXPECT_EQ(qv::MessageBoxes().back().text, "CSV-Schreiben fertig");
  const std::string csv = ReadWorkFile("test.csv");
  EXPECT_EQ(csv,
            "\"M\";\"\";\"Schraube\";\"12\";\"Stck\";\"12,50\"\r\n"
            "\"K\";\"\";\"Platte \"\"dick\"\"\";\"1\";\"Stck\";\"\"\r\n")
      << "no header line; no norm without \"Norm\", no length without \"Laenge\"";
  // Python reads the file back as cp1252 with ';' as the delimiter and joins each row with '|'.
  // The doubled quotes around "dick" must therefore come back as single ones.
  const std::string rows = Output(QV_TEST_PYTHON3 " -c \"import csv,sys; [print('|'.join(r)) for r in csv.reader(open(sys.argv[1], "
                                  "encoding='cp1252', newline=''), delimiter=';')]\" '" + (work() / "test.csv").string() + "'");
  EXPECT_EQ(rows, "M||Schraube|12|Stck|12,50\nK||Platte \"dick\"|1|Stck|\n");
}

TEST_F(SageTransfer, LayoutZeroIsOemAndTheConverterMakesAWorkbook) {
  SetSage("Transfertyp=0\r\nNorm=1\r\nLaenge=11\r\nPreis=13\r\n");
  RunMenu(R"({"message": "ok"})");
  EXPECT_EQ(qv::MessageBoxes().back().text, "XLS-Schreiben fertig");
  // The converter is handed the CSV and the workbook path on drive C: of the host, with 0 as its
  // last argument.
  EXPECT_TRUE(Sent("Exec   wc,\"SHEETFORGE.EXE\" \"test.csv\" \"c:\\excel.xls\" 0"));
  const std::string csv = ReadWorkFile("test.csv");
  EXPECT_EQ(csv, "4;M;;Schraube^^DIN 933^^L= 40;12;Stck;12,50\r\n5;M;;\"Platte \"\"dick\"\"\";1;Stck;\r\n");
  const std::filesystem::path workbook = work() / ".drive-c" / "excel.xls";  // drive C: of the stand-in host
  ASSERT_TRUE(std::filesystem::exists(workbook)) << ReadWorkFile("SHEETFORGE.log");
  // "PK" opens every zip archive, and the workbook is one.
  EXPECT_EQ(ReadBytes(workbook).substr(0, 2), "PK") << "a real workbook";
  // The parts under "xl/" are joined so that a cell's text can be found wherever the workbook
  // stores it.
  const std::string cells =
      Output(QV_TEST_PYTHON3 " -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
             "print(''.join(z.read(n).decode() for n in z.namelist() if n.startswith('xl/')))\" '" +
             workbook.string() + "'");
  EXPECT_NE(cells.find("Schraube^^DIN 933^^L= 40"), std::string::npos) << cells;
}

// A converter the host cannot start writes no workbook: the transfer says so instead of "XLS-Schreiben fertig".
TEST_F(SageTransfer, AConverterThatIsNotThereIsReportedNotFinished) {
  SetSage("Transfertyp=0\r\nSHEETFORGE=NOSHEET.EXE\r\n");
  RunMenu(R"({"message": "ok"})");
  EXPECT_TRUE(Sent("Exec   wc,\"NOSHEET.EXE\" \"test.csv\" \"c:\\excel.xls\" 0"));
  // Exactly one box is expected, so the failure notice takes the place of "XLS-Schreiben fertig"
  // and does not come in addition to it.
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Das Programm \"NOSHEET.EXE\" kann nicht gestartet werden;\n"
                                        "die Datei \"c:\\excel.xls\" wird nicht geschrieben.");
}

// A full disk (a file-size limit of the process, which holds as root too): the CSV file of the last transfer stays
// as it was, the user is told, and the converter is not started.
TEST_F(SageTransfer, ACsvFileThatCannotBeWrittenStaysAsItWas) {
  const std::string old = "1;M;;Alt;1;Stck;\r\n";
  WriteWorkFile("test.csv", old);
  SetSage("Transfertyp=0\r\n");
  {
    // The limit lets the old content plus 8 bytes through but not the new rows. The inner block
    // ends it before the file is read back.
    const qv::test::FileSizeLimit fullDisk(old.size() + 8);
    RunMenu(R"({"message": "ok"})");
  }
  EXPECT_EQ(ReadWorkFile("test.csv"), old);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Datei \"test.csv\" kann nicht geschrieben werden.");
  for (const std::string& command : host().Commands()) EXPECT_EQ(command.find("SHEETFORGE"), std::string::npos);
}

TEST_F(SageTransfer, AnUmlautGoesToTheConverterInOem) {
  std::string drawing = ReadWorkFile("sage.qvd");
  // The 8 characters of "Schraube" are replaced by a designation carrying "ü" as the UTF-8 bytes
  // C3 BC. The drawing is then reloaded, since the constructor loaded the old one.
  drawing.replace(drawing.find("Schraube"), 8, "Schraubenmutter f\xC3\xBCr");
  WriteWorkFile("sage.qvd", drawing);
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\sage.qvd"), 1);
  SetSage("Transfertyp=0\r\n");
  RunMenu(R"({"message": "ok"})");
  EXPECT_NE(ReadWorkFile("test.csv").find("Schraubenmutter f\x81r"), std::string::npos) << "ü is 0x81 in OEM 850";
}

TEST_F(SageTransfer, AnUnsafeConverterPathIsRefusedAndNothingStarts) {
  // The workbook path contains a double quote, which would break the quoting of the converter's
  // command line.
  SetSage("Transfertyp=0\r\nXLS=c:\\a\" -x.xls\r\n");
  RunMenu(R"({"message": "ok"})");
  for (const std::string& command : host().Commands()) EXPECT_EQ(command.find("SHEETFORGE"), std::string::npos);
  EXPECT_NE(qv::MessageBoxes().back().text.find("Anführungszeichen"), std::string::npos);
}

TEST_F(SageTransfer, XmlLayoutWritesHwpWinAndStartsTheImportProgram) {
  SetSage("Transfertyp=2\r\n");
  RunMenu(R"({"file": "C:\\QUORVIS\\sage.xml"})");
  const std::string xml = ReadWorkFile("sage.xml");
  EXPECT_NE(xml.find("<TArtikel ID=\"2\" Position=\"4\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<TArtikel ID=\"3\" Position=\"5\""), std::string::npos);
  // xmllint's nonzero exit on XML that is not well-formed fails the test through Output.
  Output("xmllint --noout '" + (work() / "sage.xml").string() + "'");
  EXPECT_TRUE(Sent("Exec  wc,\".\\HWPIMP.EXE\" \"C:\\QUORVIS\\sage.xml\""));
  // HWPIMP.txt must hold exactly the one path followed by CRLF.
  EXPECT_EQ(ReadWorkFile("HWPIMP.txt"), "C:\\QUORVIS\\sage.xml\r\n");
}

// The import program under "Sage HWP (x86)" and the XML in "Daten (neu)": the program is started with the XML's
// whole path as its one argument. Once the program is gone, the XML is still written and the user learns once that
// the program cannot be started, naming it.
TEST_F(SageTransfer, AnImportProgramUnderAFolderWithBlanksGetsTheXmlAsOneArgument) {
  constexpr const char* kProgram = "C:\\QUORVIS\\Sage HWP (x86)\\HWPIMP.EXE";
  // Both the program's folder and the XML's folder contain blanks and parentheses, so each path
  // has to reach the command quoted whole.
  PlaceProgram("HWPIMP.EXE", "Sage HWP (x86)/HWPIMP.EXE");
  std::filesystem::create_directories(work() / "Daten (neu)");
  SetSage(std::string("Transfertyp=2\r\nSageAuto=") + kProgram + "\r\n");
  RunMenu(R"({"file": "C:\\QUORVIS\\Daten (neu)\\Sage Export.xml"})");
  EXPECT_TRUE(Sent(std::string("Exec  wc,\"") + kProgram + "\" \"C:\\QUORVIS\\Daten (neu)\\Sage Export.xml\""));
  EXPECT_EQ(ReadWorkFile("Sage HWP (x86)/HWPIMP.txt"), "C:\\QUORVIS\\Daten (neu)\\Sage Export.xml\r\n");
  EXPECT_TRUE(qv::MessageBoxes().empty()) << qv::MessageBoxes().front().text;

  // The XML is removed as well, so that finding it non-empty afterwards shows the second run wrote
  // it again although the program could not start.
  std::filesystem::remove(work() / "Sage HWP (x86)" / "HWPIMP.EXE");
  std::filesystem::remove(work() / "Daten (neu)" / "Sage Export.xml");
  RunMenu(R"({"file": "C:\\QUORVIS\\Daten (neu)\\Sage Export.xml"}, {"message": "ok"})");
  EXPECT_FALSE(ReadWorkFile("Daten (neu)/Sage Export.xml").empty());
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, std::string("Das Programm \"") + kProgram + "\" kann nicht gestartet werden.");
}

TEST_F(SageTransfer, WithoutAnImportProgramNothingIsStarted) {
  std::string text = ReadWorkFile("kelvrin/db.ini");
  // 23 is the length of "SageAuto=.\\HWPIMP.EXE\r\n" as it stands in the file.
  text.erase(text.find("SageAuto=.\\HWPIMP.EXE\r\n"), 23);
  WriteWorkFile("kelvrin/db.ini", text);
  SetSage("Transfertyp=2\r\n");
  RunMenu(R"({"file": "C:\\QUORVIS\\sage.xml"})");
  EXPECT_FALSE(ReadWorkFile("sage.xml").empty());
  // rfind with position 0 tests only whether the command begins with "Exec".
  for (const std::string& command : host().Commands()) EXPECT_NE(command.rfind("Exec", 0), 0u) << command;
}

TEST(SageTransferProgram, TheTreesTransferThroughQvhost) {
  qv::test::TempFolder folder;
  const std::filesystem::path work = folder.path() / "work";
  const std::string qvhost = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.string() + "'";
  Output(qvhost + R"( -EXEC:"RegenAll")");
  WriteBytes(work / "teile.txt", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/structure.qvd"));
  // The user's steps for dialog 15008: click 15021, confirm the message, open menu 40023, name
  // teile.xml, then OK.
  WriteBytes(folder.path() / "user.json",
             R"({"steps": [{"dialog": 15008, "actions": [{"click": 15021}, {"message": "ok"}, {"menu": 40023},
                {"file": "C:\\QUORVIS\\teile.xml"}, {"ok": true}]}]})");
  const std::string log = (folder.path() / "log.txt").string();
  // The log file records the commands the host received and is searched for the import program's
  // start at the end.
  Output(qvhost + " --user '" + (folder.path() / "user.json").string() + "' --log '" + log + "'" +
         R"( -EXEC:"PrtLoad C:\QUORVIS\teile.txt" -EXEC:"CallDll C:\QUORVIS\Pormeda.dll 102")");
  const std::string xmlPath = (work / "teile.xml").string();
  Output("xmllint --noout '" + xmlPath + "'");
  const std::string xml = ReadBytes(xmlPath);
  // The assembly A is one service whose parts list has one position for the three merged nuts.
  EXPECT_NE(xml.find("<TLeistung ID=\"2\" Position=\"1\" Mengeneinheit=\"\" Nummer=\"\" Txt_Encoded=\"NEIN\" "
                     "Txt=\"Getriebe\" Menge=\"1\">"),
            std::string::npos)
      << xml;
  // The literal is split after \xBC because the "c" of "ckliste" is a hex digit and would
  // otherwise be read as part of the escape.
  const std::size_t list = xml.find("<St\xC3\xBC" "ckliste>");
  ASSERT_NE(list, std::string::npos);
  const std::size_t end = xml.find("</St\xC3\xBC" "ckliste>");
  const std::string positions = xml.substr(list, end - list);
  // Three merged nuts appear as the single position 0 with quantity 3; the next check makes sure
  // no position 1 follows.
  EXPECT_NE(positions.find("Stelle0=\"0\" Menge0=\"3\""), std::string::npos) << positions;
  EXPECT_EQ(positions.find("Stelle0=\"1\""), std::string::npos) << "one position per merged row";
  EXPECT_NE(xml.find("<TArtikel ID=\"3\" Position=\"2\" Mengeneinheit=\"Stck\" Nummer=\"\" Oberbegriff=\"Deckel\""),
            std::string::npos);
  EXPECT_NE(ReadBytes(log).find("Exec  wc,\".\\HWPIMP.EXE\" \"C:\\QUORVIS\\teile.xml\""), std::string::npos)
      << ReadBytes(log);
}

}  // namespace
}  // namespace sage_transfer_test
