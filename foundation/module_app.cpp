// The library's application object and its load and unload.
#include "foundation/module_app.h"

namespace {
CWinApp* g_moduleApp = nullptr;
}

CWinApp* ModuleApp() { return g_moduleApp; }
void SetModuleApp(CWinApp* app) { g_moduleApp = app; }

ModuleLifetime::ModuleLifetime(CWinApp& app) : app_(app) {
  SetModuleApp(&app);
  AfxModuleScope scope(&app);
  app.InitInstance();
}

ModuleLifetime::~ModuleLifetime() {
  AfxModuleScope scope(&app_);
  app_.ExitInstance();
}
