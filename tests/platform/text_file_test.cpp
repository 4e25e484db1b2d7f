// Files by Windows path: text mode writes and reads CR LF line ends, binary mode passes bytes as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/text_file.h"
#include "tests/platform/windows_drive.h"

namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

class TextFileTest : public ::testing::Test {
 protected:
  // ReadAll reads one fgetc at a time until EOF, so it returns what the stream's line-end
  // translation yields, not the raw bytes on disk.
  static std::string ReadAll(FILE* file) {
    std::string text;
    int c = 0;
    while ((c = std::fgetc(file)) != EOF) text += static_cast<char>(c);
    return text;
  }

  // Each test gets a fresh drive where C:\QUORVIS maps to work(). That is why ".\" paths land in
  // work().
  qv::test::WindowsDrive drive_;
};

TEST_F(TextFileTest, TextModeWritesCrLf) {
  FILE* out = qv::OpenFile(".\\out.txt", "w");
  ASSERT_NE(out, nullptr);
  std::fputs("eins\nzwei\n\ndrei", out);
  std::fprintf(out, "%d\n", 4);
  ASSERT_EQ(std::fclose(out), 0);
  // Every \n becomes CR LF, whether it comes from fputs or fprintf. "drei" ends with no line break
  // of its own, so "4" follows it directly.
  EXPECT_EQ(ReadBytes(drive_.work() / "out.txt"), "eins\r\nzwei\r\n\r\ndrei4\r\n");

  out = qv::OpenFile(".\\out.txt", "a");
  ASSERT_NE(out, nullptr);
  // Append mode keeps the earlier content. The expected bytes hold ü as the single byte 0xFC.
  std::fputs("fünf\n", out);
  std::fclose(out);
  EXPECT_EQ(ReadBytes(drive_.work() / "out.txt"), "eins\r\nzwei\r\n\r\ndrei4\r\nf\xFCnf\r\n");
}

// Text mode writes a text's CR LF as CR CR LF, as Windows does; PutText writes each line break of the text as one
// CR LF, so that the file reads back as the text.
TEST_F(TextFileTest, PutTextWritesEachLineBreakOfTheTextAsOneCrLf) {
  FILE* plain = qv::OpenFile(".\\out.txt", "w");
  ASSERT_NE(plain, nullptr);
  std::fputs("Blech\r\nCRLF", plain);
  ASSERT_EQ(std::fclose(plain), 0);
  // In text mode, fputs turns the \n of "\r\n" into CR LF and keeps the CR before it, giving CR CR
  // LF.
  EXPECT_EQ(ReadBytes(drive_.work() / "out.txt"), "Blech\r\r\nCRLF");

  struct Case {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"\"Blech\r\nCRLF\";\n", "\"Blech\r\nCRLF\";\r\n"},
      {"a\nb\r\n\r\nc", "a\r\nb\r\n\r\nc"},
      {"a\rb\r\r\n", "a\rb\r\r\n"},  // a lone CR stays, the CR before a CR LF too
      {"\r\n", "\r\n"},
      {"", ""},
  };
  // Each case reopens the file with "w", so the bytes compared belong to that case alone.
  for (const Case& c : cases) {
    FILE* out = qv::OpenFile(".\\out.txt", "w");
    ASSERT_NE(out, nullptr);
    // PutText returns true after writing, even for the empty text.
    EXPECT_TRUE(qv::PutText(out, c.text));
    ASSERT_EQ(std::fclose(out), 0);
    EXPECT_EQ(ReadBytes(drive_.work() / "out.txt"), c.bytes) << c.text;
  }
}

// Only CR LF collapses to \n. A lone CR and a bare LF pass through unchanged. In CR CR LF only the
// last pair collapses, so "a\r\r\nb" reads back as "a\r\nb".
TEST_F(TextFileTest, TextModeReadsCrLfAsLineBreakAndLetsALoneCrPass) {
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\nb", "a\nb"},
      {"a\rb\r", "a\rb\r"},
      {"a\r\r\nb", "a\r\nb"},
      {"\r\n\r\n", "\n\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    WriteBytes(drive_.work() / "in.txt", c.bytes);
    // The file was written as in.txt and is opened here by an absolute upper-case path, so name
    // matching ignores case. "rt" opens in text mode like "r".
    FILE* in = qv::OpenFile("C:\\QUORVIS\\IN.TXT", "rt");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(ReadAll(in), c.text) << c.bytes;
    std::fclose(in);
  }
}

TEST_F(TextFileTest, LongFileReadsLineByLine) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "Zeile " + std::to_string(i) + "\r\n";
  WriteBytes(drive_.work() / "long.txt", bytes);
  FILE* in = qv::OpenFile(".\\long.txt", "r");
  ASSERT_NE(in, nullptr);
  // 64 bytes hold each line, the longest being "Zeile 4999\n" plus the terminator, so every fgets
  // returns exactly one whole line.
  char line[64];
  int count = 0;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    EXPECT_EQ(std::string(line), "Zeile " + std::to_string(count) + "\n");
    ++count;
  }
  std::fclose(in);
  // All 5000 lines come back in order, which takes many reads past any single buffer fill.
  EXPECT_EQ(count, 5000);
}

TEST_F(TextFileTest, BinaryModePassesBytes) {
  FILE* out = qv::OpenFile(".\\raw.bin", "wb");
  ASSERT_NE(out, nullptr);
  // In "wb" mode the 5 bytes go to disk unchanged, with no CR added before either \n.
  std::fwrite("a\nb\r\n", 1, 5, out);
  std::fclose(out);
  EXPECT_EQ(ReadBytes(drive_.work() / "raw.bin"), "a\nb\r\n");
  FILE* in = qv::OpenFile(".\\raw.bin", "rb");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(ReadAll(in), "a\nb\r\n");
  std::fclose(in);
}

TEST_F(TextFileTest, RewindAndSeekToTheEndWork) {
  WriteBytes(drive_.work() / "in.txt", "ab\r\ncd\r\n");
  FILE* in = qv::OpenFile(".\\in.txt", "r");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(ReadAll(in), "ab\ncd\n");
  std::rewind(in);
  EXPECT_EQ(ReadAll(in), "ab\ncd\n");
  // After reading to EOF in text mode, the stream can still seek to the end.
  ASSERT_EQ(std::fseek(in, 0, SEEK_END), 0);
  // ftell reports the file's byte length, 8, not the 6 characters text mode delivered.
  EXPECT_EQ(std::ftell(in), 8);
  std::fclose(in);
}

TEST_F(TextFileTest, RewriteGivesTheFileExactlyTheNewBytes) {
  // Longer, shorter, empty and longer again: nothing of an earlier content is left behind.
  for (const std::string bytes :
       {"erste Fassung\r\nmit zwei Zeilen\r\n", "kurz\n", "", "wieder l\xE4nger als zuvor\r\n"}) {
    // Each rewrite must leave exactly the new bytes, even when the new content is shorter than or
    // empty compared with the previous one.
    ASSERT_TRUE(qv::RewriteFile(".\\Arbeit.tmp", bytes));
    EXPECT_EQ(ReadBytes(drive_.work() / "Arbeit.tmp"), bytes);
  }
  // RewriteFile returns false when the folder "fehlt" does not exist and when the path is on Q:, a
  // drive with no mount.
  EXPECT_FALSE(qv::RewriteFile(".\\fehlt\\Arbeit.tmp", "x"));
  EXPECT_FALSE(qv::RewriteFile("Q:\\Arbeit.tmp", "x"));
}

TEST_F(TextFileTest, MissingFilesAndForeignDrivesDoNotOpen) {
  // A missing file does not open for reading, and a path on an unmounted drive does not open even
  // for writing.
  EXPECT_EQ(qv::OpenFile(".\\missing.txt", "r"), nullptr);
  EXPECT_EQ(qv::OpenFile("Q:\\x.txt", "w"), nullptr);
}

TEST_F(TextFileTest, ExistsAndRemoveByWindowsPath) {
  WriteBytes(drive_.work() / "Datei.txt", "x");
  // Both the folder part and the file name are matched without regard to case.
  EXPECT_TRUE(qv::FileExists(".\\datei.TXT"));
  EXPECT_FALSE(qv::FileExists(".\\other.txt"));
  EXPECT_TRUE(qv::RemoveFile("C:\\quorvis\\DATEI.txt"));
  EXPECT_FALSE(qv::FileExists(".\\Datei.txt"));
  // Removing a file that is already gone returns false.
  EXPECT_FALSE(qv::RemoveFile(".\\Datei.txt"));
}

}  // namespace
