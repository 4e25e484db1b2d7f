// Settings setup and help launcher: which settings file a command uses and which help page it opens.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "foundation/config_dateien.h"
#include "foundation/module_app.h"
#include "foundation/settings_setup.h"
#include "platform/help.h"
#include "tests/support/temp_drive.h"

namespace {

class SettingsSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(drive_.root() / "plugins");
    SetModuleApp(&app_);
    qv::ClearHelpRequests();
  }

  // Runs the setup on a copy of the path in a 256-byte buffer, as the entry hands it over.
  std::string Setup(const char* path) {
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
  for (const char* path : {"C:\\plugins\\Strevo.dll", "C:\\plugins\\Strevo.DLL"}) {
    const std::string left = Setup(path);
    EXPECT_EQ(app_.profileName, "C:\\plugins\\Strevo.ini") << path;
    EXPECT_EQ(app_.appName, "Strevo");
    EXPECT_EQ(left, "") << "the buffer holds the Ini-File value, empty when the key is absent";
  }
}

TEST_F(SettingsSetup, IniFileRedirectsEveryLaterReadIncludingHelp) {
  drive_.Write("plugins/Strevo.ini", "[Standards]\r\nIni-File=C:\\shared.ini\r\nHilfe=C:\\wrong.chm\r\n");
  drive_.Write("shared.ini", "[Standards]\r\nHilfe=C:\\help\\metal.chm\r\n");

  EXPECT_EQ(Setup("C:\\plugins\\Strevo.dll"), "C:\\shared.ini");
  EXPECT_EQ(app_.profileName, "C:\\shared.ini");

  AfxModuleScope scope(&app_);
  CConfigDateien help;
  help.ShowHelp("::/WordDocuments/gradesgitter.htm");
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, "C:\\help\\metal.chm::/WordDocuments/gradesgitter.htm");
  EXPECT_EQ(qv::HelpRequests()[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
}

TEST_F(SettingsSetup, MissingHelpPathShowsTheBareTopic) {
  Setup("C:\\plugins\\Strevo.dll");
  AfxModuleScope scope(&app_);
  CConfigDateien help;
  help.ShowHelp("::/WordDocuments/freiesgitterfeld.htm");
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, "::/WordDocuments/freiesgitterfeld.htm");
}

}  // namespace
