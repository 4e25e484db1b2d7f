// Files the user keeps are replaced only whole: a write that fails half way leaves the old file byte for byte.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/file_copy.h"
#include "platform/file_replace.h"
#include "platform/profile.h"
#include "tests/platform/windows_drive.h"
#include "tests/support/file_size_limit.h"

namespace file_replace_test {

namespace fs = std::filesystem;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

class FileReplaceTest : public ::testing::Test {
 protected:
  // Every file of the work folder, so that a new file left behind shows.
  std::vector<std::string> Names() const { return qv::test::SortedNames(drive_.work()); }

  qv::test::WindowsDrive drive_;
};

TEST_F(FileReplaceTest, ReplacesTheWholeFileAndKeepsItsNameAndRights) {
  WriteBytes(drive_.work() / "Liste.TXT", std::string(5000, 'a'));
  fs::permissions(drive_.work() / "Liste.TXT", fs::perms(0640));
  qv::FileReplacement replacement(".\\liste.txt", "w");
  ASSERT_NE(replacement.Stream(), nullptr);
  std::fputs("eins\nzwei\n", replacement.Stream());
  EXPECT_EQ(ReadBytes(drive_.work() / "Liste.TXT"), std::string(5000, 'a'));  // nothing changes before Commit
  ASSERT_TRUE(replacement.Commit());
  EXPECT_EQ(ReadBytes(drive_.work() / "Liste.TXT"), "eins\r\nzwei\r\n");
  EXPECT_EQ(fs::status(drive_.work() / "Liste.TXT").permissions(), fs::perms(0640));
  EXPECT_EQ(Names(), std::vector<std::string>{"Liste.TXT"});

  ASSERT_TRUE(qv::ReplaceFile(".\\neu.bin", std::string("a\nb", 3)));
  EXPECT_EQ(ReadBytes(drive_.work() / "neu.bin"), "a\nb");
}

TEST_F(FileReplaceTest, AWriteThatFailsHalfWayLeavesTheOldFileAsItWas) {
  const std::string old = "[Tor_Typ1]\r\nBreite=1000\r\n" + std::string(3000, 'x');
  WriteBytes(drive_.work() / "Strevo.ini", old);
  {
    qv::test::FileSizeLimit fullDisk(2048);
    errno = 0;
    EXPECT_FALSE(qv::ReplaceFile(".\\Strevo.ini", std::string(10000, 'y')));
    EXPECT_EQ(errno, EFBIG);
    // A writer dropped without Commit changes nothing either.
    qv::FileReplacement dropped(".\\Strevo.ini", "wb");
    std::fputs("z", dropped.Stream());
  }
  EXPECT_EQ(ReadBytes(drive_.work() / "Strevo.ini"), old);
  EXPECT_EQ(Names(), std::vector<std::string>{"Strevo.ini"});

  // The profile functions and the file copy write through it too.
  WriteBytes(drive_.work() / "gross.txt", std::string(8000, 'g'));
  {
    qv::test::FileSizeLimit fullDisk(2048);
    EXPECT_FALSE(WritePrivateProfileStringA("Tor_Typ2", "Breite", std::string(4000, '1').c_str(),
                                            "C:\\QUORVIS\\Strevo.ini"));
  }
  EXPECT_EQ(ReadBytes(drive_.work() / "Strevo.ini"), old);
  {
    qv::test::FileSizeLimit fullDisk(2048);
    EXPECT_FALSE(CopyFileA("C:\\QUORVIS\\gross.txt", "C:\\QUORVIS\\Strevo.ini", FALSE));
  }
  EXPECT_EQ(ReadBytes(drive_.work() / "Strevo.ini"), old);
}

TEST_F(FileReplaceTest, WhatCannotBeReplacedFailsAndKeepsWhatStands) {
  // A folder standing where the file should be.
  fs::create_directory(drive_.work() / "Profile.dat");
  errno = 0;
  EXPECT_FALSE(qv::ReplaceFile(".\\Profile.dat", "neu"));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_TRUE(fs::is_directory(drive_.work() / "Profile.dat"));

  // A link to a full device: written in place, which fails; the link stays.
  fs::create_symlink("/dev/full", drive_.work() / "voll.txt");
  qv::FileReplacement full(".\\voll.txt", "w");
  ASSERT_NE(full.Stream(), nullptr);
  std::fputs("text\n", full.Stream());
  errno = 0;
  EXPECT_FALSE(full.Commit());
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_TRUE(fs::is_symlink(drive_.work() / "voll.txt"));

  // A link to a file: the file it names is replaced, the link stays a link.
  WriteBytes(drive_.work() / "ziel.txt", "alt");
  fs::create_symlink("ziel.txt", drive_.work() / "verweis.txt");
  ASSERT_TRUE(qv::ReplaceFile(".\\verweis.txt", "neu"));
  EXPECT_TRUE(fs::is_symlink(drive_.work() / "verweis.txt"));
  EXPECT_EQ(ReadBytes(drive_.work() / "ziel.txt"), "neu");

  // A missing folder.
  EXPECT_EQ(qv::FileReplacement(".\\fehlt\\x.txt", "w").Stream(), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Profile.dat", "verweis.txt", "voll.txt", "ziel.txt"}));
}

// A read-only file is not replaced, though its folder would let the new file in and rename it over the old one.
// The tests run as root, whom no permission stops: the replacement runs in a child as the user "nobody", whose
// folder and file they are.
TEST_F(FileReplaceTest, AReadOnlyFileIsNotReplacedThoughItsFolderTakesNewFiles) {
  const fs::path file = drive_.work() / "Liste.txt";
  WriteBytes(file, "alt");
  const passwd* user = ::getpwnam("nobody");
  const bool root = ::geteuid() == 0;
  if (root) {
    if (user == nullptr) GTEST_SKIP() << "no user \"nobody\" to replace the file as: as root every file may be written";
    fs::permissions(drive_.work().parent_path(), fs::perms(0755));  // made for root alone
    ASSERT_EQ(::chown(drive_.work().c_str(), user->pw_uid, user->pw_gid), 0);
    ASSERT_EQ(::chown(file.c_str(), user->pw_uid, user->pw_gid), 0);
  }
  fs::permissions(file, fs::perms(0444));
  // What the child ends with.
  enum Outcome { kRefused, kReplaced, kRefusedOtherwise, kNotAsTheUser, kFolderTakesNoFile };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)) {
      ::_exit(kNotAsTheUser);
    }
    if (::access(drive_.work().c_str(), W_OK | X_OK) != 0) ::_exit(kFolderTakesNoFile);
    errno = 0;
    if (qv::ReplaceFile(".\\liste.txt", "neu")) ::_exit(kReplaced);
    ::_exit(errno == EACCES ? kRefused : kRefusedOtherwise);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kRefused)
      << "0 refused, 1 replaced, 2 refused but not for want of permission, 3 not run as the user, 4 the folder takes "
         "no new file";
  EXPECT_EQ(ReadBytes(file), "alt");
  EXPECT_EQ(Names(), std::vector<std::string>{"Liste.txt"});
}

}  // namespace file_replace_test
