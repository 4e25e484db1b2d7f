// A minimal plug-in for the loading tests: its command hands the call parameter to the host as a command.
#include <cstring>

#include "hostapi/entry.h"
#include "hostapi/host_functions.h"

int16_t ExecuteCallParameter(char* path, char* parameter) {
  if (parameter != nullptr) HostExecuteCommand(parameter);
  return static_cast<int16_t>(std::strlen(path));
}
