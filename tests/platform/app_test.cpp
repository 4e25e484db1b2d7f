// Application objects: which one is current, scopes that nest, and the profile helpers on the settings file.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app.h"
#include "tests/platform/windows_drive.h"

namespace {

// With no scope active, the application constructed last and still alive is current. When it is
// destroyed, the one before it becomes current again.
TEST(App, WithoutScopeTheLatestLiveApplicationIsCurrent) {
  CWinApp first("First");
  EXPECT_EQ(AfxGetApp(), &first);
  {
    CWinApp second("Second");
    EXPECT_EQ(AfxGetApp(), &second);
  }
  EXPECT_EQ(AfxGetApp(), &first);
}

TEST(App, ScopesNestAndRestoreTheirPredecessor) {
  CWinApp strevo("Strevo");
  CWinApp kelvrin("Kelvrin");
  {
    // A scope overrides the "latest live application" rule. Closing it restores whatever was
    // current when it opened.
    AfxModuleScope outer(&strevo);
    EXPECT_EQ(AfxGetApp(), &strevo);
    {
      // A command of Strevo makes the host run a command of Kelvrin.
      AfxModuleScope inner(&kelvrin);
      EXPECT_EQ(AfxGetApp()->appName, "Kelvrin");
      {
        // A null scope hides every application, even though both are still alive.
        AfxModuleScope none(nullptr);
        EXPECT_EQ(AfxGetApp(), nullptr);
      }
      EXPECT_EQ(AfxGetApp(), &kelvrin);
    }
    EXPECT_EQ(AfxGetApp(), &strevo);
  }
  // With every scope closed, the rule falls back to the latest live application, which is Kelvrin
  // because it was constructed second.
  EXPECT_EQ(AfxGetApp(), &kelvrin);
}

TEST(App, ApplicationDestroyedInsideItsScopeIsNoLongerHandedOut) {
  auto app = std::make_unique<CWinApp>("Short");
  AfxModuleScope scope(app.get());
  // The scope still names the destroyed application, yet null is returned instead of the stale
  // pointer.
  app.reset();
  EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(App, ProfileHelpersUseTheSettingsFileInEffect) {
  qv::test::WindowsDrive drive;
  CWinApp app("Strevo");
  // Without a profileName, reads return their defaults and writes fail.
  EXPECT_EQ(app.GetProfileString("Standards", "Hilfe", " "), " ");
  EXPECT_EQ(app.GetProfileInt("Tor_Typ1", "Anzahl", 5), 5);
  EXPECT_FALSE(app.WriteProfileString("Standards", "Hilfe", "x"));

  app.profileName = "C:\\QUORVIS\\Strevo.ini";
  ASSERT_TRUE(app.WriteProfileString("Standards", "Hilfe", "C:\\help\\metal.chm"));
  ASSERT_TRUE(app.WriteProfileInt("Tor_Typ1", "Anzahl", -12));
  // Section and key names compare without case.
  EXPECT_EQ(app.GetProfileString("standards", "HILFE"), "C:\\help\\metal.chm");
  EXPECT_EQ(app.GetProfileInt("Tor_Typ1", "Anzahl", 5), -12);
  EXPECT_EQ(app.GetProfileString("Standards", nullptr, "def"), "def");
  // A null key deletes the whole section, so the file keeps only [Standards], written with CRLF
  // line ends under the drive's work folder.
  ASSERT_TRUE(app.WriteProfileString("Tor_Typ1", nullptr, nullptr));
  EXPECT_EQ(qv::test::ReadBytes(drive.work() / "Strevo.ini"), "[Standards]\r\nHilfe=C:\\help\\metal.chm\r\n");
}

}  // namespace
