// qvhost programs started at the same moment in one work folder, each storing a component record through the
// component database's browser (Ruvarodazizoru.dll, "Speichern neu"), while further hosts start in the folder
// and the shipped data sources are edited: every host sets up the folder's data sources as it starts, and each
// finds the data source.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/odbc.h"
#include "platform/profile.h"
#include "testhost/odbc_setup.h"
#include "tests/support/e2e_host.h"
#include "tests/support/sqlite_source.h"

namespace qv::test {
namespace qvhost_data_sources_test {
namespace {

constexpr const char* kShippedDataSources = "C:\\QUORVIS\\odbc\\odbc.ini";

// Another process starting hosts in the work folder one after the other until the object goes: each start sets
// up the folder's data sources as a host does, the shipped data source's description changed before it, so
// that every start has a new file to write.
class StartingHosts {
 public:
  explicit StartingHosts(const std::filesystem::path& work) {
    int stop[2];
    if (pipe2(stop, O_NONBLOCK) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(stop[1]);
      char signal = 0;
      for (int start = 0; read(stop[0], &signal, 1) < 0 && errno == EAGAIN; ++start) {
        WritePrivateProfileStringA("Quor_Ruvarodazizoru", "Description", start % 2 == 0 ? "Bauteile" : "Teile",
                                   kShippedDataSources);
        ConfigureOdbcSources(work.string());
      }
      _exit(0);
    }
    close(stop[0]);
    stop_ = stop[1];
  }
  ~StartingHosts() {
    if (stop_ >= 0) close(stop_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  StartingHosts(const StartingHosts&) = delete;
  StartingHosts& operator=(const StartingHosts&) = delete;

 private:
  pid_t pid_ = -1;
  int stop_ = -1;
};

class QvhostDataSources : public E2eHostTest {
 protected:
  // Starts qvhost storing the browser's record shown under the designation as a new record; pclose waits for it
  // and answers its exit status. Its transcript goes to <designation>.txt.
  FILE* StoreRecord(const std::string& designation) {
    WriteWorkFile(designation + ".json", R"({"steps": [{"dialog": 15000, "actions": [{"set": 15002, "text": ")" +
                                             designation + R"("}, {"toolbar": 15046, "item": 4}]}]})");
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() +
                                "' --user '" + (work() / (designation + ".json")).string() +
                                "' -EXEC:\"CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100\" > '" +
                                (work() / (designation + ".txt")).string() + "' 2>&1";
    return popen(command.c_str(), "r");
  }
};

// Every host finds the data source and stores its record: of two stores at the same moment, one waits for the
// other to end.
TEST_F(QvhostDataSources, HostsStartedAtOnceInOneFolderEachFindTheDataSourceAndStoreTheirRecord) {
  std::vector<std::string> stored;
  std::string transcripts;
  for (int round = 0; round < 3; ++round) {
    const StartingHosts starting(work());
    const std::string name = "Runde " + std::to_string(round);
    const std::string designations[] = {name + " A", name + " B"};
    FILE* hosts[] = {StoreRecord(designations[0]), StoreRecord(designations[1])};
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(hosts[i], nullptr);
      EXPECT_EQ(pclose(hosts[i]), 0) << designations[i];
      const std::string transcript = ReadWorkFile(designations[i] + ".txt");
      EXPECT_EQ(transcript.find("Data source name not found"), std::string::npos) << transcript;
      EXPECT_EQ(transcript.find("database is locked"), std::string::npos) << transcript;
      stored.push_back(designations[i]);
      transcripts += transcript;
    }
  }
  const OdbcTable table = OdbcQuery(SqliteConnection(work() / "kelvrin" / "Ruvarodazizoru.db"),
                                    "SELECT Bezeichnung FROM Baugruppen WHERE Bezeichnung LIKE 'Runde %' "
                                    "ORDER BY Bezeichnung");
  ASSERT_TRUE(table.ok) << table.error;
  std::vector<std::string> found;
  for (const auto& row : table.rows) found.push_back(row.at(0));
  EXPECT_EQ(found, stored) << transcripts;
}

}  // namespace
}  // namespace qvhost_data_sources_test
}  // namespace qv::test
