// Ruvarodazizoru.dll loaded by the stand-in host: the usage box, the numbers that do nothing, and "101", which
// raises an open basket window or starts the basket program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/outside_windows.h"
#include "platform/programs/process.h"
#include "tests/support/e2e_host.h"
#include "tests/support/no_leak_check_in_programs.h"
#include "tests/support/process_leftovers.h"

namespace qv::test {
namespace ruvarodazizoru_dispatch_test {
namespace {

constexpr const char* kLibrary = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll";

class RuvarodazizoruDispatch : public E2eHostTest {
 protected:
  RuvarodazizoruDispatch() {
    ClearMessageBoxes();
    ClearStartedPrograms();
    ClearOutsideWindowCalls();
    Events().Clear();
  }
};

TEST_F(RuvarodazizoruDispatch, WithoutAParameterTheUsageBoxExactly) {
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary), 0);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text,
            "Aufrufparameter für DLL:\n\n100= Bauteileverwaltung\n101= Warenkorb starten\n"
            "102= selektierte Baugruppe aus Warenkorb einfügen\n103= DB Info abgleichen\n\nAufruf:\n"
            "CallDll <Pfad>\\Ruvarodazizoru.DLL <Parameter>\n");
  EXPECT_EQ(MessageBoxes()[0].type, static_cast<UINT>(MB_OK));
}

TEST_F(RuvarodazizoruDispatch, OtherNumbersDoNothing) {
  for (const char* parameter : {"104", "100 ", "0100"}) {
    EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " \"" + parameter + "\""), 0) << parameter;
  }
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_TRUE(StartedPrograms().empty());
}

TEST_F(RuvarodazizoruDispatch, BasketWithoutItsWindowIsStarted) {
  host().Execute(std::string("CallDll ") + kLibrary + " 101");
  ASSERT_EQ(StartedPrograms().size(), 1u);
  EXPECT_EQ(StartedPrograms()[0].program, ".\\kelvrin\\warenkorb.exe");
  EXPECT_EQ(StartedPrograms()[0].arguments, (std::vector<std::string>{"_spawnl", "two"}));
  EXPECT_TRUE(StartedPrograms()[0].started);
  WaitForPrograms();
  EXPECT_EQ(ReadWorkFile("kelvrin/warenkorb.txt"), "_spawnl|two\r\n");
}

// A day of the basket program started and never waited for: once the programs have ended, nothing of them is left in
// the host, however long it runs on: no process, no descriptor, no thread.
TEST_F(RuvarodazizoruDispatch, ADayOfBasketStartsLeavesNothingOnceTheyHaveEnded) {
  constexpr std::size_t kStarts = 100;
  // The library loaded and its first start over before the count: the descriptors it keeps are the host's own. The
  // threads are those the host had before any program.
  const std::size_t threads = Holdings().threads;
  host().Execute(std::string("CallDll ") + kLibrary + " 101");
  WaitForPrograms();
  ProcessHoldings before = Holdings();
  before.threads = threads;
  const NoLeakCheckInPrograms quicker;
  for (std::size_t i = 1; i < kStarts; ++i) host().Execute(std::string("CallDll ") + kLibrary + " 101");
  const ProcessHoldings after = HoldingsSettledTo(before);
  EXPECT_EQ(after, before) << Described(after) << " against " << Described(before);
  ASSERT_EQ(StartedPrograms().size(), kStarts);
  for (const StartedProgram& program : StartedPrograms()) EXPECT_TRUE(program.started);
  const std::string recorded = ReadWorkFile("kelvrin/warenkorb.txt");
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), '\n'), static_cast<long>(kStarts)) << recorded;
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(RuvarodazizoruDispatch, ABasketProgramThatCannotBeStartedIsSaid) {
  std::filesystem::remove(work() / "kelvrin" / "warenkorb.exe");
  host().Execute(std::string("CallDll ") + kLibrary + " 101");
  ASSERT_EQ(StartedPrograms().size(), 1u);
  EXPECT_FALSE(StartedPrograms()[0].started);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Das Programm \".\\kelvrin\\warenkorb.exe\" kann nicht gestartet werden.");
}

TEST_F(RuvarodazizoruDispatch, TheShippedDataListsTheLastMakersClassWithItsPreview) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [
      {"expect": 15001, "rows": 3}, {"expect": 15002, "text": "Handlaufhalter"},
      {"expect": 15022, "text": "C:\\QUORVIS\\Mac\\handlaufhalter.mac"},
      {"choose": 15036, "entry": "Nordblech"}, {"expect": 15001, "rows": 1}, {"expect": 15008, "text": "Winkel"},
      {"click": 15024}, {"dialog": 15003, "actions": [{"cancel": true}]}]}]})");
  host().Execute(std::string("CallDll ") + kLibrary + " 100");
  EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes()[0].text;
  EXPECT_NE(Events().ToUtf8Text().find("dialog closed: Baugruppendatenbank -> Cancel"), std::string::npos)
      << Events().ToUtf8Text();
}

// qvhost with "outside.ini" naming the basket's window: the window is raised, nothing is started.
TEST(RuvarodazizoruQvhost, OpenBasketWindowIsRaisedAndNothingStarted) {
  TempFolder folder;
  const std::filesystem::path work = folder.path() / "work";
  WriteBytes(work / "outside.ini", "[Windows]\r\nTitles=Tabellen, Baugruppenkorb\r\n");
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.string() +
                              R"(' -EXEC:"CallDll C:\QUORVIS\kelvrin\Ruvarodazizoru.dll 101" > ')" +
                              (folder.path() / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string out = ReadBytes(folder.path() / "out.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  const auto enabled = out.find("EnableWindow Baugruppenkorb 1");
  const auto shown = out.find("ShowWindow Baugruppenkorb 1");
  const auto raised = out.find("BringWindowToTop Baugruppenkorb");
  EXPECT_NE(enabled, std::string::npos) << out;
  EXPECT_LT(enabled, shown) << out;
  EXPECT_LT(shown, raised) << out;
  EXPECT_EQ(out.find("warenkorb.exe"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(work / "kelvrin" / "warenkorb.txt"));
}

}  // namespace
}  // namespace ruvarodazizoru_dispatch_test
}  // namespace qv::test
