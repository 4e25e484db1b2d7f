// The help viewers' stand-ins: every request is recorded and logged.
#include "platform/help.h"

#include "platform/event_log.h"

namespace {

std::vector<qv::HelpRequest>& Requests() {
  static std::vector<qv::HelpRequest> requests;
  return requests;
}

// A null file is kept and logged as ""; WinHelpA("a.hlp", 3, 7) logs "WinHelp a.hlp (command 3,
// data 7)".
void RecordHelpCall(const char* viewer, const char* file, UINT command, uintptr_t data) {
  Requests().push_back({viewer, file ? file : "", command, data});
  qv::Events().Add("help", std::string(viewer) + " " + (file ? file : "") + " (command " + std::to_string(command) +
                               ", data " + std::to_string(data) + ")");
}

}  // namespace

HWND HtmlHelpA(HWND, const char* file, UINT command, uintptr_t data) {
  RecordHelpCall("HtmlHelp", file, command, data);
  return nullptr;
}

BOOL WinHelpA(HWND, const char* file, UINT command, uintptr_t data) {
  RecordHelpCall("WinHelp", file, command, data);
  return TRUE;
}

namespace qv {

// The live list: a later help call or ClearHelpRequests changes what the caller holds.
const std::vector<HelpRequest>& HelpRequests() { return Requests(); }

void ClearHelpRequests() { Requests().clear(); }

}  // namespace qv
