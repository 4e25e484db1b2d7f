// The temporary folder and unique temporary files of the path world.
#include "platform/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/platform/windows_drive.h"

namespace {

TEST(TempFiles, FolderIsMadeAndNamesAreNewFilesEachTime) {
  qv::test::WindowsDrive drive;
  char folder[kMaxPath] = {};
  // GetTempPathA returns the length it copied, not counting the terminating zero: 16 characters
  // for C:\WINDOWS\TEMP\.
  ASSERT_EQ(GetTempPathA(kMaxPath, folder), std::string("C:\\WINDOWS\\TEMP\\").size());
  EXPECT_STREQ(folder, "C:\\WINDOWS\\TEMP\\");
  // Asking for the path is enough to make the TEMP folder exist on the mapped drive.
  EXPECT_TRUE(std::filesystem::is_directory(drive.drive() / "WINDOWS" / "TEMP"));

  std::set<std::string> names;
  for (int i = 0; i < 3; ++i) {
    char name[kMaxPath] = {};
    // A number of 0 asks for a fresh name and a newly created file. Only the first three
    // characters of the prefix enter the name, so "symbol" gives "sym".
    ASSERT_NE(GetTempFileNameA(folder, "symbol", 0, name), 0u);
    const std::string text = name;
    EXPECT_EQ(text.rfind("C:\\WINDOWS\\TEMP\\sym", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 4), ".TMP");
    EXPECT_TRUE(std::filesystem::is_regular_file(qv::MapToFileSystem(text))) << "created empty, exclusively";
    names.insert(text);
  }
  // Three distinct names show that no number was handed out twice while the earlier files still
  // existed.
  EXPECT_EQ(names.size(), 3u);
  EXPECT_TRUE(DeleteFileA(names.begin()->c_str()));
  // The second delete fails because the first one removed the file.
  EXPECT_FALSE(DeleteFileA(names.begin()->c_str()));
}

TEST(TempFiles, NameTakenByAnotherFileIsPassedOver) {
  qv::test::WindowsDrive drive;
  char name[kMaxPath] = {};
  const UINT first = GetTempFileNameA("C:\\WINDOWS", "q", 0, name);
  ASSERT_NE(first, 0u);
  // The next number's file exists already: it is not handed out again.
  char next[kMaxPath] = {};
  // A nonzero number only forms the name: the call returns that same number and creates no file,
  // as the next line checks.
  ASSERT_EQ(GetTempFileNameA("C:\\WINDOWS", "q", first + 1, next), first + 1) << "a given number only forms the name";
  EXPECT_FALSE(std::filesystem::exists(qv::MapToFileSystem(next)));
  // The file is created under the mapped path so that the counter meets a name that is already
  // taken.
  std::filesystem::create_directories(drive.drive() / "WINDOWS");
  { std::FILE* f = std::fopen(qv::MapToFileSystem(next).c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  char again[kMaxPath] = {};
  ASSERT_NE(GetTempFileNameA("C:\\WINDOWS", "q", 0, again), 0u);
  EXPECT_STRNE(again, next);
  EXPECT_STRNE(again, name);
}

TEST(TempFiles, ShortBufferGetsTheNeededSize) {
  qv::test::WindowsDrive drive;
  char small[4] = {};
  // A 4-byte buffer is too short, so the call returns the size needed including the terminator
  // (17) and leaves the buffer empty.
  EXPECT_EQ(GetTempPathA(sizeof small, small), std::string("C:\\WINDOWS\\TEMP\\").size() + 1);
  EXPECT_STREQ(small, "");
}

}  // namespace
