// The catalogue's DDE client and the connection server's preparation.
#include "mech/dde_execute.h"

#include <cstring>
#include <string>

#include "foundation/command_paths.h"
#include "mech/vodadoz_catalogue.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"

bool g_DdeFailed = false;

namespace {

constexpr DWORD kTimeoutMs = 1000;
constexpr const char* kConnectionService = "PartCon";
constexpr const char* kConnectionTopic = "PartCon";
constexpr const char* kConnectionFormat = "Format metav2";

HDDEDATA CALLBACK DdeCallback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  if (type == XTYP_DISCONNECT) AfxMessageBox("Server disconnected conversation", MB_OK);
  return nullptr;
}

}  // namespace

HDDEDATA DdeExecute(const char* service, const char* topic, const char* command) {
  DWORD instance = 0;
  if (DdeInitializeA(&instance, &DdeCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
    g_DdeFailed = true;
    return nullptr;
  }
  HSZ serviceName = DdeCreateStringHandleA(instance, service, CP_WINANSI);
  HSZ topicName = DdeCreateStringHandleA(instance, topic, CP_WINANSI);
  HDDEDATA result = nullptr;
  if (HCONV conversation = DdeConnect(instance, serviceName, topicName, nullptr)) {
    std::string data = command;
    result = DdeClientTransaction(reinterpret_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size() + 1),
                                  conversation, nullptr, CF_TEXT, XTYP_EXECUTE, kTimeoutMs, nullptr);
    DdeDisconnect(conversation);
  } else {
    g_DdeFailed = true;
  }
  DdeFreeStringHandle(instance, serviceName);
  DdeFreeStringHandle(instance, topicName);
  DdeUninitialize(instance);
  return result;
}

void PrepareConnectionServer() {
  g_DdeFailed = false;
  DdeExecute(kConnectionService, kConnectionTopic, kConnectionFormat);
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (!g_DdeFailed) return;
  // The server program gets its path as its first argument and two single blanks; without a path nothing starts
  // and the attempts still look for a server that comes up by itself. A server that cannot be started is said
  // as such, and no attempt waits for it.
  const std::string server = ReadVodadozSetting("PARTcon");
  if (!server.empty() && !qv::StartProgram(server, {" ", " "}, false)) {
    qv::SayProgramNotStarted(server);
    return;
  }
  for (int attempt = 0; attempt < kConnectionServerAttempts; ++attempt) {
    g_DdeFailed = false;
    DdeExecute(kConnectionService, kConnectionTopic, kConnectionFormat);
    if (!g_DdeFailed) return;
  }
  AfxMessageBox("Konnte PARTconnection nicht starten", MB_OK);
}
