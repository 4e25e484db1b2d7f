// Command 90 of Strevo.dll, the line-attribute options, run through the stand-in host with a scripted user: OK
// writes all six keys of the four attribute-set sections, Cancel leaves the settings file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace options_test {
namespace {

// Every test runs this one command; the dialog it opens is addressed by its id 4011, or once by
// its title.
constexpr const char* kCommand = "CallDll C:\\QUORVIS\\Strevo.dll 90";
constexpr const char* kSettings = "C:\\QUORVIS\\Strevo.ini";
// OK must leave each of these sections with the same six keys, whatever the file held before.
const char* const kSections[] = {"VODADOZ-VOLLLINIE-DICK", "VODADOZ-MITTE", "VODADOZ-Punkte", "Fuellung"};

class OptionsCommand : public qv::test::E2eHostTest {
 protected:
  // A settings file with one partial set: the rest must come from the defaults.
  void WritePartialSettings() {
    // Only the first set is present, with Color and Pen, and [Standards] sits before it so that a
    // rewrite which dropped or reordered other sections would show.
    WriteWorkFile("Strevo.ini",
                  "[Standards]\r\nStahlprofile1=.\\Stahlprofile1.dat\r\n[VODADOZ-VOLLLINIE-DICK]\r\nColor=3\r\n"
                  "Pen=5\r\n");
  }
  // Raw bytes, so a comparison catches any change of order, spacing or line ends, not only of
  // values.
  std::string Settings() const { return ReadWorkFile("Strevo.ini"); }
  std::string Key(const char* section, const char* key) {
    // The "(missing)" default makes an absent key fail the comparison visibly instead of matching
    // an empty value.
    return qv::ReadProfileString(kSettings, section, key, "(missing)");
  }
};

TEST_F(OptionsCommand, PenChosenThroughTheHostAndOkWritesAllFourSets) {
  WritePartialSettings();
  Script(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"ok": true}]}]})");
  host().Execute(kCommand);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_TRUE(host().Called(87, "pen=5")) << "the picker opens at the stored pen, counted from 1";
  EXPECT_GE(host().SampleRequests().size(), 24u) << "every button shows its sample";
  for (const char* section : kSections) {
    // Keys already in a section keep their place; the others follow.
    std::vector<std::string> keys = qv::ProfileKeys(kSettings, section);
    // Sorted because the first section keeps Color and Pen in front, so the order differs between
    // sections while the set must not.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"Color", "Gruppe", "Layer", "Lstyle", "Pen", "Width"})) << section;
  }
  // Pen 7 is the one picked, Color 3 survives from the file, and Fuellung's Pen 1 can only come
  // from the defaults.
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Pen"), "7");
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Color"), "3");
  EXPECT_EQ(Key("Fuellung", "Pen"), "1");
  EXPECT_EQ(Key("Standards", "Stahlprofile1"), ".\\Stahlprofile1.dat");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

TEST_F(OptionsCommand, CancelLeavesTheSettingsFileByteIdentical) {
  WritePartialSettings();
  const std::string before = Settings();
  // Button 4026 opens the pen picker (host call 87) and 4047 the colour picker (call 90); both
  // picks are made before Cancel.
  Script(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"click": 4047}, {"colour": 2},
           {"cancel": true}]}]})");
  host().Execute(kCommand);
  EXPECT_TRUE(host().Called(87));
  EXPECT_TRUE(host().Called(90));
  EXPECT_EQ(Settings(), before);
}

TEST_F(OptionsCommand, ShippedSetsSurviveAnUnchangedOk) {
  // The shipped settings hold all four sets, so OK without a change rewrites them as they stand.
  const std::string shipped = Settings();
  for (const char* section : kSections) EXPECT_EQ(qv::ProfileKeys(kSettings, section).size(), 6u) << section;
  Script(R"({"steps": [{"dialog": "Optionen", "actions": [{"ok": true}]}]})");
  host().Execute(kCommand);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(Settings(), shipped);
}

TEST_F(OptionsCommand, OkOnAFullDiskKeepsTheSettingsFileAndSaysSo) {
  const std::string shipped = Settings();
  // The file must be larger than the limit, so a rewrite cut off at 2048 bytes would show as a
  // changed file.
  ASSERT_GT(shipped.size(), 2048u);
  qv::ClearMessageBoxes();
  Script(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"ok": true}]},
           {"message": "ok"}]})");
  {
    // Scoped to the command alone, so that reading the file afterwards is not limited.
    qv::test::FileSizeLimit fullDisk(2048);
    host().Execute(kCommand);
  }
  EXPECT_EQ(Settings(), shipped);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Optionen k\xF6nnen nicht gespeichert werden:\n" + std::string(kSettings));
}

TEST_F(OptionsCommand, F1ShowsTheLibrarysWindowsHelpAtItsContext) {
  qv::ClearHelpRequests();
  Script(R"({"steps": [{"dialog": 4011, "actions": [{"f1": true}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].viewer, "WinHelp");
  EXPECT_EQ(qv::HelpRequests()[0].file, "C:\\QUORVIS\\Strevo.hlp");
  EXPECT_EQ(qv::HelpRequests()[0].data, 131188u);
}

}  // namespace
}  // namespace options_test
