// The stair project commands 100-108 of Gradivo.dll through its entry in the stand-in host: the prototype's values
// in the dialog, a measured length, the numbered project file, the stair program's stand-in started through
// "Exec wcg", its views converted by a second qvhost and inserted, and the project number counted up; the grating
// prototype, the refusals and the old views' macros.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/reaping_host.h"
#include "tests/support/result_fault.h"
#include "tests/support/separate_host.h"

namespace gradivo_stairs_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr const char* kProfile = R"(C:\QUORVIS\Gradivokop\Gradivo.ini)";
constexpr const char* kProjects = R"(C:\QUORVIS\Gradivokop\Projekte)";
// The start of each line of the second qvhost's output in the first one's log.
constexpr const char* kSecondHostsLine = "qvhost.exe: ";
constexpr const char* kProgramCommand =
    R"(Exec wcg,"C:\QUORVIS\Gradivo\Gradivo.exe" "C:\QUORVIS\Gradivokop\Projekte\1.trc")";

// Noon of 5 March 2024, local time: the date of the project is "05.03.2024" in any time zone.
std::time_t FixedNoon() {
  std::tm noon{};
  noon.tm_year = 2024 - 1900;
  noon.tm_mon = 2;
  noon.tm_mday = 5;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

class GradivoStairs : public qv::test::E2eHostTest {
 protected:
  GradivoStairs() {
    qv::SetClock(FixedNoon());
    qv::ClearMessageBoxes();
    qv::Events().Clear();
  }
  ~GradivoStairs() override { qv::ResetClock(); }

  int32_t Run(const std::string& number) {
    return host().Execute(std::string(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll )") + number);
  }
  std::string Profile(const char* section, const char* key) { return qv::ReadProfileString(kProfile, section, key, "?"); }
  void SetProfile(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, kProfile);
  }
  std::string ProjectFile(int number) { return std::string(kProjects) + "\\" + std::to_string(number) + ".trc"; }
  std::string Project(int number, const char* section, const char* key) {
    return qv::ReadProfileString(ProjectFile(number), section, key, "?");
  }
  bool ProjectExists(int number) { return std::filesystem::exists(work() / "Gradivokop/Projekte" / (std::to_string(number) + ".trc")); }
  // A prototype of the test's own for a [Prototypen] key.
  void Prototype(const char* key, const std::string& text) {
    const std::string name = std::string("proto_") + key + ".trc";
    WriteWorkFile(name, text);
    SetProfile("Prototypen", key, (std::string(R"(C:\QUORVIS\)") + name).c_str());
  }
  bool Commanded(const std::string& command) {
    for (const std::string& c : host().Commands()) {
      if (c == command) return true;
    }
    return false;
  }
  bool MessageMentions(const std::string& part) {
    for (const auto& box : qv::MessageBoxes()) {
      if (box.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// The stair program's list, made anew where an earlier one stood, keeps that one's mode.
TEST_F(GradivoStairs, AMeasuredAndATypedValueMakeTheFirstProject) {
  Prototype("100", "[Dateiinfo]\r\nClient=0\r\nVersion=3.3.1\r\n[Geb\xE4udedaten]\r\ngh=2750\r\n[Wandma\xDF" "e]\r\nbo=3090\r\n"
                   "[Stufen]\r\nsb=850\r\n[Typen]\r\nStufenTyp=1\r\n[Eigenes]\r\nFarbe=RAL 7016\r\n");
  Script(R"({"steps": [
      {"dialog": 15000, "actions": [{"expect": 15001, "text": "2750"}, {"expect": 15002, "text": "3090"},
                                    {"expect": 15007, "checked": false}, {"click": 15004}]},
      {"point": [0, 0]}, {"point": [2800.4, 0]},
      {"dialog": 15000, "actions": [{"expect": 15001, "text": "2800.4"}, {"set": 15002, "text": "3090.6"},
                                    {"ok": true}]}]})");
  // The stair program's list of an earlier stair, which the office keeps to its owner (mode 0600).
  const std::filesystem::path listFile = work() / "Gradivo/InOut/quorvis_dxf.inf";
  WriteWorkFile("Gradivo/InOut/quorvis_dxf.inf", "[Dateien]\r\nAnz=0\r\n");
  std::filesystem::permissions(listFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Run("100"), 0);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(std::filesystem::status(listFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the list made anew in the mode it had";
  EXPECT_EQ(Project(1, "Geb\xE4udedaten", "gh"), "2800");
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "bo"), "3091");
  EXPECT_EQ(Project(1, "Stufen", "sb"), "850");
  EXPECT_EQ(Project(1, "Dateiinfo", "Client"), "1");
  EXPECT_EQ(Project(1, "Projektdaten", "ProjektProjektnummer"), "1");
  EXPECT_EQ(Project(1, "Projektdaten", "ProjektErstelldatum"), "05.03.2024");
  EXPECT_EQ(Project(1, "Dateiinfo", "Version"), "3.3.1");
  EXPECT_EQ(Project(1, "Eigenes", "Farbe"), "RAL 7016");
  EXPECT_EQ(Project(1, "Typen", "StufenTyp"), "1");
  EXPECT_TRUE(Commanded(kProgramCommand));
  EXPECT_EQ(Profile("Last", "Nr"), "1");
  // The stair program's stand-in has drawn the views and listed them for the coupling.
  const std::string list = R"(C:\QUORVIS\Gradivo\InOut\quorvis_dxf.inf)";
  EXPECT_EQ(qv::ReadProfileString(list, "Dateien", "Anz", "?"), "2");
  EXPECT_EQ(qv::ReadProfileString(list, "Dateien", "DXF_2", "?"), R"(C:\QUORVIS\Gradivo\InOut\1_ansicht.dxf)");
  EXPECT_TRUE(std::filesystem::exists(work() / "Gradivo/InOut/1_grundriss.dxf"));
}

TEST_F(GradivoStairs, DimensionsAreWrittenRoundedAnglesToo) {
  Script(R"({"steps": [{"dialog": 15008, "actions": [{"expect": 15009, "text": "90"}, {"set": 15001, "text": "2750.6"},
                                                     {"set": 15009, "text": "89.5"}, {"ok": true}]}]})");
  Run("104");
  EXPECT_EQ(Project(1, "Geb\xE4udedaten", "gh"), "2751");
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "winl"), "90");
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "bl"), "3090");
}

TEST_F(GradivoStairs, TheRightLandingShowsTheWallWidthsMirroredAndWritesThemBack) {
  Prototype("102", "[Wandma\xDF" "e]\r\nbo=3000\r\nbl=2500\r\n");
  Script(R"({"steps": [{"dialog": 15002, "actions": [{"expect": 15002, "text": "2500"}, {"expect": 15007, "text": "3000"},
                                                     {"expect": 15001, "text": "2750"}, {"ok": true}]}]})");
  Run("102");
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "bl"), "2500");
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "bo"), "3000");
  EXPECT_EQ(Project(1, "Geb\xE4udedaten", "gh"), "2750") << "the type table's default";
}

TEST_F(GradivoStairs, TheGratingBoxStartsFromThePrototypeAndChoosesThePrototype) {
  Prototype("100", "[Typen]\r\nStufenTyp=2\r\n[Eigenes]\r\nHerkunft=100\r\n");
  Prototype("100G", "[Typen]\r\nStufenTyp=2\r\n[Eigenes]\r\nHerkunft=100G\r\n");
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15007, "checked": true}, {"check": 15007, "value": false},
                                                     {"ok": true}]}]})");
  Run("100");
  EXPECT_EQ(Project(1, "Eigenes", "Herkunft"), "100") << "unticked: the type's own prototype";

  // Ticked, then a measurement: the box opens again as the prototype has it; ticked again and OK: "100G".
  Prototype("100", "[Typen]\r\nStufenTyp=1\r\n[Eigenes]\r\nHerkunft=100\r\n");
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"check": 15007, "value": true}, {"click": 15005}]},
      {"point": [0, 0]}, {"point": [0, 1000]},
      {"dialog": 15000, "actions": [{"expect": 15007, "checked": false}, {"expect": 15002, "text": "1000"},
                                    {"check": 15007, "value": true}, {"ok": true}]}]})");
  Run("100");
  EXPECT_EQ(Project(2, "Eigenes", "Herkunft"), "100G");
  EXPECT_EQ(Project(2, "Wandma\xDF" "e", "bo"), "1000");
  EXPECT_EQ(Project(2, "Typen", "StufenTyp"), "2") << "the step type is the grating prototype's own";
}

TEST_F(GradivoStairs, WithoutAPrototypeTheDefaultsAndTheWrittenEntriesMakeTheProject) {
  WritePrivateProfileStringA("Prototypen", "108", nullptr, kProfile);
  Script(R"({"steps": [{"dialog": 15017, "actions": [{"expect": 15001, "text": "2750"}, {"expect": 15002, "text": "3090"},
                                                     {"expect": 15003, "text": "125"}, {"ok": true}]}]})");
  Run("108");
  EXPECT_EQ(qv::ProfileSections(ProjectFile(1)),
            (std::vector<std::string>{"Dateiinfo", "Projektdaten", "Geb\xE4udedaten", "Wandma\xDF" "e"}));
  EXPECT_EQ(qv::ProfileKeys(ProjectFile(1), "Wandma\xDF" "e"), (std::vector<std::string>{"dWand", "dSpindel"}));
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "dSpindel"), "125");
}

TEST_F(GradivoStairs, CancelTouchesNoFile) {
  SetProfile("Standards", "Gradivo_Conv", R"(C:\QUORVIS\views\list.inf)");
  WriteWorkFile("views/list.inf", "[Dateien]\r\nAnz=1\r\nDXF_1=C:\\QUORVIS\\views\\a.dxf\r\n");
  WriteWorkFile("views/a.mac", "macro");
  const std::string before = ReadWorkFile("Gradivokop/Gradivo.ini");
  Script(R"({"steps": [{"dialog": 15017, "actions": [{"set": 15001, "text": "3000"}, {"cancel": true}]}]})");
  Run("108");
  EXPECT_TRUE(std::filesystem::exists(work() / "views/a.mac"));
  EXPECT_FALSE(ProjectExists(1));
  EXPECT_EQ(ReadWorkFile("Gradivokop/Gradivo.ini"), before);
  EXPECT_TRUE(host().Commands().size() == 1u) << "nothing but the command itself";
}

TEST_F(GradivoStairs, OnlyTheListedDxfViewsLoseTheirMacros) {
  SetProfile("Standards", "Gradivo_Conv", R"(C:\QUORVIS\views\list.inf)");
  WriteWorkFile("views/list.inf", "[Dateien]\r\nAnz=4\r\nDXF_1=C:\\QUORVIS\\views\\a.DXF\r\n"
                                  "DXF_2=C:\\QUORVIS\\views\\b.txt\r\nDXF_4=C:\\QUORVIS\\views\\c.dxf\r\n");
  for (const char* name : {"a.mac", "b.mac", "b.txt", "c.mac", "d.mac"}) WriteWorkFile(std::string("views/") + name, "x");
  Run("100");
  EXPECT_FALSE(std::filesystem::exists(work() / "views/a.mac"));
  EXPECT_FALSE(std::filesystem::exists(work() / "views/c.mac"));
  for (const char* kept : {"b.mac", "b.txt", "d.mac"}) {
    EXPECT_TRUE(std::filesystem::exists(work() / "views" / kept)) << kept;
  }
  EXPECT_TRUE(std::filesystem::exists(work() / "views/list.inf")) << "the list stays, and is not read again";
  EXPECT_TRUE(MessageMentions("keine Ansichten"));
  EXPECT_TRUE(ProjectExists(1));
}

// The list is the stair program's, or damaged: only a ".dxf" in the list file's folder or below it, after "." and
// "..", loses its ".mac"; one elsewhere keeps it, said on the prompt line.
TEST_F(GradivoStairs, MacrosOfViewsOutsideTheListsFolderAreKept) {
  SetProfile("Standards", "Gradivo_Conv", R"(C:\QUORVIS\views\list.inf)");
  WriteWorkFile("views/list.inf", "[Dateien]\r\nAnz=6\r\n"
                                  "DXF_1=C:\\QUORVIS\\views\\a.dxf\r\n"
                                  "DXF_2=C:\\QUORVIS\\other\\b.dxf\r\n"
                                  "DXF_3=C:\\QUORVIS\\views\\sub\\..\\..\\Gradivokop\\victim.dxf\r\n"
                                  "DXF_4=c:\\quorvis\\VIEWS\\sub\\c.dxf\r\n"
                                  "DXF_5=C:\\QUORVIS\\views\\.\\sub\\..\\d.dxf\r\n"
                                  "DXF_6=C:\\QUORVIS\\views2\\e.dxf\r\n");
  for (const char* name : {"views/a.mac", "other/b.mac", "Gradivokop/victim.mac", "views/sub/c.mac", "views/d.mac",
                           "views2/e.mac"}) {
    WriteWorkFile(name, "x");
  }
  Run("100");
  for (const char* gone : {"views/a.mac", "views/sub/c.mac", "views/d.mac"}) {
    EXPECT_FALSE(std::filesystem::exists(work() / gone)) << gone;
  }
  std::vector<std::string> prompts;
  for (const qv::Event& event : qv::Events().All()) {
    const bool notDeleted = event.kind == "prompt" && event.text.find("nicht gel\xF6scht") != std::string::npos;
    if (notDeleted) prompts.push_back(event.text);
  }
  ASSERT_EQ(prompts.size(), 3u);
  const char* kept[][2] = {{"other/b.mac", R"(C:\QUORVIS\other\b.mac)"},
                           {"Gradivokop/victim.mac", R"(C:\QUORVIS\views\sub\..\..\Gradivokop\victim.mac)"},
                           {"views2/e.mac", R"(C:\QUORVIS\views2\e.mac)"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::filesystem::exists(work() / kept[i][0])) << kept[i][0];
    EXPECT_NE(prompts[i].find(kept[i][1]), std::string::npos) << prompts[i];
  }
  EXPECT_TRUE(ProjectExists(1));
}

// Project 1 is made, its views converted; for project 2 (another height) a stair program runs that writes no views
// (the host's argument recorder), or one that the host cannot start. Project 1's views are neither offered nor
// inserted into it: the command says that the program wrote no views, or that it cannot be started (and only
// that), and the number is not counted up.
TEST_F(GradivoStairs, AStairProgramThatWroteNoViewsOffersNoneOfTheLastStair) {
  struct Case {
    const char* program;
    const char* message;
  } cases[] = {{R"(C:\QUORVIS\HWPIMP.EXE)", "keine Ansichten"},
               {R"(C:\QUORVIS\Gradivo (x86)\Fehlt.exe)",
                R"(Das Programm "C:\QUORVIS\Gradivo (x86)\Fehlt.exe" kann nicht gestartet werden.)"}};
  for (const Case& c : cases) {
    SetProfile("Standards", "Gradivo", R"(C:\QUORVIS\Gradivo\Gradivo.exe)");
    SetProfile("Last", "Nr", "0");
    for (const char* project : {"1.trc", "2.trc"}) std::filesystem::remove(work() / "Gradivokop/Projekte" / project);
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                         {"dialog": 15018, "actions": [{"cancel": true}]}]})");
    Run("100");
    ASSERT_EQ(Profile("Last", "Nr"), "1");
    ASSERT_TRUE(std::filesystem::exists(work() / "Gradivo/InOut/1_ansicht.dxf"));

    SetProfile("Standards", "Gradivo", c.program);
    qv::ClearMessageBoxes();
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"set": 15001, "text": "3000"}, {"ok": true}]},
                         {"dialog": 15018, "actions": [{"select": 15008, "row": 1}, {"ok": true}]},
                         {"dialog": 15018, "actions": [{"cancel": true}]}]})");
    Run("100");
    EXPECT_EQ(Project(2, "Geb\xE4udedaten", "gh"), "3000");
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 2u) << "no view offered";
    for (const std::string& command : host().Commands()) {
      EXPECT_NE(command.rfind("MacIns", 0), 0u) << command;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.program;
    EXPECT_NE(qv::MessageBoxes()[0].text.find(c.message), std::string::npos) << qv::MessageBoxes()[0].text;
    EXPECT_EQ(qv::ReadProfileString(R"(C:\QUORVIS\Gradivo\InOut\quorvis_dxf.inf)", "Dateien", "DXF_2", "?"),
              R"(C:\QUORVIS\Gradivo\InOut\1_ansicht.dxf)")
        << "the last stair's list stays as it was, unread";
    EXPECT_FALSE(std::filesystem::exists(work() / "Gradivo/InOut/1_ansicht.mac")) << "its macros are gone";
    EXPECT_EQ(Profile("Last", "Nr"), "1");
  }
}

// The stair program is ended half way through its list of views, leaves the list empty, without its "[Dateien]"
// line or cut short, leaves a view empty or cut short, or ends with an error code after writing everything: the
// list is not read, the user is told once, naming the program and the file, no views dialog opens and nothing is
// inserted; the drawing stays as it was.
TEST_F(GradivoStairs, ABrokenListOfViewsIsSaidAndNothingIsInserted) {
  const std::string program = "Das Programm \"C:\\QUORVIS\\Gradivo\\Gradivo.exe\" ";
  const std::string list = "C:\\QUORVIS\\Gradivo\\InOut\\quorvis_dxf.inf";
  const std::string plan = "C:\\QUORVIS\\Gradivo\\InOut\\1_grundriss.dxf";
  const std::string nothing = "\nEs werden keine Ansichten eingef\xFCgt, die Zeichnung bleibt, wie sie war.";
  struct Case {
    const char* fault;
    std::string said;
  } cases[] = {
      {"killed", program + "wurde mit einem Fehler beendet." + nothing},
      {"half", program + "hat die Datei nicht vollst\xE4ndig geschrieben:\n" + list + nothing},
      {"empty", program + "hat eine leere Datei hinterlassen:\n" + list + nothing},
      {"headless", program + "hat die Datei nicht vollst\xE4ndig geschrieben:\n" + list + nothing},
      {"fails", program + "wurde mit einem Fehler beendet." + nothing},
      {"half@view", program + "hat die Datei nicht vollst\xE4ndig geschrieben:\n" + plan + nothing},
      {"empty@view", program + "hat eine leere Datei hinterlassen:\n" + plan + nothing},
  };
  for (const Case& c : cases) {
    SetProfile("Last", "Nr", "0");
    std::filesystem::remove(work() / "Gradivokop/Projekte/1.trc");
    qv::ClearMessageBoxes();
    const std::string drawing = host().Dump(false);
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                         {"dialog": 15018, "actions": [{"select": 15008, "row": 0}, {"ok": true}]},
                         {"dialog": 15018, "actions": [{"cancel": true}]}]})");
    {
      const qv::test::ResultFaultAsked fault(c.fault);
      Run("100");
    }
    EXPECT_TRUE(Commanded(kProgramCommand)) << c.fault;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.fault;
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.said) << c.fault;
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 2u) << c.fault << ": no views dialog";
    for (const std::string& command : host().Commands()) EXPECT_NE(command.rfind("MacIns", 0), 0u) << command;
    EXPECT_EQ(host().Dump(false), drawing) << c.fault;
    EXPECT_EQ(Profile("Last", "Nr"), "0") << c.fault;
  }
}

// A host whose children are reaped for it (SIGCHLD ignored, or SA_NOCLDWAIT) gets the stair program's views as a plain
// host does: offered, the one chosen inserted, the project number counted up. A stair program that ends with an
// error code or is killed is refused there in the same words, and nothing is inserted.
TEST_F(GradivoStairs, AHostWhoseChildrenAreReapedForItGetsTheViews) {
  const std::string failed = "Das Programm \"C:\\QUORVIS\\Gradivo\\Gradivo.exe\" wurde mit einem Fehler beendet."
                             "\nEs werden keine Ansichten eingef\xFCgt, die Zeichnung bleibt, wie sie war.";
  const auto inserted = [this] {
    std::size_t n = 0;
    for (const std::string& command : host().Commands()) n += command.rfind("MacIns", 0) == 0;
    return n;
  };
  // The result and both refusals with SIGCHLD ignored, the result with SA_NOCLDWAIT.
  struct Case {
    qv::test::ChildReaping reaping;
    const char* fault;  // "" for none
  } cases[] = {
      {qv::test::ChildReaping::kIgnored, ""},
      {qv::test::ChildReaping::kIgnored, "fails"},
      {qv::test::ChildReaping::kIgnored, "killed"},
      {qv::test::ChildReaping::kNoChildWait, ""},
  };
  for (const Case& c : cases) {
    const qv::test::ReapingHost reapingHost(c.reaping);
    const std::string label = std::string(qv::test::ReapingName(c.reaping)) + " " + c.fault;
    SetProfile("Last", "Nr", "0");
    std::filesystem::remove(work() / "Gradivokop/Projekte/1.trc");
    qv::ClearMessageBoxes();
    const std::string drawing = host().Dump(false);
    const std::size_t insertedBefore = inserted();
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                         {"dialog": 15018, "actions": [{"select": 15008, "row": 0}, {"ok": true}]},
                         {"dialog": 15018, "actions": [{"cancel": true}]}]})");
    {
      const qv::test::ResultFaultAsked asked(c.fault);
      Run("100");
    }
    if (*c.fault == '\0') {
      EXPECT_TRUE(qv::MessageBoxes().empty()) << label << ": " << qv::MessageBoxes().front().text;
      EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << label;
      EXPECT_EQ(inserted(), insertedBefore + 1) << label;
      EXPECT_NE(host().Dump(false), drawing) << label << ": the view is in the drawing";
      EXPECT_EQ(Profile("Last", "Nr"), "1") << label;
    } else {
      ASSERT_EQ(qv::MessageBoxes().size(), 1u) << label;
      EXPECT_EQ(qv::MessageBoxes()[0].text, failed) << label;
      EXPECT_EQ(qv::UserScript::Instance().Remaining(), 2u) << label << ": no views dialog";
      EXPECT_EQ(inserted(), insertedBefore) << label;
      EXPECT_EQ(host().Dump(false), drawing) << label;
      EXPECT_EQ(Profile("Last", "Nr"), "0") << label;
    }
  }
}

// The stair program writes its list with a blank first line or without its last line break, or ends its views with
// an end-of-file mark (Ctrl-Z) after their "EOF", as other writers do: whole by their formats, so the views are
// converted and offered, and the one chosen is inserted without a word.
TEST_F(GradivoStairs, AListAndViewsWholeByTheirFormatsGiveTheViews) {
  for (const char* form : {"blankfirst", "unended", "ctrlz@view"}) {
    SetProfile("Last", "Nr", "0");
    std::filesystem::remove(work() / "Gradivokop/Projekte/1.trc");
    qv::ClearMessageBoxes();
    const std::string drawing = host().Dump(false);
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                         {"dialog": 15018, "actions": [{"expect": 15008, "rows": 2}, {"select": 15008, "row": 0},
                                                       {"ok": true}]},
                         {"dialog": 15018, "actions": [{"cancel": true}]}]})");
    {
      const qv::test::ResultFaultAsked asked(form);
      Run("100");
    }
    EXPECT_TRUE(qv::MessageBoxes().empty()) << form << ": " << qv::MessageBoxes().front().text;
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << form;
    EXPECT_TRUE(Commanded(R"(MacIns "C:\QUORVIS\Gradivo\InOut\1_grundriss.mac",0,1.000000)")) << form;
    EXPECT_NE(host().Dump(false), drawing) << form << ": the view is in the drawing";
    EXPECT_EQ(Profile("Last", "Nr"), "1") << form;
  }
}

// A macro of the previous stair cannot be removed (a folder stands where it is): the command ends with a message
// naming it before the project is written or the program started.
TEST_F(GradivoStairs, PreviousViewsThatCannotBeRemovedEndTheCommand) {
  SetProfile("Standards", "Gradivo_Conv", R"(C:\QUORVIS\views\list.inf)");
  WriteWorkFile("views/list.inf", "[Dateien]\r\nAnz=1\r\nDXF_1=C:\\QUORVIS\\views\\a.dxf\r\n");
  std::filesystem::create_directories(work() / "views/a.mac/x");
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}]})");
  Run("100");
  EXPECT_TRUE(MessageMentions("nicht l\xF6schen:\nC:\\QUORVIS\\views\\a.mac"));
  EXPECT_FALSE(ProjectExists(1));
  EXPECT_EQ(Profile("Last", "Nr"), "0");
  EXPECT_TRUE(std::filesystem::is_directory(work() / "views/a.mac/x"));
  EXPECT_FALSE(Commanded(kProgramCommand));
}

// The coupling list's setting may name any file: a note of the user's, or the coupling's own settings picked in the
// setup's browse (another case than the file's). A stair program that writes its list elsewhere leaves that file as
// it was: it is neither removed before the start nor read as this stair's list after it. The project is made and
// the user is told that no views came, naming the file.
TEST_F(GradivoStairs, ACouplingListSettingNamingAnotherFileLeavesThatFileAsItWas) {
  struct Case {
    const char* setting;
    const char* file;
  } cases[] = {{R"(C:\QUORVIS\Notizen.txt)", "Notizen.txt"},
               {R"(C:\QUORVIS\Gradivokop\GRADIVO.INI)", "Gradivokop/Gradivo.ini"}};
  for (const Case& c : cases) {
    std::filesystem::remove(work() / "Gradivokop/Projekte/1.trc");
    WriteWorkFile("Notizen.txt", "Aufma\xDF Treppe M\xFCller\r\nLaufbreite 1,10 m\r\n");
    SetProfile("Standards", "Gradivo_Conv", c.setting);
    SetProfile("Last", "Nr", "0");
    const std::string before = ReadWorkFile(c.file);
    qv::ClearMessageBoxes();
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}]})");
    Run("100");
    EXPECT_EQ(ReadWorkFile(c.file), before) << c.setting;
    EXPECT_TRUE(ProjectExists(1)) << c.setting;
    EXPECT_TRUE(Commanded(kProgramCommand)) << c.setting;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.setting;
    EXPECT_EQ(qv::MessageBoxes()[0].text, std::string("Das Treppenprogramm hat keine Ansichten geschrieben (die Liste \"") +
                                              c.setting + "\" wurde nicht geschrieben).\nEs werden keine Ansichten "
                                                          "eingef\xFCgt.");
    EXPECT_EQ(Profile("Last", "Nr"), "0") << c.setting;
  }
}

// A project folder that is not there: the project cannot be written, with or without a prototype to copy. That is
// said, and the command ends before the stair program starts or the number is used up.
TEST_F(GradivoStairs, AProjectThatCannotBeWrittenEndsTheCommand) {
  SetProfile("Standards", "Pfad", R"(C:\QUORVIS\Gradivokop\fehlt)");
  for (const bool withPrototype : {true, false}) {
    if (!withPrototype) SetProfile("Prototypen", "101", nullptr);
    const std::string before = ReadWorkFile("Gradivokop/Gradivo.ini");
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    qv::UserScript::Instance().Reset();
    Run("101");
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << withPrototype;
    EXPECT_NE(qv::MessageBoxes()[0].text.find(R"("C:\QUORVIS\Gradivokop\fehlt\1.trc" konnte nicht geschrieben)"),
              std::string::npos)
        << qv::MessageBoxes()[0].text;
    EXPECT_EQ(ReadWorkFile("Gradivokop/Gradivo.ini"), before) << "[Last] Nr stays";
    EXPECT_FALSE(std::filesystem::exists(work() / "Gradivokop/fehlt")) << withPrototype;
    for (const std::string& command : host().Commands()) {
      EXPECT_EQ(command.rfind("Exec", 0), std::string::npos) << command;
    }
    for (const qv::Event& event : qv::Events().All()) {
      EXPECT_FALSE(event.kind == "dialog opened" && event.text.find("Ansichten") == 0) << "no insertion dialog";
    }
  }
}

TEST_F(GradivoStairs, AnExistingProjectIsNeverOverwritten) {
  WriteWorkFile("Gradivokop/Projekte/1.trc", "[Eigenes]\r\nalt=1\r\n");
  const std::string before = ReadWorkFile("Gradivokop/Projekte/1.trc");
  Run("100");
  EXPECT_EQ(ReadWorkFile("Gradivokop/Projekte/1.trc"), before);
  EXPECT_EQ(Project(2, "Projektdaten", "ProjektProjektnummer"), "2");
  EXPECT_EQ(Profile("Last", "Nr"), "2");
  EXPECT_TRUE(Commanded(R"(Exec wcg,"C:\QUORVIS\Gradivo\Gradivo.exe" "C:\QUORVIS\Gradivokop\Projekte\2.trc")"));
}

TEST_F(GradivoStairs, UnusableSettingsAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* mentioned;
  } cases[] = {
      {"Standards", "Pfad", "", "110"},
      {"Last", "Nr", "-1", "110"},
      {"Last", "Nr", "999999", "110"},
      {"Last", "Nr", "2147483647", "110"},
      {"Standards", "Gradivo", R"(C:\QUORVIS\Gradivo\Gra"divo.exe)", "Anf\xFChrungszeichen"},
      {"Standards", "Pfad", "C:\\QUORVIS\\Gradivokop\\Pro\x01jekte", "Steuerzeichen"},
  };
  for (const Case& c : cases) {
    const std::string old = Profile(c.section, c.key);
    SetProfile(c.section, c.key, c.value);
    const std::string before = ReadWorkFile("Gradivokop/Gradivo.ini");
    qv::ClearMessageBoxes();
    qv::UserScript::Instance().Reset();
    Run("101");
    EXPECT_TRUE(MessageMentions(c.mentioned)) << c.key << "=" << c.value;
    EXPECT_EQ(ReadWorkFile("Gradivokop/Gradivo.ini"), before) << c.key << "=" << c.value;
    EXPECT_FALSE(ProjectExists(1)) << c.key << "=" << c.value;
    EXPECT_FALSE(std::filesystem::exists(work() / "1.trc"));
    SetProfile(c.section, c.key, old.c_str());
  }
  EXPECT_FALSE(Commanded(kProgramCommand));
}

// The whole project command through the program a person runs, with the shipped settings and a prototype of ours:
// the stair program's stand-in draws the views, a second qvhost converts them in this work folder, and the
// chosen view is inserted. Then a second project beside an existing one.
class GradivoStairsQvhost : public ::testing::Test {
 protected:
  static std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
  }
  std::filesystem::path work() const { return folder_.path() / "work"; }
  std::filesystem::path temporary() const { return folder_.path() / "tmp"; }
  std::string Ini(const char* section, const char* key) {
    return qv::ReadProfileString((work() / "Gradivokop/Gradivo.ini").string(), section, key, "?");
  }
  std::string Project(int number, const char* section, const char* key) {
    return qv::ReadProfileString((work() / "Gradivokop/Projekte" / (std::to_string(number) + ".trc")).string(),
                                 section, key, "?");
  }
  // Where the first instance's standard output goes: a file the test reads; a file at the size limit of the host's
  // files, with SIGXFSZ ignored; a pipe whose reader has gone.
  enum class Output { kFile, kFullFile, kPipeWithoutReader };
  static constexpr rlim_t kFileLimit = 64 << 20;

  // Runs "CallDll ...Gradivo.dll 100" with the user's steps; the first instance's log and what was written on its
  // standard output (where that is a file the test reads).
  int Run(const std::string& steps, std::string& log, std::string& output, Output to = Output::kFile,
          const std::vector<std::string>& variables = {}) {
    WriteBytes(folder_.path() / "user.json", steps);
    std::filesystem::create_directories(temporary());
    const std::filesystem::path outputFile = folder_.path() / "out.txt";
    std::filesystem::remove(outputFile);
    qv::test::SeparateHost host;
    host.arguments = {"--workdir", work().string(), "--user", (folder_.path() / "user.json").string(),
                      "--log", (folder_.path() / "log.txt").string(),
                      R"(-EXEC:CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 100)"};
    host.variables = {"TMPDIR=" + temporary().string()};
    host.variables.insert(host.variables.end(), variables.begin(), variables.end());
    if (to == Output::kPipeWithoutReader) {
      int ends[2];
      if (pipe2(ends, O_CLOEXEC) != 0) return -1;
      close(ends[0]);
      host.standardOutput = ends[1];
    } else {
      host.standardOutput = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (to == Output::kFullFile && ftruncate(host.standardOutput, kFileLimit) == 0) host.fileLimit = kFileLimit;
    }
    const pid_t started = qv::test::StartHost(host);
    close(host.standardOutput);
    const int result = started > 0 ? qv::test::WaitForHost(started) : -1;
    log = ReadBytes(folder_.path() / "log.txt");
    output = to == Output::kFile ? ReadBytes(outputFile) : std::string();
    return result;
  }

 private:
  qv::test::TempFolder folder_;
};

TEST_F(GradivoStairsQvhost, TheStairProgramsViewsAreConvertedAndInserted) {
  // The shipped prototype of "100" is ours: gh 2750, bo 3090, sb 850, "StufenTyp" 1 and a section of its own.
  std::string log, output;
  const std::string started = Today();
  ASSERT_EQ(Run(R"({"steps": [
      {"dialog": 15000, "actions": [{"click": 15004}]}, {"point": [0, 0]}, {"point": [2800.4, 0]},
      {"dialog": 15000, "actions": [{"expect": 15001, "text": "2800.4"}, {"set": 15002, "text": "3090.6"},
                                    {"ok": true}]},
      {"dialog": 15018, "actions": [{"expect": 15008, "rows": 2}, {"select": 15008, "row": 1}, {"ok": true}]},
      {"dialog": 15018, "actions": [{"cancel": true}]}]})", log, output), 0) << log;
  EXPECT_NE(log.find(std::string("host command: ") + kProgramCommand + "\n"), std::string::npos) << log;
  EXPECT_EQ(Project(1, "Geb\xE4udedaten", "gh"), "2800");
  EXPECT_EQ(Project(1, "Wandma\xDF" "e", "bo"), "3091");
  EXPECT_EQ(Project(1, "Stufen", "sb"), "850");
  EXPECT_EQ(Project(1, "Dateiinfo", "Client"), "1");
  EXPECT_EQ(Project(1, "Projektdaten", "ProjektProjektnummer"), "1");
  EXPECT_EQ(Project(1, "Gel\xE4nder", "H\xF6he"), "1000") << "the prototype's own section passes through";
  const std::string date = Project(1, "Projektdaten", "ProjektErstelldatum");
  EXPECT_TRUE(date == started || date == Today()) << date << ", the run began on " << started;

  // Every listed view has its macro beside its DXF, made by the second instance in this work folder.
  const std::string list = (work() / "Gradivo/InOut/quorvis_dxf.inf").string();
  ASSERT_EQ(qv::ReadProfileString(list, "Dateien", "Anz", "?"), "2");
  for (const char* view : {"1_grundriss", "1_ansicht"}) {
    EXPECT_TRUE(std::filesystem::exists(work() / "Gradivo/InOut" / (std::string(view) + ".dxf"))) << view;
    EXPECT_TRUE(std::filesystem::exists(work() / "Gradivo/InOut" / (std::string(view) + ".mac"))) << view;
  }
  EXPECT_TRUE(std::filesystem::is_empty(temporary())) << "no fresh work folder for the second instance";
  // The second instance shares no console with the first: its transcript, each line marked as its own, is in the
  // first's log under the program's name, and nothing of it on the first's output.
  EXPECT_EQ(output, "");
  std::string second;
  for (std::size_t at = 0; at < log.size(); at = log.find('\n', at) + 1) {
    if (log.compare(at, std::strlen(kSecondHostsLine), kSecondHostsLine) == 0) {
      second += log.substr(at, log.find('\n', at) + 1 - at);
    }
    if (log.find('\n', at) == std::string::npos) break;
  }
  EXPECT_NE(second.find("qvhost.exe: [2] host command: "), std::string::npos) << log;
  EXPECT_TRUE(second.ends_with("qvhost.exe: [2] host command: Exit\n")) << log;
  for (std::size_t at = 0; at < second.size(); at = second.find('\n', at) + 1) {
    EXPECT_EQ(second.compare(at, 16, "qvhost.exe: [2] "), 0) << second;
  }
  EXPECT_NE(log.find(R"(host command: MacIns "C:\QUORVIS\Gradivo\InOut\1_ansicht.mac",0,1.000000)"),
            std::string::npos) << log;
  EXPECT_EQ(Ini("Last", "Nr"), "1");

  // Again from "Nr" 0: "1.trc" stays as it is and the project is "2.trc".
  WritePrivateProfileStringA("Last", "Nr", "0", (work() / "Gradivokop/Gradivo.ini").string().c_str());
  const std::string first = ReadBytes(work() / "Gradivokop/Projekte/1.trc");
  ASSERT_EQ(Run(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                              {"dialog": 15018, "actions": [{"cancel": true}]}]})", log, output), 0) << log;
  EXPECT_EQ(ReadBytes(work() / "Gradivokop/Projekte/1.trc"), first);
  EXPECT_EQ(Project(2, "Projektdaten", "ProjektProjektnummer"), "2");
  EXPECT_EQ(Ini("Last", "Nr"), "2");
  EXPECT_TRUE(std::filesystem::exists(work() / "Gradivo/InOut/2_ansicht.mac"));
}

// The first instance's standard output is a file at the size limit of its files (SIGXFSZ ignored), or a pipe whose
// reader has gone: the programs it starts share none of its streams, so the second instance converts the views as
// for a plain host, and the chosen view is inserted.
TEST_F(GradivoStairsQvhost, AHostsFullOrReaderlessOutputEndsNoProgram) {
  for (const Output to : {Output::kFullFile, Output::kPipeWithoutReader}) {
    const char* name = to == Output::kFullFile ? "a full file" : "a pipe without reader";
    std::string log, output;
    ASSERT_EQ(Run(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
        {"dialog": 15018, "actions": [{"expect": 15008, "rows": 2}, {"select": 15008, "row": 1}, {"ok": true}]},
        {"dialog": 15018, "actions": [{"cancel": true}]}]})", log, output, to), 0) << name << "\n" << log;
    EXPECT_NE(log.find(R"(host command: MacIns "C:\QUORVIS\Gradivo\InOut\)"), std::string::npos) << name << "\n" << log;
    EXPECT_NE(log.find("qvhost.exe: [2] host command: Exit\n"), std::string::npos) << name << "\n" << log;
  }
}

// Loaded with every symbol bound at once (LD_BIND_NOW, as a distribution's -z now links a package), the host, its
// libraries and the programs it starts find every symbol they ask for: the stair program's views arrive.
TEST_F(GradivoStairsQvhost, EverySymbolBoundAtOnceTheViewsArrive) {
  std::string log, output;
  ASSERT_EQ(Run(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
      {"dialog": 15018, "actions": [{"expect": 15008, "rows": 2}, {"select": 15008, "row": 1}, {"ok": true}]},
      {"dialog": 15018, "actions": [{"cancel": true}]}]})", log, output, Output::kFile, {"LD_BIND_NOW=1"}), 0)
      << log << output;
  EXPECT_NE(log.find(R"(host command: MacIns "C:\QUORVIS\Gradivo\InOut\)"), std::string::npos) << log;
}

}  // namespace
}  // namespace gradivo_stairs_test
