// PartCon.exe, the stand-in of the catalogue's connection server: registers the DDE service "PartCon" with the
// topic "PartCon", which accepts the command "Format metav2", in the work folder it was started in, appends its
// arguments to "PartCon.log" beside itself and ends (the registration stays).
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dde.h"
#include "platform/programs/process.h"

int main(int argc, char** argv) {
  qv::ConfigurePathsFromEnvironment();
  const std::filesystem::path folder = std::filesystem::path(argv[0]).parent_path();
  if (FILE* log = std::fopen((folder / "PartCon.log").c_str(), "ab")) {
    std::string line;
    for (int i = 1; i < argc; ++i) line += std::string(i > 1 ? "|" : "") + "[" + argv[i] + "]";
    std::fprintf(log, "%s\r\n", line.c_str());
    std::fclose(log);
  }
  qv::DdeServer server;
  server.service = "PartCon";
  server.topic = "PartCon";
  server.commands = {"Format metav2"};
  return qv::PublishDdeServer(server) ? 0 : 1;
}
