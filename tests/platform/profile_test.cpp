// Settings files: reading, listing, writing and deleting with the rules of the Windows profile functions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/file_stamp.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "tests/platform/windows_drive.h"

namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

class ProfileTest : public ::testing::Test {
 protected:
  std::string Read(const char* section, const char* key, const char* def, const char* file = ".\\s.ini") {
    char buffer[256];
    GetPrivateProfileStringA(section, key, def, buffer, sizeof buffer, file);
    return buffer;
  }
  std::filesystem::path File() const { return drive_.work() / "s.ini"; }

  qv::test::WindowsDrive drive_;
};

// A profile table of 90 KB, more than one read of a file takes, with one key after its records.
std::string LargeTable() {
  std::string table = "[Profile]\r\n";
  for (int k = 1; table.size() < 90'000; ++k) {
    table += std::to_string(k) + "=P " + std::to_string(k) + ";P;20;20;2;1;X;0;0;0;N;H\r\n";
  }
  return table + "letzter=Ende\r\n";
}

TEST_F(ProfileTest, ValuesAreReadAsWindowsReadsThem) {
  struct Case {
    std::string content;
    const char* section;
    const char* key;
    const char* def;
    std::string expected;
  } cases[] = {
      {"[A]\r\nk=v\r\n", "A", "k", "d", "v"},
      {"[A]\nk=v\n", "A", "k", "d", "v"},                             // LF alone ends a line too
      {"[A]\r\n  k  =  v w  \r\n", "A", "k", "d", "v w"},            // blanks around key and value go
      {"[A]\r\nk=\" quoted \"\r\n", "A", "k", "d", " quoted "},      // one pair of quotes goes, blanks inside stay
      {"[A]\r\nk='single'\r\n", "A", "k", "d", "single"},
      {"[A]\r\nk=\"\"twice\"\"\r\n", "A", "k", "d", "\"twice\""},    // only one pair
      {"[A]\r\nk=\"open\r\n", "A", "k", "d", "\"open"},              // unmatched quote stays
      {"[A]\r\nk=a=b\r\n", "A", "k", "d", "a=b"},                    // the first '=' ends the key
      {"[A]\r\nk=\r\n", "A", "k", "d", ""},                          // present but empty: not the default
      {"[A]\r\nk=first\r\nk=second\r\n", "A", "k", "d", "first"},
      {"[A]\r\nk=1\r\n[A]\r\nk=2\r\n", "A", "k", "d", "1"},
      {"[A]\r\n;k=comment\r\n", "A", "k", "d", "d"},
      {"k=outside\r\n[A]\r\n", "A", "k", "d", "d"},                  // a key before any section belongs to none
      {"[A]\r\nk=v\r\n", "A", "missing", " ", " "},                  // a default is returned as given
      {"[A]\r\nk=v\r\n", "B", "k", "  x  ", "  x  "},
      {"[A]\r\nk=v\r\n", "A", "missing", nullptr, ""},
      {"[Größe]\r\nLänge=12\r\n", "GRÖßE", "LÄNGE", "d", "12"},      // names compare without case over 1252
      {"[ Spaced ]\r\nk=v\r\n", "spaced", "K", "d", "v"},
      {"[A]\r\nk=v", "A", "k", "d", "v"},                            // no line end after the last line
      {LargeTable(), "Profile", "letzter", "d", "Ende"},             // read to its end
  };
  for (const Case& c : cases) {
    WriteBytes(File(), c.content);
    EXPECT_EQ(Read(c.section, c.key, c.def), c.expected) << c.content.substr(0, 100);
  }
}

// What a value written reads back as, told before it is written: quotes around it, blanks, line breaks.
TEST_F(ProfileTest, AValueAsReadIsWhatItsWriteReadsBack) {
  for (const char* value : {"Acme", "\"Acme\"", " 'Acme' ", "\" Acme \"", "\"\"twice\"\"", "\"open", "a\r\nb",
                            "\"a\nb\"", "", "\"\"", "x=y"}) {
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", value, ".\\s.ini"));
    EXPECT_EQ(qv::ProfileValueAsRead(value), Read("A", "k", "(none)")) << value;
  }
  EXPECT_EQ(qv::ProfileValueAsRead("\"Acme\""), "Acme");
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(Read("A", "k", " "), " ");
  EXPECT_EQ(Read("A", "k", "Vorgabe", ".\\nowhere\\none.ini"), "Vorgabe");
}

TEST_F(ProfileTest, ValueLongerThanTheBufferIsCutAndCounted) {
  WriteBytes(File(), "[A]\r\nk=abcdef\r\n");
  char buffer[8];
  std::memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(GetPrivateProfileStringA("A", "k", "", buffer, 4, ".\\s.ini"), 3u);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], 'X');
  EXPECT_EQ(GetPrivateProfileStringA("A", "k", "", buffer, 1, ".\\s.ini"), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(GetPrivateProfileStringA("A", "none", "defaulted", buffer, 5, ".\\s.ini"), 4u);
  EXPECT_STREQ(buffer, "defa");
  EXPECT_EQ(GetPrivateProfileStringA("A", "k", "", buffer, 7, ".\\s.ini"), 6u);
  EXPECT_STREQ(buffer, "abcdef");
}

TEST_F(ProfileTest, NullSectionListsSectionsAndNullKeyListsKeys) {
  WriteBytes(File(), "[One]\r\na=1\r\nb=2\r\n;c=3\r\n[Two]\r\n[one]\r\nd=4\r\n");
  char buffer[64];
  DWORD count = GetPrivateProfileStringA(nullptr, "ignored", "def", buffer, sizeof buffer, ".\\s.ini");
  EXPECT_EQ(std::string(buffer, count + 1), std::string("One\0Two\0\0", 9));
  EXPECT_EQ(buffer[count], '\0');

  count = GetPrivateProfileStringA("ONE", nullptr, "def", buffer, sizeof buffer, ".\\s.ini");
  EXPECT_EQ(std::string(buffer, count + 1), std::string("a\0b\0\0", 5));

  count = GetPrivateProfileStringA("Two", nullptr, "def", buffer, sizeof buffer, ".\\s.ini");
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(std::string(buffer, 2), std::string("\0\0", 2));
}

TEST_F(ProfileTest, ListThatDoesNotFitIsCutWithTwoNuls) {
  WriteBytes(File(), "[Alpha]\r\n[Beta]\r\n");
  char buffer[16];
  std::memset(buffer, 'X', sizeof buffer);
  const DWORD count = GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, 9, ".\\s.ini");
  EXPECT_EQ(count, 7u);
  EXPECT_EQ(std::string(buffer, 9), std::string("Alpha\0B\0\0", 9));
  EXPECT_EQ(buffer[9], 'X');
}

TEST_F(ProfileTest, IntegersAreReadFromTheStartOfTheValue) {
  WriteBytes(File(), "[N]\r\na=12\r\nb=  -5\r\nc=0x1F\r\nd=12abc\r\ne=abc\r\nf=\r\ng=\"7\"\r\nh=+3\r\n");
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"a", 12}, {"b", -5}, {"c", 31}, {"d", 12}, {"e", 0}, {"f", 99}, {"g", 7}, {"h", 3}, {"none", 99}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("N", c.key, 99, ".\\s.ini")), c.expected) << c.key;
  }
}

TEST_F(ProfileTest, WriteCreatesFileAndSectionWithCrLf) {
  ASSERT_TRUE(WritePrivateProfileStringA("Standards", "Hilfe", "C:\\help\\metal.chm", ".\\s.ini"));
  EXPECT_EQ(ReadBytes(File()), "[Standards]\r\nHilfe=C:\\help\\metal.chm\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("Standards", "Ini-File", "", ".\\s.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("Tor_Typ1", "Länge", "1000.000000", ".\\s.ini"));
  // Bytes as given: the umlaut is the single 1252 byte E4.
  EXPECT_EQ(ReadBytes(File()),
            "[Standards]\r\nHilfe=C:\\help\\metal.chm\r\nIni-File=\r\n[Tor_Typ1]\r\nL\xE4nge=1000.000000\r\n");
}

// A settings file has no escape for a line break: each one of a value (CR LF, a lone CR or LF) is written as a
// blank, so the value stays one key and the lines after it add no key or section. "=", "[x]" and ";" stay as they
// are.
TEST_F(ProfileTest, AValueWithLineBreaksStaysOneKey) {
  struct Case {
    const char* value;
    const char* line;
  } cases[] = {
      {"Schulz\r\n[Pos]\r\nStart=77", "k=Schulz [Pos] Start=77"},
      {"a\nb\rc\r\n\r\nd", "k=a b c  d"},
      {"\r\n", "k= "},
      {"x=1 [x] ;c", "k=x=1 [x] ;c"},
  };
  for (const Case& c : cases) {
    WriteBytes(File(), "[A]\r\nk=0\r\nl=1\r\n[B]\r\nm=2\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", c.value, ".\\s.ini"));
    EXPECT_EQ(ReadBytes(File()), std::string("[A]\r\n") + c.line + "\r\nl=1\r\n[B]\r\nm=2\r\n") << c.line;
    EXPECT_EQ(qv::ProfileKeys(".\\s.ini", "A"), (std::vector<std::string>{"k", "l"})) << c.line;
    EXPECT_EQ(qv::ProfileSections(".\\s.ini"), (std::vector<std::string>{"A", "B"})) << c.line;
  }
}

TEST_F(ProfileTest, WriteKeepsKeyOrderAndOtherLines) {
  WriteBytes(File(), "; settings\n[A]\nfirst=1\nsecond=2\n\n[B]\nx=1\n");
  ASSERT_TRUE(WritePrivateProfileStringA("a", "FIRST", "one", ".\\s.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("A", "third", "3", ".\\s.ini"));
  EXPECT_EQ(ReadBytes(File()), "; settings\r\n[A]\r\nfirst=one\r\nsecond=2\r\nthird=3\r\n\r\n[B]\r\nx=1\r\n");
  EXPECT_EQ(qv::ProfileKeys("C:\\QUORVIS\\s.ini", "A"), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ProfileTest, NullValueDeletesKeyAndNullKeyDeletesSection) {
  WriteBytes(File(), "[A]\r\nk=1\r\nl=2\r\n[B]\r\nm=3\r\n[C]\r\nn=4\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("A", "K", nullptr, ".\\s.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("b", nullptr, nullptr, ".\\s.ini"));
  EXPECT_EQ(ReadBytes(File()), "[A]\r\nl=2\r\n[C]\r\nn=4\r\n");
  EXPECT_EQ(Read("B", "m", "gone"), "gone");
}

TEST_F(ProfileTest, DeletingFromAMissingFileCreatesNothing) {
  EXPECT_TRUE(WritePrivateProfileStringA("A", "k", nullptr, ".\\s.ini"));
  EXPECT_TRUE(WritePrivateProfileStringA("A", nullptr, nullptr, ".\\s.ini"));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ProfileTest, WriteFailsWithoutSectionOrFolder) {
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", ".\\s.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("A", "k", "v", ".\\missing\\s.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("A", "k", "v", "Q:\\nodrive.ini"));
}

TEST_F(ProfileTest, BareFileNameLiesInTheWindowsFolder) {
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "windows", "quorvis.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "work", ".\\quorvis.ini"));
  EXPECT_EQ(ReadBytes(drive_.drive() / "WINDOWS" / "quorvis.ini"), "[A]\r\nk=windows\r\n");
  EXPECT_EQ(ReadBytes(drive_.work() / "quorvis.ini"), "[A]\r\nk=work\r\n");
  EXPECT_EQ(Read("A", "k", "", "QUORVIS.INI"), "windows");
}

TEST_F(ProfileTest, ConveniencesReadWithoutLimit) {
  const std::string longValue(1000, 'x');
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", longValue.c_str(), ".\\s.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("Zwei", "k", "v", ".\\s.ini"));
  EXPECT_EQ(qv::ReadProfileString(".\\s.ini", "a", "K", ""), longValue);
  EXPECT_EQ(qv::ReadProfileString(".\\s.ini", "a", "none", " "), " ");
  EXPECT_EQ(qv::ProfileSections(".\\S.INI"), (std::vector<std::string>{"A", "Zwei"}));
  EXPECT_EQ(qv::ProfileSectionCount(".\\S.INI"), 2u);
  EXPECT_TRUE(qv::ProfileKeys(".\\s.ini", "Drei").empty());
}

}  // namespace

// The parsed file is kept between reads; each way the file can change under it must still be seen.
class ProfileCacheTest : public ProfileTest {
 protected:
  // Gives the file a modification time long past (its change time stays that of the change).
  void Age(const std::filesystem::path& file, int seconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }
  // Waits until no later change could hide in the file's stamp (a step of the file system's clock past its last
  // change), as with a file the user copied a while ago.
  void Settle(const std::filesystem::path& file) {
    for (int wait = 0; wait < 5000 && !qv::detail::StampOf(file.string()).settled; ++wait) usleep(1000);
    ASSERT_TRUE(qv::detail::StampOf(file.string()).settled);
  }
};

TEST_F(ProfileCacheTest, EveryChangeOfTheFileIsSeen) {
  WriteBytes(File(), "[A]\r\nk=1\r\n");
  Age(File(), 100);
  EXPECT_EQ(Read("A", "k", "d"), "1");

  WriteBytes(File(), "[A]\r\nk=22\r\n");  // another size
  Age(File(), 100);
  EXPECT_EQ(Read("A", "k", "d"), "22");

  WriteBytes(File(), "[A]\r\nk=33\r\n");  // the same size, another time
  Age(File(), 50);
  EXPECT_EQ(Read("A", "k", "d"), "33");

  // The same size and the same modification time: the change time tells, as do the platform's own file functions.
  FILE* out = qv::OpenFile("C:\\QUORVIS\\s.ini", "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("[A]\r\nk=44\r\n", out);
  std::fclose(out);
  Age(File(), 50);
  EXPECT_EQ(Read("A", "k", "d"), "44");
  ASSERT_TRUE(qv::RewriteFile("C:\\QUORVIS\\s.ini", "[A]\r\nk=45\r\n"));
  Age(File(), 50);
  EXPECT_EQ(Read("A", "k", "d"), "45");

  // Read a while after its last change, then copied over in place with its times put back (cp -p, rsync -t, an
  // unzip): the same file, size and times, only the change time tells.
  WriteBytes(File(), "[A]\r\nk=46\r\n");
  Settle(File());
  EXPECT_EQ(Read("A", "k", "d"), "46");
  struct stat asRead {};
  ASSERT_EQ(stat(File().c_str(), &asRead), 0);
  WriteBytes(File(), "[A]\r\nk=47\r\n");
  const timespec putBack[2] = {asRead.st_atim, asRead.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, File().c_str(), putBack, 0), 0);
  EXPECT_EQ(Read("A", "k", "d"), "47");

  // Written just now by someone else, twice within one tick of the file system's clock.
  WriteBytes(File(), "[A]\r\nk=55\r\n");
  EXPECT_EQ(Read("A", "k", "d"), "55");
  WriteBytes(File(), "[A]\r\nk=66\r\n");
  EXPECT_EQ(Read("A", "k", "d"), "66");

  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "77", ".\\s.ini"));
  EXPECT_EQ(Read("A", "k", "d"), "77");
  EXPECT_EQ(ReadBytes(File()), "[A]\r\nk=77\r\n");
  // Someone else writes the same size within the tick of a write of our own.
  WriteBytes(File(), "[A]\r\nk=88\r\n");
  EXPECT_EQ(Read("A", "k", "d"), "88");
}

TEST_F(ProfileCacheTest, ABatchWritesTheFileOnceAndReadsSeeItsWrites) {
  WriteBytes(File(), "[Profile]\r\nAnz=2\r\n1=a\r\n2=b\r\n");
  {
    qv::ProfileWriteBatch batch(".\\s.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("Profile", "1", nullptr, ".\\s.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("Profile", "2", nullptr, ".\\s.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("Profile", "Anz", "1", ".\\s.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("Profile", "1", "c", ".\\s.ini"));
    EXPECT_EQ(Read("Profile", "1", "d"), "c");
    EXPECT_EQ(Read("Profile", "2", "gone"), "gone");
    EXPECT_EQ(ReadBytes(File()), "[Profile]\r\nAnz=2\r\n1=a\r\n2=b\r\n") << "nothing written before the commit";
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(ReadBytes(File()), "[Profile]\r\nAnz=1\r\n1=c\r\n");

  std::filesystem::create_directories(drive_.work() / "locked");
  qv::ProfileWriteBatch refused(".\\locked\\t.ini");
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "v", ".\\locked\\t.ini"));
  std::filesystem::remove(drive_.work() / "locked");
  EXPECT_FALSE(refused.Commit()) << "the file cannot be made any more";
  EXPECT_FALSE(refused.Commit()) << "and says so again";
}

// A batch's name is mapped once, when it opens: its writes and reads stay with that file though the name would
// lead elsewhere now (the work folder moved), and once it is committed the name is mapped afresh.
TEST_F(ProfileCacheTest, ABatchKeepsTheFileItsNameLedToAndLetsGoOfItWhenCommitted) {
  const std::filesystem::path moved = drive_.drive() / "moved";
  std::filesystem::create_directories(moved);
  auto workIn = [](const char* folder) {
    qv::PathConfig config = qv::Paths();
    config.workFolder = folder;
    qv::ConfigurePaths(config);
  };
  {
    qv::ProfileWriteBatch batch(".\\s.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "1", ".\\s.ini"));
    workIn("C:\\moved");
    ASSERT_TRUE(WritePrivateProfileStringA("A", "l", "2", ".\\s.ini"));
    EXPECT_EQ(Read("A", "k", "d"), "1");
    {
      qv::ProfileWriteBatch inner(".\\s.ini");
      ASSERT_TRUE(WritePrivateProfileStringA("A", "m", "3", ".\\s.ini"));
      EXPECT_TRUE(inner.Commit());
    }
    ASSERT_TRUE(WritePrivateProfileStringA("A", "n", "4", ".\\s.ini")) << "the outer batch still holds the name";
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(ReadBytes(File()), "[A]\r\nk=1\r\nl=2\r\nm=3\r\nn=4\r\n");
  EXPECT_FALSE(std::filesystem::exists(moved / "s.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "5", ".\\s.ini"));
  EXPECT_EQ(ReadBytes(moved / "s.ini"), "[A]\r\nk=5\r\n");
}

TEST_F(ProfileCacheTest, DeletingAKeyThatOccursTwiceUncoversTheSecond) {
  WriteBytes(File(), "[A]\r\nk=1\r\nK=2\r\n[a]\r\nk=3\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("A", "k", nullptr, ".\\s.ini"));
  EXPECT_EQ(Read("A", "k", "d"), "2");
  ASSERT_TRUE(WritePrivateProfileStringA("A", nullptr, nullptr, ".\\s.ini"));
  EXPECT_EQ(Read("A", "k", "d"), "3") << "the second section of the name comes forward";
  EXPECT_EQ(ReadBytes(File()), "[a]\r\nk=3\r\n");
  EXPECT_EQ(qv::ProfileSectionCount(".\\s.ini"), 1u);
}

// Each write of a value leaves the one before it unused in memory until the document is tidied up: the file and
// the reads must not notice when that happens.
TEST_F(ProfileCacheTest, AKeyWrittenOverAndOverKeepsItsLineAndItsSpelling) {
  WriteBytes(File(), "[A]\r\n Spelled = 0\r\n; note\r\n[B]\r\nx=1\r\n");
  std::string last;
  {
    qv::ProfileWriteBatch batch(".\\s.ini");
    for (int i = 0; i < 3000; ++i) {
      last = std::to_string(i) + std::string(1000, 'v');
      ASSERT_TRUE(WritePrivateProfileStringA("a", "SPELLED", last.c_str(), ".\\s.ini"));
      ASSERT_TRUE(WritePrivateProfileStringA("B", "x", std::to_string(i).c_str(), ".\\s.ini"));
    }
    EXPECT_EQ(qv::ReadProfileString(".\\s.ini", "A", "spelled", ""), last);
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_EQ(ReadBytes(File()), "[A]\r\nSpelled=" + last + "\r\n; note\r\n[B]\r\nx=2999\r\n");
  EXPECT_EQ(Read("B", "X", "d"), "2999");
}

// Key names a line of the file cannot hold as they are (one that reads as a comment or a header, one with "="):
// written, written again and listed without harm, the second write in the place of the first.
TEST_F(ProfileTest, AKeyTheFileCannotHoldAsItIsIsWrittenAgainWithoutHarm) {
  const std::pair<const char*, const char*> cases[] = {{";note", ";note=2"}, {"[head", "[head=2"}, {"a=b", "a=2"}};
  for (const auto& [key, line] : cases) {
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "0", ".\\s.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("A", key, "1", ".\\s.ini")) << key;
    ASSERT_TRUE(WritePrivateProfileStringA("A", key, "2", ".\\s.ini")) << key;
    EXPECT_EQ(ReadBytes(File()), std::string("[A]\r\nk=0\r\n") + line + "\r\n") << key;
    EXPECT_EQ(qv::ProfileKeys(".\\s.ini", "A").front(), "k") << key;
    std::filesystem::remove(File());
  }
}
