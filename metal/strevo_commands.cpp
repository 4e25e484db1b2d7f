// The main worker of Strevo.dll: sets up the command's settings and runs the routine of its number.
#include <cstdint>
#include <cstring>

#include "foundation/cut_on_reading.h"
#include "foundation/optionen_dialog.h"
#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "metal/arched_grid.h"
#include "metal/double_gates.h"
#include "metal/polygon_bar_field.h"
#include "metal/polygon_profile.h"
#include "metal/profil_edit.h"
#include "metal/profile_sketch.h"
#include "metal/straight_grid.h"
#include "metal/strevo_app.h"
#include "platform/heap.h"
#include "platform/message_box.h"

namespace {

// The usage text names what a user may call; the steel-profile sketch (500) is not listed.
constexpr const char* kUsage =
    "Aufrufparameter für Strevo-DLL:\n\n"
    "90= Optionen\n"
    "91= Stahlprofile editieren\n"
    "100= Gitter Grade\n"
    "101= Gitter mit Stichbogen\n"
    "102= Gitter mit Schweifbogen\n"
    "\n"
    "200= Doppeltor gerade\n"
    "201= Doppeltor mit Stichbogen\n"
    "202= Doppeltor mit Schweifbogen\n"
    "\n"
    "300= freies Gitterfeld\n"
    "\n"
    "400= Polygonprofil\n"
    "\n"
    "Aufruf in Quorvis:\n"
    "CallDll Strevo.dll <Parameternummer>\n";

struct Command {
  const char* number;  // compared as exact text, case and all
  int16_t (*routine)();
};

// The dialogs of the library's data, shown once and ended without heap compaction.
constexpr Command kDialogs[] = {
    {"90", &RunOptionenDialog},
    {"91", &RunProfilEdit},
};

// The generators, in the order their numbers are compared.
constexpr Command kGenerators[] = {
    {"100", &GenerateStraightGrid},
    {"101", &GenerateArchedGrid},
    {"102", &GenerateOgeeGrid},
    {"200", &GenerateStraightDoubleGate},
    {"201", &GenerateArchedDoubleGate},
    {"202", &GenerateSweptArchDoubleGate},
    {"300", &GeneratePolygonBarField},
    {"400", &RunPolygonProfile},
    {"500", &RunSteelProfileSketch},
};

// Runs the routine of the number; the generators but for a cancelled one end with a heap compaction.
void RunCommand(const char* parameter) {
  for (const Command& dialog : kDialogs) {
    if (std::strcmp(parameter, dialog.number) != 0) continue;
    dialog.routine();
    return;
  }
  for (const Command& generator : kGenerators) {
    if (std::strcmp(parameter, generator.number) != 0) continue;
    if (generator.routine() == 1) return;
    break;
  }
  _heapmin();
}

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  AfxModuleScope scope(&StrevoApp());
  InitDllSettings(path, "Strevo");

  if (parameter == nullptr) {
    AfxMessageBox(kUsage, MB_OK);
    return 0;
  }
  RunCommand(parameter);
  // What the command's readers of the profile table cut is said once, whichever dialogs read it how often.
  qv::SayCutOnReading();
  return 0;
}
