// qvhost runs the catalogue commands of Kelvrin.dll with the environment it was started with: without "VODADOZ"
// only the message, with it the catalogue's stand-in program run to its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace qvhost_catalogue_test {
namespace {

using qv::test::ReadBytes;

// Runs qvhost with the environment prefix placed before the command, so "env -u VODADOZ" or "env
// VODADOZ=..." changes the variable for that run only. It calls Kelvrin.dll with 109 and then
// 1095, sends both output streams to out.txt and returns that transcript. A failed exit is
// recorded but the transcript is still returned, so the caller's checks still run.
std::string Qvhost(const qv::test::TempFolder& folder, const std::string& environment) {
  const std::filesystem::path work = folder.path() / "work";
  const std::string command = environment + " '" + QV_QVHOST_PATH + "' --workdir '" + work.string() +
                              R"(' -EXEC:"CallDll C:\QUORVIS\Kelvrin.dll 109" -EXEC:"CallDll C:\QUORVIS\Kelvrin.dll 1095")" +
                              " > '" + (folder.path() / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
  // return void.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadBytes(folder.path() / "out.txt");
  return ReadBytes(folder.path() / "out.txt");
}

TEST(QvhostCatalogue, WithoutTheCatalogueOnlyTheMessage) {
  qv::test::TempFolder folder;
  const std::string out = Qvhost(folder, "env -u VODADOZ");
  std::size_t messages = 0;
  // Counts each occurrence by searching again from one past the last hit; with the two commands
  // run, two messages means one per command.
  for (auto at = out.find("Vodadoz wurde auf den Rechner nicht gefunden!"); at != std::string::npos;
       at = out.find("Vodadoz wurde auf den Rechner nicht gefunden!", at + 1)) {
    ++messages;
  }
  EXPECT_EQ(messages, 2u) << out;
  // No "Exec" line in the transcript shows that no program was started.
  EXPECT_EQ(out.find("Exec"), std::string::npos) << out;
}

TEST(QvhostCatalogue, WithTheCatalogueTheProgramRuns) {
  qv::test::TempFolder folder;
  // In C++ the literal is C:\\VODADOZ; the shell turns the unquoted double backslash into one, so
  // the variable becomes C:\VODADOZ.
  const std::string out = Qvhost(folder, "env VODADOZ=C:\\\\VODADOZ");
  EXPECT_NE(out.find("Exec  wcg,\".\\vodadoz\\PartStart.exe\" -fm metav2 -o \".\\kelvrin\\Vodadoz.met\" -prog PartViewer "
                     "-server PartViewer -topic PartViewer"),
            std::string::npos)
      << out;
  EXPECT_EQ(ReadBytes(folder.path() / "work" / "vodadoz" / "PartStart.log"),
            "-fm|metav2|-o|.\\kelvrin\\Vodadoz.met|-prog|PartViewer|-server|PartViewer|-topic|PartViewer\r\n"
            "-fm|metav2|-o|.\\kelvrin\\Vodadoz.met|-prog|PartViewer|-server|PartViewer|-topic|PartViewer|-seltree\r\n");
}

}  // namespace
}  // namespace qvhost_catalogue_test
