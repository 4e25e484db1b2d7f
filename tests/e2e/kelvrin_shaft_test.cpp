// Kelvrin.dll's shaft coupling through the stand-in host: command 119 with the shaft library's drawing file
// imported as a group of parts, the library missing or making no shaft, command 120, and the "[119]" re-edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_shaft_test {
namespace {

class KelvrinShaft : public qv::test::E2eHostTest {
 protected:
  KelvrinShaft() { qv::Events().Clear(); }

  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }
  int EventsWith(const std::string& text) const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(KelvrinShaft, ShaftOfTwoPartsIsImported) {
  EXPECT_EQ(Run("119"), 0);
  const std::string dump = host().Dump(false);
  const std::string expected =
      "group a=1,0,1,1,0,0 \"Baugruppe_Welle.mac\"\n"
      "  info \"Bezeichnung: Baugruppe Welle\"\n"
      "  group a=1,0,1,1,0,0 \"Welle A.mac\"\n"
      "    info \"Bezeichnung: Welle A\"\n"
      "    line a=1,1,12,3,0,0 p=1 x1=0 y1=0 x2=6.123233996e-16 y2=10\n"
      "  end a=1,0,1,1,0,0\n"
      "  group a=1,0,1,1,0,0 \"Welle1.mac\"\n"
      "    arc a=1,1,12,3,0,0 p=1 cx=5 cy=5 r=2 start=0 end=3.141592654\n"
      "  end a=1,0,1,1,0,0\n"
      "end a=1,0,1,1,0,0\n";
  EXPECT_NE(dump.find(expected), std::string::npos) << dump;
  EXPECT_NE(dump.find("parameter 1\n  \"[119]\"\n  \"Welle=Welle A\"\n  \"Laenge=10\"\n  \"Durchmesser=4\"\n"),
            std::string::npos)
      << dump;
  EXPECT_TRUE(host().Called(47, "name=Baugruppe_Welle.mac count=6"));
}

TEST_F(KelvrinShaft, NestedPartsCloseInnermostFirst) {
  WriteWorkFile("kelvrin/Achsor.zeichnung",
                "MacroStart\nREM Bezeichnung: Aussen\nMacroStart\nREM Bezeichnung: Innen\nMacroEND\n"
                "LINE    0,0,0,1,0\nMacroEND\nLINE    0,0,0,2,0\n");
  EXPECT_EQ(Run("119"), 0);
  const std::string dump = host().Dump(false);
  const std::string expected =
      "  group a=1,0,1,1,0,0 \"Aussen.mac\"\n"
      "    info \"Bezeichnung: Aussen\"\n"
      "    group a=1,0,1,1,0,0 \"Innen.mac\"\n"
      "      info \"Bezeichnung: Innen\"\n"
      "    end a=1,0,1,1,0,0\n"
      "    line a=1,1,12,3,0,0 p=1 x1=0 y1=0 x2=1 y2=0\n"
      "  end a=1,0,1,1,0,0\n"
      "  line a=1,1,12,3,0,0 p=1 x1=0 y1=0 x2=2 y2=0\n"
      "end a=1,0,1,1,0,0\n";
  EXPECT_NE(dump.find(expected), std::string::npos) << dump;
}

// The import keeps a part's name in 124 characters and its information in 255 (its lines, each ended by a NUL). A
// drawing file whose part gives more is imported as before, name and information cut to their room, and the
// command says so once at its end, naming the file, the part and the limit; at the limits nothing is said.
TEST_F(KelvrinShaft, APartsNameOrInformationPastItsRoomIsSaidOnce) {
  struct Case {
    std::size_t name;
    std::size_t information;
  } cases[] = {{124, 255}, {125, 255}, {124, 256}, {125, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.name) + " " + std::to_string(c.information));
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    // "Bezeichnung: Welle B" and "Werkstoff: ..." take 21 and 12 characters beside the material.
    const std::string material(c.information - 33, 'W');
    WriteWorkFile("kelvrin/Achsor.zeichnung", "MacroStart\nREM Bezeichnung: " + std::string(c.name, 'N') +
                                                  "\nLINE    0,0,0,10,90\nMacroEND\nMacroStart\n"
                                                  "REM Bezeichnung: Welle B\nREM Werkstoff: " +
                                                  material + "\nARC     5,5,0,2,0,180\nMacroEND\n");
    EXPECT_EQ(Run("119"), 0);
    EXPECT_TRUE(host().Errors().empty());

    const std::string kept = std::string(std::min<std::size_t>(c.name, 124), 'N') + ".mac";
    const std::string dump = host().Dump(false);
    EXPECT_NE(dump.find("  group a=1,0,1,1,0,0 \"" + kept + "\"\n"), std::string::npos) << dump;
    const std::string second = "  group a=1,0,1,1,0,0 \"Welle B.mac\"\n    info \"Bezeichnung: Welle B\"\n";
    EXPECT_NE(dump.find(second + (c.information > 255 ? "    arc" : "    info \"Werkstoff: " + material + "\"\n")),
              std::string::npos)
        << dump;

    std::string said;
    if (c.name > 124) said += "\nDer Name des Teils \"" + kept + "\" ist zu lang: 125 Zeichen, erlaubt sind 124.";
    if (c.information > 255) {
      said += "\nDie Information des Teils \"Welle B.mac\" ist zu lang: 256 Zeichen, erlaubt sind 255.";
    }
    if (said.empty()) {
      EXPECT_TRUE(qv::MessageBoxes().empty());
      continue;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Die Datei \".\\Wellor\\welle\\velmor.cdl\" wurde nur gekürzt gelesen:" + said);
  }
}

// The shaft's values (the tag and the data file's lines, each ended by a NUL) go into a parameter block of 15000
// characters. A data file the block cannot hold whole is taken as far as whole lines fit, as before, and said once.
TEST_F(KelvrinShaft, ShaftValuesPastTheirBlockAreSaidOnce) {
  for (const std::size_t chars : {15000u, 15001u}) {
    SCOPED_TRACE(chars);
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    // "[119]" and "Welle=Welle A" take 20; lines of 100 characters, then one that makes up the rest.
    std::string values = "Welle=Welle A\n";
    std::size_t taken = 20;
    for (; taken + 101 + 40 <= chars; taken += 101) values += "Wert" + std::string(96, 'x') + "\n";
    const std::string last = "Rest=" + std::string(chars - taken - 6, 'r');
    values += last + "\n";
    WriteWorkFile("kelvrin/Achsor.daten", values);
    EXPECT_EQ(Run("119"), 0);
    EXPECT_TRUE(host().Errors().empty());
    EXPECT_TRUE(host().Called(47, "name=Baugruppe_Welle.mac"));
    EXPECT_EQ(host().Dump(false).find(last) != std::string::npos, chars <= 15000) << "the last line as far as it fits";
    if (chars <= 15000) {
      EXPECT_TRUE(qv::MessageBoxes().empty());
      continue;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Die Datei \".\\Wellor\\welle\\velmor.asc\" wurde nur gekürzt gelesen:\n"
              "Der Parameterblock der Welle ist zu lang: 15001 Zeichen, erlaubt sind 15000.");
  }
}

TEST_F(KelvrinShaft, LibraryMissingIsReported) {
  WritePrivateProfileStringA("Wellor", "DLL", ".\\kelvrin\\Fehlt.dll", "C:\\QUORVIS\\Kelvrin.ini");
  EXPECT_EQ(Run("119"), 1);
  EXPECT_EQ(EventsWith("Fehlt.dll"), 1);
  EXPECT_FALSE(host().Called(47));
}

TEST_F(KelvrinShaft, LibraryWithoutShaft) {
  WriteWorkFile("kelvrin/Achsor.nein", "");
  EXPECT_EQ(Run("119"), 0) << "the buffer stays empty: the command ends quietly";
  EXPECT_FALSE(host().Called(47));
}

// The drawing file of an earlier run still lies where the library writes its drawing, and the library answers that
// it made a shaft without writing one. The earlier file is removed before the library is called, so its shaft is
// neither imported by 119 nor put in place of the picked one by the re-edit: the import says once that it finds
// no drawing file, and the drawing stays as it was.
TEST_F(KelvrinShaft, ADrawingFileOfAnEarlierRunIsNeverImported) {
  for (const bool reEdit : {false, true}) {
    SCOPED_TRACE(reEdit ? "re-edit" : "119");
    host().Execute("PrtNew");
    std::filesystem::remove(work() / "kelvrin" / "Achsor.ohnezeichnung");
    if (reEdit) {
      ASSERT_EQ(Run("119"), 0);
      const std::string drawn = host().Dump(true);
      const auto line = drawn.find("  line #");
      ASSERT_NE(line, std::string::npos);
      Script(("{\"steps\": [{\"pick\": {\"handle\": " + std::to_string(std::stoi(drawn.substr(line + 8))) + "}}]}")
                 .c_str());
    }
    WriteWorkFile("Wellor/welle/velmor.cdl", "MacroStart\nREM Bezeichnung: Alte Welle\nLINE    0,0,0,99,0\nMacroEND\n");
    WriteWorkFile("kelvrin/Achsor.ohnezeichnung", "");
    const std::string before = host().Dump(false);
    const std::size_t boxes = ArgsOf(7).size();
    Run(reEdit ? "106" : "119");
    EXPECT_TRUE(host().Errors().empty());
    const std::vector<std::string> after = ArgsOf(7);
    EXPECT_EQ(after.size(), boxes + 1);
    if (!after.empty()) {
      EXPECT_NE(after.back().find("Meta-Datei"), std::string::npos) << after.back();
    }
    EXPECT_EQ(EventsWith("Alte Welle"), 0);
    // The elements as they were (the import registers the shaft's values before it reads the drawing file).
    const auto elements = [](const std::string& dump) { return dump.substr(dump.find("\nelements\n")); };
    EXPECT_EQ(elements(host().Dump(false)), elements(before));
    EXPECT_FALSE(std::filesystem::exists(work() / "Wellor" / "welle" / "velmor.cdl"));
  }
}

TEST_F(KelvrinShaft, ShaftProgramIsStarted) {
  EXPECT_EQ(Run("120"), 0);
  bool found = false;
  for (const std::string& c : host().Commands()) found = found || c == "Exec    wc,\".\\Wellor\\Wellor.exe\"";
  EXPECT_TRUE(found);
}

// The shaft program where a 32-bit program lies by default: it is started from there as one program, without
// arguments; once it is gone, the user learns once that it cannot be started, naming it.
TEST_F(KelvrinShaft, AShaftProgramUnderProgramFilesX86IsStartedOrSaidNotToStart) {
  constexpr const char* kProgram = "C:\\QUORVIS\\Program Files (x86)\\Wellor\\Wellor.exe";
  PlaceProgram("Wellor/Wellor.exe", "Program Files (x86)/Wellor/Wellor.exe");
  WritePrivateProfileStringA("Wellor", "EXE", kProgram, "C:\\QUORVIS\\Kelvrin.ini");
  qv::ClearStartedPrograms();
  EXPECT_EQ(Run("120"), 0);
  qv::WaitForPrograms();
  ASSERT_EQ(qv::StartedPrograms().size(), 1u);
  EXPECT_EQ(qv::StartedPrograms()[0].program, kProgram);
  EXPECT_TRUE(qv::StartedPrograms()[0].arguments.empty());
  EXPECT_TRUE(qv::StartedPrograms()[0].started);
  EXPECT_EQ(ReadWorkFile("Program Files (x86)/Wellor/Wellor.log"), "started\r\n");
  EXPECT_EQ(EventsWith("kann nicht gestartet werden"), 0);

  std::filesystem::remove(work() / "Program Files (x86)" / "Wellor" / "Wellor.exe");
  EXPECT_EQ(Run("120"), 0);
  EXPECT_EQ(EventsWith(std::string("Das Programm \"") + kProgram + "\" kann nicht gestartet werden."), 1);
}

TEST_F(KelvrinShaft, ShaftProgramWhoseNameWouldAddArgumentsIsRefused) {
  WritePrivateProfileStringA("Wellor", "EXE", ".\\Wellor\\Wellor.exe\" -evil \"x", "C:\\QUORVIS\\Kelvrin.ini");
  EXPECT_EQ(Run("120"), 0);
  for (const std::string& c : host().Commands()) EXPECT_EQ(c.rfind("Exec", 0), std::string::npos) << c;
  EXPECT_EQ(EventsWith("Der Eintrag \"EXE\" enth\xE4lt ein Anf\xFChrungszeichen oder Steuerzeichen:\n"
                       ".\\Wellor\\Wellor.exe\" -evil \"x"),
            1);
}

TEST_F(KelvrinShaft, ShaftReEditedInPlace) {
  ASSERT_EQ(Run("119"), 0);
  const std::string before = host().Dump(true);
  const auto line = before.find("  line #");
  ASSERT_NE(line, std::string::npos);
  const int handle = std::stoi(before.substr(line + 8));
  Script(("{\"steps\": [{\"pick\": {\"handle\": " + std::to_string(handle) + "}}]}").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_TRUE(host().Called(47, "name=Baugruppe_Welle.mac count=6 flags=74"))
      << "the re-edit places the shaft where it was";
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Quoredit.ini"));
  const std::string after = host().Dump(false);
  std::size_t groups = 0;
  for (auto at = after.find("\"Baugruppe_Welle.mac\""); at != std::string::npos;
       at = after.find("\"Baugruppe_Welle.mac\"", at + 1)) {
    ++groups;
  }
  EXPECT_EQ(groups, 1u) << after;
}

}  // namespace
}  // namespace kelvrin_shaft_test
