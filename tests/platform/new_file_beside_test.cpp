// A new file beside the file it is to become, named only when whole, and what dead runs left beside a file: removed
// by the next run that writes it, and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_copy.h"
#include "platform/file_replace.h"
#include "platform/new_file_beside.h"
#include "platform/process_owner.h"
#include "platform/profile.h"
#include "tests/platform/windows_drive.h"

namespace new_file_beside_test {
namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

class NewFileBesideTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const { return qv::test::SortedNames(drive_.work()); }

  qv::test::WindowsDrive drive_;
};

// Beside the file, what an ended process of this system left under the suite's name goes (a new file of the file, and
// a new file of one of its new files); a live process's, this process's, another file's, and a name of any other form
// stay: an older version's name without its system, a name of another workstation or namespace (its process id is
// one that does not run here, which says nothing of the process that made it there), a folder or link of the name.
TEST_F(NewFileBesideTest, WhatADeadRunLeftBesideTheFileGoesAndNothingElse) {
  const std::string here = qv::SystemTag();
  const std::string elsewhere = here == "0123456789abcdef" ? "fedcba9876543210" : "0123456789abcdef";
  const std::string dead = here + "-" + std::to_string(EndedProcess());
  const std::string live = here + "-" + std::to_string(getppid());
  const std::string own = here + "-" + std::to_string(getpid());
  const std::string deadPid = std::to_string(EndedProcess());
  const fs::path work = drive_.work();
  WriteBytes(work / "Strevo.ini", "[A]\r\nx=1\r\n");
  const std::vector<std::string> names = {
      ".Strevo.ini~" + dead + "-1", "..Strevo.ini~" + dead + "-2~" + dead + "-3",
      // another process's, one of this process, another file's
      ".Strevo.ini~" + live + "-4", ".Strevo.ini~" + own + "-5", ".Kelvrin.ini~" + dead + "-6",
      // an older version's, another workstation's
      ".Strevo.ini~" + deadPid + "-12", ".Strevo.ini~" + elsewhere + "-" + deadPid + "-13",
      // names of other forms
      ".Strevo.ini~", ".Strevo.ini~" + dead, ".Strevo.ini~" + dead + "-x", "Strevo.ini~" + dead + "-7",
      ".Strevo.ini~" + dead + "-8.bak", ".Strevo.ini~" + here.substr(1) + "-" + deadPid + "-14", "Strevo.ini.bak"};
  for (const std::string& name : names) WriteBytes(work / name, "x");
  fs::create_directory(work / (".Strevo.ini~" + dead + "-9"));
  fs::create_symlink(work / "Strevo.ini", work / (".Strevo.ini~" + dead + "-10"));
  const std::vector<std::string> before = Names();

  ASSERT_TRUE(qv::ReplaceFile(".\\Strevo.ini", "[A]\r\nx=2\r\n"));
  EXPECT_EQ(ReadBytes(work / "Strevo.ini"), "[A]\r\nx=2\r\n");
  std::vector<std::string> expected;
  for (const std::string& name : before) {
    if (name != ".Strevo.ini~" + dead + "-1" && name != "..Strevo.ini~" + dead + "-2~" + dead + "-3") {
      expected.push_back(name);
    }
  }
  EXPECT_EQ(Names(), expected);

  // Once a process: what is left beside the file later is no dead run's.
  WriteBytes(work / (".Strevo.ini~" + dead + "-11"), "x");
  ASSERT_TRUE(qv::ReplaceFile(".\\Strevo.ini", "[A]\r\nx=3\r\n"));
  EXPECT_TRUE(fs::exists(work / (".Strevo.ini~" + dead + "-11")));
  EXPECT_EQ(qv::RemoveLeftNewFiles((work / "Strevo.ini").string()), 1);
}

TEST_F(NewFileBesideTest, TheFileHasItsNameOnlyWhenWhole) {
  const fs::path work = drive_.work();
  WriteBytes(work / "Vorlage.trc", "[Dateiinfo]\r\nClient=0\r\n");
  {
    qv::NewFileBeside project("C:\\QUORVIS\\1.trc");
    ASSERT_FALSE(project.Path().empty());
    ASSERT_TRUE(CopyFileA("C:\\QUORVIS\\Vorlage.trc", project.Path().c_str(), FALSE));
    ASSERT_TRUE(WritePrivateProfileStringA("Dateiinfo", "Client", "1", project.Path().c_str()));
    EXPECT_FALSE(fs::exists(work / "1.trc"));
    ASSERT_TRUE(project.Name());
  }
  EXPECT_EQ(ReadBytes(work / "1.trc"), "[Dateiinfo]\r\nClient=1\r\n");
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\1.trc", "Dateiinfo", "Client", "?"), "1");
  {
    qv::NewFileBeside dropped("C:\\QUORVIS\\2.trc");
    ASSERT_FALSE(dropped.Path().empty());
    ASSERT_TRUE(WritePrivateProfileStringA("Dateiinfo", "Client", "1", dropped.Path().c_str()));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"1.trc", "Vorlage.trc"}));
}

}  // namespace
}  // namespace new_file_beside_test
