// The Windows path world: mounts, relative paths, components matched without case, and the way back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_identity.h"
#include "platform/paths.h"
#include "tests/support/coarse_file_times.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
 protected:
  PathsTest() {
    fs::create_directories(Work() / "Kelvrin");
    fs::create_directories(Drive() / "windows");
    fs::create_directories(Data());
    qv::test::WriteBytes(Work() / "Kelvrin" / "Warenkorb.INI", "");
    // A name with an umlaut lies on disk in UTF-8.
    fs::create_directories(Work() / "Gr\xC3\xB6\xC3\x9F" "e");
    qv::PathConfig config;
    // The work folder's mount is spelt with a trailing backslash and slash, which count for nothing.
    config.mounts = {
        {"C:\\", Drive().string()}, {"C:\\QUORVIS\\", Work().string() + "/"}, {"D:\\DATA", Data().string()}};
    config.workFolder = "C:\\QUORVIS";
    config.windowsFolder = "C:\\WINDOWS";
    qv::ConfigurePaths(config);
  }

  fs::path Drive() const { return folder_.path() / "drive"; }
  fs::path Work() const { return folder_.path() / "work"; }
  fs::path Data() const { return folder_.path() / "data"; }

  qv::test::TempFolder folder_;
};

TEST_F(PathsTest, WindowsPathsMapThroughTheLongestMount) {
  struct Case {
    std::string windows;
    fs::path expected;
  } cases[] = {
      {"C:\\QUORVIS\\Strevo.dll", Work() / "Strevo.dll"},
      {"c:\\Quorvis\\strevo.ini", Work() / "strevo.ini"},
      {"C:/QUORVIS/a.ini", Work() / "a.ini"},
      {"C:\\QUORVIS", Work()},
      {".\\Kelvrin\\Warenkorb.INI", Work() / "Kelvrin" / "Warenkorb.INI"},
      {".\\kelvrin\\warenkorb.ini", Work() / "Kelvrin" / "Warenkorb.INI"},   // one file, whatever the case
      {"KELVRIN\\neu.ini", Work() / "Kelvrin" / "neu.ini"},                  // a new file keeps its spelling
      {".\\kelvrin\\neu\\x.ini", Work() / "Kelvrin" / "neu" / "x.ini"},
      {"a.ini", Work() / "a.ini"},
      {"\\temp\\x.txt", Drive() / "temp" / "x.txt"},                        // the work folder's drive root
      {"C:\\QUORVISX\\a", Drive() / "QUORVISX" / "a"},                        // a mount ends at a backslash
      {"C:\\QUORVIS\\..\\..\\..\\etc\\passwd", Drive() / "etc" / "passwd"},   // no climbing out of the drive
      {".\\.\\Kelvrin\\..\\b.ini", Work() / "b.ini"},
      {"d:\\data\\sub\\x", Data() / "sub" / "x"},
      {"C:\\QUORVIS\\GRÖßE\\x", Work() / "Gr\xC3\xB6\xC3\x9F" "e" / "x"},     // umlauts matched over 1252
      {"C:\\QUORVIS\\Maß.ini", Work() / "Ma\xC3\x9F.ini"},                    // 1252 in, UTF-8 on disk
  };
  for (const Case& c : cases) EXPECT_EQ(qv::MapToFileSystem(c.windows), c.expected.string()) << c.windows;
}

TEST_F(PathsTest, PathsOnNoMountMapToNothing) {
  EXPECT_EQ(qv::MapToFileSystem("E:\\x.ini"), "");
  EXPECT_EQ(qv::MapToFileSystem("\\\\server\\share\\x.ini"), "");
  EXPECT_EQ(qv::MapToFileSystem(""), "");
}

TEST_F(PathsTest, PosixPathsPassUnchanged) {
  EXPECT_EQ(qv::MapToFileSystem("/tmp/Some/File.txt"), "/tmp/Some/File.txt");
  EXPECT_EQ(qv::MapSettingsFile("/tmp/s.ini"), "/tmp/s.ini");
}

TEST_F(PathsTest, BareSettingsNameLiesInTheWindowsFolder) {
  EXPECT_EQ(qv::MapSettingsFile("quorvis.ini"), (Drive() / "windows" / "quorvis.ini").string());
  EXPECT_EQ(qv::MapSettingsFile(".\\quorvis.ini"), (Work() / "quorvis.ini").string());
  EXPECT_EQ(qv::MapSettingsFile("Kelvrin\\x.ini"), (Work() / "Kelvrin" / "x.ini").string());
  EXPECT_EQ(qv::MapToFileSystem("quorvis.ini"), (Work() / "quorvis.ini").string());
}

TEST_F(PathsTest, FileSystemPathsMapBackToWindowsPaths) {
  EXPECT_EQ(qv::ToWindowsPath((Work() / "Strevo.dll").string()), "C:\\QUORVIS\\Strevo.dll");
  EXPECT_EQ(qv::ToWindowsPath((Work() / "Kelvrin" / "a.ini").string()), "C:\\QUORVIS\\Kelvrin\\a.ini");
  EXPECT_EQ(qv::ToWindowsPath(Work().string()), "C:\\QUORVIS");
  EXPECT_EQ(qv::ToWindowsPath((Drive() / "temp" / "x").string()), "C:\\temp\\x");
  EXPECT_EQ(qv::ToWindowsPath(Drive().string()), "C:\\");
  EXPECT_EQ(qv::ToWindowsPath((Work() / "Gr\xC3\xB6\xC3\x9F" "e").string()), "C:\\QUORVIS\\Größe");
  EXPECT_EQ(qv::ToWindowsPath("/elsewhere/x"), "/elsewhere/x");
  EXPECT_EQ(qv::ToWindowsPath((Work() / ".." / "work" / "x").string()), "C:\\QUORVIS\\x");
}

TEST_F(PathsTest, MappingBackAndForthFindsTheSameFile) {
  const fs::path file = Work() / "Kelvrin" / "Warenkorb.INI";
  EXPECT_EQ(qv::MapToFileSystem(qv::ToWindowsPath(file.string())), file.string());
}

// A mapping asked for again and again is not looked up on the disk each time; yet every change of the disk that
// would change it shows at once: a file removed and made again in another case, a file made in another case
// beside one that was missing, a folder renamed.
TEST_F(PathsTest, RepeatedMappingsFollowTheDisk) {
  const fs::path folder = Work() / "Kelvrin";
  // A folder changed a while ago: the way back of its clock leaves no doubt about the changes that follow.
  const auto settle = [&folder] {
    const timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), anHourAgo, 0), 0);
  };
  const std::string present = "C:\\QUORVIS\\Kelvrin\\Warenkorb.INI";
  const std::string missing = "C:\\QUORVIS\\Kelvrin\\Neu.ini";
  settle();
  EXPECT_EQ(qv::MapToFileSystem(present), (folder / "Warenkorb.INI").string());
  EXPECT_EQ(qv::MapToFileSystem(missing), (folder / "Neu.ini").string());

  fs::remove(folder / "Warenkorb.INI");
  qv::test::WriteBytes(folder / "warenkorb.ini", "");
  qv::test::WriteBytes(folder / "NEU.INI", "");
  EXPECT_EQ(qv::MapToFileSystem(present), (folder / "warenkorb.ini").string());
  EXPECT_EQ(qv::MapToFileSystem(missing), (folder / "NEU.INI").string());

  settle();
  EXPECT_EQ(qv::MapToFileSystem(missing), (folder / "NEU.INI").string());
  fs::rename(folder, Work() / "kelvrin");
  EXPECT_EQ(qv::MapToFileSystem(present), (Work() / "kelvrin" / "warenkorb.ini").string());
  EXPECT_EQ(qv::MapToFileSystem(missing), (Work() / "kelvrin" / "NEU.INI").string());
}

// On a file system whose clock steps by two seconds, a file that another program makes in another case within the
// step of the look through its folder that found none is found.
TEST_F(PathsTest, AFileMadeWithinTheStepOfTheLookThatFoundNoneIsFound) {
  if (!qv::test::FileTimesAreCoarse()) return qv::test::RunAgainWithCoarseFileTimes();
  qv::test::StartClockStep();
  const fs::path folder = Work() / "Kelvrin";
  fs::remove(folder / "Warenkorb.INI");
  const std::string file = "C:\\QUORVIS\\Kelvrin\\warenkorb.ini";
  EXPECT_EQ(qv::MapToFileSystem(file), (folder / "warenkorb.ini").string());
  qv::test::WriteBytes(folder / "WARENKORB.INI", "");
  EXPECT_EQ(qv::MapToFileSystem(file), (folder / "WARENKORB.INI").string());
}

// One file under two spellings is one file: another case, "..", a link; a file not made
// yet compares by its path without case; a path on no drive names nothing.
TEST_F(PathsTest, SameFileComparesTheFilesNamed) {
  fs::create_symlink(Work() / "Kelvrin" / "Warenkorb.INI", Work() / "link.ini");
  const std::string file = "C:\\QUORVIS\\Kelvrin\\Warenkorb.INI";
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {file.c_str(), "C:\\quorvis\\kelvrin\\warenkorb.ini", true},
      {file.c_str(), "C:\\QUORVIS\\Gr\xF6\xDF" "e\\..\\Kelvrin\\Warenkorb.INI", true},
      {file.c_str(), "C:\\QUORVIS\\link.ini", true},
      {"C:\\QUORVIS\\Neu.prt", "c:\\quorvis\\NEU.PRT", true},
      {file.c_str(), "C:\\QUORVIS\\Kelvrin\\Neu.ini", false},
      {"E:\\Neu.prt", "E:\\Neu.prt", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::SameFile(c.a, c.b), c.same) << c.a << " ~ " << c.b;
  }
}

// A list told apart by the set keeps exactly what a comparison of each path with every path kept before it keeps,
// in any order of the list: one file under its spellings (case, "..", a link), a file not made yet under two, a
// pipe (which the file system compares with nothing), a folder, a link to nothing and paths on no drive.
TEST_F(PathsTest, ADistinctFileSetKeepsWhatSameFileTellsApart) {
  fs::create_symlink(Work() / "Kelvrin" / "Warenkorb.INI", Work() / "link.ini");
  fs::create_symlink(Work() / "nirgends.ini", Work() / "ins-leere.ini");
  ASSERT_EQ(mkfifo((Work() / "rohr").c_str(), 0600), 0);
  std::vector<std::string> paths = {
      "C:\\QUORVIS\\Kelvrin\\Warenkorb.INI", "C:\\quorvis\\kelvrin\\warenkorb.ini",
      "C:\\QUORVIS\\Gr\xF6\xDF" "e\\..\\Kelvrin\\Warenkorb.INI", "C:\\QUORVIS\\link.ini",
      "C:\\QUORVIS\\Neu.prt", "c:\\quorvis\\NEU.PRT", "C:\\QUORVIS\\Kelvrin\\Neu.ini",
      "C:\\QUORVIS\\rohr", "C:\\QUORVIS\\ROHR", "C:\\QUORVIS\\Kelvrin", "C:\\QUORVIS\\KELVRIN\\.",
      "C:\\QUORVIS\\ins-leere.ini", "C:\\QUORVIS\\nirgends.ini", "E:\\Neu.prt", "E:\\Neu.prt"};
  for (int order = 0; order < 2; ++order) {
    if (order == 1) std::reverse(paths.begin(), paths.end());
    std::vector<std::string> compared;
    for (const std::string& path : paths) {
      const bool seen = std::any_of(compared.begin(), compared.end(),
                                    [&](const std::string& kept) { return qv::SameFile(path, kept); });
      if (!seen) compared.push_back(path);
    }
    std::vector<std::string> set;
    qv::DistinctFileSet distinct;
    for (const std::string& path : paths) {
      if (distinct.Insert(path)) set.push_back(path);
    }
    EXPECT_EQ(set, compared) << "order " << order;
    EXPECT_EQ(compared.size(), 10u) << "order " << order;
  }
}

}  // namespace
