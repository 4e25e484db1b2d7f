// The application object of Pormeda.dll, created when the library is loaded.
#include "bom/pormeda_app.h"

#include "foundation/module_app.h"

namespace {
CPormedaApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CPormedaApp& PormedaApp() { return theApp; }

CPormedaApp::CPormedaApp() : CWinApp("Pormeda") {}

BOOL CPormedaApp::InitInstance() {
  // The class factories (the library has none of its own) and the hosting of the grid and tree-list controls
  // need no set-up on this platform. Math errors keep the runtime's default behaviour in this library.
  return CWinApp::InitInstance();
}
