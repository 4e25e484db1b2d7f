// A plug-in library for the host's command tests: it shows what it was started with as a host prompt
// ("<path>|<parameter>|<run count>") and can run a host command of its own: "run <command>" shows the host's
// answer to it as a second prompt ("answer <n>").
#include <cstring>
#include <string>

#include "hostapi/entry.h"
#include "hostapi/host_functions.h"

int16_t ExecuteCallParameter(char* path, char* parameter) {
  static int runs = 0;
  ++runs;
  const std::string shown =
      std::string(path) + "|" + (parameter != nullptr ? parameter : "(null)") + "|" + std::to_string(runs);
  HostShowPrompt(shown.c_str());
  if (parameter != nullptr && std::strcmp(parameter, "nested") == 0) HostExecuteCommand("CallDll Probe.dll inner");
  if (parameter != nullptr && std::strcmp(parameter, "typo") == 0) HostExecuteCommand("CalDll Probe.dll inner");
  if (parameter != nullptr && std::strncmp(parameter, "run ", 4) == 0) {
    HostShowPrompt(("answer " + std::to_string(HostExecuteCommand(parameter + 4))).c_str());
  }
  return 42;
}
