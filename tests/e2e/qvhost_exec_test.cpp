// qvhost starts the drilling manager's stand-in with "Exec" and does not end before the program has ended, in a
// fresh work folder whose data source it set up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace qvhost_exec_test {
namespace {

using qv::test::ReadBytes;

TEST(QvhostExec, WaitsForTheProgramsItStartedBeforeItEnds) {
  qv::test::TempFolder folder;
  const std::filesystem::path work = folder.path() / "work";
  // The recipe lies on drive C:, outside the work folder.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.string() +
                              R"(' -EXEC:"PrtSave C:\QUORVIS\leer.qvd")" +
                              R"( -EXEC:"Exec wc,.\kelvrin\Perfomat\Perfomat.exe \"C:\QUORVIS\leer.qvd\"")" + " > '" +
                              (folder.path() / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadBytes(folder.path() / "out.txt");
  EXPECT_EQ(ReadBytes(work / "kelvrin" / "Perfomat" / "Perfomat.log"), "C:\\QUORVIS\\leer.qvd;0\r\n")
      << "the program ran and ended before qvhost did";
  EXPECT_TRUE(std::filesystem::exists(work / ".odbc" / "odbc.ini")) << "the data sources were set up";
}

}  // namespace
}  // namespace qvhost_exec_test
