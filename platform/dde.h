// The DDE client functions of Windows over a registry of stand-in servers: a service and topic answer when a
// server registered them, in this process (a test) or through a file a stand-in program wrote into the work
// folder's ".dde" folder. Every connection attempt and every command is recorded and logged.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

using HSZ = struct HSZ__*;
using HCONV = struct HCONV__*;
using HDDEDATA = struct HDDEDATA__*;
using ULONG_PTR = uintptr_t;
using PFNCALLBACK = HDDEDATA(CALLBACK*)(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2,
                                         HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);
struct CONVCONTEXT;

constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;
constexpr int CP_WINANSI = 1004;
constexpr UINT CF_TEXT = 1;
constexpr UINT XTYP_EXECUTE = 0x4050;
constexpr UINT XTYP_DISCONNECT = 0x00C2;
constexpr UINT DMLERR_NO_ERROR = 0;
constexpr UINT DMLERR_DLL_USAGE = 0x4004;
constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;

// A client only: the callback is called with XTYP_DISCONNECT when a server ends a conversation. Only client
// instances (APPCMD_CLIENTONLY) are offered; anything else answers DMLERR_DLL_USAGE.
QV_PLATFORM_API UINT DdeInitializeA(DWORD* instance, PFNCALLBACK callback, DWORD commands, DWORD reserved);
QV_PLATFORM_API BOOL DdeUninitialize(DWORD instance);
QV_PLATFORM_API HSZ DdeCreateStringHandleA(DWORD instance, const char* text, int codePage);
QV_PLATFORM_API BOOL DdeFreeStringHandle(DWORD instance, HSZ handle);
// Null when no server registered the service and topic.
QV_PLATFORM_API HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, CONVCONTEXT* context);
QV_PLATFORM_API BOOL DdeDisconnect(HCONV conversation);
// XTYP_EXECUTE of a CF_TEXT command: non-null (1) when the server accepts the command, null when it refuses it.
QV_PLATFORM_API HDDEDATA DdeClientTransaction(BYTE* data, DWORD bytes, HCONV conversation, HSZ item, UINT format,
                                              UINT type, DWORD timeout, DWORD* result);
QV_PLATFORM_API UINT DdeGetLastError(DWORD instance);

namespace qv {

// A stand-in server: the service and topic it answers and the commands it accepts (compared as exact text).
struct QV_PLATFORM_API DdeServer {
  std::string service;
  std::string topic;
  std::vector<std::string> commands;
  // The server ends the conversation after each transaction (the client's callback sees XTYP_DISCONNECT).
  bool endsConversation = false;
  // The server answers only after this many failed connection attempts to it (a server still starting).
  int answersAfterAttempts = 0;
};

// In this process (tests).
QV_PLATFORM_API void RegisterDdeServer(const DdeServer& server);
// For a stand-in program: writes the registration into the work folder's ".dde" folder, where the clients of
// every process started in that work folder find it. False when it cannot be written.
QV_PLATFORM_API bool PublishDdeServer(const DdeServer& server);
// Forgets the servers of this process and the records (the published files stay).
QV_PLATFORM_API void ClearDdeServers();

// One command sent, in order.
struct QV_PLATFORM_API DdeRecord {
  std::string service;
  std::string topic;
  std::string command;
  bool accepted = false;
};
QV_PLATFORM_API const std::vector<DdeRecord>& DdeRecords();
// Connection attempts made to a service and topic.
QV_PLATFORM_API int DdeConnectionAttempts(const std::string& service, const std::string& topic);

}  // namespace qv
