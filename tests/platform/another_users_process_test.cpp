// A live process of another user is never taken for ended: asked whether it runs, the system refuses this user the
// answer (EPERM) instead of saying there is no such process. Root is never refused, so the run that takes the names
// runs as nobody (65534) in a child of the test, while the test's own process, root, holds them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/file_replace.h"
#include "platform/own_file_names.h"
#include "platform/process_owner.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_drive.h"

namespace another_users_process_test {
namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// What a run holds while it runs as root: a new file beside "Strevo.ini" not yet named
// (".Strevo.ini~<system>-<pid>-<n>"), and the claim of "plan.DAT" with the file it recorded under that name (the
// claim's lock let go: its claimant ended, and its process id is now the live root process's). Nobody's run replaces
// "Strevo.ini" and takes its own names beside "plan.prt": both stay, and the run takes the next name.
TEST(LiveProcessOfAnotherUser, WhatItHoldsStaysWhenThisUsersRunTakesTheNames) {
  const qv::test::TempDrive drive;
  if (const std::string why = qv::test::WhyNoOtherUser(kNobody, kNoGroup, drive.root().string()); !why.empty()) {
    GTEST_SKIP() << why;
  }
  const fs::path prt = drive.root() / "prt";
  fs::create_directories(prt);
  WriteBytes(prt / "plan.prt", "drawing");
  WriteBytes(prt / "Strevo.ini", "[A]\r\nx=1\r\n");
  const pid_t holder = getpid();
  const std::string beside = ".Strevo.ini~" + qv::SystemTag() + "-" + std::to_string(holder) + "-1";
  WriteBytes(prt / beside, "[A]\r\nx=");

  // The claimant: makes its name, writes and records its file, and ends without letting go.
  const pid_t claimant = fork();
  if (claimant == 0) {
    qv::OwnFileNames names("C:\\prt\\plan.prt", {"DAT"});
    WriteBytes(prt / "plan.DAT", "the holder's");
    _exit(names.Name(0) == "C:\\prt\\plan.DAT" && names.Record(0) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(claimant, &status, 0), claimant);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const fs::path lock = prt / ".PLAN.DAT.claim";
  const std::string claim = ReadBytes(lock);
  const std::string ended = qv::SystemTag() + " " + std::to_string(claimant) + "\n";
  ASSERT_EQ(claim.rfind(ended, 0), 0u) << claim;
  WriteBytes(lock, qv::SystemTag() + " " + std::to_string(holder) + "\n" + claim.substr(ended.size()));
  // Nobody reaches the folder, may make and remove names in it, and owns the file it replaces.
  ASSERT_EQ(chmod(drive.root().c_str(), 0755), 0);
  ASSERT_EQ(chown(prt.c_str(), kNobody, kNoGroup), 0);
  ASSERT_EQ(chown((prt / "Strevo.ini").c_str(), kNobody, kNoGroup), 0);

  const pid_t run = fork();
  if (run == 0) {
    if (!qv::test::BecomeUser(kNobody, kNoGroup)) _exit(3);
    if (access(prt.c_str(), W_OK | X_OK) != 0) _exit(4);
    if (!qv::ReplaceFile("C:\\prt\\Strevo.ini", "[A]\r\nx=2\r\n")) _exit(1);
    const qv::OwnFileNames names("C:\\prt\\plan.prt", {"DAT"});
    _exit(names.Name(0) == "C:\\prt\\plan.prt.DAT" ? 0 : 2);
  }
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "the temporary folder " << prt << " is out of nobody's reach";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the replacement failed, 2: the run took the name of the recorded file, "
                                       "3: it could not become nobody";
  EXPECT_EQ(ReadBytes(prt / "Strevo.ini"), "[A]\r\nx=2\r\n");
  EXPECT_TRUE(fs::exists(prt / beside)) << "the live process's new file stays";
  EXPECT_EQ(ReadBytes(prt / "plan.DAT"), "the holder's") << "the file its claim recorded stays";
}

}  // namespace
}  // namespace another_users_process_test
