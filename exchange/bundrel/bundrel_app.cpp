// The application object of Bundrel.dll, created when the library is loaded.
#include "exchange/bundrel/bundrel_app.h"

#include "foundation/module_app.h"

namespace {
CBundrelApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CBundrelApp& BundrelApp() { return theApp; }

CBundrelApp::CBundrelApp() : CWinApp("Bundrel") {}
