// Whether a file was written since a moment, told by its version rather than by removing it first: a file left as it
// was is not taken for a new one, whatever the path's spelling; one made, replaced, written or removed since is.
#include "platform/file_version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/platform/windows_drive.h"
#include "tests/support/coarse_file_times.h"

namespace file_version_test {
namespace {

namespace fs = std::filesystem;
using qv::test::WriteBytes;

// A version of the list taken, something done to it meanwhile, and whether it counts as written.
void ExpectOnlyAFileMadeReplacedWrittenOrRemovedCounts(const qv::test::WindowsDrive& drive) {
  const fs::path list = drive.work() / "Liste.inf";
  struct Case {
    const char* what;
    bool thereBefore;
    std::function<void()> meanwhile;
    bool written;
  } cases[] = {
      {"left as it was", true, [] {}, false},
      {"nothing there before or after", false, [] {}, false},
      {"made", false, [&] { WriteBytes(list, "[Dateien]\r\nAnz=1\r\n"); }, true},
      // Bytes of the same length at once: the times may not move within the clock's tick, the bytes tell.
      {"written in place", true, [&] { WriteBytes(list, "[Dateien]\r\nAnz=2\r\n"); }, true},
      {"replaced by a file of the same bytes",
       true,
       [&] {
         WriteBytes(drive.work() / "neu.inf", "[Dateien]\r\nAnz=1\r\n");
         fs::rename(drive.work() / "neu.inf", list);
       },
       true},
      {"removed", true, [&] { fs::remove(list); }, true},
  };
  for (const Case& c : cases) {
    fs::remove(list);
    if (c.thereBefore) WriteBytes(list, "[Dateien]\r\nAnz=1\r\n");
    const qv::FileVersion before = qv::VersionOf(".\\LISTE.INF");
    c.meanwhile();
    EXPECT_EQ(qv::WrittenSince(".\\liste.inf", before), c.written) << c.what;
  }
}

TEST(FileVersion, OnlyAFileMadeReplacedWrittenOrRemovedSinceCountsAsWritten) {
  qv::test::WindowsDrive drive;
  ExpectOnlyAFileMadeReplacedWrittenOrRemovedCounts(drive);
}

// On a file system whose clock steps by two seconds, everything done within one step leaves the times as they were.
TEST(FileVersion, OnACoarseClockTheSameCountsAsWrittenWithinOneStep) {
  if (!qv::test::FileTimesAreCoarse()) return qv::test::RunAgainWithCoarseFileTimes();
  qv::test::WindowsDrive drive;
  qv::test::StartClockStep();
  ExpectOnlyAFileMadeReplacedWrittenOrRemovedCounts(drive);
}

}  // namespace
}  // namespace file_version_test
