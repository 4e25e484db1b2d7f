// Offices share folders: two workstations save one settings file at once (two qvhost programs, each in a
// process-id namespace of its own, so that neither knows the other's process ids), one of them held by the system
// just before it renames its new file into place; and a member of the office's group saves a settings file another
// member owns. Each save is whole or says it was lost, the file holds one host's values whole, and the file keeps
// the group and mode the office gave it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/held_host.h"
#include "tests/support/separate_host.h"

namespace shared_folder_test {
namespace {

namespace fs = std::filesystem;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

// The grid's count of bars typed and confirmed, then the point where the grid goes.
std::string GridScript(const char* bars) {
  return std::string(R"({"steps": [{"dialog": 4000, "actions": [{"type": 4012, "text": ")") + bars +
         R"("}, {"ok": true}]}, {"point": [0, 0]}]})";
}

constexpr const char* kGrid = "-EXEC:CallDll C:\\QUORVIS\\Strevo.dll 100";
// A failed save in a transcript (its first line; the message names the file on the next).
constexpr const char* kNotSaved = "nicht gespeichert werden:";

class SharedFolder : public qv::test::E2eHostTest {
 protected:
  fs::path Out(const std::string& name) const { return work().parent_path() / name; }

  // A host of its own on the work folder, running the grid command with the user typing `bars`.
  qv::test::SeparateHost GridHost(const std::string& name, const char* bars) const {
    WriteBytes(Out(name + ".json"), GridScript(bars));
    qv::test::SeparateHost host;
    host.arguments = {"--workdir", work().string(), "--user", Out(name + ".json").string(), "--log",
                      Out(name + ".log").string(), kGrid};
    host.ownPidNamespace = true;
    return host;
  }

  // The new files beside the settings file (".Strevo.ini~...").
  std::vector<fs::path> NewFilesBeside() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(work())) {
      if (entry.path().filename().string().starts_with(".Strevo.ini~")) files.push_back(entry.path());
    }
    return files;
  }
};

// A (held just before its rename) and B (in another namespace, where A's process id is none that runs) both press
// OK in the grid dialog. B leaves A's new file alone: A renames it into place when it goes on, both saves are whole,
// and the file holds A's values, the last writer's. Where A's new file is taken away while it is held (as a run of an
// older version on another workstation took it for a dead run's), A's save is said as failed, and the file holds B's
// values whole.
TEST_F(SharedFolder, TwoWorkstationsSaveOneSettingsFileAndTheOneThatLostSaysSo) {
  if (const std::string why = qv::test::WhyNoPidNamespace(); !why.empty()) GTEST_SKIP() << why;
  const fs::path settings = fs::canonical(work() / "Strevo.ini");
  const std::vector<std::string> sections = qv::ProfileSections("C:\\QUORVIS\\Strevo.ini");
  for (const bool takenAway : {false, true}) {
    SCOPED_TRACE(takenAway ? "A's new file taken away" : "both hosts as they are");
    qv::test::SeparateHost a = GridHost("a", "7");
    a.secondProcess = true;
    qv::test::HeldBeforeRename held(a, settings.string());
    const pid_t hostA = qv::test::StartHost(a);
    ASSERT_GT(hostA, 0);
    ASSERT_TRUE(held.Held()) << "A ended before its rename:\n" << ReadBytes(Out("a.log"));
    ASSERT_EQ(NewFilesBeside().size(), 1u) << "A's new file, held before its rename";

    const pid_t hostB = qv::test::StartHost(GridHost("b", "9"));
    ASSERT_GT(hostB, 0);
    EXPECT_EQ(qv::test::WaitForHost(hostB), 0) << ReadBytes(Out("b.log"));
    if (takenAway) {
      for (const fs::path& file : NewFilesBeside()) fs::remove(file);
    }
    ASSERT_TRUE(held.Release());
    EXPECT_EQ(qv::test::WaitForHost(hostA), 0) << ReadBytes(Out("a.log"));

    const std::string logA = ReadBytes(Out("a.log"));
    const std::string logB = ReadBytes(Out("b.log"));
    EXPECT_EQ(logB.find(kNotSaved), std::string::npos) << logB;
    if (takenAway) {
      EXPECT_NE(logA.find(std::string(kNotSaved) + "\n  C:\\QUORVIS\\Strevo.ini -> OK"), std::string::npos) << logA;
    } else {
      EXPECT_EQ(logA.find(kNotSaved), std::string::npos) << logA;
    }
    EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Strevo.ini", "Tor_Typ1", "Stabzahl_Gewaehlt", "?"),
              takenAway ? "9" : "7");
    EXPECT_EQ(qv::ProfileSections("C:\\QUORVIS\\Strevo.ini"), sections) << "the file whole";
    EXPECT_TRUE(NewFilesBeside().empty());
  }
}

// The settings folder belongs to the office's group (mode 0775, without the set-group-id bit, so that a new file in it
// takes its maker's own group); "Strevo.ini" is one member's, the group's, mode 0660. Another member presses OK in the
// options: the saved file keeps the office's group and its mode, so that its owner still reads and writes it (the
// owner itself only root could give).
TEST_F(SharedFolder, AnotherMembersSaveKeepsTheFilesGroupAndMode) {
  constexpr uid_t kOwner = 47101;
  constexpr uid_t kMember = 47102;
  constexpr gid_t kOffice = 47100;
  for (const uid_t user : {kOwner, kMember}) {
    if (const std::string why = qv::test::WhyNoOtherUser(user, kOffice, work().string()); !why.empty()) {
      GTEST_SKIP() << why;
    }
  }
  ASSERT_EQ(chmod(work().parent_path().c_str(), 0755), 0);
  for (const auto& entry : fs::recursive_directory_iterator(work())) {
    if (entry.is_symlink()) continue;
    ASSERT_EQ(lchown(entry.path().c_str(), 0, kOffice), 0) << entry.path();
    ASSERT_EQ(chmod(entry.path().c_str(), entry.is_directory() ? 0775 : 0664), 0) << entry.path();
  }
  ASSERT_EQ(chown(work().c_str(), 0, kOffice), 0);
  ASSERT_EQ(chmod(work().c_str(), 0775), 0);
  const fs::path settings = work() / "Strevo.ini";
  ASSERT_EQ(chown(settings.c_str(), kOwner, kOffice), 0);
  ASSERT_EQ(chmod(settings.c_str(), 0660), 0);
  const std::string before = ReadBytes(settings);

  WriteBytes(Out("options.json"),
             R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"ok": true}]}]})");
  qv::test::SeparateHost member;
  member.arguments = {"--workdir", work().string(), "--user", Out("options.json").string(), "--quiet",
                      "-EXEC:CallDll C:\\QUORVIS\\Strevo.dll 90"};
  member.user = kMember;
  member.group = kMember;
  member.groups = {kOffice};
  const pid_t host = qv::test::StartHost(member);
  ASSERT_GT(host, 0);
  ASSERT_EQ(qv::test::WaitForHost(host), 0);

  EXPECT_NE(ReadBytes(settings), before) << "the options saved";
  struct stat info {};
  ASSERT_EQ(stat(settings.c_str(), &info), 0);
  EXPECT_EQ(info.st_gid, kOffice);
  EXPECT_EQ(info.st_mode & 07777, 0660u);
}

}  // namespace
}  // namespace shared_folder_test
