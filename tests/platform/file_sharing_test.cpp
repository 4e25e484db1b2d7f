// Files opened by handle from two processes at once: an open without sharing keeps every other open off the file
// while it lives, a file written through a mapping is cut short by no open, and a claim of a file is held by one
// claimant at a time and leaves nothing behind.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/file_claim.h"
#include "platform/file_mapping.h"
#include "tests/platform/windows_drive.h"

namespace file_sharing_test {
namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Another process that runs `take` and keeps whatever it took (handles, views, claims) until End or the object
// goes: then it ends, and the system releases what it held.
class OtherProcess {
 public:
  explicit OtherProcess(const std::function<bool()>& take) {
    int ready[2], release[2];
    if (pipe(ready) != 0) return;
    if (pipe(release) != 0) {
      close(ready[0]);
      close(ready[1]);
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      const char answer = take() ? '1' : '0';
      char end = 0;
      if (write(ready[1], &answer, 1) == 1 && read(release[0], &end, 1) < 0) _exit(1);
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char answer = '0';
    took_ = pid_ > 0 && read(ready[0], &answer, 1) == 1 && answer == '1';
    close(ready[0]);
  }
  ~OtherProcess() { End(); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  bool took() const { return took_; }
  void End() {
    if (release_ >= 0) close(release_);
    release_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool took_ = false;
};

HANDLE Open(DWORD access, DWORD share, DWORD disposition) {
  return CreateFileA(".\\tmp.BMP", access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct Attempt {
  DWORD access;
  DWORD share;
  DWORD disposition;
};

class FileSharingTest : public ::testing::Test {
 protected:
  FileSharingTest() { WriteBytes(file(), "0123456789"); }
  fs::path file() const { return drive_.work() / "tmp.BMP"; }
  // Each attempt is refused, and the file keeps its bytes.
  void ExpectRefused(const std::vector<Attempt>& attempts) {
    for (const Attempt& a : attempts) {
      EXPECT_EQ(Open(a.access, a.share, a.disposition), INVALID_HANDLE_VALUE)
          << a.access << " " << a.share << " " << a.disposition;
    }
    EXPECT_EQ(ReadBytes(file()), "0123456789");
  }

  qv::test::WindowsDrive drive_;
  std::size_t handlesBefore_ = qv::OpenHandleCount();
};

TEST_F(FileSharingTest, AFileAnotherProcessHoldsWithoutSharingIsNeitherOpenedNorCutShort) {
  OtherProcess other([] { return Open(kReadWrite, 0, OPEN_EXISTING) != INVALID_HANDLE_VALUE; });
  ASSERT_TRUE(other.took());
  ExpectRefused({{kReadWrite, 0, CREATE_ALWAYS},
                 {kReadWrite, kShared, TRUNCATE_EXISTING},
                 {GENERIC_READ, kShared, OPEN_EXISTING},
                 {GENERIC_READ, 0, OPEN_ALWAYS}});
  other.End();
  // Its handle gone, the file is this process's to create anew.
  HANDLE file = Open(kReadWrite, 0, CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(fs::file_size(this->file()), 0u);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

// Within one process as between two: an open without sharing stands against every other open, and opens that
// share stand beside each other but keep one without sharing off.
TEST_F(FileSharingTest, InOneProcessTheOpensStandAsBetweenTwo) {
  HANDLE alone = Open(kReadWrite, 0, OPEN_EXISTING);
  ASSERT_NE(alone, INVALID_HANDLE_VALUE);
  ExpectRefused({{GENERIC_READ, kShared, OPEN_EXISTING}, {kReadWrite, 0, CREATE_ALWAYS}});
  EXPECT_TRUE(CloseHandle(alone));
  HANDLE reading = Open(GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  HANDLE writing = Open(GENERIC_WRITE, kShared, OPEN_EXISTING);
  EXPECT_NE(reading, INVALID_HANDLE_VALUE);
  EXPECT_NE(writing, INVALID_HANDLE_VALUE);
  ExpectRefused({{GENERIC_READ, 0, OPEN_EXISTING}});
  EXPECT_TRUE(CloseHandle(reading));
  EXPECT_TRUE(CloseHandle(writing));
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

// A file opened with sharing and written through a mapping: another process may open it, but no open cuts it short
// under the view until the mapping and the handle it was made from are gone.
TEST_F(FileSharingTest, AFileWrittenThroughAMappingIsCutShortByNoOpen) {
  OtherProcess other([] {
    HANDLE file = Open(kReadWrite, kShared, OPEN_EXISTING);
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, 0, nullptr);
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    if (view == nullptr) return false;
    std::memcpy(view, "abcdefghij", 10);
    return true;
  });
  ASSERT_TRUE(other.took());
  for (const DWORD disposition : {CREATE_ALWAYS, TRUNCATE_EXISTING}) {
    EXPECT_EQ(Open(kReadWrite, kShared, disposition), INVALID_HANDLE_VALUE) << disposition;
  }
  HANDLE reading = Open(GENERIC_READ, kShared, OPEN_EXISTING);
  ASSERT_NE(reading, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(reading));
  EXPECT_EQ(ReadBytes(file()), "abcdefghij");
  other.End();
  HANDLE file = Open(kReadWrite, kShared, TRUNCATE_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(fs::file_size(this->file()), 0u);
  EXPECT_TRUE(CloseHandle(file));
}

// One claimant at a time, whatever the process and the spelling of the name; a claim that ends leaves the folder
// as it found it.
TEST_F(FileSharingTest, AFileIsClaimedByOneClaimantAtATime) {
  fs::create_directories(drive_.work() / "pictavo");
  {
    OtherProcess other([] {
      static qv::FileClaim claim("C:\\QUORVIS\\pictavo\\tmp.prt");
      return claim.Held();
    });
    ASSERT_TRUE(other.took());
    const qv::FileClaim here("c:\\quorvis\\PICTAVO\\Tmp.prt");
    EXPECT_FALSE(here.Held());
    EXPECT_TRUE(here.HeldElsewhere());
  }
  {
    const qv::FileClaim first("C:\\QUORVIS\\pictavo\\tmp.prt");
    EXPECT_TRUE(first.Held());
    const qv::FileClaim second("C:\\QUORVIS\\pictavo\\tmp.prt");
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_TRUE(qv::FileClaim("C:\\QUORVIS\\pictavo\\plan.prt").Held());
    // Long names that begin alike are claims of their own.
    const std::string longName = "C:\\QUORVIS\\pictavo\\" + std::string(200, 'x');
    const qv::FileClaim longOne(longName + "1.prt");
    EXPECT_TRUE(longOne.Held());
    EXPECT_TRUE(qv::FileClaim(longName + "2.prt").Held());
    EXPECT_FALSE(qv::FileClaim(longName + "1.PRT").Held());
  }
  EXPECT_TRUE(qv::FileClaim("C:\\QUORVIS\\pictavo\\tmp.prt").Held());
  EXPECT_TRUE(fs::is_empty(drive_.work() / "pictavo"));
  // A folder that is not there gives no claim, and none held elsewhere either.
  const qv::FileClaim nowhere("C:\\QUORVIS\\fehlt\\tmp.prt");
  EXPECT_FALSE(nowhere.Held());
  EXPECT_FALSE(nowhere.HeldElsewhere());
}

}  // namespace
}  // namespace file_sharing_test
