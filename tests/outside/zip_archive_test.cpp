// The zip library's stand-in at its core: the names files are stored under, and packing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "outside/ib_zip/zip_archive.h"
#include "platform/current_directory.h"
#include "tests/platform/windows_drive.h"

namespace {

namespace fs = std::filesystem;

TEST(ZipMemberName, RelativeWithoutDriveOrParentParts) {
  struct Case {
    const char* path;
    bool keepFolders;
    const char* name;
  } cases[] = {
      {"C:\\QUORVIS\\prt\\plan.DXF", true, "prt/plan.DXF"},
      {"c:\\quorvis\\prt\\plan.DXF", true, "prt/plan.DXF"},  // the current folder compares without case
      {"C:\\QUORVIS\\prt\\plan.DXF", false, "plan.DXF"},
      {"D:\\Projekte\\plan.prt", true, "Projekte/plan.prt"},
      {"C:\\QUORVIS2\\plan.prt", true, "QUORVIS2/plan.prt"},  // not below the current folder
      {"\\\\server\\share\\plan.prt", true, "server/share/plan.prt"},
      {"C:\\QUORVIS\\..\\..\\etc\\passwd", true, "etc/passwd"},
      {".\\prt\\.\\plan.prt", true, "prt/plan.prt"},
      {"/./C:\\QUORVIS\\prt\\plan.prt", true, "QUORVIS/prt/plan.prt"},  // a drive after a "." part
      {"C:plan.prt", true, "plan.prt"},
      {"\\.\\C:S:plan.prt", true, "plan.prt"},
      {"\xE8:plan.prt", true, "\xE8:plan.prt"},  // no drive letter
      {"C:\\", true, ""},
      {"..", true, ""},
  };
  // The names use the current folder C:\QUORVIS, compared without case and only at a separator, so
  // QUORVIS2 is not below it. The drive and any leading separators are removed and backslashes
  // become slashes. "." and ".." parts are dropped rather than resolved. keepFolders=false keeps
  // only the last part, and a path that leaves nothing gives an empty name.
  for (const Case& c : cases) EXPECT_EQ(ibzip::MemberName(c.path, "C:\\QUORVIS", c.keepFolders), c.name) << c.path;
}

class ZipPacking : public ::testing::Test {
 protected:
  // Every test gets prt with the one-byte files a.dxf and b.dxf. The C:\QUORVIS paths of the
  // requests reach these files under drive_.work(), which is also made the current folder.
  ZipPacking() {
    fs::create_directories(drive_.work() / "prt");
    std::ofstream(drive_.work() / "prt" / "a.dxf") << "A";
    std::ofstream(drive_.work() / "prt" / "b.dxf") << "B";
    SetCurrentDirectoryA("C:\\QUORVIS");
  }
  ibzip::PackRequest Request(std::vector<std::string> files) {
    // Every request writes p.zip inside prt, with C:\QUORVIS as the base for member names. Tests
    // change replaceArchive and deletePacked by name afterwards.
    return {"C:\\QUORVIS\\prt\\p.zip", std::move(files), "C:\\QUORVIS", true, true, false};
  }
  std::vector<std::string> Members() {
    // The "?" fallback makes an unreadable archive fail the comparison visibly instead of looking
    // empty.
    return ibzip::MemberNamesOfFile((drive_.work() / "prt" / "p.zip").string()).value_or(std::vector<std::string>{"?"});
  }
  qv::test::WindowsDrive drive_;
};

TEST_F(ZipPacking, FileNamedTwiceIsPackedOnce) {
  // Pack returns the count of files packed. The repeated path is packed once, and .\PRT\B.DXF
  // finds b.dxf but keeps its own case in the member name.
  EXPECT_EQ(ibzip::Pack(Request({"C:\\QUORVIS\\prt\\a.dxf", "C:\\QUORVIS\\prt\\a.dxf", ".\\PRT\\B.DXF"})), 2);
  EXPECT_EQ(Members(), (std::vector<std::string>{"prt/a.dxf", "PRT/B.DXF"}));
}

TEST_F(ZipPacking, ReplaceOrAddToTheArchive) {
  ASSERT_EQ(ibzip::Pack(Request({"C:\\QUORVIS\\prt\\a.dxf"})), 1);
  auto adding = Request({"C:\\QUORVIS\\prt\\b.dxf"});
  // With replaceArchive false, the earlier members stay and the new file is added after them.
  adding.replaceArchive = false;
  ASSERT_EQ(ibzip::Pack(adding), 1);
  EXPECT_EQ(Members(), (std::vector<std::string>{"prt/a.dxf", "prt/b.dxf"}));
  // The default replaces the whole archive, so only the newly named file remains.
  ASSERT_EQ(ibzip::Pack(Request({"C:\\QUORVIS\\prt\\b.dxf"})), 1);
  EXPECT_EQ(Members(), (std::vector<std::string>{"prt/b.dxf"}));
}

// The archive is made whole and then replaces the file: nothing but the archive is left beside the files, and a file
// that is no archive to add to stays as it was.
TEST_F(ZipPacking, TheArchiveReplacesTheFileWholeAndLeavesNothingBesideIt) {
  ASSERT_EQ(ibzip::Pack(Request({"C:\\QUORVIS\\prt\\a.dxf"})), 1);
  // After writing, only p.zip has joined the two packed files in the folder.
  EXPECT_EQ(qv::test::SortedNames(drive_.work() / "prt"), (std::vector<std::string>{"a.dxf", "b.dxf", "p.zip"}));

  std::ofstream(drive_.work() / "prt" / "p.zip", std::ios::binary) << "no archive";
  auto adding = Request({"C:\\QUORVIS\\prt\\b.dxf"});
  adding.replaceArchive = false;
  // Adding to bytes that are no archive fails with kNotWritten and leaves those bytes untouched.
  EXPECT_EQ(ibzip::Pack(adding), ibzip::kNotWritten);
  std::ifstream in(drive_.work() / "prt" / "p.zip", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "no archive");
}

TEST_F(ZipPacking, ErrorsWriteAndDeleteNothing) {
  auto request = Request({"C:\\QUORVIS\\prt\\a.dxf", "C:\\QUORVIS\\prt\\fehlt.dxf"});
  request.deletePacked = true;
  // One missing file fails the whole request: no archive is written, and a.dxf is kept although
  // deletePacked is set.
  EXPECT_EQ(ibzip::Pack(request), ibzip::kFileMissing);
  // An empty file list gives kNoFiles and an empty archive path kNoArchive; neither writes
  // anything.
  EXPECT_EQ(ibzip::Pack(Request({})), ibzip::kNoFiles);
  EXPECT_EQ(ibzip::Pack({"", {"C:\\QUORVIS\\prt\\a.dxf"}, "C:\\QUORVIS", true, true, false}), ibzip::kNoArchive);
  EXPECT_TRUE(fs::exists(drive_.work() / "prt" / "a.dxf"));
  EXPECT_FALSE(fs::exists(drive_.work() / "prt" / "p.zip"));
}

TEST_F(ZipPacking, MoveDeletesThePackedFilesAfterWriting) {
  auto request = Request({"C:\\QUORVIS\\prt\\a.dxf"});
  request.deletePacked = true;
  // Only the file that was packed is deleted; b.dxf was not in the request and stays.
  EXPECT_EQ(ibzip::Pack(request), 1);
  EXPECT_FALSE(fs::exists(drive_.work() / "prt" / "a.dxf"));
  EXPECT_TRUE(fs::exists(drive_.work() / "prt" / "b.dxf"));
}

TEST(ZipReading, BytesThatAreNoArchiveGiveNoNames) {
  // Bytes that are no archive give an empty optional rather than an empty list.
  EXPECT_FALSE(ibzip::MemberNamesOfBytes("no archive"));
  // libzip reads no bytes at all as an empty archive.
  EXPECT_EQ(ibzip::MemberNamesOfBytes("").value_or(std::vector<std::string>{"?"}), std::vector<std::string>{});
}

}  // namespace
