// CArchiveMail: one mail with file attachments through the system's Simple MAPI ("MAPI32.DLL", MAPISendMail); the
// user completes it in the mail program's own dialog. The library is loaded once for all instances.
#pragma once

#include <string>
#include <vector>

#include "platform/mapi.h"

class CArchiveMail {
 public:
  enum Error { kReady = 0, kNoMailLibrary = 1, kNoSendFunction = 2, kOutOfMemory = 5 };

  CArchiveMail();
  ~CArchiveMail();
  CArchiveMail(const CArchiveMail&) = delete;
  CArchiveMail& operator=(const CArchiveMail&) = delete;

  // Adds an attachment (its path, and the name the mail gives it or null for the path's own); false with error 5
  // when there is no room for it.
  bool AddAttachment(const char* path, const char* fileName);
  // Sends through the mail program's dialog; false when the mail program reported an error (shown) or the mail
  // library is missing. The user's cancelling is no error.
  bool Send(FLAGS flags);

  // The caller's own text of up to 255 characters.
  void SetSubject(char* subject) { message_.lpszSubject = subject; }
  std::string body;
  int error() const { return error_; }

 private:
  struct Attachment {
    std::string path;
    std::string fileName;
    bool named = false;
  };

  MapiMessage message_{};
  MapiRecipDesc originator_{};
  int error_ = kReady;
  std::vector<MapiFileDesc> files_;
  std::vector<Attachment> attachments_;
  LPMAPISENDMAIL sendMail_ = nullptr;
};
