// The qvhost program as a newcomer runs it: a fresh work folder, host commands on the command line, and the log,
// text form and picture of the drawing written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

class QvhostProgram : public ::testing::Test {
 protected:
  // Runs qvhost with the given options and host commands in a new work folder; answers its exit code.
  int Run(const std::string& arguments) {
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (root_ / "work").string() +
                                "' --log '" + (root_ / "log.txt").string() + "' --dump '" +
                                (root_ / "drawing.txt").string() + "' --svg '" + (root_ / "drawing.svg").string() +
                                "' " + arguments + " > '" + (root_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  qv::test::TempFolder folder_;
  const std::filesystem::path& root_ = folder_.path();
};

TEST_F(QvhostProgram, CallDllWithoutParameterLogsTheUsageMessage) {
  ASSERT_EQ(Run(R"(-EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 0) << ReadBytes(root_ / "out.txt");
  const std::string log = ReadBytes(root_ / "log.txt");
  EXPECT_NE(log.find("CallDll C:\\QUORVIS\\Strevo.dll"), std::string::npos) << log;
  EXPECT_NE(log.find("[Strevo] Aufrufparameter f\xC3\xBCr Strevo-DLL:"), std::string::npos) << "UTF-8 in the log";
  EXPECT_NE(log.find("CallDll Strevo.dll <Parameternummer>"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::exists(root_ / "work" / "Strevo.ini")) << "the work folder is seeded from data/";
}

TEST_F(QvhostProgram, TheReadmeDemoDrawsTheStraightGrid) {
  const std::string script = std::string(QV_TEST_SOURCE_DIR) + "/tools/demo_user.json";
  ASSERT_EQ(Run("--user '" + script + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100")"), 0)
      << ReadBytes(root_ / "out.txt");
  const std::string drawing = ReadBytes(root_ / "drawing.txt");
  EXPECT_NE(drawing.find("\"Gitterfeld\""), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("\"[BM100]\""), std::string::npos);
  EXPECT_NE(drawing.find("x1=0 y1=0 x2=1000 y2=0"), std::string::npos) << "placed at the user's point";
  EXPECT_NE(drawing.find("info \"Bezeichnung:VK 12\""), std::string::npos) << "the shipped bar profile";
  const std::string svg = ReadBytes(root_ / "drawing.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("<title>Gitterfeld</title>"), std::string::npos);
}

TEST_F(QvhostProgram, AnUnreadableScriptIsRefusedWithAnError) {
  WriteBytes(root_ / "bad.json", "{ not json");
  EXPECT_NE(Run("--user '" + (root_ / "bad.json").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 0);
}

TEST_F(QvhostProgram, AScriptThatFitsNoDialogFailsTheRunLoudly) {
  // The library's entry catches what a command throws; the host still reports the script's fault.
  WriteBytes(root_ / "wrong.json", R"({"steps": [{"dialog": 4027, "actions": [{"click": 9999}]}]})");
  EXPECT_NE(Run("--user '" + (root_ / "wrong.json").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 500")"), 0);
  const std::string output = ReadBytes(root_ / "out.txt");
  EXPECT_NE(output.find("9999"), std::string::npos) << output;
}

}  // namespace
