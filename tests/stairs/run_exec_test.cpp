// The process runner: working folders, waiting with the message pump and Escape, the time-out, the 16 slots.
#include "stairs/run_exec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/handles.h"
#include "platform/message_queue.h"
#include "platform/programs/process.h"
#include "platform/user_script.h"
#include "tests/support/temp_drive.h"

namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;

class RunExec : public ::testing::Test {
 protected:
  // Each test starts with no script, no started programs, and the probe reachable as probe.exe in
  // C:\, C:\Q and C:\Program Files\Q. The handle count is taken after this setup as the baseline
  // the tests return to.
  RunExec() {
    qv::UserScript::Instance().Reset();
    qv::ClearStartedPrograms();
    qv::SetProgramFolders({fs::path(QV_TEST_PROBE_PROGRAM).parent_path().string()});
    for (const char* folder : {"", "Q", "Program Files/Q"}) {
      fs::create_directories(drive_.root() / folder);
      fs::create_symlink(QV_TEST_PROBE_PROGRAM, drive_.root() / folder / "probe.exe");
    }
    handlesBefore_ = qv::OpenHandleCount();
  }
  // Any program started and never waited for is killed here, so sleeping probes left by a test end
  // with it.
  ~RunExec() override {
    for (const qv::StartedProgram& program : qv::StartedPrograms()) {
      if (program.started && !program.waited) qv::KillProgram(program.processId);
    }
    qv::ClearStartedPrograms();
    qv::UserScript::Instance().Reset();
  }

  // A zero wait returns no value while the process still runs.
  bool StillRuns(const qv::StartedProgram& program) const {
    return !qv::WaitForProgram(program.processId, 0).has_value();
  }

  qv::test::TempDrive drive_;
  std::size_t handlesBefore_ = 0;
};

TEST_F(RunExec, AProgramThatEndsAtOnceGivesTrueAndTheCountComesBack) {
  CRunExec runner;
  ASSERT_TRUE(runner.Run(R"(C:\Q\probe.exe -x)", TRUE, FALSE, FALSE));
  EXPECT_EQ(runner.processCount, 0);
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_) << "the handles of a run that ended are closed";
  // The probe writes "run" and then each argument on its own line to probe.txt in its working
  // folder, so finding the file under Q shows it started there.
  EXPECT_EQ(ReadBytes(drive_.root() / "Q" / "probe.txt"), "run\n-x\n") << "started in the program's folder";
  EXPECT_EQ(qv::StartedPrograms().back().showMode, SW_HIDE);
}

// A quoted program path may hold spaces, and a quoted argument stays one argument with its quotes
// removed. A bare program name runs in C:\.
TEST_F(RunExec, StartsInTheProgramsFolderWithTheArgumentsSplit) {
  struct Case {
    const char* line;
    const char* folder;  // where the program ran, below the drive
    const char* windowsFolder;
    const char* log;
  } cases[] = {
      {R"(C:\Q\probe.exe -x)", "Q", R"(C:\Q)", "run\n-x\n"},
      {R"("C:\Program Files\Q\probe.exe" -x)", "Program Files/Q", R"(C:\Program Files\Q)", "run\n-x\n"},
      {R"(C:\Q\probe.exe "a b" c)", "Q", R"(C:\Q)", "run\na b\nc\n"},
      {R"(probe.exe -EXEC:"CallDll C:\Q\x.dll 201")", "", R"(C:\)", "run\n-EXEC:CallDll C:\\Q\\x.dll 201\n"},
  };
  for (const Case& c : cases) {
    // Q serves two cases, so the previous log is removed to keep each case's file its own.
    fs::remove(drive_.root() / c.folder / "probe.txt");
    CRunExec runner;
    ASSERT_TRUE(runner.Run(c.line, TRUE, TRUE, TRUE)) << c.line;
    EXPECT_EQ(ReadBytes(drive_.root() / c.folder / "probe.txt"), c.log) << c.line;
    EXPECT_EQ(qv::StartedPrograms().back().folder, c.windowsFolder) << c.line;
    EXPECT_EQ(qv::StartedPrograms().back().showMode, SW_SHOWMAXIMIZED);
  }
}

// Escape ends the wait with FALSE and leaves the program running but unregistered. The queue is
// looked at twice, and the posted button-up is dispatched at the first look.
TEST_F(RunExec, EscapeAtTheSecondPumpStopsTheWaitingAndLeavesTheProgramRunning) {
  qv::UserScript::Instance().Load(nlohmann::json::parse(R"({"steps": [{"input": {"key": 27}, "pump": 2}]})"));
  PostMessageA(nullptr, WM_LBUTTONUP, 0, 0);  // some other message of the thread: dispatched at the first pump
  CRunExec runner;
  EXPECT_FALSE(runner.Run(R"(C:\Q\probe.exe --sleep 20000)", TRUE, TRUE, FALSE));
  EXPECT_EQ(runner.processCount, 0);
  EXPECT_EQ(qv::MessageQueueLooks(), 2);
  ASSERT_EQ(qv::DispatchedMessages().size(), 1u) << "the Escape key-down is not passed on";
  EXPECT_EQ(qv::DispatchedMessages()[0].message, WM_LBUTTONUP);
  EXPECT_TRUE(StillRuns(qv::StartedPrograms().back()));
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

// Run gives TRUE because the earlier request does not stop this wait; the one posted message is
// still dispatched while the probe sleeps.
TEST_F(RunExec, AnAbortRequestEndsTheWaitingAfterTheNextMessage) {
  CRunExec runner;
  runner.abortRequest = TRUE;  // cleared as the run starts
  PostMessageA(nullptr, WM_LBUTTONUP, 0, 0);
  ASSERT_TRUE(runner.Run(R"(C:\Q\probe.exe --sleep 250)", TRUE, TRUE, FALSE)) << "nothing asked it to stop";
  EXPECT_EQ(qv::DispatchedMessages().size(), 1u);
}

// Only kMaxProcesses (16) runs get a slot. The seventeenth still starts and Run gives TRUE, but it
// is not registered, and the open handle count returns to the baseline after KillAll.
TEST_F(RunExec, SeventeenRunsWithoutWaitingRegisterSixteenAndKillAllEndsThose) {
  CRunExec runner;
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(runner.Run(R"(C:\Q\probe.exe --sleep 20000)", FALSE, FALSE, FALSE));
  EXPECT_EQ(runner.processCount, CRunExec::kMaxProcesses);
  runner.KillAll();
  EXPECT_EQ(runner.processCount, 0);
  const std::vector<qv::StartedProgram>& started = qv::StartedPrograms();
  ASSERT_EQ(started.size(), 17u);
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(StillRuns(started[i])) << i;
  EXPECT_TRUE(StillRuns(started[16])) << "the seventeenth ran unregistered";
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

TEST_F(RunExec, TheDestructorEndsWhatIsStillRegistered) {
  {
    CRunExec runner;
    ASSERT_TRUE(runner.Run(R"(C:\Q\probe.exe --sleep 20000)", FALSE, FALSE, FALSE));
  }
  EXPECT_FALSE(StillRuns(qv::StartedPrograms().back()));
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

// A time-out that strikes kills the program and gives FALSE with nothing registered. A run that
// ends in time gives TRUE and keeps its slot, unlike the run in the first test.
TEST_F(RunExec, ATimeOutThatStrikesKillsTheProgram) {
  CRunExec runner;
  runner.timeout = 50;
  EXPECT_FALSE(runner.Run(R"(C:\Q\probe.exe --sleep 20000)", FALSE, FALSE, FALSE));
  EXPECT_EQ(runner.processCount, 0);
  EXPECT_FALSE(StillRuns(qv::StartedPrograms().back()));
  runner.timeout = 20000;
  EXPECT_TRUE(runner.Run(R"(C:\Q\probe.exe)", FALSE, FALSE, FALSE)) << "one that ends within the time-out";
  EXPECT_EQ(runner.processCount, 1) << "stays registered";
}

TEST_F(RunExec, AProgramThatCannotBeStartedGivesFalseAndRegistersNothing) {
  CRunExec runner;
  for (const char* line : {R"(C:\Q\missing.exe)", R"(C:\nowhere\probe.exe)", ""}) {
    EXPECT_FALSE(runner.Run(line, TRUE, FALSE, FALSE)) << line;
  }
  EXPECT_EQ(runner.processCount, 0);
}

// 'v' splits at the first occurrence and 'h' at the last. text gets what comes before it, and rest
// the separator with what follows: 'h' with " " gives "a b" and " c". Any other mode, a separator
// not found, or an empty separator gives FALSE and leaves both strings unchanged.
TEST(SplitAtSeparator, SplitsAtTheFirstOrLastOccurrence) {
  struct Case {
    char mode;
    const char* separator;
    BOOL found;
    const char* text;
    const char* rest;
  } cases[] = {
      {'v', " ", TRUE, "a", " b c"},   {'h', " ", TRUE, "a b", " c"},     {'x', " ", FALSE, "a b c", "old"},
      {'v', "b c", TRUE, "a ", "b c"}, {'h', "b c", TRUE, "a ", "b c"},   {'v', "z", FALSE, "a b c", "old"},
      {'h', "", FALSE, "a b c", "old"},
  };
  for (const Case& c : cases) {
    CString text = "a b c";
    CString rest = "old";
    EXPECT_EQ(SplitAtSeparator(text, rest, c.separator, c.mode), c.found) << c.mode << c.separator;
    EXPECT_EQ(text, c.text) << c.mode << c.separator;
    EXPECT_EQ(rest, c.rest) << c.mode << c.separator;
  }
}

}  // namespace
