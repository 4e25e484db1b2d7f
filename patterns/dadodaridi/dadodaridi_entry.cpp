// The main worker of Dadodaridi.dll: one command, the drill patterns, whatever the call parameter.
#include <cstdint>

#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "patterns/dadodaridi/bohrbild_command.h"
#include "patterns/dadodaridi/dadodaridi_app.h"
#include "platform/heap.h"

int16_t ExecuteCallParameter(char* path, char* /*parameter*/) {
  CDadodaridiApp& app = DadodaridiApp();
  AfxModuleScope scope(&app);
  InitDllSettings(path, "Dadodaridi");
  _heapmin();
  RunBohrbild(app.profileName.c_str());
  // The name and the settings file are set anew by the next call.
  app.appName.clear();
  app.profileName.clear();
  _heapmin();
  return 0;
}
