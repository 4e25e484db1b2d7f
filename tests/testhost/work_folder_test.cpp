// The work folder: seeded from data/ when new or empty, given the built libraries by links, and the Windows
// path world pointed at it.
#include "testhost/work_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "platform/process_owner.h"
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

// A folder whose seeding was begun (a file of it is there) and whose mark is no file: a link to nowhere, a link to a
// file, a FIFO (another member's, which the host may only read, would keep an open waiting for a writer), a folder.
// The host neither follows, nor waits, nor goes round trying to open and to make it: it says in one line what stands in
// the folder's way, copies nothing and leaves it there.
TEST(WorkFolder, AMarkThatIsNoFileIsSaidInOneLine) {
  TempFolder data;
  WriteBytes(fs::path(data.path()) / "Strevo.ini", "shipped\n");
  struct Case {
    const char* kind;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a symbolic link", [](const fs::path& mark) { fs::create_symlink("nowhere/x", mark); }},
      {"a symbolic link", [](const fs::path& mark) { fs::create_symlink("Biegeradien.ini", mark); }},
      {"a FIFO", [](const fs::path& mark) { ASSERT_EQ(::mkfifo(mark.c_str(), 0644), 0); }},
      {"a folder", [](const fs::path& mark) { fs::create_directory(mark); }},
  };
  for (const Case& c : cases) {
    TempFolder work;
    WriteBytes(fs::path(work.path()) / "Biegeradien.ini", "mine\n");
    const fs::path mark = fs::path(work.path()) / kSeedingMark;
    c.make(mark);
    std::string fault;
    EXPECT_TRUE(SeedWorkFolder(work.path(), data.path(), &fault));
    EXPECT_EQ(fault, mark.string() + ": " + c.kind +
                         " stands where the mark of the seeding goes; the folder is seeded once it is removed");
    EXPECT_FALSE(fs::exists(fs::path(work.path()) / "Strevo.ini")) << c.kind;
    EXPECT_TRUE(fs::exists(fs::symlink_status(mark))) << c.kind;
  }
}

// The mark of a seeding names its host while it seeds (the system and process, as a file records its owner). A host
// that finds it locked says so at once, in one line naming the folder and the process, and waits: it goes on as soon
// as the lock is free (here the holder lets go as the line is said, its seeding failed), and gives up once the limit
// has passed, saying so.
TEST(WorkFolder, AHostThatFindsTheFolderBeingSeededSaysSoAndWaitsNoLongerThanTheLimit) {
  TempFolder data;
  WriteBytes(fs::path(data.path()) / "Strevo.ini", "shipped\n");
  for (const bool letsGo : {true, false}) {
    TempFolder work;
    WriteBytes(fs::path(work.path()) / "Biegeradien.ini", "copied before\n");
    const fs::path mark = fs::path(work.path()) / kSeedingMark;
    int holder = ::open(mark.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const std::string owner = OwnerText();
    ASSERT_EQ(::write(holder, owner.data(), owner.size()), static_cast<ssize_t>(owner.size()));
    if (letsGo) {
      ASSERT_EQ(::ftruncate(holder, 0), 0);
    }
    std::vector<std::string> said;
    const SeedingWait wait{letsGo ? std::chrono::milliseconds(60000) : std::chrono::milliseconds(50),
                           [&](const std::string& line) {
                             said.push_back(line);
                             if (letsGo) ::close(std::exchange(holder, -1));
                           }};
    std::string fault;
    EXPECT_TRUE(SeedWorkFolder(work.path(), data.path(), &fault, wait));
    if (holder >= 0) ::close(holder);
    const std::string seeder = letsGo ? "another host" : "process " + std::to_string(::getpid());
    const std::string limit = letsGo ? "60 seconds" : "0.05 seconds";
    EXPECT_EQ(said, std::vector<std::string>{"the work folder " + work.path() + " is being seeded by " + seeder +
                                             "; waiting up to " + limit + " for it to finish"});
    if (letsGo) {
      EXPECT_EQ(fault, "");
      EXPECT_EQ(ReadBytes(fs::path(work.path()) / "Strevo.ini"), "shipped\n");
      EXPECT_FALSE(fs::exists(mark));
    } else {
      EXPECT_EQ(fault, mark.string() + ": " + seeder + " was still seeding the work folder after " + limit +
                           "; gave up waiting");
      EXPECT_FALSE(fs::exists(fs::path(work.path()) / "Strevo.ini"));
    }
  }
}

// A seeding host killed half way leaves its owner in the mark and its new file beside the file it was copying. The
// host that finishes the seeding removes that new file, although the killed process is not yet collected by its parent
// and so still answers as running: it held the lock until it ended. Nothing else goes: a new file of a process that
// runs, one of the killed process beside a file the seeding does not copy, a user's file of a like name. A seeding
// that fails leaves no owner in its mark, as its host has removed what it made.
TEST(WorkFolder, TheHostThatFinishesAKilledSeedingRemovesWhatThatSeedingLeft) {
  TempFolder data, work;
  WriteBytes(fs::path(data.path()) / "Strevo.ini", "shipped\n");
  WriteBytes(fs::path(data.path()) / "kelvrin" / "Bohrungen.ini", "[M8]\n");
  const pid_t killed = ::fork();
  if (killed == 0) {
    while (true) ::pause();
  }
  ASSERT_GT(killed, 0);
  ASSERT_EQ(::kill(killed, SIGKILL), 0);
  // Not collected before the seeding: the process is a zombie, as a killed host is until its shell collects it.
  const std::string dead = SystemTag() + "-" + std::to_string(killed);
  const std::string live = SystemTag() + "-" + std::to_string(::getppid());
  const fs::path folder = work.path();
  WriteBytes(folder / kSeedingMark, SystemTag() + " " + std::to_string(killed));
  WriteBytes(folder / "Biegeradien.ini", "copied before\n");
  const std::vector<std::string> left = {"kelvrin/.Bohrungen.ini~" + dead + "-2", ".Strevo.ini~" + dead + "-3"};
  const std::vector<std::string> kept = {".Strevo.ini~" + live + "-4", ".notes.txt~" + dead + "-5", ".Strevo.ini~",
                                         "Strevo.ini.bak"};
  for (const auto* names : {&left, &kept}) {
    for (const std::string& name : *names) WriteBytes(folder / name, "part");
  }
  std::string fault;
  EXPECT_TRUE(SeedWorkFolder(work.path(), data.path(), &fault));
  int status = 0;
  ::waitpid(killed, &status, 0);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(ReadBytes(folder / "kelvrin" / "Bohrungen.ini"), "[M8]\n");
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;

  // A seeding that fails: a folder stands where a file goes.
  TempFolder failing;
  WriteBytes(fs::path(failing.path()) / "Biegeradien.ini", "copied before\n");
  WriteBytes(fs::path(failing.path()) / kSeedingMark, "");
  fs::create_directories(fs::path(failing.path()) / "Strevo.ini");
  EXPECT_TRUE(SeedWorkFolder(failing.path(), data.path(), &fault));
  EXPECT_NE(fault, "");
  EXPECT_EQ(ReadBytes(fs::path(failing.path()) / kSeedingMark), "");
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
