// A replaced file, and a file made of several writes beside its name, reaches the disk before its name does: the new
// file is flushed before the rename, whole (every byte the writer gave, none still held in a stream's buffer), its
// folder after it, once per replacement. The test program
// stands in for the C library's fsync and rename (the platform's library takes them from the program first) and notes
// each call while a test listens, with what the file held at its flush.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/new_file_beside.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "tests/platform/windows_drive.h"

namespace file_flush_test {
namespace {

// What the file system was asked, in order, while a test listens: "flush <name>" (the file or folder's last
// name) and, for a file, " [<what it held>]", "rename <from> <to>".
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
    // What the file holds on the disk's side of every buffer, read through a descriptor of its own (the writer's may
    // not read); a folder holds no bytes.
    std::string held;
    if (const int reading = ::open(link.c_str(), O_RDONLY | O_CLOEXEC); reading >= 0) {
      char bytes[256];
      for (ssize_t count; (count = ::read(reading, bytes, sizeof bytes)) > 0;) {
        held.append(bytes, static_cast<std::size_t>(count));
      }
      ::close(reading);
    }
    const std::string name = file_flush_test::NameOf(std::string(target, length > 0 ? length : 0));
    struct stat info {};
    const bool file = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    file_flush_test::listened->push_back("flush " + name + (file ? " [" + held + "]" : std::string()));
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
      for (std::size_t hidden = call.find(" ."); hidden != std::string::npos; hidden = call.find(" .", hidden + 1)) {
        std::size_t end = call.find(' ', hidden + 1);
        if (end == std::string::npos) end = call.size();
        call.replace(hidden + 1, end - hidden - 1, "<new>");
      }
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
  EXPECT_EQ(Calls(), (std::vector<std::string>{"flush <new> [eins\r\n]", "rename <new> Liste.txt", "flush " + folder,
                                               "flush <new> [zwei\r\n]", "rename <new> Liste.txt", "flush " + folder}));
  EXPECT_EQ(qv::test::ReadBytes(drive_.work() / "Liste.txt"), "zwei\r\n");
}

TEST_F(FileFlushTest, ABatchOfSettingsIsOneFlushAndOneRename) {
  {
    qv::ProfileWriteBatch batch(".\\Strevo.ini");
    for (const char* key : {"Laenge", "Hoehe", "Stabzahl"}) WritePrivateProfileStringA("Tor_Typ1", key, "12", ".\\Strevo.ini");
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(Calls(), (std::vector<std::string>{"flush <new> [[Tor_Typ1]\r\nLaenge=12\r\nHoehe=12\r\nStabzahl=12\r\n]",
                                               "rename <new> Strevo.ini", "flush " + drive_.work().filename().string()}));
}

TEST_F(FileFlushTest, AFileMadeOfSeveralWritesIsOnTheDiskBeforeItIsNamed) {
  qv::NewFileBeside project(".\\1.trc");
  ASSERT_FALSE(project.Path().empty());
  std::FILE* file = qv::OpenFile(project.Path(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("[Projekt]\r\n", file);
  ASSERT_EQ(std::fclose(file), 0);
  ASSERT_TRUE(project.Name());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"flush <new> [[Projekt]\r\n]", "rename <new> 1.trc",
                                               "flush " + drive_.work().filename().string()}));
}

}  // namespace
}  // namespace file_flush_test
