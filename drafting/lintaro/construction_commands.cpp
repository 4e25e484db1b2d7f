// The host's construction commands, and any other command text, run under the help-line attributes.
#include <cstring>

#include "drafting/lintaro/help_line_commands.h"
#include "hostapi/host_functions.h"

namespace lintaro {
namespace {

// Every key that occurs anywhere in the parameter runs its command, in this order: keys are substrings, so
// "101102" also holds "110".
struct ConstructionCommand {
  const char* key;
  const char* command;
};
constexpr ConstructionCommand kConstructionCommands[] = {
    {"101", "LinFree"},  {"102", "LinTanCC"}, {"103", "LinTanPC"}, {"104", "LinTanC"},  {"105", "LinPhi"},
    {"106", "LinVer"},   {"107", "LinHor"},   {"108", "LinHV"},    {"109", "LinPhi05"}, {"110", "LinLPhi"},
    {"111", "LinParl"},  {"112", "LinPerp"},  {"113", "ParaProf"}, {"114", "CirRMpt"},  {"115", "CirRPP"},
    {"116", "CirMpPt"},  {"117", "CirPPP"},   {"118", "CirEEP"},
};

// With this key the help-line attributes stay current after the call, so the user goes on drawing with them.
constexpr const char* kKeepAttributes = "200";

// The current-attribute functions take this selector.
constexpr int16_t kCurrentAttributes = 240;

bool IsConstructionParameter(const char* parameter) { return parameter[0] == '1' || parameter[0] == '2'; }

}  // namespace

void RunUnderHelpLineAttributes(const char* parameter) {
  // The host fills only the fields whose mask bit is set: all of them, so that the restore puts all back.
  AttributeSet saved{};
  saved.handleOrMask = kFieldAll;
  HostGetCurrentAttributes(kCurrentAttributes, &saved);
  AttributeSet helpLines = saved;
  TakeHelpLineAttributes(helpLines);
  helpLines.handleOrMask = kFieldAll;
  HostSetCurrentAttributes(kCurrentAttributes, &helpLines);

  if (IsConstructionParameter(parameter)) {
    for (const ConstructionCommand& c : kConstructionCommands) {
      if (std::strstr(parameter, c.key) != nullptr) HostExecuteCommand(c.command);
    }
    if (std::strstr(parameter, kKeepAttributes) != nullptr) return;
  } else {
    HostExecuteCommand(parameter);
  }
  HostSetCurrentAttributes(kCurrentAttributes, &saved);
}

}  // namespace lintaro
