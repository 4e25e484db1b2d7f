// The save of a settings dialog: its writes reach the file in one write, a file that could not be written is said
// once in the wording asked for, and a save inside another batch of the file waits for that one.
#include <gtest/gtest.h>

#include <string>

#include "foundation/settings_save.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/support/file_size_limit.h"

namespace qv::test {
namespace {

constexpr const char* kFile = "C:\\QUORVIS\\Test.ini";

class SettingsSaveTest : public UiFixture {
 protected:
  SettingsSaveTest() { WriteWorkFile("Test.ini", "[Optionen]\r\nPen=1\r\n" + std::string(200, ';') + "\r\n"); }
};

TEST_F(SettingsSaveTest, WrittenFileIsNotSaid) {
  SettingsSave save(kFile, SettingsWording::Options);
  WritePrivateProfileStringA("Optionen", "Pen", "7", kFile);
  WritePrivateProfileStringA("Optionen", "Color", "3", kFile);
  EXPECT_TRUE(save.Commit());
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(ReadProfileString(kFile, "Optionen", "Pen", ""), "7");
  EXPECT_EQ(ReadProfileString(kFile, "Optionen", "Color", ""), "3");
}

TEST_F(SettingsSaveTest, FullDiskIsSaidOnceInItsWordingAndTheFileStays) {
  const struct {
    SettingsWording wording;
    const char* text;
  } cases[] = {
      {SettingsWording::Settings, "Die Einstellungen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Test.ini"},
      {SettingsWording::Options, "Die Optionen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Test.ini"},
      {SettingsWording::File, "Die Datei \"C:\\QUORVIS\\Test.ini\" kann nicht geschrieben werden."},
  };
  const std::string before = ReadWorkFile("Test.ini");
  for (const auto& c : cases) {
    ClearMessageBoxes();
    {
      FileSizeLimit fullDisk(64);
      SettingsSave save(kFile, c.wording);
      WritePrivateProfileStringA("Optionen", "Pen", "7", kFile);
      EXPECT_FALSE(save.Commit());
      EXPECT_FALSE(save.Commit()) << "the same answer";
    }
    EXPECT_EQ(ReadWorkFile("Test.ini"), before);
    EXPECT_EQ(ReadProfileString(kFile, "Optionen", "Pen", ""), "1") << "the next reader finds the file as it is";
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, c.text);
    EXPECT_EQ(MessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  }
}

// A save inside another batch of the file: one write at the outer Commit, whose answer is the outer one's.
TEST_F(SettingsSaveTest, InsideAnotherBatchTheWritesWaitForIt) {
  FileSizeLimit fullDisk(64);
  ProfileWriteBatch outer(kFile);
  {
    SettingsSave inner(kFile);
    WritePrivateProfileStringA("Optionen", "Pen", "7", kFile);
    EXPECT_TRUE(inner.Commit());
  }
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_FALSE(outer.Commit());
}

}  // namespace
}  // namespace qv::test
