// qvhost when its memory runs out, as a user of the real host (a 32-bit process, about 2 GB for host, drawing and
// libraries) meets it: under an address-space limit a perforated sheet of a million slot holes is refused with one
// message or made whole, the host lives on, and the next command (a grid) and the save of the drawing work. A sheet
// of fewer elements under a lower limit reaches the host's own refusal whatever the sheet dialog takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "testhost/drawing.h"
#include "testhost/drawing_text.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/e2e_host.h"
#include "tests/support/temp_folder.h"

namespace host_memory_test {
namespace {

constexpr std::uint64_t kMiB = 1024ULL * 1024;
constexpr std::uint64_t kGiB = 1024 * kMiB;

// Slot holes 20 long and 10 wide at a pitch of 20, 10 from each edge: Anzahlx and Anzahly are 999 (1000 by 1000).
constexpr const char* kMillionSlotHoles =
    "Blechbreite=20030\r\nBlechhoehe=20010\r\nDurchmesser=10\r\nBL=20\r\nTeilungx=20\r\nTeilungy=20\r\n"
    "Randx=10\r\nRandRechts=10\r\nRandy=10\r\nRandOben=10\r\nLochbild=2\r\nAnordnungKurz=0\r\n";
// The same holes 447 by 447 (199,809 holes, four elements each).
constexpr const char* kSlotHolesBelowAMillionElements =
    "Blechbreite=8960\r\nBlechhoehe=8950\r\nDurchmesser=10\r\nBL=20\r\nTeilungx=20\r\nTeilungy=20\r\n"
    "Randx=10\r\nRandRechts=10\r\nRandy=10\r\nRandOben=10\r\nLochbild=2\r\nAnordnungKurz=0\r\n";

class HostMemory : public qv::test::E2eHostTest {
 protected:
  void SetUp() override {
    if (qv::test::kAddressLimitSkipped != nullptr) GTEST_SKIP() << qv::test::kAddressLimitSkipped;
  }
  // qvhost in the work folder, its address space limited: the sheet of these settings with the default user
  // (placed at the origin, then the dialog shown again is cancelled), a grid and the save. The transcript is kept
  // in log.txt.
  int RunSheetGridAndSave(const char* sheet, std::uint64_t limit) {
    WriteWorkFile("Rurirudova.ini", ReadWorkFile("Rurirudova.ini") + "[Lochblech]\r\n" + sheet);
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() +
                                "' --log '" + Log().string() +
                                R"(' -EXEC:"CallDll C:\QUORVIS\Rurirudova.dll 100")"
                                R"( -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100" -EXEC:"PrtSave C:\QUORVIS\plan.qvd")"
                                " > '" + (work() / "out.txt").string() + "' 2>&1";
    return qv::test::RunWithAddressLimit(command, limit);
  }
  std::filesystem::path Log() const { return work().parent_path() / "log.txt"; }
  // The top-level groups of the saved drawing by name, and how many elements it holds from the first sheet's header
  // on.
  std::map<std::string, int> SavedGroups(std::size_t* followingSheet = nullptr) {
    qv::Drawing saved;
    qv::ReadDrawingText(ReadWorkFile("plan.qvd"), saved);
    std::map<std::string, int> groups;
    saved.ForEach([&](const qv::Element& e) {
      if (e.type != kTypeGroupHeader || e.parent != 0) return;
      if (++groups[e.text] == 1 && e.text == "Lochblech" && followingSheet != nullptr) {
        *followingSheet = saved.Handles(e.handle).size();
      }
    });
    return groups;
  }
  // The message boxes of the transcript before the line that starts with `until`.
  static std::vector<std::string> MessagesBefore(const std::string& log, const std::string& until) {
    std::vector<std::string> messages;
    std::istringstream lines(log.substr(0, log.find(until)));
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("message box: ", 0) == 0) messages.push_back(line);
    }
    return messages;
  }
};

constexpr const char* kGridCommand = "host command: CallDll C:\\QUORVIS\\Strevo.dll 100";

// The host's memory runs out while it inserts the sheet (under the limit the library still builds it): the sheet
// is refused whole and said once, and the grid and the save that follow are made.
TEST_F(HostMemory, ASheetTheHostCannotHoldIsRefusedOnceAndTheGridAndTheSaveFollow) {
  const int status = RunSheetGridAndSave(kSlotHolesBelowAMillionElements, 200 * kMiB);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n"
                                                             << ReadWorkFile("out.txt");
  const std::string log = qv::test::ReadBytes(Log());
  EXPECT_NE(log.find("host: cannot insert Lochblech: not enough memory\n"), std::string::npos) << log;
  EXPECT_EQ(MessagesBefore(log, kGridCommand),
            std::vector<std::string>{
                "message box: [Rurirudova] Die Baugruppe \"Lochblech\" konnte nicht eingef\xC3\xBCgt werden. -> OK"})
      << log;
  EXPECT_EQ(log.find("cannot write"), std::string::npos) << log;
  std::map<std::string, int> groups;
  ASSERT_NO_THROW(groups = SavedGroups()) << log;
  EXPECT_EQ(groups, (std::map<std::string, int>{{"Gitterfeld", 1}})) << log;
}

// The user's case: a million slot holes under 1 GiB.
TEST_F(HostMemory, AMillionSlotHolesAreRefusedWithOneMessageOrMadeAndTheNextCommandAndTheSaveWork) {
  const int status = RunSheetGridAndSave(kMillionSlotHoles, 1 * kGiB);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n"
                                                             << ReadWorkFile("out.txt");
  const std::string log = qv::test::ReadBytes(Log());
  EXPECT_EQ(log.find("cannot write"), std::string::npos) << log;
  std::size_t followingSheet = 0;
  std::map<std::string, int> groups;
  ASSERT_NO_THROW(groups = SavedGroups(&followingSheet)) << log;
  EXPECT_EQ(groups["Gitterfeld"], 1) << log;
  // The sheet: made whole, or refused and said once (by the sheet, or by its dialog before it was drawn).
  const std::vector<std::string> messages = MessagesBefore(log, kGridCommand);
  if (groups["Lochblech"] == 1) {
    EXPECT_TRUE(messages.empty()) << log;
    EXPECT_GE(followingSheet, 4'000'000u);
  } else {
    EXPECT_EQ(groups["Lochblech"], 0);
    EXPECT_EQ(messages.size(), 1u) << log;
  }
}

}  // namespace
}  // namespace host_memory_test
