// A run's own names, made from another file's name: ones no file has and no other claim holds, beside the file they
// were made from.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/own_file_names.h"
#include "platform/process_owner.h"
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

// A run ended while it held its names (killed: it let nothing go) leaves their claims naming it. The next run that
// takes the names removes what that run left under them, and only that: the file it recorded, unchanged, and a file
// torn in the name's form (a PNG cut short) that it could not record. A file the user put under the name since, the
// run's file changed since, and a whole file it never recorded are another's: they stay byte for byte, and the next
// stem is taken. A claim whose claimant another workstation or namespace named proves nothing, whatever it recorded.
TEST_F(OwnFileNamesTest, WhatAnEndedRunLeftUnderItsNamesGoesAndNothingElse) {
  const std::string png = std::string("\x89PNG\r\n\x1A\n", 8);
  const std::string wholePng = png + std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  enum class Since { Nothing, UsersFileInItsPlace, Appended, OtherSystem };
  struct Case {
    const char* label;
    const char* extension;
    std::string made;  // what the ended run wrote under the name
    bool recorded;
    Since since;
    bool goes;
  } cases[] = {
      {"the recorded file", "DAT", "the run's", true, Since::Nothing, true},
      {"a file put in its place", "DAT", "the run's", true, Since::UsersFileInItsPlace, false},
      {"the recorded file changed", "DAT", "the run's", true, Since::Appended, false},
      {"a picture cut short", "PNG", png + "\0\0\0\x0DIH", false, Since::Nothing, true},
      {"a whole picture never recorded", "PNG", wholePng, false, Since::Nothing, false},
      {"another system's claim", "DAT", "the run's", true, Since::OtherSystem, false},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("plan.") + c.extension;
    const fs::path file = drive_.root() / "prt" / name;
    const fs::path lock = drive_.root() / "prt" / ("." + std::string("PLAN.") + c.extension + ".claim");
    drive_.Write("prt/plan.prt", "drawing");
    const pid_t run = fork();
    if (run == 0) {
      OwnFileNames names("C:\\prt\\plan.prt", {c.extension});
      WriteBytes(file, c.made);
      if (c.recorded) names.Record(0);
      _exit(names.Name(0) == "C:\\prt\\" + name ? 0 : 1);  // ended without letting go
    }
    int status = 0;
    waitpid(run, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.label;
    ASSERT_TRUE(fs::exists(lock)) << c.label;
    std::string kept = c.made;
    if (c.since == Since::UsersFileInItsPlace) {
      fs::remove(file);
      kept = "the user's file";
      WriteBytes(file, kept);
    } else if (c.since == Since::Appended) {
      std::ofstream(file, std::ios::binary | std::ios::app) << " and the user's";
      kept += " and the user's";
    } else if (c.since == Since::OtherSystem) {
      std::string text = ReadBytes(lock);
      text.replace(0, 16, SystemTag() == "0123456789abcdef" ? "fedcba9876543210" : "0123456789abcdef");
      WriteBytes(lock, text);
    }

    {
      const OwnFileNames next("C:\\prt\\plan.prt", {c.extension});
      EXPECT_EQ(next.Name(0), std::string("C:\\prt\\") + (c.goes ? "plan." : "plan.prt.") + c.extension) << c.label;
      EXPECT_EQ(fs::exists(file), !c.goes) << c.label;
      if (!c.goes && fs::exists(file)) {
        EXPECT_EQ(ReadBytes(file), kept) << c.label;
      }
    }
    EXPECT_FALSE(fs::exists(lock)) << c.label << ": the claim of the dead run stays";
    fs::remove_all(drive_.root() / "prt");
  }
}

}  // namespace
}  // namespace own_file_names_test
}  // namespace qv::test
