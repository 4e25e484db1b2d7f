// The work folder: seeded from data/ when new or empty, given the built libraries by links, and the Windows
// path world pointed at it.
#include "testhost/work_folder.h"

#include <filesystem>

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

}  // namespace
}  // namespace qv::testing
