// DDE client functions over the registry of stand-in servers: in this process, or published by a stand-in
// program as a file in the work folder's ".dde" folder.
#include "platform/dde.h"

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "platform/programs/process.h"

namespace {
namespace fs = std::filesystem;

// How long a client lets a program it started without waiting come up before it gives up on a server.
constexpr int kServerStartMs = 2000;

// Per client instance: the callback told of disconnections, and the error that DdeGetLastError
// reports and then resets.
struct Instance {
  PFNCALLBACK callback = nullptr;
  UINT lastError = DMLERR_NO_ERROR;
};

// Holds a copy of the server it found, so registering or clearing servers later does not change an
// open conversation.
struct Conversation {
  DWORD instance = 0;
  qv::DdeServer server;
};

// All DDE state of the process, shared by every function here. Instance ids start at 1 and string
// handles count up from 1, so neither is ever 0 or null. The map owns the conversations. A
// conversation's handle is the address of its object, which does not move while the unique_ptr
// holds it.
struct DdeState {
  DWORD nextInstance = 1;
  std::map<DWORD, Instance> instances;
  std::map<HSZ, std::string> strings;
  uintptr_t nextString = 1;
  std::map<HCONV, std::unique_ptr<Conversation>> conversations;
  std::vector<qv::DdeServer> servers;
  std::vector<qv::DdeRecord> records;
  std::map<std::string, int> attempts;  // by "service|topic" in upper case
};

DdeState& Dde() {
  static DdeState state;
  return state;
}

// Service and topic match regardless of case: "Excel"/"System" and "EXCEL"/"system" both give the
// key "EXCEL|SYSTEM".
std::string ConversationKey(const std::string& service, const std::string& topic) {
  return qv::AnsiUpper(service) + "|" + qv::AnsiUpper(topic);
}

// The published file of a service and topic: letters and digits kept, anything else as its hex code.
fs::path PublishedFile(const std::string& service, const std::string& topic) {
  std::string name;
  // Example: the key "EXCEL|SYSTEM" keeps its letters, and '|' becomes "_7C", giving
  // "EXCEL_7CSYSTEM.json".
  for (const char c : ConversationKey(service, topic)) {
    if (qv::IsAsciiLetterOrDigit(c)) {
      name += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "_%02X", c);
      name += hex;
    }
  }
  const std::string work = qv::MapToFileSystem(qv::Paths().workFolder);
  // An empty path tells both callers that there is no file to read or write.
  if (work.empty()) return {};
  return fs::path(work) / ".dde" / (name + ".json");
}

// Reads a registration as PublishDdeServer writes it. A missing file, unparsable JSON or a missing
// field gives none. answersAfterAttempts is not stored, so a published server answers the first
// attempt. A missing endsConversation reads as false.
std::optional<qv::DdeServer> ReadPublished(const std::string& service, const std::string& topic) {
  const fs::path file = PublishedFile(service, topic);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file);
  if (!in) return std::nullopt;
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    qv::DdeServer server;
    server.service = qv::Utf8ToAnsi(j.at("service").get<std::string>());
    server.topic = qv::Utf8ToAnsi(j.at("topic").get<std::string>());
    for (const auto& command : j.at("commands")) server.commands.push_back(qv::Utf8ToAnsi(command.get<std::string>()));
    server.endsConversation = j.value("endsConversation", false);
    return server;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// The server of a service and topic that answers this attempt, if any.
std::optional<qv::DdeServer> FindServer(const std::string& service, const std::string& topic, int attempt) {
  // Servers of this process are searched first, in registration order, and the first whose key
  // matches and whose threshold is passed wins. Example: answersAfterAttempts 2 refuses attempts 1
  // and 2 and answers attempt 3. The published file is read only when none answers.
  for (const qv::DdeServer& server : Dde().servers) {
    if (ConversationKey(server.service, server.topic) == ConversationKey(service, topic) &&
        attempt > server.answersAfterAttempts) {
      return server;
    }
  }
  return ReadPublished(service, topic);
}

}  // namespace

UINT DdeInitializeA(DWORD* instance, PFNCALLBACK callback, DWORD commands, DWORD) {
  if (instance == nullptr) return DMLERR_INVALIDPARAMETER;
  // The last argument is not looked at; each successful call gets a new instance id.
  if ((commands & APPCMD_CLIENTONLY) == 0) return DMLERR_DLL_USAGE;
  *instance = Dde().nextInstance++;
  Dde().instances[*instance] = Instance{callback, DMLERR_NO_ERROR};
  return DMLERR_NO_ERROR;
}

BOOL DdeUninitialize(DWORD instance) {
  DdeState& dde = Dde();
  // Ending an instance drops its conversations without calling its callback.
  for (auto it = dde.conversations.begin(); it != dde.conversations.end();) {
    it = it->second->instance == instance ? dde.conversations.erase(it) : std::next(it);
  }
  return dde.instances.erase(instance) > 0 ? TRUE : FALSE;
}

// The text is copied, so the caller's buffer need not outlive the handle. Each call makes a new
// handle even for the same text, and the code page is not used.
HSZ DdeCreateStringHandleA(DWORD instance, const char* text, int) {
  if (Dde().instances.count(instance) == 0 || text == nullptr) return nullptr;
  HSZ handle = reinterpret_cast<HSZ>(Dde().nextString++);
  Dde().strings[handle] = text;
  return handle;
}

// The instance is not checked; any existing handle is freed.
BOOL DdeFreeStringHandle(DWORD, HSZ handle) { return Dde().strings.erase(handle) > 0 ? TRUE : FALSE; }

HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, CONVCONTEXT*) {
  DdeState& dde = Dde();
  const auto client = dde.instances.find(instance);
  if (client == dde.instances.end()) return nullptr;
  const auto serviceText = dde.strings.find(service);
  const auto topicText = dde.strings.find(topic);
  if (serviceText == dde.strings.end() || topicText == dde.strings.end()) {
    client->second.lastError = DMLERR_INVALIDPARAMETER;
    return nullptr;
  }
  // The attempt is counted before the search, whether or not it connects, so the first call for a
  // key is attempt 1. A retry after settling reuses the same number.
  const int attempt = ++dde.attempts[ConversationKey(serviceText->second, topicText->second)];
  std::optional<qv::DdeServer> server = FindServer(serviceText->second, topicText->second, attempt);
  // A server that a program started without waiting is about to publish gets its time, once per program.
  if (!server && qv::SettleStartedPrograms(kServerStartMs)) {
    server = FindServer(serviceText->second, topicText->second, attempt);
  }
  if (!server) {
    client->second.lastError = DMLERR_NO_CONV_ESTABLISHED;
    return nullptr;
  }
  // The conversation records its instance so that DdeUninitialize and the disconnect callback can
  // find its client.
  auto conversation = std::make_unique<Conversation>();
  conversation->instance = instance;
  conversation->server = *server;
  HCONV handle = reinterpret_cast<HCONV>(conversation.get());
  dde.conversations[handle] = std::move(conversation);
  qv::Events().Add("dde", "connected to " + server->service + " " + server->topic);
  return handle;
}

BOOL DdeDisconnect(HCONV conversation) { return Dde().conversations.erase(conversation) > 0 ? TRUE : FALSE; }

HDDEDATA DdeClientTransaction(BYTE* data, DWORD bytes, HCONV conversation, HSZ, UINT format, UINT type, DWORD,
                              DWORD* result) {
  DdeState& dde = Dde();
  const auto found = dde.conversations.find(conversation);
  // Anything but an XTYP_EXECUTE of CF_TEXT data on a live conversation returns null and is not
  // recorded.
  if (found == dde.conversations.end() || type != XTYP_EXECUTE || format != CF_TEXT || data == nullptr) {
    return nullptr;
  }
  const Conversation& talk = *found->second;
  // The command is the text up to its terminating NUL, within the bytes given.
  std::string command(reinterpret_cast<const char*>(data), bytes);
  command = command.substr(0, command.find('\0'));
  bool accepted = false;
  // Exact, case-sensitive comparison with each known command.
  for (const std::string& known : talk.server.commands) accepted = accepted || known == command;
  // Every command is recorded and logged, refused ones too.
  dde.records.push_back({talk.server.service, talk.server.topic, command, accepted});
  qv::Events().Add("dde", talk.server.service + " " + talk.server.topic + " execute \"" + command + "\" -> " +
                              (accepted ? "accepted" : "refused"));
  if (result != nullptr) *result = accepted ? 1 : 0;
  if (talk.server.endsConversation) {
    // Copied before the erase, which destroys the object that `talk` refers to. The callback then
    // receives the handle of the conversation just ended.
    const DWORD instance = talk.instance;
    dde.conversations.erase(found);
    const auto client = dde.instances.find(instance);
    if (client != dde.instances.end() && client->second.callback != nullptr) {
      client->second.callback(XTYP_DISCONNECT, 0, conversation, nullptr, nullptr, nullptr, 0, 0);
    }
  }
  return accepted ? reinterpret_cast<HDDEDATA>(1) : nullptr;
}

// Reading the error resets it, so a second call answers DMLERR_NO_ERROR.
UINT DdeGetLastError(DWORD instance) {
  const auto found = Dde().instances.find(instance);
  if (found == Dde().instances.end()) return DMLERR_INVALIDPARAMETER;
  const UINT error = found->second.lastError;
  found->second.lastError = DMLERR_NO_ERROR;
  return error;
}

namespace qv {

void RegisterDdeServer(const DdeServer& server) { Dde().servers.push_back(server); }

bool PublishDdeServer(const DdeServer& server) {
  const fs::path file = PublishedFile(server.service, server.topic);
  if (file.empty()) return false;
  std::error_code error;
  // A failure here is not reported by itself; it shows up when the partial file cannot be opened.
  fs::create_directories(file.parent_path(), error);
  nlohmann::json j;
  j["service"] = AnsiToUtf8(server.service);
  j["topic"] = AnsiToUtf8(server.topic);
  j["commands"] = nlohmann::json::array();
  for (const std::string& command : server.commands) j["commands"].push_back(AnsiToUtf8(command));
  j["endsConversation"] = server.endsConversation;
  // Written beside and renamed, so that a client never reads half a registration.
  const fs::path partial = file.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << j.dump();
    if (!out) return false;
  }
  // The rename replaces a registration already published for the same key.
  fs::rename(partial, file, error);
  return !error;
}

// Open conversations, instances and string handles stay.
void ClearDdeServers() {
  Dde().servers.clear();
  Dde().records.clear();
  Dde().attempts.clear();
}

const std::vector<DdeRecord>& DdeRecords() { return Dde().records; }

// Counts every attempt, including those that connected.
int DdeConnectionAttempts(const std::string& service, const std::string& topic) {
  const auto found = Dde().attempts.find(ConversationKey(service, topic));
  return found == Dde().attempts.end() ? 0 : found->second;
}

}  // namespace qv
