// The conversion start of the stair coupling: ConvertAndInsertViews starts the second host instance with its command
// line, hidden or maximised, waits for it and lets the user insert the views it converted. The second instance is
// qvhost started through the program starter with only "-EXEC:": it works in its caller's folder and marks its
// transcript "[2] ", which the first host takes into its log.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "hostapi/binding.h"
#include "platform/app.h"
#include "platform/dialog/win_messages.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "stairs/convert_and_insert_views.h"
#include "tests/support/e2e_host.h"

namespace gradivo_second_instance_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr const char* kProfile = R"(C:\QUORVIS\Gradivokop\Gradivo.ini)";

class SecondInstance : public qv::test::E2eHostTest {
 protected:
  SecondInstance() : app_("Gradivo") {
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    qv::ClearStartedPrograms();
    app_.appName = "Gradivo - Kopplung";
    app_.profileName = kProfile;
    BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host()));
    SetProfile("Gradivo_Conv", R"(C:\Stair\quorvis_dxf.inf)");
  }

  void SetProfile(const char* key, const char* value) { WritePrivateProfileStringA("Standards", key, value, kProfile); }
  std::filesystem::path Drive(const std::string& name) const { return work() / ".drive-c" / name; }

  void Convert() {
    AfxModuleScope scope(&app_);
    gradivo::ConvertAndInsertViews();
  }

  // What the second host wrote on its output, as the log took it: the lines of the program "qvhost.exe".
  static std::string SecondHostsOutput() {
    std::string output;
    for (const qv::Event& event : qv::Events().All()) {
      if (event.kind == "qvhost.exe") output += event.text + "\n";
    }
    return output;
  }

 private:
  CWinApp app_;
};

// A host that is not there: each start is asked for with the command line and show mode, and said once, naming the
// program, when it cannot be made; no insertion dialog opens, since no view was converted.
TEST_F(SecondInstance, StartsTheHostWithItsCommandLineHiddenOrMaximised) {
  SetProfile("Quorvis", R"(C:\QUORVIS\nohost.exe)");
  struct Case {
    const char* convHidden;
    int showMode;
  } cases[] = {{"0", SW_HIDE}, {"1", SW_SHOWMAXIMIZED}, {"2", SW_HIDE}, {nullptr, SW_HIDE}};
  for (const Case& c : cases) {
    SetProfile("ConvHidden", c.convHidden);
    qv::ClearStartedPrograms();
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    Convert();
    ASSERT_EQ(qv::StartedPrograms().size(), 1u);
    const qv::StartedProgram& started = qv::StartedPrograms()[0];
    EXPECT_EQ(started.program, R"(C:\QUORVIS\nohost.exe)");
    EXPECT_EQ(started.arguments, (std::vector<std::string>{R"(-EXEC:CallDll .\Gradivokop\gradivo.dll 201)"}));
    EXPECT_EQ(started.showMode, c.showMode) << (c.convHidden ? c.convHidden : "none");
    EXPECT_NE(qv::Events().ToUtf8Text().find(R"("C:\QUORVIS\nohost.exe" -EXEC:"CallDll .\Gradivokop\gradivo.dll 201")"),
              std::string::npos);
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text, R"(Das Programm "C:\QUORVIS\nohost.exe" kann nicht gestartet werden.)");
    EXPECT_EQ(qv::Events().ToUtf8Text().find("dialog opened"), std::string::npos) << qv::Events().ToUtf8Text();
  }
  SetProfile("Parameter", "200");
  Convert();
  EXPECT_EQ(qv::StartedPrograms().back().arguments,
            (std::vector<std::string>{R"(-EXEC:CallDll .\Gradivokop\gradivo.dll 200)"}));
}

// The host program where a 32-bit program lies: "Quorvis 2 (x86)\qvhost.exe" is started as one program with its
// "-EXEC:" command, in its own folder (where the stair library lies for it below "Gradivokop"); it runs to its end,
// and the insertion dialog follows.
TEST_F(SecondInstance, AHostInAFolderWithBlanksAndParenthesesIsStarted) {
  PlaceProgram("qvhost.exe", "Quorvis 2 (x86)/qvhost.exe");
  std::filesystem::create_directory_symlink(work() / "Gradivokop", work() / "Quorvis 2 (x86)" / "Gradivokop");
  SetProfile("Quorvis", R"(C:\QUORVIS\Quorvis 2 (x86)\qvhost.exe)");
  WriteBytes(Drive("Stair/quorvis_dxf.inf"), "[Dateien]\r\nAnz=0\r\n");
  Script(R"({"steps": [{"dialog": 15018, "actions": [{"cancel": true}]}]})");
  Convert();
  const std::string output = SecondHostsOutput();
  ASSERT_EQ(qv::StartedPrograms().size(), 1u);
  const qv::StartedProgram& started = qv::StartedPrograms()[0];
  EXPECT_EQ(started.program, R"(C:\QUORVIS\Quorvis 2 (x86)\qvhost.exe)");
  EXPECT_EQ(started.arguments, (std::vector<std::string>{R"(-EXEC:CallDll .\Gradivokop\gradivo.dll 201)"}));
  EXPECT_EQ(started.folder, R"(C:\QUORVIS\Quorvis 2 (x86))");
  EXPECT_TRUE(started.started);
  EXPECT_EQ(started.exitCode, 0) << output;
  EXPECT_NE(output.find("[2] host command: CallDll .\\Gradivokop\\gradivo.dll 201\n"), std::string::npos) << output;
  EXPECT_TRUE(qv::MessageBoxes().empty()) << qv::MessageBoxes().front().text;
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "the insertion dialog opened";
}

TEST_F(SecondInstance, AHostPathWithAQuoteIsRefusedAndNothingStarts) {
  SetProfile("Quorvis", R"(C:\QUORVIS\qvhost.exe" -EXEC:"Exec wg,x)");
  Script(R"({"steps": [{"dialog": 15018, "actions": [{"cancel": true}]}]})");
  Convert();
  EXPECT_TRUE(qv::StartedPrograms().empty());
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text.rfind("Der Pfad", 0), 0u);
}

// The whole way: qvhost.exe as the second instance converts the views in this work folder, its lines marked "[2] "
// in the first one's log, without a temporary folder of its own; then the first view is inserted.
TEST_F(SecondInstance, QvhostConvertsTheViewsInTheCallersFolderAndTheyAreInserted) {
  WriteBytes(Drive("Stair/v1.prt"), "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n");
  ASSERT_EQ(host().Execute(R"(PrtLoad C:\Stair\v1.prt)"), 1);
  ASSERT_EQ(host().Execute(R"(LoadDll .\convert\konvrix.dll /SaveAs "C:\Stair\View1.dxf")"), 1);
  host().Execute("PrtNew");
  WriteBytes(Drive("Stair/quorvis_dxf.inf"), "[Dateien]\r\nAnz=1\r\nDXF_1=C:\\Stair\\View1.dxf\r\nBES_1=Ansicht A\r\n");
  const std::filesystem::path temporary = work().parent_path() / "tmp";
  std::filesystem::create_directories(temporary);
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before != nullptr ? before : "";
  setenv("TMPDIR", temporary.c_str(), 1);
  Script(R"({"steps": [{"dialog": 15018, "actions": [{"select": 15008, "row": 0}, {"ok": true}]},
                       {"dialog": 15018, "actions": [{"cancel": true}]}]})");
  Convert();
  const std::string output = SecondHostsOutput();
  if (before != nullptr) setenv("TMPDIR", saved.c_str(), 1); else unsetenv("TMPDIR");

  ASSERT_EQ(qv::StartedPrograms().size(), 1u);
  EXPECT_TRUE(qv::StartedPrograms()[0].started);
  EXPECT_EQ(qv::StartedPrograms()[0].exitCode, 0) << output;
  EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "no qvhost-* folder was made";
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View1.mac"))) << output;
  EXPECT_NE(output.find("[2] host command: CallDll .\\Gradivokop\\gradivo.dll 201\n"), std::string::npos) << output;
  EXPECT_NE(output.find("[2] host command: Exit\n"), std::string::npos) << output;
  for (std::size_t at = 0; at < output.size(); at = output.find('\n', at) + 1) {
    if (output.find('\n', at) == std::string::npos) break;
    EXPECT_EQ(output.compare(at, 4, "[2] "), 0) << output.substr(at, output.find('\n', at) - at);
  }
  EXPECT_EQ(host().Commands().back(), R"(MacIns "C:\Stair\View1.mac",0,1.000000)");
  EXPECT_EQ(host().drawing().Size(), 3u) << "the macro's group with its line";
}

}  // namespace
}  // namespace gradivo_second_instance_test
