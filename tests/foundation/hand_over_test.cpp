// Hand-overs: the keys reach the file in one write; a write that fails is said once and keeps the step that would
// act on the file from it for the rest of the command, until a write of it succeeds; the next command reads the
// file again.
#include <gtest/gtest.h>

#include <string>

#include "foundation/hand_over.h"
#include "foundation/settings_save.h"
#include "hostapi/entry.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/support/file_size_limit.h"

namespace hand_over_test {
namespace {

using namespace qv::test;
using qv::MessageBoxes;

constexpr const char* kFile = "C:\\QUORVIS\\kelvrin\\Uebergabe.ini";
constexpr const char* kFailedText = "Die Datei \"C:\\QUORVIS\\kelvrin\\Uebergabe.ini\" kann nicht geschrieben werden.";

// A start request as the host makes it: a new command of the library (the test program's worker does nothing).
void StartCommand() {
  char path[] = "C:\\QUORVIS\\Test.dll";
  StartRequest request{path, nullptr};
  Quorvis_Entry(kRequestStart, &request);
}

class HandOverTest : public UiFixture {
 protected:
  HandOverTest() {
    WriteWorkFile("kelvrin/Uebergabe.ini", "[Uebergabe]\r\nDatei=alt.mac\r\n" + std::string(200, ';') + "\r\n");
    StartCommand();
  }

  // Chooses `macro` and hands it over; the answer of Commit.
  static bool HandOverMacro(const char* macro) {
    HandOver handOver(kFile);
    WritePrivateProfileStringA("Uebergabe", "Datei", macro, kFile);
    WritePrivateProfileStringA("Uebergabe", "StabDY", "600.000000", kFile);
    return handOver.Commit();
  }
};

TEST_F(HandOverTest, AWrittenHandOverIsReadAndNothingIsSaid) {
  EXPECT_TRUE(HandOverMacro("neu.mac"));
  EXPECT_TRUE(HandOverUsable(kFile));
  EXPECT_TRUE(HandOverUsable("c:\\quorvis\\KELVRIN\\uebergabe.ini")) << "names compare without case";
  EXPECT_EQ(qv::ReadProfileString(kFile, "Uebergabe", "Datei", ""), "neu.mac");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Uebergabe", "StabDY", ""), "600.000000");
  EXPECT_TRUE(MessageBoxes().empty());
}

// A full disk: the earlier choice stays in the file, which this command may not act on; said once however often
// the user tries again, until a write succeeds. Another file and the next command are not held back.
TEST_F(HandOverTest, AFailedWriteIsSaidOnceAndKeepsTheFileFromThisCommand) {
  const std::string before = ReadWorkFile("kelvrin/Uebergabe.ini");
  {
    FileSizeLimit fullDisk(64);
    EXPECT_FALSE(HandOverMacro("neu.mac"));
    EXPECT_FALSE(HandOverMacro("neu.mac"));
    EXPECT_FALSE(HandOverWritten(kFile, false));
  }
  EXPECT_EQ(ReadWorkFile("kelvrin/Uebergabe.ini"), before);
  EXPECT_FALSE(HandOverUsable(kFile));
  EXPECT_TRUE(HandOverUsable("C:\\QUORVIS\\Strevo.ini"));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, kFailedText);
  EXPECT_EQ(MessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));

  StartCommand();
  EXPECT_TRUE(HandOverUsable(kFile)) << "the next command finds the last choice that was saved";
  {
    FileSizeLimit fullDisk(64);
    EXPECT_FALSE(HandOverMacro("neu.mac"));
  }
  EXPECT_EQ(MessageBoxes().size(), 2u) << "a new command says it again";
  EXPECT_TRUE(HandOverMacro("neu.mac"));
  EXPECT_TRUE(HandOverUsable(kFile)) << "a write that succeeds lets the step read the file again";
  EXPECT_EQ(MessageBoxes().size(), 2u);
}

// A settings dialog's save says its own failure: a step of the same command that reads the file as a hand-over
// does not act on it, and its write failing too is not said a second time.
TEST_F(HandOverTest, ASettingsSaveThatFailedHoldsTheFileBackWithoutASecondMessage) {
  {
    FileSizeLimit fullDisk(64);
    SettingsSave save(kFile, SettingsWording::Settings);
    WritePrivateProfileStringA("Uebergabe", "Datei", "neu.mac", kFile);
    EXPECT_FALSE(save.Commit());
    EXPECT_FALSE(HandOverUsable(kFile));
    EXPECT_FALSE(HandOverMacro("neu.mac"));
  }
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Die Einstellungen k\xF6nnen nicht gespeichert werden:\n" + std::string(kFile));
}

}  // namespace
}  // namespace hand_over_test
