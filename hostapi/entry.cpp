// The library's exported entry and the request protocol the host drives it with.
#include "hostapi/entry.h"

#include <cstring>
#include <string>

#include "hostapi/binding.h"
#include "hostapi/host_functions.h"

namespace {

constexpr int32_t kAnswerVersion = 7;
constexpr int32_t kAnswerBound = 1;
constexpr int32_t kAnswerNone = -1;
// A request the library could not carry out (a record the host left out, a failed command).
constexpr int32_t kAnswerFailed = 0;

// The library's own copies of the path and the parameter of the last start request.
char g_pathBuffer[kRequestBufferBytes];
char g_parameterBuffer[kRequestBufferBytes];

void (*g_release)() = nullptr;

// Commands started so far, and how deep the host has started commands inside each other right now.
std::uint32_t g_commandRun = 0;
int g_commandDepth = 0;

// One start request while it runs: the first of a nesting begins a new command.
class RunningCommand {
 public:
  RunningCommand() {
    if (g_commandDepth++ == 0) ++g_commandRun;
  }
  ~RunningCommand() { --g_commandDepth; }
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;
};

// The host reads only the low 16 bits, as a signed number.
int32_t Answer16(int32_t value) { return static_cast<int16_t>(value); }

// Copies a text that fits the buffer, with its NUL.
void CopyWhole(char* buffer, const char* text) { std::memcpy(buffer, text, std::strlen(text) + 1); }

// A path or parameter the buffers cannot hold whole is said in the host's message box, captioned with the
// library's file name; the text is ASCII but for its last word, written in the host's OEM code page (850).
bool SaidTooLong(const char* path, const char* what, const char* text) {
  const std::size_t length = std::strlen(text);
  if (qv::KeptWhole(length)) return false;
  std::string caption(path);
  caption.erase(0, caption.find_last_of('\\') + 1);
  const std::string message =
      qv::TooLongText(what, length) + "\nDer Befehl wird nicht ausgef\x81hrt.";  // OEM 850: "ausgeführt"
  HostMessageBox(caption.c_str(), message.c_str(), nullptr, nullptr, "OK", 3);
  return true;
}

int32_t RunCallback(CallbackRequest* request) {
  if (request == nullptr || request->function == nullptr) return kAnswerFailed;
  return Answer16(request->function(request->argument));
}

int32_t Bind(HostBinding* binding) {
  if (binding == nullptr) return kAnswerFailed;
  BindHost(binding->callback, binding->context);
  return kAnswerBound;
}

int32_t Start(StartRequest* request) {
  if (request == nullptr || request->path == nullptr) return kAnswerFailed;
  if (SaidTooLong(request->path, "Der Pfad der Bibliothek", request->path)) return kAnswerFailed;
  if (request->parameter != nullptr && SaidTooLong(request->path, "Der Aufrufparameter", request->parameter)) {
    return kAnswerFailed;
  }
  CopyWhole(g_pathBuffer, request->path);
  request->path = g_pathBuffer;
  // Without a parameter the slot stays null and the buffer keeps what the last start left in it.
  if (request->parameter != nullptr) {
    CopyWhole(g_parameterBuffer, request->parameter);
    request->parameter = g_parameterBuffer;
  }
  const RunningCommand running;
  return Answer16(ExecuteCallParameter(request->path, request->parameter));
}

int32_t Release() {
  if (g_release != nullptr) g_release();
  return kAnswerNone;
}

}  // namespace

void qv::SetReleaseHandler(void (*release)()) { g_release = release; }

std::uint32_t qv::CommandRunNumber() { return g_commandRun; }

extern "C" int32_t QV_STDCALL Quorvis_Entry(int32_t request, void* record) {
  // An exception cannot cross into the host: a command or callback that throws answers "failed".
  try {
    switch (request) {
      case kRequestCallback:
        return RunCallback(static_cast<CallbackRequest*>(record));
      case kRequestVersion:
        return kAnswerVersion;
      case kRequestBind:
        return Bind(static_cast<HostBinding*>(record));
      case kRequestStart:
        return Start(static_cast<StartRequest*>(record));
      case kRequestRelease:
        return Release();
      default:
        return kAnswerNone;
    }
  } catch (...) {
    return kAnswerFailed;
  }
}
