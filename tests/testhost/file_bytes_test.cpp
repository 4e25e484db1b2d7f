// A file's bytes read at once: whole whatever its size against the room the read starts with, and what the read
// found where there are none.
#include "testhost/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace qv::testing {
namespace {

TEST(FileBytes, ARegularFileIsReadWholeWhateverItsSize) {
  const qv::test::TempFolder folder;
  // Around the room a file without a size starts with, and far beyond it.
  for (const std::size_t size : {0, 1, 4095, 4096, 4097, 70000}) {
    std::string text(size, ' ');
    for (std::size_t at = 0; at < size; ++at) text[at] = static_cast<char>('a' + at % 26);
    const std::filesystem::path path = folder.path() / ("f" + std::to_string(size));
    qv::test::WriteBytes(path, text);
    const qv::FileBytes file = qv::ReadFileBytes(path.string());
    EXPECT_TRUE(file.opened) << size;
    EXPECT_FALSE(file.missing || file.folder) << size;
    EXPECT_EQ(file.bytes, text) << size;
  }
}

// The kernel's files tell a size of 0 and hold more: the read goes on to their end.
TEST(FileBytes, AFileThatTellsNoSizeIsReadToItsEnd) {
  const qv::FileBytes file = qv::ReadFileBytes("/proc/self/status");
  ASSERT_TRUE(file.opened);
  EXPECT_EQ(file.bytes.rfind("Name:", 0), 0u);
  EXPECT_NE(file.bytes.find("\nnonvoluntary_ctxt_switches:"), std::string::npos) << file.bytes;
}

TEST(FileBytes, NothingThereAndAFolderAreToldApart) {
  const qv::test::TempFolder folder;
  const qv::FileBytes missing = qv::ReadFileBytes((folder.path() / "fehlt.txt").string());
  EXPECT_FALSE(missing.opened);
  EXPECT_TRUE(missing.missing);
  const qv::FileBytes noPath = qv::ReadFileBytes("");
  EXPECT_FALSE(noPath.opened);
  EXPECT_TRUE(noPath.missing);
  const qv::FileBytes inFolder = qv::ReadFileBytes(folder.path().string());
  EXPECT_TRUE(inFolder.opened);
  EXPECT_TRUE(inFolder.folder);
  EXPECT_TRUE(inFolder.bytes.empty());
}

// A file read over and over: each read gives what the path holds now, whatever was done to it in between.
TEST(FileBytes, AFileReadOverAndOverIsReadAsItIsNow) {
  const qv::test::TempFolder folder;
  const std::filesystem::path path = folder.path() / "dbinf.tmp";
  const std::filesystem::path other = folder.path() / "other.tmp";
  qv::RepeatedFileReader reader;
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* bytes;  // nullptr: nothing there
  };
  const std::vector<Step> steps = {
      {"first", [&] { qv::test::WriteBytes(path, "one\r\n"); }, "one\r\n"},
      {"rewritten in place, longer", [&] { qv::test::WriteBytes(path, "one\r\ntwo\r\n"); }, "one\r\ntwo\r\n"},
      {"cut in place", [&] { std::filesystem::resize_file(path, 3); }, "one"},
      {"replaced by another file",
       [&] {
         qv::test::WriteBytes(other, "new");
         std::filesystem::rename(other, path);
       },
       "new"},
      {"removed", [&] { std::filesystem::remove(path); }, nullptr},
      {"made again", [&] { qv::test::WriteBytes(path, "again"); }, "again"},
  };
  for (const Step& step : steps) {
    step.change();
    const qv::FileBytes file = reader.Read(path.string());
    EXPECT_EQ(file.opened, step.bytes != nullptr) << step.what;
    EXPECT_EQ(file.bytes, step.bytes ? step.bytes : "") << step.what;
  }
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  const qv::FileBytes folderNow = reader.Read(path.string());
  EXPECT_TRUE(folderNow.opened && folderNow.folder);
  EXPECT_EQ(reader.Read(other.string()).missing, true) << "another path that leads nowhere";
}

}  // namespace
}  // namespace qv::testing
