// Kelvrin's parts-list output, command 114, through the stand-in host: the dialog's choices, the list from the
// drawing's balloons or from a CSV file, the CSV file read by python3's csv module (never written over the drawing
// or the list), the A4 forms and the stacked list drawn into the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ini_reader.h"

namespace kelvrin_partlist_test {
namespace {

constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";

// The drawing in the host's text form (UTF-8): balloons numbered 2, 1, 1 and 10 (the first carries a value with ';' and quotes, sizes and a parts-list
// name) and a numbered part.
constexpr const char* kParts =
    "quorvis-drawing 1\n"
    "elements\n"
    "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
    "  info \"POS:2\"\n"
    "  info \"Bezeichnung:Welle\"\n"
    "  info \"Norm:DIN 1\"\n"
    "  info \"Gr\xC3\xB6\xC3\x9F" "e:M8\"\n"  // UTF-8, as the text form is
    "  info \"Stueckliste:Getriebe\"\n"
    "  info \"Bemerkung:a;b \\\"c\\\"\"\n"
    "  info \"Anzahl:3\"\n"
    "  info \"Typ:N\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
    "  info \"POS:1\"\n"
    "  info \"Bezeichnung:Schraube\"\n"
    "  info \"Ebene:3\"\n"
    "  info \"Anzahl:4\"\n"
    "  info \"Typ:K\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=10 x2=20 y2=10\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
    "  info \"POS:1\"\n"
    "  info \"Bezeichnung:Schraube (zweiter Ballon)\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=20 x2=20 y2=20\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
    "  info \"POS:10\"\n"
    "  info \"Bezeichnung:Mutter\"\n"
    "  info \"Ebene:2\"\n"
    "  info \"Typ:N\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=30 x2=20 y2=30\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"Welle.mac\"\n"
    "  info \"POS:5\"\n"
    "  info \"Bezeichnung:Teil\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=40 x2=20 y2=40\n"
    "end a=1,0,1,1,0,0\n";

class KelvrinPartList : public qv::test::E2eHostTest {
 protected:
  KelvrinPartList() {
    qv::ClearMessageBoxes();
    WriteWorkFile("teile.txt", kParts);
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  }
  int32_t Run114() { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 114"); }
  void SetKey(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, kProfile);
  }
  // The dialog step: sort, output and source buttons clicked, balloons evaluated, parts not (unless asked).
  static std::string Dialog(int sort, int output, int source, const char* extra = "") {
    return R"({"dialog": 228, "actions": [{"click": )" + std::to_string(sort) + R"(}, {"click": )" +
           std::to_string(output) + R"(}, {"click": )" + std::to_string(source) +
           R"(}, {"check": 1020, "value": true}, {"check": 1022, "value": false})" + extra +
           R"(, {"ok": true}]})";
  }
  int Shell(const std::string& command) {
    const std::string line = "cd '" + work().string() + "' && " + command;
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // python3's csv reading of a written list: the header names and then the rows' positions must be as given.
  int CheckCsv(const std::string& file, const std::string& positions) {
    WriteWorkFile("check.py",
                  "import csv, sys\n"
                  "rows=list(csv.reader(open('prt/" + file + "',newline='',encoding='cp1252'),delimiter=';'))\n"
                  "head=['Pos','Einheit','Bezeichnung','Norm','Sachnummer / Norm - Kurzbezeichnung','Gewicht',"
                  "'Werkstoff','Bemerkung','Zeichnung','DreiD','St\\u00fcckliste','Ebene','Typ','Anzahl','']\n"
                  "ok=rows[0]==head and all(len(r)==15 and r[14]=='' for r in rows[1:])\n"
                  "ok=ok and [r[0] for r in rows[1:]]==" + positions + "\n"
                  "sys.exit(0 if ok else 1)\n");
    return Shell(QV_TEST_PYTHON3 " check.py");
  }
  // The rows of written lists ("prt/<file>") as python3's csv module reads them (code page 1252 read as Latin-1,
  // byte for byte), in one run.
  using CsvTable = std::vector<std::vector<std::string>>;
  std::vector<CsvTable> CsvRows(const std::vector<std::string>& files) {
    WriteWorkFile("rows.py",
                  "import csv, json, sys\n"
                  "json.dump([list(csv.reader(open('prt/'+f,newline='',encoding='latin-1'),delimiter=';'))"
                  " for f in sys.argv[1:]], open('rows.json','w'))\n");
    std::string command = QV_TEST_PYTHON3 " rows.py";
    for (const std::string& file : files) command += " '" + file + "'";
    if (Shell(command) != 0) return std::vector<CsvTable>(files.size());
    return nlohmann::json::parse(ReadWorkFile("rows.json")).get<std::vector<CsvTable>>();
  }
  std::vector<std::string> DumpLines(const std::string& word) {
    std::vector<std::string> lines;
    const std::string dump = host().Dump(false);
    std::size_t at = 0;
    while (at < dump.size()) {
      std::size_t end = dump.find('\n', at);
      if (end == std::string::npos) end = dump.size();
      const std::string line = dump.substr(at, end - at);
      if (line.find(word) != std::string::npos) lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }
};

// The list's work file "STCK.INI", which the office keeps to its owner (mode 0600), is made anew in that mode.
TEST_F(KelvrinPartList, CsvOfTheBalloonsInPositionOrder) {
  const std::filesystem::path list = work() / "kelvrin" / "STCK.INI";
  WriteWorkFile("kelvrin/STCK.INI", "[1]\r\nPOS=99\r\n");
  std::filesystem::permissions(list, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(std::filesystem::status(list).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string csv = ReadWorkFile("prt/liste.csv");
  ASSERT_FALSE(csv.empty());
  EXPECT_EQ(CheckCsv("liste.csv", "['1','2','10']"), 0) << csv;
  EXPECT_NE(csv.find("\"2\";\"\";\"Welle\";\"DIN 1\";\"M8\";\"\";\"\";\"a;b \"\"c\"\"\";\"\";\"\";\"Getriebe\";"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\n"), std::string::npos) << "CR LF line ends";
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Partlist", "SortPosi", ""), "1");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Partlist", "File", ""), "1");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Partlist", "Bauteil", ""), "0");
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "STCK2.INI"));
  EXPECT_TRUE(std::filesystem::exists(work() / "kelvrin" / "STCK.INI")) << "the sorted list stays";

  SetKey("Einstellungen", "Posalpha", "1");
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\alpha.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(CheckCsv("alpha.csv", "['1','10','2']"), 0) << ReadWorkFile("prt/alpha.csv");
}

// The export's file may be neither the drawing the balloons are read from nor the list it is written from: each,
// picked under another spelling, is refused with a message naming it and stays byte for byte.
TEST_F(KelvrinPartList, CsvOntoTheDrawingOrItsOwnListIsRefused) {
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  struct Case {
    const char* picked;
    const char* file;
    const char* message;
  } cases[] = {
      {R"(C:\QUORVIS\TEILE.txt)", "teile.txt", "Die Zeichnung wird nicht überschrieben:\nC:\\QUORVIS\\TEILE.txt"},
      {R"(C:\QUORVIS\prt\..\kelvrin\stck.ini)", "kelvrin/STCK.INI",
       "Die Liste wird nicht überschrieben:\nC:\\QUORVIS\\prt\\..\\kelvrin\\stck.ini"},
  };
  for (const Case& c : cases) {
    const std::string before = ReadWorkFile(c.file);
    ASSERT_FALSE(before.empty()) << c.file;
    qv::ClearMessageBoxes();
    Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + ", {\"file\": " + nlohmann::json(c.picked).dump() + "}]}")
               .c_str());
    EXPECT_EQ(Run114(), 0);
    EXPECT_EQ(ReadWorkFile(c.file), before) << c.picked;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.picked;
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.message);
  }
}

// A list read from a CSV file is written to no file but that one's: the output picked as the imported file, under
// its own spelling or another, is refused with the message naming it, and the file (with the user's own column
// "Lieferant", which the list does not carry) stays byte for byte. Another file takes the list.
TEST_F(KelvrinPartList, CsvOntoTheImportedListIsRefused) {
  const std::string imported =
      "Pos;Einheit;Bezeichnung;Norm;Sachnummer / Norm - Kurzbezeichnung;Gewicht;Werkstoff;Bemerkung;Zeichnung;"
      "DreiD;St\xFC" "ckliste;Ebene;Typ;Anzahl;Lieferant\r\n"
      "\"1\";\"Stck\";\"Welle\";\"DIN 1\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"1\";\"N\";\"2\";\"M\xFCller\"\r\n";
  WriteWorkFile("prt/liste.csv", imported);
  for (const char* picked : {R"(C:\QUORVIS\PRT\LISTE.CSV)", R"(C:\QUORVIS\prt\liste.csv)"}) {
    qv::ClearMessageBoxes();
    Script(("{\"steps\": [" + Dialog(1007, 1012, 1014) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}, )" +
            "{\"file\": " + nlohmann::json(picked).dump() + "}]}")
               .c_str());
    EXPECT_EQ(Run114(), 0);
    EXPECT_EQ(ReadWorkFile("prt/liste.csv"), imported) << picked;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << picked;
    EXPECT_EQ(qv::MessageBoxes()[0].text, std::string("Die Liste wird nicht überschrieben:\n") + picked);
  }
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);

  qv::ClearMessageBoxes();
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1014) +
          R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}, {"file": "C:\\QUORVIS\\prt\\wieder.csv"}]})")
             .c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(CheckCsv("wieder.csv", "['1']"), 0) << ReadWorkFile("prt/wieder.csv");
}

// The disk is full from the click on "Schriftkopfdaten": the profile stays and the user is told once the title
// block has closed.
TEST_F(KelvrinPartList, TitleBlockOnAFullDiskIsSaid) {
  const std::string before = ReadWorkFile("Kelvrin.ini");
  Script(R"({"steps": [{"dialog": 228, "actions": [{"click": 1021},
      {"dialog": 229, "actions": [{"set": 1002, "text": "Getriebe"}, {"ok": true}, {"message": "ok"}]},
      {"cancel": true}]}]})");
  {
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"click":1021})", 64);
    EXPECT_EQ(Run114(), 0);
  }
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(ReadWorkFile("Kelvrin.ini"), before);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Einstellungen k\xF6nnen nicht gespeichert werden:\n" + std::string(kProfile));
}

TEST_F(KelvrinPartList, CsvImportedAndWrittenAgainGivesTheSameRows) {
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1014) +
          R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}, {"file": "C:\\QUORVIS\\prt\\wieder.csv"}]})")
             .c_str());
  EXPECT_EQ(Run114(), 0);
  const std::string first = ReadWorkFile("prt/liste.csv"), second = ReadWorkFile("prt/wieder.csv");
  EXPECT_EQ(second, first);
  EXPECT_NE(second.find("\"M8\""), std::string::npos);
  EXPECT_NE(second.find("\"Getriebe\""), std::string::npos);
}

TEST_F(KelvrinPartList, CsvOntoAFullDeviceIsSaidOnce) {
  // The file is a link to a device that takes no byte: opening it works, every write fails.
  std::filesystem::create_directories(work() / "prt");
  std::filesystem::create_symlink("/dev/full", work() / "prt" / "liste.csv");
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"},
          {"message": "ok"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(ArgsOf(7), std::vector<std::string>{"caption=Fehler text=Datei konnte nicht geoeffnet werden"});
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

// A disk that does not take the position walk's "STCK.INI": the list would lack parts, so it is neither written
// nor drawn, and the failure is said once.
TEST_F(KelvrinPartList, APositionWalkTheDiskDoesNotTakeIsSaidAndNoListMade) {
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"message": "ok"}]})").c_str());
  {
    // Full once the dialog has saved its choices.
    qv::test::FileSizeLimitFromEvent fullDisk("dialog closed:", 64);
    EXPECT_EQ(Run114(), 0);
  }
  const std::vector<std::string> boxes = ArgsOf(7);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Temp-Datei"), std::string::npos) << boxes[0];
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_FALSE(std::filesystem::exists(work() / "prt" / "liste.csv"));
}

// "STCK.INI" cannot be opened (a folder of that name stands there): no position is walked into it, the user is told
// once, whatever the number of positions, and no list is made.
TEST_F(KelvrinPartList, APositionListThatCannotBeOpenedIsSaidOnce) {
  std::filesystem::create_directories(work() / "kelvrin" / "STCK.INI" / "alt");
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"message": "ok"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(ArgsOf(7), std::vector<std::string>{"caption=Fehler text=Fehler: Konnte Temp-Datei nicht \xF6" "ffnen!"});
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(std::filesystem::exists(work() / "kelvrin" / "STCK.INI" / "alt"));
  EXPECT_FALSE(std::filesystem::exists(work() / "prt" / "liste.csv"));
}

// An earlier command chose the parts ([Partlist] "PosNum" 0, "Bauteil" 1); this one the user chooses the balloons,
// and the profile cannot be written from OK on. The walk would list the parts: the user learns once that the file
// could not be written, and no list is made. With room on the disk the list holds the balloons.
TEST_F(KelvrinPartList, AChoiceOfBalloonsThatCannotBeSavedMakesNoList) {
  SetKey("Partlist", "PosNum", "0");
  SetKey("Partlist", "Bauteil", "1");
  const std::string script =
      "{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})";
  Script(script.c_str());
  {
    // Below the profile, above the list's work files.
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"ok":true})", 2048);
    EXPECT_EQ(Run114(), 0);
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Datei \"C:\\QUORVIS\\Kelvrin.ini\" kann nicht geschrieben werden.");
  EXPECT_TRUE(ArgsOf(7).empty());
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "no file asked for";
  EXPECT_FALSE(std::filesystem::exists(work() / "prt" / "liste.csv"));
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Partlist", "Bauteil", ""), "1");

  qv::ClearMessageBoxes();
  Script(script.c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(CheckCsv("liste.csv", "['1','2','10']"), 0) << ReadWorkFile("prt/liste.csv");
}

// The title block's new name cannot be saved (the disk is full from the click on "Schriftkopfdaten"), which is said
// once: the list of an imported CSV file is then not drawn on forms that would show the earlier name. With room on
// the disk the form shows the new one.
TEST_F(KelvrinPartList, TitleBlockTextsThatCannotBeSavedDrawNoForm) {
  SetKey("Partlist", "Name", "Getriebe alt");
  WriteWorkFile("prt/import.csv", "Pos;Bezeichnung\r\n\"3\";\"Bolzen\"\r\n");
  const auto script = [](const char* answer) {
    const std::string titleBlock = R"(, {"click": 1021}, {"dialog": 229, "actions": [
        {"set": 1002, "text": "Getriebe neu"}, {"ok": true})" + std::string(answer) + "]}";
    return "{\"steps\": [" + Dialog(1007, 1010, 1014, titleBlock.c_str()) +
           R"(, {"file": "C:\\QUORVIS\\prt\\import.csv"}, {"point": [0, 0]}]})";
  };
  Script(script(R"(, {"message": "ok"})").c_str());
  {
    // Below the profile, above the list's work files.
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"click":1021})", 2048);
    EXPECT_EQ(Run114(), 0);
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Einstellungen k\xF6nnen nicht gespeichert werden:\n" + std::string(kProfile));
  EXPECT_TRUE(ArgsOf(7).empty());
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 2u) << "no file and no point asked for";
  EXPECT_TRUE(DumpLines("\"stcklis.mac\"").empty());
  EXPECT_TRUE(DumpLines("Getriebe alt").empty());

  qv::ClearMessageBoxes();
  Script(script("").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(DumpLines("\"stcklis.mac\"").size(), 1u);
  EXPECT_EQ(DumpLines("\"Getriebe neu\"").size(), 1u);
  EXPECT_EQ(DumpLines("\"Bolzen\"").size(), 1u);
}

// After a list from the drawing, a CSV import whose list the disk does not take (full from the file's choice on):
// the host's box says so once, and no list is drawn, neither of the earlier count nor empty. With room on the disk
// the imported list is drawn.
TEST_F(KelvrinPartList, ACsvImportTheDiskDoesNotTakeDrawsNoList) {
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  ASSERT_EQ(CheckCsv("liste.csv", "['1','2','10']"), 0);
  WriteWorkFile("prt/import.csv", "Pos;Bezeichnung\r\n\"3\";\"Bolzen\"\r\n");
  const std::string script =
      "{\"steps\": [" + Dialog(1007, 1010, 1014) + R"(, {"file": "C:\\QUORVIS\\prt\\import.csv"}, {"point": [0, 0]}]})";
  Script(script.c_str());
  {
    qv::test::FileSizeLimitFromEvent fullDisk("file: ", 16);
    EXPECT_EQ(Run114(), 0);
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_TRUE(qv::MessageBoxes().empty());
  const std::vector<std::string> boxes = ArgsOf(7);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Konnte Datei nicht"), std::string::npos) << boxes[0];
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "no point asked for";
  EXPECT_TRUE(DumpLines("\"stcklis.mac\"").empty());

  Script(script.c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(ArgsOf(7).size(), 1u);
  EXPECT_EQ(DumpLines("\"stcklis.mac\"").size(), 1u);
  EXPECT_EQ(DumpLines("\"Bolzen\"").size(), 1u);
}

// The columns of a row of the written CSV file.
enum CsvColumn { kCsvPos = 0, kCsvDesignation = 2, kCsvNorm = 3, kCsvRemark = 7, kCsvQuantity = 13 };

// Balloons whose values hold line breaks, lines that look like a section, a key or a separator: the work file
// keeps each balloon in its own section with the fifteen keys, its line breaks as blanks (read by an INI reader of
// its own), and python3's csv module reads every balloon from the CSV file as one record, each field in its column.
TEST_F(KelvrinPartList, ValuesWithLineBreaksKeepEveryBalloonWholeInItsColumns) {
  WriteWorkFile("umbruch.txt",
                "quorvis-drawing 1\nelements\n"
                "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
                "  info \"POS:1\"\n"
                "  info \"Bezeichnung:Welle\\x0A[2]\\x0AAnzahl=9\"\n"
                "  info \"Bemerkung:a\\x0D\\x0Ab;\\\"c\\\"\"\n"
                "  info \"[3]\"\n"
                "  info \"Anzahl:1\"\n"
                "end a=1,0,1,1,0,0\n"
                "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
                "  info \"POS:2\"\n  info \"Bezeichnung:Mutter\"\n"
                "end a=1,0,1,1,0,0\n"
                "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
                "  info \"POS:3\"\n  info \"Norm:DIN\\x0D125\"\n  info \"Bezeichnung:Scheibe\"\n"
                "end a=1,0,1,1,0,0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\umbruch.txt"), 1);
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);

  const qv::test::PlatformIniRead stck = qv::test::ReadIniAsPlatform((work() / "kelvrin" / "STCK.INI").string());
  ASSERT_TRUE(stck.read);
  EXPECT_EQ(stck.heads, (std::vector<std::string>{"1", "2", "3"}));
  const std::vector<std::string> keys = {"Beschreibung", "POS",   "Einheit",   "Bezeichnung", "Norm",
                                         "Gr\xC3\xB6\xC3\x9F" "e", "Gewicht", "Werkstoff", "Bemerkung",
                                         "Zeichnung",    "Stueckliste", "DreiD", "Ebene", "Typ", "Anzahl"};
  for (const auto& [name, section] : stck.sections) {
    std::vector<std::string> names;
    for (const auto& key : section) names.push_back(key.first);
    EXPECT_EQ(names, keys) << "[" << name << "]";
  }
  EXPECT_EQ(stck.Value("1", "Bezeichnung"), "Welle [2] Anzahl=9");
  EXPECT_EQ(stck.Value("1", "Anzahl"), "1");
  EXPECT_EQ(stck.Value("2", "Bezeichnung"), "Mutter");
  EXPECT_EQ(stck.Value("3", "Norm"), "DIN 125");

  const CsvTable rows = CsvRows({"liste.csv"}).front();
  ASSERT_EQ(rows.size(), 4u) << ReadWorkFile("prt/liste.csv");
  for (const auto& row : rows) EXPECT_EQ(row.size(), 15u) << row[0];
  const struct {
    std::size_t row, column;
    const char* value;
  } fields[] = {
      {1, kCsvPos, "1"},        {1, kCsvDesignation, "Welle [2] Anzahl=9"}, {1, kCsvRemark, "a b;\"c\""},
      {1, kCsvQuantity, "1"},   {2, kCsvPos, "2"},                          {2, kCsvDesignation, "Mutter"},
      {3, kCsvPos, "3"},        {3, kCsvNorm, "DIN 125"},                   {3, kCsvDesignation, "Scheibe"},
  };
  for (const auto& f : fields) {
    ASSERT_LT(f.column, rows[f.row].size());
    EXPECT_EQ(rows[f.row][f.column], f.value) << "row " << f.row << " column " << f.column;
  }
}

// A received drawing's part whose first entry is named "Bezeichnung=Falsch" (everything before its first ':'),
// before its number and its own "Bezeichnung:Echt". The work files turn an entry's first ':' into '=', so that entry
// would read as the key "Bezeichnung": it is no field of theirs. 114's list gives the designation "Echt", before and
// after 116's OK, which keeps the odd entry as it was; a CSV header so named keeps no column in the imported list.
TEST_F(KelvrinPartList, AnEntryNameWithAnEqualsSignNeverTakesAnotherFieldsPlace) {
  WriteWorkFile("fremd.txt",
                "quorvis-drawing 1\nelements\n"
                "group a=1,0,1,1,0,0 \"Bolzen\"\n"
                "  info \"Bezeichnung=Falsch:x\"\n  info \"POS:1\"\n  info \"Bezeichnung:Echt\"\n"
                "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\n"
                "end a=1,0,1,1,0,0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\fremd.txt"), 1);
  const std::string parts = Dialog(1007, 1012, 1013, R"(, {"check": 1020, "value": false},
                                   {"check": 1022, "value": true})");
  Script(("{\"steps\": [" + parts + R"(, {"file": "C:\\QUORVIS\\prt\\vorher.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  Script(R"({"steps": [{"dialog": 207, "actions": [{"ok": true}]}]})");
  EXPECT_EQ(host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 116"), 0);
  const std::vector<std::string> entries = DumpLines("  info ");
  EXPECT_NE(std::find(entries.begin(), entries.end(), "  info \"Bezeichnung=Falsch:x\""), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), "  info \"Bezeichnung: Echt\""), entries.end());
  for (const std::string& entry : entries) EXPECT_EQ(entry.find("Falsch=x"), std::string::npos) << entry;
  Script(("{\"steps\": [" + parts + R"(, {"file": "C:\\QUORVIS\\prt\\nachher.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);

  WriteWorkFile("prt/import.csv", "Pos;Bezeichnung=Falsch;Bezeichnung\r\n\"1\";\"x\";\"Echt\"\r\n");
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1014) +
          R"(, {"file": "C:\\QUORVIS\\prt\\import.csv"}, {"file": "C:\\QUORVIS\\prt\\wieder.csv"}]})")
             .c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(ReadWorkFile("kelvrin/STCK.INI").find("Falsch"), std::string::npos) << ReadWorkFile("kelvrin/STCK.INI");

  const std::vector<std::string> files = {"vorher.csv", "nachher.csv", "wieder.csv"};
  const std::vector<CsvTable> tables = CsvRows(files);
  for (std::size_t k = 0; k < files.size(); ++k) {
    ASSERT_EQ(tables[k].size(), 2u) << ReadWorkFile("prt/" + files[k]);
    EXPECT_EQ(tables[k][1][kCsvPos], "1") << files[k];
    EXPECT_EQ(tables[k][1][kCsvDesignation], "Echt") << files[k];
  }
}

// A CSV file as a spreadsheet program saves a value with line breaks (RFC 4180: the quoted field goes on over the
// line ends): the import reads the record whole, and the list written from it holds the value in its column with
// blanks for its line breaks, the next record after it. A quote never closed leaves the lines as they were read.
TEST_F(KelvrinPartList, ACsvImportReadsAQuotedFieldOverItsLineEndsWhole) {
  const std::string header =
      "Pos;Einheit;Bezeichnung;Norm;Sachnummer / Norm - Kurzbezeichnung;Gewicht;Werkstoff;Bemerkung;Zeichnung;"
      "DreiD;St\xFC" "ckliste;Ebene;Typ;Anzahl;\r\n";
  const auto record = [](const std::string& pos, const std::string& designation) {
    return "\"" + pos + "\";\"Stck\";" + designation +
           ";\"DIN 1\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"1\";\"N\";\"2\";\r\n";
  };
  const std::string nut = record("2", "\"Mutter\"");
  const struct {
    std::string file;
    const char* designation;  // of the first record, as written again
  } cases[] = {
      {header + record("1", "\"Welle\r\nzweite Zeile\"") + nut, "Welle zweite Zeile"},
      {header + record("1", "\"Welle\n[2]\nPOS=7\"") + nut, "Welle [2] POS=7"},
      {header + record("1", "\"Welle \"\"A\"\"\r\n\r\n;Ende\"") + nut, "Welle \"A\"  ;Ende"},
      {header + "\"1\";\"Stck\";\"Welle;offen\r\n2;Stck;Mutter\r\n", "Welle"},
  };
  std::vector<std::string> written;
  for (const auto& c : cases) {
    WriteWorkFile("prt/import.csv", c.file);
    written.push_back("wieder" + std::to_string(written.size()) + ".csv");
    Script(("{\"steps\": [" + Dialog(1007, 1012, 1014) + R"(, {"file": "C:\\QUORVIS\\prt\\import.csv"}, )" +
            R"({"file": "C:\\QUORVIS\\prt\\)" + written.back() + "\"}]}")
               .c_str());
    EXPECT_EQ(Run114(), 0);
  }
  const std::vector<CsvTable> tables = CsvRows(written);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    const CsvTable& rows = tables[k];
    ASSERT_EQ(rows.size(), 3u) << c.file << "\n" << ReadWorkFile("prt/" + written[k]);
    EXPECT_EQ(rows[1][kCsvPos], "1") << c.file;
    EXPECT_EQ(rows[1][kCsvDesignation], c.designation) << c.file;
    EXPECT_EQ(rows[2][kCsvPos], "2") << c.file;
    EXPECT_EQ(rows[2][kCsvDesignation], "Mutter") << c.file;
    for (const auto& row : rows) EXPECT_EQ(row.size(), 15u) << c.file;
  }
}

// A list of more positions than a 16-bit count holds, read from a CSV file in no order: the CSV output sorted by
// position writes every one of them, in order.
TEST_F(KelvrinPartList, AListOfMorePositionsThanSixteenBitsHoldIsReadAndWrittenWhole) {
  constexpr int kPositions = 40000;
  std::string imported = "Pos;Bezeichnung\r\n";
  std::string expected =
      "Pos;Einheit;Bezeichnung;Norm;Sachnummer / Norm - Kurzbezeichnung;Gewicht;Werkstoff;Bemerkung;Zeichnung;"
      "DreiD;St\xFC" "ckliste;Ebene;Typ;Anzahl;\r\n";
  for (int k = 0; k < kPositions; ++k) {
    // A step prime to the count scrambles the positions 1 ... kPositions.
    const std::string n = std::to_string(static_cast<long long>(k) * 7919 % kPositions + 1);
    imported += n + ";Teil " + n + "\r\n";
    const std::string m = std::to_string(k + 1);
    expected += "\"" + m + "\";\"\";\"Teil " + m + "\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";
  }
  WriteWorkFile("prt/maschine.csv", imported);
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1014) +
          R"(, {"file": "C:\\QUORVIS\\prt\\maschine.csv"}, {"file": "C:\\QUORVIS\\prt\\liste.csv"}]})")
             .c_str());
  EXPECT_EQ(Run114(), 0);
  const std::string written = ReadWorkFile("prt/liste.csv");
  // The whole file compared; its lines counted for the message.
  EXPECT_TRUE(written == expected) << std::count(written.begin(), written.end(), '\n')
                                   << " lines, not the header and " << kPositions << " positions in order";
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(KelvrinPartList, NothingFoundIsSaidAndNothingWritten) {
  SetKey("Partlist", "PosNum", "1");
  host().Execute("PrtNew");
  Script(("{\"steps\": [" + Dialog(1007, 1012, 1013) + R"(, {"message": "ok"}, {"file": "C:\\QUORVIS\\prt\\x.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Keine Positionierung gefunden!");
  EXPECT_FALSE(std::filesystem::exists(work() / "prt" / "x.csv"));
}

TEST_F(KelvrinPartList, PortraitSheetsOfTwoRows) {
  SetKey("A4-Port", "Lines", "2");
  SetKey("Partlist", "Name", "Getriebe");
  Script(("{\"steps\": [" + Dialog(1007, 1010, 1013) + R"(, {"point": [100, 300]}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  const auto forms = DumpLines("\"stcklis.mac\"");
  EXPECT_EQ(forms.size(), 2u);
  EXPECT_TRUE(host().Called(27, "flags=218 scale=1 rotation=0 x=100 y=300"));
  EXPECT_TRUE(host().Called(27, "flags=218 scale=1 rotation=0 x=330 y=300"));
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("x=331.25 y=281.015"), std::string::npos) << "\"10\" on sheet 2:\n" << dump;
  EXPECT_TRUE(host().Called(12, "side=0:1,40:1,80:1,120:1"));
}

}  // namespace
}  // namespace kelvrin_partlist_test

namespace kelvrin_partlist_test {
namespace {

TEST_F(KelvrinPartList, AcrossPutsALevelThreeQuantityInItsColumn) {
  Script(("{\"steps\": [" + Dialog(1007, 1011, 1013) + R"(, {"point": [0, 0]}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_TRUE(host().Called(27, "flags=144"));
  // Position 1 has level 3 and quantity 4: in "Menge3" (35.56); the row of position 1 is the first.
  const double y = -12.69 - 8.64 * 0.5 - 1.975;
  bool found = false;
  for (const std::string& line : DumpLines("\"4\"")) {
    if (line.find("x=36.81 ") != std::string::npos && line.find("y=" + std::to_string(y).substr(0, 7)) != std::string::npos) {
      found = true;
    }
  }
  EXPECT_TRUE(found) << host().Dump(false);
  EXPECT_EQ(DumpLines("\"stcklis2.mac\"").size(), 1u);
}

TEST_F(KelvrinPartList, TopLevelOnlyDropsDeeperEntriesAndTypeSortKeepsTheSourceOrder) {
  Script(("{\"steps\": [" + Dialog(1008, 1012, 1013, R"(, {"check": 1076, "value": true})") +
          R"(, {"file": "C:\\QUORVIS\\prt\\oben.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  // Levels 3 and 2 dropped: position 1 comes from its second balloon, which has no level.
  EXPECT_EQ(CheckCsv("oben.csv", "['1','2']"), 0) << ReadWorkFile("prt/oben.csv");
  EXPECT_NE(ReadWorkFile("prt/oben.csv").find("zweiter Ballon"), std::string::npos);
  Script(("{\"steps\": [" + Dialog(1008, 1012, 1013, R"(, {"check": 1076, "value": false})") +
          R"(, {"file": "C:\\QUORVIS\\prt\\typ.csv"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  // Types K (position 1), then N in source order: 2 before 10.
  EXPECT_EQ(CheckCsv("typ.csv", "['1','2','10']"), 0) << ReadWorkFile("prt/typ.csv");
}

TEST_F(KelvrinPartList, StackedListDrawsTheRowsThatFitAndSaysSo) {
  // Height |0 + 12.69 - 22| = 9.31 cut to 9: one row of 8.64 for three entries.
  Script(("{\"steps\": [" + Dialog(1007, 1015, 1013) +
          R"(, {"point": [0, 0]}, {"point": [0, 22]}, {"message": "ok"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_EQ(DumpLines("\"stcklis3.mac\"").size(), 1u);
  EXPECT_TRUE(DumpLines("\"stcklis4.mac\"").empty()) << "row frames copied and their groups deleted";
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("line a=1,1,15,5,0,0 x1=0 y1=21.33 x2=187.2 y2=21.33"), std::string::npos) << dump;
  // The row frame's lines now lie inside the list's group, moved up by one row.
  EXPECT_NE(dump.find("x1=0 y1=12.69 x2=187.2 y2=12.69"), std::string::npos) << dump;
  EXPECT_TRUE(host().Called(6, "RegenAll"));
  ASSERT_EQ(qv::MessageBoxes().size(), 0u) << "the host's box, not a Windows one";
  EXPECT_TRUE(host().Called(7, "caption=Es konnten nicht alle Positionen eingetragen"));
}

TEST_F(KelvrinPartList, ZeroLinesAndACancelledPointDrawNoForm) {
  SetKey("A4-Port", "Lines", "0");
  Script(("{\"steps\": [" + Dialog(1007, 1010, 1013) + R"(, {"message": "ok"}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_TRUE(host().Called(7, "Lines"));
  EXPECT_FALSE(host().Called(27));
  SetKey("A4-Port", "Lines", "28");
  Script(("{\"steps\": [" + Dialog(1007, 1010, 1013) + R"(, {"point": null}]})").c_str());
  EXPECT_EQ(Run114(), 0);
  EXPECT_FALSE(host().Called(27)) << "no form without its point";
}

}  // namespace
}  // namespace kelvrin_partlist_test
