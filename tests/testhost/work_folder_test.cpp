// The work folder: seeded from data/ when new or empty, given the built libraries by links, and the Windows
// path world pointed at it.
#include "testhost/work_folder.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "test_support.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

TEST(WorkFolder, ANewFolderIsSeededFromDataAndGivenTheLibraries) {
  TempFolder root, data, plugins;
  WriteBytes(fs::path(data.path()) / "Strevo.ini", "[Standards]\n");
  WriteBytes(fs::path(data.path()) / "kelvrin" / "Bohrungen.ini", "[M8]\n");
  WriteBytes(fs::path(plugins.path()) / "Strevo.dll", "module");
  WriteBytes(fs::path(plugins.path()) / "UTILS" / "SKIZZOR.DLL", "preview");
  const std::string work = root.path() + "/neu";

  TestHost host(TestHostOptions{work, plugins.path(), data.path()});
  EXPECT_EQ(ReadBytes(fs::path(work) / "kelvrin" / "Bohrungen.ini"), "[M8]\n");
  EXPECT_TRUE(fs::is_symlink(fs::path(work) / "Strevo.dll"));
  EXPECT_EQ(ReadBytes(fs::path(work) / "Strevo.dll"), "module");
  EXPECT_EQ(ReadBytes(fs::path(work) / "UTILS" / "SKIZZOR.DLL"), "preview");
  // The library's path and its settings file beside it are found through the virtual drive.
  EXPECT_EQ(MapToFileSystem("C:\\QUORVIS\\Strevo.ini"), work + "/Strevo.ini");
  EXPECT_EQ(ToWindowsPath(work + "/Strevo.dll"), "C:\\QUORVIS\\Strevo.dll");
  EXPECT_EQ(MapSettingsFile("quorvis.ini"), work + "/.drive-c/WINDOWS/quorvis.ini");
}

TEST(WorkFolder, AFolderInUseIsNotSeededAgainButGetsMissingLibraries) {
  TempFolder work, data, plugins;
  WriteBytes(fs::path(work.path()) / "Strevo.ini", "mine\n");
  WriteBytes(fs::path(work.path()) / "utils" / "skizzor.dll", "own preview");
  WriteBytes(fs::path(data.path()) / "Strevo.ini", "shipped\n");
  WriteBytes(fs::path(data.path()) / "Biegeradien.ini", "shipped\n");
  WriteBytes(fs::path(plugins.path()) / "Strevo.dll", "module");
  WriteBytes(fs::path(plugins.path()) / "UTILS" / "SKIZZOR.DLL", "preview");

  EXPECT_FALSE(SeedWorkFolder(work.path(), data.path()));
  LinkPlugins(work.path(), plugins.path());
  EXPECT_EQ(ReadBytes(fs::path(work.path()) / "Strevo.ini"), "mine\n");
  EXPECT_FALSE(fs::exists(fs::path(work.path()) / "Biegeradien.ini"));
  EXPECT_TRUE(fs::is_symlink(fs::path(work.path()) / "Strevo.dll"));
  // A file that is there under another spelling stays as it is.
  EXPECT_EQ(ReadBytes(fs::path(work.path()) / "utils" / "skizzor.dll"), "own preview");
  EXPECT_FALSE(fs::exists(fs::path(work.path()) / "UTILS"));
}

TEST(WorkFolder, AnEmptyFolderIsSeeded) {
  TempFolder work, data;
  WriteBytes(fs::path(data.path()) / "Strevo.ini", "shipped\n");
  EXPECT_TRUE(SeedWorkFolder(work.path(), data.path()));
  EXPECT_EQ(ReadBytes(fs::path(work.path()) / "Strevo.ini"), "shipped\n");
}

// The seeding makes its files and folders as any new file and folder of the user's: the umask decides, whatever mode
// the shipped ones have, and a program keeps its execute bits. In an office's folder (umask 002) the group writes
// them; under 077 no one else reads them.
TEST(WorkFolder, SeededFilesAndFoldersTakeTheUsersUmask) {
  TempFolder data;
  const fs::path shipped = data.path();
  WriteBytes(shipped / "Strevo.ini", "[Standards]\n");
  WriteBytes(shipped / "kelvrin" / "Bohrungen.ini", "[M8]\n");
  WriteBytes(shipped / "kelvrin" / "warenkorb.exe", "program");
  ASSERT_EQ(chmod((shipped / "Strevo.ini").c_str(), 0444), 0);
  ASSERT_EQ(chmod((shipped / "kelvrin" / "warenkorb.exe").c_str(), 0700), 0);
  ASSERT_EQ(chmod((shipped / "kelvrin").c_str(), 0750), 0);
  // The mode in octal, as ls and chmod show it.
  const auto modeOf = [](const fs::path& path) {
    struct stat info {};
    char text[8] = "none";
    if (::stat(path.c_str(), &info) == 0) std::snprintf(text, sizeof text, "%04o", info.st_mode & 07777);
    return std::string(text);
  };
  struct Case {
    mode_t umask;
    const char *file, *program, *folder;
  } cases[] = {{002, "0664", "0775", "0775"}, {077, "0600", "0700", "0700"}, {022, "0644", "0755", "0755"}};
  for (const Case& c : cases) {
    TempFolder root;
    const fs::path work = fs::path(root.path()) / "neu";
    const mode_t before = ::umask(c.umask);
    const bool seeded = SeedWorkFolder(work.string(), data.path());
    ::umask(before);
    ASSERT_TRUE(seeded);
    SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << c.umask);
    EXPECT_EQ(modeOf(work / "Strevo.ini"), c.file);
    EXPECT_EQ(modeOf(work / "kelvrin" / "Bohrungen.ini"), c.file);
    EXPECT_EQ(modeOf(work / "kelvrin" / "warenkorb.exe"), c.program);
    EXPECT_EQ(modeOf(work / "kelvrin"), c.folder);
    EXPECT_EQ(modeOf(work), c.folder);
  }
}

// Two hosts seed one new work folder at the same moment (two workstations open the office's new folder), ten times
// over: neither seeding fails, and each host, once its seeding has returned, finds every shipped file there and no
// seeding under way, whichever of the two copied.
TEST(WorkFolder, TwoSeedingsOfOneNewFolderAtOnceBothEndWithTheFolderWhole) {
  const fs::path shipped = fs::path(QV_TEST_SOURCE_DIR) / "data";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), shipped));
  }
  for (int trial = 0; trial < 10; ++trial) {
    TempFolder root;
    const fs::path work = fs::path(root.path()) / "neu";
    std::latch start(2);
    std::string found[2];
    const auto host = [&](std::string& said) {
      start.arrive_and_wait();
      SeedWorkFolder(work.string(), shipped.string(), &said);
      if (fs::exists(work / kSeedingMark)) said += " (the seeding under way)";
      for (const fs::path& file : files) {
        if (!fs::exists(work / file)) said += " (" + file.string() + " missing)";
      }
    };
    std::thread first(host, std::ref(found[0]));
    std::thread second(host, std::ref(found[1]));
    first.join();
    second.join();
    EXPECT_EQ(found[0], "") << "trial " << trial;
    EXPECT_EQ(found[1], "") << "trial " << trial;
  }
}

// A work folder that cannot be given the shipped data or a library says so: the host keeps it as a fault before any
// command runs, and a command that names a library elsewhere in the folder is told where it is.
TEST(WorkFolder, AFolderThatCannotBeSeededIsAFaultAndALibraryElsewhereIsNamed) {
  TempFolder root, plugins;
  WriteBytes(fs::path(plugins.path()) / "kelvrin" / "Ruvarodazizoru.dll", "module");
  {
    TestHost host(TestHostOptions{root.path() + "/neu", plugins.path(), root.path() + "/fehlt"});
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "cannot seed the work folder " + root.path() + "/neu: the shipped data folder " +
                                    root.path() + "/fehlt is not there");
    EXPECT_EQ(host.Execute("CallDll C:\\QUORVIS\\ruvarodazizoru.dll 100"), -1);
    ASSERT_EQ(host.Errors().size(), 2u);
    const std::string hint = "; a library of that name is C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll";
    EXPECT_TRUE(host.Errors()[1].ends_with(hint)) << host.Errors()[1];
  }
  WriteBytes(fs::path(root.path()) / "blocked" / "KELVRIN", "a file");
  TestHost host(TestHostOptions{root.path() + "/blocked", plugins.path(), plugins.path()});
  ASSERT_EQ(host.Errors().size(), 1u);
  EXPECT_EQ(host.Errors()[0].rfind("cannot seed the work folder " + root.path() + "/blocked: cannot link " +
                                       "kelvrin/Ruvarodazizoru.dll of the plug-in folder: ", 0), 0u) << host.Errors()[0];
}

}  // namespace
}  // namespace qv::testing
