// qvhost's first run in a new work folder seeds it with the shipped files of data/ while a signal interrupts its calls,
// or while it is ended half way (tests/support/killed_host.h): an interrupted call is made again, and a seeding that
// did not finish is finished by the next run, or said while it cannot be, and never taken as whole. Of two hosts on one
// new folder the second says that it waits for the first's seeding, and waits no longer than its limit; both run their
// command on the whole folder, and a host that finishes a killed host's seeding leaves nothing of it; in an office's
// folder the files seeded are the group's to write, as the seeding user's umask lets them be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "testhost/work_folder.h"
#include "tests/support/held_host.h"
#include "tests/support/killed_host.h"
#include "tests/support/separate_host.h"
#include "tests/support/temp_folder.h"

namespace work_folder_seeding_test {
namespace {

namespace fs = std::filesystem;
using qv::test::FilesBelow;
using qv::test::HostRun;
using qv::test::RunQvhost;

const std::vector<std::string> kCommand = {R"(-EXEC:CallDll C:\QUORVIS\Strevo.dll)"};
// A host command that reads a shipped drawing, and one that writes it back into its folder.
constexpr const char* kLoadDrawing = R"(PrtLoad C:\QUORVIS\prt\muster.prt)";
constexpr const char* kSaveDrawing = R"(PrtSave C:\QUORVIS\prt\muster.prt)";

class WorkFolderSeeding : public ::testing::Test {
 protected:
  fs::path Work(const char* name) const { return folder_.path() / name; }
  fs::path Scratch() const {
    fs::create_directories(folder_.path() / "scratch");
    return folder_.path() / "scratch";
  }
  // The step number (from 1) of the first step of the run that starts so, 0 for none.
  static long StepOf(const HostRun& run, const std::string& start, std::size_t after = 0) {
    for (std::size_t i = after; i < run.steps.size(); ++i) {
      if (run.steps[i].starts_with(start)) return static_cast<long>(i) + 1;
    }
    return 0;
  }
  // The shipped files the work folder lacks or holds otherwise, and what of the seeding's own it still holds: the
  // mark, a new file beside a file (".<name>~<system>-<pid>-<n>").
  static std::vector<std::string> NotAsShipped(const fs::path& work) {
    static const std::regex newFile(R"((^|/)\.[^/]*~[0-9a-f]{16}-[0-9]+-[0-9]+$)");
    const std::map<std::string, std::string> there = FilesBelow(work);
    std::vector<std::string> faults;
    for (const auto& [path, bytes] : FilesBelow(fs::path(QV_TEST_SOURCE_DIR) / "data")) {
      const auto found = there.find(path);
      if (found == there.end() || found->second != bytes) faults.push_back(path);
    }
    for (const auto& [path, bytes] : there) {
      if (path == qv::kSeedingMark || std::regex_search(path, newFile)) faults.push_back(path + " stays");
    }
    return faults;
  }

  qv::test::TempFolder folder_;
};

// A signal that interrupts the seeding's open of a copy or its write (a host's timer signal without SA_RESTART) does
// not end the seeding: the call is made again, and the run seeds the whole folder and runs its command.
TEST_F(WorkFolderSeeding, AnInterruptedCallIsMadeAgain) {
  const HostRun counted = RunQvhost(Work("counted"), kCommand, 0, Scratch());
  ASSERT_EQ(counted.exitCode, 0) << counted.output;
  const long firstWrite = StepOf(counted, "write ");
  ASSERT_GT(firstWrite, 1) << "the seeding writes its copies";
  ASSERT_TRUE(counted.steps[static_cast<std::size_t>(firstWrite) - 2].starts_with("open ")) << "the copy's open";
  for (const long step : {firstWrite - 1, firstWrite}) {
    const fs::path work = Work(("interrupted at " + std::to_string(step)).c_str());
    const HostRun run = RunQvhost(work, kCommand, 0, Scratch(), step);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.steps.size(), static_cast<std::size_t>(step));
    EXPECT_NE(run.steps[static_cast<std::size_t>(step) - 1].find(" interrupted "), std::string::npos)
        << run.steps[static_cast<std::size_t>(step) - 1];
    EXPECT_EQ(NotAsShipped(work), std::vector<std::string>{}) << step;
  }
}

// The host ended while it seeds, as it opens a copy half way through, leaves the folder half seeded. The next run
// cannot finish the seeding (a folder stands where a shipped file goes): it says so, runs no command and leaves the
// seeding unfinished; the run after it finishes the seeding, every shipped file whole and nothing of the seeding's own
// left, and runs its command.
TEST_F(WorkFolderSeeding, ASeedingEndedHalfWayIsFinishedOrSaidByTheNextRun) {
  const HostRun counted = RunQvhost(Work("counted"), kCommand, 0, Scratch());
  ASSERT_EQ(counted.exitCode, 0) << counted.output;
  std::vector<long> opens;
  for (long step = StepOf(counted, "open "); step != 0; step = StepOf(counted, "open ", step)) opens.push_back(step);
  ASSERT_GT(opens.size(), 40u) << "the seeding opens each copy";
  const fs::path work = Work("work");
  const HostRun killed = RunQvhost(work, kCommand, opens[opens.size() / 2], Scratch());
  ASSERT_TRUE(killed.killed) << killed.output;
  const std::vector<std::string> missing = NotAsShipped(work);
  ASSERT_GT(missing.size(), 10u) << "ended half way";

  std::string blocked;
  for (const std::string& path : missing) {
    const fs::path file = work / path;
    if (!path.ends_with(" stays") && !fs::exists(file) && fs::is_directory(file.parent_path())) blocked = path;
  }
  ASSERT_FALSE(blocked.empty());
  fs::create_directory(work / blocked);
  const HostRun said = RunQvhost(work, kCommand, -1, Scratch());
  EXPECT_EQ(said.exitCode, 1);
  const std::string seeding = "qvhost: cannot seed the work folder " + work.string() + ": cannot copy " +
                              QV_TEST_SOURCE_DIR + "/data: " + (work / blocked).string() + ": ";
  EXPECT_EQ(said.output.rfind(seeding, 0), 0u) << said.output;
  EXPECT_EQ(said.output.find("host command:"), std::string::npos) << "no command ran: " << said.output;
  EXPECT_TRUE(fs::exists(work / qv::kSeedingMark));

  fs::remove(work / blocked);
  const HostRun finished = RunQvhost(work, kCommand, -1, Scratch());
  EXPECT_EQ(finished.exitCode, 0) << finished.output;
  EXPECT_EQ(NotAsShipped(work), std::vector<std::string>{});
}

// What a host says on its standard error, through a pipe the test reads, line by line.
class SaidLines {
 public:
  explicit SaidLines(qv::test::SeparateHost& host) {
    if (pipe2(ends_, O_CLOEXEC) == 0) host.standardError = ends_[1];
  }
  ~SaidLines() {
    for (const int end : ends_) {
      if (end >= 0) close(end);
    }
  }
  SaidLines(const SaidLines&) = delete;
  SaidLines& operator=(const SaidLines&) = delete;

  // Once the host is started: the test's copy of the host's end goes, so that the pipe ends with the host.
  void Started() {
    close(ends_[1]);
    ends_[1] = -1;
  }
  // The next line the host says, without its line break; "" once the host has ended without one.
  std::string Next() {
    std::string line;
    char c = 0;
    while (ends_[0] >= 0 && read(ends_[0], &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  // All it says until it ends.
  std::string Rest() {
    std::string rest;
    for (std::string line = Next(); !line.empty(); line = Next()) rest += line + "\n";
    return rest;
  }

 private:
  int ends_[2] = {-1, -1};
};

// A host of the office that runs a command reading a shipped drawing in the work folder.
qv::test::SeparateHost LoadingHost(const fs::path& work) {
  qv::test::SeparateHost host;
  host.arguments = {"--workdir", work.string(), "--quiet", std::string("-EXEC:") + kLoadDrawing};
  return host;
}

// The first of two such hosts, started on a new work folder and held by the system half way through its seeding,
// before it names its copy of Strevo.ini (a stopped or stalled workstation).
struct HeldSeeding {
  HeldSeeding(qv::test::SeparateHost host, const fs::path& work)
      : first(std::move(host)), held(first, (work / "Strevo.ini").string()), process(qv::test::StartHost(first)) {}
  // Started and held before the rename.
  bool Held() { return process > 0 && held.Held(); }
  qv::test::SeparateHost first;
  qv::test::HeldBeforeRename held;
  pid_t process;
};

// Two workstations open the office's new work folder at the same moment. The first host's seeding is held by the
// system half way, before it names its copy of Strevo.ini (a stopped or stalled workstation), while the second host
// starts on the folder: the second says at once that it waits for the seeding of that process rather than take the
// half-seeded folder or copy it beside the first. Once the first goes on, both run their command, which reads a
// shipped drawing, and the folder is whole, as shipped.
TEST_F(WorkFolderSeeding, ASecondHostSaysItWaitsForTheSeedingUnderWay) {
  const fs::path work = Work("office");
  qv::test::SeparateHost host = LoadingHost(work);
  HeldSeeding first(host, work);
  ASSERT_TRUE(first.Held()) << "the first host did not start, or ended before it copied Strevo.ini";
  const pid_t seeding = first.process;
  SaidLines said(host);
  const pid_t second = qv::test::StartHost(host);
  ASSERT_GT(second, 0);
  said.Started();
  EXPECT_EQ(said.Next(), "qvhost: the work folder " + work.string() + " is being seeded by process " +
                             std::to_string(seeding) + "; waiting up to 60 seconds for it to finish");
  ASSERT_TRUE(first.held.Release());
  EXPECT_EQ(qv::test::WaitForHost(seeding), 0);
  EXPECT_EQ(qv::test::WaitForHost(second), 0);
  EXPECT_EQ(said.Rest(), "");
  EXPECT_EQ(NotAsShipped(work), std::vector<std::string>{});
}

// A host whose wait for another's seeding passes its limit (QVHOST_SEEDING_WAIT, a fraction of a second here) says
// that it gave up, runs no command and leaves the seeding to the host that seeds, which finishes it.
TEST_F(WorkFolderSeeding, ASecondHostGivesUpWaitingPastItsLimitAndSaysSo) {
  const fs::path work = Work("office");
  qv::test::SeparateHost host = LoadingHost(work);
  HeldSeeding first(host, work);
  ASSERT_TRUE(first.Held()) << "the first host did not start, or ended before it copied Strevo.ini";
  const pid_t seeding = first.process;
  host.variables = {std::string(qv::kSeedingWaitVariable) + "=0.05"};
  SaidLines said(host);
  const pid_t second = qv::test::StartHost(host);
  ASSERT_GT(second, 0);
  said.Started();
  EXPECT_EQ(qv::test::WaitForHost(second), 1);
  const std::string process = "process " + std::to_string(seeding);
  EXPECT_EQ(said.Rest(), "qvhost: the work folder " + work.string() + " is being seeded by " + process +
                             "; waiting up to 0.05 seconds for it to finish\n" +
                             "qvhost: cannot seed the work folder " + work.string() + ": " +
                             (work / qv::kSeedingMark).string() + ": " + process +
                             " was still seeding the work folder after 0.05 seconds; gave up waiting\n");
  ASSERT_TRUE(first.held.Release());
  EXPECT_EQ(qv::test::WaitForHost(seeding), 0);
  EXPECT_EQ(NotAsShipped(work), std::vector<std::string>{});
}

// The seeding host is killed while a second host waits for it, its copy of Strevo.ini whole under its hidden name. The
// second finishes the seeding and removes that copy, although the killed host, not yet collected by its parent, still
// answers as running: nothing of the seeding's own stays, and no later run would look for it in a whole folder.
TEST_F(WorkFolderSeeding, AHostThatFinishesAKilledSeedingLeavesNothingOfIt) {
  const fs::path work = Work("office");
  qv::test::SeparateHost host = LoadingHost(work);
  HeldSeeding first(host, work);
  ASSERT_TRUE(first.Held()) << "the first host did not start, or ended before it copied Strevo.ini";
  const pid_t seeding = first.process;
  SaidLines said(host);
  const pid_t second = qv::test::StartHost(host);
  ASSERT_GT(second, 0);
  said.Started();
  EXPECT_NE(said.Next().find(" is being seeded by process " + std::to_string(seeding) + ";"), std::string::npos);
  ASSERT_EQ(kill(seeding, SIGKILL), 0);
  EXPECT_EQ(qv::test::WaitForHost(second), 0);
  EXPECT_EQ(said.Rest(), "");
  EXPECT_EQ(qv::test::WaitForHost(seeding), 128 + SIGKILL);
  EXPECT_EQ(NotAsShipped(work), std::vector<std::string>{});
}

// An office's folder belongs to its group, with the set-group-id bit, and its members work under umask 002. One
// member's host seeds a new work folder in it; another member then saves the options into the settings file and a
// drawing into prt\: both are saved, and every file and folder in the work folder is the group's to write.
TEST_F(WorkFolderSeeding, AnotherMemberOfTheOfficeWritesWhatOneSeeded) {
  constexpr uid_t kSeeder = 47111;
  constexpr uid_t kMember = 47112;
  constexpr gid_t kOffice = 47110;
  const fs::path office = folder_.path() / "office";
  fs::create_directory(office);
  for (const uid_t user : {kSeeder, kMember}) {
    if (const std::string why = qv::test::WhyNoOtherUser(user, kOffice, office.string()); !why.empty()) {
      GTEST_SKIP() << why;
    }
  }
  ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
  ASSERT_EQ(chown(office.c_str(), 0, kOffice), 0);
  ASSERT_EQ(chmod(office.c_str(), 02775), 0);
  const fs::path options = Scratch() / "options.json";
  qv::test::WriteBytes(options,
                       R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"ok": true}]}]})");
  const fs::path work = office / "work";
  const mode_t umaskBefore = umask(002);
  qv::test::SeparateHost seeder;
  seeder.arguments = {"--workdir", work.string(), "--quiet", std::string("-EXEC:") + kLoadDrawing};
  seeder.user = kSeeder;
  seeder.group = kSeeder;
  seeder.groups = {kOffice};
  EXPECT_EQ(qv::test::WaitForHost(qv::test::StartHost(seeder)), 0);
  qv::test::SeparateHost member = seeder;
  member.arguments = {"--workdir", work.string(), "--quiet", "--user", options.string(),
                      "-EXEC:CallDll C:\\QUORVIS\\Strevo.dll 90", std::string("-EXEC:") + kLoadDrawing,
                      std::string("-EXEC:") + kSaveDrawing};
  member.user = kMember;
  member.group = kMember;
  EXPECT_EQ(qv::test::WaitForHost(qv::test::StartHost(member)), 0);
  umask(umaskBefore);

  // A file the member saved is the member's now (and still the group's).
  for (const char* saved : {"Strevo.ini", "prt/muster.prt"}) {
    struct stat info {};
    EXPECT_TRUE(stat((work / saved).c_str(), &info) == 0 && info.st_uid == kMember) << saved << " not saved";
  }
  std::vector<std::string> notTheGroups;
  for (const auto& entry : fs::recursive_directory_iterator(work)) {
    struct stat info {};
    if (entry.is_symlink() || lstat(entry.path().c_str(), &info) != 0) continue;
    const mode_t needed = S_ISDIR(info.st_mode) ? S_ISGID | S_IRWXG : S_IRGRP | S_IWGRP;
    if (info.st_gid != kOffice || (info.st_mode & needed) != needed) {
      notTheGroups.push_back(fs::relative(entry.path(), work).string());
    }
  }
  EXPECT_EQ(notTheGroups, std::vector<std::string>{});
}

}  // namespace
}  // namespace work_folder_seeding_test
