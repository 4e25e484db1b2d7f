// MAPI32.DLL, the stand-in of the system's Simple MAPI library: MAPISendMail hands the message to the mail
// program's stand-in of the platform, which writes it into the work folder's outbox.
#include "platform/mail_outbox.h"

extern "C" __attribute__((visibility("default"))) ULONG MAPISendMail(LHANDLE /*session*/, ULONG_PTR uiParam,
                                                                     MapiMessage* message, FLAGS flags,
                                                                     ULONG /*reserved*/) {
  return qv::SendToOutbox(uiParam, message, flags);
}
