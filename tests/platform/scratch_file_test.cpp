// A work file kept open and given one content after another.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/scratch_file.h"
#include "tests/platform/windows_drive.h"

namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

// The fixture's drive backs the ".\" paths with its work folder.
class ScratchFileTest : public ::testing::Test {
 protected:
  qv::test::WindowsDrive drive_;
};

TEST_F(ScratchFileTest, EachContentIsTheWholeFile) {
  WriteBytes(drive_.work() / "Arbeit.tmp", "was vorher war, lang");
  qv::ScratchFile file;
  EXPECT_FALSE(file.Replace("x")) << "not open";
  // Open keeps the existing content; only a Replace changes it.
  ASSERT_TRUE(file.Open(".\\Arbeit.tmp"));
  EXPECT_EQ(ReadBytes(drive_.work() / "Arbeit.tmp"), "was vorher war, lang") << "opening keeps the content";
  // An empty content, a shorter one after a longer one and a repeat are included, so each Replace
  // must leave exactly its bytes, with nothing of an earlier longer content left over.
  for (const std::string bytes :
       {"eins\r\nzwei\r\n", "3\r\n", "", "vier und f\xFC" "nf\r\n", "vier und f\xFC" "nf\r\n", "sechs\r\n"}) {
    ASSERT_TRUE(file.Replace(bytes));
    EXPECT_EQ(ReadBytes(drive_.work() / "Arbeit.tmp"), bytes);
  }
  // While a file is open, Open returns true but neither creates nor switches to the other file.
  EXPECT_TRUE(file.Open(".\\anderes.tmp")) << "open already";
  EXPECT_FALSE(std::filesystem::exists(drive_.work() / "anderes.tmp"));
  file.Close();
  EXPECT_FALSE(file.IsOpen());
}

TEST_F(ScratchFileTest, FailuresAreReported) {
  qv::ScratchFile file;
  EXPECT_FALSE(file.Open(".\\fehlt\\Arbeit.tmp"));
  EXPECT_FALSE(file.Open("Q:\\Arbeit.tmp"));
  std::filesystem::create_directory(drive_.work() / "Ordner.tmp");
  EXPECT_FALSE(file.Open(".\\Ordner.tmp"));
  // The link to /dev/full opens, but every write to it fails, so Replace has to report the failed
  // write.
  std::filesystem::create_symlink("/dev/full", drive_.work() / "voll.tmp");
  ASSERT_TRUE(file.Open(".\\voll.tmp"));
  EXPECT_FALSE(file.Replace("x")) << "nothing written";
}

}  // namespace
