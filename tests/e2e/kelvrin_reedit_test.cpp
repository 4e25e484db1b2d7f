// Kelvrin.dll's symbol re-edit (106) and command repeat (107) through the stand-in host: the edit exchange file,
// the outermost group, the host's attribute commands, the creating commands under the element's attributes, and
// the catalogue steps of tagged parts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/dde.h"
#include "platform/event_log.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace kelvrin_reedit_test {
namespace {

// Fixture for the Kelvrin.dll tests. A test builds a drawing from text, scripts the user's picks,
// dialog answers and points, runs one command, and then checks the host's calls and commands, the
// event log, the work files and the drawing dump.
class KelvrinReEdit : public qv::test::E2eHostTest {
 protected:
  // Starts each test with VODADOZ set, SN_VODADOZ unset, an empty event log and no registered DDE
  // servers, so log counts and servers do not carry over from an earlier test.
  KelvrinReEdit() {
    setenv("VODADOZ", "C:\\VODADOZ", 1);
    unsetenv("SN_VODADOZ");
    qv::Events().Clear();
    qv::ClearDdeServers();
  }
  // Removes both variables again, since setenv changes the process environment that every later
  // test shares; CataloguePartAttributeText sets SN_VODADOZ itself.
  ~KelvrinReEdit() override {
    unsetenv("VODADOZ");
    unsetenv("SN_VODADOZ");
  }

  // Puts the DLL path before the command, so Run("106") executes "CallDll C:\QUORVIS\Kelvrin.dll
  // 106" and returns the host's result for it.
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }
  // Replaces the drawing by the text form's elements.
  void Drawing(const std::string& body) {
    // Prepends the header line, so bodies start at their parameter, current or elements section.
    // If the host does not answer 1, the assert marks the test failed and returns from Drawing.
    WriteWorkFile("start.qvd", "quorvis-drawing 1\n" + body);
    ASSERT_EQ(host().Execute("MacLoad C:\\QUORVIS\\start.qvd"), 1);
  }
  // Exact match over every command the host recorded, so a command with different spacing or
  // arguments does not count; the Exec checks spell out the whole line for that reason.
  bool HasCommand(const std::string& text) {
    for (const std::string& c : host().Commands()) {
      if (c == text) return true;
    }
    return false;
  }
  // Counts log entries whose text contains the fragment; an entry is counted once even if the
  // fragment occurs twice in it, so tests can require a message exactly once.
  int EventsWith(const std::string& text) const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  // Looks for kelvrin/Quoredit.ini under the work directory. The tests read its presence after a
  // run: a cancelled step or one that made nothing leaves it.
  bool ExchangeFileExists() { return std::filesystem::exists(work() / "kelvrin" / "Quoredit.ini"); }
};

// A surface symbol as command 100 leaves it: one group whose line carries the block "[100]".
constexpr const char* kSurfaceSymbol =
    "parameter 1\n  \"[100]\"\n  \"Symboltyp=2\"\n  \"Verfahren=gedreht\"\n  \"END=\"\nelements\n"
    "group #1 a=1,0,1,1,0,0 \"Oberflaechensymbol.MAC\"\n  line #2 a=1,0,0,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n"
    "end #3 a=1,0,1,1,0,0\n";

TEST_F(KelvrinReEdit, SurfaceSymbolReEditedAndReplaced) {
  Drawing(kSurfaceSymbol);
  // Script steps are answered in order: the pick of the line inside the group, dialog 136
  // expecting "gedreht" in control 1006 and confirmed, then two points.
  Script(R"({"steps": [{"pick": {"handle": 2}}, {"dialog": 136, "actions": [{"expect": 1006, "text": "gedreht"},
                                                                           {"ok": true}]},
                       {"point": [50, 50]}, {"point": [60, 50]}]})");
  EXPECT_EQ(Run("106"), 0);
  // Call 54 goes out for the picked line (handle 2) and also for its group (handle 1), so the
  // whole symbol is handled, not only the picked element.
  EXPECT_TRUE(host().Called(54, "handle=2"));
  EXPECT_TRUE(host().Called(54, "handle=1"));
  EXPECT_FALSE(ExchangeFileExists());
  const std::string dump = host().Dump(false);
  // The old symbol's block p=1 vanishes and the new one's p=2 appears, with parameter block 2
  // holding the same [100] values the dialog showed.
  EXPECT_EQ(dump.find("p=1 "), std::string::npos) << "the old symbol is gone: " << dump;
  EXPECT_NE(dump.find("p=2 "), std::string::npos) << "the new symbol carries a new block: " << dump;
  EXPECT_NE(dump.find("parameter 2\n  \"[100]\"\n  \"Symboltyp=2\"\n  \"Verfahren=gedreht\""), std::string::npos)
      << "with the old values: " << dump;
}

TEST_F(KelvrinReEdit, CancelledReEditDeletesNothing) {
  Drawing(kSurfaceSymbol);
  // Cancelling dialog 136 ends the command before any call 54. The exchange file keeps one
  // CRLF-ended line per parameter string, from [100] to END=.
  Script(R"({"steps": [{"pick": {"handle": 2}}, {"dialog": 136, "actions": [{"cancel": true}]}]})");
  Run("106");
  EXPECT_FALSE(host().Called(54));
  ASSERT_TRUE(ExchangeFileExists()) << "a cancelled step leaves the file";
  EXPECT_EQ(ReadWorkFile("kelvrin/Quoredit.ini"), "[100]\r\nSymboltyp=2\r\nVerfahren=gedreht\r\nEND=\r\n");
}

TEST_F(KelvrinReEdit, UntaggedElementsGetTheAttributeCommands) {
  // Elements without a p= block get the host's attribute commands instead: ChgAttr for the line
  // and DimEAtt for the radius dimension, and no call 54.
  Drawing("elements\nline #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n"
          "dim-radius #2 a=1,0,1,1,0,0 x1=100 y1=0 x2=105 y2=0 lx1=100 ly1=0 lx2=105 ly2=0 value=5\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}, {"pick": {"handle": 2}}]})");
  Run("106");
  EXPECT_TRUE(HasCommand("ChgAttr"));
  EXPECT_TRUE(HasCommand("DimEAtt"));
  EXPECT_FALSE(host().Called(54));
}

TEST_F(KelvrinReEdit, ElementOutsideAnyGroupIsDeletedOnce) {
  // The tagged line has no enclosing group, so it is its own outermost element. Counting code 54
  // over all host calls checks that it is issued exactly once, for handle 1, with no host errors.
  Drawing("parameter 1\n  \"[101]\"\n  \"END=\"\nelements\nline #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": 141, "actions": [{"ok": true}]},
                       {"point": [0, 0]}, {"point": [10, 10]}]})");
  Run("106");
  int deletes = 0;
  for (const qv::HostCall& call : host().Calls()) deletes += call.code == 54 ? 1 : 0;
  EXPECT_EQ(deletes, 1);
  EXPECT_TRUE(host().Called(54, "handle=1"));
  EXPECT_TRUE(host().Errors().empty());
}

TEST_F(KelvrinReEdit, UnknownTagChangesNothing) {
  // A block tagged [BM100] leads to no call 54 after the pick.
  Drawing("parameter 1\n  \"[BM100]\"\nelements\nline #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("106");
  EXPECT_FALSE(host().Called(54));
}

TEST_F(KelvrinReEdit, RepeatOfACircleUnderItsAttributes) {
  // Repeat of an untagged circle. CirRMpt runs and call 37 carries mask=63, and afterwards the
  // current attributes are still a=2,3,4,1,0,0, so the circle's own a=1,0,9,2,5,7 is not left as
  // current.
  Drawing("current a=2,3,4,1,0,0\nelements\ncircle #1 a=1,0,9,2,5,7 cx=0 cy=0 r=5\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("107");
  EXPECT_TRUE(HasCommand("CirRMpt"));
  EXPECT_TRUE(host().Called(37, "mask=63"));
  EXPECT_NE(host().Dump(false).find("current a=2,3,4,1,0,0"), std::string::npos) << host().Dump(false);
}

TEST_F(KelvrinReEdit, RepeatOfAWeldSymbolTwiceKeepsTheOld) {
  Drawing("parameter 1\n  \"[102]\"\n  \"Nahtdicke_Bezug=a7\"\n  \"END=\"\nelements\n"
          "group #1 a=1,0,1,1,0,0 \"Schweisssymbol.MAC\"\n  line #2 a=1,0,0,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n"
          "end #3 a=1,0,1,1,0,0\n");
  // Two rounds, each a pick, dialog 145 showing a7 in control 1001 and confirmed, and a null
  // point. After both there are no errors and no call 54, and the exchange file is gone.
  Script(R"({"steps": [{"pick": {"handle": 2}}, {"dialog": 145, "actions": [{"expect": 1001, "text": "a7"},
                       {"ok": true}]}, {"point": null},
                       {"pick": {"handle": 2}}, {"dialog": 145, "actions": [{"expect": 1001, "text": "a7"},
                       {"ok": true}]}, {"point": null}]})");
  Run("107");
  EXPECT_TRUE(host().Errors().empty());
  EXPECT_FALSE(host().Called(54));
  EXPECT_FALSE(ExchangeFileExists());
}

TEST_F(KelvrinReEdit, CataloguePartAttributeText) {
  // With SN_VODADOZ=X, ID-ANZ=2, ID_1=A and ID_2=B, the expected Attribut line below reads X
  // followed by A and B: XAB.
  setenv("SN_VODADOZ", "X", 1);
  Drawing("parameter 1\n  \"[109]\"\n  \"ID-ANZ=2\"\n  \"ID_1=A\"\n  \"ID_2=B\"\nelements\n"
          "line #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("107");
  EXPECT_EQ(ReadWorkFile("kelvrin/Quoredit.ini"),
            "outfile=.\\kelvrin\\Vodadoz.met\r\nformat=metav2\r\nAttribut=XAB\r\n");
  // The two blanks after Exec are part of the expected command, which hands the exchange file over
  // with -a and names PartViewer as program, server and topic.
  EXPECT_TRUE(HasCommand("Exec  wcg,\".\\vodadoz\\PartStart.exe\" -a \".\\kelvrin\\Quoredit.ini\" -prog PartViewer "
                         "-server PartViewer -topic PartViewer"));
  // The catalogue run in this test leaves no part, so exactly one log entry says that no part was
  // made.
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 1) << "the stand-in catalogue made no part";
}

TEST_F(KelvrinReEdit, TooManyIdsAreRefused) {
  Drawing("parameter 1\n  \"[109]\"\n  \"ID-ANZ=10000\"\nelements\n"
          "line #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("106");
  // ID-ANZ=10000 is refused with a log entry naming the count.
  EXPECT_EQ(EventsWith("ID-ANZ 10000"), 1);
  // rfind("Exec", 0) returns 0 only when the command starts with Exec, so no command may start a
  // program.
  for (const std::string& c : host().Commands()) EXPECT_NE(c.rfind("Exec", 0), 0u) << c;
}

TEST_F(KelvrinReEdit, CatalogueReEditCancelledByThePlugIn) {
  // The catalogue's metafile answers with cancel=1.
  WriteWorkFile("vodadoz/PartStart.met", "metav2\r\ncancel=1\r\n");
  Drawing("parameter 1\n  \"[111]\"\nelements\ngroup #1 a=1,0,1,1,0,0 \"Baugruppe.mac\"\n"
          "  line #2 a=1,0,0,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\nend #3 a=1,0,1,1,0,0\n");
  Script(R"({"steps": [{"pick": {"handle": 2}}]})");
  Run("106");
  EXPECT_EQ(EventsWith("as [111] EDIT 1"), 1) << "the re-edit wrote EDIT 1 before the import ran";
  // The VODADOZ section ends with EDIT=2, the state under which the old part stays and no call 54
  // is made.
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Kelvrin.ini", "VODADOZ", "EDIT", ""), "2");
  EXPECT_FALSE(host().Called(54)) << "EDIT 2: the old part stays";
}

// The re-edit of a "[111]" assembly after an earlier 109, whose tag Kelvrin.ini still holds: with the disk full
// once the catalogue has run, the import is not run as "[109]" with "EDIT" 0, which would replace the assembly by a
// new part; the assembly stays and the user learns once that the file could not be written. With room on the disk
// the assembly is re-edited as "[111]".
TEST_F(KelvrinReEdit, ATagThatCannotBeWrittenLeavesTheAssembly) {
  // The stale tag [109] and EDIT 0 from an earlier run are what the import must not act on.
  WritePrivateProfileStringA("VODADOZ", "Applikenn", "[109]", "C:\\QUORVIS\\Kelvrin.ini");
  WritePrivateProfileStringA("VODADOZ", "EDIT", "0", "C:\\QUORVIS\\Kelvrin.ini");
  // The catalogue's metafile names Baugruppe_NEU, so that name in the dump shows whether the
  // import ran.
  WriteWorkFile("vodadoz/PartStart.met", "metav2\r\nname=Baugruppe_NEU.mac\r\nLINE 0,0,20,0\r\n");
  Drawing("parameter 1\n  \"[111]\"\nelements\ngroup #1 a=1,0,1,1,0,0 \"Baugruppe.mac\"\n"
          "  line #2 a=1,0,0,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\nend #3 a=1,0,1,1,0,0\n");
  const std::string notWritten = "Die Datei \"C:\\QUORVIS\\Kelvrin.ini\" kann nicht geschrieben werden.";
  Script(R"({"steps": [{"pick": {"handle": 2}}]})");
  {
    // The limit is keyed to the log text of the host's Exec command and lasts only for this block,
    // so the second run below has room. Reached must be true, or the checks after it prove
    // nothing.
    qv::test::FileSizeLimitFromEvent fullDisk("host command: Exec", 1024);
    EXPECT_EQ(Run("106"), 0);
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_EQ(EventsWith(notWritten), 1);
  EXPECT_EQ(EventsWith("vodadoz.dll imports"), 0);
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0) << "one message";
  EXPECT_FALSE(host().Called(54)) << "nothing deleted";
  std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"Baugruppe.mac\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Baugruppe_NEU"), std::string::npos) << dump;

  // Clearing the log makes the counts below cover the second run only.
  qv::Events().Clear();
  Script(R"({"steps": [{"pick": {"handle": 2}}]})");
  EXPECT_EQ(Run("106"), 0);
  EXPECT_EQ(EventsWith(notWritten), 0);
  EXPECT_EQ(EventsWith("as [111] EDIT 1"), 1);
  EXPECT_TRUE(host().Called(54)) << "the assembly is replaced by the one the catalogue made";
  dump = host().Dump(false);
  EXPECT_NE(dump.find("Baugruppe_NEU"), std::string::npos) << dump;
}

// The catalogue's program is not there, and the metafile of an earlier run still holds "Flansch_ALT": that part is
// neither imported nor put in place of the one picked, whose group stays; the user is told that the program cannot
// be started, and not that no part was made.
TEST_F(KelvrinReEdit, APartOfAnEarlierCatalogueRunNeverReplacesThePickedOne) {
  // Pstart names a program the run cannot start.
  WritePrivateProfileStringA("VODADOZ", "Pstart", ".\\vodadoz\\Fehlt.exe", "C:\\QUORVIS\\Kelvrin.ini");
  // A metafile from an earlier run that names Flansch_ALT.
  WriteWorkFile("kelvrin/Vodadoz.met", "metav2\r\nname=Flansch_ALT\r\nLINE 0,0,99,0\r\n");
  Drawing("parameter 1\n  \"[111]\"\nelements\ngroup #1 a=1,0,1,1,0,0 \"Baugruppe.mac\"\n"
          "  line #2 a=1,0,0,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\nend #3 a=1,0,1,1,0,0\n");
  Script(R"({"steps": [{"pick": {"handle": 2}}]})");
  EXPECT_EQ(Run("106"), 0);
  EXPECT_FALSE(host().Called(54)) << "nothing deleted";
  EXPECT_FALSE(HasCommand("CallDll \".\\kelvrin\\vodadoz.dll\""));
  EXPECT_EQ(EventsWith("Das Programm \".\\vodadoz\\Fehlt.exe\" kann nicht gestartet werden."), 1);
  EXPECT_EQ(EventsWith("Es wurde kein Bauteil erzeugt"), 0);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(dump.find("Flansch_ALT"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Baugruppe.mac\""), std::string::npos) << dump;
  // The old metafile is gone although the program never started, so it was removed before the
  // start attempt.
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Vodadoz.met")) << "removed before the start";
  EXPECT_TRUE(ExchangeFileExists()) << "a step that made nothing leaves the exchange file";
}

TEST_F(KelvrinReEdit, ConnectionPartWaitsForTheServerItStarted) {
  Drawing("parameter 1\n  \"[110]\"\n  \"Aufbau=    2,  4.0,  6.0,   -1\"\nelements\n"
          "line #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("107");
  // At least two attempts on server and topic PartCon, the last one accepted, so the command keeps
  // trying until the server it started answers.
  EXPECT_GE(qv::DdeConnectionAttempts("PartCon", "PartCon"), 2);
  ASSERT_FALSE(qv::DdeRecords().empty());
  EXPECT_TRUE(qv::DdeRecords().back().accepted);
  EXPECT_EQ(ReadWorkFile("vodadoz/PartCon.log"), "[ ]|[ ]\r\n");
  // "Aufbau" is read as a settings value, trimmed; the command puts the four blanks back.
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("LastPlane=2,  4.0,  6.0,   -1"), std::string::npos);
  // The -poke value carries Aufbau with its four leading blanks, as written in the drawing.
  EXPECT_TRUE(HasCommand("Exec  wcg,\".\\vodadoz\\PartStart.exe\" -fm metav2 -o \".\\kelvrin\\Vodadoz.met\" -prog "
                         "PARTconnection -server PartCon -topic PartCon -poke \"PCONSET=    2,  4.0,  6.0,   -1\""));
}

// The connection server is named where it is not: that it cannot be started is said once, naming it, and no
// attempt waits for it (nor does "Konnte PARTconnection nicht starten" follow).
TEST_F(KelvrinReEdit, AConnectionServerThatCannotBeStartedIsSaid) {
  // PARTcon names a program the run cannot start. There must be one attempt and one message naming
  // that path, and no PARTconnection message.
  WritePrivateProfileStringA("VODADOZ", "PARTcon", "C:\\QUORVIS\\Vodadoz (x86)\\PartCon.exe",
                             "C:\\QUORVIS\\Kelvrin.ini");
  Drawing("parameter 1\n  \"[110]\"\n  \"Aufbau=1\"\nelements\nline #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("107");
  EXPECT_EQ(qv::DdeConnectionAttempts("PartCon", "PartCon"), 1);
  EXPECT_EQ(EventsWith("Das Programm \"C:\\QUORVIS\\Vodadoz (x86)\\PartCon.exe\" kann nicht gestartet werden."), 1);
  EXPECT_EQ(EventsWith("Konnte PARTconnection nicht starten"), 0);
}

TEST_F(KelvrinReEdit, ConnectionServerThatComesUpLate) {
  // A null value removes the PARTcon key from the section, so the registered DDE server below is
  // what the command reaches.
  WritePrivateProfileStringA("VODADOZ", "PARTcon", nullptr, "C:\\QUORVIS\\Kelvrin.ini");
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 5});
  Drawing("parameter 1\n  \"[110]\"\n  \"Aufbau=1\"\nelements\nline #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("107");
  // Six attempts before the late server is reached. The one-character Aufbau value is stored as
  // LastPlane followed by a single blank.
  EXPECT_EQ(qv::DdeConnectionAttempts("PartCon", "PartCon"), 6);
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("LastPlane= \r\n"), std::string::npos) << "a short value: a blank";
}

TEST_F(KelvrinReEdit, AufbauThatIsNoPlaneTextStartsNothing) {
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 0});
  // An Aufbau value carrying a quote and further option text is not taken as a plane.
  Drawing("parameter 1\n  \"[110]\"\n  \"Aufbau=1,2\\\" -o C:\\\\x\"\nelements\n"
          "line #1 a=1,0,1,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run("107");
  // No command may start with Exec, and exactly one log entry contains "kein g".
  for (const std::string& c : host().Commands()) EXPECT_NE(c.rfind("Exec", 0), 0u) << c;
  EXPECT_EQ(EventsWith("kein g"), 1);
}

}  // namespace
}  // namespace kelvrin_reedit_test
