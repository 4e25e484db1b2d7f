// The Windows process functions on the program starter: start in a folder, wait, exit codes, termination, handles.
#include "platform/windows_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/process.h"
#include "platform/short_path.h"
#include "tests/support/temp_drive.h"

namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;

class WindowsProcess : public ::testing::Test {
 protected:
  WindowsProcess() {
    qv::ClearStartedPrograms();
    qv::SetProgramFolders({fs::path(QV_TEST_PROBE_PROGRAM).parent_path().string()});
    for (const char* folder : {"Q", "Program Files/Q"}) {
      fs::create_directories(drive_.root() / folder);
      fs::create_symlink(QV_TEST_PROBE_PROGRAM, drive_.root() / folder / "probe.exe");
    }
    handlesBefore_ = qv::OpenHandleCount();
  }
  ~WindowsProcess() override { qv::ClearStartedPrograms(); }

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
};

TEST_F(WindowsProcess, RunsInTheGivenFolderWithTheLineSplitAndIsRecorded) {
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

TEST_F(WindowsProcess, WithoutAFolderRunsInTheCurrentDirectoryAndTakesExeForAMissingExtension) {
  PROCESS_INFORMATION info;
  ASSERT_TRUE(Start(R"(C:\Q\probe -x)", nullptr, info));
  EXPECT_EQ(WaitForSingleObject(info.hThread, INFINITE), WAIT_OBJECT_0) << "the thread's handle ends with it";
  EXPECT_EQ(ReadBytes(drive_.root() / "probe.txt"), "run\n-x\n");
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
}

TEST_F(WindowsProcess, AProgramOutsideTheProgramFoldersOrAMissingFolderIsNotStarted) {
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

TEST_F(WindowsProcess, ATimedOutWaitLeavesItRunningUntilTerminated) {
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

TEST(ShortPath, IsThePathAsItIs) {
  char buffer[64];
  EXPECT_EQ(GetShortPathNameA(R"(C:\Program Files\Gradivo\Gradivo.exe)", buffer, sizeof buffer), 36u);
  EXPECT_STREQ(buffer, R"(C:\Program Files\Gradivo\Gradivo.exe)");
  char small[8];
  EXPECT_EQ(GetShortPathNameA(R"(C:\Program Files)", small, sizeof small), 17u) << "the size needed";
}

}  // namespace
