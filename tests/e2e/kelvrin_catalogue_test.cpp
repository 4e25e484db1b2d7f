// Kelvrin.dll's catalogue coupling through the stand-in host: the presence check, the catalogue commands and their
// command texts, the metafile's no-part marker, the import plug-in, the wall-thickness command 110 and its
// connection program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "hostapi/host_codes.h"
#include "platform/cursor.h"
#include "platform/dde.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/reaping_host.h"
#include "tests/support/result_fault.h"

namespace kelvrin_catalogue_test {
namespace {

constexpr const char* kPstart = ".\\vodadoz\\PartStart.exe";
constexpr const char* kMetadatei = ".\\kelvrin\\Vodadoz.met";
// As the host commands carry them: between double quotes.
constexpr const char* kPstartQuoted = "\".\\vodadoz\\PartStart.exe\"";
constexpr const char* kMetadateiQuoted = "\".\\kelvrin\\Vodadoz.met\"";

class KelvrinCatalogue : public qv::test::E2eHostTest {
 protected:
  KelvrinCatalogue() {
    setenv("VODADOZ", "C:\\VODADOZ", 1);
    unsetenv("SN_VODADOZ");
    qv::Events().Clear();
    qv::ClearDdeServers();
  }
  ~KelvrinCatalogue() override { unsetenv("VODADOZ"); }

  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }

  std::string Setting(const char* section, const char* key) {
    return qv::ReadProfileString("C:\\QUORVIS\\Kelvrin.ini", section, key, "(none)");
  }
  int EventsWith(const std::string& text) const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  int ExecCommands() const {
    int n = 0;
    for (const std::string& c : const_cast<KelvrinCatalogue*>(this)->host().Commands()) n += c.rfind("Exec", 0) == 0;
    return n;
  }
  bool HasCommand(const std::string& text) {
    for (const std::string& c : host().Commands()) {
      if (c == text) return true;
    }
    return false;
  }
  // What the catalogue program writes as its metafile.
  void CatalogueAnswers(const std::string& bytes) { WriteWorkFile("vodadoz/PartStart.met", bytes); }
};

TEST_F(KelvrinCatalogue, WithoutTheCatalogueNothingStarts) {
  unsetenv("VODADOZ");
  for (const char* command : {"109", "111", "112", "1095", "110"}) {
    qv::Events().Clear();
    EXPECT_EQ(Run(command), 0) << command;
    EXPECT_EQ(EventsWith("Vodadoz wurde auf den Rechner nicht gefunden!"), 1) << command;
  }
  EXPECT_EQ(ExecCommands(), 0);
  EXPECT_FALSE(host().Called(64)) << "no help page before the presence check";
}

TEST_F(KelvrinCatalogue, ViewerWithoutPartShowsTheNoPartMessage) {
  CatalogueAnswers("000 No File\r\n");
  Run("109");
  EXPECT_TRUE(HasCommand(std::string("Exec  wcg,") + kPstartQuoted + " -fm metav2 -o " + kMetadateiQuoted +
                         " -prog PartViewer -server PartViewer -topic PartViewer"));
  EXPECT_EQ(ReadWorkFile("kelvrin/Vodadoz.met"), "000 No File\r\n") << "the program ran to its end";
  EXPECT_EQ(EventsWith("[Hinweis:] Es wurde kein Bauteil erzeugt"), 1);
  EXPECT_EQ(Setting("VODADOZ", "Applikenn"), "(none)");
  EXPECT_FALSE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
}

TEST_F(KelvrinCatalogue, MarkerWithoutLineEndIsAPart) {
  CatalogueAnswers("000 No File");
  Run("109");
  EXPECT_TRUE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0);
}

TEST_F(KelvrinCatalogue, PartIsImportedByThePlugIn) {
  CatalogueAnswers("metav2\r\nname=Schraube.mac\r\nvalue=ID-ANZ=1\r\nvalue=ID_1=A\r\nLINE 0,0,10,0\r\n");
  Run("109");
  EXPECT_EQ(Setting("VODADOZ", "Applikenn"), "[109]");
  EXPECT_EQ(Setting("VODADOZ", "EDIT"), "0");
  EXPECT_TRUE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"Schraube.mac\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"[109]\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("x2=10"), std::string::npos) << dump;
}

// An earlier 111 left its tag in Kelvrin.ini. This 109 finds the disk full once the catalogue has run: its tag
// cannot be written, so the import plug-in is not run under the earlier "[111]"; the user learns it once, and
// nothing is placed. With room on the disk the same 109 imports its part as "[109]".
TEST_F(KelvrinCatalogue, ATagThatCannotBeWrittenRunsNoImport) {
  WritePrivateProfileStringA("VODADOZ", "Applikenn", "[111]", "C:\\QUORVIS\\Kelvrin.ini");
  WritePrivateProfileStringA("VODADOZ", "EDIT", "0", "C:\\QUORVIS\\Kelvrin.ini");
  CatalogueAnswers("metav2\r\nname=Schraube.mac\r\nLINE 0,0,10,0\r\n");
  const std::string notWritten = "Die Datei \"C:\\QUORVIS\\Kelvrin.ini\" kann nicht geschrieben werden.";
  {
    // Above the metafile the catalogue writes, below the settings file.
    qv::test::FileSizeLimitFromEvent fullDisk("host command: Exec", 1024);
    Run("109");
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_EQ(EventsWith(notWritten), 1);
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0) << "one message";
  EXPECT_FALSE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
  EXPECT_EQ(EventsWith("vodadoz.dll imports"), 0);
  EXPECT_EQ(Setting("VODADOZ", "Applikenn"), "[111]") << "the file stays as it was";
  EXPECT_EQ(host().Dump(false).find("Schraube.mac"), std::string::npos);

  qv::Events().Clear();
  Run("109");
  EXPECT_EQ(EventsWith(notWritten), 0);
  EXPECT_EQ(EventsWith("as [109] EDIT 0"), 1);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"Schraube.mac\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"[109]\""), std::string::npos) << dump;
}

// The catalogue program is ended half way through the metafile (a crash, the task manager), leaves it empty, or
// ends with an error code after writing a whole part: nothing is imported, the user is told once, naming the
// program, and the drawing stays as it was.
TEST_F(KelvrinCatalogue, ABrokenMetafileIsSaidAndNothingIsImported) {
  const std::string program = std::string("Das Programm \"") + kPstart + "\" ";
  const std::string nothing = "\nEs wird kein Bauteil eingef\xFCgt, die Zeichnung bleibt, wie sie war.";
  struct Case {
    const char* fault;
    std::string said;
  } cases[] = {
      {"killed", program + "wurde mit einem Fehler beendet." + nothing},
      {"empty", program + "hat eine leere Datei hinterlassen:\n" + kMetadatei + nothing},
      {"fails", program + "wurde mit einem Fehler beendet." + nothing},
  };
  CatalogueAnswers("metav2\r\nname=Schraube.mac\r\nvalue=ID-ANZ=1\r\nvalue=ID_1=A\r\nLINE 0,0,10,0\r\n");
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    const std::string drawing = host().Dump(false);
    {
      const qv::test::ResultFaultAsked fault(c.fault);
      Run("109");
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.fault;
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.said) << c.fault;
    EXPECT_FALSE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\"")) << c.fault;
    EXPECT_EQ(Setting("VODADOZ", "Applikenn"), "(none)") << c.fault;
    EXPECT_EQ(host().Dump(false), drawing) << c.fault;
  }
  Run("109");
  EXPECT_TRUE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\"")) << "the whole part is imported";
}

// A host whose children are reaped for it (SIGCHLD ignored, or SA_NOCLDWAIT) gets the catalogue's part as a plain host
// does: the import plug-in places it. A catalogue program that ends with an error code or is killed is refused there
// in the same words, and nothing is imported.
TEST_F(KelvrinCatalogue, AHostWhoseChildrenAreReapedForItGetsThePart) {
  const std::string failed = std::string("Das Programm \"") + kPstart + "\" wurde mit einem Fehler beendet." +
                             "\nEs wird kein Bauteil eingef\xFCgt, die Zeichnung bleibt, wie sie war.";
  const auto imports = [this] {
    int n = 0;
    for (const std::string& command : host().Commands()) n += command == "CallDll \".\\kelvrin\\vodadoz.dll\"";
    return n;
  };
  CatalogueAnswers("metav2\r\nname=Schraube.mac\r\nvalue=ID-ANZ=1\r\nvalue=ID_1=A\r\nLINE 0,0,10,0\r\n");
  // The result and both refusals with SIGCHLD ignored, the result with SA_NOCLDWAIT.
  struct Case {
    qv::test::ChildReaping reaping;
    const char* fault;  // "" for none
  } cases[] = {
      {qv::test::ChildReaping::kIgnored, "fails"},
      {qv::test::ChildReaping::kIgnored, "killed"},
      {qv::test::ChildReaping::kIgnored, ""},
      {qv::test::ChildReaping::kNoChildWait, ""},
  };
  for (const Case& c : cases) {
    const qv::test::ReapingHost reapingHost(c.reaping);
    const std::string label = std::string(qv::test::ReapingName(c.reaping)) + " " + c.fault;
    qv::ClearMessageBoxes();
    const std::string drawing = host().Dump(false);
    const int importsBefore = imports();
    {
      const qv::test::ResultFaultAsked asked(c.fault);
      Run("109");
    }
    if (*c.fault == '\0') {
      EXPECT_TRUE(qv::MessageBoxes().empty()) << label << ": " << qv::MessageBoxes().front().text;
      EXPECT_EQ(imports(), importsBefore + 1) << label;
      EXPECT_NE(host().Dump(false), drawing) << label << ": the part is in the drawing";
    } else {
      ASSERT_EQ(qv::MessageBoxes().size(), 1u) << label;
      EXPECT_EQ(qv::MessageBoxes()[0].text, failed) << label;
      EXPECT_EQ(imports(), importsBefore) << label;
      EXPECT_EQ(host().Dump(false), drawing) << label;
    }
  }
}

TEST_F(KelvrinCatalogue, AssemblyAndShaftPartTexts) {
  Run("111");
  Run("112");
  EXPECT_TRUE(HasCommand(std::string("Exec  wcg,") + kPstartQuoted + " -fm metav2 -o " + kMetadateiQuoted +
                         " -prog PartAssembly -server PartAssembly -topic PartAssembly "));
  EXPECT_TRUE(HasCommand(std::string("Exec  wcg,") + kPstartQuoted + "  -fm metav2 -o " + kMetadateiQuoted +
                         " -prog Partshaft -server PartWel -topic PartWel "));
  EXPECT_EQ(EventsWith("Warte auf Bauteile..."), 2);
}

TEST_F(KelvrinCatalogue, LibraryTreeFollowsTheCoupling) {
  WritePrivateProfileStringA("VODADOZ", "Kopplung", nullptr, "C:\\QUORVIS\\Kelvrin.ini");
  WritePrivateProfileStringA("VODADOZ", "1096-BIB2D", "Normteile 2D", "C:\\QUORVIS\\Kelvrin.ini");
  WritePrivateProfileStringA("VODADOZ", "1096-BIB3D", "Normteile 3D", "C:\\QUORVIS\\Kelvrin.ini");
  Run("1095");
  Run("1096");
  WritePrivateProfileStringA("VODADOZ", "Kopplung", "3", "C:\\QUORVIS\\Kelvrin.ini");
  Run("1096");
  const std::string head = std::string("Exec  wcg,") + kPstartQuoted + " -fm metav2 -o " + kMetadateiQuoted +
                           " -prog PartViewer -server PartViewer -topic PartViewer -seltree ";
  EXPECT_TRUE(HasCommand(head)) << "a missing tree leaves the text ending in \"-seltree \"";
  EXPECT_TRUE(HasCommand(head + "\"Normteile 2D\""));
  EXPECT_TRUE(HasCommand(head + "\"Normteile 3D\""));
}

// Offices keep the catalogue under "Vodadoz Katalog (x86)" and its metafile in "Daten (neu)", and name their library
// trees with blanks: each catalogue command starts the program (shipped or placed there) with the metafile and the
// tree as one argument each, the part written there is imported, and nothing is written at the name up to the
// first blank ("C:\QUORVIS\Daten").
TEST_F(KelvrinCatalogue, PathsAndTreesWithBlanksAndParenthesesAreOneArgumentEach) {
  PlaceProgram("vodadoz/PartStart.exe", "Vodadoz Katalog (x86)/PartStart.exe");
  std::filesystem::create_directories(work() / "Daten (neu)");
  const char* ini = "C:\\QUORVIS\\Kelvrin.ini";
  WritePrivateProfileStringA("VODADOZ", "Metadatei", "C:\\QUORVIS\\Daten (neu)\\Vodadoz.met", ini);
  WritePrivateProfileStringA("VODADOZ", "1096-BIB2D", "Normteile (DIN) 2D", ini);
  struct Case {
    const char* pstart;
    const char* folder;  // of the program, where it logs its arguments and finds its answer
    const char* command;
    const char* tag;
    const char* tail;    // the arguments after the metafile
  } cases[] = {
      {".\\vodadoz\\PartStart.exe", "vodadoz", "109", "[109]", "-prog|PartViewer|-server|PartViewer|-topic|PartViewer"},
      {"C:\\QUORVIS\\Vodadoz Katalog (x86)\\PartStart.exe", "Vodadoz Katalog (x86)", "109", "[109]",
       "-prog|PartViewer|-server|PartViewer|-topic|PartViewer"},
      {"C:\\QUORVIS\\Vodadoz Katalog (x86)\\PartStart.exe", "Vodadoz Katalog (x86)", "111", "[111]",
       "-prog|PartAssembly|-server|PartAssembly|-topic|PartAssembly"},
      {"C:\\QUORVIS\\Vodadoz Katalog (x86)\\PartStart.exe", "Vodadoz Katalog (x86)", "112", "[112]",
       "-prog|Partshaft|-server|PartWel|-topic|PartWel"},
      {"C:\\QUORVIS\\Vodadoz Katalog (x86)\\PartStart.exe", "Vodadoz Katalog (x86)", "1096", "[109]",
       "-prog|PartViewer|-server|PartViewer|-topic|PartViewer|-seltree|Normteile (DIN) 2D"},
  };
  for (const Case& c : cases) {
    WritePrivateProfileStringA("VODADOZ", "Pstart", c.pstart, ini);
    WriteWorkFile(std::string(c.folder) + "/PartStart.met", "metav2\r\nname=Flansch.mac\r\nLINE 0,0,10,0\r\n");
    std::filesystem::remove(work() / c.folder / "PartStart.log");
    qv::Events().Clear();
    Run(c.command);
    EXPECT_EQ(ReadWorkFile(std::string(c.folder) + "/PartStart.log"),
              std::string("-fm|metav2|-o|C:\\QUORVIS\\Daten (neu)\\Vodadoz.met|") + c.tail + "\r\n")
        << c.pstart << " " << c.command;
    EXPECT_EQ(Setting("VODADOZ", "Applikenn"), c.tag) << c.command;
    EXPECT_EQ(EventsWith("vodadoz.dll imports"), 1) << c.pstart << " " << c.command;
    EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0) << c.command;
    EXPECT_EQ(EventsWith("kann nicht gestartet werden"), 0) << c.command;
  }
  EXPECT_FALSE(std::filesystem::exists(work() / "Daten")) << "nothing at the name up to the first blank";
  EXPECT_NE(host().Dump(false).find("\"Flansch.mac\""), std::string::npos);
}

TEST_F(KelvrinCatalogue, LoadDllWhenTheSettingSaysSo) {
  WritePrivateProfileStringA("Version", "CallDll", "1", "C:\\QUORVIS\\Kelvrin.ini");
  WritePrivateProfileStringA("VODADOZ", "Import", nullptr, "C:\\QUORVIS\\Kelvrin.ini");
  CatalogueAnswers("metav2\r\nname=Schraube.mac\r\nLINE 0,0,10,0\r\n");
  Run("109");
  EXPECT_TRUE(HasCommand("LoadDll \".\\kelvrin\\vodadoz.dll\""));
}

TEST_F(KelvrinCatalogue, UnsafePathsAreRefused) {
  WritePrivateProfileStringA("VODADOZ", "Metadatei", "x.met\" -o C:\\evil", "C:\\QUORVIS\\Kelvrin.ini");
  Run("109");
  EXPECT_EQ(ExecCommands(), 0);
  EXPECT_EQ(EventsWith("Metadatei"), 1);
}

// The metafile of an earlier run holds "Flansch_ALT" and the catalogue's program is not there: every catalogue
// command says once that the program cannot be started, naming it, and imports nothing; it does not claim that no
// part was made.
TEST_F(KelvrinCatalogue, APartOfAnEarlierRunIsNeverImported) {
  WritePrivateProfileStringA("VODADOZ", "Pstart", ".\\Vodadoz Katalog (x86)\\Fehlt.exe", "C:\\QUORVIS\\Kelvrin.ini");
  for (const char* command : {"109", "111", "112", "1095", "110"}) {
    WriteWorkFile("kelvrin/Vodadoz.met", "metav2\r\nname=Flansch_ALT\r\nLINE 0,0,99,0\r\n");
    qv::Events().Clear();
    if (std::string(command) == "110") Script(R"({"steps": [{"dialog": 212, "actions": [{"ok": true}]}]})");
    Run(command);
    EXPECT_EQ(EventsWith("Das Programm \".\\Vodadoz Katalog (x86)\\Fehlt.exe\" kann nicht gestartet werden."), 1)
        << command;
    EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0) << command;
    EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Vodadoz.met")) << command;
  }
  EXPECT_FALSE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
  EXPECT_EQ(Setting("VODADOZ", "Applikenn"), "(none)");
  EXPECT_EQ(host().Dump(false).find("Flansch_ALT"), std::string::npos);
}

// A folder stands where the metafile is written: what lies there cannot be removed, so the catalogue is not started
// and nothing is imported; the message names the file.
TEST_F(KelvrinCatalogue, AMetafileThatCannotBeRemovedStartsNoCatalogue) {
  std::filesystem::create_directories(work() / "kelvrin" / "Vodadoz.met" / "alt");
  Script(R"({"steps": [{"dialog": 212, "actions": [{"ok": true}]}]})");
  for (const char* command : {"109", "112", "110"}) Run(command);
  EXPECT_EQ(ExecCommands(), 0);
  EXPECT_EQ(EventsWith(std::string("nicht l\xF6schen:\n") + kMetadatei), 3);
  EXPECT_FALSE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(work() / "kelvrin" / "Vodadoz.met" / "alt"));
}

TEST_F(KelvrinCatalogue, WallsTypedGoIntoThePlaneText) {
  Script(R"({"steps": [{"dialog": 212, "actions": [{"set": 1001, "text": "4"}, {"set": 1002, "text": "6"},
             {"ok": true}]}]})");
  Run("110");
  EXPECT_EQ(Setting("VODADOZ", "LastPlane"), "2,  4.0,  6.0,   -1") << "read back trimmed";
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("LastPlane=    2,  4.0,  6.0,   -1"), std::string::npos);
  EXPECT_TRUE(HasCommand(std::string("Exec  wg,") + kPstartQuoted + " -fm metav2 -o " + kMetadateiQuoted +
                         " -prog PARTconnection -server PartCon -topic PartCon -poke \"PCONSET=    2,  4.0,  6.0,"
                         "   -1\""));
  EXPECT_EQ(qv::CursorsShown().back(), "wait");
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 1);
}

TEST_F(KelvrinCatalogue, BothWallsZeroLeaveThePokeOut) {
  Script(R"({"steps": [{"dialog": 212, "actions": [{"ok": true}]}]})");
  Run("110");
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("LastPlane=    1,  0.0,  0.0,   -1"), std::string::npos);
  EXPECT_TRUE(HasCommand(std::string("Exec wg,") + kPstartQuoted + " -fm metav2 -o " + kMetadateiQuoted +
                         " -prog PARTconnection -server PartCon -topic PartCon"));
}

TEST_F(KelvrinCatalogue, WallMeasuredInAnInchDrawing) {
  host().SetDrawingUnit(1.0, 0);
  Script(R"({"steps": [{"dialog": 212, "actions": [{"click": 1013}]}, {"point": [0, 0]}, {"point": [0, 1]},
             {"dialog": 212, "actions": [{"click": 1007}, {"click": 1021}, {"ok": true}]}]})");
  Run("110");
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("LastPlane=    1, 25.4,  0.0,   -1"), std::string::npos)
      << "a blind hole: the M button does nothing";
}

// A wall measured in a drawing whose scale no length can have would have no length: the command says so when the
// user asks to measure, and ends without a point asked, a plane written or the catalogue started.
TEST_F(KelvrinCatalogue, NoWallIsMeasuredInADrawingOfAScaleNoLengthCanHave) {
  host().SetDrawingUnit(-0.5, kUnitMillimetre);
  qv::ClearMessageBoxes();
  Script(R"({"steps": [{"dialog": 212, "actions": [{"click": 1013}]}]})");
  EXPECT_EQ(Run("110"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.\nDer Befehl endet, ohne etwas zu ändern.");
  EXPECT_FALSE(host().Called(kCodeInputPoint));
  EXPECT_EQ(Setting("VODADOZ", "LastPlane"), "(none)");
  EXPECT_EQ(ExecCommands(), 0);
}

TEST_F(KelvrinCatalogue, ExpressionLeftIsEvaluated) {
  Script(R"({"steps": [{"dialog": 212, "actions": [{"set": 1001, "text": "2*3"}, {"leave": 1001},
             {"ok": true}]}]})");
  Run("110");
  EXPECT_EQ(EventsWith("1001: \"6.000000\""), 1);
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("LastPlane=    1,  6.0,  0.0,   -1"), std::string::npos);
}

TEST_F(KelvrinCatalogue, CancelledDialogWritesNothing) {
  Script(R"({"steps": [{"dialog": 212, "actions": [{"cancel": true}]}]})");
  Run("110");
  EXPECT_EQ(Setting("VODADOZ", "LastPlane"), "(none)");
  EXPECT_EQ(ExecCommands(), 0);
}

}  // namespace
}  // namespace kelvrin_catalogue_test
