// The main worker of Pormeda.dll: sets up the settings, names the application and runs the command of its
// number.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bom/assembly_cut_out.h"
#include "bom/bom_settings.h"
#include "bom/parts_list_command.h"
#include "bom/parts_output_command.h"
#include "bom/info_block_commands.h"
#include "bom/pormeda_app.h"
#include "bom/positionssymbol_dialog.h"
#include "bom/strukturbaum_command.h"
#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "platform/com_runtime.h"
#include "platform/heap.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kUsage =
    "Die DLL muß mit folgenden Parametern aufgerufen werden:\n\n"
    "100     DB- Info erzeugen\n"
    "101     Positionssymbol zeichnen\n"
    "102     Strukturbaum anzeigen\n"
    "103     Stückliste ausdrucken\n"
    "104     Baugruppe ausschneiden\n"
    "105     DB-Info für Mac-Datei setzen\n"
    "106     DB-Info übernehmen und zuweisen\n"
    "\n\n"
    "Aufruf in Quorvis:\n"
    "CallDll Pormeda.DLL <Parameter>\n";

struct Command {
  const char* number;  // compared as exact text, case and all
  int16_t (*routine)();  // null: the command does nothing yet
};

// In the order their numbers are compared.
constexpr Command kCommands[] = {
    {"100", &RunPartsListCommand},  // DB-Info erzeugen
    {"101", &RunPositionssymbol},  // Positionssymbol zeichnen
    {"102", &RunStructureTreeCommand},  // Strukturbaum anzeigen
    {"103", &RunPartsListOutputCommand},  // Stückliste ausdrucken
    {"104", &RunAssemblyCutOut},  // Baugruppe ausschneiden
    {"105", &RunSetDrawingInfo},  // DB-Info für Mac-Datei setzen
    {"106", &RunTakeOverInfo},  // DB-Info übernehmen und zuweisen
};

// The parts list (100) may end by throwing a text, which ends the command without a word; the component
// libraries of its grid and the heap are released afterwards either way.
void RunPartsList(int16_t (*routine)()) {
  try {
    if (routine != nullptr) routine();
  } catch (const char*) {
  }
  CoFreeUnusedLibraries();
  _heapmin();
}

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  AfxModuleScope scope(&PormedaApp());
  InitDllSettings(path, "Stücklistenmodul");
  PormedaApp().appName = qv::bom::FeatureName();

  const char* text = parameter != nullptr ? parameter : "0";
  if (std::atoi(text) == 0) {
    AfxMessageBox(kUsage, MB_OK);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (std::strcmp(text, command.number) != 0) continue;
    if (std::strcmp(command.number, "100") == 0) {
      RunPartsList(command.routine);
    } else if (command.routine != nullptr) {
      command.routine();
    }
    break;
  }
  return 0;
}
