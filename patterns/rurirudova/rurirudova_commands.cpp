// The main worker of Rurirudova.dll: sets up the settings and runs the command of its number, the perforated
// sheet ("100"); without a parameter it shows its usage.
#include <cstdint>
#include <cstring>

#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "patterns/rurirudova/perforated_sheet.h"
#include "patterns/rurirudova/rurirudova_app.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kUsage =
    "Aufrufparameter für DLL:\n\n"
    "100= Funktionsbeschreibung\n"
    "\nAufruf:\n"
    "CallDll <Pfad>\\Rurirudova.DLL <Parameter>\n";

struct Command {
  const char* number;  // compared as exact text, case and all
  int16_t (*routine)();
};

constexpr Command kCommands[] = {
    {"100", &GeneratePerforatedSheet},  // Lochblech erzeugen
};

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  AfxModuleScope scope(&RurirudovaApp());
  InitDllSettings(path, "Rurirudova");
  if (parameter == nullptr) {
    AfxMessageBox(kUsage, MB_OK);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (std::strcmp(parameter, command.number) == 0) {
      command.routine();
      break;
    }
  }
  return 0;
}
