// The mail program's stand-in: each message sent through Simple MAPI becomes one RFC 5322 file in the work
// folder's "outbox\" (multipart/mixed: a text/plain UTF-8 note, each attachment base64 with its file name, its
// flags and position in the fields X-Qv-Flags and X-Qv-Position). What the user does in the mail program's
// dialog is set by a test or by the work folder's "mapi.ini" ([MAPI] "Answer", default 0 = sent).
#pragma once

#include <string>
#include <vector>

#include "platform/mapi.h"

namespace qv {

// The answer of the next sends: SUCCESS_SUCCESS writes the message, any other code is returned as it is and
// nothing is written (MAPI_USER_ABORT: the user cancelled the dialog, MAPI_E_LOGIN_FAILURE: no logon).
QV_PLATFORM_API void SetMailAnswer(ULONG answer);
QV_PLATFORM_API ULONG MailAnswer();
QV_PLATFORM_API const char* MailSetupFileName();  // "mapi.ini"
// [MAPI] "Answer" of the settings file (a Windows path); 0 without one.
QV_PLATFORM_API ULONG ReadMailAnswer(const std::string& windowsPath);

// One send as the mail program saw it.
struct QV_PLATFORM_API MailRecord {
  ULONG answer = 0;
  FLAGS flags = 0;
  std::string file;           // Windows path of the message written, "" when none was
  bool ownerEnabled = true;   // the owner window could take input while the mail program's dialog was open
  bool ownerCaptured = false; // the owner window held the mouse meanwhile
};
QV_PLATFORM_API const std::vector<MailRecord>& MailsSent();
QV_PLATFORM_API void ClearMailsSent();

// The message as RFC 5322 text; texts of the message are 1252 and become UTF-8. False (and the reason) when an
// attachment cannot be read.
QV_PLATFORM_API bool ComposeMail(const MapiMessage& message, std::string& text, std::string& failure);

// MAPISendMail of the stand-in: the answer set, and for SUCCESS_SUCCESS the message written to ".\outbox\".
QV_PLATFORM_API ULONG SendToOutbox(ULONG_PTR owner, MapiMessage* message, FLAGS flags);

}  // namespace qv
