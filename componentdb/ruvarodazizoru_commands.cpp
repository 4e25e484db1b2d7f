// The main worker of Ruvarodazizoru.dll: sets up the settings and runs the command of the call parameter.
#include <cstdint>
#include <cstring>

#include "componentdb/article_update.h"
#include "componentdb/basket_insertion.h"
#include "componentdb/bauteile_dialog.h"
#include "componentdb/ruvarodazizoru_app.h"
#include "foundation/command_paths.h"
#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "platform/dialog/win_messages.h"
#include "platform/dialog/window_functions.h"
#include "platform/message_box.h"
#include "platform/outside_windows.h"
#include "platform/programs/process.h"

namespace {

// Shown when the call has no parameter. It lists the four numbers that kCommands accepts.
constexpr const char* kUsage =
    "Aufrufparameter für DLL:\n"
    "\n"
    "100= Bauteileverwaltung\n"
    "101= Warenkorb starten\n"
    "102= selektierte Baugruppe aus Warenkorb einfügen\n"
    "103= DB Info abgleichen\n"
    "\n"
    "Aufruf:\n"
    "CallDll <Pfad>\\Ruvarodazizoru.DLL <Parameter>\n";

constexpr const char* kBasketTitle = "Baugruppenkorb";
constexpr const char* kBasketProgram = ".\\kelvrin\\warenkorb.exe";

int16_t Bauteileverwaltung() {
  RunBauteileverwaltung();
  return 0;
}

// The basket program's window raised when it is open, else the program started without waiting.
int16_t Warenkorb() {
  // The window is matched by its exact title, whatever its class.
  if (HWND basket = FindWindowA(nullptr, kBasketTitle)) {
    EnableWindow(basket, TRUE);
    ShowWindow(basket, SW_SHOWNORMAL);
    BringWindowToTop(basket);
    // The basket is counted as handled only when an open window was raised; a start, or a failed
    // start, returns 0.
    return 1;
  }
  // The path is relative, so it is resolved against the process's current directory. The call does
  // not wait for the program to end.
  if (!qv::StartProgram(kBasketProgram, {"_spawnl", "two"}, false)) qv::SayProgramNotStarted(kBasketProgram);
  return 0;
}

struct Command {
  const char* number;  // compared as exact text, case and all
  int16_t (*routine)();
};

int16_t DbInfoAbgleichen() {
  UpdateArticleInfo();
  return 0;
}

// Each parameter is compared with these numbers in order; the first exact match runs, and its
// routine's result is the call's result.
constexpr Command kCommands[] = {
    {"100", &Bauteileverwaltung},
    {"101", &Warenkorb},
    {"102", &InsertBasketItem},
    {"103", &DbInfoAbgleichen},
};

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  // The scope is held for the whole call, so the settings set-up and every command run inside it.
  AfxModuleScope scope(&RuvarodazizoruApp());
  // The settings are set up before the parameter is checked, so even the usage message runs with
  // them in place.
  InitDllSettings(path, "Bauteile Datenbank");
  if (parameter == nullptr) {
    AfxMessageBox(kUsage, MB_OK);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (std::strcmp(parameter, command.number) == 0) return command.routine();
  }
  // An unknown parameter returns 0 with no message, unlike a missing one.
  return 0;
}
