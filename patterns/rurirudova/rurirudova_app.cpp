// The application object of Rurirudova.dll, created when the library is loaded.
#include "patterns/rurirudova/rurirudova_app.h"

#include "foundation/module_app.h"

namespace {
CRurirudovaApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CRurirudovaApp& RurirudovaApp() { return theApp; }

CRurirudovaApp::CRurirudovaApp() : CWinApp("Rurirudova") {}

BOOL CRurirudovaApp::InitInstance() {
  // The (empty) class factories need no registration on this platform. Math errors keep the runtime's default
  // behaviour in this library: it installs no handler of its own.
  return CWinApp::InitInstance();
}
