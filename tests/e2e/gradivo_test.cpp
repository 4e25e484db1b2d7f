// The stair coupling Gradivo.dll through its entry in the stand-in host and through qvhost: the usage message,
// the command table's program check, the missing-program notice and the setup with the plug-in profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace gradivo_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr const char* kDll = R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll)";
constexpr const char* kProfile = R"(C:\QUORVIS\Gradivokop\Gradivo.ini)";

class Gradivo : public qv::test::E2eHostTest {
 protected:
  Gradivo() {
    qv::ClearMessageBoxes();
    qv::ClearHelpRequests();
    qv::Events().Clear();
  }
  // ReadProfileString falls back to "?" when the key is absent, so a comparison with "?" tells a
  // missing key apart from one that holds an empty value.
  std::string Profile(const char* section, const char* key) { return qv::ReadProfileString(kProfile, section, key, "?"); }
  void SetProfile(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, kProfile);
  }
  // An empty parameter appends nothing, so Run("") executes the bare prefix with no trailing
  // space, while Run("104") executes the prefix followed by " 104".
  int32_t Run(const std::string& parameter) { return host().Execute(std::string(kDll) + (parameter.empty() ? "" : " " + parameter)); }
  // Counts each occurrence of "dialog opened: <caption>" followed by a newline in the event log.
  // The newline keeps a caption from matching a longer one that starts with it, so "1" does not
  // count "10". Restarting the search at at + 1 finds every later occurrence.
  int DialogsOpened(const std::string& caption) {
    const std::string log = qv::Events().ToUtf8Text();
    int count = 0;
    for (std::size_t at = log.find("dialog opened: " + caption + "\n"); at != std::string::npos;
         at = log.find("dialog opened: " + caption + "\n", at + 1)) {
      ++count;
    }
    return count;
  }
};

// With no parameter, the entry returns 0 and shows exactly one message box. Its text is compared
// byte for byte in the single-byte code page the host works in.
TEST_F(Gradivo, WithoutAParameterShowsTheUsageTextOnce) {
  EXPECT_EQ(Run(""), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Gradivo - Kopplung");
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Aufrufparameter f\xFCr Gradivo-DLL:\n\n100= gerade Treppe erzeugen\n"
            "101= gerade Treppe, 90\xB0 mit Podest, Ecke links\n102= gerade Treppe, 90\xB0 mit Podest, Ecke rechts\n"
            "103= gegenl\xE4ufig mit Podest\n\n104= 1/4-gewendelt, Ecke links\n105= 1/4-gewendelt, Ecke rechts\n"
            "106= 2x1/4-gewendelt\n107= 1/2 gewendelt\n108= Spindel /Wendel\n109= Letzte Treppe nochmal einf\xFCgen\n"
            "110= Setup\n");
  // Only the low four bits, the button set, are compared, so icon or modality flags in the same
  // type value do not affect the check.
  EXPECT_EQ(qv::MessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
}

// With a program path in the profile, neither 999 nor 109 opens the notice. With an empty path,
// 999, 109, 100, 108 and 1000 each open it once, while 200 and 201 open it for none. The script
// only presses OK, so no case may reach the setup dialog.
TEST_F(Gradivo, TheProgramCheckGuardsEveryNumberButSetupAndTheConversions) {
  struct Case {
    const char* parameter;
    const char* program;
    int notices;
  } cases[] = {
      {"999", R"(C:\QUORVIS\Gradivo\Gradivo.exe)", 0}, {"999", "", 1}, {"109", "", 1}, {"100", "", 1},
      {"108", "", 1},  {"201", "", 0}, {"200", "", 0}, {"1000", "", 1}, {"109", R"(C:\QUORVIS\Gradivo\Gradivo.exe)", 0},
  };
  for (const Case& c : cases) {
    // Each case rewrites the program key and clears the event log, so DialogsOpened counts only
    // that case's notices.
    SetProfile("Standards", "Gradivo", c.program);
    qv::Events().Clear();
    Script(R"({"steps": [{"dialog": 15020, "actions": [{"ok": true}]}]})");
    EXPECT_EQ(Run(c.parameter), 0);
    EXPECT_EQ(DialogsOpened("Gradivo - Kopplung"), c.notices) << c.parameter << " " << c.program;
    EXPECT_EQ(qv::Events().ToUtf8Text().find("dialog opened: Gradivo - Setup"), std::string::npos);
  }
  // The notice is a dialog, so a passing run also leaves the message-box list empty.
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

// The notice's button 15005 opens setup dialog 15021. That dialog shows Last/Nr ("7") and takes
// the typed program path. OK stores the path and leaves the project number and the coupling file
// as they were.
TEST_F(Gradivo, TheNoticesSetupKeepsTheProjectNumberAndTheCouplingFile) {
  SetProfile("Standards", "Gradivo", "");
  SetProfile("Standards", "Gradivo_Conv", R"(D:\Treppen\InOut\quorvis_dxf.inf)");
  SetProfile("Last", "Nr", "7");
  Script(R"({"steps": [{"dialog": 15020, "actions": [
      {"expect": 15036, "text": "Zur Nutzung der Gradivo - Kopplung ist der Erwerb von Gradivo, Version 3.3.1 notwendig. "},
      {"click": 15005},
      {"dialog": 15021, "actions": [{"expect": 15002, "text": "7"}, {"set": 15001, "text": "D:\\Treppen\\Gradivo.exe"},
                                    {"ok": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Run("104"), 0);
  // Remaining() being zero proves that every scripted step, the expectations included, was
  // consumed.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(Profile("Standards", "Gradivo"), R"(D:\Treppen\Gradivo.exe)");
  EXPECT_EQ(Profile("Last", "Nr"), "7");
  EXPECT_EQ(Profile("Standards", "Gradivo_Conv"), R"(D:\Treppen\InOut\quorvis_dxf.inf)");
}

TEST_F(Gradivo, SetupWritesTheFieldsAndFindsAnEmptyCouplingFileBesideTheProgram) {
  SetProfile("Last", "Nr", "7");
  Script(R"({"steps": [{"dialog": 15021, "actions": [
      {"expect": 15002, "text": "7"}, {"expect": 15001, "text": "C:\\QUORVIS\\Gradivo\\Gradivo.exe"},
      {"set": 15002, "text": "12"}, {"set": 15003, "text": ""}, {"ok": true}]}]})");
  EXPECT_EQ(Run("110"), 0);
  EXPECT_EQ(Profile("Last", "Nr"), "12");
  EXPECT_EQ(Profile("Standards", "Gradivo_Conv"), R"(C:\QUORVIS\Gradivo\InOut\quorvis_dxf.inf)");
  EXPECT_EQ(Profile("Standards", "Gradivo"), R"(C:\QUORVIS\Gradivo\Gradivo.exe)");
  // Parameter 110 opens the setup dialog directly, exactly once.
  EXPECT_EQ(DialogsOpened("Gradivo - Setup"), 1);
}

TEST_F(Gradivo, SetupCancelledAfterTypingWritesNothing) {
  // The file's raw bytes are compared before and after, so any write caused by the typed fields
  // would fail the test.
  const std::string before = ReadWorkFile("Gradivokop/Gradivo.ini");
  Script(R"({"steps": [{"dialog": 15021, "actions": [{"set": 15002, "text": "12"}, {"set": 15001, "text": ""},
                                                     {"cancel": true}]}]})");
  EXPECT_EQ(Run("110"), 0);
  EXPECT_EQ(ReadWorkFile("Gradivokop/Gradivo.ini"), before);
}

// Button 15004 browses for the program and 15006 for the coupling file, and each "file" step
// answers the browse before it. The second 15006 click has no file step of its own, and the
// expectation after it shows the field still holding the earlier choice.
TEST_F(Gradivo, BrowsingPutsTheChoiceIntoItsFieldAndKeepsTheCurrentFolder) {
  Script(R"({"steps": [{"dialog": 15021, "actions": [
      {"click": 15004}, {"file": "C:\\Program Files\\Gradivo 3\\Gradivo.exe"},
      {"click": 15006}, {"file": "C:\\Program Files\\Gradivo 3\\InOut\\quorvis_dxf.inf"},
      {"expect": 15001, "text": "C:\\Program Files\\Gradivo 3\\Gradivo.exe"}, {"click": 15006},
      {"expect": 15003, "text": "C:\\Program Files\\Gradivo 3\\InOut\\quorvis_dxf.inf"}, {"ok": true}]}]})");
  EXPECT_EQ(Run("110"), 0);
  // Host call 4 records each browse with its title and file pattern.
  EXPECT_TRUE(host().Called(4, "title=Gradivo suchen pattern=Gradivo.exe"));
  EXPECT_TRUE(host().Called(4, "title=Gradivo-Inout suchen pattern=quorvis_dxf.inf"));
  EXPECT_EQ(Profile("Standards", "Gradivo"), R"(C:\Program Files\Gradivo 3\Gradivo.exe)");
  // Browsing must not move the host's work folder.
  EXPECT_EQ(qv::Paths().workFolder, R"(C:\QUORVIS)");
}

TEST_F(Gradivo, ChosenPathsOutsideAsciiReachTheFieldsAndTheProfileInTheWindowsCodePage) {
  // The host hands the chosen path in OEM; the dialog and the profile are ANSI. "€" has no OEM form and comes back
  // as the host's conversion gives it.
  const std::string folder = "C:\\Programme\\Treppe \xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  struct Case {
    int button;
    const char* file;
    const char* key;
  } cases[] = {{15004, "\\Gradivo.exe", "Gradivo"}, {15006, "\\InOut\\quorvis_dxf.inf", "Gradivo_Conv"}};
  for (const Case& c : cases) {
    const std::string chosen = folder + c.file;
    std::string json;  // the path as a JSON string's content
    // The script is JSON read as UTF-8, so the ANSI path is converted to UTF-8 and each backslash
    // doubled. No other character in this path needs escaping.
    for (char ch : qv::AnsiToUtf8(chosen)) json += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    Script(("{\"steps\": [{\"dialog\": 15021, \"actions\": [{\"click\": " + std::to_string(c.button) +
            "}, {\"file\": \"" + json + "\"}, {\"ok\": true}]}]}")
               .c_str());
    EXPECT_EQ(Run("110"), 0);
    // The expected value is the ANSI-to-OEM-to-ANSI round trip, so characters that have no OEM
    // form compare as the host's conversion returns them.
    EXPECT_EQ(Profile("Standards", c.key), qv::OemToAnsi(qv::AnsiToOem(chosen))) << c.key;
  }
}

// Removing the language file makes the dialog fields show their text keys, here "3", "9" and, in
// the setup dialog, "9" again.
TEST_F(Gradivo, WithoutALanguageFileTheKeysShowAndTheBrowseTitleKeepsItsText) {
  std::filesystem::remove(work() / "Gradivokop" / "Gradivo_d.txt");
  SetProfile("Standards", "Gradivo", "");
  Script(R"({"steps": [{"dialog": 15020, "actions": [{"expect": 15035, "text": "3"}, {"expect": 15004, "text": "9"},
      {"click": 15005}, {"dialog": 15021, "actions": [{"expect": 15020, "text": "9"}, {"click": 15006},
                                                     {"cancel": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Run("100"), 0);
  // The captions show their keys too: the notice's and the setup's are text "1" of their sections.
  EXPECT_EQ(DialogsOpened("1"), 2) << qv::Events().ToUtf8Text();
  EXPECT_EQ(DialogsOpened("Gradivo - Setup"), 0);
  // The browse title keeps its text even though no language file is present.
  EXPECT_TRUE(host().Called(4, "title=Gradivo-Inout suchen"));
}

TEST_F(Gradivo, HelpOpensEachDialogsTopic) {
  SetProfile("Standards", "Gradivo", "");
  // Help is asked four times: through the notice's button 15004, through the setup dialog's button
  // 15005, and twice through F1 in the setup dialog.
  Script(R"({"steps": [{"dialog": 15020, "actions": [{"click": 15004},
      {"click": 15005}, {"dialog": 15021, "actions": [{"click": 15005}, {"f1": true}, {"cancel": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Run("100"), 0);
  const auto& help = qv::HelpRequests();
  ASSERT_EQ(help.size(), 4u) << "F1 also asks the framework's default help";
  EXPECT_EQ(help[0].file, R"(.\Gradivokop\Gradivo.chm::/WordDocuments/gradivokopplung1.htm)");
  EXPECT_EQ(help[1].file, R"(.\Gradivokop\Gradivo.chm::/WordDocuments/gradivosetup.htm)");
  // The F1 request repeats the setup dialog's topic.
  EXPECT_EQ(help[2].file, help[1].file);
}

// The same through the program a person runs: the notice, its setup, and the profile written.
TEST(GradivoQvhost, TheNoticesSetupStoresTheTypedProgram) {
  qv::test::TempFolder folder;
  const std::filesystem::path work = folder.path() / "work";
  std::filesystem::create_directories(work / "Gradivokop");
  // The real qvhost runs in a fresh temporary work folder. It gets a copy of the test data's
  // profile and language file, then the program key is emptied and Last/Nr set to "7".
  for (const char* file : {"Gradivo.ini", "Gradivo_d.txt"}) {
    std::filesystem::copy_file(std::filesystem::path(QV_TEST_SOURCE_DIR) / "data" / "Gradivokop" / file,
                               work / "Gradivokop" / file);
  }
  const std::string ini = (work / "Gradivokop" / "Gradivo.ini").string();
  WritePrivateProfileStringA("Standards", "Gradivo", "", ini.c_str());
  WritePrivateProfileStringA("Last", "Nr", "7", ini.c_str());
  WriteBytes(folder.path() / "user.json", R"({"steps": [{"dialog": 15020, "actions": [{"click": 15005},
      {"dialog": 15021, "actions": [{"set": 15001, "text": "C:\\Gradivo\\Gradivo.exe"}, {"ok": true}]},
      {"ok": true}]}]})");
  // Single quotes keep paths with spaces intact for the shell. The double-quoted -EXEC value keeps
  // the DLL command and its parameter 999 together as one argument.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.string() + "' --user '" +
                              (folder.path() / "user.json").string() + "' --log '" +
                              (folder.path() / "log.txt").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 999")";
  // A zero result requires the shell to run qvhost and qvhost to exit with status 0.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string log = ReadBytes(folder.path() / "log.txt");
  // An empty program key makes 999 open the notice, and its button 15005 then opens the setup
  // dialog.
  EXPECT_NE(log.find("dialog opened: Gradivo - Kopplung"), std::string::npos) << log;
  EXPECT_NE(log.find("dialog opened: Gradivo - Setup"), std::string::npos) << log;
  EXPECT_EQ(qv::ReadProfileString(ini, "Standards", "Gradivo", "?"), R"(C:\Gradivo\Gradivo.exe)");
  // The setup dialog does not change the project number, so it keeps the "7" written before the
  // run.
  EXPECT_EQ(qv::ReadProfileString(ini, "Last", "Nr", "?"), "7");
  EXPECT_EQ(qv::ReadProfileString(ini, "Standards", "Gradivo_Conv", "?"), R"(C:\QUORVIS\Gradivo\InOut\quorvis_dxf.inf)");
  EXPECT_TRUE(std::filesystem::exists(work / "qvhost.exe")) << "the host is a program of every work folder";
}

}  // namespace
}  // namespace gradivo_test
