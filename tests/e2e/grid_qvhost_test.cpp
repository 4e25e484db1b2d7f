// Command 100 through the qvhost program with a scripted user: the drilling recipe written, the drilling
// manager's stand-in started on it, and what the log shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace grid_qvhost_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

class GridQvhost : public ::testing::Test {
 protected:
  // Runs the host with a shell command, with stdout and stderr both redirected into out.txt.
  // Arguments are pasted in unquoted, so callers quote their own paths. The result is the host's
  // exit code, or -1 when it did not exit normally, for example on a signal.
  int Run(const std::string& arguments) {
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() + "' " +
                                arguments + " > '" + (folder_.path() / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path work() const { return folder_.path() / "work"; }
  std::filesystem::path path(const char* name) const { return folder_.path() / name; }

  qv::test::TempFolder folder_;
};

TEST_F(GridQvhost, RecipeGoesToTheDrillingManager) {
  // The first run only creates the work folder's files, so that Strevo.ini exists for the edit
  // below.
  ASSERT_EQ(Run(R"(-EXEC:"PrtNew")"), 0) << "seeds the work folder";
  std::string settings = ReadBytes(work() / "Strevo.ini");
  const std::string section = "[Tor_Typ1]\r\n";
  ASSERT_NE(settings.find(section), std::string::npos);
  // Adds Tarnek=1 directly under the section header, keeping the file's CRLF line endings.
  settings.replace(settings.find(section), section.size(), section + "Tarnek=1\r\n");
  WriteBytes(work() / "Strevo.ini", settings);
  // The scripted answers fill dialog 4000, then choose the recipe path and entry in dialog 4024,
  // then place one point.
  WriteBytes(path("user.json"), R"({"steps": [
      {"dialog": 4000, "actions": [{"type": 4012, "text": "12"}, {"check": 4042, "value": true}, {"ok": true}]},
      {"dialog": 4024, "actions": [{"set": 4011, "text": "C:\\QUORVIS\\gitter.csv"},
                                   {"choose": 4008, "entry": "RBV SV"}, {"ok": true}]},
      {"point": [0, 0]}]})");
  // On failure, the host's captured output from out.txt is shown.
  ASSERT_EQ(Run("--user '" + path("user.json").string() + "' --log '" + path("log.txt").string() +
                R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100")"),
            0)
      << ReadBytes(path("out.txt"));
  const std::string log = ReadBytes(path("log.txt"));
  EXPECT_NE(log.find("host command: Exec wc,.\\kelvrin\\Perfomat\\Perfomat.exe \"C:\\QUORVIS\\gitter.csv\""),
            std::string::npos)
      << log;
  const std::string recipe = ReadBytes(work() / "gitter.csv");
  EXPECT_NE(recipe.find(".Rohrlaenge;DINT;10000.00\r\n"), std::string::npos) << recipe;
  EXPECT_EQ(ReadBytes(work() / "kelvrin" / "Perfomat" / "Perfomat.log"), "C:\\QUORVIS\\gitter.csv;20\r\n");
}

}  // namespace
}  // namespace grid_qvhost_test
