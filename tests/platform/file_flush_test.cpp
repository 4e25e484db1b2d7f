// A replaced file reaches the disk before its name does: the new file is flushed before the rename, its folder
// after it, once per replacement. The test program stands in for the C library's fsync and rename (the platform's
// library takes them from the program first) and notes each call while a test listens.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/profile.h"
#include "tests/platform/windows_drive.h"

namespace file_flush_test {
namespace {

// What the file system was asked, in order, while a test listens: "flush <name>" (the file or folder's last
// name), "rename <from> <to>".
std::vector<std::string>* listened = nullptr;

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace
}  // namespace file_flush_test

extern "C" int fsync(int descriptor) {
  static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (file_flush_test::listened != nullptr) {
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    file_flush_test::listened->push_back("flush " +
                                         file_flush_test::NameOf(std::string(target, length > 0 ? length : 0)));
  }
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  if (file_flush_test::listened != nullptr) {
    file_flush_test::listened->push_back("rename " + file_flush_test::NameOf(from) + " " + file_flush_test::NameOf(to));
  }
  return real(from, to);
}

namespace file_flush_test {
namespace {

class FileFlushTest : public ::testing::Test {
 protected:
  void SetUp() override { listened = &calls_; }
  void TearDown() override { listened = nullptr; }

  // The calls noted, the new file's changing name as "<new>".
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (std::string call : calls_) {
      const std::size_t hidden = call.find(" .");
      if (hidden != std::string::npos) call.replace(hidden + 1, call.find(' ', hidden + 1) - hidden - 1, "<new>");
      calls.push_back(call);
    }
    return calls;
  }

  qv::test::WindowsDrive drive_;
  std::vector<std::string> calls_;
};

TEST_F(FileFlushTest, TheNewFileIsOnTheDiskBeforeItsNameAndTheFolderAfterIt) {
  const std::string folder = drive_.work().filename().string();
  ASSERT_TRUE(qv::ReplaceFile(".\\Liste.txt", "eins\r\n"));
  qv::FileReplacement text(".\\Liste.txt", "w");  // Windows text mode: the stream under it is flushed too
  ASSERT_NE(text.Stream(), nullptr);
  std::fputs("zwei\n", text.Stream());
  ASSERT_TRUE(text.Commit());
  const std::vector<std::string> once = {"flush <new>", "rename <new> Liste.txt", "flush " + folder};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Calls(), twice);
  EXPECT_EQ(qv::test::ReadBytes(drive_.work() / "Liste.txt"), "zwei\r\n");
}

TEST_F(FileFlushTest, ABatchOfSettingsIsOneFlushAndOneRename) {
  {
    qv::ProfileWriteBatch batch(".\\Strevo.ini");
    for (const char* key : {"Laenge", "Hoehe", "Stabzahl"}) WritePrivateProfileStringA("Tor_Typ1", key, "12", ".\\Strevo.ini");
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(Calls(), (std::vector<std::string>{"flush <new>", "rename <new> Strevo.ini",
                                               "flush " + drive_.work().filename().string()}));
}

}  // namespace
}  // namespace file_flush_test
