// A run's own names, made from another file's name: ones no file has and no other claim holds, beside the file they
// were made from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/own_file_names.h"
#include "tests/support/temp_drive.h"

namespace qv::test {
namespace own_file_names_test {
namespace {

namespace fs = std::filesystem;

class OwnFileNamesTest : public ::testing::Test {
 protected:
  TempDrive drive_;
};

// The plain name where it is free; else the whole name with the extension added, then numbered. A file of the name
// in other letters, a folder, a name to avoid and a name another claim holds are all taken.
TEST_F(OwnFileNamesTest, TheFirstFreeStemBesideTheFile) {
  drive_.Write("prt/plan.prt", "drawing");
  {
    const OwnFileNames free("C:\\prt\\plan.prt", {"BMP", "PNG"});
    ASSERT_TRUE(free.Held());
    EXPECT_EQ(free.Name(0), "C:\\prt\\plan.BMP");
    EXPECT_EQ(free.Name(1), "C:\\prt\\plan.PNG");
    // Held by the first: the next run of the name takes the next stem.
    const OwnFileNames second("C:\\prt\\plan.prt", {"PNG"});
    EXPECT_EQ(second.Name(0), "C:\\prt\\plan.prt.PNG");
  }
  drive_.Write("prt/plan.bmp", "the user's bitmap");
  fs::create_directories(drive_.root() / "prt" / "plan.prt.PNG");
  const OwnFileNames taken("C:\\prt\\plan.prt", {"BMP", "PNG"}, {"C:\\PRT\\plan.prt (2).bmp"});
  ASSERT_TRUE(taken.Held());
  EXPECT_EQ(taken.Name(0), "C:\\prt\\plan.prt (3).BMP");
  EXPECT_EQ(taken.Name(1), "C:\\prt\\plan.prt (3).PNG");
  EXPECT_EQ(ReadBytes(drive_.root() / "prt" / "plan.bmp"), "the user's bitmap");

  // One extension twice is one file; a name without an extension gets one added, numbered after it.
  const OwnFileNames same("C:\\prt\\ab", {"BMP", "bmp"});
  EXPECT_EQ(same.Name(0), "C:\\prt\\ab.BMP");
  EXPECT_EQ(same.Name(1), "C:\\prt\\ab.BMP");
  const OwnFileNames next("C:\\prt\\ab", {"BMP"});
  EXPECT_EQ(next.Name(0), "C:\\prt\\ab (2).BMP");
}

// A file the caller may replace (its own earlier result) counts as free, asked by its name; other files, a name
// another claim holds and a name to avoid stay taken however it answers, and the file itself is left to the caller.
TEST_F(OwnFileNamesTest, AFileTheCallerMayReplaceIsFree) {
  drive_.Write("prt/plan.DXF", "an earlier result");
  drive_.Write("prt/plan.prt.DXF", "the user's file");
  std::vector<std::string> asked;
  const auto earlierResult = [&asked](const std::string& name) {
    asked.push_back(name);
    return name == "C:\\prt\\plan.DXF";
  };
  {
    const OwnFileNames names("C:\\prt\\plan.prt", {"DXF"}, {}, earlierResult);
    EXPECT_EQ(names.Name(0), "C:\\prt\\plan.DXF");
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(ReadBytes(drive_.root() / "prt" / "plan.DXF"), "an earlier result");
    const OwnFileNames held("C:\\prt\\plan.prt", {"DXF"}, {}, earlierResult);
    EXPECT_EQ(held.Name(0), "C:\\prt\\plan.prt (2).DXF");
  }
  const OwnFileNames avoided("C:\\prt\\plan.prt", {"DXF"}, {"C:\\PRT\\PLAN.dxf"}, earlierResult);
  EXPECT_EQ(avoided.Name(0), "C:\\prt\\plan.prt (2).DXF");
}

// The claims go with the object and leave nothing in the folder; a folder that is not there gives no names.
TEST_F(OwnFileNamesTest, NamesAreHeldWhileTheObjectLivesAndLeaveNothing) {
  fs::create_directories(drive_.root() / "prt");
  {
    const OwnFileNames names("C:\\prt\\plan.prt", {"DXF"});
    EXPECT_FALSE(fs::is_empty(drive_.root() / "prt")) << "the claim's hidden file";
  }
  EXPECT_TRUE(fs::is_empty(drive_.root() / "prt"));
  const OwnFileNames again("C:\\prt\\plan.prt", {"DXF"});
  EXPECT_EQ(again.Name(0), "C:\\prt\\plan.DXF");
  const OwnFileNames nowhere("C:\\fehlt\\plan.prt", {"DXF"});
  EXPECT_FALSE(nowhere.Held());
  EXPECT_EQ(nowhere.Name(0), "");
  EXPECT_FALSE(OwnFileNames("", {"DXF"}).Held());
}

}  // namespace
}  // namespace own_file_names_test
}  // namespace qv::test
