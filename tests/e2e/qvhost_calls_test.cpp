// The qvhost program's record of host calls (--calls): one line per call, so that the flags and arguments a
// library passed can be checked after a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace qvhost_calls_test {
namespace {

using qv::test::ReadBytes;

TEST(QvhostCalls, TheReadmeDemoListsItsGroupInsertionWithItsFlags) {
  qv::test::TempFolder folder;
  const std::string script = std::string(QV_TEST_SOURCE_DIR) + "/tools/demo_user.json";
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (folder.path() / "work").string() +
                              "' --user '" + script + "' --calls '" + (folder.path() / "calls.txt").string() +
                              "' -EXEC:\"CallDll C:\\QUORVIS\\Strevo.dll 100\" > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::istringstream lines(ReadBytes(folder.path() / "calls.txt"));
  std::vector<std::string> insertions;
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << "code, function, arguments: " << line;
    if (line.rfind("47\tHostInsertElementGroup\t", 0) == 0) insertions.push_back(line);
  }
  EXPECT_GT(count, 1);
  ASSERT_EQ(insertions.size(), 1u);
  EXPECT_NE(insertions[0].find("name=Gitterfeld"), std::string::npos) << insertions[0];
  EXPECT_NE(insertions[0].find(" flags="), std::string::npos) << insertions[0];
}

}  // namespace
}  // namespace qvhost_calls_test
