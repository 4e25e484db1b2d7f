// CArchiveMail: Simple MAPI's MAPISendMail with the owner window held still while the mail program's dialog is open.
#include "exchange/bundrel/archive_mail.h"

#include <new>

#include "platform/cursor.h"
#include "platform/dialog/mouse_capture.h"
#include "platform/dialog/window_functions.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"

namespace {

// The library's string resources of the mail.
constexpr int kIdsNoMailLibrary = 61840, kIdsNoSendFunction = 61841, kIdsSendFailed = 61842;
const char* ResourceText(int id) {
  switch (id) {
    case kIdsNoMailLibrary: return "Die Unterstützung für das Mailsystem kann nicht geladen werden.";
    case kIdsNoSendFunction: return "Die Mailsystem-DLL ist ungültig.";
    case kIdsSendFailed: return "Fehler bei \"Nachricht senden\".";
    default: return "";
  }
}

// One handle of "MAPI32.DLL" for every instance; it is freed when the last instance goes, so that no instance
// is left calling into a library another one unloaded.
HMODULE mailLibrary = nullptr;
int instances = 0;

}  // namespace

CArchiveMail::CArchiveMail() {
  ++instances;
  message_.lpOriginator = &originator_;
  if (mailLibrary == nullptr) mailLibrary = LoadLibraryA("MAPI32.DLL");
  if (mailLibrary == nullptr) {
    error_ = kNoMailLibrary;
    AfxMessageBox(ResourceText(kIdsNoMailLibrary), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  sendMail_ = reinterpret_cast<LPMAPISENDMAIL>(GetProcAddress(mailLibrary, "MAPISendMail"));
  if (sendMail_ == nullptr) {
    error_ = kNoSendFunction;
    AfxMessageBox(ResourceText(kIdsNoSendFunction), MB_OK | MB_ICONEXCLAMATION);
  }
}

CArchiveMail::~CArchiveMail() {
  if (--instances > 0) return;
  if (mailLibrary != nullptr) FreeLibrary(mailLibrary);
  mailLibrary = nullptr;
}

bool CArchiveMail::AddAttachment(const char* path, const char* fileName) {
  try {
    files_.push_back(MapiFileDesc{});
    attachments_.push_back({path != nullptr ? path : "", fileName != nullptr ? fileName : "", fileName != nullptr});
  } catch (const std::bad_alloc&) {
    if (files_.size() > attachments_.size()) files_.pop_back();
    error_ = kOutOfMemory;
    return false;
  }
  return true;
}

bool CArchiveMail::Send(FLAGS flags) {
  if (sendMail_ == nullptr) return false;
  const HCURSOR before = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // Each attachment takes the place of one blank at the end of the note.
  const std::size_t length = body.size();
  for (std::size_t i = 0; i < files_.size(); ++i) {
    body += ' ';
    files_[i].nPosition = static_cast<ULONG>(length + i);
    files_[i].lpszPathName = attachments_[i].path.data();
    files_[i].lpszFileName = attachments_[i].named ? attachments_[i].fileName.data() : nullptr;
  }
  message_.lpszNoteText = body.data();
  message_.nFileCount = static_cast<ULONG>(files_.size());
  message_.lpFiles = files_.empty() ? nullptr : files_.data();

  // The owner takes no input while the mail program's dialog is open: it holds the mouse and is disabled.
  const HWND owner = GetActiveWindow();
  if (owner != nullptr) {
    SetCapture(owner);
    SetFocus(nullptr);
    EnableWindow(owner, FALSE);
  }
  const ULONG result = sendMail_(0, reinterpret_cast<ULONG_PTR>(owner), &message_, flags | MAPI_LOGON_UI, 0);
  if (owner != nullptr) {
    ReleaseCapture();
    EnableWindow(owner, TRUE);
    SetFocus(owner);
  }

  files_.clear();
  attachments_.clear();
  message_.nFileCount = 0;
  message_.lpFiles = nullptr;
  bool done = result == SUCCESS_SUCCESS || result == MAPI_USER_ABORT;
  if (!done) AfxMessageBox(ResourceText(kIdsSendFailed), MB_OK | MB_ICONEXCLAMATION);
  SetCursor(before);
  return done;
}
