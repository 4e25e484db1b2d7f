// The shipped component database held locked by another program while the grid dialog opens the decorative-bar
// picker: the picker gives up after the data source's busy timeout with the driver's message and an empty list,
// and the grid dialog goes on. The data source waits 0.1 s here rather than the shipped 3 s: the driver waits it out
// twice (its connection, the picker's query), and the test would wait six seconds for nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/event_log.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/odbc_setup.h"
#include "tests/support/e2e_host.h"

namespace locked_catalogue_test {
namespace {

// Another process holding the database file as SQLite's writer does: a write lock on its lock bytes (the
// pending byte, the reserved byte and the shared range), which makes every reader busy. Released after
// `seconds`, or when the holder is ended.
class LockHolder {
 public:
  LockHolder(const std::string& file, int seconds) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(file.c_str(), O_RDWR);
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = 0x40000000;  // the pending byte; the reserved byte and 510 shared bytes follow it
      lock.l_len = 512;
      const char answer = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
      if (write(ready[1], &answer, 1) != 1) _exit(1);
      sleep(static_cast<unsigned>(seconds));
      _exit(0);
    }
    close(ready[1]);
    char answer = '0';
    locked_ = pid_ > 0 && read(ready[0], &answer, 1) == 1 && answer == '1';
    close(ready[0]);
  }
  ~LockHolder() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

class LockedCatalogue : public qv::test::E2eHostTest {};

TEST_F(LockedCatalogue, ThePickerGivesUpWhileTheLockIsHeldAndTheGridDialogGoesOn) {
  ASSERT_TRUE(WritePrivateProfileStringA("Quor_Ruvarodazizoru", "Timeout", "100", "C:\\QUORVIS\\odbc\\odbc.ini"));
  qv::ConfigureOdbcSources(work().string());
  // Held far longer than the data source waits, far shorter than the driver's own default wait of 100 seconds:
  // a picker that waited for the lock's end would list the articles.
  LockHolder holder((work() / "kelvrin" / "Ruvarodazizoru.db").string(), 30);
  ASSERT_TRUE(holder.locked());
  qv::Events().Clear();
  Script(R"({"steps": [{"dialog": 4000, "actions": [
      {"check": 4034, "value": true}, {"click": 4053},
      {"dialog": 4014, "actions": [{"grid": 4057, "rows": 0}, {"cancel": true}]},
      {"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  std::string shown;
  for (const auto& event : qv::Events().All()) {
    if (event.kind == "grid") shown += event.text + "\n";
  }
  EXPECT_NE(shown.find("locked"), std::string::npos) << "the driver's message: " << shown;
}

}  // namespace
}  // namespace locked_catalogue_test
