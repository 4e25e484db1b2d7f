// Fuzz target of the outside programs' stand-ins' readers; the input is read as each of their files: the DDE
// server registration a stand-in publishes in the work folder (read by the DDE client layer when a library
// connects and sends its command), the tube-drilling recipe the drilling manager counts, and the attribute file
// whose "outfile=" line the catalogue's start program follows.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "outside/perfomat/recipe_records.h"
#include "outside/vodadoz/attribute_file.h"
#include "platform/dde.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The published file of service "PartCon", topic "PartCon": the names in upper case, '|' as its code.
constexpr const char* kRegistration = ".dde/PARTCON_7CPARTCON.json";

void WriteRegistration(const std::string& bytes) {
  const std::filesystem::path file = std::filesystem::path(qv::fuzz::Host().WorkFolder()) / kRegistration;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void ConnectAndSend() {
  DWORD instance = 0;
  QV_FUZZ_EXPECT(DdeInitializeA(&instance, nullptr, APPCMD_CLIENTONLY, 0) == DMLERR_NO_ERROR);
  HSZ name = DdeCreateStringHandleA(instance, "PartCon", CP_WINANSI);
  HCONV conversation = DdeConnect(instance, name, name, nullptr);
  if (conversation != nullptr) {
    char command[] = "Format metav2";
    DWORD result = 7;
    const HDDEDATA answer = DdeClientTransaction(reinterpret_cast<BYTE*>(command), sizeof command, conversation,
                                                 nullptr, CF_TEXT, XTYP_EXECUTE, 1000, &result);
    QV_FUZZ_EXPECT(!qv::DdeRecords().empty());
    QV_FUZZ_EXPECT(qv::DdeRecords().back().accepted == (answer != nullptr));
    QV_FUZZ_EXPECT(result == (answer != nullptr ? 1u : 0u));
    DdeDisconnect(conversation);
  }
  DdeFreeStringHandle(instance, name);
  DdeUninitialize(instance);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  qv::ClearDdeServers();
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  WriteRegistration(bytes);
  ConnectAndSend();

  // The recipe: no more records than lines, counting a line cut by the reader's buffer as several.
  qv::fuzz::WriteWorkFile("recipe.csv", bytes);
  FILE* file = std::fopen((qv::fuzz::Host().WorkFolder() + "/recipe.csv").c_str(), "r");
  QV_FUZZ_EXPECT(file != nullptr);
  const int records = perfomat::CountRecords(file);
  std::fclose(file);
  std::size_t lines = 1 + size / 1023;
  for (char c : bytes) lines += c == '\n' ? 1 : 0;
  QV_FUZZ_EXPECT(records >= 0 && static_cast<std::size_t>(records) <= lines);

  // The attribute file: the value is the rest of a line that starts with "outfile=".
  const std::string outfile = vodadoz::OutfileLine(bytes);
  QV_FUZZ_EXPECT(outfile.find('\n') == std::string::npos);
  if (!outfile.empty()) QV_FUZZ_EXPECT(bytes.find("outfile=" + outfile) != std::string::npos);
  return 0;
}
