// The mail program's stand-in: the message written as RFC 5322, the answers that write nothing, and the
// critical section a zip user holds.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "platform/critical_section.h"
#include "platform/mail_outbox.h"
#include "tests/platform/windows_drive.h"

namespace {

// The test expects each fixture's drive to serve C:\QUORVIS from drive_.work(): the attachment
// path, the outbox and mapi.ini are all named that way and then found there.
class Outbox : public ::testing::Test {
 protected:
  Outbox() {
    // The length 6 is given because the literal holds a zero byte, which would otherwise cut the
    // string short; these six bytes are what the base64 check in the first test expects.
    std::ofstream(drive_.work() / "projekt.zip", std::ios::binary) << std::string("PK\x03\x04\x00\xff", 6);
    qv::ClearMailsSent();
    // The mail answer outlives a test, so it is set to success here and reset again in the
    // destructor, since one test changes it.
    qv::SetMailAnswer(SUCCESS_SUCCESS);
  }
  ~Outbox() override { qv::SetMailAnswer(SUCCESS_SUCCESS); }

  // The message points into the fixture's own arrays, so it is valid only while the fixture lives,
  // and a change to path_ shows in every message built after it.
  MapiMessage Message() {
    MapiMessage message{};
    message.lpszSubject = subject_;
    message.lpszNoteText = note_;
    message.lpOriginator = &originator_;
    message.nFileCount = 1;
    message.lpFiles = &file_;
    return message;
  }

  qv::test::WindowsDrive drive_;
  char subject_[32] = "Zeichnungen Müller";
  char note_[32] = "Liste:\nprt/plan.DXF\n ";
  char path_[64] = "C:\\QUORVIS\\projekt.zip";
  MapiRecipDesc originator_{};
  // In MAPI's field order, 20 is the attachment's position, which the written mail carries as
  // X-Qv-Position; with no file name given, the attachment is named after the last part of path_.
  MapiFileDesc file_{0, 0, 20, path_, nullptr, nullptr};
};

TEST_F(Outbox, MessageIsOneFileWithTheAttachmentAndItsPosition) {
  MapiMessage message = Message();
  // The dialog and logon flags still write the mail: nothing here waits for a user.
  EXPECT_EQ(qv::SendToOutbox(0, &message, MAPI_DIALOG | MAPI_LOGON_UI), SUCCESS_SUCCESS);
  ASSERT_EQ(qv::MailsSent().size(), 1u);
  EXPECT_EQ(qv::MailsSent()[0].file, ".\\outbox\\mail-0001.eml");
  std::ifstream in(drive_.work() / "outbox" / "mail-0001.eml", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The subject holds an umlaut, so it is written as a UTF-8 encoded word.
  EXPECT_NE(text.find("Subject: =?UTF-8?B?"), std::string::npos) << "an umlaut is encoded";
  EXPECT_NE(text.find("Content-Type: multipart/mixed"), std::string::npos);
  EXPECT_NE(text.find("filename=\"projekt.zip\""), std::string::npos);
  EXPECT_NE(text.find("X-Qv-Position: 20\r\n"), std::string::npos);
  EXPECT_NE(text.find("UEsDBAD/\r\n"), std::string::npos) << "the archive's bytes in base64";
}

// An empty mail of the outbox is none (a send ended before it wrote its message): its number is taken again, the
// mails that are there stay, and nothing else is left in the outbox.
TEST_F(Outbox, AnEmptyMailIsReplacedAndTheOthersStay) {
  const std::filesystem::path outbox = drive_.work() / "outbox";
  std::filesystem::create_directories(outbox);
  // This mail is 18 bytes: "From: x\r\n" is 9, the blank line is 2, and "erste\r\n" is 7. The size
  // check below shows it was left untouched.
  std::ofstream(outbox / "mail-0001.eml", std::ios::binary) << "From: x\r\n\r\nerste\r\n";
  // An empty file, standing for a send that ended before it wrote its message.
  std::ofstream(outbox / "mail-0002.eml", std::ios::binary);
  MapiMessage message = Message();
  EXPECT_EQ(qv::SendToOutbox(0, &message, 0), SUCCESS_SUCCESS);
  EXPECT_EQ(qv::MailsSent().back().file, ".\\outbox\\mail-0002.eml");
  EXPECT_GT(std::filesystem::file_size(outbox / "mail-0002.eml"), 0u);
  EXPECT_EQ(std::filesystem::file_size(outbox / "mail-0001.eml"), 18u);
  int files = 0;
  // Only regular files are counted, so any temporary file left in the outbox would raise the count
  // above two.
  for (const auto& entry : std::filesystem::directory_iterator(outbox)) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2);
}

TEST_F(Outbox, AnswersOtherThanSuccessWriteNothing) {
  for (ULONG answer : {MAPI_USER_ABORT, MAPI_E_LOGIN_FAILURE, MAPI_E_FAILURE}) {
    qv::SetMailAnswer(answer);
    MapiMessage message = Message();
    EXPECT_EQ(qv::SendToOutbox(0, &message, 0), answer);
  }
  // A send with any of these answers does not even create the outbox folder.
  EXPECT_FALSE(std::filesystem::exists(drive_.work() / "outbox"));
}

TEST_F(Outbox, MissingAttachmentIsRefused) {
  std::strcpy(path_, "C:\\QUORVIS\\fehlt.zip");
  MapiMessage message = Message();
  EXPECT_EQ(qv::SendToOutbox(0, &message, 0), MAPI_E_ATTACHMENT_NOT_FOUND);
  // A refused send is still recorded, with an empty file name.
  EXPECT_EQ(qv::MailsSent().back().file, "");
}

TEST_F(Outbox, AnswerComesFromMapiIni) {
  // Answer=3 is read as the MAPI code 3, MAPI_E_LOGIN_FAILURE; a missing ini file gives success.
  std::ofstream(drive_.work() / "mapi.ini") << "[MAPI]\r\nAnswer=3\r\n";
  EXPECT_EQ(qv::ReadMailAnswer("C:\\QUORVIS\\mapi.ini"), MAPI_E_LOGIN_FAILURE);
  EXPECT_EQ(qv::ReadMailAnswer("C:\\QUORVIS\\fehlt.ini"), SUCCESS_SUCCESS);
}

TEST(CriticalSection, HolderEntersAgainOthersWait) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  // The section is entered twice by the holder, so it must be left twice before another thread
  // gets in.
  EnterCriticalSection(&section);
  bool entered = false;
  std::thread other([&] {
    EnterCriticalSection(&section);
    entered = true;
    LeaveCriticalSection(&section);
  });
  // The 20 ms pause gives the other thread time to reach EnterCriticalSection; entered still being
  // false shows it is waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(entered);
  LeaveCriticalSection(&section);
  LeaveCriticalSection(&section);
  // Reading entered only after join keeps the read ordered after the other thread's write.
  other.join();
  EXPECT_TRUE(entered);
  DeleteCriticalSection(&section);
}

}  // namespace
