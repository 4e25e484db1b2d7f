// Kelvrin's table of fits (105) run by the qvhost program as a person runs it: the dialog named in the transcript
// and in a script by the caption it shows, and the table's titles in the host's character set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace qvhost_fits_table_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

class QvhostFitsTable : public ::testing::Test {
 protected:
  // A work folder seeded with the shipped data and a drawing of two dimensions with fits.
  QvhostFitsTable() {
    std::filesystem::copy(std::string(QV_TEST_SOURCE_DIR) + "/data", work_, std::filesystem::copy_options::recursive);
    WriteBytes(work_ / "start.qvd",
               "quorvis-drawing 1\nelements\n"
               "dim-horizontal a=1,0,1,1,0,0 x1=0 y1=0 x2=25 y2=0 value=25 given=1 \"25\\x00H7\\x00g6\"\n");
  }

  // Runs the table of fits with the script's steps; answers qvhost's exit code.
  int Run(const std::string& steps) {
    WriteBytes(root_ / "user.json", "{\"steps\": [" + steps + "]}");
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work_.string() + "' --log '" +
                                (root_ / "log.txt").string() + "' --dump '" + (root_ / "drawing.txt").string() +
                                "' --user '" + (root_ / "user.json").string() +
                                R"(' -EXEC:"MacLoad C:\QUORVIS\start.qvd" -EXEC:"CallDll C:\QUORVIS\Kelvrin.dll 105")" +
                                " > '" + (root_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  qv::test::TempFolder folder_;
  const std::filesystem::path& root_ = folder_.path();
  const std::filesystem::path work_ = root_ / "work";
};

// The dialog shows "<[VERSION] Caption>- <text 1 of [105]>" ("Kelvrin" from Kelvrin.ini, the blank after it not
// read): the transcript names it so, a step names it so, and the template's caption still answers it.
TEST_F(QvhostFitsTable, TheDialogIsNamedByTheCaptionItShows) {
  for (const char* name : {"Kelvrin- Toleranztabelle", "Toleranztabelle"}) {
    SCOPED_TRACE(name);
    const std::string steps = std::string(R"({"dialog": ")") + name + R"(", "actions": [{"ok": true}]})";
    ASSERT_EQ(Run(steps + R"(, {"point": [200, 100]})"), 0) << ReadBytes(root_ / "out.txt");
    const std::string log = ReadBytes(root_ / "log.txt");
    EXPECT_NE(log.find("dialog opened: Kelvrin- Toleranztabelle\n"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog closed: Kelvrin- Toleranztabelle -> OK"), std::string::npos) << log;
    EXPECT_EQ(log.find("dialog opened: Toleranztabelle"), std::string::npos) << log;
    // The repeat shows the dialog again; the user has no step left for it.
    EXPECT_NE(log.find("no step for dialog 203 \"Kelvrin- Toleranztabelle\": cancelled"), std::string::npos) << log;
  }
}

// The host marks its texts as OEM with 255, the value the table tests before it converts its titles: both forms
// show their titles as a person reads them.
TEST_F(QvhostFitsTable, TheTitlesReadInTheHostsCharacterSet) {
  const struct {
    const char* actions;
    std::vector<std::string> titles;
  } forms[] = {
      {R"([{"ok": true}])",
       {"\"Pa\xC3\x9Fma\xC3\x9F\\x00", "\"Mindestma\xC3\x9F\\x00", "\"H\xC3\xB6" "chstma\xC3\x9F\\x00"}},
      {R"([{"click": 1008}, {"ok": true}])", {"\"Pa\xC3\x9Fma\xC3\x9F\\x00", "\"Abma\xC3\x9F" "e\\x00"}},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.actions);
    ASSERT_EQ(Run(std::string(R"({"dialog": 203, "actions": )") + form.actions + R"(}, {"point": [200, 100]})"), 0)
        << ReadBytes(root_ / "out.txt");
    const std::string drawing = ReadBytes(root_ / "drawing.txt");
    for (const std::string& title : form.titles) EXPECT_NE(drawing.find(title), std::string::npos) << title;
    EXPECT_NE(drawing.find("oem80=255 oem82=255"), std::string::npos) << drawing;
  }
}

}  // namespace
}  // namespace qvhost_fits_table_test
