// Tube-drilling recipe: the file byte for byte (golden file, clock set), program end and fillers up to the
// controller's capacity, the drilling dialog with its settings, and the drilling manager started only on a recipe
// written, its path in double quotes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "metal/drilling_recipe.h"
#include "metal/tarnek_bohrungen.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Thu Dec 10 23:47:00 2026 UTC.
constexpr std::time_t kRecipeTime = 1796946420;

class DrillingRecipe : public qv::test::UiFixture {
 protected:
  // The clock is pinned because the recipe file carries a timestamp; with it fixed, the written
  // file can be compared byte for byte with the stored expected file.
  DrillingRecipe() { qv::SetClock(kRecipeTime); }
  // Restores the real clock so tests that run later do not see the pinned time.
  ~DrillingRecipe() override { qv::ResetClock(); }

  // Fills the recipe's "current" fields and appends them as one record through AddCurrentRecord.
  // The function is always "T1.1" and both angles are 0, so callers vary only position, count and
  // remark.
  static void AddHole(CTarnekBohrungen& recipe, double position, int16_t count, const char* remark) {
    recipe.m_currentFunction = "T1.1";
    recipe.m_currentPosition = position;
    recipe.m_currentTubeAngle = recipe.m_currentWorkAngle = 0.0;
    recipe.m_currentCount = count;
    recipe.m_currentRemark = remark;
    recipe.AddCurrentRecord();
  }

  // Keeps only host commands that begin with "Exec". rfind with start 0 can match only at position
  // 0, so this is a prefix test. The const_cast lets this const helper reach host().
  std::vector<std::string> ExecCommands() const {
    std::vector<std::string> found;
    for (const std::string& command : const_cast<DrillingRecipe*>(this)->host().Commands()) {
      if (command.rfind("Exec", 0) == 0) found.push_back(command);
    }
    return found;
  }

  // Returns the shown message texts in order, so a test can compare the whole sequence with one
  // vector.
  static std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(DrillingRecipe, FileMatchesTheGoldenRecipe) {
  CTarnekBohrungen recipe;
  AddHole(recipe, 46.0, 1, "Bohrung 1");
  AddHole(recipe, 120.0, 11, "Serienbohrung");
  recipe.SetControllerType(1);
  recipe.AddProgramEnd();
  recipe.m_tubeLength = 1000.0;
  recipe.m_machine = "";
  recipe.m_diameterText = "D1=";
  recipe.m_currentRemark = "Testfile";
  // The relative ".\\cam" resolves into the work directory. Because that folder is missing, the
  // first write returns 1; after the folder is created, the same call returns 0.
  ASSERT_EQ(recipe.WriteRecipeCsv(".\\cam\\gitter.csv"), 1) << "the folder does not exist yet";
  std::filesystem::create_directories(work() / "cam");
  ASSERT_EQ(recipe.WriteRecipeCsv(".\\cam\\gitter.csv"), 0);
  EXPECT_EQ(ReadWorkFile("cam/gitter.csv"),
            qv::test::ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/metal/drilling_recipe.golden"));
  EXPECT_EQ(recipe.m_filePath, ".\\cam\\gitter.csv");
  EXPECT_EQ(recipe.m_machine, "mach.1") << "an empty machine is written as mach.1";
}

TEST_F(DrillingRecipe, ProgramEndAndFillersReachTheCapacity) {
  // Each case gives the controller type, the holes added before the program end, and the expected
  // total number of records. For controller 1 with 2 holes there are 20 records: the end record at
  // index 2 and 17 fillers. With 25 holes the 20 are already exceeded, so only the end record is
  // added, giving 26. Type 7 gives 20, the same as type 1.
  struct Case { int32_t controller; int before; int records; } cases[] = {
      {1, 2, 20}, {2, 2, 50}, {1, 25, 26}, {7, 2, 20},
  };
  for (const auto& c : cases) {
    CTarnekBohrungen recipe;
    for (int i = 0; i < c.before; ++i) AddHole(recipe, 10.0 * i, 1, "Bohrung 1");
    recipe.SetControllerType(c.controller);
    // AddProgramEnd returns the index of the last record, which is one less than the record count.
    EXPECT_EQ(recipe.AddProgramEnd(), c.records - 1);
    ASSERT_EQ(recipe.RecordCount(), c.records) << c.controller << " " << c.before;
    const CTKBohrung& end = *recipe.Record(c.before);
    EXPECT_EQ(end.m_function, "PE");
    // Records are numbered from 1, so the record at index i carries i + 1. The fillers continue
    // that numbering with a single blank as function and remark.
    EXPECT_EQ(end.m_number, c.before + 1);
    EXPECT_EQ(end.m_remark, "Programmende");
    for (int i = c.before + 1; i < c.records; ++i) {
      EXPECT_EQ(recipe.Record(i)->m_function, " ");
      EXPECT_EQ(recipe.Record(i)->m_remark, " ");
      EXPECT_EQ(recipe.Record(i)->m_number, i + 1);
    }
  }
}

TEST_F(DrillingRecipe, DrillManagerGetsTheWrittenPathInQuotes) {
  CTarnekBohrungen recipe;
  // Nothing has been written yet, so m_filePath is empty; the start shows no path and issues no
  // command.
  recipe.StartDrillManager();
  EXPECT_TRUE(ExecCommands().empty()) << "no recipe written, nothing started";
  EXPECT_TRUE(qv::MessageBoxes().empty()) << "and no path shown";

  // With a capacity of 1, the program end alone fills the recipe and no fillers are added; the log
  // later confirms exactly one record.
  recipe.m_capacity = 1;
  recipe.AddProgramEnd();
  ASSERT_EQ(recipe.WriteRecipeCsv("C:\\QUORVIS\\Mein Gitter.csv"), 0);
  recipe.StartDrillManager();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"C:\\QUORVIS\\Mein Gitter.csv"}));
  // The path is wrapped in double quotes so that the blank in "Mein Gitter" stays inside a single
  // argument.
  EXPECT_EQ(ExecCommands(),
            (std::vector<std::string>{"Exec wc,.\\kelvrin\\Perfomat\\Perfomat.exe \"C:\\QUORVIS\\Mein Gitter.csv\""}));
  // Waits for the started program so its log file exists before it is read.
  qv::WaitForPrograms();
  EXPECT_EQ(ReadWorkFile("kelvrin/Perfomat/Perfomat.log"), "C:\\QUORVIS\\Mein Gitter.csv;1\r\n")
      << "the drilling manager read the one record";
}

// A recipe in a folder with a blank and parentheses goes to the drilling manager as one argument; a drilling
// manager the host cannot start is said once after the recipe's path, naming it.
TEST_F(DrillingRecipe, ARecipeInAFolderWithBlanksIsOneArgumentAndAMissingManagerIsSaid) {
  // The folder is created so the write to a path with a blank, parentheses and "&" succeeds. The
  // log then shows the whole path arriving as one argument.
  std::filesystem::create_directories(work() / "CNC (Halle 2)");
  CTarnekBohrungen recipe;
  recipe.m_capacity = 1;
  recipe.AddProgramEnd();
  ASSERT_EQ(recipe.WriteRecipeCsv("C:\\QUORVIS\\CNC (Halle 2)\\Tor & Gitter.csv"), 0);
  recipe.StartDrillManager();
  qv::WaitForPrograms();
  EXPECT_EQ(ReadWorkFile("kelvrin/Perfomat/Perfomat.log"), "C:\\QUORVIS\\CNC (Halle 2)\\Tor & Gitter.csv;1\r\n");

  // Removing the executable makes the next start fail. The messages then show the recipe's path
  // first and the failure naming the program second.
  std::filesystem::remove(work() / "kelvrin" / "Perfomat" / "Perfomat.exe");
  // Clears the boxes so that only the messages of the second start are compared.
  qv::ClearMessageBoxes();
  recipe.StartDrillManager();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"C:\\QUORVIS\\CNC (Halle 2)\\Tor & Gitter.csv",
                                                      "Das Programm \".\\kelvrin\\Perfomat\\Perfomat.exe\" kann "
                                                      "nicht gestartet werden."}));
}

TEST_F(DrillingRecipe, PathsTheCommandCannotCarryAreRefused) {
  // The three paths are: one containing a double quote, one containing a carriage return, and one
  // with 210 letters in its name. Each must end with exactly one refusal message and no Exec
  // command.
  const std::string tooLong = "C:\\QUORVIS\\" + std::string(210, 'a') + ".csv";
  for (const std::string& path : {std::string("C:\\QUORVIS\\a\"b.csv"), std::string("C:\\QUORVIS\\a\rb.csv"), tooLong}) {
    qv::ClearMessageBoxes();
    host().ClearCalls();
    CTarnekBohrungen recipe;
    // Setting the path directly skips the write, so only the checks inside StartDrillManager
    // decide the outcome.
    recipe.m_filePath = path;  // as if written
    recipe.StartDrillManager();
    EXPECT_TRUE(ExecCommands().empty()) << path;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_NE(qv::MessageBoxes()[0].text.find("nicht gestartet"), std::string::npos);
  }
}

TEST_F(DrillingRecipe, AFileThatCannotBeOpenedIsReportedAndNotStarted) {
  CTarnekBohrungen recipe;
  recipe.AddProgramEnd();
  // The drive does not exist, so the open fails. The write returns 1, shows one message and leaves
  // m_filePath empty, so the later start does nothing.
  EXPECT_EQ(recipe.WriteRecipeCsv("Q:\\nirgends\\x.csv"), 1);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Konnte CSV nicht für Schreiben öffnen\n"}));
  EXPECT_EQ(recipe.m_filePath, "");
  recipe.StartDrillManager();
  EXPECT_TRUE(ExecCommands().empty());
}

TEST_F(DrillingRecipe, TheGridStepsWriteTheRecipeFromTheDialogAndItsSettings) {
  // The settings preset the file name and the machine under [Tor_Typ1]. The script checks the
  // preset values, picks another controller entry, types a remark and confirms with OK.
  WriteWorkFile("Test.ini", "[Tor_Typ1]\r\nCNCName=.\\gitter.csv\r\nBohrmaschine=mach.2\r\n");
  Script(R"({"steps": [{"dialog": 4024, "actions": [
      {"expect": 4011, "text": ".\\gitter.csv"}, {"expect": 4008, "text": "RBV SV"},
      {"choose": 4008, "entry": "RBV X6"}, {"set": 4001, "text": "Tor links"}, {"ok": true}]}]})");
  CTarnekBohrungen recipe;
  // Worked example: 12 holes become one record at 46 plus one series of 11 starting at 120. The
  // recipe is filled to 50 records for the chosen controller. The tube length of 1500 is written
  // in tenths as 15000.00.
  ASSERT_TRUE(PrepareDrillingRecipe(recipe, {46.0, 120.0, 12, 1500.0}));
  EXPECT_EQ(recipe.RecordCount(), 50);
  EXPECT_EQ(recipe.Record(0)->m_position, 46.0);
  EXPECT_EQ(recipe.Record(0)->m_remark, "Bohrung 1");
  EXPECT_EQ(recipe.Record(1)->m_position, 120.0);
  EXPECT_EQ(recipe.Record(1)->m_count, 11);
  EXPECT_EQ(recipe.Record(1)->m_remark, "Serienbohrung");
  const std::string file = ReadWorkFile("gitter.csv");
  EXPECT_NE(file.find("// MachineNo.: mach.2\r\n// Comment: D1= - Tor links\r\n"), std::string::npos);
  EXPECT_NE(file.find("         .Rohrlaenge;DINT;15000.00\r\n"), std::string::npos);
  // Reads the values stored back into Test.ini; "-" is returned when a key is missing, so a value
  // that was never written would fail the checks.
  auto setting = [](const char* key) { return qv::ReadProfileString("C:\\QUORVIS\\Test.ini", "Tor_Typ1", key, "-"); };
  EXPECT_EQ(setting("CNCSteuerung"), "RBV X6");
  EXPECT_EQ(setting("BohrBemerkung"), "Tor links");
  EXPECT_EQ(setting("Durchmesserbeschreibung"), "D1=");
  EXPECT_EQ(setting("Bohrmaschine"), "mach.2");
}

// The recipe's numbers are written with "%.2f" whole however long: a tube of 1e63 millimetres is 1e64 tenths, 68
// characters, as is its first hole.
TEST_F(DrillingRecipe, LargeNumbersAreWrittenWhole) {
  WriteWorkFile("Test.ini", "[Tor_Typ1]\r\nCNCName=.\\gitter.csv\r\n");
  Script(R"({"steps": [{"dialog": 4024, "actions": [{"ok": true}]}]})");
  CTarnekBohrungen recipe;
  ASSERT_TRUE(PrepareDrillingRecipe(recipe, {1e63, 120.0, 2, 1e63}));
  // "%.2f" prints the exact value of the double, so the digits after the leading 1 are not all
  // zeros.
  const std::string tenths = "10000000000000000213204190094543968723012578712679649467743338496.00";
  const std::string file = ReadWorkFile("gitter.csv");
  EXPECT_NE(file.find("                    .Position;DINT;" + tenths + "\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("         .Rohrlaenge;DINT;" + tenths + "\r\n"), std::string::npos) << file;
}

TEST_F(DrillingRecipe, CancelInTheDialogWritesNothingAndStartsNothing) {
  // Cancel ends the dialog before anything is written, so no recipe path is set, no settings file
  // is created and no command is issued.
  Script(R"({"steps": [{"dialog": 4024, "actions": [{"cancel": true}]}]})");
  CTarnekBohrungen recipe;
  EXPECT_FALSE(PrepareDrillingRecipe(recipe, {46.0, 120.0, 12, 1500.0}));
  recipe.StartDrillManager();
  EXPECT_FALSE(std::filesystem::exists(work() / ".drive-c" / "Testcnc.csv"));
  EXPECT_FALSE(std::filesystem::exists(work() / "Test.ini")) << "no settings written";
  EXPECT_TRUE(ExecCommands().empty());
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(DrillingRecipe, ChoosingTheFileStartsFromThePresetAndShowsTheChoice) {
  // With an empty CNCName, the file button opens the chooser on the preset ".\\cam\\*.csv". In the
  // first run, cancelling the chooser leaves that pattern in the field; in the second run, the
  // chosen file is shown and OK writes it.
  WriteWorkFile("Test.ini", "[Tor_Typ1]\r\nCNCName=\r\n");
  Script(R"({"steps": [
    {"dialog": 4024, "actions": [{"click": 4024}, {"expect": 4011, "text": ".\\cam\\*.csv"}, {"cancel": true}]},
    {"dialog": 4024, "actions": [
      {"click": 4024}, {"file": "C:\\QUORVIS\\neu.csv"}, {"expect": 4011, "text": "C:\\QUORVIS\\neu.csv"},
      {"ok": true}]}]})");
  CTarnekBohrungen cancelled;
  EXPECT_FALSE(PrepareDrillingRecipe(cancelled, {46.0, 120.0, 12, 1500.0})) << "no file chosen, then Cancel";
  EXPECT_TRUE(host().Called(4, "title=Bohrprogramm pattern=.\\cam\\*.csv"));
  CTarnekBohrungen chosen;
  EXPECT_TRUE(PrepareDrillingRecipe(chosen, {46.0, 120.0, 12, 1500.0}));
  // "C:\\QUORVIS" maps onto the root of the work directory, which is where the chosen neu.csv
  // appears.
  EXPECT_TRUE(std::filesystem::exists(work() / "neu.csv"));
}

}  // namespace
