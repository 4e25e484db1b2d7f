// Files by handle, their mappings and views, the one handle table, and copying and deleting files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/file_copy.h"
#include "platform/file_mapping.h"
#include "platform/profile.h"
#include "tests/platform/windows_drive.h"

namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

class FileMappingTest : public ::testing::Test {
 protected:
  qv::test::WindowsDrive drive_;
  std::size_t handlesBefore_ = qv::OpenHandleCount();
};

TEST_F(FileMappingTest, AMappingGrowsTheFileAndItsViewWritesThroughAfterTheFileHandleIsClosed) {
  HANDLE file = CreateFileA(".\\out.bin", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, 10, nullptr);
  ASSERT_NE(mapping, nullptr);
  // The mapping keeps the file: closing the file's handle first changes nothing.
  EXPECT_TRUE(CloseHandle(file));
  void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 10);
  ASSERT_NE(view, nullptr);
  std::memcpy(view, "0123456789", 10);
  EXPECT_TRUE(CloseHandle(mapping));
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_FALSE(UnmapViewOfFile(view));
  EXPECT_EQ(ReadBytes(drive_.work() / "out.bin"), "0123456789");
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

TEST_F(FileMappingTest, RefusalsAnswerNullOrInvalid) {
  EXPECT_EQ(CreateFileA(".\\missing.bin", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileA("Q:\\nowhere.bin", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  WriteBytes(drive_.work() / "in.bin", "abc");
  HANDLE reading = CreateFileA(".\\in.bin", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reading, INVALID_HANDLE_VALUE);
  // A file opened for reading gives no read-write mapping and does not grow.
  EXPECT_EQ(CreateFileMappingA(reading, nullptr, PAGE_READWRITE, 0, 10, nullptr), nullptr);
  EXPECT_EQ(CreateFileMappingA(reading, nullptr, PAGE_READONLY, 0, 10, nullptr), nullptr);
  HANDLE mapping = CreateFileMappingA(reading, nullptr, PAGE_READONLY, 0, 0, nullptr);
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 4), nullptr);
  const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(view), 3), "abc");
  EXPECT_TRUE(UnmapViewOfFile(view));
  // A file handle is no mapping and a mapping handle no file.
  EXPECT_EQ(MapViewOfFile(reading, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_EQ(CreateFileMappingA(mapping, nullptr, PAGE_READONLY, 0, 0, nullptr), nullptr);
  EXPECT_TRUE(CloseHandle(mapping));
  EXPECT_TRUE(CloseHandle(reading));
  EXPECT_FALSE(CloseHandle(reading));
  EXPECT_FALSE(CloseHandle(nullptr));
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  EXPECT_EQ(ReadBytes(drive_.work() / "in.bin"), "abc");
  EXPECT_EQ(qv::OpenHandleCount(), handlesBefore_);
}

TEST_F(FileMappingTest, CopyAndDelete) {
  WriteBytes(drive_.work() / "a.txt", "Inhalt");
  WriteBytes(drive_.work() / "b.txt", "alt");
  EXPECT_FALSE(CopyFileA(".\\a.txt", ".\\b.txt", TRUE));
  EXPECT_EQ(ReadBytes(drive_.work() / "b.txt"), "alt");
  EXPECT_TRUE(CopyFileA(".\\a.txt", ".\\b.txt", FALSE));
  EXPECT_EQ(ReadBytes(drive_.work() / "b.txt"), "Inhalt");
  EXPECT_TRUE(CopyFileA("C:\\QUORVIS\\a.txt", "C:\\c.txt", TRUE));
  EXPECT_EQ(ReadBytes(drive_.drive() / "c.txt"), "Inhalt");
  EXPECT_FALSE(CopyFileA(".\\missing.txt", ".\\d.txt", FALSE));
  EXPECT_FALSE(std::filesystem::exists(drive_.work() / "d.txt"));
  EXPECT_FALSE(CopyFileA(".\\a.txt", ".\\no\\such\\folder.txt", FALSE));

  EXPECT_TRUE(DeleteFileA(".\\a.txt"));
  EXPECT_FALSE(std::filesystem::exists(drive_.work() / "a.txt"));
  EXPECT_FALSE(DeleteFileA(".\\a.txt"));
  std::filesystem::create_directories(drive_.work() / "folder");
  EXPECT_FALSE(DeleteFileA(".\\folder"));
}

// A copy over a settings file the profile functions have parsed is what they read next, even when it has the
// same size and is written within the same second.
TEST_F(FileMappingTest, ACopyReplacesTheParsedSettings) {
  WriteBytes(drive_.work() / "proto.ini", "[A]\r\nk=2\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "1", ".\\target.ini"));
  ASSERT_EQ(qv::ReadProfileString(".\\target.ini", "A", "k", "?"), "1");
  ASSERT_TRUE(CopyFileA(".\\proto.ini", ".\\target.ini", FALSE));
  EXPECT_EQ(qv::ReadProfileString(".\\target.ini", "A", "k", "?"), "2");
}

}  // namespace
