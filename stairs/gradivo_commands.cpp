// The main worker of Gradivo.dll: sets up the coupling's settings and runs the command named by the call
// parameter, once the plug-in profile names the stair program where the command needs it.
#include <cstdint>
#include <cstring>

#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "platform/message_box.h"
#include "stairs/gradivo_app.h"
#include "stairs/gradivo_setup.h"
#include "stairs/gradivo_texts.h"
#include "stairs/insert_stair_views.h"
#include "stairs/no_gradivo.h"
#include "stairs/stair_command.h"
#include "stairs/view_conversion.h"

namespace {

constexpr const char* kApplicationName = "Gradivo - Kopplung";

constexpr const char* kUsage =
    "Aufrufparameter für Gradivo-DLL:\n\n"
    "100= gerade Treppe erzeugen\n"
    "101= gerade Treppe, 90° mit Podest, Ecke links\n"
    "102= gerade Treppe, 90° mit Podest, Ecke rechts\n"
    "103= gegenläufig mit Podest\n\n"
    "104= 1/4-gewendelt, Ecke links\n"
    "105= 1/4-gewendelt, Ecke rechts\n"
    "106= 2x1/4-gewendelt\n"
    "107= 1/2 gewendelt\n"
    "108= Spindel /Wendel\n"
    "109= Letzte Treppe nochmal einfügen\n"
    "110= Setup\n";

struct Command {
  const char* number;    // compared as exact text, case and all
  bool needsProgram;     // refused with the missing-program notice while [Standards] "Gradivo" is empty
  void (*routine)(const char* number);  // null: the number is known and does nothing yet
};

void RunSetupCommand(const char*) { RunGradivoSetup(); }
void RunConversion(const char*) { gradivo::ConvertStairViews(); }
void RunConversionWithProgress(const char*) { gradivo::ConvertStairViewsWithProgress(); }
void RunInsertion(const char*) { gradivo::InsertStairViews(); }

// Every number the coupling knows. A number not listed is checked for the stair program like a stair command and
// then does nothing.
constexpr Command kCommands[] = {
    {"110", false, &RunSetupCommand},
    {"200", false, &RunConversionWithProgress},  // the view conversion with its progress window
    {"201", false, &RunConversion},              // the view conversion in the instance the coupling started
    {"100", true, &RunStairCommand},  // the stair project of types 100 to 108
    {"101", true, &RunStairCommand},
    {"102", true, &RunStairCommand},
    {"103", true, &RunStairCommand},
    {"104", true, &RunStairCommand},
    {"105", true, &RunStairCommand},
    {"106", true, &RunStairCommand},
    {"107", true, &RunStairCommand},
    {"108", true, &RunStairCommand},
    {"109", true, &RunInsertion},   // InsertStairViews: the last stair's views inserted again
};

const Command* FindCommand(const char* parameter) {
  for (const Command& command : kCommands) {
    if (std::strcmp(parameter, command.number) == 0) return &command;
  }
  return nullptr;
}

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  AfxModuleScope scope(&GradivoApp());
  InitDllSettingsWithHelp(path, kApplicationName);

  if (parameter == nullptr) {
    AfxMessageBox(kUsage, MB_OK);
    return 0;
  }
  const Command* command = FindCommand(parameter);
  if ((command == nullptr || command->needsProgram) && gradivo::ProfileText("Standards", "Gradivo", "").empty()) {
    CNoGradivo notice;
    notice.DoModal();
    return 0;
  }
  if (command != nullptr && command->routine != nullptr) command->routine(parameter);
  return 0;
}
