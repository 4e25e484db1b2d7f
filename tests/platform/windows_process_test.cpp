// The Windows process functions on the program starter: start in a folder, wait, exit codes, termination, handles.
#include "platform/programs/windows_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_log.h"
#include "platform/programs/process.h"
#include "platform/programs/program_watcher.h"
#include "platform/short_path.h"
#include "tests/support/no_leak_check_in_programs.h"
#include "tests/support/process_leftovers.h"
#include "tests/support/reaping_host.h"
#include "tests/support/temp_drive.h"

namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;

// Each test takes both ways a program is started: as the host's own child, where the system keeps a reaped
// process's exit code for its descriptor, and through the platform's starter, as on a system that does not.
enum class StartWay { kOwnChild, kThroughStarter };

std::string WayName(const ::testing::TestParamInfo<StartWay>& way) {
  return way.param == StartWay::kOwnChild ? "OwnChild" : "ThroughStarter";
}

class WindowsProcess : public ::testing::TestWithParam<StartWay> {
 protected:
  WindowsProcess() {
    qv::StartThroughStarterAlways(GetParam() == StartWay::kThroughStarter);
    qv::ClearStartedPrograms();
    qv::SetProgramFolders({fs::path(QV_TEST_PROBE_PROGRAM).parent_path().string()});
    for (const char* folder : {"Q", "Program Files/Q"}) {
      fs::create_directories(drive_.root() / folder);
      fs::create_symlink(QV_TEST_PROBE_PROGRAM, drive_.root() / folder / "probe.exe");
    }
    handlesBefore_ = qv::OpenHandleCount();
  }
  ~WindowsProcess() override {
    qv::ClearStartedPrograms();
    qv::StartThroughStarterAlways(false);
  }
  void SetUp() override {
    if (!qv::ProgramsStartAsOwnChildren() && GetParam() == StartWay::kOwnChild) {
      GTEST_SKIP() << "this system keeps no exit code of a reaped process for its descriptor (Linux before 6.15): "
                      "every program starts through the starter";
    }
  }

  BOOL Start(std::string line, const char* folder, PROCESS_INFORMATION& info, WORD show = SW_HIDE) {
    STARTUPINFOA start;
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = show;
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, folder, &start,
                          &info);
  }
  std::string Probe(const std::string& folder) const { return ReadBytes(drive_.root() / folder / "probe.txt"); }

  qv::test::TempDrive drive_;
  std::size_t handlesBefore_ = 0;
  // The probe is started many times for what the host keeps of it.
  const qv::test::NoLeakCheckInPrograms quicker_;
};

TEST_P(WindowsProcess, RunsInTheGivenFolderWithTheLineSplitAndIsRecorded) {
  PROCESS_INFORMATION info;
  ASSERT_TRUE(Start(R"("C:\Program Files\Q\probe.exe" "a b" c --exit 3)", R"(C:\Program Files\Q)", info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 3u);
  EXPECT_EQ(Probe("Program Files/Q"), "run\na b\nc\n--exit\n3\n");
  const qv::StartedProgram& record = qv::StartedPrograms().back();
  EXPECT_TRUE(record.started);
  EXPECT_EQ(record.folder, R"(C:\Program Files\Q)");
  EXPECT_EQ(record.showMode, SW_HIDE);

  EXPECT_TRUE(CloseHandle(info.hThread));
  EXPECT_TRUE(CloseHandle(info.hProcess));
  EXPECT_FALSE(CloseHandle(info.hProcess)) << "closed once";
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

TEST_P(WindowsProcess, WithoutAFolderRunsInTheCurrentDirectoryAndTakesExeForAMissingExtension) {
  PROCESS_INFORMATION info;
  ASSERT_TRUE(Start(R"(C:\Q\probe -x)", nullptr, info));
  EXPECT_EQ(WaitForSingleObject(info.hThread, INFINITE), WAIT_OBJECT_0) << "the thread's handle ends with it";
  EXPECT_EQ(ReadBytes(drive_.root() / "probe.txt"), "run\n-x\n");
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
}

TEST_P(WindowsProcess, AProgramOutsideTheProgramFoldersOrAMissingFolderIsNotStarted) {
  fs::create_directories(drive_.root() / "X");
  fs::copy_file(QV_TEST_PROBE_PROGRAM, drive_.root() / "X" / "probe.exe");
  fs::permissions(drive_.root() / "X" / "probe.exe", fs::perms::owner_exec, fs::perm_options::add);
  struct Case {
    const char* line;
    const char* folder;
  } cases[] = {{R"(C:\X\probe.exe)", nullptr}, {R"(C:\Q\missing.exe)", nullptr}, {R"(C:\Q\probe.exe)", R"(C:\nowhere)"}};
  for (const Case& c : cases) {
    PROCESS_INFORMATION info;
    EXPECT_FALSE(Start(c.line, c.folder, info)) << c.line;
    EXPECT_EQ(info.hProcess, nullptr);
    EXPECT_FALSE(qv::StartedPrograms().back().started) << c.line;
  }
  EXPECT_FALSE(fs::exists(drive_.root() / "X" / "probe.txt"));
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

TEST_P(WindowsProcess, ATimedOutWaitLeavesItRunningUntilTerminated) {
  PROCESS_INFORMATION info;
  ASSERT_TRUE(Start(R"(C:\Q\probe.exe --sleep 20000)", nullptr, info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 20), WAIT_TIMEOUT);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_TRUE(TerminateProcess(info.hProcess, static_cast<UINT>(-1)));
  EXPECT_FALSE(TerminateProcess(info.hProcess, 0)) << "ended already";
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 0xFFFFFFFFu);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_FAILED);
}

// Wherever the host has its children reaped for it (the system, for SIGCHLD ignored or SA_NOCLDWAIT, or a handler of
// its own), a started program's end is known as in a plain host: the code it ended with, and a program ended at once
// when terminated, with the code given.
TEST_P(WindowsProcess, AProgramsEndIsKnownHoweverTheHostsChildrenAreReaped) {
  const std::optional<qv::test::ChildReaping> hosts[] = {std::nullopt, qv::test::ChildReaping::kIgnored,
                                                         qv::test::ChildReaping::kNoChildWait,
                                                         qv::test::ChildReaping::kHandlerReapsAll};
  struct Case {
    const char* arguments;
    bool terminated;
    DWORD code;
  } cases[] = {{"--exit 0", false, 0}, {"--exit 2", false, 2}, {"--sleep 20000", true, 7}};
  for (const std::optional<qv::test::ChildReaping>& host : hosts) {
    const char* name = host ? qv::test::ReapingName(*host) : "a plain host";
    std::optional<qv::test::ReapingHost> reaping;
    if (host) reaping.emplace(*host);
    for (const Case& c : cases) {
      PROCESS_INFORMATION info;
      ASSERT_TRUE(Start(std::string(R"(C:\Q\probe.exe )") + c.arguments, nullptr, info)) << name;
      if (c.terminated) {
        EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_TIMEOUT) << name;
        EXPECT_TRUE(TerminateProcess(info.hProcess, c.code)) << name;
      }
      EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0) << name;
      DWORD code = STILL_ACTIVE;
      ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code)) << name;
      EXPECT_EQ(code, c.code) << name << ": " << c.arguments;
      EXPECT_EQ(qv::StartedPrograms().back().exitCode, c.terminated ? -1 : static_cast<int>(c.code))
          << name << ": " << c.arguments;
      CloseHandle(info.hThread);
      CloseHandle(info.hProcess);
    }
  }
}

// A day of programs started and never waited for, in a plain host and in hosts that have their children reaped for
// them: once the programs have ended, nothing of them is left in the host (no process, descriptor or thread), and
// each one's exit code is still given long after its end; a program ended long ago is not terminated.
TEST_P(WindowsProcess, EndedProgramsLeaveNothingButTheirExitCodes) {
  const std::optional<qv::test::ChildReaping> hosts[] = {std::nullopt, qv::test::ChildReaping::kIgnored,
                                                         qv::test::ChildReaping::kNoChildWait,
                                                         qv::test::ChildReaping::kHandlerReapsAll};
  constexpr int kStartsPerHost = 10;
  const qv::test::ProcessHoldings before = qv::test::Holdings();
  for (const std::optional<qv::test::ChildReaping>& host : hosts) {
    const char* name = host ? qv::test::ReapingName(*host) : "a plain host";
    std::optional<qv::test::ReapingHost> reaping;
    if (host) reaping.emplace(*host);
    std::vector<PROCESS_INFORMATION> started(kStartsPerHost);
    for (int i = 0; i < kStartsPerHost; ++i) {
      ASSERT_TRUE(Start(R"(C:\Q\probe.exe --exit )" + std::to_string(i % 7), nullptr, started[i])) << name;
    }
    const qv::test::ProcessHoldings after = qv::test::HoldingsSettledTo(before);
    EXPECT_EQ(after, before) << name << ": " << qv::test::Described(after) << " against "
                             << qv::test::Described(before);
    for (int i = 0; i < kStartsPerHost; ++i) {
      DWORD code = STILL_ACTIVE;
      ASSERT_TRUE(GetExitCodeProcess(started[i].hProcess, &code)) << name;
      EXPECT_EQ(code, static_cast<DWORD>(i % 7)) << name << ": start " << i;
      EXPECT_FALSE(TerminateProcess(started[i].hProcess, 9)) << name << ": start " << i;
      CloseHandle(started[i].hThread);
      CloseHandle(started[i].hProcess);
    }
  }
}

// What a program writes on its standard output goes into the log, a line an event under the program's name, its
// UTF-8 read as the suite's text. A program that writes without end does not wait on the host: it ends, the first
// MiB of it is kept and the rest is counted.
TEST_P(WindowsProcess, WhatAProgramWritesGoesIntoTheLog) {
  qv::Events().Clear();
  PROCESS_INFORMATION said, flood;
  ASSERT_TRUE(Start("C:\\Q\\probe.exe --say gr\xC3\xBC\xC3\x9F --say \"two words\"", nullptr, said));
  EXPECT_EQ(WaitForSingleObject(said.hProcess, INFINITE), WAIT_OBJECT_0);
  ASSERT_EQ(qv::Events().All().size(), 3u) << qv::Events().ToUtf8Text();
  EXPECT_EQ(qv::Events().All()[1].kind, "probe.exe");
  EXPECT_EQ(qv::Events().All()[1].text, "gr\xFC\xDF");
  EXPECT_EQ(qv::Events().All()[2].text, "two words");

  constexpr long kFlood = 3000000;
  qv::Events().Clear();
  ASSERT_TRUE(Start("C:\\Q\\probe.exe --flood " + std::to_string(kFlood), nullptr, flood));
  EXPECT_EQ(WaitForSingleObject(flood.hProcess, INFINITE), WAIT_OBJECT_0);
  std::size_t kept = 0;
  for (const qv::Event& event : qv::Events().All()) kept += event.kind == "probe.exe" ? event.text.size() + 1 : 0;
  ASSERT_FALSE(qv::Events().All().empty());
  const qv::Event& last = qv::Events().All().back();
  EXPECT_EQ(last.text, "(" + std::to_string(kFlood - (1 << 20)) + " bytes more were not kept)");
  // The first MiB, where a line cut there ends as a line of its own.
  kept -= last.text.size() + 1;
  EXPECT_GE(kept, static_cast<std::size_t>(1 << 20));
  EXPECT_LE(kept, static_cast<std::size_t>(1 << 20) + 1);
  for (PROCESS_INFORMATION* info : {&said, &flood}) {
    CloseHandle(info->hThread);
    CloseHandle(info->hProcess);
  }
}

// A host whose thread blocks signals (to take them in another thread), that ignores some and keeps many files open
// without close-on-exec: the program it starts begins as a fresh process, with no signal blocked or ignored and none
// of the host's descriptors, its standard streams included, as it reads itself; the host's state stays as it was.
TEST_P(WindowsProcess, AStartedProgramBeginsFreshWhateverTheHostHolds) {
  constexpr int kHostFiles = 1100;
  struct rlimit limit {};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_cur < kHostFiles + 64) {
    if (limit.rlim_max < kHostFiles + 64) GTEST_SKIP() << "the host may not open " << kHostFiles << " files here";
    struct rlimit raised = limit;
    raised.rlim_cur = kHostFiles + 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
  }
  std::vector<int> files;
  for (int i = 0; i < kHostFiles; ++i) files.push_back(open("/dev/null", O_RDONLY));
  sigset_t blocked, before;
  sigemptyset(&blocked);
  for (const int signal : {SIGCHLD, SIGTERM, SIGALRM}) sigaddset(&blocked, signal);
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
  struct sigaction ignore {}, hupBefore {}, usr1Before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &hupBefore);
  sigaction(SIGUSR1, &ignore, &usr1Before);

  PROCESS_INFORMATION info;
  const bool started = Start(R"(C:\Q\probe.exe --state)", nullptr, info);
  const DWORD ended = started ? WaitForSingleObject(info.hProcess, INFINITE) : WAIT_FAILED;

  sigset_t after;
  pthread_sigmask(SIG_SETMASK, &before, &after);
  struct sigaction hup {};
  sigaction(SIGHUP, &hupBefore, &hup);
  sigaction(SIGUSR1, &usr1Before, nullptr);
  for (const int file : files) close(file);
  setrlimit(RLIMIT_NOFILE, &limit);
  ASSERT_TRUE(started);
  EXPECT_EQ(ended, WAIT_OBJECT_0);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);

  // Its own standard streams, whatever the host's are: an empty input, and an output the host takes.
  EXPECT_EQ(ReadBytes(drive_.root() / "probe.txt"),
            "run\n--state\nSigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\ndescriptors: 0 1 2\n");
  EXPECT_EQ(sigismember(&after, SIGTERM), 1) << "the host's own mask is its own";
  EXPECT_EQ(hup.sa_handler, SIG_IGN) << "the host's own dispositions are its own";
}

INSTANTIATE_TEST_SUITE_P(BothWays, WindowsProcess, ::testing::Values(StartWay::kOwnChild, StartWay::kThroughStarter),
                         WayName);

TEST(ShortPath, IsThePathAsItIs) {
  char buffer[64];
  EXPECT_EQ(GetShortPathNameA(R"(C:\Program Files\Gradivo\Gradivo.exe)", buffer, sizeof buffer), 36u);
  EXPECT_STREQ(buffer, R"(C:\Program Files\Gradivo\Gradivo.exe)");
  char small[8];
  EXPECT_EQ(GetShortPathNameA(R"(C:\Program Files)", small, sizeof small), 17u) << "the size needed";
}

}  // namespace
