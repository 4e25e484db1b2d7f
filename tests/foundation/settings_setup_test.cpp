// Settings setup and help launcher: which settings file a command uses and which help page it opens.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "foundation/config_dateien.h"
#include "foundation/module_app.h"
#include "foundation/module_profile.h"
#include "foundation/settings_setup.h"
#include "platform/help.h"
#include "tests/support/temp_drive.h"

namespace {

// Each test starts with a plugins folder on a fresh temporary drive, app_ passed to SetModuleApp
// and the help requests cleared, so the checks on app_'s fields and on HelpRequests see only what
// that test caused.
class SettingsSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(drive_.root() / "plugins");
    SetModuleApp(&app_);
    qv::ClearHelpRequests();
  }

  // Runs the setup on a copy of the path in a 256-byte buffer, as the entry hands it over.
  std::string Setup(const char* path) {
    // Zeroing the whole buffer before the copy means a shorter result written later is still
    // followed by NULs. The path must fit in the 256 bytes with its terminator, and the returned
    // string is read up to the first NUL.
    std::memset(buffer_, 0, sizeof buffer_);
    std::strcpy(buffer_, path);
    EXPECT_EQ(InitDllSettings(buffer_, "Strevo"), 0);
    return buffer_;
  }

  qv::test::TempDrive drive_;
  CWinApp app_{"Before"};
  char buffer_[256];
};

TEST_F(SettingsSetup, ReplacesTheLastThreeCharactersWhateverTheyAre) {
  // Both spellings give "Strevo.ini". With "C:\plugins\Strevo.DLL", the last three characters
  // "DLL" become "ini" without regard to case. No Strevo.ini exists on the drive, so there is no
  // Ini-File value and the buffer comes back empty.
  for (const char* path : {"C:\\plugins\\Strevo.dll", "C:\\plugins\\Strevo.DLL"}) {
    const std::string left = Setup(path);
    EXPECT_EQ(app_.profileName, "C:\\plugins\\Strevo.ini") << path;
    EXPECT_EQ(app_.appName, "Strevo");
    EXPECT_EQ(left, "") << "the buffer holds the Ini-File value, empty when the key is absent";
  }
}

// The module's own Strevo.ini names shared.ini and also holds a Hilfe value. The expected help
// file comes from shared.ini, which shows that after the redirection the module's own file is no
// longer read for help.
TEST_F(SettingsSetup, IniFileRedirectsEveryLaterReadIncludingHelp) {
  drive_.Write("plugins/Strevo.ini", "[Standards]\r\nIni-File=C:\\shared.ini\r\nHilfe=C:\\wrong.chm\r\n");
  drive_.Write("shared.ini", "[Standards]\r\nHilfe=C:\\help\\metal.chm\r\n");

  EXPECT_EQ(Setup("C:\\plugins\\Strevo.dll"), "C:\\shared.ini");
  EXPECT_EQ(app_.profileName, "C:\\shared.ini");

  // ShowHelp runs with app_ in scope, whose profileName now points at shared.ini. The request's
  // file is the Hilfe value with the topic joined directly, with no separator added.
  AfxModuleScope scope(&app_);
  CConfigDateien help;
  help.ShowHelp("::/WordDocuments/gradesgitter.htm");
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, "C:\\help\\metal.chm::/WordDocuments/gradesgitter.htm");
  EXPECT_EQ(qv::HelpRequests()[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
}

// Each path is checked with and without the out-parameter, and the settings file must be the same
// both ways. An empty Ini-File value (Leer) falls back to the module's own .ini, as a missing file
// does. "ab" has fewer than three characters, and the result is "ini" alone.
TEST_F(SettingsSetup, SettingsFileRuleOfTheLibrariesThatDeriveItThemselves) {
  drive_.Write("plugins/Dimvor.ini", "[Standards]\r\nIni-File=C:\\shared.ini\r\n");
  drive_.Write("plugins/Leer.ini", "[Standards]\r\nIni-File=\r\n");
  struct Case {
    const char* modulePath;
    const char* settingsFile;
    const char* iniFile;
  } cases[] = {
      {"C:\\plugins\\Lintaro.dll", "C:\\plugins\\Lintaro.ini", ""},     // no module profile
      {"C:\\plugins\\Dimvor.DLL", "C:\\shared.ini", "C:\\shared.ini"},  // redirected
      {"C:\\plugins\\Leer.dll", "C:\\plugins\\Leer.ini", ""},           // empty value
      {"C:\\plugins\\x.abc", "C:\\plugins\\x.ini", ""},                 // any last three characters
      {"ab", "ini", ""},                                                  // shorter than three
  };
  for (const Case& c : cases) {
    // Seeding with "before" shows that every call overwrites the out-parameter, even when there is
    // no value and the result is empty.
    std::string iniFile = "before";
    EXPECT_EQ(SettingsFileOf(c.modulePath, &iniFile), c.settingsFile) << c.modulePath;
    EXPECT_EQ(iniFile, c.iniFile) << c.modulePath;
    EXPECT_EQ(SettingsFileOf(c.modulePath), c.settingsFile) << c.modulePath;
  }
}

// InitDllSettingsWithHelp follows the Ini-File redirection and then fills both the buffer and
// app_.helpFilePath from that file's Hilfe value.
TEST_F(SettingsSetup, StairCouplingsSetupAlsoTakesTheHelpFile) {
  drive_.Write("plugins/Gradivo.ini", "[Standards]\r\nIni-File=C:\\shared.ini\r\n");
  drive_.Write("shared.ini", "[Standards]\r\nHilfe=C:\\help\\gradivo.chm\r\n");
  std::strcpy(buffer_, "C:\\plugins\\Gradivo.dll");
  EXPECT_EQ(InitDllSettingsWithHelp(buffer_, "Gradivo - Kopplung"), 0);
  EXPECT_STREQ(buffer_, "C:\\help\\gradivo.chm");
  EXPECT_EQ(app_.profileName, "C:\\shared.ini");
  EXPECT_EQ(app_.appName, "Gradivo - Kopplung");
  EXPECT_EQ(app_.helpFilePath, "C:\\help\\gradivo.chm");

  // Without the key the buffer is emptied and the help file stays the library's own.
  app_.helpFilePath = "C:\\plugins\\Gradivo.chm";
  drive_.Write("shared.ini", "[Standards]\r\n");
  std::strcpy(buffer_, "C:\\plugins\\Gradivo.dll");
  InitDllSettingsWithHelp(buffer_, "Gradivo - Kopplung");
  EXPECT_STREQ(buffer_, "");
  EXPECT_EQ(app_.helpFilePath, "C:\\plugins\\Gradivo.chm");
}

// No Strevo.ini exists, so no help path is found, and the topic alone is passed on as the file.
TEST_F(SettingsSetup, MissingHelpPathShowsTheBareTopic) {
  Setup("C:\\plugins\\Strevo.dll");
  AfxModuleScope scope(&app_);
  CConfigDateien help;
  help.ShowHelp("::/WordDocuments/freiesgitterfeld.htm");
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, "::/WordDocuments/freiesgitterfeld.htm");
}

}  // namespace
