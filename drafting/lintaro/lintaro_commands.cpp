// The main worker of Lintaro.dll: the help-line settings, then the command the parameter names.
#include <cstdint>
#include <cstring>

#include "drafting/lintaro/help_line_commands.h"
#include "hostapi/entry.h"

namespace {

// The commands found by a number anywhere in the parameter, tested in this order; the first that occurs is the
// only one that runs ("12014" deletes help lines, "202203" converts).
struct NumberedCommand {
  const char* number;
  void (*run)(const lintaro::HelpLineSettings&);
};
constexpr NumberedCommand kCommands[] = {
    {"201", &lintaro::DeleteHelpLines},
    {"202", &lintaro::ConvertToHelpLines},
    {"203", &lintaro::HideHelpLines},
    {"204", &lintaro::ShowHelpLines},
};

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  // Without a parameter there is nothing to look for: nothing runs.
  if (parameter == nullptr || parameter[0] == '\0') return 0;

  const lintaro::HelpLineSettings settings = lintaro::ReadHelpLineSettings(path);
  lintaro::SetHelpLines(settings.attributes);
  for (const NumberedCommand& command : kCommands) {
    if (std::strstr(parameter, command.number) != nullptr) {
      command.run(settings);
      return 0;
    }
  }
  lintaro::RunUnderHelpLineAttributes(parameter);
  return 0;
}
